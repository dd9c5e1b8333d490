#include <QByteArray>
#include <QDomDocument>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "XmlDepthGuard.h"

// Both label readers walk a file once with the depth check before the DOM
// parser sees it. This shows what that walk adds to reading a label of
// ordinary size: the check and the parse, as a ratio to the parse alone.
namespace {
QByteArray labelXml(int backgroundItems)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE ZQLabel>\n<Labels>\n"
                     " <Label LabelWidth=\"56\" LabelHeight=\"40\" LabelName=\"Bench\">\n"
                     "  <Components>\n";
    const QByteArray block = QByteArray(512, '\x5a').toBase64();
    for (int i = 0; i < 12; ++i)
        xml += "   <Component data=\"" + block + "\"/>\n";
    xml += "  </Components>\n  <BaseMap data=\"" + QByteArray(448 * 320 / 8, '\x0f').toBase64() + "\"/>\n";
    for (int i = 0; i < backgroundItems; ++i)
        xml += "  <Background type=\"rect\"><Rect x=\"" + QByteArray::number(i) +
               "\" y=\"4\" width=\"40\" height=\"20\"/><Pen width=\"2\" style=\"1\"/></Background>\n";
    xml += " </Label>\n</Labels>\n";
    return xml;
}

double g_ns[2];

void BM_ReadLabel(benchmark::State &state)
{
    const bool guarded = state.range(0) != 0;
    const QByteArray xml = labelXml(200);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        QDomDocument doc;
        const bool ok = (!guarded || XmlDepthGuard::check(xml) == XmlDepthGuard::Fits) && doc.setContent(xml);
        benchmark::DoNotOptimize(ok);
    }
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    g_ns[guarded] = ns / double(state.iterations());
    state.SetLabel(guarded ? "depth check, then DOM parse" : "DOM parse alone");
    state.SetBytesProcessed(state.iterations() * xml.size());
}
BENCHMARK(BM_ReadLabel)->Arg(0)->Arg(1);
} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\nlabel read with the depth check: %.0f ns, DOM parse alone: %.0f ns, ratio %.2f\n", g_ns[1], g_ns[0],
                g_ns[0] > 0 ? g_ns[1] / g_ns[0] : 0.0);
    return 0;
}

#include <QVariant>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "SheetFormat.h"

// A cell's format comes from the workbook, so its cost must not grow with
// what the format asks for: each case is timed next to a plain "0.00" cell.
namespace {
struct Case {
    const char *name;
    const char *format;
    double value;
};
const Case kCases[] = {
    {"plain 0.00 (peer)", "0.00", 1234.5678},
    {"thousands #,##0.00", "#,##0.00", 1e15},
    {"fraction # ?/?", "# ?/?", 3.14159265358979},
    {"fraction ?/??????????", "?/??????????", 3.14159265358979},
    {"fraction beyond 64 bits", "# ??/??", 1e20},
    {"exponent smallest double", "0.00E+00", 4.9406564584124654e-324},
    {"conditions [<100]0.0;0", "[<100]0.0;0", 50},
    {"date and time", "yyyy-mm-dd hh:mm:ss.000", 45000.123456},
    {"sub-seconds s.0000000000000000000", "s.0000000000000000000", 0.5},
    {"General", "General", 1234567890123456.0},
};
constexpr int kCount = int(sizeof kCases / sizeof kCases[0]);
double g_nsPerCell[kCount] = {};

void BM_SheetFormat(benchmark::State &state)
{
    const Case &c = kCases[state.range(0)];
    const QString format = QString::fromUtf8(c.format);
    const QVariant value(c.value);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(SheetFormat::display(value, format));
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    g_nsPerCell[state.range(0)] = ns / double(state.iterations());
    state.SetLabel(c.name);
}
BENCHMARK(BM_SheetFormat)->DenseRange(0, kCount - 1);
}

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\n");
    for (int i = 0; i < kCount; ++i)
        std::printf("%-36s %9.0f ns/cell  ratio to plain: %.2f\n", kCases[i].name, g_nsPerCell[i],
                    g_nsPerCell[0] > 0 ? g_nsPerCell[i] / g_nsPerCell[0] : 0.0);
    return 0;
}

// Opening a 65,000-row PLU workbook in the PLU sheet tool, through its
// window's Open command as a user does, next to opening a workbook that
// holds the PLU table alone (268 rows) and to reading the large file's
// workbook stream alone: the times with their ratios, the memory each open
// adds at its peak and the longest the window's event loop stood still.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "BenchMeters.h"
#include "CompoundFileReader.h"
#include "ExcelWorkbookFiles.h"
#include "LargeWorkbook.h"
#include "Prompt.h"
#include "TfrmMain.h"

namespace {

// ZQ_BENCH_WORKBOOK_ROWS picks another size.
const int Rows = [] {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("ZQ_BENCH_WORKBOOK_ROWS", &ok);
    return ok && n > 3 ? qMin(n, 65536) : 65000;
}();
const int TableRows = 268;

std::unique_ptr<QTemporaryDir> g_dir;
QString g_large, g_table;
QString g_opened;
QStringList g_messages;

struct Figures
{
    double bestMs = 1e300;
    double addedMb = 0;
    double stallMs = 0;
};
Figures g_largeOpen, g_tableOpen, g_stream;

void writeFile(const QString &path, int rows)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(LargeWorkbook::file(rows)) < 0)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// One Open through the window's menu, started from the event loop so the
// stall meter sees it; the window is made and stopped before.
void openOnce(const QString &path, Figures &figures)
{
    TfrmMain w;
    w.engine().stopLinkTimer();
    g_opened = path;
    g_messages.clear();
    BenchMeters::MemoryMeter memory;
    BenchMeters::StallMeter stalls;
    QElapsedTimer clock;
    bool done = false;
    QTimer::singleShot(0, [&] {
        clock.start();
        w.action(QStringLiteral("menuOpen"))->trigger();
        done = true;
    });
    BenchMeters::waitFor([&] { return done && w.currentFileName() == path; });
    const double ms = clock.nsecsElapsed() / 1e6;
    figures.bestMs = std::min(figures.bestMs, ms);
    figures.addedMb = std::max(figures.addedMb, memory.addedMb());
    figures.stallMs = std::max(figures.stallMs, stalls.longestMs());
}

void BM_OpenLargeWorkbook(benchmark::State &state)
{
    for (auto _ : state)
        openOnce(g_large, g_largeOpen);
}

void BM_OpenTableWorkbook(benchmark::State &state)
{
    for (auto _ : state)
        openOnce(g_table, g_tableOpen);
}

// The floor: the large file's workbook stream read whole, nothing parsed.
void BM_ReadStreamAlone(benchmark::State &state)
{
    for (auto _ : state) {
        BenchMeters::MemoryMeter memory;
        QElapsedTimer clock;
        clock.start();
        CompoundFileReader reader;
        bool ok = reader.openFile(g_large);
        const QByteArray bytes = reader.stream(QStringLiteral("Workbook"), &ok);
        benchmark::DoNotOptimize(bytes.constData());
        g_stream.bestMs = std::min(g_stream.bestMs, clock.nsecsElapsed() / 1e6);
        g_stream.addedMb = std::max(g_stream.addedMb, memory.addedMb());
    }
}

BENCHMARK(BM_OpenLargeWorkbook)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenTableWorkbook)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadStreamAlone)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Prompt::setMessageHandler([](Prompt::Kind, const QString &, const QString &text, QMessageBox::StandardButtons) {
        g_messages << text;
        return QMessageBox::Ok;
    });
    Prompt::setFileHandler([](Prompt::FileKind, const QString &, const QString &, const QString &) { return g_opened; });
    ExcelWorkbookFiles files;
    PluWorkbookFiles::install(&files);

    g_dir = std::make_unique<QTemporaryDir>();
    g_large = g_dir->filePath(QStringLiteral("large.xls"));
    g_table = g_dir->filePath(QStringLiteral("table.xls"));
    writeFile(g_large, Rows);
    writeFile(g_table, TableRows);

    // A window that a user opens a file in has its fonts loaded already.
    Figures warmUp;
    openOnce(g_table, warmUp);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const double mb = QFileInfo(g_large).size() / 1048576.0;
    std::printf("\nOpen of a %d-row workbook (%.1f MB), best of three:\n", Rows, mb);
    std::printf("  large workbook:     %8.1f ms, %6.1f MB added, longest stall %6.1f ms\n", g_largeOpen.bestMs,
        g_largeOpen.addedMb, g_largeOpen.stallMs);
    std::printf("  table alone (%d rows): %6.1f ms, %6.1f MB added, longest stall %6.1f ms\n", TableRows,
        g_tableOpen.bestMs, g_tableOpen.addedMb, g_tableOpen.stallMs);
    std::printf("  stream read alone:  %8.1f ms, %6.1f MB added\n", g_stream.bestMs, g_stream.addedMb);
    std::printf("  ratio large / table alone: %.1f, large / stream alone: %.1f\n",
        g_largeOpen.bestMs / std::max(0.001, g_tableOpen.bestMs), g_largeOpen.bestMs / std::max(0.001, g_stream.bestMs));
    std::printf("  (goals: longest stall at most 250 ms, memory added at most 100 MB)\n");
    if (!g_messages.isEmpty())
        std::printf("  last message: %s\n", qPrintable(g_messages.last().left(200)));
    PluWorkbookFiles::install(nullptr);
    return 0;
}

// Opening a 65,000-row PLU workbook in the PLU sheet tool, through its
// window's Open command as a user does, next to opening a workbook that
// holds the PLU table alone (268 rows) and to reading the large file's
// workbook stream alone: the times with their ratios, the memory each open
// adds at its peak and the longest the window's event loop stood still.
// Then two workbooks at the reader's limits, each opened and read again by
// the changed-file question of a save (a window that opened the table
// alone, the file then replaced by the large one, the question answered
// No), next to reading its workbook stream alone: a workbook of two sheets
// of 65,000 rows, and one whose second sheet holds 65,536 x 256 empty cells
// that carry a format; with the memory each still holds afterwards.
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
#include "GridSheet.h"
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
    // Resident memory after the action above what it was before it, the
    // window still open.
    double heldMb = 0;
};
Figures g_largeOpen, g_tableOpen, g_stream;

// The workbooks at the reader's limits: two sheets of 65,000 rows, and
// 65,536 x 256 formatted empty cells on the second sheet.
struct Limit
{
    const char *what;
    QString path;
    Figures open, changed, stream;
};
Limit g_limits[] = {{"two sheets of 65,000 rows", {}, {}, {}, {}},
    {"65,536 x 256 formatted empty cells", {}, {}, {}, {}}};

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) < 0)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

void writeFile(const QString &path, int rows)
{
    writeBytes(path, LargeWorkbook::file(rows));
}

double residentMb()
{
    return PeakMemory::statusKb("VmRSS:") / 1024.0;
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
    const double before = residentMb();
    BenchMeters::waitFor([&] { return done && w.currentFileName() == path; });
    const double ms = clock.nsecsElapsed() / 1e6;
    figures.bestMs = std::min(figures.bestMs, ms);
    figures.addedMb = std::max(figures.addedMb, memory.addedMb());
    figures.stallMs = std::max(figures.stallMs, stalls.longestMs());
    figures.heldMb = std::max(figures.heldMb, residentMb() - before);
}

// A save over a file someone else replaced since: the window opened the
// table alone, the large workbook took its place, and the save's question
// reads it again to count what it holds now (answered No: nothing written).
void changedOnce(const QString &large, Figures &figures)
{
    const QString path = g_dir->filePath(QStringLiteral("changed.xls"));
    QFile::remove(path);
    QFile::copy(g_table, path);
    TfrmMain w;
    w.engine().stopLinkTimer();
    g_opened = path;
    w.action(QStringLiteral("menuOpen"))->trigger();
    w.activeSheet()->setText(2, 4, QStringLiteral("EDITED"));
    const QString beside = path + QStringLiteral(".new");
    QFile::remove(beside);
    QFile::copy(large, beside);
    ::rename(QFile::encodeName(beside).constData(), QFile::encodeName(path).constData());
    g_messages.clear();
    BenchMeters::MemoryMeter memory;
    BenchMeters::StallMeter stalls;
    QElapsedTimer clock;
    bool done = false;
    const double before = residentMb();
    QTimer::singleShot(0, [&] {
        clock.start();
        w.action(QStringLiteral("menuSave"))->trigger();
        done = true;
    });
    BenchMeters::waitFor([&] { return done; });
    figures.bestMs = std::min(figures.bestMs, clock.nsecsElapsed() / 1e6);
    figures.addedMb = std::max(figures.addedMb, memory.addedMb());
    figures.stallMs = std::max(figures.stallMs, stalls.longestMs());
    figures.heldMb = std::max(figures.heldMb, residentMb() - before);
}

void streamOnce(const QString &path, Figures &figures)
{
    BenchMeters::MemoryMeter memory;
    QElapsedTimer clock;
    clock.start();
    CompoundFileReader reader;
    bool ok = reader.openFile(path);
    const QByteArray bytes = reader.stream(QStringLiteral("Workbook"), &ok);
    benchmark::DoNotOptimize(bytes.constData());
    figures.bestMs = std::min(figures.bestMs, clock.nsecsElapsed() / 1e6);
    figures.addedMb = std::max(figures.addedMb, memory.addedMb());
}

void BM_OpenAtLimit(benchmark::State &state)
{
    for (auto _ : state)
        openOnce(g_limits[state.range(0)].path, g_limits[state.range(0)].open);
}

void BM_ChangedFileQuestionAtLimit(benchmark::State &state)
{
    for (auto _ : state)
        changedOnce(g_limits[state.range(0)].path, g_limits[state.range(0)].changed);
}

void BM_ReadStreamAloneAtLimit(benchmark::State &state)
{
    for (auto _ : state)
        streamOnce(g_limits[state.range(0)].path, g_limits[state.range(0)].stream);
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
    for (auto _ : state)
        streamOnce(g_large, g_stream);
}

BENCHMARK(BM_OpenLargeWorkbook)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenTableWorkbook)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadStreamAlone)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenAtLimit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ChangedFileQuestionAtLimit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadStreamAloneAtLimit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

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
    g_limits[0].path = g_dir->filePath(QStringLiteral("two-sheets.xls"));
    writeBytes(g_limits[0].path, LargeWorkbook::file(65000, 2));
    g_limits[1].path = g_dir->filePath(QStringLiteral("formatted-blanks.xls"));
    writeBytes(g_limits[1].path, LargeWorkbook::file(3, 1, {LargeWorkbook::formattedBlanks(65536, 256)}));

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
    for (const Limit &limit : g_limits) {
        std::printf("\n%s (%.1f MB), best of three:\n", limit.what, QFileInfo(limit.path).size() / 1048576.0);
        std::printf("  open:                 %8.1f ms, %6.1f MB added, %6.1f MB held, longest stall %6.1f ms\n",
            limit.open.bestMs, limit.open.addedMb, limit.open.heldMb, limit.open.stallMs);
        std::printf("  changed-file question: %7.1f ms, %6.1f MB added, %6.1f MB held, longest stall %6.1f ms\n",
            limit.changed.bestMs, limit.changed.addedMb, limit.changed.heldMb, limit.changed.stallMs);
        std::printf("  stream read alone:    %8.1f ms, %6.1f MB added\n", limit.stream.bestMs, limit.stream.addedMb);
        std::printf("  ratio open / stream alone: %.1f, question / stream alone: %.1f\n",
            limit.open.bestMs / std::max(0.001, limit.stream.bestMs),
            limit.changed.bestMs / std::max(0.001, limit.stream.bestMs));
    }
    std::printf("  (goals: longest stall at most 250 ms, memory added at most 100 MB, none held)\n");
    if (!g_messages.isEmpty())
        std::printf("  last message: %s\n", qPrintable(g_messages.last().left(200)));
    PluWorkbookFiles::install(nullptr);
    return 0;
}

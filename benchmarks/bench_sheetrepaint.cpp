// The PLU sheet after a paste of 265 x 8 cells of 32,767 characters (the
// most a workbook cell holds), window shown offscreen: a full repaint and
// Page Down through the sheet and back, next to the same with cells of a
// short text. Prints the times with their ratio, the memory each adds at
// its peak and the longest the window's event loop stood still.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "BenchMeters.h"
#include "GridSheet.h"
#include "PluEngine.h"
#include "OffscreenBench.h"
#include "SheetControl.h"
#include "SheetView.h"
#include "TfrmMain.h"

namespace {

struct Figures
{
    double repaintMs = 1e300;
    double pageMs = 1e300;
    double addedMb = 0;
    double stallMs = 0;
};
Figures g_long, g_short;

QString cellText(int length)
{
    QString text;
    while (text.size() < length)
        text += QStringLiteral("Apple pie with cream ");
    text.truncate(length);
    return text;
}

// The sheet filled as a paste fills it: every PLU row, columns A to H.
void fill(TfrmMain &w, const QString &text)
{
    GridSheet *sheet = w.activeSheet();
    sheet->beginUpdate();
    for (int row = PluEngine::FirstPluRow; row <= PluEngine::LastPluRow; ++row) {
        for (int col = 1; col <= 8; ++col)
            sheet->setText(col, row, text);
    }
    sheet->endUpdate();
}

void measure(const QString &text, Figures &figures)
{
    TfrmMain w;
    w.engine().stopLinkTimer();
    w.resize(1280, 900);
    w.show();
    QApplication::processEvents();
    fill(w, text);
    SheetView *view = w.sheetControl()->activeView();
    view->setFocus();
    view->selectCell(2, PluEngine::FirstPluRow);
    BenchMeters::MemoryMeter memory;
    BenchMeters::StallMeter stalls;
    figures.repaintMs = std::min(figures.repaintMs, BenchMeters::fromLoop([&] { view->viewport()->repaint(); }));
    // Page Down to the last row and Page Up back, each step drawn at once.
    double pages = 0;
    int steps = 0;
    for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp}) {
        for (int i = 0; i < 12; ++i) {
            pages += BenchMeters::fromLoop([&] {
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                QApplication::sendEvent(view, &press);
                view->viewport()->repaint();
            });
            ++steps;
        }
    }
    figures.pageMs = std::min(figures.pageMs, pages / steps);
    figures.addedMb = std::max(figures.addedMb, memory.addedMb());
    figures.stallMs = std::max(figures.stallMs, stalls.longestMs());
}

const QString LongText = cellText(32767);
const QString ShortText = QStringLiteral("Apple pie");

void BM_RepaintLongCells(benchmark::State &state)
{
    for (auto _ : state)
        measure(LongText, g_long);
}

// The peer: the same sheet with a short text in each cell.
void BM_RepaintShortCells(benchmark::State &state)
{
    for (auto _ : state)
        measure(ShortText, g_short);
}

BENCHMARK(BM_RepaintLongCells)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RepaintShortCells)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    OffscreenBench::useOffscreenPlatform();
    QApplication app(argc, argv);
    OffscreenBench::answerPrompts();
    // A window that a user pastes into has its fonts loaded already.
    Figures warmUp;
    measure(ShortText, warmUp);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    std::printf("\nThe PLU sheet with 265 x 8 cells, 1280 x 900 window, best of three:\n");
    std::printf("  32,767 characters a cell: repaint %7.2f ms, Page Down/Up %7.2f ms a step, %6.1f MB added, "
                "longest stall %6.1f ms\n",
        g_long.repaintMs, g_long.pageMs, g_long.addedMb, g_long.stallMs);
    std::printf("  short cells:              repaint %7.2f ms, Page Down/Up %7.2f ms a step, %6.1f MB added, "
                "longest stall %6.1f ms\n",
        g_short.repaintMs, g_short.pageMs, g_short.addedMb, g_short.stallMs);
    std::printf("  ratio long / short: repaint %.2f, Page Down/Up %.2f\n",
        g_long.repaintMs / std::max(0.001, g_short.repaintMs), g_long.pageMs / std::max(0.001, g_short.pageMs));
    std::printf("  (goal: longest stall at most 250 ms)\n");
    return 0;
}

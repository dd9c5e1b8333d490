// A paste of 1,000,000 rows (a whole spreadsheet column copied) into the
// PLU sheet through the window's Paste command, window shown offscreen, next
// to a paste of just the rows that fit: the times with their ratio, the
// memory each adds at its peak and still holds afterwards, and the longest
// the window's event loop stood still. The same column pasted with Ctrl+V
// into the open editor of that cell, next to one row pasted there.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <cstdio>

#include "BenchMeters.h"
#include "GridSheet.h"
#include "Prompt.h"
#include "SheetControl.h"
#include "SheetView.h"
#include "TfrmMain.h"

namespace {

// ZQ_BENCH_PASTE_ROWS picks another size.
const int Rows = [] {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("ZQ_BENCH_PASTE_ROWS", &ok);
    return ok && n > 0 ? n : 1000000;
}();
// Where the paste lands: the name column of the first PLU row.
const int Col = 2;
const int Row = 4;

QString g_column;
QString g_fitting;
QStringList g_messages;
QString g_editorMessage;
int g_fits = 0;

struct Figures
{
    double bestMs = 1e300;
    double addedMb = 0;
    double heldMb = 0;
    double stallMs = 0;
};
Figures g_large, g_fit, g_editorLarge, g_editorSmall;
const QString OneRow = QStringLiteral("Apple 1");

QString column(int rows)
{
    QString text;
    text.reserve(rows * 14);
    for (int i = 0; i < rows; ++i)
        text += QStringLiteral("Apple %1\r\n").arg(i);
    return text;
}

// Runs the paste from the event loop, so the stall meter sees it, then a
// few turns more (a refusal is said from the loop), and keeps its figures.
void measure(Figures &figures, const std::function<void()> &paste)
{
    QApplication::processEvents();
    const qint64 before = PeakMemory::statusKb("VmRSS:");
    BenchMeters::MemoryMeter memory;
    BenchMeters::StallMeter stalls;
    QElapsedTimer clock;
    bool done = false;
    QTimer::singleShot(0, [&] {
        clock.start();
        paste();
        figures.bestMs = std::min(figures.bestMs, clock.nsecsElapsed() / 1e6);
        done = true;
    });
    BenchMeters::waitFor([&] { return done; });
    QElapsedTimer settle;
    settle.start();
    BenchMeters::waitFor([&] { return settle.elapsed() > 30; });
    figures.addedMb = std::max(figures.addedMb, memory.addedMb());
    figures.heldMb = std::max(figures.heldMb, (PeakMemory::statusKb("VmRSS:") - before) / 1024.0);
    figures.stallMs = std::max(figures.stallMs, stalls.longestMs());
}

// One Paste through the window's menu; the clipboard is filled before.
void pasteOnce(const QString &text, Figures &figures)
{
    TfrmMain w;
    w.engine().stopLinkTimer();
    w.show();
    SheetView *view = w.sheetControl()->activeView();
    view->selectCell(Col, Row);
    g_fits = view->sheet()->rowCount() - Row;
    QApplication::clipboard()->setText(text);
    g_messages.clear();
    measure(figures, [&] { w.action(QStringLiteral("menuPaste"))->trigger(); });
    if (view->sheet()->displayText(Col, view->sheet()->rowCount() - 1).isEmpty())
        std::fprintf(stderr, "the last row was not pasted\n");
    QApplication::clipboard()->clear();
}

// One Ctrl+V into the open editor of the cell, sent from the event loop.
void editorPasteOnce(const QString &text, Figures &figures)
{
    TfrmMain w;
    w.engine().stopLinkTimer();
    w.show();
    SheetView *view = w.sheetControl()->activeView();
    view->selectCell(Col, Row);
    const QModelIndex cell = view->sheet()->index(Row - 1, Col - 1);
    view->edit(cell);
    auto *line = qobject_cast<QLineEdit *>(view->indexWidget(cell));
    if (!line) {
        std::fprintf(stderr, "no editor opened\n");
        return;
    }
    const QPointer<QLineEdit> editor = line;
    QApplication::clipboard()->setText(text);
    g_messages.clear();
    measure(figures, [&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(line, &press);
    });
    const bool fits = text.size() <= 32767;
    if (fits ? !editor || editor->text() != text || !g_messages.isEmpty()
             : !editor || !editor->text().isEmpty() || g_messages.size() != 1)
        std::fprintf(stderr, "the editor's paste went otherwise than expected\n");
    if (!fits && !g_messages.isEmpty())
        g_editorMessage = g_messages.last();
    QApplication::clipboard()->clear();
}

void BM_EditorPasteWholeColumn(benchmark::State &state)
{
    for (auto _ : state)
        editorPasteOnce(g_column, g_editorLarge);
}

// The peer: one row pasted into the open editor.
void BM_EditorPasteOneRow(benchmark::State &state)
{
    for (auto _ : state)
        editorPasteOnce(OneRow, g_editorSmall);
}

void BM_PasteWholeColumn(benchmark::State &state)
{
    for (auto _ : state)
        pasteOnce(g_column, g_large);
}

// The peer: the same cells, the clipboard holding only the rows that fit.
void BM_PasteRowsThatFit(benchmark::State &state)
{
    for (auto _ : state)
        pasteOnce(g_fitting, g_fit);
}

BENCHMARK(BM_PasteWholeColumn)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PasteRowsThatFit)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EditorPasteWholeColumn)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EditorPasteOneRow)->Unit(benchmark::kMillisecond)->Iterations(3);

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
    g_column = column(Rows);
    // A window that a user pastes into has its fonts loaded already.
    Figures warmUp;
    pasteOnce(column(10), warmUp);
    g_fitting = column(g_fits);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    std::printf("\nPaste of %d rows into the PLU sheet at row %d (%d rows fit), best of three:\n", Rows, Row, g_fits);
    std::printf("  whole column:   %8.1f ms, %6.1f MB added at the peak, %6.1f MB held after, longest stall %6.1f ms\n",
        g_large.bestMs, g_large.addedMb, g_large.heldMb, g_large.stallMs);
    std::printf("  rows that fit:  %8.1f ms, %6.1f MB added at the peak, %6.1f MB held after, longest stall %6.1f ms\n",
        g_fit.bestMs, g_fit.addedMb, g_fit.heldMb, g_fit.stallMs);
    std::printf("  ratio whole column / rows that fit: %.1f\n", g_large.bestMs / std::max(0.001, g_fit.bestMs));
    std::printf("  (goals: longest stall at most 250 ms, memory added at most 50 MB)\n");
    std::printf("\nCtrl+V into the open editor of the cell, best of three:\n");
    std::printf("  whole column:   %8.3f ms, %6.1f MB added at the peak, %6.1f MB held after, longest stall %6.1f ms\n",
        g_editorLarge.bestMs, g_editorLarge.addedMb, g_editorLarge.heldMb, g_editorLarge.stallMs);
    std::printf("  one row:        %8.3f ms, %6.1f MB added at the peak, %6.1f MB held after, longest stall %6.1f ms\n",
        g_editorSmall.bestMs, g_editorSmall.addedMb, g_editorSmall.heldMb, g_editorSmall.stallMs);
    std::printf("  ratio whole column / one row: %.1f\n", g_editorLarge.bestMs / std::max(0.001, g_editorSmall.bestMs));
    if (!g_editorMessage.isEmpty())
        std::printf("  message: %s\n", qPrintable(g_editorMessage));
    return 0;
}

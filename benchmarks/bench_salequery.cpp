// The sale detail query over 10,000,000 sales lines, driven through its
// window offscreen as a user does (the whole year, a name that one line in
// a million holds, the scroll bar dragged to the end, the export), next to
// SQLite alone answering the same questions through its C interface: the
// times as ratios, the largest stall of the window's event loop while each
// runs, and the memory each adds over the empty window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include "BenchMeters.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "SaleDetailQueryDialog.h"
#include "SaleLineModel.h"
#include "SalesDatabase.h"
#include "ZQConfig.h"

namespace {
// ZQ_BENCH_SALE_LINES picks a smaller count for a quick look.
const int Lines = [] {
    // Any unset, non-numeric, zero or negative ZQ_BENCH_SALE_LINES falls back to 10,000,000:
    // "5000" gives 5,000 lines, while "0" or "-3" gives the full count.
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("ZQ_BENCH_SALE_LINES", &ok);
    return ok && n > 0 ? n : 10000000;
}();
// The whole of 2024, the span the fill spreads Saletime over: line i is dated 2024-01-01 plus
// i*31536000/Lines seconds, so the last line lands at +365 days, 2024-12-31 00:00:00, inside End.
const char Begin[] = "2024-01-01 00:00:00";
const char End[] = "2024-12-31 23:59:59";
// The name one line in a million holds (the first line at least).
const char Rare[] = "Rare";
// The same bounds as Begin and End, written as SQL, so the SQLite-alone runs narrow to the same
// year as the dialog's date fields.
const char Range[] = "Saletime>='2024-01-01 00:00:00' and Saletime<='2024-12-31 23:59:59'";
// Ends in "where " so that Range, and any narrowing, is appended straight after it; the left join
// supplies each line's unit name from WeighUnitTable.
const char Select[] =
    "select aa.id,ScaleId,User,Lfcode,PluName,UnitPrice,bb.UnitName,Weight,TotalPrice,Saletime,OnlineTime,"
    "rebate,quantity,Clerk,TickNo from Sales as aa left join WeighUnitTable as bb on aa.WeightUnit=bb.UnitId "
    "where ";

// Lives until the process ends, so the database file stays in place for every benchmark.
std::unique_ptr<QTemporaryDir> g_dir;
QString g_exportPath;
double g_fixtureMs = 0;

// Times start at 1e300 so the first std::min takes the first run's value, stall and memory start
// at 0 for std::max, and count starts at -1 so that a run that never happened shows as -1 in the
// summary.
struct Figures
{
    double firstPageMs = 1e300;
    double totalsMs = 1e300;
    double doneMs = 1e300;
    double stallMs = 0;
    double addedMb = 0;
    qint64 count = -1;
};
Figures g_query;
Figures g_rare;
Figures g_scroll;
Figures g_export;
// The SQLite-alone figures follow the same rule: best times and the last count seen.
double g_sqliteFirstPageMs = 1e300;
double g_sqliteSumsMs = 1e300;
double g_sqliteRareSumsMs = 1e300;
double g_sqliteAllMs = 1e300;
qint64 g_sqliteCount = -1;
qint64 g_sqliteRareCount = -1;

using BenchMeters::MemoryMeter;
using BenchMeters::StallMeter;
using BenchMeters::waitFor;

// Lines of 98 scales selling 3,000 articles over a year, filled by one
// statement in one transaction.
void makeDatabase()
{
    // Any earlier directory is replaced; the database and the export path both sit under this one.
    g_dir.reset(new QTemporaryDir);
    ProgramDir::setPath(g_dir->path());
    g_exportPath = g_dir->filePath(QStringLiteral("sales.xls"));
    QElapsedTimer clock;
    clock.start();
    {
        QSqlDatabase db;
        SalesDatabase::init(db);
        QSqlQuery q(db);
        // Room for the indexes while they are filled, for this opening of
        // the connection only; the file is thrown away after.
        q.exec(QStringLiteral("pragma cache_size=-262144"));
        // No journal and no syncing: the fill runs faster, and the file needs no crash safety
        // because it is thrown away.
        q.exec(QStringLiteral("pragma journal_mode=off"));
        q.exec(QStringLiteral("pragma synchronous=off"));
        // One transaction, so the whole fill commits once rather than once per line.
        db.transaction();
        const bool made = q.exec(QStringLiteral(
            "with recursive n(i) as (select 1 union all select i+1 from n where i<%1) "
            "insert into Sales(ScaleId,User,Lfcode,PluName,UnitPrice,WeightUnit,TotalPrice,Weight,Saletime,"
            "OnlineTime,rebate,quantity,Clerk,TickNo) select '192.168.1.'||(i%98+2),0,1000+(i*7919)%3000,"
            "case when i%1000000=1 then '%2 article' else 'Article '||((i*7919)%3000) end,"
            "round(((i*13)%1000)/100.0,2),4,round(((i*31)%10000)/100.0,2),1.234,"
            "datetime('2024-01-01','+'||(i*31536000/%1)||' seconds'),"
            "datetime('2024-01-01','+'||(i*31536000/%1)||' seconds'),0,1,3,printf('T%09d',i) from n")
                                     .arg(Lines)
                                     .arg(QLatin1String(Rare)));
        db.commit();
        // Checked after the commit so the transaction is always closed; with no lines there is
        // nothing to measure, so the whole run stops.
        if (!made)
            qFatal("cannot fill the database: %s", qPrintable(q.lastError().text()));
        // The statement is released before the connection closes.
        q.clear();
        db.close();
    }
    // The fill's time, shown in the summary's first line.
    g_fixtureMs = clock.nsecsElapsed() / 1e6;
}

// The object names must match the dialog's widgets, because findChild returns null for a name that
// is absent.
void setFilter(SaleDetailQueryDialog &dialog, const QString &article)
{
    const QDateTime begin = QDateTime::fromString(QLatin1String(Begin), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QDateTime end = QDateTime::fromString(QLatin1String(End), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    dialog.findChild<QDateTimeEdit *>(QStringLiteral("DT_saleTimeBegin"))->setDateTime(begin);
    dialog.findChild<QDateTimeEdit *>(QStringLiteral("DT_saleTimeEnd"))->setDateTime(end);
    // The whole-year runs pass an empty string here and the rare run passes Rare.
    dialog.findChild<QLineEdit *>(QStringLiteral("LE_PluName"))->setText(article);
}

// A query from the click to its first page, its count and total, and its end.
void runQuery(benchmark::State &state, const QString &article, Figures *figures)
{
    // Each iteration builds a fresh dialog, so no run starts from the rows an earlier run loaded
    // into its model.
    for (auto _ : state) {
        SaleDetailQueryDialog dialog;
        dialog.show();
        setFilter(dialog, article);
        waitFor([&] { return true; });
        // Started after the window is shown and filled in, so addedMb counts what the query adds
        // over the empty window.
        MemoryMeter memory;
        SaleLineModel *model = dialog.model();
        auto *count = dialog.findChild<QLineEdit *>(QStringLiteral("LE_Count"));
        QElapsedTimer clock;
        double firstPage = 0;
        double totals = 0;
        // The first page is there when its lines can be read.
        QObject::connect(model, &QAbstractItemModel::rowsInserted, [&] {
            // A row inserted while its first cell is still null does not count as shown, and the
            // zero check keeps only the first moment.
            if (firstPage == 0 && !model->data(model->index(0, 0)).isNull())
                firstPage = clock.nsecsElapsed() / 1e6;
        });
        // The count box turning non-empty marks the count and total as shown.
        QObject::connect(count, &QLineEdit::textChanged, [&](const QString &text) {
            if (totals == 0 && !text.isEmpty())
                totals = clock.nsecsElapsed() / 1e6;
        });
        // Made just before the click, so the longest stall covers this query alone.
        StallMeter stalls;
        clock.start();
        dialog.findChild<QPushButton *>(QStringLiteral("btn_query"))->click();
        // Waits until all three are true: a readable first page, a shown count, and the dialog no
        // longer busy, so that done is the time at which every line is placed.
        waitFor([&] { return firstPage > 0 && totals > 0 && !dialog.isBusy(); });
        const double done = clock.nsecsElapsed() / 1e6;
        // Read back from the box; a count that disagrees with the lines the model found marks the
        // run as failed.
        figures->count = count->text().toLongLong();
        if (model->foundRows() != figures->count)
            state.SkipWithError("not every line was placed");
        // The globals persist across the three repetitions, so the times keep the best run while
        // stall and memory keep the worst.
        figures->firstPageMs = std::min(figures->firstPageMs, firstPage);
        figures->totalsMs = std::min(figures->totalsMs, totals);
        figures->doneMs = std::min(figures->doneMs, done);
        figures->stallMs = std::max(figures->stallMs, stalls.longestMs());
        figures->addedMb = std::max(figures->addedMb, memory.addedMb());
        // The benchmark's reported time is the moment the count and total appear, the figure the
        // summary sets against SQLite's own sums.
        state.SetIterationTime(totals / 1e3);
    }
}

void BM_QueryWholeYear(benchmark::State &state)
{
    runQuery(state, QString(), &g_query);
}

void BM_QueryOneInAMillion(benchmark::State &state)
{
    runQuery(state, QLatin1String(Rare), &g_rare);
}

// The scroll bar dragged from the first line to the last in 200 moves, each
// painted, then the keys to the end and back, on a query just finished.
void BM_ScrollToTheEnd(benchmark::State &state)
{
    for (auto _ : state) {
        SaleDetailQueryDialog dialog;
        dialog.show();
        setFilter(dialog, QString());
        waitFor([&] { return true; });
        MemoryMeter memory;
        dialog.findChild<QPushButton *>(QStringLiteral("btn_query"))->click();
        waitFor([&] { return !dialog.isBusy(); });
        auto *bar = dialog.findChild<QScrollBar *>(QStringLiteral("scrollBar_lines"));
        auto *view = dialog.findChild<QTableView *>(QStringLiteral("tableView"));
        SaleLineModel *model = dialog.model();
        // Move k sets maximum*k/200: with a maximum of 1,000,000, move 1 sets 5,000 and move 200
        // sets the maximum. The qint64 keeps maximum*move from overflowing an int once the maximum
        // is past about ten million.
        const int moves = 200;
        int move = 0;
        // The timer delivers each move from the event loop, so the stall meter sees every move and
        // every paint as the loop's own work.
        QTimer drag;
        QObject::connect(&drag, &QTimer::timeout, [&] {
            bar->setValue(int(qint64(bar->maximum()) * ++move / moves));
            // Painting at once makes each move fetch and draw the lines the view now shows, inside
            // the measured time.
            view->viewport()->repaint();
            // After the last move, Ctrl+Home and then Ctrl+End are sent, each followed by a paint,
            // so the view ends on the last line.
            if (move == moves) {
                drag.stop();
                view->setFocus();
                QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::ControlModifier);
                QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
                QApplication::sendEvent(view, &home);
                view->viewport()->repaint();
                QApplication::sendEvent(view, &end);
                view->viewport()->repaint();
            }
        });
        StallMeter stalls;
        QElapsedTimer clock;
        clock.start();
        drag.start(1);
        // move reaches 200 only inside the last timeout, after the key presses, so done includes
        // them.
        waitFor([&] { return move == moves; });
        const double done = clock.nsecsElapsed() / 1e6;
        // With no rows, index(-1, 0) is invalid and yields an empty string, which fails the check
        // below.
        const QString last = model->data(model->index(model->rowCount() - 1, 0)).toString();
        // The model's rows must end at the last found line: with 10,000,000 found and 100 rows
        // held, top must be 9,999,900.
        if (bar->value() != bar->maximum() || last.isEmpty() || model->top() + model->rowCount() != model->foundRows())
            state.SkipWithError("the last line is not shown");
        g_scroll.doneMs = std::min(g_scroll.doneMs, done);
        g_scroll.stallMs = std::max(g_scroll.stallMs, stalls.longestMs());
        // The meter started before the click, so this figure includes the query, as the summary
        // says.
        g_scroll.addedMb = std::max(g_scroll.addedMb, memory.addedMb());
        state.SetIterationTime(done / 1e3);
    }
}

void BM_Export(benchmark::State &state)
{
    for (auto _ : state) {
        SaleDetailQueryDialog dialog;
        dialog.show();
        setFilter(dialog, QString());
        dialog.findChild<QPushButton *>(QStringLiteral("btn_query"))->click();
        // The query finishes before the meters and the clock start, so the export's figures leave
        // it out.
        waitFor([&] { return !dialog.isBusy(); });
        MemoryMeter memory;
        StallMeter stalls;
        QElapsedTimer clock;
        clock.start();
        // The file prompt is answered by the handler set in main, which returns g_exportPath.
        dialog.findChild<QPushButton *>(QStringLiteral("btn_export"))->click();
        waitFor([&] { return !dialog.isBusy(); });
        const double done = clock.nsecsElapsed() / 1e6;
        QFile file(g_exportPath);
        // At least 50 bytes per line, 500,000,000 for 10,000,000 lines; the 50LL keeps the product
        // 64-bit.
        if (!file.open(QIODevice::ReadOnly) || file.size() < Lines * 50LL)
            state.SkipWithError("the export was not written");
        g_export.doneMs = std::min(g_export.doneMs, done);
        g_export.stallMs = std::max(g_export.stallMs, stalls.longestMs());
        g_export.addedMb = std::max(g_export.addedMb, memory.addedMb());
        state.SetIterationTime(done / 1e3);
    }
}

// SQLite alone: `sql` stepped through its C interface, every column read as
// text; `limit` rows, or all of them. Returns the time, the rows and the
// first column of the last row.
double sqliteRun(benchmark::State &state, const QByteArray &sql, int limit, int *rows, qint64 *first)
{
    // Each call opens the file read-only and prepares the statement, both inside the measured
    // time.
    sqlite3 *db = nullptr;
    sqlite3_stmt *stmt = nullptr;
    QElapsedTimer clock;
    clock.start();
    if (sqlite3_open_v2(SalesDatabase::filePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr)
            != SQLITE_OK
        || sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        // On failure rows and first stay unset and the time returned is 0.
        state.SkipWithError("SQLite cannot read the database");
        sqlite3_close(db);
        return 0;
    }
    *rows = 0;
    size_t bytes = 0;
    // A limit of 0 means every row; the limit is checked before stepping, so no row past it is
    // fetched.
    while ((limit == 0 || *rows < limit) && sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            // Asking for text makes SQLite convert every column, and summing the byte counts keeps
            // that work from being empty.
            sqlite3_column_text(stmt, c);
            bytes += size_t(sqlite3_column_bytes(stmt, c));
        }
        *first = sqlite3_column_int64(stmt, 0);
        ++*rows;
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    if (bytes == 0)
        state.SkipWithError("SQLite read nothing");
    return clock.nsecsElapsed() / 1e6;
}

void BM_SqliteFirstPage(benchmark::State &state)
{
    for (auto _ : state) {
        int rows = 0;
        qint64 first = 0;
        // A page's worth of rows, the counterpart of the dialog's first page.
        const double ms = sqliteRun(state, QByteArray(Select) + Range, SaleLineModel::PageRows, &rows, &first);
        g_sqliteFirstPageMs = std::min(g_sqliteFirstPageMs, ms);
        state.SetIterationTime(ms / 1e3);
    }
}

void sqliteSums(benchmark::State &state, const QByteArray &narrowing, double *best, qint64 *count)
{
    for (auto _ : state) {
        int rows = 0;
        // The sums query returns one row, whose count(*) lands in count through the first-column
        // output.
        const double ms = sqliteRun(state,
            QByteArray("select count(*),sum(TotalPrice) from Sales where ") + Range + narrowing, 0, &rows, count);
        *best = std::min(*best, ms);
        state.SetIterationTime(ms / 1e3);
    }
}

void BM_SqliteSums(benchmark::State &state)
{
    sqliteSums(state, QByteArray(), &g_sqliteSumsMs, &g_sqliteCount);
}

void BM_SqliteOneInAMillionSums(benchmark::State &state)
{
    // Adds " and PluName like '%Rare%'", which matches the lines named 'Rare article'.
    sqliteSums(state, QByteArray(" and PluName like '%") + Rare + "%'", &g_sqliteRareSumsMs, &g_sqliteRareCount);
}

void BM_SqliteAllLines(benchmark::State &state)
{
    for (auto _ : state) {
        int rows = 0;
        qint64 last = 0;
        // Every line lies inside Range, so the rows read must equal Lines.
        const double ms = sqliteRun(state, QByteArray(Select) + Range, 0, &rows, &last);
        if (rows != Lines)
            state.SkipWithError("SQLite did not read every line");
        g_sqliteAllMs = std::min(g_sqliteAllMs, ms);
        state.SetIterationTime(ms / 1e3);
    }
}

// Each runs three times (the export once); the times take each one's best
// run, the stalls and the memory each one's worst.
BENCHMARK(BM_QueryWholeYear)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
// Each SQLite comparison runs beside the window run it is set against in the summary.
BENCHMARK(BM_SqliteSums)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_SqliteFirstPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_QueryOneInAMillion)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_SqliteOneInAMillionSums)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_ScrollToTheEnd)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(1);
BENCHMARK(BM_SqliteAllLines)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(1);
}

int main(int argc, char **argv)
{
    // The offscreen platform is used unless the environment picks one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Every message is answered Ok so that no run waits on a box; any message without "Success" is
    // printed to stderr.
    Prompt::setMessageHandler([](Prompt::Kind, const QString &, const QString &text, QMessageBox::StandardButtons) {
        if (!text.contains(QLatin1String("Success")))
            std::fprintf(stderr, "%s\n", qPrintable(text));
        return QMessageBox::Ok;
    });
    // Any file prompt gets g_exportPath, the file that BM_Export checks.
    Prompt::setFileHandler(
        [](Prompt::FileKind, const QString &, const QString &, const QString &) { return g_exportPath; });
    // Made after the application and the handlers exist, and before any benchmark runs.
    makeDatabase();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // A benchmark filtered out of the run leaves its figures at 1e300 or -1 here.
    std::printf("\nSale query of %d lines (fixture made in %.1f s):\n", Lines, g_fixtureMs / 1e3);
    std::printf("Whole year, %lld lines (SQLite counts %lld):\n", g_query.count, g_sqliteCount);
    std::printf("  first page shown:        %9.1f ms   SQLite alone, first %d lines: %9.2f ms   ratio %.1f\n",
        g_query.firstPageMs, int(SaleLineModel::PageRows), g_sqliteFirstPageMs,
        g_query.firstPageMs / g_sqliteFirstPageMs);
    std::printf("  count and total shown:   %9.1f ms   SQLite alone, the same sums:  %9.1f ms   ratio %.2f (goal: at most 2)\n",
        g_query.totalsMs, g_sqliteSumsMs, g_query.totalsMs / g_sqliteSumsMs);
    std::printf("  every line placed:       %9.1f ms\n", g_query.doneMs);
    std::printf("  largest stall %.0f ms, memory added %.1f MB\n", g_query.stallMs, g_query.addedMb);
    std::printf("One line in a million, %lld lines (SQLite counts %lld):\n", g_rare.count, g_sqliteRareCount);
    std::printf("  first page shown:        %9.1f ms\n", g_rare.firstPageMs);
    std::printf("  count and total shown:   %9.1f ms   SQLite alone, the same sums:  %9.1f ms   ratio %.2f (goal: at most 2)\n",
        g_rare.totalsMs, g_sqliteRareSumsMs, g_rare.totalsMs / g_sqliteRareSumsMs);
    std::printf("  largest stall %.0f ms, memory added %.1f MB\n", g_rare.stallMs, g_rare.addedMb);
    std::printf("Scroll bar dragged to the end in 200 moves, then Ctrl+Home and Ctrl+End:\n");
    std::printf("  done in %.1f ms, largest stall %.0f ms, memory added (query included) %.1f MB\n", g_scroll.doneMs,
        g_scroll.stallMs, g_scroll.addedMb);
    std::printf("Export of the whole year:\n");
    std::printf("  written:                 %9.1f ms   SQLite alone, every line:     %9.1f ms   ratio %.2f\n",
        g_export.doneMs, g_sqliteAllMs, g_export.doneMs / g_sqliteAllMs);
    std::printf("  largest stall %.0f ms, memory added %.1f MB\n", g_export.stallMs, g_export.addedMb);
    std::printf("Goals: no stall past 250 ms; at most 50 MB over the empty window.\n");
    // Cleared before g_dir removes the temporary directory at exit.
    ProgramDir::setPath(QString());
    return 0;
}

// The sale detail query over 1,000,000 sales lines, driven through its
// window offscreen as a user does (the whole range, then export), next to
// SQLite alone reading the same lines through its C interface: the time to
// the first page and to the end of the export as ratios, the largest stall
// of the window's event loop while each runs, and the memory each adds.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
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
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("ZQ_BENCH_SALE_LINES", &ok);
    return ok && n > 0 ? n : 1000000;
}();
const char Begin[] = "2024-01-01 00:00:00";
const char End[] = "2024-12-31 23:59:59";
const char Select[] =
    "select aa.id,ScaleId,User,Lfcode,PluName,UnitPrice,bb.UnitName,Weight,TotalPrice,Saletime,OnlineTime,"
    "rebate,quantity,Clerk,TickNo from Sales as aa left join WeighUnitTable as bb on aa.WeightUnit=bb.UnitId "
    "where Saletime>='2024-01-01 00:00:00' and Saletime<='2024-12-31 23:59:59'";

std::unique_ptr<QTemporaryDir> g_dir;
QString g_exportPath;

struct Figures
{
    double firstPageMs = 1e300;
    double doneMs = 1e300;
    double stallMs = 0;
    double addedMb = 0;
};
Figures g_query;
Figures g_export;
double g_sqliteFirstPageMs = 1e300;
double g_sqliteAllMs = 1e300;

using BenchMeters::MemoryMeter;
using BenchMeters::StallMeter;
using BenchMeters::waitFor;

void makeDatabase()
{
    g_dir.reset(new QTemporaryDir);
    ProgramDir::setPath(g_dir->path());
    g_exportPath = g_dir->filePath(QStringLiteral("sales.xls"));
    QSqlDatabase db;
    SalesDatabase::init(db);
    QSqlQuery q(db);
    // Lines of 98 scales selling 3,000 articles over a year, every 30 s.
    db.transaction();
    const bool made = q.exec(QStringLiteral(
        "with recursive n(i) as (select 1 union all select i+1 from n where i<%1) "
        "insert into Sales(ScaleId,User,Lfcode,PluName,UnitPrice,WeightUnit,TotalPrice,Weight,Saletime,OnlineTime,"
        "rebate,quantity,Clerk,TickNo) select '192.168.1.'||(i%98+2),0,1000+(i*7919)%3000,"
        "'Article '||((i*7919)%3000),round(((i*13)%1000)/100.0,2),4,round(((i*31)%10000)/100.0,2),1.234,"
        "datetime('2024-01-01','+'||(i*31536000/%1)||' seconds'),datetime('2024-01-01','+'||(i*31536000/%1)||' seconds'),"
        "0,1,3,'T'||i from n").arg(Lines));
    db.commit();
    if (!made)
        qFatal("cannot fill the database: %s", qPrintable(q.lastError().text()));
    q.clear();
    db.close();
}

void showWholeYear(SaleDetailQueryDialog &dialog)
{
    const QDateTime begin = QDateTime::fromString(QLatin1String(Begin), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QDateTime end = QDateTime::fromString(QLatin1String(End), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    dialog.findChild<QDateTimeEdit *>(QStringLiteral("DT_saleTimeBegin"))->setDateTime(begin);
    dialog.findChild<QDateTimeEdit *>(QStringLiteral("DT_saleTimeEnd"))->setDateTime(end);
}

void BM_QueryFirstPage(benchmark::State &state)
{
    for (auto _ : state) {
        MemoryMeter memory;
        SaleDetailQueryDialog dialog;
        dialog.show();
        showWholeYear(dialog);
        SaleLineModel *model = dialog.model();
        QElapsedTimer clock;
        double firstPage = 0;
        // The first page is there when its lines can be read.
        QObject::connect(model, &QAbstractItemModel::rowsInserted, [&] {
            if (firstPage == 0 && !model->data(model->index(0, 0)).isNull())
                firstPage = clock.nsecsElapsed() / 1e6;
        });
        StallMeter stalls;
        clock.start();
        dialog.findChild<QPushButton *>(QStringLiteral("btn_query"))->click();
        waitFor([&] { return firstPage > 0 && !dialog.isBusy(); });
        const double done = clock.nsecsElapsed() / 1e6;
        if (model->foundRows() != Lines)
            state.SkipWithError("not every line was found");
        g_query.firstPageMs = std::min(g_query.firstPageMs, firstPage);
        g_query.doneMs = std::min(g_query.doneMs, done);
        g_query.stallMs = std::max(g_query.stallMs, stalls.longestMs());
        g_query.addedMb = std::max(g_query.addedMb, memory.addedMb());
        state.SetIterationTime(firstPage / 1e3);
    }
}

void BM_Export(benchmark::State &state)
{
    for (auto _ : state) {
        SaleDetailQueryDialog dialog;
        dialog.show();
        showWholeYear(dialog);
        dialog.findChild<QPushButton *>(QStringLiteral("btn_query"))->click();
        waitFor([&] { return !dialog.isBusy(); });
        MemoryMeter memory;
        StallMeter stalls;
        QElapsedTimer clock;
        clock.start();
        dialog.findChild<QPushButton *>(QStringLiteral("btn_export"))->click();
        waitFor([&] { return !dialog.isBusy(); });
        const double done = clock.nsecsElapsed() / 1e6;
        QFile file(g_exportPath);
        if (!file.open(QIODevice::ReadOnly) || file.size() < Lines * 50LL)
            state.SkipWithError("the export was not written");
        g_export.doneMs = std::min(g_export.doneMs, done);
        g_export.stallMs = std::max(g_export.stallMs, stalls.longestMs());
        g_export.addedMb = std::max(g_export.addedMb, memory.addedMb());
        state.SetIterationTime(done / 1e3);
    }
}

// SQLite alone: the same statement stepped through its C interface, every
// column read as text; `limit` lines, or all of them.
double sqliteRead(benchmark::State &state, int limit)
{
    sqlite3 *db = nullptr;
    sqlite3_stmt *stmt = nullptr;
    QElapsedTimer clock;
    clock.start();
    if (sqlite3_open_v2(SalesDatabase::filePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr)
            != SQLITE_OK
        || sqlite3_prepare_v2(db, Select, -1, &stmt, nullptr) != SQLITE_OK) {
        state.SkipWithError("SQLite cannot read the database");
        sqlite3_close(db);
        return 0;
    }
    int lines = 0;
    size_t bytes = 0;
    while ((limit == 0 || lines < limit) && sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < 15; ++c) {
            sqlite3_column_text(stmt, c);
            bytes += size_t(sqlite3_column_bytes(stmt, c));
        }
        ++lines;
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    const double ms = clock.nsecsElapsed() / 1e6;
    if (lines != (limit ? std::min(limit, Lines) : Lines) || bytes == 0)
        state.SkipWithError("SQLite did not read every line");
    return ms;
}

void BM_SqliteFirstPage(benchmark::State &state)
{
    for (auto _ : state) {
        const double ms = sqliteRead(state, SaleLineModel::PageRows);
        g_sqliteFirstPageMs = std::min(g_sqliteFirstPageMs, ms);
        state.SetIterationTime(ms / 1e3);
    }
}

void BM_SqliteAllLines(benchmark::State &state)
{
    for (auto _ : state) {
        const double ms = sqliteRead(state, 0);
        g_sqliteAllMs = std::min(g_sqliteAllMs, ms);
        state.SetIterationTime(ms / 1e3);
    }
}

// Each runs three times; the times take each one's best run, the stalls and
// the memory each one's worst.
BENCHMARK(BM_QueryFirstPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_SqliteFirstPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_SqliteAllLines)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Prompt::setMessageHandler([](Prompt::Kind, const QString &, const QString &text, QMessageBox::StandardButtons) {
        if (!text.contains(QLatin1String("Success")))
            std::fprintf(stderr, "%s\n", qPrintable(text));
        return QMessageBox::Ok;
    });
    Prompt::setFileHandler(
        [](Prompt::FileKind, const QString &, const QString &, const QString &) { return g_exportPath; });
    makeDatabase();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    std::printf("\nSale query of %d lines, the whole range:\n", Lines);
    std::printf("  first page shown:              %8.1f ms   SQLite alone, first %d lines: %8.2f ms   ratio %.1f\n",
        g_query.firstPageMs, int(SaleLineModel::PageRows), g_sqliteFirstPageMs,
        g_query.firstPageMs / g_sqliteFirstPageMs);
    std::printf("  count and total shown:         %8.1f ms\n", g_query.doneMs);
    std::printf("  export written:                %8.1f ms   SQLite alone, every line:     %8.1f ms   ratio %.2f\n",
        g_export.doneMs, g_sqliteAllMs, g_export.doneMs / g_sqliteAllMs);
    std::printf("Largest event-loop stall: query %.0f ms, export %.0f ms (goal: at most 250 ms)\n", g_query.stallMs,
        g_export.stallMs);
    std::printf("Memory added: query %.0f MB, export %.0f MB (goal: at most 200 MB)\n", g_query.addedMb,
        g_export.addedMb);
    ProgramDir::setPath(QString());
    return 0;
}

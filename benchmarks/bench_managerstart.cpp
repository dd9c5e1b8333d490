// The manager's start on a sales database of the release before, 10,000,000
// lines without the index the sale query reads, next to a start on the same
// database once it has the index: the time until the main window is shown,
// the longest the window's event loop stood still while the index was built
// beside it, and the build's time. ZQ_BENCH_SALE_LINES picks another count.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "BenchMeters.h"
#include "MainWindow.h"
#include "ProgramDir.h"
#include "OffscreenBench.h"
#include "SalesDatabase.h"
#include "SalesIndexBuilder.h"
#include "ZQConfig.h"

namespace {

const int Lines = [] {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("ZQ_BENCH_SALE_LINES", &ok);
    return ok && n > 0 ? n : 10000000;
}();

std::unique_ptr<QTemporaryDir> g_dir;
QString g_oldCopy;
struct Figures
{
    double shownMs = 1e300;
    double readyMs = 1e300;
    double stallMs = 0;
};
Figures g_old, g_current;
double g_fixtureMs = 0;

QString databaseFile()
{
    return g_dir->filePath(QStringLiteral("DB/WJB1000.db"));
}

// The lines of the earlier release: every table, the time and ticket
// indexes, not the query's index. Kept aside, copied in for each start.
void makeOldDatabase()
{
    g_dir.reset(new QTemporaryDir);
    ProgramDir::setPath(g_dir->path());
    QElapsedTimer clock;
    clock.start();
    {
        QSqlDatabase db;
        SalesDatabase::init(db);
        QSqlQuery q(db);
        q.exec(QStringLiteral("pragma cache_size=-262144"));
        q.exec(QStringLiteral("pragma journal_mode=off"));
        q.exec(QStringLiteral("pragma synchronous=off"));
        for (const char *index : {"Sales_QueryFilters", "Sales_Saletime", "Sales_TickNo"})
            q.exec(QStringLiteral("drop index %1").arg(QLatin1String(index)));
        db.transaction();
        const bool made = q.exec(QStringLiteral(
            "with recursive n(i) as (select 1 union all select i+1 from n where i<%1) "
            "insert into Sales(ScaleId,User,Lfcode,PluName,UnitPrice,WeightUnit,TotalPrice,Weight,Saletime,"
            "OnlineTime,rebate,quantity,Clerk,TickNo) select '192.168.1.'||(i%98+2),0,1000+(i*7919)%3000,"
            "'Article '||((i*7919)%3000),round(((i*13)%1000)/100.0,2),4,round(((i*31)%10000)/100.0,2),1.234,"
            "datetime('2024-01-01','+'||(i*31536000/%1)||' seconds'),"
            "datetime('2024-01-01','+'||(i*31536000/%1)||' seconds'),0,1,3,printf('T%09d',i) from n")
                                     .arg(Lines));
        q.exec(QStringLiteral("CREATE INDEX  if not exists Sales_Saletime ON Sales(Saletime)"));
        q.exec(QStringLiteral("CREATE INDEX  if not exists Sales_TickNo ON Sales(TickNo)"));
        db.commit();
        if (!made)
            qFatal("cannot fill the database: %s", qPrintable(q.lastError().text()));
        q.clear();
        db.close();
    }
    g_oldCopy = g_dir->filePath(QStringLiteral("old.db"));
    QFile::copy(databaseFile(), g_oldCopy);
    g_fixtureMs = clock.nsecsElapsed() / 1e6;
}

// One start: the window made and shown; then the index built, if one is.
void start(Figures &figures)
{
    QElapsedTimer clock;
    clock.start();
    BenchMeters::StallMeter stalls;
    MainWindow w;
    w.show();
    QTest::qWaitForWindowExposed(&w);
    figures.shownMs = std::min(figures.shownMs, clock.nsecsElapsed() / 1e6);
    if (SalesIndexBuilder *builder = w.indexBuilder()) {
        bool done = false;
        QObject::connect(builder, &SalesIndexBuilder::finished, [&done] { done = true; });
        BenchMeters::waitFor([&] { return done; });
    }
    figures.readyMs = std::min(figures.readyMs, clock.nsecsElapsed() / 1e6);
    figures.stallMs = std::max(figures.stallMs, stalls.longestMs());
}

void BM_StartOnEarlierDatabase(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(databaseFile());
        QFile::copy(g_oldCopy, databaseFile());
        state.ResumeTiming();
        start(g_old);
    }
}

// The peer: the same lines with the index there.
void BM_StartOnCurrentDatabase(benchmark::State &state)
{
    for (auto _ : state)
        start(g_current);
}

BENCHMARK(BM_StartOnEarlierDatabase)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StartOnCurrentDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    OffscreenBench::useOffscreenPlatform();
    QApplication app(argc, argv);
    OffscreenBench::answerPrompts();
    makeOldDatabase();
    {
        // A window that starts has its fonts and style loaded: one start
        // first, on a program directory of its own.
        QTemporaryDir warmUp;
        ProgramDir::setPath(warmUp.path());
        ZQConfig config(warmUp.filePath(QStringLiteral("SYSTEM.CFG")));
        appConfig = &config;
        Figures ignored;
        start(ignored);
        QSqlDatabase::database().close();
        ProgramDir::setPath(g_dir->path());
    }
    ZQConfig config(g_dir->filePath(QStringLiteral("SYSTEM.CFG")));
    appConfig = &config;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    std::printf("\nThe manager's start on a sales database of %d lines (made in %.1f s):\n", Lines, g_fixtureMs / 1000);
    std::printf("  earlier release: window shown after %8.1f ms, index built after %9.1f ms, longest stall %6.1f ms\n",
        g_old.shownMs, g_old.readyMs, g_old.stallMs);
    std::printf("  current:         window shown after %8.1f ms, longest stall %6.1f ms\n", g_current.shownMs,
        g_current.stallMs);
    std::printf("  ratio earlier / current, window shown: %.2f\n", g_old.shownMs / std::max(0.001, g_current.shownMs));
    std::printf("  (goal: the window shown as soon as on a current database, no stall over 250 ms)\n");
    appConfig = nullptr;
    return 0;
}

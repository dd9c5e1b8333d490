#pragma once
// What the benchmarks that build the manager's windows share: an offscreen
// application whose prompts are answered, and the sales rows stored.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <string>
#include <vector>

#include "OffscreenBench.h"

namespace WindowBench {

// Rows of table Sales in the database file; -1 when it cannot be read.
inline int salesRows(const QString &path)
{
    int n = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("benchCount"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            n = q.exec(QStringLiteral("select count(*) from Sales")) && q.next() ? q.value(0).toInt() : -1;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("benchCount"));
    return n;
}

// Runs the registered benchmarks in an offscreen application, then prints
// the summary. Flags given go before the command line's, which win.
inline int run(int argc, char **argv, void (*summary)(), std::vector<std::string> flags = {})
{
    OffscreenBench::useOffscreenPlatform();
    QApplication app(argc, argv);
    OffscreenBench::answerPrompts();
    std::vector<char *> args(argv, argv + argc);
    for (size_t i = 0; i < flags.size(); ++i)
        args.insert(args.begin() + 1 + i, &flags[i][0]);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    summary();
    return 0;
}

} // namespace WindowBench

/*
 * Keeps the sales targets' SQLite database in memory under two connection names that open the same
 * shared-cache database. The keeper connection stays open for checks, which keeps the data alive;
 * the intake connection is handed to the code under test. intake prepares the schema on first use.
 * Callers read lastId before storing a record, and expectRow then checks the single new row,
 * ending the process with qFatal on any mismatch.
 */
#include "SalesStore.h"

#include <QSqlQuery>
#include <QVariant>
#include <cmath>

#include "SalesDatabase.h"

namespace {
const char kKeeper[] = "fuzzSalesKeeper";
const char kIntake[] = "fuzzSales";

// Looked up by name each time: a database object held in a static would
// outlive the connection list at exit.
QSqlDatabase connection(const char *name)
{
    const QString n = QString::fromLatin1(name);
    // Each name is registered only once and reused after that. The URI names one shared in-memory
    // database, so both names reach the same tables.
    if (!QSqlDatabase::contains(n)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), n);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        db.setDatabaseName(QStringLiteral("file:fuzzsales?mode=memory&cache=shared"));
    }
    // Passing false returns the connection without opening it, so the caller decides when to open.
    return QSqlDatabase::database(n, false);
}

bool same(const QVariant &stored, const QVariant &bound)
{
    // The type of the bound value chooses the comparison. Any other type, such as an integer or a
    // boolean, is compared as a 64-bit integer.
    switch (bound.type()) {
    case QVariant::Double: {
        // NaN goes in as NULL; a whole number may come back as an integer.
        const double v = bound.toDouble();
        return std::isnan(v) ? stored.isNull() : !stored.isNull() && stored.toDouble() == v;
    }
    case QVariant::String:
        // A stored NULL never matches a bound string, not even an empty one.
        return !stored.isNull() && stored.toString() == bound.toString();
    default:
        return !stored.isNull() && stored.toLongLong() == bound.toLongLong();
    }
}
}

QSqlDatabase SalesStore::intake()
{
    QSqlDatabase keeper = connection(kKeeper);
    // Only the first call opens the keeper and creates the schema; the keeper stays open after
    // that.
    if (!keeper.isOpen()) {
        if (!keeper.open())
            qFatal("the in-memory sales database does not open");
        SalesDatabase::createSchema(keeper);
    }
    static int uses = 0;
    // Every 2000th call empties both tables.
    if (++uses % 2000 == 0) {
        QSqlQuery q(keeper);
        q.exec(QStringLiteral("delete from Sales"));
        q.exec(QStringLiteral("delete from SalesMaster"));
    }
    return connection(kIntake);
}

qint64 SalesStore::lastId(const QString &table)
{
    QSqlQuery q(connection(kKeeper));
    // ifnull turns an empty table's NULL maximum into 0.
    if (!q.exec(QStringLiteral("select ifnull(max(ID),0) from %1").arg(table)) || !q.next())
        qFatal("the sales database holds no table %s", qPrintable(table));
    return q.value(0).toLongLong();
}

void SalesStore::expectRow(const QString &table, qint64 lastBefore, const QString &columns, const QVariantList &values)
{
    QSqlQuery q(connection(kKeeper));
    // The new row is looked up by the next ID: with lastBefore 7, the row with ID 8 is read, and
    // its columns are compared in order with values.
    if (!q.exec(QStringLiteral("select %1 from %2 where ID=%3").arg(columns, table).arg(lastBefore + 1)) || !q.next())
        qFatal("a record was not stored in %s", qPrintable(table));
    for (int i = 0; i < values.size(); ++i) {
        if (!same(q.value(i), values.at(i)))
            qFatal("%s column %d holds %s, bound %s", qPrintable(table), i, qPrintable(q.value(i).toString()),
                qPrintable(values.at(i).toString()));
    }
    // A maximum ID above lastBefore + 1 means the record stored extra rows.
    if (lastId(table) != lastBefore + 1)
        qFatal("one record made more than one row in %s", qPrintable(table));
}

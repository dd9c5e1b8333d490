#pragma once
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVector>

#include "SaleFilter.h"

// Reads the sale query's fifteen columns of sales lines, either by their
// ids (in the order of the ids given, a few hundred per statement) or as a
// run of the listed lines that starts at a known place in the listed order.
// Used on the thread that opened the connection.
class SaleRowReader
{
public:
    using Row = QVector<QVariant>;
    static constexpr int Columns = 15;
    static constexpr int MaxIds = 256;

    // The statement's columns and tables, and the listed order: the order
    // of the index the filters are answered from, so that a run of lines is
    // read straight off it and a place in it is found by a seek.
    static const char SelectColumns[];
    static const char ListedOrder[];

    explicit SaleRowReader(const QSqlDatabase &db);

    // Up to MaxIds ids; a line that is no longer stored reads as empty
    // values. False with lastError() when the database did not answer.
    bool read(const qint64 *ids, int count, QVector<Row> *rows);
    // Up to `count` listed lines of `filter` with ids up to `lastId`, from
    // the `skip`-th listed line whose sale time is `saletime` on.
    bool readFrom(const SaleFilter &filter, const QVariant &lastId, const QString &saletime, int skip, int count,
        QVector<Row> *rows);
    QSqlError lastError() const { return m_error; }

private:
    QSqlDatabase m_db;
    QSqlQuery m_query;
    bool m_prepared = false;
    QSqlError m_error;
};

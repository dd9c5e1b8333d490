#pragma once
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

#include "SaleFilter.h"
#include "SaleSnapshot.h"

struct sqlite3;
struct sqlite3_stmt;

// Reads the sale query's fifteen columns of the lines of a snapshot, either
// by their ids (in the order of the ids given, a few hundred per statement)
// or as the listed lines between the keys of two places in the listed order
// (see SaleListKey). Each read finds in its own read transaction which ids
// still mean the snapshot's lines (see SaleSnapshot), so a line stored
// since never shows, whatever id it got. Used on the thread that opened the
// connection.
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

    SaleRowReader(const QSqlDatabase &db, const SaleSnapshotPtr &snapshot);

    // Up to MaxIds ids; a line that is no longer stored reads as empty
    // values. False with lastError() when the database did not answer.
    bool read(const qint64 *ids, int count, QVector<Row> *rows);
    // The listed lines of `filter` from the one whose key is `from` up to
    // the one before the key `to` (to the end when `to` is empty), at most
    // `count`; lines deleted since are left out, the rows after them empty.
    bool readPage(const SaleFilter &filter, const QByteArray &from, const QByteArray &to, int count,
        QVector<Row> *rows);
    QSqlError lastError() const { return m_error; }
    // The statement readPage runs: the filter's values, then the id bound,
    // the keys' values and the number of lines.
    static QString pageStatement(const SaleFilter &filter, const QByteArray &from, const QByteArray &to);

    // Binds `values` to the parameters from `first` on, keeping each one's
    // kind (whole number, text or NULL); an SQLite result code.
    static int bindValues(sqlite3_stmt *stmt, const QVariantList &values, int first);

private:
    sqlite3 *handle();
    // Runs `read` in a read transaction with the largest id that still
    // means a line of the snapshot.
    bool inSnapshot(const std::function<bool(sqlite3 *, qint64)> &read);
    bool readIds(const qint64 *ids, int count, qint64 through, QVector<Row> *rows);
    bool readPage(sqlite3 *db, qint64 through, const SaleFilter &filter, const QByteArray &from,
        const QByteArray &to, int count, QVector<Row> *rows);

    QSqlDatabase m_db;
    SaleSnapshotPtr m_snapshot;
    QSqlQuery m_query;
    bool m_prepared = false;
    QSqlError m_error;
};

#pragma once
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QVector>

// Reads the sale query's fifteen columns of sales lines by their ids, in the
// order of the ids given, a few hundred lines per statement. Used on the
// thread that opened the connection.
class SaleRowReader
{
public:
    using Row = QVector<QVariant>;
    static constexpr int Columns = 15;
    static constexpr int MaxIds = 256;

    explicit SaleRowReader(const QSqlDatabase &db);

    // Up to MaxIds ids; a line that is no longer stored reads as empty
    // values. False with lastError() when the database did not answer.
    bool read(const qint64 *ids, int count, QVector<Row> *rows);
    QSqlError lastError() const { return m_error; }

private:
    QSqlDatabase m_db;
    QSqlQuery m_query;
    bool m_prepared = false;
    QSqlError m_error;
};

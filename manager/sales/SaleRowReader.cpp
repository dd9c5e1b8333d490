#include "SaleRowReader.h"

#include <QHash>
#include <QStringList>

const char SaleRowReader::SelectColumns[] =
    "select aa.id,ScaleId,User,Lfcode,PluName,UnitPrice,bb.UnitName,Weight,TotalPrice,Saletime,OnlineTime,rebate,"
    "quantity,Clerk,TickNo from Sales as aa left join WeighUnitTable as bb on aa.WeightUnit=bb.UnitId ";
const char SaleRowReader::ListedOrder[] = " order by Saletime,Lfcode,PluName,ScaleId,TotalPrice,aa.ID";

SaleRowReader::SaleRowReader(const QSqlDatabase &db)
    : m_db(db)
    , m_query(db)
{
    m_query.setForwardOnly(true);
}

bool SaleRowReader::read(const qint64 *ids, int count, QVector<Row> *rows)
{
    rows->clear();
    if (count <= 0)
        return true;
    Q_ASSERT(count <= MaxIds);
    if (!m_prepared) {
        // One statement for every page: the unused places repeat the first id.
        QStringList marks;
        for (int i = 0; i < MaxIds; ++i)
            marks << QStringLiteral("?");
        m_prepared = m_query.prepare(QLatin1String(SelectColumns) + QStringLiteral("where aa.ID in (")
            + marks.join(QLatin1Char(',')) + QLatin1Char(')'));
        if (!m_prepared) {
            m_error = m_db.isOpen() ? m_query.lastError() : m_db.lastError();
            return false;
        }
    }
    for (int i = 0; i < MaxIds; ++i)
        m_query.bindValue(i, ids[i < count ? i : 0]);
    if (!m_query.exec()) {
        m_error = m_query.lastError();
        return false;
    }
    QHash<qint64, Row> found;
    found.reserve(count);
    while (m_query.next()) {
        Row row(Columns);
        for (int c = 0; c < Columns; ++c)
            row[c] = m_query.value(c);
        found.insert(row.at(0).toLongLong(), row);
    }
    // A step that failed part way (a lock, a damaged page) is no answer.
    if (m_query.lastError().isValid()) {
        m_error = m_query.lastError();
        m_query.finish();
        return false;
    }
    m_query.finish();
    rows->reserve(count);
    for (int i = 0; i < count; ++i)
        rows->append(found.value(ids[i], Row(Columns)));
    return true;
}

bool SaleRowReader::readFrom(const SaleFilter &filter, const QVariant &lastId, const QString &saletime, int skip,
    int count, QVector<Row> *rows)
{
    rows->clear();
    // The place's sale time is the only lower bound, so the index is
    // entered there rather than at the start of the range.
    SaleFilter from = filter;
    from.begin = saletime;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.prepare(QLatin1String(SelectColumns) + QStringLiteral("where ") + from.condition()
            + QStringLiteral(" and aa.ID<=?") + QLatin1String(ListedOrder) + QStringLiteral(" limit ? offset ?"))) {
        m_error = m_db.isOpen() ? query.lastError() : m_db.lastError();
        return false;
    }
    for (const QVariant &v : from.values())
        query.addBindValue(v);
    query.addBindValue(lastId);
    query.addBindValue(count);
    query.addBindValue(skip);
    if (!query.exec()) {
        m_error = query.lastError();
        return false;
    }
    rows->reserve(count);
    while (query.next()) {
        Row row(Columns);
        for (int c = 0; c < Columns; ++c)
            row[c] = query.value(c);
        rows->append(row);
    }
    if (query.lastError().isValid()) {
        m_error = query.lastError();
        rows->clear();
        return false;
    }
    // Lines deleted since they were placed read as empty values.
    while (rows->size() < count)
        rows->append(Row(Columns));
    return true;
}

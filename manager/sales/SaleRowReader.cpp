/*
 * Reads the fifteen sale columns of a snapshot's lines in one of two ways: by ids, through a Qt
 * query prepared once and reused for every batch, or as one page of the listed order, through a
 * raw SQLite statement built for each call. Both public reads pass through inSnapshot. It opens a
 * read transaction when none is open, asks the snapshot for the largest id that still means one of
 * its lines, and hands that bound to the read. A failed read keeps its reason in m_error and
 * returns false.
 */
#include "SaleRowReader.h"

#include <QHash>
#include <QSqlDriver>
#include <QStringList>

#include <sqlite3.h>

#include "SaleListKey.h"

const char SaleRowReader::SelectColumns[] =
    "select aa.id,ScaleId,User,Lfcode,PluName,UnitPrice,bb.UnitName,Weight,TotalPrice,Saletime,OnlineTime,rebate,"
    "quantity,Clerk,TickNo from Sales as aa left join WeighUnitTable as bb on aa.WeightUnit=bb.UnitId ";
// Ending on aa.ID breaks ties between lines that are equal in every other column.
const char SaleRowReader::ListedOrder[] = " order by Saletime,Lfcode,PluName,ScaleId,TotalPrice,aa.ID";

namespace {

// One read transaction around what a read does, so the ids it trusts and
// the lines it reads are of one moment; none when one is open already.
class ReadTransaction
{
public:
    // m_open is true only when the connection is in autocommit, so no transaction is open, and
    // BEGIN succeeded; the destructor then commits only what this object began, leaving an outer
    // transaction alone.
    explicit ReadTransaction(sqlite3 *db)
        : m_db(db)
        , m_open(db && sqlite3_get_autocommit(db) && sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK)
    {
    }
    ~ReadTransaction()
    {
        if (m_open)
            sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    }

private:
    sqlite3 *m_db;
    bool m_open;
};

// Finalizes on every return path, including a failed prepare that leaves stmt null, which
// sqlite3_finalize accepts.
struct Statement
{
    sqlite3_stmt *stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

// A column as the Qt driver gives it, so that both kinds of read show alike.
QVariant value(sqlite3_stmt *stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(stmt, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, column);
    case SQLITE_NULL:
        // NULL becomes a null string variant rather than an invalid one.
        return QVariant(QVariant::String);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, column)),
            sqlite3_column_bytes(stmt, column));
    default:
        // SQLITE_TEXT is read as UTF-16; the byte count divided by sizeof(QChar) gives the
        // character count.
        return QString(reinterpret_cast<const QChar *>(sqlite3_column_text16(stmt, column)),
            sqlite3_column_bytes16(stmt, column) / int(sizeof(QChar)));
    }
}

// Where a page read binds what: the filter's values first, then the id
// bound, the two keys and the number of lines, each in its numbered place.
struct Places
{
    // With 3 filter values, the id bound goes to ?4, from counts from 4, to from 4 plus
    // SaleListKey::Columns, and limit sits one past to plus SaleListKey::Columns, so every value
    // has a fixed place after the filter's.
    explicit Places(const SaleFilter &filter)
        : id(filter.values().size() + 1)
        , from(id)
        , to(from + SaleListKey::Columns)
        , limit(to + SaleListKey::Columns + 1)
    {
    }
    int id;
    int from;
    int to;
    int limit;
};

} // namespace

SaleRowReader::SaleRowReader(const QSqlDatabase &db, const SaleSnapshotPtr &snapshot)
    : m_db(db)
    , m_snapshot(snapshot)
    , m_query(db)
{
    // Rows are only walked forward once, so the query need not keep them for going back.
    m_query.setForwardOnly(true);
}

sqlite3 *SaleRowReader::handle()
{
    const QVariant driverHandle = m_db.isOpen() ? m_db.driver()->handle() : QVariant();
    // Any other driver, or a closed connection, gives null, and inSnapshot then fails with the
    // connection's error.
    if (qstrcmp(driverHandle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(driverHandle.constData());
}

int SaleRowReader::bindValues(sqlite3_stmt *stmt, const QVariantList &values, int first)
{
    int place = first;
    for (const QVariant &v : values) {
        // Int and LongLong are bound as integers; any other non-null value, a double included, is
        // bound as its UTF-8 text.
        const bool whole = v.type() == QVariant::LongLong || v.type() == QVariant::Int;
        const QByteArray text = whole ? QByteArray() : v.toString().toUtf8();
        const int bound = v.isNull() ? sqlite3_bind_null(stmt, place)
            : whole ? sqlite3_bind_int64(stmt, place, v.toLongLong())
                    : sqlite3_bind_text(stmt, place, text.constData(), text.size(), SQLITE_TRANSIENT);
        if (bound != SQLITE_OK)
            return bound;
        ++place;
    }
    return SQLITE_OK;
}

bool SaleRowReader::read(const qint64 *ids, int count, QVector<Row> *rows)
{
    rows->clear();
    // An empty request answers with no rows and does not touch the database.
    if (count <= 0)
        return true;
    Q_ASSERT(count <= MaxIds);
    return inSnapshot([&](sqlite3 *, qint64 through) { return readIds(ids, count, through, rows); });
}

bool SaleRowReader::inSnapshot(const std::function<bool(sqlite3 *, qint64)> &read)
{
    sqlite3 *db = handle();
    if (!db || !m_snapshot) {
        m_error = m_db.lastError();
        return false;
    }
    ReadTransaction transaction(db);
    qint64 through = 0;
    // The bound is fetched inside the transaction, so it and the read that uses it see the same
    // state of the file.
    return m_snapshot->through(db, &through, &m_error) && read(db, through);
}

bool SaleRowReader::readIds(const qint64 *ids, int count, qint64 through, QVector<Row> *rows)
{
    if (!m_prepared) {
        // One statement for every page: the unused places repeat the first id.
        QStringList marks;
        for (int i = 0; i < MaxIds; ++i)
            marks << QStringLiteral("?");
        // Prepared once and then reused: MaxIds id places followed by one place for the snapshot
        // bound, which is bound at index MaxIds.
        m_prepared = m_query.prepare(QLatin1String(SelectColumns) + QStringLiteral("where aa.ID in (")
            + marks.join(QLatin1Char(',')) + QStringLiteral(") and aa.ID<=?"));
        if (!m_prepared) {
            m_error = m_db.isOpen() ? m_query.lastError() : m_db.lastError();
            return false;
        }
    }
    for (int i = 0; i < MaxIds; ++i)
        m_query.bindValue(i, ids[i < count ? i : 0]);
    m_query.bindValue(MaxIds, through);
    if (!m_query.exec()) {
        m_error = m_query.lastError();
        return false;
    }
    // Rows come back in index order, so they are keyed by id and then laid out in the order of
    // `ids`; a missing id gives a row of invalid values, and a repeated id gets the same row each
    // time.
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

QString SaleRowReader::pageStatement(const SaleFilter &filter, const QByteArray &from, const QByteArray &to)
{
    const Places places(filter);
    QString statement = QLatin1String(SelectColumns) + QStringLiteral("where ")
        + filter.condition(to.isEmpty() ? SaleFilter::EndOnly : SaleFilter::NoEnd)
        + QStringLiteral(" and aa.ID<=?%1 and ").arg(places.id) + SaleListKey::atOrAfter(from, places.from);
    if (!to.isEmpty())
        statement += QStringLiteral(" and ") + SaleListKey::before(to, places.to);
    return statement + QLatin1String(ListedOrder) + QStringLiteral(" limit ?%1").arg(places.limit);
}

bool SaleRowReader::readPage(const SaleFilter &filter, const QByteArray &from, const QByteArray &to, int count,
    QVector<Row> *rows)
{
    rows->clear();
    return inSnapshot([&](sqlite3 *db, qint64 through) { return readPage(db, through, filter, from, to, count, rows); });
}

bool SaleRowReader::readPage(sqlite3 *db, qint64 through, const SaleFilter &filter, const QByteArray &from,
    const QByteArray &to, int count, QVector<Row> *rows)
{
    const Places places(filter);
    const QByteArray text = pageStatement(filter, from, to).toUtf8();
    Statement page;
    // Any failure to prepare or bind takes the connection's current error through
    // SaleSnapshot::errorOf.
    if (sqlite3_prepare_v2(db, text.constData(), text.size(), &page.stmt, nullptr) != SQLITE_OK
        || bindValues(page.stmt, filter.values(), 1) != SQLITE_OK
        || sqlite3_bind_int64(page.stmt, places.id, through) != SQLITE_OK
        || SaleListKey::bind(page.stmt, from, places.from) != SQLITE_OK
        || (!to.isEmpty() && SaleListKey::bind(page.stmt, to, places.to) != SQLITE_OK)
        || sqlite3_bind_int(page.stmt, places.limit, count) != SQLITE_OK) {
        m_error = SaleSnapshot::errorOf(db);
        return false;
    }
    rows->reserve(count);
    int rc;
    while ((rc = sqlite3_step(page.stmt)) == SQLITE_ROW) {
        Row row(Columns);
        for (int c = 0; c < Columns; ++c)
            row[c] = value(page.stmt, c);
        rows->append(row);
    }
    // A step that ends in anything but SQLITE_DONE drops the rows already read, so a caller never
    // gets part of a page.
    if (rc != SQLITE_DONE) {
        m_error = SaleSnapshot::errorOf(db);
        rows->clear();
        return false;
    }
    // Lines deleted since they were placed leave empty rows at the end of
    // their page, so no line moves to another page.
    while (rows->size() < count)
        rows->append(Row(Columns));
    return true;
}

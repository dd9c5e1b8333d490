#include "SaleSnapshot.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <limits>

namespace {

// A prepared statement that is finalized however the call ends.
struct Statement
{
    sqlite3_stmt *stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

constexpr qint64 Lowest = std::numeric_limits<qint64>::min();

// Prepares a statement over the columns a fingerprint covers: the sale
// itself. A back office may settle lines or number their tickets later;
// such a change makes no new line.
int prepare(sqlite3 *db, const char *where, sqlite3_stmt **stmt)
{
    const QByteArray text = QByteArrayLiteral("select ID,ScaleId,User,Lfcode,PluName,UnitPrice,WeightUnit,TotalPrice,"
                                              "Weight,Saletime,rebate,quantity,Clerk from Sales ")
        + where;
    return sqlite3_prepare_v2(db, text.constData(), text.size(), stmt, nullptr);
}

} // namespace

QSqlError SaleSnapshot::errorOf(sqlite3 *db)
{
    return QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(db)), QSqlError::StatementError,
        QString::number(sqlite3_extended_errcode(db)));
}

quint64 SaleSnapshot::fingerprint(void *statement)
{
    auto *stmt = static_cast<sqlite3_stmt *>(statement);
    // FNV-1a over each column's storage class and bytes.
    quint64 hash = 14695981039346656037ULL;
    const auto add = [&hash](const void *data, int size) {
        const auto *bytes = static_cast<const unsigned char *>(data);
        for (int i = 0; i < size; ++i) {
            hash ^= bytes[i];
            hash *= 1099511628211ULL;
        }
    };
    const int columns = sqlite3_column_count(stmt);
    for (int c = 0; c < columns; ++c) {
        const unsigned char type = static_cast<unsigned char>(sqlite3_column_type(stmt, c));
        add(&type, 1);
        if (type == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(stmt, c);
            add(&v, sizeof v);
        } else if (type == SQLITE_FLOAT) {
            const double v = sqlite3_column_double(stmt, c);
            add(&v, sizeof v);
        } else if (type == SQLITE_TEXT) {
            const unsigned char *text = sqlite3_column_text(stmt, c);
            const int size = sqlite3_column_bytes(stmt, c);
            add(&size, sizeof size);
            add(text, size);
        } else if (type == SQLITE_BLOB) {
            const void *blob = sqlite3_column_blob(stmt, c);
            const int size = sqlite3_column_bytes(stmt, c);
            add(&size, sizeof size);
            add(blob, size);
        }
    }
    return hash == 0 ? 1 : hash;
}

bool SaleSnapshot::take(sqlite3 *db, QSqlError *error)
{
    const auto failed = [&] {
        *error = errorOf(db);
        return false;
    };
    m_top.clear();
    m_ladder.clear();
    {
        Statement last;
        if (sqlite3_prepare_v2(db, "select max(ID) from Sales", -1, &last.stmt, nullptr) != SQLITE_OK
            || sqlite3_step(last.stmt) != SQLITE_ROW)
            return failed();
        m_empty = sqlite3_column_type(last.stmt, 0) == SQLITE_NULL;
        m_lastId = sqlite3_column_int64(last.stmt, 0);
    }
    if (m_empty)
        return true;
    m_first = m_lastId < Lowest + TopLines ? Lowest : m_lastId - TopLines + 1;
    m_top.fill(0, int(m_lastId - m_first + 1));
    Statement top;
    if (prepare(db, "where ID>=?1 and ID<=?2", &top.stmt) != SQLITE_OK
        || sqlite3_bind_int64(top.stmt, 1, m_first) != SQLITE_OK
        || sqlite3_bind_int64(top.stmt, 2, m_lastId) != SQLITE_OK)
        return failed();
    int rc;
    while ((rc = sqlite3_step(top.stmt)) == SQLITE_ROW)
        m_top[int(sqlite3_column_int64(top.stmt, 0) - m_first)] = fingerprint(top.stmt);
    if (rc != SQLITE_DONE)
        return failed();
    Statement below;
    if (prepare(db, "where ID<=?1 order by ID desc limit 1", &below.stmt) != SQLITE_OK)
        return failed();
    // Each further down by an eighth more than the last: lines that cannot be
    // told apart are at most an eighth of those deleted.
    for (qint64 distance = TopLines; m_first > Lowest; distance += qMax<qint64>(1, distance / 8)) {
        if (m_lastId < Lowest + distance || distance > std::numeric_limits<qint64>::max() / 2)
            break;
        const qint64 at = qMin(m_lastId - distance, m_ladder.isEmpty() ? m_first - 1 : m_ladder.last().first - 1);
        sqlite3_reset(below.stmt);
        if (sqlite3_bind_int64(below.stmt, 1, at) != SQLITE_OK)
            return failed();
        rc = sqlite3_step(below.stmt);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            return failed();
        m_ladder.append({sqlite3_column_int64(below.stmt, 0), fingerprint(below.stmt)});
    }
    return true;
}

bool SaleSnapshot::through(sqlite3 *db, qint64 *id, QSqlError *error) const
{
    const auto failed = [&] {
        *error = errorOf(db);
        return false;
    };
    if (m_empty) {
        *id = Lowest;
        return true;
    }
    Statement lines;
    if (prepare(db, "where ID>=?1 and ID<=?2", &lines.stmt) != SQLITE_OK)
        return failed();
    // Most often the newest line is still there as it was: nothing stored
    // since can have an id of the snapshot.
    if (sqlite3_bind_int64(lines.stmt, 1, m_lastId) != SQLITE_OK
        || sqlite3_bind_int64(lines.stmt, 2, m_lastId) != SQLITE_OK)
        return failed();
    int rc = sqlite3_step(lines.stmt);
    if (rc == SQLITE_ROW && fingerprint(lines.stmt) == m_top.last()) {
        *id = m_lastId;
        return true;
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return failed();
    // The newest lines in the order of their ids: those still there as they
    // were, up to the first that is not, which was stored since, as all
    // after it were.
    sqlite3_reset(lines.stmt);
    if (sqlite3_bind_int64(lines.stmt, 1, m_first) != SQLITE_OK)
        return failed();
    bool kept = false;
    qint64 cut = m_lastId;
    bool stored = false;
    while ((rc = sqlite3_step(lines.stmt)) == SQLITE_ROW) {
        const qint64 line = sqlite3_column_int64(lines.stmt, 0);
        const quint64 was = m_top.at(int(line - m_first));
        if (was != 0 && was == fingerprint(lines.stmt)) {
            kept = true;
            continue;
        }
        cut = line - 1;
        stored = true;
        break;
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return failed();
    // A line of the snapshot is still there: every line below it is one too.
    if (kept) {
        *id = cut;
        return true;
    }
    // None of the newest lines is left. The highest line further down that
    // is still there as it was bounds what is surely the snapshot's; lines
    // above it and below the newest cannot be told apart unless there are none.
    qint64 sure = Lowest;
    Statement at;
    if (prepare(db, "where ID=?1", &at.stmt) != SQLITE_OK)
        return failed();
    for (const auto &line : m_ladder) {
        sqlite3_reset(at.stmt);
        if (sqlite3_bind_int64(at.stmt, 1, line.first) != SQLITE_OK)
            return failed();
        rc = sqlite3_step(at.stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            return failed();
        if (rc == SQLITE_ROW && fingerprint(at.stmt) == line.second) {
            sure = line.first;
            break;
        }
    }
    Statement between;
    if (sqlite3_prepare_v2(db, "select 1 from Sales where ID>?1 and ID<?2 limit 1", -1, &between.stmt, nullptr)
            != SQLITE_OK
        || sqlite3_bind_int64(between.stmt, 1, sure) != SQLITE_OK
        || sqlite3_bind_int64(between.stmt, 2, m_first) != SQLITE_OK)
        return failed();
    rc = sqlite3_step(between.stmt);
    if (rc == SQLITE_DONE) {
        *id = stored ? cut : m_lastId;
        return true;
    }
    if (rc != SQLITE_ROW)
        return failed();
    *id = sure;
    return true;
}

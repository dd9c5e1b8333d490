/*
 * Packs the key columns of a listed sales line into bytes and back, and writes the SQL conditions
 * that find lines at or after such a key or before it. The conditions compare column after column
 * in the key's order, NULL below any value, through numbered parameters that bind fills from the
 * same packed key, so a condition and its bind need the same key and base.
 */
#include "SaleListKey.h"

#include <QStringList>
#include <QVector>

#include <sqlite3.h>

#include <cstring>

// Must name the same columns, in the same order, as ColumnNames, since a key's n-th value is
// compared with the n-th name.
const char SaleListKey::Select[] = "Saletime,Lfcode,PluName,ScaleId,TotalPrice,aa.ID";

namespace {

const char *const ColumnNames[SaleListKey::Columns] = {"Saletime", "Lfcode", "PluName", "ScaleId", "TotalPrice",
    "aa.ID"};

// One value of a key: its storage class, and where its bytes are.
struct Value
{
    int type = SQLITE_NULL;
    const char *data = nullptr;
    int size = 0;
};

// The values of a packed key: per value its storage class in one byte,
// then eight bytes for a number, or a four-byte length and the bytes of a
// text or blob.
QVector<Value> unpack(const QByteArray &key)
{
    QVector<Value> values;
    int at = 0;
    // Stops at the end of the bytes; a key with fewer values is filled out with NULLs by the
    // resize below.
    while (values.size() < SaleListKey::Columns && at < key.size()) {
        Value v;
        v.type = static_cast<unsigned char>(key.at(at++));
        if (v.type == SQLITE_INTEGER || v.type == SQLITE_FLOAT) {
            v.size = 8;
        } else if (v.type == SQLITE_TEXT || v.type == SQLITE_BLOB) {
            qint32 size = 0;
            // memcpy since the length need not be aligned; it is in this machine's byte order, as
            // fromStatement wrote it.
            std::memcpy(&size, key.constData() + at, sizeof size);
            at += int(sizeof size);
            v.size = size;
        }
        v.data = key.constData() + at;
        at += v.size;
        values.append(v);
    }
    values.resize(SaleListKey::Columns);
    return values;
}

QString parameter(int number)
{
    // Numbered placeholders let several terms refer to one value: with base 5 the key's first
    // value is ?6 in each term.
    return QStringLiteral("?%1").arg(number);
}

// Lines whose first `count` key columns equal the key's.
QStringList same(int count, int base)
{
    QStringList terms;
    for (int c = 0; c < count; ++c)
        terms << QString::fromLatin1(ColumnNames[c]) + QStringLiteral(" IS ") + parameter(base + c + 1);
    return terms;
}

} // namespace

QByteArray SaleListKey::fromStatement(sqlite3_stmt *stmt, int first)
{
    QByteArray key;
    for (int c = first; c < first + Columns; ++c) {
        const int type = sqlite3_column_type(stmt, c);
        key.append(char(type));
        if (type == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(stmt, c);
            key.append(reinterpret_cast<const char *>(&v), 8);
        } else if (type == SQLITE_FLOAT) {
            const double v = sqlite3_column_double(stmt, c);
            key.append(reinterpret_cast<const char *>(&v), 8);
        } else if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
            // The text is fetched before its byte count, so the count is that of the text as
            // returned.
            const void *data = type == SQLITE_TEXT ? static_cast<const void *>(sqlite3_column_text(stmt, c))
                                                   : sqlite3_column_blob(stmt, c);
            const qint32 size = sqlite3_column_bytes(stmt, c);
            key.append(reinterpret_cast<const char *>(&size), sizeof size);
            key.append(static_cast<const char *>(data), size);
        }
    }
    return key;
}

QString SaleListKey::atOrAfter(const QByteArray &key, int base)
{
    const QVector<Value> values = unpack(key);
    QStringList either;
    for (int c = 0; c < Columns; ++c) {
        const QString column = QString::fromLatin1(ColumnNames[c]);
        // Term c takes lines equal to the key in its first c columns and above it in column c;
        // with base 0 the first two read (Saletime>?1) and (Saletime IS ?1 and Lfcode>?2). A NULL
        // in the key is passed by any value at all.
        QStringList terms = same(c, base);
        // The id, last, is never NULL: the line of the key itself is in.
        if (c == Columns - 1)
            terms << column + QStringLiteral(">=") + parameter(base + c + 1);
        else if (values.at(c).type == SQLITE_NULL)
            terms << column + QStringLiteral(" IS NOT NULL");
        else
            terms << column + QLatin1Char('>') + parameter(base + c + 1);
        either << QLatin1Char('(') + terms.join(QStringLiteral(" and ")) + QLatin1Char(')');
    }
    // The added Saletime bound is left out for a NULL first value, since a comparison with NULL is
    // never true.
    QString condition = QLatin1Char('(') + either.join(QStringLiteral(" or ")) + QLatin1Char(')');
    // The first column alone bounds the index range that is read.
    if (values.at(0).type != SQLITE_NULL)
        condition = QStringLiteral("Saletime>=") + parameter(base + 1) + QStringLiteral(" and ") + condition;
    return condition;
}

QString SaleListKey::before(const QByteArray &key, int base)
{
    const QVector<Value> values = unpack(key);
    QStringList either;
    // Term c takes lines equal in the first c columns and below the key, or NULL, in column c; the
    // id's test is strict, so the key's own line is not before itself.
    for (int c = 0; c < Columns; ++c) {
        // Nothing sorts before NULL.
        if (values.at(c).type == SQLITE_NULL)
            continue;
        const QString column = QString::fromLatin1(ColumnNames[c]);
        QStringList terms = same(c, base);
        terms << QStringLiteral("(%1 IS NULL or %1<%2)").arg(column, parameter(base + c + 1));
        either << QLatin1Char('(') + terms.join(QStringLiteral(" and ")) + QLatin1Char(')');
    }
    // A key of NULLs only has no line before it, and 0 is met by no line.
    if (either.isEmpty())
        return QStringLiteral("0");
    QString condition = QLatin1Char('(') + either.join(QStringLiteral(" or ")) + QLatin1Char(')');
    if (values.at(0).type != SQLITE_NULL)
        condition = QStringLiteral("Saletime<=") + parameter(base + 1) + QStringLiteral(" and ") + condition;
    return condition;
}

int SaleListKey::bind(sqlite3_stmt *stmt, const QByteArray &key, int base)
{
    const QVector<Value> values = unpack(key);
    for (int c = 0; c < Columns; ++c) {
        const Value &v = values.at(c);
        const int place = base + c + 1;
        int rc = SQLITE_OK;
        if (v.type == SQLITE_INTEGER) {
            sqlite3_int64 i = 0;
            std::memcpy(&i, v.data, 8);
            rc = sqlite3_bind_int64(stmt, place, i);
        } else if (v.type == SQLITE_FLOAT) {
            double d = 0;
            std::memcpy(&d, v.data, 8);
            rc = sqlite3_bind_double(stmt, place, d);
        } else if (v.type == SQLITE_TEXT) {
            // SQLITE_TRANSIENT has SQLite copy the bytes now, since they point into the caller's
            // key.
            rc = sqlite3_bind_text(stmt, place, v.data, v.size, SQLITE_TRANSIENT);
        } else if (v.type == SQLITE_BLOB) {
            rc = sqlite3_bind_blob(stmt, place, v.data, v.size, SQLITE_TRANSIENT);
        } else {
            rc = sqlite3_bind_null(stmt, place);
        }
        if (rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

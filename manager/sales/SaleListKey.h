#pragma once
#include <QByteArray>
#include <QString>

struct sqlite3_stmt;

// The place of a sales line in the listed order: its sale time, LF code,
// name, scale, total and id, the values as SQLite stored them (the storage
// class and the bytes of a text kept as they are). The id makes the key of
// every line its own, so a page of the list is found by the key of its
// first line whatever was deleted or stored since, and a line never moves
// to another page. Kept packed: a few dozen bytes a key.
class SaleListKey
{
public:
    static constexpr int Columns = 6;
    // The key's columns of `Sales as aa`, in the order of the list.
    static const char Select[];

    // The key of the row `stmt` stands on, from its column `first` on.
    static QByteArray fromStatement(sqlite3_stmt *stmt, int first);
    // Conditions over the listed lines: at or after `key`, or before it,
    // the key's values being the statement's parameters `?base+1` to
    // `?base+6`. NULL sorts first, as in the listed order.
    static QString atOrAfter(const QByteArray &key, int base);
    static QString before(const QByteArray &key, int base);
    // Binds the key's values to the parameters `?base+1` to `?base+6`; an
    // SQLite result code.
    static int bind(sqlite3_stmt *stmt, const QByteArray &key, int base);
};

#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

// The sales database the sales targets store into, and the check that a row
// holds what was bound.
class SalesStore
{
public:
    // An in-memory database shared by name and held open by a connection of
    // its own: the intake closes its connection after every record, as in
    // the program, and opens it again on the same tables for the next one.
    // Emptied now and then so that inserts stay as quick as the first.
    static QSqlDatabase intake();
    // The row id of the latest row of table, 0 when it is empty.
    static qint64 lastId(const QString &table);
    // Ends the process unless a new row (id lastBefore + 1) of table holds
    // values in columns, as the intake bound them.
    static void expectRow(const QString &table, qint64 lastBefore, const QString &columns, const QVariantList &values);
};

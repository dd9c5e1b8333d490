#pragma once
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

// The manager's SQLite database (DB/WJB1000.db beside the program) on the
// default connection: schema creation and in-place upgrade, seed rows, and
// the hotkey overrides. Used on the GUI thread only.
class SalesDatabase
{
public:
    // The default connection, registered once and reused.
    static QSqlDatabase connection();
    // DB/WJB1000.db under the program directory.
    static QString filePath();
    // Opens the file (creating DB/ when missing) and, when that works, runs
    // the creation and upgrade sequence. Returns whether the open worked.
    static bool init(QSqlDatabase &db);
    static void createSchema(QSqlDatabase &db);
    static void openIfClosed(QSqlDatabase &db);
    // What a window shows when the database does not answer (cannot be
    // opened, stays locked, is damaged): the file and the driver's reason.
    static QString unreadableText(const QSqlDatabase &db, const QSqlError &error);
    // Adds a column unless the table's CREATE text already holds the definition.
    static void addColumnIfMissing(QSqlQuery &query, const QString &table, const QString &definition);
    // Overwrites entries (key k at index k-1) from table HotkeyFunDetail.
    static void applyHotkeyFunDetail(QSqlDatabase &db, QStringList &list);
};

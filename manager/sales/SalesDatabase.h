#pragma once
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

// The manager's SQLite database (DB/WJB1000.db beside the program) on the
// default connection: schema creation and in-place upgrade, seed rows, and
// the hotkey overrides. Used on the GUI thread, but for the connections of
// the sales upload and the sale query, which open their own.
//
// A database that cannot be opened or made (a full disk, a folder that
// cannot be written, a FIFO, folder or stray symbolic link at its path) is
// remembered with its reason: said at start, by every
// command that needs it, and made again by the next one that opens it once
// the cause is gone.
class SalesDatabase
{
    Q_DECLARE_TR_FUNCTIONS(SalesDatabase)
public:
    // The default connection, registered once and reused.
    static QSqlDatabase connection();
    // DB/WJB1000.db under the program directory.
    static QString filePath();
    // Opens the file (creating DB/, owner-only, when missing) and, when that
    // works, runs the creation and upgrade sequence. Returns whether the
    // database is there with its tables; problem() says why not.
    static bool init(QSqlDatabase &db);
    // The creation and upgrade sequence; the error of the first statement
    // that creates a table or an index and failed, if one did. Given
    // deferred, an index missing on a table that holds rows is not built
    // but its statement added there.
    static QSqlError createSchema(QSqlDatabase &db, QStringList *deferred = nullptr);
    // The index statements the last opening left to be built beside the
    // window (SalesIndexBuilder): a database of an earlier release.
    static QStringList deferredIndexes();
    // While an index is being built (percent from 0 to 100; -1 when done):
    // the database is not opened, and problem() says it is being prepared.
    static void setPreparing(const QString &file, int percent);
    static bool isPreparing();
    // Opens the connection when closed; after the database could not be
    // made, makes it first. False with problem() when it cannot be used,
    // also while it is being prepared.
    static bool openIfClosed(QSqlDatabase &db);
    // Why the database could not be opened or made, in a message that names
    // the file and the system's reason, or that it is being prepared; empty
    // while it works.
    static QString problem();
    // What a window shows when the database does not answer (cannot be
    // opened, stays locked, is damaged): the file and the driver's reason,
    // or why the database could not be made.
    static QString unreadableText(const QSqlDatabase &db, const QSqlError &error);
    // The driver's reason for a failed statement, with what the system said
    // when a write or an open of the file failed (a full disk).
    static QString errorText(const QSqlDatabase &db, const QSqlError &error);
    // Adds a column unless the table's CREATE text already holds the definition.
    static void addColumnIfMissing(QSqlQuery &query, const QString &table, const QString &definition);
    // Overwrites entries (key k at index k-1) from table HotkeyFunDetail.
    // False, with the list as it was and why naming the file and the
    // reason, when the table could not be read.
    static bool applyHotkeyFunDetail(QSqlDatabase &db, QStringList &list, QString *why = nullptr);

private:
    // Makes the folder, opens db and creates what is missing; false with
    // the reason kept as problem().
    static bool make(QSqlDatabase &db);
    // Why the file must not be opened, empty when it may: it is to be a
    // file in its folder, or a symbolic link to a sales database put
    // elsewhere (never one that leads nowhere, to another file, to a
    // folder, FIFO or device; nothing opened there could block).
    static QString notOpenable(const QString &file);
};

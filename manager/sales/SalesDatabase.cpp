#include "SalesDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "PlainFile.h"
#include "PrivateFile.h"
#include "ProgramDir.h"

namespace {
QMutex problemMutex;
QString problemText;
// Index statements left to a builder beside the window, and what is said
// while it builds them.
QStringList deferredStatements;
QString preparingText;

void setProblem(const QString &text)
{
    QMutexLocker lock(&problemMutex);
    problemText = text;
}

// Keeps why the database at file cannot be opened, for every command that
// needs it; false, for the caller to return.
bool cannotOpen(const QString &file, const QString &why)
{
    setProblem(QCoreApplication::translate("SalesDatabase", "The sales database %1 cannot be opened: %2")
                   .arg(QDir::toNativeSeparators(file), why));
    return false;
}

// The tables the creation makes; the database is usable with all of them.
const char kTablesQuery[] = "select count(*) from sqlite_master where type='table' and name in "
                            "('Sales','venderInfo','SalesMaster','WeighUnitTable','HotkeyFunDetail')";
constexpr int kTables = 5;

// Whether the file is an SQLite database holding the sales table, read
// without writing anything; a plain file only, opened without waiting.
bool holdsSales(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    char head[16] = {};
    const bool sqlite = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::read(fd, head, sizeof head) == 16
        && std::memcmp(head, "SQLite format 3", 16) == 0;
    ::close(fd);
    if (!sqlite)
        return false;
    sqlite3 *db = nullptr;
    bool found = false;
    if (sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 250);
        sqlite3_stmt *q = nullptr;
        if (sqlite3_prepare_v2(db, "select 1 from sqlite_master where type='table' and name='Sales'", -1, &q,
                nullptr)
            == SQLITE_OK)
            found = sqlite3_step(q) == SQLITE_ROW;
        sqlite3_finalize(q);
    }
    sqlite3_close(db);
    return found;
}
}

QSqlDatabase SalesDatabase::connection()
{
    const QString name = QLatin1String(QSqlDatabase::defaultConnection);
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name, false);
    return QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
}

QString SalesDatabase::filePath()
{
    return ProgramDir::filePath(QStringLiteral("DB")) + QStringLiteral("/WJB1000.db");
}

bool SalesDatabase::init(QSqlDatabase &db)
{
    db = connection();
    if (db.isOpen())
        db.close();
    db.setDatabaseName(filePath());
    return make(db);
}

bool SalesDatabase::make(QSqlDatabase &db)
{
    const QString file = db.databaseName();
    const QString folder = QFileInfo(file).path();
    // It holds the cashier passwords: nobody else may read it, nor delete
    // or replace it in its folder.
    QString why;
    if (!PrivateFile::ensureFolder(folder, &why))
        return cannotOpen(file, tr("its folder %1 cannot be made: %2").arg(QDir::toNativeSeparators(folder), why));
    if (!db.isOpen()) {
        why = notOpenable(file);
        if (!why.isEmpty())
            return cannotOpen(file, why);
    }
    // A link leads to a database put elsewhere on purpose: its permissions
    // are its owner's business, and ensure follows no link.
    PrivateFile::ensure(file);
    if (!db.isOpen() && !db.open())
        return cannotOpen(file, errorText(db, db.lastError()));
    // One transaction: a failed statement inside it fails alone, and the
    // file is synced once rather than after every statement.
    db.transaction();
    QStringList deferred;
    QSqlError failed = createSchema(db, &deferred);
    {
        QMutexLocker lock(&problemMutex);
        deferredStatements = deferred;
    }
    if (!db.commit() && !failed.isValid())
        failed = db.lastError();
    QSqlQuery tables(db);
    if (tables.exec(QLatin1String(kTablesQuery)) && tables.next() && tables.value(0).toInt() == kTables) {
        setProblem(QString());
        return true;
    }
    if (!failed.isValid())
        failed = tables.lastError();
    setProblem(tr("The sales database %1 could not be created: %2")
                   .arg(QDir::toNativeSeparators(file),
                       failed.isValid() ? errorText(db, failed) : tr("its tables are missing")));
    return false;
}

QString SalesDatabase::notOpenable(const QString &file)
{
    const PlainFile::Kind kind = PlainFile::kindAt(file);
    switch (kind) {
    case PlainFile::Absent:
    case PlainFile::Regular:
        return QString();
    case PlainFile::Link:
    case PlainFile::DanglingLink: {
        const QString target = QDir::toNativeSeparators(QFileInfo(file).symLinkTarget());
        if (kind == PlainFile::DanglingLink)
            return tr("it is a symbolic link to %1, which does not exist").arg(target);
        if (!holdsSales(file))
            return tr("it is a symbolic link to %1, which is no sales database").arg(target);
        return QString();
    }
    default:
        return tr("it is %1").arg(PlainFile::describe(kind));
    }
}

QString SalesDatabase::problem()
{
    QMutexLocker lock(&problemMutex);
    return preparingText.isEmpty() ? problemText : preparingText;
}

QStringList SalesDatabase::deferredIndexes()
{
    QMutexLocker lock(&problemMutex);
    return deferredStatements;
}

void SalesDatabase::setPreparing(const QString &file, int percent)
{
    QMutexLocker lock(&problemMutex);
    preparingText = percent < 0
        ? QString()
        : tr("The sales database %1 is being prepared: an index of its sales lines is being built (%2% done). "
             "Try again when the status bar says that it is ready.")
              .arg(QDir::toNativeSeparators(file))
              .arg(percent);
}

bool SalesDatabase::isPreparing()
{
    QMutexLocker lock(&problemMutex);
    return !preparingText.isEmpty();
}

QString SalesDatabase::errorText(const QSqlDatabase &db, const QSqlError &error)
{
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    // SQLite says "disk I/O error" for a write the system refused: what the
    // system said tells why (no space left, file too large, read-only).
    const int code = error.nativeErrorCode().toInt() & 0xff;
    if (code != SQLITE_IOERR && code != SQLITE_FULL && code != SQLITE_CANTOPEN)
        return text;
    const QVariant handle = db.isValid() ? db.driver()->handle() : QVariant();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return text;
    sqlite3 *sqlite = *static_cast<sqlite3 *const *>(handle.constData());
    const int systemError = sqlite ? sqlite3_system_errno(sqlite) : 0;
    const QString system = QString::fromLocal8Bit(std::strerror(systemError));
    if (systemError <= 0 || text.contains(system))
        return text;
    return text.isEmpty() ? system : text + QStringLiteral(": ") + system;
}

QSqlError SalesDatabase::createSchema(QSqlDatabase &db, QStringList *deferred)
{
    QSqlQuery q(db);
    QSqlError failed;
    // The statements that make tables and indexes; the seed rows and the
    // added columns fail by design on later starts.
    const auto create = [&](const QString &statement) {
        if (!q.exec(statement) && !failed.isValid())
            failed = q.lastError();
    };
    // An index missing on a table that holds rows (a database of an earlier
    // release) takes time in proportion to the rows: it is left to the
    // caller to build beside the window.
    const auto index = [&](const QString &name, const QString &table, const QString &statement) {
        if (deferred) {
            QSqlQuery look(db);
            look.prepare(QStringLiteral("select 1 from sqlite_master where type='index' and name=?"));
            look.addBindValue(name);
            const bool exists = look.exec() && look.next();
            const bool rows = look.exec(QStringLiteral("select exists(select 1 from %1)").arg(table)) && look.next()
                && look.value(0).toInt() == 1;
            if (!exists && rows) {
                deferred->append(statement);
                return;
            }
        }
        create(statement);
    };
    create(QStringLiteral(
        " CREATE TABLE if not exists Sales([ID] INTEGER PRIMARY KEY,[ScaleId] varchar(30) NULL,[User] integer,"
        "[Lfcode] integer, [PluName] varchar(40),[UnitPrice] DECIMAL,[WeightUnit] integer,TotalPrice DECIMAL,"
        "Weight DECIMAL,Saletime datetime,OnlineTime datetime,rebate integer,quantity integer,Clerk integer,"
        "PackWeight DECIMAL,ErrorWeight DECIMAL,SerialNum integer,GstRounding DECIMAL,DeptId integer,"
        "CGST DECIMAL,CGSTMoney DECIMAL, SGST DECIMAL,SGSTMoney DECIMAL,TickNo varchar(25))"));
    index(QStringLiteral("Sales_Saletime"), QStringLiteral("Sales"),
        QStringLiteral("CREATE INDEX  if not exists Sales_Saletime ON Sales(Saletime)"));

    create(QStringLiteral(
        " CREATE TABLE if not exists venderInfo(ID INTEGER PRIMARY KEY,Name varchar(30) NULL,Password varchar(30) NULL);"));
    for (int id = 1; id <= 8; ++id) {
        // Fails on later starts and leaves the edited rows as they are.
        q.exec(QStringLiteral("insert into venderInfo (ID,Name,Password) values ('%1','','')").arg(id));
    }

    const QStringList columns = {
        QStringLiteral("PackWeight DECIMAL"), QStringLiteral("ErrorWeight DECIMAL"),
        QStringLiteral("SerialNum integer"), QStringLiteral("GstRounding DECIMAL"),
        QStringLiteral("DeptId integer"), QStringLiteral("CGST DECIMAL"), QStringLiteral("CGSTMoney DECIMAL"),
        QStringLiteral("SGST DECIMAL"), QStringLiteral("SGSTMoney DECIMAL"), QStringLiteral("TickNo varchar(25)"),
    };
    for (const QString &c : columns)
        addColumnIfMissing(q, QStringLiteral("Sales"), c);
    index(QStringLiteral("Sales_TickNo"), QStringLiteral("Sales"),
        QStringLiteral("CREATE INDEX  if not exists Sales_TickNo ON Sales(TickNo)"));
    // The sale query reads the lines of a time range through this index:
    // its LF code, name and scale filters and the total are answered from
    // the index entries, so a line the filters reject is never read. Led by
    // the sale time, it grows at the end as sales come in, which keeps a
    // sales upload about as fast as without it; an index led by the name or
    // the code would be written all over on every upload. A database of an
    // older release gains it at its next start, its rows unchanged.
    index(QStringLiteral("Sales_QueryFilters"), QStringLiteral("Sales"),
        QStringLiteral(
            "CREATE INDEX if not exists Sales_QueryFilters ON Sales(Saletime,Lfcode,PluName,ScaleId,TotalPrice)"));

    create(QStringLiteral("CREATE TABLE if not exists SalesMaster(ID INTEGER PRIMARY KEY,ScaleIp varchar(30),"
                          "TickNo varchar(25),Saletime datetime,TotalMoney DECIMAL,CGSTMoney DECIMAL,"
                          "SGSTMoney DECIMAL,RoundingMoney DECIMAL,Weight DECIMAL)"));
    index(QStringLiteral("SalesMaster_TickNo"), QStringLiteral("SalesMaster"),
        QStringLiteral("CREATE INDEX  if not exists SalesMaster_TickNo ON SalesMaster(TickNo)"));
    index(QStringLiteral("SalesMaster_ScaleIp"), QStringLiteral("SalesMaster"),
        QStringLiteral("CREATE INDEX  if not exists SalesMaster_ScaleIp ON SalesMaster(ScaleIp)"));
    index(QStringLiteral("SalesMaster_Saletime"), QStringLiteral("SalesMaster"),
        QStringLiteral("CREATE INDEX  if not exists SalesMaster_Saletime ON SalesMaster(Saletime)"));

    create(QStringLiteral(
        "CREATE TABLE if not exists WeighUnitTable (UnitId integer  PRIMARY KEY NULL,UnitName varchar(10)  NULL)"));
    const QStringList units = {
        QStringLiteral("50g"), QStringLiteral("g"), QStringLiteral("10g"), QStringLiteral("100g"),
        QStringLiteral("Kg"), QStringLiteral("oz"), QStringLiteral("Lb"), QStringLiteral("500g"),
        QStringLiteral("600g"), QStringLiteral("PCS(g)"), QStringLiteral("PCS(Kg)"), QStringLiteral("PCS(oz)"),
        QStringLiteral("PCS(Lb)"),
    };
    for (int id = 0; id < units.size(); ++id) {
        QSqlQuery insert(db);
        if (!insert.prepare(
                QStringLiteral("insert into WeighUnitTable ( UnitId ,UnitName) values( :UnitId , :UnitName);")))
            return failed.isValid() ? failed : insert.lastError();
        insert.bindValue(QStringLiteral(":UnitId"), id);
        insert.bindValue(QStringLiteral(":UnitName"), units.at(id));
        insert.exec();
    }

    create(QStringLiteral(
        " CREATE TABLE if not exists HotkeyFunDetail(ID INTEGER PRIMARY KEY,iHotKey integer ,KeyValue integer);"));
    return failed;
}

bool SalesDatabase::openIfClosed(QSqlDatabase &db)
{
    // Its index is being built beside the window: problem() says so.
    if (isPreparing())
        return false;
    // The cause may be gone (room on the disk again): made now.
    if (!problem().isEmpty())
        return make(db);
    if (db.isOpen())
        return true;
    const QString why = notOpenable(db.databaseName());
    if (!why.isEmpty())
        return cannotOpen(db.databaseName(), why);
    return db.open();
}

QString SalesDatabase::unreadableText(const QSqlDatabase &db, const QSqlError &error)
{
    const QString made = problem();
    if (!made.isEmpty())
        return made;
    const QString file = db.databaseName().isEmpty() ? filePath() : db.databaseName();
    QString reason = errorText(db, error);
    if (reason.isEmpty())
        reason = errorText(db, db.lastError());
    return tr("The sales database %1 could not be read: %2").arg(QDir::toNativeSeparators(file), reason);
}

void SalesDatabase::addColumnIfMissing(QSqlQuery &query, const QString &table, const QString &definition)
{
    query.prepare(QStringLiteral("select name from sqlite_master where name=? and sql like ?"));
    query.addBindValue(table);
    query.addBindValue(QLatin1Char('%') + definition + QLatin1Char('%'));
    if (query.exec() && query.next())
        return;
    query.exec(QStringLiteral("ALTER  TABLE %1 add %2").arg(table, definition));
}

bool SalesDatabase::applyHotkeyFunDetail(QSqlDatabase &db, QStringList &list, QString *why)
{
    // Read whole before any entry changes: a read that fails leaves the
    // list as it was, and the caller says so rather than sending it.
    QList<QPair<int, int>> overrides;
    QSqlError failed;
    bool read = openIfClosed(db);
    if (!read) {
        failed = db.lastError();
    } else {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        read = q.exec(QStringLiteral("select iHotKey,KeyValue from HotkeyFunDetail"));
        while (read && q.next())
            overrides.append({q.value(0).toInt(), q.value(1).toInt()});
        // A read that broke off mid-table ends next() as the last row does.
        if (q.lastError().isValid()) {
            read = false;
            failed = q.lastError();
        }
    }
    if (!read) {
        if (why)
            *why = unreadableText(db, failed);
        return false;
    }
    for (const auto &o : qAsConst(overrides)) {
        if (o.first <= 0 || o.first > list.size())
            continue;
        list[o.first - 1] = QString::number(o.second);
    }
    return true;
}

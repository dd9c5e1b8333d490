#include "SalesDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QVariant>

#include "PrivateFile.h"
#include "ProgramDir.h"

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
    const QString dir = ProgramDir::filePath(QStringLiteral("DB"));
    QDir().mkpath(dir);
    if (db.isOpen())
        db.close();
    db.setDatabaseName(dir + QStringLiteral("/WJB1000.db"));
    // It holds the cashier passwords: readable by its owner only.
    PrivateFile::ensure(db.databaseName());
    if (!db.open())
        return false;
    // One transaction: a failed statement inside it fails alone, and the
    // file is synced once rather than after every statement.
    db.transaction();
    createSchema(db);
    db.commit();
    return true;
}

void SalesDatabase::createSchema(QSqlDatabase &db)
{
    QSqlQuery q(db);
    q.exec(QStringLiteral(
        " CREATE TABLE if not exists Sales([ID] INTEGER PRIMARY KEY,[ScaleId] varchar(30) NULL,[User] integer,"
        "[Lfcode] integer, [PluName] varchar(40),[UnitPrice] DECIMAL,[WeightUnit] integer,TotalPrice DECIMAL,"
        "Weight DECIMAL,Saletime datetime,OnlineTime datetime,rebate integer,quantity integer,Clerk integer,"
        "PackWeight DECIMAL,ErrorWeight DECIMAL,SerialNum integer,GstRounding DECIMAL,DeptId integer,"
        "CGST DECIMAL,CGSTMoney DECIMAL, SGST DECIMAL,SGSTMoney DECIMAL,TickNo varchar(25))"));
    q.exec(QStringLiteral("CREATE INDEX  if not exists Sales_Saletime ON Sales(Saletime)"));

    q.exec(QStringLiteral(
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
    q.exec(QStringLiteral("CREATE INDEX  if not exists Sales_TickNo ON Sales(TickNo)"));
    // The sale query reads the lines of a time range through this index:
    // its LF code, name and scale filters and the total are answered from
    // the index entries, so a line the filters reject is never read. Led by
    // the sale time, it grows at the end as sales come in, which keeps a
    // sales upload about as fast as without it; an index led by the name or
    // the code would be written all over on every upload. A database of an
    // older release gains it at its next start, its rows unchanged.
    q.exec(QStringLiteral(
        "CREATE INDEX if not exists Sales_QueryFilters ON Sales(Saletime,Lfcode,PluName,ScaleId,TotalPrice)"));

    q.exec(QStringLiteral("CREATE TABLE if not exists SalesMaster(ID INTEGER PRIMARY KEY,ScaleIp varchar(30),"
                          "TickNo varchar(25),Saletime datetime,TotalMoney DECIMAL,CGSTMoney DECIMAL,"
                          "SGSTMoney DECIMAL,RoundingMoney DECIMAL,Weight DECIMAL)"));
    q.exec(QStringLiteral("CREATE INDEX  if not exists SalesMaster_TickNo ON SalesMaster(TickNo)"));
    q.exec(QStringLiteral("CREATE INDEX  if not exists SalesMaster_ScaleIp ON SalesMaster(ScaleIp)"));
    q.exec(QStringLiteral("CREATE INDEX  if not exists SalesMaster_Saletime ON SalesMaster(Saletime)"));

    q.exec(QStringLiteral(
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
            return;
        insert.bindValue(QStringLiteral(":UnitId"), id);
        insert.bindValue(QStringLiteral(":UnitName"), units.at(id));
        insert.exec();
    }

    q.exec(QStringLiteral(
        " CREATE TABLE if not exists HotkeyFunDetail(ID INTEGER PRIMARY KEY,iHotKey integer ,KeyValue integer);"));
}

void SalesDatabase::openIfClosed(QSqlDatabase &db)
{
    if (!db.isOpen())
        db.open();
}

QString SalesDatabase::unreadableText(const QSqlDatabase &db, const QSqlError &error)
{
    const QString file = db.databaseName().isEmpty() ? filePath() : db.databaseName();
    QString reason = error.text().trimmed();
    if (reason.isEmpty())
        reason = db.lastError().text().trimmed();
    return QCoreApplication::translate("SalesDatabase", "The sales database %1 could not be read: %2")
        .arg(QDir::toNativeSeparators(file), reason);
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

void SalesDatabase::applyHotkeyFunDetail(QSqlDatabase &db, QStringList &list)
{
    openIfClosed(db);
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("select iHotKey,KeyValue from HotkeyFunDetail")))
        return;
    while (q.next()) {
        const int key = q.value(0).toInt();
        if (key <= 0 || key > list.size())
            continue;
        list[key - 1] = QString::number(q.value(1).toInt());
    }
}

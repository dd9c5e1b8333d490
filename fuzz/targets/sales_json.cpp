// Sales records as the scale uploads them (one JSON text each), built into
// records and stored as the manager stores them, plain and GST.
#include <QJsonDocument>
#include <QSqlDatabase>

#include "DeptSetRecord.h"
#include "FuzzTarget.h"
#include "SaleRecord.h"
#include "SalesDatabase.h"
#include "SalesIntake.h"
#include "SimScale.h"

namespace {
// Looked up by name each time: a database object held in a static would
// outlive the connection list at exit.
QSqlDatabase database()
{
    const QString name = QStringLiteral("fuzz");
    if (!QSqlDatabase::contains(name))
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    QSqlDatabase db = QSqlDatabase::database(name, false);
    // A fresh database now and then keeps the tables small.
    static int uses = 0;
    if (uses++ % 2000 == 0) {
        db.close();
        db.setDatabaseName(QStringLiteral(":memory:"));
        if (db.open())
            SalesDatabase::createSchema(db);
    }
    return db;
}
}

int fuzzOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int digits = data[0] % 4;
    const SaleRecord record = SaleRecord::fromJson(fuzz::bytes(data + 1, size - 1), QStringLiteral("127.0.0.2"), digits);
    SalesIntake::ticketNumber(record);
    QSqlDatabase db = database();
    if (db.isOpen()) {
        SalesIntake::insertSale(db, record);
        DeptSetRecord dept;
        dept.deptNo = record.DeptId;
        dept.cgstRate = 0.09;
        dept.sgstRate = 0.025;
        SalesIntake::insertGstSale(db, record, dept);
    }
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    QList<QByteArray> seeds;
    int digits = 0;
    for (const QJsonObject &sale : SimScale::demoSales(3))
        seeds << QByteArray(1, char(digits++)) + QJsonDocument(sale).toJson(QJsonDocument::Compact);
    return seeds;
}

// Sales records as the scale uploads them (one JSON text each), built into
// records and stored as the manager stores them, plain and GST. Every input
// must leave one row per layout holding the values bound.
#include <QJsonDocument>

#include "DeptSetRecord.h"
#include "FuzzTarget.h"
#include "SaleRecord.h"
#include "SalesIntake.h"
#include "SalesStore.h"
#include "SimScale.h"

namespace {
// Columns of the plain layout, handed to expectRow with saleValues for the row insertSale leaves
// in Sales.
const QString kPlainColumns = QStringLiteral(
    "ScaleId,User,Lfcode,PluName,UnitPrice,WeightUnit,Weight,TotalPrice,Saletime,OnlineTime,rebate,quantity,Clerk,"
    "TickNo");
// The GST layout drops OnlineTime and adds SerialNum, GstRounding, DeptId and the CGST and SGST
// rate and money columns.
const QString kGstColumns = QStringLiteral(
    "ScaleId,User,Lfcode,PluName,UnitPrice,WeightUnit,Weight,TotalPrice,Saletime,rebate,quantity,Clerk,SerialNum,"
    "GstRounding,DeptId,CGST,CGSTMoney,SGST,SGSTMoney,TickNo");
// Used instead of kGstColumns when the record's Lfcode is the ticket-total code, for its row in
// SalesMaster.
const QString kTotalColumns =
    QStringLiteral("ScaleIp,TickNo,Saletime,TotalMoney,CGSTMoney,SGSTMoney,RoundingMoney,Weight");
}

int fuzzOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // Byte 0 gives digits from 0 to 3; byte 7, for example, gives 3.
    const int digits = data[0] % 4;
    const SaleRecord record = SaleRecord::fromJson(fuzz::bytes(data + 1, size - 1), QStringLiteral("127.0.0.2"), digits);
    QSqlDatabase db = SalesStore::intake();

    const QString sales = QStringLiteral("Sales");
    // Taken before the insert, so expectRow is given the id the new row must come after.
    qint64 last = SalesStore::lastId(sales);
    if (!SalesIntake::insertSale(db, record))
        qFatal("a plain sale was refused");
    SalesStore::expectRow(sales, last, kPlainColumns, SalesIntake::saleValues(record));

    DeptSetRecord dept;
    dept.deptNo = record.DeptId;
    // Fixed rates, so gstSaleValues gives the same expected values on every run of the same input.
    dept.cgstRate = 0.09;
    dept.sgstRate = 0.025;
    const bool total = record.Lfcode == SalesIntake::TicketTotalLfCode;
    const QString table = total ? QStringLiteral("SalesMaster") : sales;
    // Read again for this table, since the plain insert has already added a row to Sales.
    last = SalesStore::lastId(table);
    if (!SalesIntake::insertGstSale(db, record, dept))
        qFatal("a GST sale was refused");
    SalesStore::expectRow(table, last, total ? kTotalColumns : kGstColumns,
        total ? SalesIntake::ticketTotalValues(record) : SalesIntake::gstSaleValues(record, dept));
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    QList<QByteArray> seeds;
    int digits = 0;
    // The three demo sales are given digits 0, 1 and 2 in turn.
    for (const QJsonObject &sale : SimScale::demoSales(3))
        seeds << QByteArray(1, char(digits++)) + QJsonDocument(sale).toJson(QJsonDocument::Compact);
    // A ticket total of the GST edition.
    QJsonObject total = SimScale::demoSales(1).first();
    total.insert(QStringLiteral("LFCode"), SalesIntake::TicketTotalLfCode);
    seeds << QByteArray(1, char(2)) + QJsonDocument(total).toJson(QJsonDocument::Compact);
    return seeds;
}

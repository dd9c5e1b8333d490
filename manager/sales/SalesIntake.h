#pragma once
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include "DeptSetRecord.h"
#include "SaleRecord.h"

// Stores uploaded sales records: one Sales row per record, or in the GST
// edition sales lines with their department's taxes and ticket totals in
// SalesMaster. Runs on the thread that owns the connection.
class SalesIntake
{
public:
    static constexpr int TicketTotalLfCode = 990000;
    static constexpr int DeptRecordSize = 36;
    // A barcode carries at most three digits of a department number.
    static constexpr int MaxDepts = 1000;

    // The connection is closed after the record; on a failure, error (when
    // given) receives the driver's reason, which the close would lose.
    static bool insertSale(QSqlDatabase &db, const SaleRecord &record, QString *error = nullptr);
    static bool insertGstSale(
        QSqlDatabase &db, const SaleRecord &record, const DeptSetRecord &dept, QString *error = nullptr);
    // The statements of the three rows and their values, bound by position.
    static QString saleStatement();
    static QString gstSaleStatement();
    static QString ticketTotalStatement();
    static QVariantList saleValues(const SaleRecord &record);
    static QVariantList gstSaleValues(const SaleRecord &record, const DeptSetRecord &dept);
    static QVariantList ticketTotalValues(const SaleRecord &record);
    // The sale time's digits followed by the serial number padded to 5.
    static QString ticketNumber(const SaleRecord &record);
    // rate x total rounded to hundredths, halves upwards.
    static double taxAmount(double rate, double total);
    static QString leftPad(const QString &text, QChar fill, int width);
    // DeptSet.dat: 36-byte records; a trailing partial record is ignored. A
    // file that cannot be read, one of more than MaxDepts records, or one
    // that changed while it was read, gives none, and *why says why.
    static QList<DeptSetRecord> readDeptSet(const QString &path, QString *why = nullptr);
    // The department's rates; a department not listed gets zero rates.
    static DeptSetRecord deptSetFor(const QList<DeptSetRecord> &list, int deptNo);
};

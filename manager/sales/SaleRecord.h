#pragma once
#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <cstdint>

// One sales record as the scale uploads it (a JSON text per record).
// Text fields hold bytes cut to the widths the database columns expect.
struct SaleRecord
{
    QByteArray ScaleId;   // local 8-bit, at most 30 bytes
    int32_t User = 0;
    int32_t Lfcode = 0;
    QByteArray PluName;   // UTF-8, at most 40 bytes
    double UnitPrice = 0;
    int32_t WeightUnit = 0;
    double Weight = 0;
    double TotalPrice = 0;
    QByteArray Saletime;  // "yyyy-MM-dd hh:mm:ss" or empty
    QByteArray OnlineTime;
    int32_t Rebate = 0;
    int32_t Quantity = 0;
    int32_t Clerk = 0;
    double PackWeight = 0;
    double ErrorWeight = 0;
    int32_t SerialNum = 0;
    double GstRounding = 0;
    int32_t DeptId = 0;
    double SGSTMoney = 0;
    double CGSTMoney = 0;

    // Builds a record from the library's JSON text; a text that is no JSON
    // object gives a record with only the scale id.
    static SaleRecord fromJson(const QByteArray &localText, const QString &scaleId, int decimalDigits);
    // "yyyyMMddhhmmss" as "yyyy-MM-dd hh:mm:ss"; empty when no valid moment.
    static QByteArray saleTime(const QString &digits);
};
Q_DECLARE_METATYPE(SaleRecord)

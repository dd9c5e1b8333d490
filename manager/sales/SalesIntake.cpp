/*
 * Turns one sale record's JSON text into a SaleRecord and writes it to the sales database, as a
 * Sales row or, in the GST edition, as a Sales line with its department's taxes or a SalesMaster
 * ticket total. fromJson reads each member with a type check, so wrong or missing members become
 * zero or empty, and it rewrites the scale's compact sale time in the separated form. The
 * statement and value builders are public, and each value list matches its statement's
 * placeholders in order. insertSale and insertGstSale run one such pair on a connection they open
 * when closed and close afterwards. readDeptSet decodes the department file whose rates feed the
 * line taxes, and deptSetFor picks one department from its result.
 */
#include "SalesIntake.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtEndian>
#include <cmath>
#include <cstring>

#include "BoundedFile.h"
#include "LocalText.h"

namespace {
// Cuts by UTF-8 bytes, not characters: the limit is a byte count, so 40 ASCII letters fit, and so
// do 20 two-byte letters.
QByteArray cutUtf8(const QString &text, int size)
{
    return text.toUtf8().left(size);
}
// A member that is missing or not a number gives 0, and so does every member of an object that
// failed to parse.
int intMember(const QJsonObject &o, const char *name)
{
    const QJsonValue v = o.value(QLatin1String(name));
    return v.isDouble() ? v.toInt() : 0;
}
double realMember(const QJsonObject &o, const char *name)
{
    const QJsonValue v = o.value(QLatin1String(name));
    return v.isDouble() ? v.toDouble() : 0.0;
}
// Only a JSON string is taken; a number in its place gives the null text.
QString textMember(const QJsonObject &o, const char *name)
{
    const QJsonValue v = o.value(QLatin1String(name));
    return v.isString() ? v.toString() : QString();
}
// A missing text is stored as the empty text, never as NULL.
QString text(const QByteArray &utf8)
{
    const QString t = QString::fromUtf8(utf8);
    return t.isNull() ? QString(QLatin1String("")) : t;
}
// The same rule for bytes in the local encoding, such as the scale id.
QString localText(const QByteArray &bytes)
{
    const QString t = LocalText::toText(bytes);
    return t.isNull() ? QString(QLatin1String("")) : t;
}
// Values bind by position, in the order of the statement's placeholders; a failed prepare leaves
// its reason on the query for failureText.
bool execWith(QSqlQuery &q, const QString &statement, const QVariantList &values)
{
    if (!q.prepare(statement))
        return false;
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    return q.exec();
}
// The failed statement's reason, or the connection's when it did not open.
QString failureText(const QSqlQuery &q, const QSqlDatabase &db)
{
    const QString reason = q.lastError().text().trimmed();
    return reason.isEmpty() ? db.lastError().text().trimmed() : reason;
}

// Reads the fixed-width form "yyyyMMddhhmmss", or with separated set
// "yyyy-MM-dd hh:mm:ss", into year, month, day, hour, minute and second
// without consulting the time zone. False for any other text and for a
// moment that does not exist on the calendar or the clock.
bool readMoment(const QString &text, bool separated, int *parts)
{
    // Offsets of the six fields in each form. For the separated form, marks[i] is the character
    // expected right after field i, so the year is followed by '-' and the hour by ':'.
    static const int plain[6] = {0, 4, 6, 8, 10, 12};
    static const int spaced[6] = {0, 5, 8, 11, 14, 17};
    static const char marks[] = "-- ::";
    const int *start = separated ? spaced : plain;
    // Example: "2024-01-31 09:05:00" has 19 characters and gives 2024, 1, 31, 9, 5, 0; "2024-02-30
    // 09:05:00" passes every digit and mark check but fails the calendar check.
    if (text.size() != (separated ? 19 : 14))
        return false;
    for (int i = 0; i < 6; ++i) {
        const int width = i == 0 ? 4 : 2;
        int value = 0;
        for (int k = 0; k < width; ++k) {
            const QChar c = text.at(start[i] + k);
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
            value = value * 10 + (c.unicode() - '0');
        }
        parts[i] = value;
        // The sixth field has no mark after it, so only fields 0 to 4 are followed by a check.
        if (separated && i < 5 && text.at(start[i] + width) != QLatin1Char(marks[i]))
            return false;
    }
    return QDate::isValid(parts[0], parts[1], parts[2]) && QTime::isValid(parts[3], parts[4], parts[5]);
}
}

QByteArray SaleRecord::saleTime(const QString &digits)
{
    // The scale's usual form is read directly: the general parser consults
    // the time zone files on every call.
    int p[6];
    // Example: "20240131090500" becomes "2024-01-31 09:05:00", each part zero-padded to its width.
    if (readMoment(digits, false, p))
        return QByteArray::number(p[0]).rightJustified(4, '0') + '-' + QByteArray::number(p[1]).rightJustified(2, '0')
            + '-' + QByteArray::number(p[2]).rightJustified(2, '0') + ' '
            + QByteArray::number(p[3]).rightJustified(2, '0') + ':' + QByteArray::number(p[4]).rightJustified(2, '0')
            + ':' + QByteArray::number(p[5]).rightJustified(2, '0');
    // Text the direct read rejects still goes to the general parser; when that fails too, the
    // result is empty bytes, which the value builders store as the empty text.
    const QDateTime t = QDateTime::fromString(digits, QStringLiteral("yyyyMMddhhmmss"));
    if (!t.isValid())
        return QByteArray();
    // The formatted text is converted to the local encoding and capped at 20 bytes.
    return LocalText::toBytes(t.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))).left(20);
}

SaleRecord SaleRecord::fromJson(const QByteArray &localText, const QString &scaleId, int decimalDigits)
{
    // Most records are valid UTF-8 and parse as they are; anything else goes
    // through the codec, which also mends bad byte sequences.
    const bool utf8 = LocalText::isUtf8();
    QJsonParseError parsed {};
    QJsonDocument doc;
    // With a UTF-8 locale the raw bytes are tried first; a parse error, or any other locale, sends
    // them through LocalText before a second parse.
    if (utf8)
        doc = QJsonDocument::fromJson(localText, &parsed);
    if (!utf8 || parsed.error != QJsonParseError::NoError)
        doc = QJsonDocument::fromJson(LocalText::toText(localText).toUtf8());
    // Anything that is not a JSON object, including text that parsed in neither way, yields an
    // empty object, so every member below is zero or empty.
    const QJsonObject o = doc.isObject() ? doc.object() : QJsonObject();
    SaleRecord r;
    // The scale id comes from the caller, not the record, capped at 30 bytes in the local
    // encoding.
    r.ScaleId = LocalText::toBytes(scaleId).left(30);
    r.User = intMember(o, "UserID");
    r.Lfcode = intMember(o, "LFCode");
    r.PluName = cutUtf8(textMember(o, "PluName"), 40);
    // The price arrives scaled by the scale's decimal digits: 1250 with 2 digits is 12.5.
    r.UnitPrice = realMember(o, "UnitPrice") / std::pow(10.0, decimalDigits);
    r.WeightUnit = intMember(o, "WeightUnit");
    r.Weight = realMember(o, "Weight");
    r.TotalPrice = realMember(o, "TotalPrice");
    // Both times go through saleTime, so a missing or unreadable time is stored as empty.
    r.Saletime = saleTime(textMember(o, "SaleTime"));
    r.OnlineTime = saleTime(textMember(o, "OnlineTime"));
    r.Rebate = intMember(o, "Rebate");
    r.Quantity = intMember(o, "Quantity");
    r.Clerk = intMember(o, "Clerk");
    r.PackWeight = realMember(o, "PackWeight");
    r.ErrorWeight = realMember(o, "ErrorWeight");
    r.SerialNum = intMember(o, "SerialNum");
    r.GstRounding = realMember(o, "GstRounding");
    r.DeptId = intMember(o, "DeptId");
    r.SGSTMoney = realMember(o, "SGSTMoney");
    r.CGSTMoney = realMember(o, "CGSTMoney");
    return r;
}

QString SalesIntake::saleStatement()
{
    // Fourteen placeholders, filled by saleValues in this order; the last, TickNo, receives the
    // serial number as text.
    return QStringLiteral(
        "insert into Sales(ScaleId,User,Lfcode,PluName,UnitPrice,WeightUnit,Weight,TotalPrice,Saletime,OnlineTime,"
        "rebate,quantity,Clerk,TickNo) values(:ScaleId,:User,:Lfcode,:PluName,:UnitPrice,:WeightUnit,:Weight,"
        ":TotalPrice,:Saletime,:OnlineTime,:rebate,:quantity,:Clerk,:TickNo);");
}

QString SalesIntake::gstSaleStatement()
{
    // OnlineTime is written as a literal null, so gstSaleValues supplies 20 values, one fewer than
    // the column list.
    return QStringLiteral(
        "insert into Sales(ScaleId,User,Lfcode,PluName,UnitPrice,WeightUnit,Weight,TotalPrice,Saletime,"
        "OnlineTime,rebate,quantity,Clerk,SerialNum,GstRounding,DeptId,CGST,CGSTMoney,SGST,SGSTMoney,TickNo) "
        "values(:ScaleId,:User,:Lfcode,:PluName,:UnitPrice,:WeightUnit,:Weight,:TotalPrice,:Saletime,null,"
        ":rebate,:quantity,:Clerk,:SerialNum,:GstRounding,:DeptId,:CGST,:CGSTMoney,:SGST,:SGSTMoney,:TickNo)");
}

QString SalesIntake::ticketTotalStatement()
{
    // Eight placeholders, in the order of ticketTotalValues.
    return QStringLiteral(
        "insert into SalesMaster(ScaleIp,TickNo,Saletime,TotalMoney,CGSTMoney,SGSTMoney,RoundingMoney,Weight) "
        "values(:ScaleIp,:TickNo,:Saletime,:TotalMoney,:CGSTMoney,:SGSTMoney,:RoundingMoney,:Weight)");
}

QVariantList SalesIntake::saleValues(const SaleRecord &r)
{
    // The order must track saleStatement's placeholders exactly, since binding is positional; the
    // null-to-empty helpers keep text columns from receiving NULL.
    return {localText(r.ScaleId), r.User, r.Lfcode, text(r.PluName), r.UnitPrice, r.WeightUnit, r.Weight,
        r.TotalPrice, text(r.Saletime), text(r.OnlineTime), r.Rebate, r.Quantity, r.Clerk,
        QString::number(r.SerialNum)};
}

QVariantList SalesIntake::gstSaleValues(const SaleRecord &r, const DeptSetRecord &dept)
{
    // The taxes are computed here from each department rate and the line's TotalPrice; the
    // record's own CGSTMoney and SGSTMoney are not used for a line.
    return {localText(r.ScaleId), r.User, r.Lfcode, text(r.PluName), r.UnitPrice, r.WeightUnit, r.Weight,
        r.TotalPrice, text(r.Saletime), r.Rebate, r.Quantity, r.Clerk, r.SerialNum, r.GstRounding, r.DeptId,
        dept.cgstRate, taxAmount(dept.cgstRate, r.TotalPrice), dept.sgstRate, taxAmount(dept.sgstRate, r.TotalPrice),
        ticketNumber(r)};
}

QVariantList SalesIntake::ticketTotalValues(const SaleRecord &r)
{
    // A ticket total stores the record's own tax and rounding amounts, not computed ones, under
    // the same ticket number form its lines get.
    return {localText(r.ScaleId), ticketNumber(r), text(r.Saletime), r.TotalPrice, r.CGSTMoney, r.SGSTMoney,
        r.GstRounding, r.Weight};
}

bool SalesIntake::insertSale(QSqlDatabase &db, const SaleRecord &r, QString *error)
{
    if (!db.isOpen())
        db.open();
    bool ok;
    {
        QSqlQuery q(db);
        ok = execWith(q, saleStatement(), saleValues(r));
        if (!ok && error)
            *error = failureText(q, db);
    }
    db.close();
    return ok;
}

QString SalesIntake::leftPad(const QString &text, QChar fill, int width)
{
    // Text already at or over the width is returned unchanged: serial 123456 padded to 5 stays
    // 123456.
    return text.size() >= width ? text : QString(width - text.size(), fill) + text;
}

QString SalesIntake::ticketNumber(const SaleRecord &r)
{
    const QString moment = text(r.Saletime);
    QString digits;
    int p[6];
    // The stored Saletime is normally the separated form; when it reads directly, its digits are
    // taken by removing the separators.
    if (readMoment(moment, true, p)) {
        digits = moment;
        digits.remove(QLatin1Char('-')).remove(QLatin1Char(' ')).remove(QLatin1Char(':'));
    } else {
        // Handles text the direct read rejects; when neither reads it, digits stay empty and the
        // number is only the padded serial.
        const QDateTime t = QDateTime::fromString(moment, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        digits = t.isValid() ? t.toString(QStringLiteral("yyyyMMddhhmmss")) : QString();
    }
    // Example: Saletime "2024-01-31 09:05:00" with SerialNum 42 gives "2024013109050000042".
    return digits + leftPad(QString::number(r.SerialNum), QLatin1Char('0'), 5);
}

double SalesIntake::taxAmount(double rate, double total)
{
    // Adding 0.5 before floor moves halves toward plus infinity: rate 0.5 and total 0.25 give 12.5
    // + 0.5 = 13, so 0.13; a total of -0.25 gives -12, so -0.12.
    return std::floor(rate * total * 100.0 + 0.5) / 100.0;
}

bool SalesIntake::insertGstSale(QSqlDatabase &db, const SaleRecord &r, const DeptSetRecord &dept, QString *error)
{
    if (!db.isOpen())
        db.open();
    bool ok;
    {
        QSqlQuery q(db);
        // A record carrying TicketTotalLfCode is a ticket total and goes to SalesMaster; every
        // other record is a line with its department's taxes.
        ok = r.Lfcode == TicketTotalLfCode ? execWith(q, ticketTotalStatement(), ticketTotalValues(r))
                                           : execWith(q, gstSaleStatement(), gstSaleValues(r, dept));
        if (!ok && error)
            *error = failureText(q, db);
    }
    db.close();
    return ok;
}

QList<DeptSetRecord> SalesIntake::readDeptSet(const QString &path, QString *why)
{
    QList<DeptSetRecord> list;
    QByteArray bytes;
    QString reason;
    // Every department, and a trailing partial record.
    const qint64 maxBytes = qint64(MaxDepts) * DeptRecordSize + DeptRecordSize - 1;
    const BoundedFile::Status status = BoundedFile::readBytes(path, maxBytes, &bytes, &reason);
    // Only a missing file means no departments; one there but not read is said.
    if (status != BoundedFile::Read && status != BoundedFile::Missing && why)
        *why = reason;
    if (status != BoundedFile::Read)
        return list;
    // Only whole records are read: 80 bytes give records at offsets 0 and 36, and the last 8 bytes
    // are dropped.
    for (int at = 0; at + DeptRecordSize <= bytes.size(); at += DeptRecordSize) {
        const auto *p = reinterpret_cast<const uchar *>(bytes.constData() + at);
        DeptSetRecord d;
        // Fields are little-endian at fixed offsets in each record: the number at 2, the two rates
        // at 20 and 28.
        d.deptNo = qFromLittleEndian<qint32>(p + 2);
        const quint64 cg = qFromLittleEndian<quint64>(p + 20);
        const quint64 sg = qFromLittleEndian<quint64>(p + 28);
        // The rates are stored as the bit patterns of doubles; memcpy moves the bits without a
        // numeric conversion.
        std::memcpy(&d.cgstRate, &cg, 8);
        std::memcpy(&d.sgstRate, &sg, 8);
        list << d;
    }
    return list;
}

DeptSetRecord SalesIntake::deptSetFor(const QList<DeptSetRecord> &list, int deptNo)
{
    // A linear search; when a department number repeats, the first record listed wins.
    for (const DeptSetRecord &d : list) {
        if (d.deptNo == deptNo)
            return d;
    }
    return DeptSetRecord();
}

#include "PluTextFile.h"

#include <cstring>

#include "BoundedFile.h"
#include "LocalText.h"

namespace {
int32_t toInt(const QString &text)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok ? v : 0;
}
uint8_t toByte(const QString &text)
{
    return static_cast<uint8_t>(toInt(text) & 0xFF);
}
double toReal(const QString &text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? v : 0.0;
}
}

void PluTextFile::copyText(const QString &text, char *field, int size)
{
    std::memset(field, 0, size);
    QByteArray out;
    for (int i = 0; i < text.size();) {
        const int len = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QByteArray piece = LocalText::toBytes(text.mid(i, len));
        if (out.size() + piece.size() > size)
            break;
        out += piece;
        i += len;
    }
    std::memcpy(field, out.constData(), out.size());
}

QString PluTextFile::fieldText(const char *field, int size)
{
    return pluFieldText(field, size);
}

TPLU PluTextFile::parseLine(const QStringList &fields)
{
    TPLU p;
    clearPluRecord(&p);
    const int n = qMin(fields.size(), ColumnCount);
    for (int i = 0; i < n; ++i) {
        const QString &f = fields.at(i);
        switch (i) {
        case 0: p.HotKey = toInt(f); break;
        case 1: copyText(f, p.PluName, sizeof p.PluName); break;
        case 2: p.LFCode = toInt(f); break;
        case 3: copyText(f, p.Code, sizeof p.Code); break;
        case 4: p.BarCode = toInt(f); break;
        case 5: p.UnitPrice = toInt(f); break;
        case 6: p.WeightUnit = toInt(f); break;
        case 7: p.Deptment = toInt(f); break;
        case 8: p.Tare = toReal(f); break;
        case 9: p.ShlefTime = toInt(f); break;
        case 10: p.PackageType = toInt(f); break;
        case 11: p.PackageWeight = toInt(f); break;
        case 12: p.Tolerance = toInt(f); break;
        case 13: p.Message1 = toInt(f); break;
        case 14: p.Message2 = toByte(f); break;
        case 15: p.extra15 = toInt(f); break;
        case 16: p.LabelId = toByte(f); break;
        case 17: p.Rebate = toByte(f); break;
        case 18: p.QtyUnit = toByte(f); break;
        case 19: p.extra19 = f; break;
        case 20: p.extra20 = toInt(f); break;
        case 21: p.Recomdays = toInt(f); break;
        case 22: p.extra22 = toInt(f); break;
        case 23: p.Ice = toReal(f); break;
        case 24: p.extra24 = toReal(f); break;
        case 25: p.extra25 = toInt(f); break;
        default: break;
        }
    }
    return p;
}

bool PluTextFile::read(const QString &path, QList<TPLU> *records, QString *why)
{
    QStringList lines;
    QString reason;
    const BoundedFile::Status status = BoundedFile::readLines(path, {MaxBytes, MaxRecords}, &lines, &reason);
    if (status != BoundedFile::Read) {
        if (status == BoundedFile::TooLarge && why)
            *why = reason;
        return false;
    }
    records->clear();
    records->reserve(lines.size());
    for (const QString &line : qAsConst(lines))
        records->append(parseLine(line.split(QLatin1Char('\t'), Qt::KeepEmptyParts)));
    return true;
}

#include "PluTextFile.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>

#include "BoundedFile.h"
#include "LocalText.h"
#include "NumberText.h"

namespace {
enum class Kind {
    Text,
    Whole,
    Byte,          // a whole number of which the low 8 bits are kept
    Decimal,       // with a point
    PackageWeight, // a decimal, of which the scale is sent the whole number or 0
    Ignored,
};
struct Column {
    const char *name;
    Kind kind;
};
// Column i of a line: the record's field it fills.
constexpr Column kColumns[PluTextFile::ColumnCount] = {{"HotKey", Kind::Whole}, {"PluName", Kind::Text},
    {"LFCode", Kind::Whole}, {"Code", Kind::Text}, {"BarCode", Kind::Whole}, {"UnitPrice", Kind::Whole},
    {"WeightUnit", Kind::Whole}, {"Deptment", Kind::Whole}, {"Tare", Kind::Decimal}, {"ShlefTime", Kind::Whole},
    {"PackageType", Kind::Whole}, {"PackageWeight", Kind::PackageWeight}, {"Tolerance", Kind::Whole},
    {"Message1", Kind::Whole}, {"Message2", Kind::Byte}, {"extra15", Kind::Whole}, {"LabelId", Kind::Byte},
    {"Rebate", Kind::Byte}, {"QtyUnit", Kind::Byte}, {"extra19", Kind::Text}, {"extra20", Kind::Whole},
    {"Recomdays", Kind::Whole}, {"extra22", Kind::Whole}, {"Ice", Kind::Decimal}, {"extra24", Kind::Decimal},
    {"extra25", Kind::Whole}, {"", Kind::Ignored}};
constexpr int kLfCodeColumn = 2;

QString fieldName(int column)
{
    return PluTextFile::tr("field %1 (%2)").arg(column + 1).arg(QLatin1String(kColumns[column].name));
}

// The field as it is shown in a reason: quoted, and short.
QString quoted(const QString &text)
{
    constexpr int Shown = 24;
    return QLatin1Char('"') + (text.size() > Shown ? text.left(Shown) + QChar(0x2026) : text) + QLatin1Char('"');
}

// The number a field holds; an empty field is 0.
bool readNumber(const QString &text, Kind kind, qint32 *whole, double *decimal)
{
    *whole = 0;
    *decimal = 0.0;
    if (text.trimmed().isEmpty())
        return true;
    switch (kind) {
    case Kind::Whole:
    case Kind::Byte:
        return NumberText::toWhole(text, whole);
    case Kind::Decimal:
        return NumberText::toDecimal(text, decimal);
    case Kind::PackageWeight:
        // PLU files carry package weights with a fraction, which the scale
        // has always been sent as 0 (*whole stays 0); a text that is no
        // number is refused.
        return NumberText::toWhole(text, whole) || NumberText::toDecimal(text, decimal);
    case Kind::Text:
    case Kind::Ignored:
        break;
    }
    return true;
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

bool PluTextFile::isBlank(const QStringList &fields)
{
    return std::all_of(fields.cbegin(), fields.cend(), [](const QString &f) { return f.trimmed().isEmpty(); });
}

bool PluTextFile::parseLine(const QStringList &fields, TPLU *record, QString *why)
{
    const auto refuse = [why](int column, const QString &reason) {
        if (why)
            *why = fieldName(column) + QStringLiteral(": ") + reason;
        return false;
    };
    TPLU p;
    clearPluRecord(&p);
    const int n = qMin(fields.size(), ColumnCount);
    for (int i = 0; i < n; ++i) {
        const QString &f = fields.at(i);
        const Kind kind = kColumns[i].kind;
        qint32 v = 0;
        double d = 0.0;
        if (!readNumber(f, kind, &v, &d)) {
            return refuse(i, (kind == Kind::Decimal || kind == Kind::PackageWeight ? tr("%1 is not a number")
                                                                                   : tr("%1 is not a whole number"))
                                 .arg(quoted(f)));
        }
        const uint8_t byte = static_cast<uint8_t>(v & 0xFF);
        switch (i) {
        case 0: p.HotKey = v; break;
        case 1: copyText(f, p.PluName, sizeof p.PluName); break;
        case 2: p.LFCode = v; break;
        case 3: copyText(f, p.Code, sizeof p.Code); break;
        case 4: p.BarCode = v; break;
        case 5: p.UnitPrice = v; break;
        case 6: p.WeightUnit = v; break;
        case 7: p.Deptment = v; break;
        case 8: p.Tare = d; break;
        case 9: p.ShlefTime = v; break;
        case 10: p.PackageType = v; break;
        case 11: p.PackageWeight = v; break;
        case 12: p.Tolerance = v; break;
        case 13: p.Message1 = v; break;
        case 14: p.Message2 = byte; break;
        case 15: p.extra15 = v; break;
        case 16: p.LabelId = byte; break;
        case 17: p.Rebate = byte; break;
        case 18: p.QtyUnit = byte; break;
        case 19: p.extra19 = f; break;
        case 20: p.extra20 = v; break;
        case 21: p.Recomdays = v; break;
        case 22: p.extra22 = v; break;
        case 23: p.Ice = d; break;
        case 24: p.extra24 = d; break;
        case 25: p.extra25 = v; break;
        default: break;
        }
    }
    // The PLU's number on the scale: a line without one (a line cut short,
    // a row of names) would land as PLU 0, which stands for no PLU.
    if (n <= kLfCodeColumn || fields.at(kLfCodeColumn).trimmed().isEmpty())
        return refuse(kLfCodeColumn, tr("there is no LF code"));
    *record = p;
    return true;
}

bool PluTextFile::read(const QString &path, QList<TPLU> *records, QString *why)
{
    QStringList lines;
    QString reason;
    BoundedFile::LineBounds bounds {MaxBytes, MaxRecords};
    // A last line without its end is one another program is still writing.
    bounds.lastLineEnded = true;
    const BoundedFile::Status status = BoundedFile::readLines(path, bounds, &lines, &reason);
    if (status != BoundedFile::Read) {
        // A missing file is the caller's to name; any other gives its reason.
        if (status != BoundedFile::Missing && why)
            *why = reason;
        return false;
    }
    QList<TPLU> read;
    read.reserve(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).split(QLatin1Char('\t'), Qt::KeepEmptyParts);
        if (isBlank(fields))
            continue;
        TPLU p;
        if (!parseLine(fields, &p, &reason)) {
            if (why)
                *why = tr("line %1, %2").arg(i + 1).arg(reason);
            return false;
        }
        read.append(p);
    }
    records->swap(read);
    return true;
}

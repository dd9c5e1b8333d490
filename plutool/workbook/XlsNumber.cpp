/*
 * Converts numbers to the sheet's texts and packs doubles to and from the 32-bit RK form. In that
 * form bit 1 marks a 30-bit signed integer in the upper bits; otherwise the upper 30 bits are the
 * top of a double's bit pattern, and bit 0 means the value was multiplied by 100. encodeRk tries
 * the value as it is, then the value times 100, and keeps the scaled form only when decoding it
 * gives back the exact value.
 */
#include "XlsNumber.h"

#include "SheetFormat.h"

#include <QLocale>
#include <cmath>
#include <cstring>

namespace XlsNumber {

QString general(double value)
{
    // The sheet's General, with the system's decimal separator.
    QString s = SheetFormat::general(value);
    const QChar point = QLocale::system().decimalPoint();
    // Every '.' is replaced, so "1.5E-06" becomes "1,5E-06" where the system uses a comma.
    if (point != QLatin1Char('.'))
        s.replace(QLatin1Char('.'), point);
    return s;
}

double decodeRk(quint32 rk)
{
    double v;
    if (rk & 2) {
        // The signed shift keeps the sign; rk 22 (5 * 4 + 2) gives 5.
        v = double(qint32(rk) >> 2);
    } else {
        // The low 32 bits of the double come back as zero.
        const quint64 bits = quint64(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&v, &bits, sizeof v);
    }
    if (rk & 1)
        v /= 100;
    return v;
}

static bool tryRk(double v, quint32 *rk)
{
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    // The mask covers the low 34 bits, so both flag bits of the packed value are clear as well.
    if ((bits & 0x3FFFFFFFFull) == 0) {
        *rk = quint32(bits >> 32);
        return true;
    }
    // The bounds are the range of a 30-bit signed integer.
    if (v == std::floor(v) && v >= -536870912.0 && v <= 536870911.0) {
        *rk = quint32(qint32(v) * 4 + 2);
        return true;
    }
    return false;
}

bool encodeRk(double value, quint32 *rk)
{
    if (tryRk(value, rk))
        return true;
    const double hundred = value * 100;
    // Example: 1.23 has no form of its own, but 123 packs as 494, and 494 | 1 decodes to 123 / 100
    // == 1.23, giving 495. The comparison rejects values that do not round back exactly.
    if (tryRk(hundred, rk) && decodeRk(*rk | 1) == value) {
        *rk |= 1;
        return true;
    }
    return false;
}

QString errorText(int code)
{
    switch (code) {
    case 0: return QStringLiteral("#NULL!");
    case 7: return QStringLiteral("#DIV/0!");
    case 15: return QStringLiteral("#VALUE!");
    case 23: return QStringLiteral("#REF!");
    case 29: return QStringLiteral("#NAME?");
    case 36: return QStringLiteral("#NUM!");
    case 42: return QStringLiteral("#N/A");
    default: return QStringLiteral("#???");
    }
}

int mulDiv(int a, int b, int c)
{
    if (c == 0)
        return 0;
    // The 64-bit product cannot overflow. Example: 3 * 5 / 2 gives (15 + 1) / 2 = 8, and -3 * 5 /
    // 2 gives -8, before the clamp to int.
    const qint64 p = qint64(a) * b;
    // Round half away from zero.
    const qint64 q = (p >= 0) == (c > 0) ? (std::llabs(p) + std::llabs(c) / 2) / std::llabs(c)
                                         : -((std::llabs(p) + std::llabs(c) / 2) / std::llabs(c));
    return int(qBound<qint64>(INT_MIN, q, INT_MAX));
}

} // namespace XlsNumber

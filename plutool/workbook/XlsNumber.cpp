#include "XlsNumber.h"

#include <QLocale>
#include <cmath>
#include <cstring>

namespace XlsNumber {

static QString stripZeros(QString s)
{
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s;
}

QString general(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    const QChar point = QLocale::system().decimalPoint();
    const double mag = std::fabs(value);
    QString s;
    if (value == 0) {
        s = QStringLiteral("0");
    } else {
        // Round to 15 significant digits first, then pick the notation.
        const QString e15 = QString::number(value, 'e', 14);
        const int exp = e15.mid(e15.indexOf(QLatin1Char('e')) + 1).toInt();
        if (exp < 15 && mag >= 0.00001) {
            s = stripZeros(QString::number(value, 'f', qMax(0, 14 - exp)));
        } else {
            QString mant = stripZeros(e15.left(e15.indexOf(QLatin1Char('e'))));
            s = mant + QLatin1Char('E') + QString::number(exp);
        }
    }
    if (point != QLatin1Char('.'))
        s.replace(QLatin1Char('.'), point);
    return s;
}

double decodeRk(quint32 rk)
{
    double v;
    if (rk & 2) {
        v = double(qint32(rk) >> 2);
    } else {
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
    if ((bits & 0x3FFFFFFFFull) == 0) {
        *rk = quint32(bits >> 32);
        return true;
    }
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
    const qint64 p = qint64(a) * b;
    // Round half away from zero.
    const qint64 q = (p >= 0) == (c > 0) ? (std::llabs(p) + std::llabs(c) / 2) / std::llabs(c)
                                         : -((std::llabs(p) + std::llabs(c) / 2) / std::llabs(c));
    return int(qBound<qint64>(INT_MIN, q, INT_MAX));
}

} // namespace XlsNumber

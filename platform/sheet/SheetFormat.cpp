#include "SheetFormat.h"

#include <QRegularExpression>
#include <cmath>

namespace {
struct NumberPattern
{
    bool valid = false;
    int intDigits = 0;
    int decimals = 0;
};

NumberPattern patternOf(const QString &format)
{
    static const QRegularExpression re(QStringLiteral("^(0*)(?:\\.(0+))?$"));
    NumberPattern p;
    if (format.isEmpty())
        return p;
    const auto m = re.match(format);
    if (!m.hasMatch())
        return p;
    p.valid = true;
    p.intDigits = m.captured(1).size();
    p.decimals = m.captured(2).size();
    return p;
}
}

QString SheetFormat::general(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    return QString::number(value, 'g', 15);
}

QString SheetFormat::display(const QVariant &value, const QString &format)
{
    if (!value.isValid() || value.isNull())
        return QString();
    if (value.type() != QVariant::Double && value.type() != QVariant::Int && value.type() != QVariant::LongLong)
        return value.toString();
    const double v = value.toDouble();
    const NumberPattern p = patternOf(format);
    if (!p.valid || !std::isfinite(v))
        return general(v);
    // Half away from zero, as spreadsheets round for display.
    const double scale = std::pow(10.0, p.decimals);
    const double rounded = std::round(std::fabs(v) * scale * (1 + 1e-15)) / scale;
    QString text = QString::number(rounded, 'f', p.decimals);
    QString intPart = text.section(QLatin1Char('.'), 0, 0);
    const QString frac = p.decimals > 0 ? text.section(QLatin1Char('.'), 1, 1) : QString();
    if (intPart == QLatin1String("0") && p.intDigits == 0)
        intPart.clear();
    while (intPart.size() < p.intDigits)
        intPart.prepend(QLatin1Char('0'));
    QString out = intPart;
    if (p.decimals > 0)
        out += QLatin1Char('.') + frac;
    if (v < 0 && rounded != 0)
        out.prepend(QLatin1Char('-'));
    return out;
}

QVariant SheetFormat::parseInput(const QString &text, const QString &format)
{
    if (text.isEmpty())
        return QVariant();
    if (format == QLatin1String("@"))
        return text;
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString t = text.trimmed();
    if (re.match(t).hasMatch()) {
        bool ok = false;
        const double v = t.toDouble(&ok);
        if (ok)
            return v;
    }
    return text;
}

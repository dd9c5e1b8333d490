/*
 * Maps a capacity text and a unit text to tare limits and tare decimals, and converts the number a
 * cell shows into integer field units. Capacities are matched as exact strings, so "15.0" or " 15"
 * take the common rules.
 */
#include "PluRules.h"

namespace {
const QString titlePrefix = QStringLiteral("QUELLIX dorvane for KPW-RA-");
}

QString PluRules::defaultModelTitle()
{
    return modelTitleFor(QStringLiteral("15"));
}

QString PluRules::modelTitleFor(const QString &capacity)
{
    return titlePrefix + capacity + QStringLiteral("kg");
}

QString PluRules::capacityOf(const QString &modelTitle)
{
    QString cap = modelTitle;
    // A title without the prefix keeps its whole text, less a trailing "kg".
    if (cap.startsWith(titlePrefix))
        cap.remove(0, titlePrefix.size());
    if (cap.endsWith(QLatin1String("kg")))
        cap.chop(2);
    return cap;
}

int PluRules::tareLimitTenths(const QString &capacity, const QString &unit)
{
    // Any unit other than kg and lb, empty included, reads the third column.
    const int u = unit == QLatin1String("kg") ? 0 : unit == QLatin1String("lb") ? 1 : 2;
    static const int limits[][3] = {
        {15, 30, 480}, {30, 60, 960}, {60, 150, 2400}, {200, 400, 6400}, {250, 500, 8000}, {150, 300, 4800},
    };
    int c = 5;
    if (capacity == QLatin1String("3"))
        c = 0;
    else if (capacity == QLatin1String("6"))
        c = 1;
    else if (capacity == QLatin1String("15"))
        c = 2;
    else if (capacity == QLatin1String("20"))
        c = 3;
    else if (capacity == QLatin1String("50"))
        c = 4;
    // Capacity "6" with unit "lb" gives limits[1][1], 60 tenths.
    return limits[c][u];
}

QString PluRules::freshTareFormat(const QString &capacity)
{
    if (capacity == QLatin1String("3"))
        return QStringLiteral(".0000");
    if (capacity == QLatin1String("50"))
        return QStringLiteral(".00");
    // The same count of decimals that tareDecimals gives for a unit other than oz.
    return QStringLiteral(".000");
}

QString PluRules::tareFormat(const QString &capacity, const QString &unit)
{
    return QStringLiteral(".") + QString(tareDecimals(capacity, unit), QLatin1Char('0'));
}

int PluRules::tareDecimals(const QString &capacity, const QString &unit)
{
    const bool oz = unit == QLatin1String("oz");
    if (capacity == QLatin1String("3"))
        return oz ? 3 : 4;
    if (capacity == QLatin1String("50"))
        return oz ? 1 : 2;
    return oz ? 2 : 3;
}

bool PluRules::fieldUnits(const QString &shown, int decimals, quint64 *units)
{
    const QString t = shown.trimmed();
    const int dot = t.indexOf(QLatin1Char('.'));
    QString whole = dot < 0 ? t : t.left(dot);
    QString fraction = dot < 0 ? QString() : t.mid(dot + 1);
    if (whole.isEmpty() && fraction.isEmpty())
        return false;
    // Signs, inner blanks and a second point fail here, a second point having landed in fraction.
    for (const QChar c : whole + fraction) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    // Decimals beyond the field's are allowed only as zeros.
    if (fraction.size() > decimals) {
        // With 2 decimals, "1.230" becomes 123 while "1.235" is refused.
        if (fraction.mid(decimals).count(QLatin1Char('0')) != fraction.size() - decimals)
            return false;
        fraction.truncate(decimals);
    }
    // Leading zeros go before the length limit, so "0005" counts as one digit; "0" leaves both
    // parts empty and converts to 0.
    while (whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    // Far beyond any field; keeps the sum within 64 bits.
    if (whole.size() + decimals > 18)
        return false;
    *units = (whole + fraction.leftJustified(decimals, QLatin1Char('0'))).toULongLong();
    // ".5" with 2 decimals gives 50 and "5." gives 500.
    return true;
}

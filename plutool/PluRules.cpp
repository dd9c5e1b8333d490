/*
 * Derives scale rules from a model title made of a fixed prefix, a capacity and "kg". The tare
 * limit and tare formats are then chosen by capacity and unit.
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
    // Only the parts that match are removed, so a title without the prefix or the suffix comes
    // back with just those parts missing; capacityOf(modelTitleFor("15")) gives "15".
    if (cap.startsWith(titlePrefix))
        cap.remove(0, titlePrefix.size());
    if (cap.endsWith(QLatin1String("kg")))
        cap.chop(2);
    return cap;
}

int PluRules::tareLimitTenths(const QString &capacity, const QString &unit)
{
    const int u = unit == QLatin1String("kg") ? 0 : unit == QLatin1String("lb") ? 1 : 2;
    static const int limits[][3] = {
        {15, 30, 480}, {30, 60, 960}, {60, 150, 2400}, {200, 400, 6400}, {250, 500, 8000}, {150, 300, 4800},
    };
    // The row is chosen by capacity and the column by unit (kg, lb, any other). An unlisted
    // capacity uses the last row, so "20" in lb gives 400 and an unknown capacity in kg gives 150.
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
    return limits[c][u];
}

QString PluRules::freshTareFormat(const QString &capacity)
{
    if (capacity == QLatin1String("3"))
        return QStringLiteral(".0000");
    if (capacity == QLatin1String("50"))
        return QStringLiteral(".00");
    return QStringLiteral(".000");
}

QString PluRules::tareFormat(const QString &capacity, const QString &unit)
{
    // For example, capacity "3" with unit "oz" gives 3 decimals, so ".000".
    return QStringLiteral(".") + QString(uploadTareDecimals(capacity, unit), QLatin1Char('0'));
}

int PluRules::uploadTareDecimals(const QString &capacity, const QString &unit)
{
    const bool oz = unit == QLatin1String("oz");
    if (capacity == QLatin1String("3"))
        return oz ? 3 : 4;
    if (capacity == QLatin1String("50"))
        return oz ? 1 : 2;
    return oz ? 2 : 3;
}

#pragma once
#include <QString>

// Rules that depend on the scale's capacity (from its identification) and a
// PLU's unit: tare limits, tare display formats and the scaling of uploaded
// tares. Capacities 3, 6, 15, 20 and 50 have rules of their own; every other
// capacity text takes the common ones.
class PluRules
{
public:
    static QString defaultModelTitle();
    static QString modelTitleFor(const QString &capacity);
    // The capacity text inside a model title ("15" for "...KPW-RA-15kg").
    static QString capacityOf(const QString &modelTitle);

    // Largest tare times ten for the unit ("kg", "lb" or "oz").
    static int tareLimitTenths(const QString &capacity, const QString &unit);
    // The tare column's display format on a fresh template.
    static QString freshTareFormat(const QString &capacity);
    // The display format of one row's tare by its unit.
    static QString tareFormat(const QString &capacity, const QString &unit);
    // Decimals of the tare field, both ways: the tare in the scale's units
    // divided by 10^decimals.
    static int tareDecimals(const QString &capacity, const QString &unit);
    // The unit price field is in hundredths.
    static constexpr int PriceDecimals = 2;

    // The number a cell shows (digits with at most one point, blanks around
    // it ignored) in units of a field with the given decimals: "12.5" is 1250
    // in hundredths. False for any other text, and for one with more nonzero
    // decimals than the field holds, so no value goes out other than the one
    // shown.
    static bool fieldUnits(const QString &shown, int decimals, quint64 *units);
};

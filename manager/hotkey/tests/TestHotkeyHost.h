#pragma once
#include "HotkeyHost.h"

#include <QMap>

// A manager stand-in: a PLU list, a settings map and a work directory.
class TestHotkeyHost : public HotkeyHost
{
public:
    TestHotkeyHost() { setInstance(this); }
    ~TestHotkeyHost() override { setInstance(nullptr); }

    QList<SheetPlu> pluList() const override { return plus; }
    QVariant value(const QString &group, const QString &key, const QVariant &defaultValue) const override
    {
        return settings.value(group + QLatin1Char('/') + key, defaultValue);
    }
    void setValue(const QString &group, const QString &key, const QVariant &value) override
    {
        settings.insert(group + QLatin1Char('/') + key, value);
    }
    int decimalDigits() const override { return digits; }
    int priceDecimals() const override { return decimals; }
    QString workDir() const override { return dir; }

    QList<SheetPlu> plus;
    QMap<QString, QVariant> settings;
    int digits = 2;
    int decimals = 2;
    QString dir;
};

/*
 * Test helpers for the hotkey sheet: a builder of PLU records and a host that installs itself as
 * the HotkeyHost instance for its lifetime. The host answers the PLU list, settings, digit counts
 * and work directory from public fields that a test fills in.
 */
#pragma once
#include "HotkeyHost.h"

#include "LocalText.h"

#include <QMap>
#include <cstring>

// Lets a TPLU be held in a QVariant.
Q_DECLARE_METATYPE(TPLU)

// A cleared PLU record with the fields the hotkey sheet reads.
inline TPLU makePlu(const QString &name, int lfCode, int unitPrice, int hotKey)
{
    TPLU plu;
    clearPluRecord(&plu);
    const QByteArray bytes = LocalText::toBytes(name);
    // The copy is capped at the field's size, so a longer name is cut short, and a shorter one
    // leaves the rest of the field as clearPluRecord set it.
    std::memcpy(plu.PluName, bytes.constData(), size_t(qMin(bytes.size(), int(sizeof plu.PluName))));
    plu.LFCode = lfCode;
    plu.UnitPrice = unitPrice;
    plu.HotKey = hotKey;
    return plu;
}

// A manager stand-in: a PLU list, a settings map and a work directory.
class TestHotkeyHost : public HotkeyHost
{
public:
    // Only the newest host is the instance, and destroying any host clears the instance, even when
    // a newer one was installed after it.
    TestHotkeyHost() { setInstance(this); }
    ~TestHotkeyHost() override { setInstance(nullptr); }

    QList<TPLU> pluList() const override { return plus; }
    QVariant value(const QString &group, const QString &key, const QVariant &defaultValue) const override
    {
        // Settings are keyed "group/key", so group "A" with key "B" is stored under "A/B"; a key
        // that is absent gives back defaultValue.
        return settings.value(group + QLatin1Char('/') + key, defaultValue);
    }
    void setValue(const QString &group, const QString &key, const QVariant &value) override
    {
        settings.insert(group + QLatin1Char('/') + key, value);
    }
    int decimalDigits() const override { return digits; }
    int priceDecimals() const override { return decimals; }
    QString workDir() const override { return dir; }

    QList<TPLU> plus;
    QMap<QString, QVariant> settings;
    int digits = 2;
    int decimals = 2;
    QString dir;
};

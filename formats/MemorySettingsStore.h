#pragma once
#include "SettingsStore.h"

#include <QMap>

// A settings store in memory, for jobs under test and for the defaults a
// fresh emulated scale holds; the two switches are the keys LockTareFlag and
// isFullCode of group Default.
class MemorySettingsStore : public SettingsStore
{
public:
    QMap<QString, QVariant> values; // "group/key"

    void setValue(const QString &group, const QString &key, const QVariant &value) override
    {
        values.insert(group + QLatin1Char('/') + key, value);
    }
    QString stringValue(const QString &group, const QString &key, const QString &defaultValue = QString()) const override
    {
        return values.value(group + QLatin1Char('/') + key, defaultValue).toString();
    }
    int intValue(const QString &group, const QString &key, int defaultValue = 0) const override
    {
        return values.value(group + QLatin1Char('/') + key, defaultValue).toInt();
    }
    bool boolValue(const QString &group, const QString &key, bool defaultValue = false) const override
    {
        return values.value(group + QLatin1Char('/') + key, defaultValue).toBool();
    }
    bool contains(const QString &group, const QString &key) const override
    {
        return values.contains(group + QLatin1Char('/') + key);
    }
    bool lockTareSwitch() const override { return boolValue(QStringLiteral("Default"), QStringLiteral("LockTareFlag")); }
    bool fullCodeSwitch() const override { return boolValue(QStringLiteral("Default"), QStringLiteral("isFullCode")); }
    void setIsFullCode(bool value) override { setValue(QStringLiteral("Default"), QStringLiteral("isFullCode"), value); }
};

/*
 * Reads and writes keys of the global settings object as "group/key"; while appSettings is null,
 * reads answer the default and writes do nothing.
 */
#include "EditorSettings.h"

#include "SettingsFile.h"

SettingsFile *appSettings = nullptr;

QVariant settingValue(const QString &group, const QString &key, const QVariant &defaultValue)
{
    if (!appSettings)
        return defaultValue;
    return appSettings->value(group + QLatin1Char('/') + key, defaultValue);
}

void setSettingValue(const QString &group, const QString &key, const QVariant &value)
{
    if (appSettings)
        appSettings->setValue(group + QLatin1Char('/') + key, value);
}

bool syncSettings(QString *why)
{
    // True with no object: there is nothing to write.
    return !appSettings || appSettings->commit(why);
}

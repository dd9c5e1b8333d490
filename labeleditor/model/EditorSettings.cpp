#include "EditorSettings.h"

#include <QSettings>

QSettings *appSettings = nullptr;

QVariant settingValue(const QString &group, const QString &key, const QVariant &defaultValue)
{
    if (!appSettings)
        return defaultValue;
    appSettings->beginGroup(group);
    const QVariant value = appSettings->value(key, defaultValue);
    appSettings->endGroup();
    return value;
}

void setSettingValue(const QString &group, const QString &key, const QVariant &value)
{
    if (!appSettings)
        return;
    appSettings->beginGroup(group);
    appSettings->setValue(key, value);
    appSettings->endGroup();
}

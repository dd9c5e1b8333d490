#pragma once
#include <QMap>
#include <QSettings>
#include <QVariant>

#include "ZQConfig.h"

// Writes the given "Group/Key" values into the settings file at path, then
// opens the program's store on it as appConfig.
inline void openAppConfig(const QString &path, const QMap<QString, QVariant> &values = {})
{
    {
        QSettings s(path, QSettings::IniFormat);
        s.setIniCodec("UTF-8");
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            s.setValue(it.key(), it.value());
    }
    appConfig = new ZQConfig(path);
}

#include "SettingsNotice.h"

#include <QCoreApplication>

#include "Prompt.h"

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("SettingsNotice", source);
}
}

void SettingsNotice::cannotStore(QWidget *parent, const QString &why)
{
    Prompt::warning(parent, text("Warning"),
        text("Settings cannot be stored: %1\n\nChanges to the settings will be lost when the program ends.")
            .arg(why));
}

void SettingsNotice::notStored(QWidget *parent, const QString &why)
{
    Prompt::warning(parent, text("Warning"), text("The settings were not stored: %1").arg(why));
}

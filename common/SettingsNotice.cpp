/*
 * Shows the two settings warnings through Prompt::warning, with the store's reason put into
 * translated text; cannotStore also says that changes will be lost when the program ends.
 */
#include "SettingsNotice.h"

#include <QCoreApplication>

#include "Prompt.h"

void SettingsNotice::cannotStore(QWidget *parent, const QString &why)
{
    Prompt::warning(parent, SettingsNotice::tr("Warning"),
        SettingsNotice::tr("Settings cannot be stored: %1\n\nChanges to the settings will be lost when the program ends.")
            .arg(why));
}

void SettingsNotice::notStored(QWidget *parent, const QString &why)
{
    Prompt::warning(parent, SettingsNotice::tr("Warning"), SettingsNotice::tr("The settings were not stored: %1").arg(why));
}

#pragma once
#include <QCoreApplication>
#include <QString>

class QWidget;

// Tells the user, in the same words in every program, that settings were not
// stored: at start when the settings file cannot be written, and after a
// dialog's write that failed.
class SettingsNotice
{
    Q_DECLARE_TR_FUNCTIONS(SettingsNotice)

public:
    // why: the store's reason, which names the file.
    static void cannotStore(QWidget *parent, const QString &why);
    static void notStored(QWidget *parent, const QString &why);
};

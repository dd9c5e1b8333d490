#include "EditorStartup.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>

#include "EditorSettings.h"
#include "LanguageCode.h"
#include "ProgramTranslation.h"
#include "SettingsFile.h"
#include "SettingsNotice.h"

SettingsFile *EditorStartup::openSettings(const QString &directory)
{
    closeSettings();
    appSettings = new SettingsFile(directory + QStringLiteral("/SYSTEM.CFG"));
    return appSettings;
}

bool EditorStartup::checkSettingsWritable()
{
    QString why;
    if (!appSettings || appSettings->checkWritable(&why))
        return true;
    SettingsNotice::cannotStore(nullptr, why);
    return false;
}

void EditorStartup::closeSettings()
{
    delete appSettings;
    appSettings = nullptr;
}

QString EditorStartup::startLanguage()
{
    QString language = settingValue(EditorKeys::LanguageGroup, EditorKeys::Language, QVariant()).toString();
    if (language.isEmpty()) {
        language = EditorKeys::DefaultLanguage;
        setSettingValue(EditorKeys::LanguageGroup, EditorKeys::Language, language);
        // A file that cannot take it is told once, by the start's check.
        syncSettings(nullptr);
    }
    // A code that is no plain code is left in the file but not used.
    return LanguageCode::plainOrDefault(language);
}

QString EditorStartup::translationFile(const QString &language)
{
    return QStringLiteral("./Lang/LABEL_%1.qm").arg(language);
}

QTranslator *EditorStartup::installTranslator(const QString &language, QString *problem)
{
    return ProgramTranslation::install(translationFile(language), language, problem);
}

QString EditorStartup::argumentPath(int argc, char **argv)
{
    if (argc < 2 || !argv || !argv[1])
        return QString();
    // A file name, in the encoding Qt gives file names and the manager's
    // start of the editor gives its arguments, not the text files' one.
    return QFile::decodeName(argv[1]);
}

EditorStartup::LabelFileKind EditorStartup::labelFileKind(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(QLatin1String("scr"), Qt::CaseInsensitive) == 0)
        return BinaryLabelFile;
    if (suffix.compare(QLatin1String("qlx"), Qt::CaseInsensitive) == 0)
        return XmlLabelFile;
    return NoLabelFile;
}

bool EditorStartup::openArgumentFile(const QString &path, const std::function<void(const QString &)> &loadBinary,
    const std::function<void(const QString &)> &loadXml)
{
    switch (labelFileKind(path)) {
    case BinaryLabelFile:
        if (loadBinary)
            loadBinary(path);
        return true;
    case XmlLabelFile:
        if (loadXml)
            loadXml(path);
        return true;
    default:
        return false;
    }
}

#pragma once
#include <QString>
#include <functional>

class SettingsFile;
class QTranslator;

// Start-up steps of the label editor, apart from the window: the settings
// object on SYSTEM.CFG, the language and its translation, and the label file
// named on the command line.
class EditorStartup
{
public:
    enum LabelFileKind { NoLabelFile, BinaryLabelFile, XmlLabelFile };

    // Creates appSettings on <directory>/SYSTEM.CFG (INI, UTF-8).
    static SettingsFile *openSettings(const QString &directory);
    // Whether SYSTEM.CFG can be written; the user is told when it cannot.
    static bool checkSettingsWritable();
    // Deletes appSettings (writing pending changes) and clears the pointer.
    static void closeSettings();
    // [Language] "Language"; an empty or missing value is stored as "en_US" and used,
    // one that is no plain code is used as "en_US".
    static QString startLanguage();
    // "./Lang/LABEL_<language>.qm", relative to the working directory.
    static QString translationFile(const QString &language);
    // Loads the translation (a missing file leaves the built-in texts) and
    // installs it; problem says so when the language needed the file.
    static QTranslator *installTranslator(const QString &language, QString *problem = nullptr);
    // The first command-line argument in the local 8-bit encoding; empty when absent.
    static QString argumentPath(int argc, char **argv);
    // "scr" and "qlx" in any letter case; anything else opens nothing.
    static LabelFileKind labelFileKind(const QString &path);
    // Opens the argument's label file with the matching reader; false when none applies.
    static bool openArgumentFile(const QString &path, const std::function<void(const QString &)> &loadBinary,
        const std::function<void(const QString &)> &loadXml);
};

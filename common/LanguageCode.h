#pragma once
#include <QString>

// Language codes as the settings store them and the translation file names
// carry them: "en_US", "zh_CN", "fr". Anything else ("../x", "a b") is no
// code, so a settings file cannot steer where a translation is read from.
class LanguageCode
{
public:
    static bool isPlain(const QString &code);
    // The code when it is plain, otherwise "en_US".
    static QString plainOrDefault(const QString &code);
};

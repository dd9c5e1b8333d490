#pragma once
#include <QString>

class QTranslator;

// Qt's own texts (the file boxes, the buttons of questions, the menus of
// text fields) in the language a program runs in, from the translations Qt
// is installed with ("qtbase_<language>.qm" in Qt's translations folder; a
// language without one, English among them, keeps Qt's English texts).
class QtTranslation
{
public:
    // The folder Qt's translations are read from.
    static QString directory();
    // Loads the translation for a plain language code (LanguageCode) and
    // installs it; the caller owns the translator.
    static QTranslator *install(const QString &language);
};

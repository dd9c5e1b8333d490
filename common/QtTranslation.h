#pragma once
#include <QLocale>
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
    // installs it; the caller owns the translator. Makes locale(language)
    // the default too, so dates, calendars and Qt's own boxes speak it.
    static QTranslator *install(const QString &language);
    // The locale a program running in language shows dates and calendars
    // in: the system's own when it speaks that language (its country's
    // ways kept; the C locale counts as English), otherwise the language's.
    static QLocale locale(const QString &language, const QLocale &system = QLocale::system());
};

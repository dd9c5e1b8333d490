#pragma once
#include <QString>

class QTranslator;

// The PLU sheet tool speaks the language the programs beside it are set to
// ([Language] "Language" of SYSTEM.CFG, "en_US" when none): its texts come
// from "Lang/PLU_<language>.qm" in the program directory; without that file
// they stay in English.
class PluTranslation
{
public:
    // problem, when given, says why SYSTEM.CFG was not read (past its
    // bound): English is spoken then.
    static QString language(const QString &programDir, QString *problem = nullptr);
    static QString fileName(const QString &programDir, const QString &language);
    // Loads and installs the translation for language (as language()
    // gives it); the caller owns the translator.
    static QTranslator *install(const QString &programDir, const QString &language);
};

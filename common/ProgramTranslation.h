#pragma once
#include <QCoreApplication>
#include <QString>

class QTranslator;

// A program's own texts in the language it runs in, from its translation
// file ("./Lang/WJB_zh_CN.qm"). English needs no file; for another language a
// file that is missing or cannot be read leaves the texts in English, and
// the program says so once, at start.
class ProgramTranslation
{
    Q_DECLARE_TR_FUNCTIONS(ProgramTranslation)

public:
    // Whether the texts of a language come from a file (every one but English).
    static bool needsFile(const QString &language);
    // Loads fileName and installs it whether or not it loaded (the caller
    // owns the translator). problem, when given, is set to what to tell the
    // user when a needed file did not load, and cleared otherwise.
    static QTranslator *install(const QString &fileName, const QString &language, QString *problem = nullptr);
};

/*
 * Reads the scale language from SYSTEM.CFG in the program directory, builds the path of its
 * translation file, and installs a translator for it; language() gives the code that install()
 * passes to fileName().
 */
#include "PluTranslation.h"

#include <QCoreApplication>
#include <QTranslator>

#include "LanguageCode.h"
#include "SettingsFile.h"

QString PluTranslation::language(const QString &programDir, QString *problem)
{
    // Read only: the tool keeps no settings of its own in the file.
    const SettingsFile settings(programDir + QStringLiteral("/SYSTEM.CFG"));
    if (problem)
        *problem = settings.readProblem();
    return LanguageCode::plainOrDefault(settings.value(QStringLiteral("Language/Language")).toString());
}

QString PluTranslation::fileName(const QString &programDir, const QString &language)
{
    return programDir + QStringLiteral("/Lang/PLU_%1.qm").arg(language);
}

QTranslator *PluTranslation::install(const QString &programDir, const QString &language)
{
    auto *translator = new QTranslator;
    // The result of load is not checked; the translator is installed either way, and without its
    // file the texts stay in English.
    translator->load(fileName(programDir, language));
    QCoreApplication::installTranslator(translator);
    return translator;
}

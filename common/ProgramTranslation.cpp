/*
 * Loads a translation file into a new translator and installs it, reporting a failed load only for
 * a language other than English.
 */
#include "ProgramTranslation.h"

#include <QDir>
#include <QFileInfo>
#include <QTranslator>

bool ProgramTranslation::needsFile(const QString &language)
{
    // "en" and every "en_..." code such as en_US count as English; "eng" does not and needs a
    // file.
    return !(language == QLatin1String("en") || language.startsWith(QLatin1String("en_")));
}

QTranslator *ProgramTranslation::install(const QString &fileName, const QString &language, QString *problem)
{
    auto *translator = new QTranslator;
    const bool loaded = translator->load(fileName);
    // Installed even when nothing loaded; an empty translator leaves every text as written, in
    // English.
    QCoreApplication::installTranslator(translator);
    if (problem) {
        problem->clear();
        if (!loaded && needsFile(language))
            *problem = tr("The translation file %1 for the language %2 is missing or cannot be read: the texts "
                          "stay in English.")
                           .arg(QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath()), language);
    }
    return translator;
}

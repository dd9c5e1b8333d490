#include "PluTranslation.h"

#include <QCoreApplication>
#include <QTranslator>

#include "LanguageCode.h"
#include "SettingsFile.h"

QString PluTranslation::language(const QString &programDir)
{
    // Read only: the tool keeps no settings of its own in the file.
    const SettingsFile settings(programDir + QStringLiteral("/SYSTEM.CFG"));
    return LanguageCode::plainOrDefault(settings.value(QStringLiteral("Language/Language")).toString());
}

QString PluTranslation::fileName(const QString &programDir, const QString &language)
{
    return programDir + QStringLiteral("/Lang/PLU_%1.qm").arg(language);
}

QTranslator *PluTranslation::install(const QString &programDir)
{
    auto *translator = new QTranslator;
    translator->load(fileName(programDir, language(programDir)));
    QCoreApplication::installTranslator(translator);
    return translator;
}

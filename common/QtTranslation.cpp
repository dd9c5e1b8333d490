/*
 * Puts Qt's own texts and date formats into a program's language: install loads qtbase_<language>
 * for a plain code, installs it, and makes locale() the default.
 */
#include "QtTranslation.h"
#include "LanguageCode.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QString QtTranslation::directory()
{
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
}

QTranslator *QtTranslation::install(const QString &language)
{
    auto *translator = new QTranslator;
    // "zh_CN" falls back to "qtbase_zh" when Qt has no file for the country.
    if (LanguageCode::isPlain(language))
        translator->load(QStringLiteral("qtbase_") + language, directory());
    QCoreApplication::installTranslator(translator);
    QLocale::setDefault(locale(language));
    return translator;
}

QLocale QtTranslation::locale(const QString &language, const QLocale &system)
{
    const QLocale wanted(LanguageCode::plainOrDefault(language));
    // The C locale speaks no language, so it counts as English; an English wanted locale then
    // keeps the system one with its country's ways.
    const QLocale::Language spoken = system.language() == QLocale::C ? QLocale::English : system.language();
    return spoken == wanted.language() ? system : wanted;
}

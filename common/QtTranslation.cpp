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
    return translator;
}

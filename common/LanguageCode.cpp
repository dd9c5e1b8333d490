#include "LanguageCode.h"

#include <QRegularExpression>

bool LanguageCode::isPlain(const QString &code)
{
    // Two or three letters, then up to three parts of letters or digits.
    static const QRegularExpression plain(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z]{2,3}([_-][A-Za-z0-9]{1,8}){0,3}")));
    return plain.match(code).hasMatch();
}

QString LanguageCode::plainOrDefault(const QString &code)
{
    return isPlain(code) ? code : QStringLiteral("en_US");
}

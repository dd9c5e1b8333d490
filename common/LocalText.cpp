#include "LocalText.h"

#include <QStringList>
#include <QTextCodec>

QString LocalText::toText(const QByteArray &bytes)
{
    return QTextCodec::codecForLocale()->toUnicode(bytes);
}

QByteArray LocalText::toBytes(const QString &text)
{
    return QTextCodec::codecForLocale()->fromUnicode(text);
}

bool LocalText::isUtf8()
{
    return QTextCodec::codecForLocale()->mibEnum() == 106;
}

QStringList LocalText::lines(const QByteArray &content)
{
    QStringList out = toText(content).split(QLatin1Char('\n'));
    for (QString &line : out) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    // A final line break does not start another line.
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

const QByteArray &LocalText::crlf()
{
    static const QByteArray bytes("\r\n");
    return bytes;
}

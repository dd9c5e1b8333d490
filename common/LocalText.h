#pragma once
#include <QByteArray>
#include <QString>

// The one place that turns "local 8-bit" bytes (PLU, scale-list, hotkey and
// export files, JSON handed to the scale library) into text and back. It uses
// the locale's codec, which is UTF-8 on our platform; nothing may change it.
class LocalText
{
public:
    static QString toText(const QByteArray &bytes);
    static QByteArray toBytes(const QString &text);
    // True when local bytes are UTF-8 already, so a reader may skip the codec.
    static bool isUtf8();
    // Splits file content into lines, accepting CR LF and LF alike.
    static QStringList lines(const QByteArray &content);
    static const QByteArray &crlf();
};

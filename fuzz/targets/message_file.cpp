// A message file (.MSG) beside a PLU file: 16 lines per message.
#include "FuzzTarget.h"
#include "LocalText.h"
#include "ScaleTextFiles.h"

#include <cstdlib>

int fuzzOneInput(const uint8_t *data, size_t size)
{
    QStringList messages;
    QString why;
    const bool read = ScaleTextFiles::readMessages(
        fuzz::scratchFile(fuzz::bytes(data, size), QStringLiteral(".MSG")), &messages, &why);
    // Never more messages than a scale holds; a refused file says why (an
    // empty one is no message file and needs no reason).
    if (messages.size() > ScaleTextFiles::MaxMessages || (!read && size > 0 && why.isEmpty()))
        std::abort();
    for (const QString &message : messages)
        LocalText::toBytes(message);
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    QStringList lines;
    for (int i = 0; i < 32; ++i)
        lines << QStringLiteral("Line %1").arg(i);
    lines << QString(QChar(0x1C));
    return {LocalText::toBytes(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))};
}

// A message file (.MSG) beside a PLU file: 16 lines per message.
#include "FuzzTarget.h"
#include "LocalText.h"
#include "ScaleTextFiles.h"

int fuzzOneInput(const uint8_t *data, size_t size)
{
    QStringList messages;
    if (ScaleTextFiles::readMessages(fuzz::scratchFile(fuzz::bytes(data, size), QStringLiteral(".MSG")), &messages))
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

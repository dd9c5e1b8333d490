// A hotkey file: one PLU number per key, cut or padded to 224 keys.
#include "FuzzTarget.h"
#include "ScaleTextFiles.h"

int fuzzOneInput(const uint8_t *data, size_t size)
{
    QStringList entries;
    if (ScaleTextFiles::readHotkeys(fuzz::scratchFile(fuzz::bytes(data, size), QStringLiteral(".txt")), &entries))
        for (const QString &entry : entries)
            entry.toInt();
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    QByteArray keys;
    for (int i = 0; i < 224; ++i)
        keys += QByteArray::number(i % 5 ? 100 + i : -1) + "\r\n";
    return {keys, QByteArray("101\n102\n")};
}

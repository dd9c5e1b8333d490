// A hotkey file: the manager's reader (one PLU number per key, cut or padded
// to 224 keys) and the hotkey sheet's, which takes 224 codes or refuses.
#include "FuzzTarget.h"
#include "HotkeyFile.h"
#include "ScaleTextFiles.h"

#include <cstdlib>

int fuzzOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::scratchFile(fuzz::bytes(data, size), QStringLiteral(".txt"));
    QStringList entries;
    if (ScaleTextFiles::readHotkeys(path, &entries))
        for (const QString &entry : entries)
            entry.toInt();
    QVector<qint32> codes;
    QString why;
    if (HotkeyFile::read(path, &codes, &why) == HotkeyFile::Read && codes.size() != 224)
        std::abort();
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    QByteArray keys;
    for (int i = 0; i < 224; ++i)
        keys += QByteArray::number(i % 5 ? 100 + i : -1) + "\r\n";
    return {keys, QByteArray("101\n102\n")};
}

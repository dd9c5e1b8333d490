// A hotkey file as the hotkey sheet and the hotkey download read it: 224
// codes or a refusal with its reason.
#include "FuzzTarget.h"
#include "HotkeyFile.h"

#include <cstdlib>

int fuzzOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::scratchFile(fuzz::bytes(data, size), QStringLiteral(".txt"));
    QVector<qint32> codes;
    QString why;
    const HotkeyFile::ReadResult r = HotkeyFile::read(path, &codes, &why);
    if ((r == HotkeyFile::Read && codes.size() != 224) || (r == HotkeyFile::Unreadable && why.isEmpty()))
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

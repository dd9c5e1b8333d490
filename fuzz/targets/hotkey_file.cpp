// A hotkey file as the hotkey sheet and the hotkey download read it: 224
// codes or a refusal with its reason. The codes put on a sheet, the largest
// and the smallest, are saved and read back the same.
#include "FuzzTarget.h"
#include "HotkeyFile.h"
#include "HotkeySheetModel.h"

#include <cstdlib>

int fuzzOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::scratchFile(fuzz::bytes(data, size), QStringLiteral(".txt"));
    QVector<qint32> codes;
    QString why;
    const HotkeyFile::ReadResult r = HotkeyFile::read(path, &codes, &why);
    if ((r == HotkeyFile::Read && codes.size() != 224) || (r == HotkeyFile::Unreadable && why.isEmpty()))
        std::abort();
    if (r != HotkeyFile::Read)
        return 0;
    for (int keys : {112, 40}) {
        HotkeySheetModel sheet;
        sheet.rebuild(keys);
        sheet.placeFromFile(codes, {}, 2);
        QVector<qint32> back;
        if (!HotkeyFile::parse(sheet.hotkeyFileBytes(), &back, &why) || back != codes)
            qFatal("a hotkey file read and saved came back changed");
    }
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    QByteArray keys;
    for (int i = 0; i < 224; ++i)
        keys += QByteArray::number(i % 5 ? 100 + i : -1) + "\r\n";
    return {keys, QByteArray("101\n102\n")};
}

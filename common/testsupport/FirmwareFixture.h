#pragma once
#include <QByteArray>
#include <QtGlobal>

// A firmware file in Intel HEX: dataBytes bytes from address 0 in records of
// 16, each byte (seed + its offset) modulo 256, then the end record.
inline QByteArray intelHexFile(int dataBytes, int seed = 0)
{
    QByteArray text;
    for (int at = 0; at < dataBytes; at += 16) {
        const int n = qMin(16, dataBytes - at);
        QByteArray record;
        record.append(char(n)).append(char(at >> 8)).append(char(at & 0xFF)).append('\0');
        for (int i = 0; i < n; ++i)
            record.append(char((seed + at + i) & 0xFF));
        int sum = 0;
        for (char c : record)
            sum += uint8_t(c);
        record.append(char(-sum & 0xFF));
        text += ':' + record.toHex().toUpper() + "\r\n";
    }
    return text + ":00000001FF\r\n";
}

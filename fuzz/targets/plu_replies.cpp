// Replies of a price-computing scale read by the PLU sheet tool. Byte 0
// picks what the tool asks after the link (0 nothing, 1 upload, 2 download,
// 3 clock); then each reply is a length byte and that many bytes, handed
// over after one timer tick as a chunk from the serial port.
#include <QDateTime>

#include "FuzzTarget.h"
#include "PluEngine.h"
#include "PluFrames.h"
#include "PluScaleEmulator.h"
#include "TestPluHost.h"

int fuzzOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    TestPluHost host;
    PluEngine engine(&host);
    host.engine = &engine;
    // The tenth tick while unlinked sends the link frame.
    for (int i = 0; i < 10; ++i)
        engine.Timer1Timer();
    const int command = data[0] % 4;
    bool asked = false;
    size_t at = 1;
    while (at < size) {
        const size_t length = qMin<size_t>(data[at], size - at - 1);
        const QByteArray chunk = fuzz::bytes(data + at + 1, length);
        at += 1 + length;
        engine.Comm1ReceiveData(chunk);
        if (!asked && engine.connected()) {
            asked = true;
            if (command == 1)
                engine.menuUpLoadClick();
            else if (command == 2)
                engine.menuStartClick();
            else if (command == 3)
                engine.sendDateTime(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
        }
        engine.Timer1Timer();
    }
    return 0;
}

namespace {
QByteArray chunk(const QByteArray &body)
{
    const QByteArray frame = PluFrames::envelope(body);
    return QByteArray(1, char(frame.size())) + frame;
}
}

QList<QByteArray> fuzzSeeds()
{
    const QByteArray link = chunk("LLQZ1000 15");
    const QByteArray names = QByteArray("SUNNY MARKET").leftJustified(20, ' ') + QByteArray("MAIN ST 5").leftJustified(20, ' ');
    QByteArray upload = QByteArray(1, char(1)) + link + chunk(names + PluFrames::Crc16Hex(names, 40))
        + chunk(PluScaleEmulator::uploadRecord(1, "APPLE", "FRESH", 3, 1, 1250, 0, 101))
        + chunk(PluScaleEmulator::uploadRecord(2, "PEAR", "", 0, 0, 300, 5, 102)) + chunk("N003") + chunk("UE");
    QByteArray download = QByteArray(1, char(2)) + link + chunk("BD") + chunk("DO") + chunk("DA") + chunk("DE");
    QByteArray clock = QByteArray(1, char(3)) + link + chunk("T");
    return {QByteArray(1, char(0)) + link, upload, download, clock};
}

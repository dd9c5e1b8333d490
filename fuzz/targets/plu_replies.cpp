// Replies of a price-computing scale read by the PLU sheet tool. Byte 0
// picks what the tool asks after the link (0 nothing, 1 upload, 2 download,
// 3 clock); then each reply is a length byte and that many bytes, handed
// over after one timer tick as a chunk from the serial port.
#include "FuzzTarget.h"
#include "PluSession.h"

int fuzzOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    PluSession session(data[0] % 4);
    size_t at = 1;
    while (at < size) {
        const size_t length = qMin<size_t>(data[at], size - at - 1);
        session.receive(fuzz::bytes(data + at + 1, length));
        at += 1 + length;
    }
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    QList<QByteArray> seeds;
    for (int command = 0; command < 4; ++command) {
        QByteArray seed(1, char(command));
        for (const QByteArray &frame : PluSession::replies(command))
            seed += char(frame.size()) + frame;
        seeds << seed;
    }
    return seeds;
}

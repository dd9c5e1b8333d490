// The scale-type answer the library copies into the link's 256-byte buffer
// (local 8-bit JSON text), read for the frame variant the scale speaks.
// Byte 0 is the variant in hand before the question.
#include <cstring>

#include "FuzzTarget.h"
#include "LinkRoutines.h"
#include "SimScale.h"
#include "ZqWire.h"

namespace {
QByteArray answer;

// Copies the answer as the library does: at most size bytes, the terminator
// only when there is room for it.
int scaleType(int, char *buffer, int size)
{
    const int n = qMin(answer.size(), size);
    std::memcpy(buffer, answer.constData(), size_t(n));
    if (n < size)
        buffer[n] = '\0';
    return 0;
}
}

int fuzzOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    answer = fuzz::bytes(data + 1, size - 1);
    ZqScaleEntries entries;
    const int current = data[0];
    if (LinkRoutines::readScaleProtocol(entries, 1, current) != current)
        qFatal("the variant changed although the scale could not be asked");
    entries.zqscaleGetScaleType = &scaleType;
    LinkRoutines::readScaleProtocol(entries, 1, current);
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    QList<QByteArray> seeds;
    for (int protocol : {0, 1}) {
        SimScale scale(QStringLiteral("127.0.0.2"), protocol, QStringLiteral("/dev/null/fuzz"));
        const SimScale::Reply reply = scale.handle(zqwire::OpScaleType, std::string());
        seeds << QByteArray(1, char(1 - protocol)) + QByteArray(reply.payload.data(), int(reply.payload.size()));
    }
    return seeds;
}

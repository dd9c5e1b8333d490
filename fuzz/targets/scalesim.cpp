// The request stream the scale emulator parses: byte 0 picks the protocol
// and whether the session resynchronises after garbage (serial) or ends
// (TCP); the rest is fed in pieces as a link would deliver it.
#include "FuzzTarget.h"
#include "LabelFrames.h"
#include "ShortFrame.h"
#include "SimScale.h"
#include "SimSession.h"
#include "ZqWire.h"

int fuzzOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // A folder that cannot be made: the emulator keeps no event log or state
    // files, so millions of inputs leave nothing on disk.
    SimScale scale(QStringLiteral("127.0.0.2"), data[0] & 1, QStringLiteral("/dev/null/fuzz"));
    qint64 answered = 0;
    SimSession session(&scale, [&answered](const QByteArray &answer) { answered += answer.size(); }, data[0] & 2);
    const QByteArray input = fuzz::bytes(data + 1, size - 1);
    const int piece = 1 + (data[0] >> 2);
    for (int at = 0; at < input.size(); at += piece)
        session.feed(input.mid(at, piece));
    return 0;
}

namespace {
QByteArray request(uint16_t op, const std::string &payload = std::string())
{
    const std::string header = zqwire::requestHeader(op, uint32_t(payload.size()));
    return QByteArray(header.data(), int(header.size())) + QByteArray(payload.data(), int(payload.size()));
}
}

QList<QByteArray> fuzzSeeds()
{
    uint8_t frame[ShortFrame::Size];
    uint8_t payload[256] = {};
    payload[0] = 1;
    ShortFrame::build(frame, 0x0E, 20, payload, sizeof payload);
    const std::string down(reinterpret_cast<const char *>(frame), sizeof frame);
    uint8_t header[LabelFrames::FrameBufferSize];
    const int length = LabelFrames::uploadRequest(header, 6, -1, 0);
    const std::string up(reinterpret_cast<const char *>(header), size_t(length));
    zqwire::Writer plu;
    plu.text(std::string("[{\"LFCode\":101,\"PluName\":\"Apple\",\"UnitPrice\":1250}]"));
    QList<QByteArray> seeds;
    seeds << QByteArray(1, char(0xFC)) + request(zqwire::OpHello) + request(zqwire::OpScaleType)
            + request(zqwire::OpDownFrame, down) + request(zqwire::OpUpFrame, up) + request(zqwire::OpBye);
    seeds << QByteArray(1, char(0xFF)) + request(zqwire::OpHello) + request(zqwire::OpPluBatch, plu.data())
            + request(zqwire::OpSaleCount) + request(zqwire::OpSaleRecord);
    return seeds;
}

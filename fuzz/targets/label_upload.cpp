// A label uploaded from a scale into the label editor: the header answer
// read into a label block, then the bitmap and QR packets, and the picture
// made from them. A stand-in library answers from the input: byte 0 picks
// the label kind, byte 1 the protocol, every further 512 bytes are one
// answer buffer (the last one zero-filled).
#include <cstring>

#include "EditorLinkWorker.h"
#include "FuzzTarget.h"
#include "LabelFrames.h"

namespace {
const uint8_t *g_data = nullptr;
size_t g_size = 0;
size_t g_at = 0;
int g_protocol = 0;

int fConnect(const char *, int, int *handle)
{
    *handle = 1;
    return 0;
}
int fDisConnect(int) { return 0; }
int fScaleType(int, char *buffer, int size)
{
    const QByteArray text = QByteArray("{\"Protocol\":") + QByteArray::number(g_protocol) + "}";
    std::memset(buffer, 0, size_t(size));
    std::memcpy(buffer, text.constData(), size_t(qMin(size - 1, text.size())));
    return 0;
}
int fUpload(int, const unsigned char *, int, unsigned char *answer)
{
    if (g_at >= g_size)
        return -1;
    const size_t take = qMin<size_t>(ZQSCALE_ANSWER_SIZE, g_size - g_at);
    std::memset(answer, 0, ZQSCALE_ANSWER_SIZE);
    std::memcpy(answer, g_data + g_at, take);
    g_at += take;
    return 0;
}

class Worker : public editor::ZQCommucationProcess
{
public:
    using editor::ZQCommucationProcess::ZQCommucationProcess;
    void runHere() { run(); }
};
}

int fuzzOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    g_data = data + 2;
    g_size = size - 2;
    g_at = 0;
    g_protocol = data[1] & 1;
    ZqScaleEntries e;
    e.zqscaleConnect = fConnect;
    e.zqscaleDisConnect = fDisConnect;
    e.zqscaleGetScaleType = fScaleType;
    e.zqscaleUploadData = fUpload;
    Worker worker(e);
    DownLabelComponent block {};
    block.kind = uint8_t(6 + data[0] % 10);
    worker.setLabel(block, QRCodeBlock {});
    worker.setParam(QStringLiteral("127.0.0.2"), QStringLiteral("0"), 1, editor::ZQCommucationProcess::UploadLabel);
    worker.runHere();
    worker.uploadedImage().constBits();
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    QList<QByteArray> seeds;
    for (int protocol : {0, 1}) {
        DownLabelComponent block {};
        block.kind = 6;
        block.width = 40 * 8;
        block.height = 16;
        block.parts[0].placed = 1;
        block.parts[2].placed = 1;
        block.parts[2].x = 24;
        uint8_t payload[256] = {};
        LabelFrames::headerPayload(block, payload, [](int) { return 16; });
        uint8_t frame[LabelFrames::FrameBufferSize] = {};
        QByteArray input(1, char(0));
        input += char(protocol);
        // Answers look like the frames the scale sends: header, then packets.
        const int length = LabelFrames::headerFrame(frame, 6, payload, protocol);
        input += QByteArray(reinterpret_cast<const char *>(frame), length).leftJustified(ZQSCALE_ANSWER_SIZE, '\0');
        const int packets = LabelFrames::bitmapPackets(block.height) + LabelFrames::QrPackets;
        for (int p = 0; p < packets; ++p) {
            uint8_t bits[256];
            std::memset(bits, 0x33 + p, sizeof bits);
            const int n = LabelFrames::packetFrame(frame, 6, p, bits, protocol);
            input += QByteArray(reinterpret_cast<const char *>(frame), n).leftJustified(ZQSCALE_ANSWER_SIZE, '\0');
        }
        seeds << input;
    }
    return seeds;
}

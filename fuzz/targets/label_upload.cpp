// A label uploaded from a scale into the label editor: the header answer
// read into a label block, then the bitmap and QR packets, and the picture
// made from them. A stand-in library answers from the input: byte 0 picks
// the label kind, byte 1 the protocol, every further 512 bytes are one
// answer buffer (the last one zero-filled). A label taken over is saved as
// a .scr file the way the editor saves it and read back.
#include <cstdlib>
#include <cstring>

#include "BinaryLabelFile.h"
#include "LabelBitmap.h"
#include "LabelBlockCheck.h"
#include "LabelRecords.h"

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
    if (!worker.takeOverUpload())
        return 0;

    // The editor opens the label at its size in whole millimetres and saves
    // it at that size, unless a record lies outside its range.
    DownLabelComponent saved = theLabelBlock;
    saved.width = int16_t(qMax(0, int(saved.width)) / 8 * 8);
    saved.height = int16_t(qMax(0, int(saved.height)) / 8 * 8);
    if (!LabelSize::fits(saved.width, saved.height) || !LabelBlockCheck::check(saved).ok())
        return 0;
    const QByteArray bitmap = worker.unpackBitmapRows(saved.width, saved.height);
    const LabelFileContent back = BinaryLabelFile::decode(BinaryLabelFile::encode(saved, bitmap, theQrBlock));
    // What every reader sets: a kind of at least 6, the barcode's fixed
    // chars and rows; and the spare byte no .scr file holds.
    DownLabelComponent expected = saved;
    expected.reserved = 0;
    if (expected.kind < 6)
        expected.kind = 6;
    expected.parts[0].chars = 233;
    expected.parts[0].rows = 110;
    if (!back.ok() || std::memcmp(&back.block, &expected, sizeof expected) != 0
        || std::memcmp(&back.qr, &theQrBlock, sizeof back.qr) != 0
        || back.picture != LabelBitmap::alphaImage(bitmap, saved.width, saved.height))
        std::abort();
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

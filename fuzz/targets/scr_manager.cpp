// A binary label file (.scr) read by the manager for sending to a scale. The
// manager takes what the editor opens, as the editor opens it (the picture
// it sends is the one the editor shows), and refuses what the editor
// refuses. A file the editor opens is saved by it again: the manager reads
// that save as the editor holds the label.
#include <cstdlib>
#include <cstring>

#include "BinaryLabelFile.h"
#include "FuzzTarget.h"
#include "LabelBitmap.h"
#include "LabelFileReader.h"
#include "LabelSamples.h"

int fuzzOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytes(data, size);
    LabelPayload label;
    QString fault;
    const LabelFileReader::Result r = LabelFileReader::readBinary(bytes, &label, &fault);
    // A label taken has a picture to send; anything refused says why.
    if ((r == LabelFileReader::Ok) != LabelFileReader::reason(r, fault).isEmpty())
        std::abort();
    if (r == LabelFileReader::Ok && label.bitmap.isEmpty())
        std::abort();

    // A label without dots has nothing to send.
    const LabelFileContent opened = BinaryLabelFile::decode(bytes);
    const bool sendable = opened.ok() && opened.block.width > 0 && opened.block.height > 0;
    if ((r == LabelFileReader::Ok) != sendable)
        std::abort();
    if (!sendable)
        return 0;
    if (std::memcmp(&label.block, &opened.block, sizeof label.block) != 0
        || std::memcmp(&label.qr, &opened.qr, sizeof label.qr) != 0
        || opened.picture != LabelBitmap::alphaImage(label.bitmap, label.block.width, label.block.height))
        std::abort();
    const QByteArray baseMap(opened.block.width * opened.block.height / 8, '\x5a');
    LabelPayload sent;
    DownLabelComponent expected = opened.block;
    expected.reserved = 0;  // a .scr file has no room for it
    if (LabelFileReader::readBinary(BinaryLabelFile::encode(opened.block, baseMap, opened.qr), &sent, &fault)
            != LabelFileReader::Ok
        || std::memcmp(&sent.block, &expected, sizeof sent.block) != 0
        || std::memcmp(&sent.qr, &opened.qr, sizeof sent.qr) != 0 || sent.bitmap != baseMap)
        std::abort();
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    return {sampleScr(4, 3, true), sampleScr(10, 2, false)};
}

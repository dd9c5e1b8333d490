// A binary label file (.scr) opened in the label editor, saved again and
// read back: the label must come back as it was opened.
#include <cstdlib>
#include <cstring>

#include "BinaryLabelFile.h"
#include "FuzzTarget.h"
#include "LabelFileContent.h"
#include "LabelSamples.h"

int fuzzOneInput(const uint8_t *data, size_t size)
{
    const LabelFileContent content = BinaryLabelFile::decode(fuzz::bytes(data, size));
    if (!content.ok())
        return 0;
    const LabelFileContent back = BinaryLabelFile::decode(
        BinaryLabelFile::encode(content.block, packedPicture(content.picture), content.qr));
    DownLabelComponent expected = content.block;
    expected.reserved = 0;  // a .scr file has no room for it
    if (!back.ok() || std::memcmp(&back.block, &expected, sizeof expected) != 0
        || std::memcmp(&back.qr, &content.qr, sizeof back.qr) != 0 || back.picture != content.picture)
        std::abort();
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    return {sampleScr(4, 3, true), sampleScr(10, 2, false)};
}

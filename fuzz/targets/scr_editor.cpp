// A binary label file (.scr) opened in the label editor.
#include "BinaryLabelFile.h"
#include "FuzzTarget.h"
#include "LabelFileContent.h"
#include "LabelSamples.h"


int fuzzOneInput(const uint8_t *data, size_t size)
{
    const LabelFileContent content = BinaryLabelFile::decode(fuzz::bytes(data, size));
    if (!content.picture.isNull())
        content.picture.bits();
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    return {sampleScr(4, 3, true), sampleScr(10, 2, false)};
}

// A binary label file (.scr) read by the manager for sending to a scale.
#include <cstdlib>

#include "FuzzTarget.h"
#include "LabelFileReader.h"
#include "LabelSamples.h"

int fuzzOneInput(const uint8_t *data, size_t size)
{
    LabelPayload label;
    QString fault;
    const LabelFileReader::Result r = LabelFileReader::readBinary(fuzz::bytes(data, size), &label, &fault);
    // A label taken has a picture to send; anything refused says why.
    if ((r == LabelFileReader::Ok) != LabelFileReader::reason(r, fault).isEmpty())
        std::abort();
    if (r == LabelFileReader::Ok && label.bitmap.isEmpty())
        std::abort();
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    return {sampleScr(4, 3, true), sampleScr(10, 2, false)};
}

// A binary label file (.scr) read by the manager for sending to a scale.
#include "FuzzTarget.h"
#include "LabelFileReader.h"
#include "LabelSamples.h"

int fuzzOneInput(const uint8_t *data, size_t size)
{
    LabelPayload label;
    LabelFileReader::readBinary(fuzz::bytes(data, size), &label);
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    return {sampleScr(4, 3, true), sampleScr(10, 2, false)};
}

// An XML label file (.qlx) read by the manager for sending to a scale.
#include "FuzzTarget.h"
#include "LabelFileReader.h"
#include "LabelSamples.h"

int fuzzOneInput(const uint8_t *data, size_t size)
{
    LabelPayload label;
    LabelFileReader::readXml(fuzz::bytes(data, size), &label);
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    return {sampleQlx(4, 3), sampleQlx(12, 5)};
}

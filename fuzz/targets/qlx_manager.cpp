// An XML label file (.qlx) read by the manager for sending to a scale. The
// manager takes what the editor opens, as the editor opens it, and refuses
// what the editor refuses. A file the editor opens is saved by it again: the
// manager reads that save as the editor holds the label.
#include <QDomDocument>
#include <cstdlib>
#include <cstring>

#include "FuzzTarget.h"
#include "LabelFileReader.h"
#include "LabelSamples.h"
#include "XmlLabelFile.h"

int fuzzOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytes(data, size);
    LabelPayload label;
    QString fault;
    const LabelFileReader::Result r = LabelFileReader::readXml(bytes, &label, &fault);
    // A label taken has a picture to send; anything refused says why.
    if ((r == LabelFileReader::Ok) != LabelFileReader::reason(r, fault).isEmpty())
        std::abort();
    if (r == LabelFileReader::Ok && label.bitmap.isEmpty())
        std::abort();

    const LabelFileContent opened = XmlLabelFile::decode(bytes);
    const bool sendable = opened.ok() && opened.widthMm > 0 && opened.heightMm > 0;
    if ((r == LabelFileReader::Ok) != sendable)
        std::abort();
    if (!sendable)
        return 0;
    if (std::memcmp(&label.block, &opened.block, sizeof label.block) != 0
        || std::memcmp(&label.qr, &opened.qr, sizeof label.qr) != 0
        || label.bitmap.size() != opened.widthMm * opened.heightMm * 8)
        std::abort();
    const QByteArray baseMap(opened.widthMm * opened.heightMm * 8, '\x5a');
    QByteArray saved;
    if (!XmlLabelFile::unreadable(XmlLabelFile::buildDocument(nullptr, opened.widthMm, opened.heightMm, QByteArray(),
                                      opened.block, opened.qr, baseMap),
            &saved)
             .isEmpty())
        return 0;
    LabelPayload sent;
    if (LabelFileReader::readXml(saved, &sent, &fault) != LabelFileReader::Ok
        || std::memcmp(&sent.block, &opened.block, sizeof sent.block) != 0
        || std::memcmp(&sent.qr, &opened.qr, sizeof sent.qr) != 0 || sent.bitmap != baseMap)
        std::abort();
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    return {sampleQlx(4, 3), sampleQlx(12, 5)};
}

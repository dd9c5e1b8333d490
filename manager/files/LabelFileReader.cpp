#include "LabelFileReader.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFileInfo>
#include <QtEndian>
#include <cstring>

#include "BoundedFile.h"
#include "LabelBitmap.h"
#include "LabelBlockCheck.h"
#include "LabelFileLimits.h"
#include "XmlDepthGuard.h"

namespace {
constexpr int kBlockSize = int(sizeof(DownLabelComponent));
constexpr int kQrSize = int(sizeof(QRCodeBlock));

// True when the file is exactly as long as a block of blockSize at blockAt,
// whose width and height stand at sizeAt, then the descriptor bytes, the
// bitmap and, optionally, the QR block.
bool lengthMatches(const QByteArray &bytes, int blockAt, int blockSize, int sizeAt)
{
    if (bytes.size() < blockAt + blockSize)
        return false;
    const auto *data = reinterpret_cast<const uint8_t *>(bytes.constData());
    const int width = qFromLittleEndian<int16_t>(data + blockAt + sizeAt);
    const int height = qFromLittleEndian<int16_t>(data + blockAt + sizeAt + 2);
    if (width < 0 || height < 0)
        return false;
    const qint64 expected = qint64(blockAt) + blockSize + LabelFileReader::DescriptorSize + qint64(width) * height / 8;
    return bytes.size() == expected || bytes.size() == expected + kQrSize;
}

void raiseKind(DownLabelComponent *block)
{
    if (block->kind <= 5)
        block->kind = 6;
}

// A label whose records leave their ranges is not handed on to a scale.
LabelFileReader::Result checked(const LabelPayload &label, LabelPayload *out, QString *fault)
{
    const LabelBlockCheck::Fault found = LabelBlockCheck::check(label.block);
    if (!found.ok()) {
        if (fault)
            *fault = found.message();
        return LabelFileReader::OutOfRange;
    }
    *out = label;
    return LabelFileReader::Ok;
}

bool readFile(const QString &path, qint64 maxBytes, QByteArray *bytes, LabelFileReader::Result *result,
    QString *fault)
{
    if (path.isEmpty()) {
        *result = LabelFileReader::Missing;
        return false;
    }
    QString why;
    const BoundedFile::Status status = BoundedFile::readBytes(path, maxBytes, bytes, &why);
    switch (status) {
    case BoundedFile::Read:
        return true;
    case BoundedFile::Missing:
        *result = LabelFileReader::Missing;
        return false;
    case BoundedFile::TooLarge:
    case BoundedFile::Unsettled:
        *result = status == BoundedFile::TooLarge ? LabelFileReader::TooLarge : LabelFileReader::Unsettled;
        if (fault)
            *fault = why;
        return false;
    default:
        *result = LabelFileReader::OpenFailed;
        if (fault)
            *fault = why;
        return false;
    }
}
}

void convertPackedLabelBlock(const uint8_t *packed, DownLabelComponent *out)
{
    if (!packed || !out)
        return;
    out->kind = packed[0];
    out->width = qFromLittleEndian<int16_t>(packed + 1);
    out->height = qFromLittleEndian<int16_t>(packed + 3);
    for (int r = 0; r < kPartRecordCount; ++r) {
        const uint8_t *src = packed + 5 + 16 * r;
        auto *dst = reinterpret_cast<uint8_t *>(&out->parts[r]);
        dst[0] = src[0];
        std::memcpy(dst + 2, src + 2, 12);
    }
    out->printDirection = packed[501];
    out->reserved2 = packed[502];
}

bool LabelFileReader::isXml(const QString &path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("qlx"), Qt::CaseInsensitive) == 0;
}

LabelFileReader::Result LabelFileReader::read(const QString &path, LabelPayload *out, QString *fault)
{
    return isXml(path) ? readXml(path, out, fault) : readBinary(path, out, fault);
}

LabelFileReader::Result LabelFileReader::readBinary(const QString &path, LabelPayload *out, QString *fault)
{
    QByteArray bytes;
    Result result = Ok;
    if (!readFile(path, LabelFileLimits::MaxBinaryBytes, &bytes, &result, fault))
        return result;
    return readBinary(bytes, out, fault);
}

LabelFileReader::Result LabelFileReader::readBinary(const QByteArray &bytes, LabelPayload *out, QString *fault)
{
    const qint64 size = bytes.size();
    if (size > LabelFileLimits::MaxBinaryBytes) {
        if (fault)
            *fault = BoundedFile::tooManyBytes(LabelFileLimits::MaxBinaryBytes);
        return TooLarge;
    }
    const auto *data = reinterpret_cast<const uint8_t *>(bytes.constData());
    // Too short for the magic, a block and its descriptor: no label at all
    // (a file just named in the scale table is empty), never a blank one.
    if (size <= 513)
        return Empty;
    int blockAt;
    if (bytes.startsWith("BL"))
        blockAt = 4;
    else if (bytes.startsWith("AL"))
        blockAt = 2;
    else
        return Unresolved;

    LabelPayload label;
    // A value above 30 where the block's kind and spare byte stand means the
    // older packed block, whose second byte is the width's low byte. That
    // byte is 0 for widths of whole 256 dots: the length then decides.
    bool packed = qFromLittleEndian<uint16_t>(data + blockAt) > 30;
    if (!packed && !lengthMatches(bytes, blockAt, kBlockSize, 2) && lengthMatches(bytes, blockAt, PackedBlockSize, 1))
        packed = true;
    const int blockSize = packed ? PackedBlockSize : kBlockSize;
    qint64 pos = blockAt + blockSize;
    if (pos + DescriptorSize > size)
        return Unresolved;
    if (packed)
        convertPackedLabelBlock(data + blockAt, &label.block);
    else
        std::memcpy(&label.block, data + blockAt, kBlockSize);
    raiseKind(&label.block);
    pos += DescriptorSize;

    if (label.block.width <= 0 || label.block.height <= 0)
        return Unresolved;
    const qint64 n = qint64(label.block.width) * label.block.height / 8;
    // Less than a byte of picture: the link would leave it out unsaid.
    if (n == 0)
        return Empty;
    if (pos + n > size)
        return Unresolved;
    label.bitmap = bytes.mid(int(pos), int(n));
    pos += n;
    if (pos + kQrSize <= size)
        std::memcpy(&label.qr, data + pos, kQrSize);
    return checked(label, out, fault);
}

LabelFileReader::Result LabelFileReader::readXml(const QString &path, LabelPayload *out, QString *fault)
{
    QByteArray bytes;
    Result result = Ok;
    if (!readFile(path, LabelFileLimits::MaxXmlBytes, &bytes, &result, fault))
        return result;
    return readXml(bytes, out, fault);
}

LabelFileReader::Result LabelFileReader::readXml(const QByteArray &bytes, LabelPayload *out, QString *fault)
{
    switch (LabelFileLimits::checkXml(bytes, fault)) {
    case XmlDepthGuard::Fits:
        break;
    case XmlDepthGuard::TooLarge:
        return TooLarge;
    default:
        return ParseFailed;
    }
    QDomDocument doc(QStringLiteral("ZQLabel"));
    if (!doc.setContent(bytes))
        return ParseFailed;
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("Labels"))
        return ParseFailed;

    LabelPayload label;
    bool sawLabel = false;
    bool sawBlock = false;
    // The first label is the one sent, as the editor opens it; of its
    // Components elements the first, as the editor reads it.
    const QDomElement el = root.firstChildElement(QStringLiteral("Label"));
    if (!el.isNull()) {
        bool okW = false, okH = false;
        const int w = el.attribute(QStringLiteral("LabelWidth")).toInt(&okW);
        const int h = el.attribute(QStringLiteral("LabelHeight")).toInt(&okH);
        // Only sizes the editor makes and the label packets can carry, checked
        // before anything is multiplied or allocated.
        if (!okW || !okH || w <= 0 || h <= 0 || !LabelBitmap::sizeFitsMm(w, h))
            return ParseFailed;
        const int mapSize = w * h * 8;
        label.bitmap = QByteArray(mapSize, '\0');
        sawLabel = true;
        const QDomElement part = el.firstChildElement(QStringLiteral("Components"));
        for (QDomElement c = part.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            const QByteArray payload = QByteArray::fromBase64(c.attribute(QStringLiteral("data")).toLatin1());
            if (c.tagName() == QLatin1String("Component")) {
                if (payload.size() < kBlockSize)
                    return ParseFailed;
                std::memcpy(&label.block, payload.constData(), kBlockSize);
                raiseKind(&label.block);
                sawBlock = true;
            } else if (c.tagName() == QLatin1String("QRData")) {
                if (payload.size() < kQrSize)
                    return ParseFailed;
                std::memcpy(&label.qr, payload.constData(), kQrSize);
            } else if (c.tagName() == QLatin1String("BaseMap")) {
                if (payload.size() < mapSize)
                    return ParseFailed;
                label.bitmap = payload.left(mapSize);
            }
        }
    }
    if (!sawLabel)
        return Empty;
    // Records come only with a Component element.
    if (sawBlock)
        return checked(label, out, fault);
    *out = label;
    return Ok;
}

QString LabelFileReader::reason(Result result, const QString &fault)
{
    switch (result) {
    case Ok:
        return QString();
    case Missing:
        return tr("it does not exist");
    case OpenFailed:
        // The system's reason where there is one (no right to read it, a folder).
        return fault.isEmpty() ? tr("it cannot be opened") : fault;
    case Unresolved:
        return tr("the file could not be resolved as a label");
    case ParseFailed:
        return tr("it is not a label file the manager can read");
    case Empty:
        return tr("it holds no label");
    case OutOfRange:
    case TooLarge:
    case Unsettled:
        if (!fault.isEmpty())
            return fault;
        break;
    }
    return tr("it holds a label the scale cannot take");
}

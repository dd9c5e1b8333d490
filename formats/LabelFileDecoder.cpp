#include "LabelFileDecoder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDomDocument>
#include <QImageReader>
#include <QXmlStreamReader>
#include <QtEndian>
#include <cstring>

#include "BoundedFile.h"
#include "LabelBlockCheck.h"
#include "LabelBlockFields.h"
#include "LabelFileLimits.h"
#include "LabelSize.h"
#include "XmlDepthGuard.h"

namespace {
const uint16_t kMagicDL = 0x4C44;
const uint16_t kMagicBL = 0x4C42;
const uint16_t kMagicAL = 0x4C41;

uint16_t u16(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<uint16_t>(bytes.constData() + offset);
}

DecodedLabel refused(DecodedLabel::Status status, const QString &why)
{
    DecodedLabel label;
    label.status = status;
    label.fault = why;
    return label;
}

// True when the file is exactly as long as a block of blockSize at
// blockOffset, whose width and height stand at sizeAt, followed by the
// descriptor bytes, the bitmap and, optionally, the QR block.
bool lengthMatches(const QByteArray &bytes, int blockOffset, int blockSize, int sizeAt)
{
    if (bytes.size() < blockOffset + blockSize)
        return false;
    const int width = int16_t(u16(bytes, blockOffset + sizeAt));
    const int height = int16_t(u16(bytes, blockOffset + sizeAt + 2));
    if (width < 0 || height < 0)
        return false;
    const qint64 expected
        = qint64(blockOffset) + blockSize + LabelFileDecoder::kDescriptorSize + qint64(width) * height / 8;
    return bytes.size() == expected || bytes.size() == expected + LabelFileDecoder::kQrSize;
}

// What every block read from a file gets: a kind the scale knows, and the
// values record 0 always holds.
void normalise(DownLabelComponent &block)
{
    if (block.kind < 6)
        block.kind = 6;
    block.parts[0].chars = 233;
    block.parts[0].rows = 110;
}

// The older blocks: kind, width and height without the spare byte, the 31
// records of 16 bytes from byte 5, then the print direction and spare byte.
void convertOlder(const uint8_t *older, int directionAt, DownLabelComponent *target)
{
    if (!older || !target)
        return;
    target->kind = older[0];
    target->width = qFromLittleEndian<int16_t>(older + 1);
    target->height = qFromLittleEndian<int16_t>(older + 3);
    for (int i = 0; i < kPartRecordCount; ++i) {
        TPart record;
        std::memcpy(&record, older + 5 + 16 * i, sizeof record);
        copyPartFields(record, target->parts[i]);
    }
    target->printDirection = older[directionAt];
    target->reserved2 = older[directionAt + 1];
}

// A label whose records leave their ranges is taken by no program.
DecodedLabel checked(DecodedLabel label)
{
    const LabelBlockCheck::Fault found = LabelBlockCheck::check(label.block);
    if (found.ok())
        return label;
    return refused(DecodedLabel::OutOfRange, found.message());
}

int decimal(const QDomElement &element, const QString &name)
{
    bool ok = false;
    const int value = element.attribute(name).toInt(&ok);
    return ok ? value : 0;
}

QByteArray dataOf(const QDomElement &element)
{
    return QByteArray::fromBase64(element.attribute(QStringLiteral("data")).toLatin1());
}

// Copies the decoded attribute into a record; missing bytes stay zero.
void decodeInto(const QDomElement &element, void *target, int size)
{
    const QByteArray bytes = dataOf(element);
    std::memset(target, 0, size);
    std::memcpy(target, bytes.constData(), qMin(size, bytes.size()));
}

bool isSelectBlock(const QDomElement &element)
{
    return element.tagName() == QLatin1String("Shape")
        && element.attribute(QStringLiteral("type")) == QLatin1String("SelectBlock");
}
}

void LabelFileDecoder::convertOldLabelBlock(const uint8_t *oldBlock, DownLabelComponent *target)
{
    convertOlder(oldBlock, 965, target);
}

void LabelFileDecoder::convertPackedLabelBlock(const uint8_t *packed, DownLabelComponent *target)
{
    convertOlder(packed, 501, target);
}

void convertPackedLabelBlock(const uint8_t *packed, DownLabelComponent *out)
{
    LabelFileDecoder::convertPackedLabelBlock(packed, out);
}

QString LabelFileDecoder::emptyFile()
{
    return QCoreApplication::translate("LabelFileContent", "the file is empty");
}

QString LabelFileDecoder::cutShort(qint64 bytes, qint64 needed)
{
    return QCoreApplication::translate("LabelFileContent", "it is cut short: %1 bytes, where its label needs %2")
        .arg(bytes)
        .arg(needed);
}

QString LabelFileDecoder::sizesDisagree(int widthMm, int heightMm, int widthDots, int heightDots, const QString &other)
{
    return QCoreApplication::translate("LabelFileDecoder",
        "its label has two sizes: the <Label> element says %1 x %2 mm (%3 x %4 dots), %5 says %6 x %7 dots")
        .arg(widthMm)
        .arg(heightMm)
        .arg(widthMm * LabelSize::kDotsPerMm)
        .arg(heightMm * LabelSize::kDotsPerMm)
        .arg(other)
        .arg(widthDots)
        .arg(heightDots);
}

DecodedLabel LabelFileDecoder::decodeBinary(const QByteArray &bytes)
{
    // A file too short for the header and the label block holds no label:
    // opening it as an empty 0 x 0 label would let a Save overwrite it, and
    // sending it would send nothing. One longer than the longest label file
    // holds none either.
    if (bytes.isEmpty())
        return refused(DecodedLabel::NoLabel, emptyFile());
    if (bytes.size() > LabelFileLimits::MaxBinaryBytes)
        return refused(DecodedLabel::TooLarge, BoundedFile::tooManyBytes(LabelFileLimits::MaxBinaryBytes));
    const uint16_t magic = bytes.size() >= 2 ? u16(bytes, 0) : 0;
    if (magic != kMagicDL && magic != kMagicBL && magic != kMagicAL)
        return refused(DecodedLabel::Unresolved,
            QCoreApplication::translate("BinaryLabelFile",
                "it is not a label file: it does not begin with DL, BL or AL as a .scr label does"));
    if (bytes.size() <= 513)
        return refused(DecodedLabel::NoLabel,
            QCoreApplication::translate("BinaryLabelFile",
                "it is cut short: %1 bytes, fewer than a label file's header and label block take")
                .arg(bytes.size()));
    int headerLength = 0;
    int selector = 0;
    int blockOffset = 4;
    if (magic == kMagicDL) {
        headerLength = u16(bytes, 2);
    } else if (magic == kMagicBL) {
        headerLength = u16(bytes, 2);
        selector = u16(bytes, 4);
    } else {
        selector = u16(bytes, 2);
        blockOffset = 2;
    }

    DecodedLabel label;
    label.status = DecodedLabel::Unresolved;
    int afterBlock = 0;
    // An older block's second byte is its width's low byte, which is 0 for
    // widths of whole 256 dots: the length then tells the layouts apart, as
    // it tells the two older layouts apart.
    bool older = magic != kMagicDL && selector > 30;
    const bool packedFits = lengthMatches(bytes, blockOffset, kPackedBlockSize, 1);
    const bool oldFits = lengthMatches(bytes, blockOffset, kOldBlockSize, 1);
    if (magic != kMagicDL && !older && !lengthMatches(bytes, blockOffset, kBlockSize, 2) && (packedFits || oldFits))
        older = true;
    if (older) {
        const int size = packedFits && !oldFits ? kPackedBlockSize : kOldBlockSize;
        if (bytes.size() < blockOffset + size)
            return refused(DecodedLabel::Unresolved, cutShort(bytes.size(), blockOffset + size));
        DownLabelComponent read {};
        const auto *at = reinterpret_cast<const uint8_t *>(bytes.constData() + blockOffset);
        if (size == kPackedBlockSize)
            convertPackedLabelBlock(at, &read);
        else
            convertOldLabelBlock(at, &read);
        afterBlock = blockOffset + size;
        normalise(read);
        copyLabelBlockFields(&read, &label.block);
    } else {
        // Taken whole: the alignments and the barcode format stand in the
        // block, and a save writes back what was read.
        std::memcpy(&label.block, bytes.constData() + blockOffset, kBlockSize);
        afterBlock = blockOffset + kBlockSize;
        normalise(label.block);
    }

    // Sizes come from the file: they must fit the scale's frames and the bytes present.
    if (!LabelSize::fits(label.block.width, label.block.height))
        return refused(DecodedLabel::Unresolved, LabelSize::refused(label.block.width, label.block.height));
    const int n = int(label.block.width) * int(label.block.height) / 8;
    const int bitmapOffset = afterBlock + kDescriptorSize;
    if (bytes.size() < bitmapOffset + n)
        return refused(DecodedLabel::Unresolved, cutShort(bytes.size(), bitmapOffset + n));
    label.status = DecodedLabel::Ok;
    label.picture = bytes.mid(bitmapOffset, n);
    label.baseMap = label.picture;
    const int qrOffset = bitmapOffset + n;
    if (bytes.size() >= headerLength + kQrSize + n && bytes.size() >= qrOffset + kQrSize) {
        std::memcpy(&label.qr, bytes.constData() + qrOffset, kQrSize);
        label.hasQr = true;
    }
    return checked(label);
}

bool LabelFileDecoder::readDocument(const QByteArray &bytes, QDomDocument *document, QString *tooLarge)
{
    return LabelFileLimits::checkXml(bytes, tooLarge) == XmlDepthGuard::Fits && document->setContent(bytes);
}

QString LabelFileDecoder::whyNotXml(const QByteArray &bytes)
{
    if (bytes.trimmed().isEmpty())
        return emptyFile();
    if (XmlDepthGuard::check(bytes) == XmlDepthGuard::TooDeep)
        return QCoreApplication::translate("XmlLabelFile", "its elements are nested deeper than %1 levels")
            .arg(XmlDepthGuard::DefaultMaxDepth);
    // A flat reader finds the first fault without nesting, whatever the depth.
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd())
        reader.readNext();
    if (reader.error() == QXmlStreamReader::PrematureEndOfDocumentError)
        return QCoreApplication::translate("XmlLabelFile", "it is cut short: its XML ends at line %1 before the label does")
            .arg(reader.lineNumber());
    if (reader.error() == QXmlStreamReader::NoError)
        return QCoreApplication::translate("XmlLabelFile", "it is not a label file: its XML could not be read");
    return QCoreApplication::translate("XmlLabelFile", "it is not a label file: %1 (line %2, column %3)")
        .arg(reader.errorString())
        .arg(reader.lineNumber())
        .arg(reader.columnNumber());
}

DecodedLabel LabelFileDecoder::decodeXml(const QByteArray &bytes, QDomDocument *document)
{
    QDomDocument parsed;
    QString tooLarge;
    if (!readDocument(bytes, &parsed, &tooLarge)) {
        if (!tooLarge.isEmpty())
            return refused(DecodedLabel::TooLarge, tooLarge);
        DecodedLabel label = refused(DecodedLabel::Unresolved, whyNotXml(bytes));
        label.xml = true;
        return label;
    }
    DecodedLabel label = decodeDocument(parsed);
    if (document && label.ok())
        *document = parsed;
    return label;
}

DecodedLabel LabelFileDecoder::decodeDocument(const QDomDocument &document)
{
    DecodedLabel label = [&document] {
        const QDomElement root = document.documentElement();
        if (root.tagName() != QLatin1String("Labels"))
            return refused(DecodedLabel::Unresolved, QCoreApplication::translate("XmlLabelFile",
                "it is not a label file: its root element is <%1>, not <Labels>")
                    .arg(root.tagName()));
        // A small file may name pictures of many gigabytes: counted before any is decoded.
        const QString tooLarge = picturesTooLarge(document);
        if (!tooLarge.isEmpty())
            return refused(DecodedLabel::TooLarge, tooLarge);
        // One label is read, the first; more labels are left to the editor to name.
        const QDomElement element = root.firstChildElement(QStringLiteral("Label"));
        if (element.isNull())
            return refused(DecodedLabel::NoLabel,
                QCoreApplication::translate("XmlLabelFile", "it holds no <Label> element"));
        const int heightMm = decimal(element, QStringLiteral("LabelHeight"));
        const int widthMm = decimal(element, QStringLiteral("LabelWidth"));
        if (!LabelSize::fitsMm(widthMm, heightMm))
            return refused(DecodedLabel::Unresolved, LabelSize::refusedMm(widthMm, heightMm));
        const int widthDots = widthMm * LabelSize::kDotsPerMm;
        const int heightDots = heightMm * LabelSize::kDotsPerMm;
        const int mapSize = widthDots / 8 * heightDots;

        DecodedLabel read;
        read.picture = QByteArray::fromBase64(element.attribute(QStringLiteral("backgroundPic")).toLatin1());
        read.picture.truncate(mapSize);
        read.picture.append(QByteArray(mapSize - read.picture.size(), '\0'));
        bool hasBlock = false;
        bool hasBaseMap = false;
        // The label's first Components element is read; of its records the last of each kind.
        const QDomElement components = element.firstChildElement(QStringLiteral("Components"));
        // A record without data stands for none.
        for (QDomElement child = components.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            if (child.attribute(QStringLiteral("data")).isEmpty()) {
                continue;
            } else if (child.tagName() == QLatin1String("Component")) {
                hasBlock = true;
                DownLabelComponent block;
                decodeInto(child, &block, sizeof block);
                normalise(block);
                if (decimal(child, QStringLiteral("VerType")) == kVerTypeWhole) {
                    read.block = block;
                } else {
                    read.block = DownLabelComponent {};
                    copyLabelBlockFields(&block, &read.block);
                }
            } else if (child.tagName() == QLatin1String("QRData")) {
                decodeInto(child, &read.qr, sizeof read.qr);
                read.hasQr = true;
            } else if (child.tagName() == QLatin1String("BaseMap")) {
                hasBaseMap = true;
                read.baseMap = dataOf(child);
            }
        }
        if (!hasBlock) {
            // No block: no record placed, and the values every read block gets.
            normalise(read.block);
            read.block.width = qint16(widthDots);
            read.block.height = qint16(heightDots);
        } else if (read.block.width != widthDots || read.block.height != heightDots) {
            return refused(DecodedLabel::Unresolved,
                sizesDisagree(widthMm, heightMm, read.block.width, read.block.height,
                    QCoreApplication::translate("LabelFileDecoder", "its label block (<Component>)")));
        }
        if (!hasBaseMap) {
            read.baseMap = QByteArray(mapSize, '\0');
        } else if (read.baseMap.size() != mapSize) {
            // Rows of another width would print sheared.
            return refused(DecodedLabel::Unresolved,
                QCoreApplication::translate("LabelFileDecoder",
                    "its base map (<BaseMap>) holds %1 bytes, where its label of %2 x %3 mm (%4 rows of %5 bytes) "
                    "takes %6")
                    .arg(read.baseMap.size())
                    .arg(widthMm)
                    .arg(heightMm)
                    .arg(heightDots)
                    .arg(widthDots / 8)
                    .arg(mapSize));
        }
        read.status = DecodedLabel::Ok;
        return hasBlock ? checked(read) : read;
    }();
    label.xml = true;
    return label;
}

QSize LabelFileDecoder::pictureSize(const QString &text)
{
    // The header is at the start: a prefix is decoded first, the whole text
    // only for a format whose header lies further in.
    for (const int length : {4096, int(text.size())}) {
        QByteArray bytes = QByteArray::fromBase64(text.left(length).toLatin1());
        if (bytes.size() < 4 || (bytes.at(0) | bytes.at(1) | bytes.at(2) | bytes.at(3)) == 0)
            return QSize();
        bytes.remove(0, 4);
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::ReadOnly))
            return QSize();
        const QSize size = QImageReader(&buffer).size();
        if (size.isValid() || length >= text.size())
            return size;
    }
    return QSize();
}

QStringList LabelFileDecoder::placedPictureTexts(const QDomDocument &document)
{
    QStringList texts;
    const QDomNodeList pixmaps = document.elementsByTagName(QStringLiteral("Pixmap"));
    for (int i = 0; i < pixmaps.count(); ++i)
        texts << pixmaps.at(i).toElement().attribute(QStringLiteral("pixmap"));
    const QDomNodeList shapes = document.elementsByTagName(QStringLiteral("Shape"));
    for (int i = 0; i < shapes.count(); ++i) {
        const QDomElement shape = shapes.at(i).toElement();
        if (isSelectBlock(shape))
            texts << shape.attribute(QStringLiteral("image"));
    }
    texts.removeAll(QString());
    return texts;
}

qint64 LabelFileDecoder::pictureDots(const QDomDocument &document)
{
    qint64 dots = 0;
    const QDomElement root = document.documentElement();
    // The label's own picture and base map take the label's size, which is
    // bounded before it is read: counted at that size.
    const QDomElement label = root.firstChildElement(QStringLiteral("Label"));
    const qint64 widthMm = decimal(label, QStringLiteral("LabelWidth"));
    const qint64 heightMm = decimal(label, QStringLiteral("LabelHeight"));
    const qint64 labelDots = LabelSize::fitsMm(widthMm, heightMm) ? widthMm * heightMm * 64 : 0;
    if (label.hasAttribute(QStringLiteral("backgroundPic")))
        dots += labelDots;
    if (!label.firstChildElement(QStringLiteral("Components")).firstChildElement(QStringLiteral("BaseMap")).isNull())
        dots += labelDots;
    // Placed pictures and lifted blocks, wherever they stand.
    for (const QString &text : placedPictureTexts(document)) {
        const QSize size = pictureSize(text);
        if (size.isValid())
            dots += qint64(size.width()) * size.height();
    }
    return dots;
}

QString LabelFileDecoder::picturesTooLarge(const QDomDocument &document)
{
    return pictureDots(document) <= LabelFileLimits::MaxPictureDots ? QString() : LabelFileLimits::tooManyPictureDots();
}

#include "BinaryLabelFile.h"

#include <QCoreApplication>
#include <cstring>

#include "BoundedFile.h"
#include "LabelBitmap.h"
#include "LabelFileLimits.h"
#include "LabelRecords.h"
#include "SafeFileWriter.h"

namespace {
const uint16_t kMagicDL = 0x4C44;
const uint16_t kMagicBL = 0x4C42;
const uint16_t kMagicAL = 0x4C41;
const int kReservedBytes = 8;

QString notALabel()
{
    return QCoreApplication::translate("BinaryLabelFile",
        "it is not a label file: it does not begin with DL, BL or AL as a .scr label does");
}

uint16_t u16(const QByteArray &bytes, int offset)
{
    return uint16_t(uint8_t(bytes.at(offset)) | (uint8_t(bytes.at(offset + 1)) << 8));
}

// True when the file is exactly as long as a block of blockSize at
// blockOffset, whose width and height stand at sizeAt, followed by the
// reserved bytes, the bitmap and, optionally, the QR block.
bool lengthMatches(const QByteArray &bytes, int blockOffset, int blockSize, int sizeAt)
{
    if (bytes.size() < blockOffset + blockSize)
        return false;
    const int width = int16_t(u16(bytes, blockOffset + sizeAt));
    const int height = int16_t(u16(bytes, blockOffset + sizeAt + 2));
    if (width < 0 || height < 0)
        return false;
    const qint64 expected = qint64(blockOffset) + blockSize + kReservedBytes + qint64(width) * height / 8;
    return bytes.size() == expected || bytes.size() == expected + qint64(sizeof(QRCodeBlock));
}

void normalise(DownLabelComponent &block)
{
    if (block.kind < 6)
        block.kind = 6;
    block.parts[0].chars = 233;
    block.parts[0].rows = 110;
}
}

void BinaryLabelFile::convertOldLabelBlock(const uint8_t *oldBlock, DownLabelComponent *target)
{
    if (!oldBlock || !target)
        return;
    target->kind = oldBlock[0];
    std::memcpy(&target->width, oldBlock + 1, 2);
    std::memcpy(&target->height, oldBlock + 3, 2);
    for (int i = 0; i < kPartRecordCount; ++i) {
        TPart record;
        std::memcpy(&record, oldBlock + 5 + 16 * i, sizeof record);
        copyPartFields(record, target->parts[i]);
    }
    target->printDirection = oldBlock[965];
    target->reserved2 = oldBlock[966];
}

QByteArray BinaryLabelFile::encode(const DownLabelComponent &block, const QByteArray &baseMap, const QRCodeBlock &qr)
{
    const int n = qMax(0, int(block.width) * int(block.height) / 8);
    QByteArray bytes;
    bytes.reserve(1540 + n);
    bytes.append("BL", 2);
    bytes.append(char(0x02)).append(char(0x02));  // 514: bytes from offset 2 up to the bitmap
    // The block's spare second byte stands where readers of "BL" look for
    // the older block's width: anything but 0 there would be read as one.
    DownLabelComponent written = block;
    written.reserved = 0;
    bytes.append(reinterpret_cast<const char *>(&written), sizeof written);
    bytes.append(QByteArray(kReservedBytes, '\0'));
    QByteArray bitmap = baseMap.left(n);
    bitmap.append(QByteArray(n - bitmap.size(), '\0'));
    bytes.append(bitmap);
    bytes.append(reinterpret_cast<const char *>(&qr), sizeof qr);
    return bytes;
}

bool BinaryLabelFile::write(const QString &path, const DownLabelComponent &block, const QByteArray &baseMap,
    const QRCodeBlock &qr, QString *error)
{
    // A size the reader refuses is not written, let alone at its full length.
    if (!LabelBitmap::sizeFits(block.width, block.height)) {
        if (error)
            *error = SafeFileWriter::tr("Cannot write the file %1: %2")
                         .arg(path, LabelBitmap::sizeRefused(block.width, block.height));
        return false;
    }
    return SafeFileWriter::write(path, encode(block, baseMap, qr), error);
}

LabelFileContent BinaryLabelFile::read(const QString &path)
{
    LabelFileContent content;
    if (path.isEmpty())
        return content;  // Ignored
    QByteArray bytes;
    QString why;
    switch (BoundedFile::readBytes(path, LabelFileLimits::MaxBinaryBytes, &bytes, &why)) {
    case BoundedFile::Read:
        return decode(bytes);
    case BoundedFile::TooLarge:
        return LabelFileContent::refused(why);
    default:
        // Missing, unreadable, or changed while it was read: the reason says which.
        content.status = LabelFileContent::LoadFailed;
        content.fault = why;
        return content;
    }
}

LabelFileContent BinaryLabelFile::decode(const QByteArray &bytes)
{
    LabelFileContent content;
    // A file too short for the header and the label block holds no label:
    // opening it as an empty 0 x 0 label would let a Save overwrite it. One
    // longer than the longest label file holds none either.
    if (bytes.isEmpty())
        return LabelFileContent::unresolved(LabelFileContent::emptyFile());
    if (bytes.size() > LabelFileLimits::MaxBinaryBytes)
        return LabelFileContent::refused(BoundedFile::tooManyBytes(LabelFileLimits::MaxBinaryBytes));
    const uint16_t magic = bytes.size() >= 2 ? u16(bytes, 0) : 0;
    if (magic != kMagicDL && magic != kMagicBL && magic != kMagicAL)
        return LabelFileContent::unresolved(notALabel());
    if (bytes.size() <= 513)
        return LabelFileContent::unresolved(
            QCoreApplication::translate("BinaryLabelFile",
                "it is cut short: %1 bytes, fewer than a label file's header and label block take")
                .arg(bytes.size()));
    content.status = LabelFileContent::Unresolved;
    int headerLength = 0;
    int selector = 0;
    int blockOffset = 0;
    if (magic == kMagicDL) {
        headerLength = u16(bytes, 2);
        blockOffset = 4;
    } else if (magic == kMagicBL) {
        headerLength = u16(bytes, 2);
        selector = u16(bytes, 4);
        blockOffset = 4;
    } else if (magic == kMagicAL) {
        selector = u16(bytes, 2);
        blockOffset = 2;
    } else {
        return content;
    }

    DownLabelComponent block;
    std::memset(&block, 0, sizeof block);
    int afterBlock = 0;
    // The older block's second byte is its width's low byte, which is 0 for
    // widths of whole 256 dots: the length then tells the layouts apart.
    bool older = magic != kMagicDL && selector > 30;
    if (magic != kMagicDL && !older && !lengthMatches(bytes, blockOffset, int(sizeof block), 2)
        && lengthMatches(bytes, blockOffset, kOldBlockSize, 1))
        older = true;
    if (older) {
        if (bytes.size() < blockOffset + kOldBlockSize)
            return LabelFileContent::unresolved(LabelFileContent::cutShort(bytes.size(), blockOffset + kOldBlockSize));
        DownLabelComponent read;
        std::memset(&read, 0, sizeof read);
        convertOldLabelBlock(reinterpret_cast<const uint8_t *>(bytes.constData() + blockOffset), &read);
        afterBlock = blockOffset + kOldBlockSize;
        normalise(read);
        copyLabelBlockFields(&read, &block);
    } else {
        // Taken whole, as the manager sends it: the alignments and the
        // barcode format stand in the block, and a save writes back what was
        // read, not zeros in their place.
        std::memcpy(&block, bytes.constData() + blockOffset, sizeof block);
        afterBlock = blockOffset + int(sizeof block);
        normalise(block);
    }

    // Sizes come from the file: they must fit the scale's frames and the bytes present.
    if (!LabelBitmap::sizeFits(block.width, block.height))
        return LabelFileContent::unresolved(LabelBitmap::sizeRefused(block.width, block.height));
    const int n = int(block.width) * int(block.height) / 8;
    const int bitmapOffset = afterBlock + kReservedBytes;
    if (bytes.size() < bitmapOffset + n)
        return LabelFileContent::unresolved(LabelFileContent::cutShort(bytes.size(), bitmapOffset + n));

    content.status = LabelFileContent::Ok;
    content.block = block;
    content.hasPicture = true;
    content.picture = LabelBitmap::alphaImage(bytes.mid(bitmapOffset, n), block.width, block.height);
    const int qrOffset = bitmapOffset + n;
    if (bytes.size() >= headerLength + 1024 + n && bytes.size() >= qrOffset + int(sizeof content.qr))
        std::memcpy(&content.qr, bytes.constData() + qrOffset, sizeof content.qr);
    content.checkRanges();
    return content;
}

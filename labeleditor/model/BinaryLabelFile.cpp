#include "BinaryLabelFile.h"

#include <QCoreApplication>
#include <cstring>

#include "BoundedFile.h"
#include "LabelFileDecoder.h"
#include "LabelFileLimits.h"
#include "LabelRecords.h"
#include "SafeFileWriter.h"

namespace {
const int kReservedBytes = 8;
}

void BinaryLabelFile::convertOldLabelBlock(const uint8_t *oldBlock, DownLabelComponent *target)
{
    LabelFileDecoder::convertOldLabelBlock(oldBlock, target);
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
    if (!LabelSize::fits(block.width, block.height)) {
        if (error)
            *error = SafeFileWriter::tr("Cannot write the file %1: %2")
                         .arg(path, LabelSize::refused(block.width, block.height));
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
    // Read as the manager reads it, so the label opened is the label sent.
    return LabelFileContent::fromDecoded(LabelFileDecoder::decodeBinary(bytes));
}

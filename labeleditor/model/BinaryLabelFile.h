#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "LabelFileContent.h"
#include "LabelFileDecoder.h"

// The binary label file: magic, header length, label block, 8 reserved bytes,
// the base map and the QR block. Written as "BL"; "DL", "BL" and "AL" files
// with current or older label blocks are read.
class BinaryLabelFile
{
public:
    static constexpr int kOldBlockSize = LabelFileDecoder::kOldBlockSize;

    // The file's bytes; the bitmap is cut or zero-padded to width x height / 8.
    static QByteArray encode(const DownLabelComponent &block, const QByteArray &baseMap, const QRCodeBlock &qr);
    // False when the file cannot be written whole, or the block's size is
    // one no reader takes; the old file is kept then, and *error (when
    // given) names the file and the reason.
    static bool write(const QString &path, const DownLabelComponent &block, const QByteArray &baseMap,
        const QRCodeBlock &qr, QString *error = nullptr);
    // LoadFailed when the file cannot be opened; Unresolved when it holds no
    // label (unknown magic, cut short, 513 bytes or less, absurd size).
    static LabelFileContent read(const QString &path);
    static LabelFileContent decode(const QByteArray &bytes);
    static void convertOldLabelBlock(const uint8_t *oldBlock, DownLabelComponent *target);
};

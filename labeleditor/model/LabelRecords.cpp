/*
 * Defines the editor's global label state: the label block, the QR block and the picture, plus a
 * saved copy of the block used to detect changes. It also holds small helpers for field widths,
 * the default QR block and unpacking 1-bit rows. The static asserts tie the record layout to fixed
 * byte offsets, so a change to the structs fails the build.
 */
#include "LabelRecords.h"

#include <cstddef>
#include <cstring>

DownLabelComponent theLabelBlock = {};
QRCodeBlock theQrBlock = defaultQrBlock();
QImage theLabelImage;

static_assert(offsetof(DownLabelComponent, parts) == 6, "records start at byte 6");
static_assert(offsetof(DownLabelComponent, printDirection) == 502, "print direction at byte 502");
static_assert(offsetof(QRCodeBlock, mask) == 16, "mask at byte 16");
static_assert(offsetof(QRCodeBlock, qrTemplate) == 256, "template at byte 256");
static_assert(offsetof(TPart, Black_Print) == 14, "Black_Print at byte 14");

bool printWeightUnit = true;

namespace {
DownLabelComponent theSavedLabelBlock = {};
}

void snapshotLabelBlock()
{
    theSavedLabelBlock = theLabelBlock;
}

bool labelBlockChanged()
{
    // Compares the whole struct byte by byte, so writing back a value that was already there
    // leaves it unchanged.
    return std::memcmp(&theSavedLabelBlock, &theLabelBlock, sizeof theLabelBlock) != 0;
}

int fieldWidthDots(TPartName n)
{
    // The layout is built afresh on every call from the current block, cell width and weight-unit
    // flag, so it reflects the latest edits.
    DataFieldLayout layout(theLabelBlock, theQrBlock.cellWidth, printWeightUnit);
    return layout.fieldWidthDots(n);
}

int componentWidth(TPartName n)
{
    return fieldWidthDots(n);
}

QRCodeBlock defaultQrBlock()
{
    QRCodeBlock block;
    // Zeroing first leaves every field and template byte that is not set below at zero.
    std::memset(&block, 0, sizeof block);
    block.marker[0] = 0xA1;
    block.marker[1] = 0xB2;
    block.errLevel = 1;
    block.cellWidth = 1;
    // Slot 0: text "ABC" (written without its terminating zero), slot 1: end.
    const uint8_t entries[] = {0xFE, 0xFE, 0x00, 0x01, 'A', 'B', 'C', 0xFE, 0xFE, 0x01, 0x00};
    std::memcpy(block.qrTemplate, entries, sizeof entries);
    return block;
}

void unpackMonoBitmap(uint8_t destination[], const uint8_t source[], int bytesPerRow, int rows)
{
    if (rows <= 0 || bytesPerRow <= 0 || !destination || !source)
        return;
    // The destination needs total * 8 bytes: 2 bytes a row over 3 rows unpack 6 bytes into 48.
    const qsizetype total = qsizetype(bytesPerRow) * rows;
    for (qsizetype i = 0; i < total; ++i) {
        const uint8_t byte = source[i];
        for (int bit = 0; bit < 8; ++bit)
            destination[i * 8 + bit] = (byte & (0x80 >> bit)) ? 255 : 0;
    }
}

int LabelModel::hiByte(int value)
{
    // The cast to unsigned makes the shift logical even for negative values: -1 gives 255, and
    // 0x1234 gives 0x12.
    return (unsigned(value) >> 8) & 0xFF;
}

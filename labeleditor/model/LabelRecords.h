#pragma once
#include <QByteArray>
#include <QImage>
#include <cstdint>

#include "DataFieldLayout.h"
#include "DownLabelComponent.h"
#include "LabelBlockFields.h"
#include "QRCodeBlock.h"

// The 1-bit picture of the label without its data fields: rows top to bottom,
// width / 8 bytes a row, most significant bit the leftmost dot, set = black.
struct BaseMap
{
    int width = 0;   // dots, a multiple of 8
    int height = 0;  // dots
    QByteArray bits; // width * height / 8 bytes

    int bytesPerRow() const { return width / 8; }
};

// The editor's one label block, QR block and label picture (GUI thread only).
extern DownLabelComponent theLabelBlock;
extern QRCodeBlock theQrBlock;
extern QImage theLabelImage;

// Whether the unit-price sample carries the weight unit (true until read).
extern bool printWeightUnit;

// Width in dots of field n of the program-wide label block.
int fieldWidthDots(TPartName n);
// The link worker's width of a right-aligned field: exactly fieldWidthDots.
int componentWidth(TPartName n);

// The label block as last opened, saved or made new. The save question
// compares theLabelBlock with it, so whatever control writes a record, the
// change is asked about; writing back what was already there is none.
void snapshotLabelBlock();
bool labelBlockChanged();

// The QR block that New and a fresh QR dialog start from.
QRCodeBlock defaultQrBlock();

// Expands packed rows (MSB first) to one byte per dot: 255 set, 0 clear.
void unpackMonoBitmap(uint8_t destination[], const uint8_t source[], int bytesPerRow, int rows);

namespace LabelModel {
// Bits 8..15 of value. The label model keeps its own byte helper, in its own
// namespace, so that it neither depends on nor collides with the link library's.
int hiByte(int value);
}

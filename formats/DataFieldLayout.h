#pragma once
#include <QString>

#include "DownLabelComponent.h"
#include "TPartName.h"

// Sizes of data fields in dots from their records. The computations write
// back into the records (chars -1 resolved, Name rows, QR steps, a bad barcode
// height index reset), as the scale must get the sizes last computed.
class DataFieldLayout
{
public:
    DataFieldLayout(DownLabelComponent &block, int qrCellWidth, bool weightUnit);

    int fieldWidthDots(int n);
    int fieldHeightDots(int n);

    // 71 dots times 1.00, 0.75, 0.50, 1.25, 1.50, 1.75, 2.00 for index 0..6; others count 0.
    static int barcodeHeightDots(int index);
    static int qrCharsStep(int cellWidth);
    static int qrRowsStep(int cellWidth);
    // Direction code of a record (flags bits 0..3).
    static int direction(const TPart &part) { return part.flags & 0x0F; }
    // Sample text of the Unit Price and Price fields.
    static QString priceSampleText(int chars, const QString &unit, int alignment, int priceDecimals);
    // Rounds halves away from zero.
    static int roundHalfAway(double value);

    // Clears the 31 records and gives each its default (chars, rows); kind,
    // size and print direction stay.
    static void resetRecords(DownLabelComponent &block, int priceDecimals);
    // Defaults of a record being placed at (x, y) dots.
    static void placeRecord(TPart &part, int n, double x, double y, int priceDecimals);

private:
    TPart *record(int n);
    int barcodeHeightOf(TPart &part);

    DownLabelComponent &m_block;
    int m_qrCellWidth;
    bool m_weightUnit;
};

// The width in dots of field n of a given label block (the link worker's own
// copy); the record's computed chars and rows are written back into that block.
int componentWidth(int n, DownLabelComponent &block, bool weightUnit);

// Default (chars, rows) of data-field record `record` (0..30); out-of-range
// records answer (12, 1).
int defaultPartChars(int record);
int defaultPartRows(int record);

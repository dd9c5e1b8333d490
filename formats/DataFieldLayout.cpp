/*
 * Computes each data field's width and height in dots from its record in a label block, and gives
 * defaults for resetting or placing records. A DataFieldLayout refers to the block and holds the
 * QR cell width and the weight-unit choice. Both size methods reach records through record(),
 * where an out-of-range number yields a zeroed scratch record. The static helpers cover the
 * barcode height scale, the QR steps, the price sample text and the default chars and rows.
 * componentWidth runs a layout with cell width 0 over a caller's block.
 */
#include "DataFieldLayout.h"

#include <QtMath>
#include <cstring>

#include "ScaleFont.h"

namespace {
// Indexed by record number. A chars value of -1 is resolved from the block width when a size is
// first computed.
const int kDefaultChars[kPartRecordCount] = {
    233, 8, 9, 8, 9, 8, 8, -1, -1, 10, -1, -1, 9, 12, 12, 12,
    12, 8, 12, 12, -1, 3, 12, 12, 12, 12, 12, 12, 12, 12, 12};
const int kDefaultRows[kPartRecordCount] = {
    110, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 6, 1};
// Indexed by QR cell width 0..9; any other width falls back to 12 chars and 6 rows.
const int kQrChars[10] = {6, 12, 17, 23, 29, 34, 40, 45, 51, 55};
const int kQrRows[10] = {3, 6, 9, 12, 15, 17, 20, 23, 26, 28};
TPart scratchRecord;

// Divisors built from label sizes read from files must never reach zero.
int safeDivisor(int value)
{
    return value > 0 ? value : 1;
}

bool isMessageLike(int n)
{
    return n == PartMessage1 || n == PartMessage2 || n == PartHead || n == PartBottom;
}
}

DataFieldLayout::DataFieldLayout(DownLabelComponent &block, int qrCellWidth, bool weightUnit)
    : m_block(block), m_qrCellWidth(qrCellWidth), m_weightUnit(weightUnit)
{
}

TPart *DataFieldLayout::record(int n)
{
    // Writes into the scratch record are lost, and it is zeroed again on each hand-out.
    if (n < 0 || n >= kPartRecordCount) {
        std::memset(&scratchRecord, 0, sizeof scratchRecord);
        return &scratchRecord;
    }
    return &m_block.parts[n];
}

int DataFieldLayout::barcodeHeightDots(int index)
{
    if (index < 0 || index > 6)
        index = 0;
    // Index 1 gives 3 * 71 / 4 = 53 dots; index 4 gives 2 * 71 / 4 + 71 = 106.
    if (index < 3)
        return (4 - index) * 71 / 4;
    return (index - 2) * 71 / 4 + 71;
}

int DataFieldLayout::barcodeHeightOf(TPart &part)
{
    // A font byte outside 0..6 is written back as 0, so the barcode then measures 71 dots.
    if (part.font < 0 || part.font > 6)
        part.font = 0;
    return barcodeHeightDots(part.font);
}

int DataFieldLayout::qrCharsStep(int cellWidth)
{
    return cellWidth >= 0 && cellWidth < 10 ? kQrChars[cellWidth] : 12;
}

int DataFieldLayout::qrRowsStep(int cellWidth)
{
    return cellWidth >= 0 && cellWidth < 10 ? kQrRows[cellWidth] : 6;
}

int DataFieldLayout::roundHalfAway(double value)
{
    // 2.5 gives 3 and -2.5 gives -3.
    return int(value < 0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5));
}

int DataFieldLayout::fieldWidthDots(int n)
{
    TPart &r = *record(n);
    const int d = direction(r);
    const int f = r.font;
    // Directions 1 and 2 swap the barcode's extents, so its width is its height.
    if (n == PartBarCode)
        return (d == 1 || d == 2) ? barcodeHeightOf(r) : r.chars;
    if (n == PartName && d < 2)
        return m_block.width / 3;
    // The QR field's size follows the cell width at once, or the first
    // layout after a change shows the old size while the record has the new.
    if (n == PartTraceImage)
        r.chars = qint16(qrCharsStep(m_qrCellWidth));
    // In directions 2 and 3 the width is counted in line heights, e of them, with e chosen per
    // field; other directions multiply chars by the font's char width.
    int c = r.chars;
    if (c == -1) {
        c = m_block.width / fontCharWidth(f);
        r.chars = qint16(c);
    }
    // A weight unit appends three characters to the unit price.
    if (n == PartUnitPrice && m_weightUnit)
        c += 3;
    c = qMax(c, 1);
    if (d != 2 && d != 3)
        return c * ScaleFont::charWidth(f);
    int e;
    if (n == PartName) {
        // In directions 2 and 3 the name's rows are recomputed from the block height and stored.
        r.rows = qint16(r.chars / safeDivisor(m_block.height / fontCharWidth(f) + 1) + 1);
        e = r.rows;
    } else if (isMessageLike(n)) {
        e = r.rows;
    } else if (n == PartUnitPrice || n == PartPrice) {
        // The scale shifts these by its own whole-number magnification.
        e = ScaleFont::magnification(f);
    } else {
        e = roundHalfAway(ScaleFont::scaleX(f));
    }
    return e * ScaleFont::lineHeight(f);
}

int DataFieldLayout::fieldHeightDots(int n)
{
    TPart &r = *record(n);
    const int d = direction(r);
    const int f = r.font;
    const int hh = ScaleFont::lineHeight(f);
    if (n == PartBarCode)
        return (d == 1 || d == 2) ? r.chars : barcodeHeightOf(r);
    if (n == PartTraceImage) {
        r.rows = qint16(qrRowsStep(m_qrCellWidth));
        return r.rows * hh;
    }
    // The rows as read are kept, so a record that arrived with rows of 0 or less leaves with 1
    // even after the branches below rewrite rows.
    const int readRows = r.rows;
    int v = readRows;
    int multiplier = hh;
    if (r.chars == -1) {
        r.rows = 1;
    } else if (n == PartName) {
        r.rows = qint16(r.chars / safeDivisor(m_block.width / fontCharWidth(f) + 1) + 1);
        if (d == 2 || d == 3)
            r.rows = qint16(m_block.height / safeDivisor(hh * 2));
    } else if (d == 2 || d == 3) {
        // In directions 2 and 3 the height is counted in character widths (a fixed 24 for font
        // 17), over chars or over the rows the block height allows.
        multiplier = f == 17 ? 24 : ScaleFont::charWidth(f);
        if (isMessageLike(n))
            v = m_block.height / fontCharWidth(f);
        else if (n == PartUnitPrice)
            v = m_weightUnit ? r.chars + 3 : r.chars;
        else
            v = r.chars;
    }
    if (readRows <= 0)
        r.rows = 1;
    // Temporary information is two units taller than its count.
    if (n == PartTemporaryInformation)
        return (v + 2) * multiplier;
    return v * multiplier;
}

QString DataFieldLayout::priceSampleText(int chars, const QString &unit, int alignment, int priceDecimals)
{
    const int p = priceDecimals;
    if (p >= chars)
        return QString(qMax(chars, 0), QLatin1Char('X'));
    QString digits;
    if (p == 0) {
        digits = QStringLiteral("XXX");
    } else {
        // For chars 6 and 2 decimals this gives "X.XX"; for chars 3 and 2 decimals, chars - p is
        // 1, so "X.X".
        const int tail = chars - p <= 1 ? chars - p : p;
        digits = QStringLiteral("X.") + QString(qMax(tail, 0), QLatin1Char('X'));
    }
    if (alignment == 0 || alignment == 1)
        return digits + unit;
    // Right alignment pads with chars - digits + 1 spaces: 3 spaces for chars 6 and "X.XX". Other
    // alignment values give an empty string.
    if (alignment == 2)
        return QString(qMax(chars - digits.size() + 1, 0), QLatin1Char(' ')) + digits + unit;
    return QString();
}

void DataFieldLayout::resetRecords(DownLabelComponent &block, int priceDecimals)
{
    // Clears every byte of the records, placed state, positions, fonts and flags included, before
    // the defaults go in.
    std::memset(block.parts, 0, sizeof block.parts);
    for (int i = 0; i < kPartRecordCount; ++i) {
        block.parts[i].chars = qint16(defaultPartChars(i));
        block.parts[i].rows = qint16(defaultPartRows(i));
    }
    // With one or two price decimals the three price fields take 10 chars.
    if (priceDecimals == 1 || priceDecimals == 2) {
        block.parts[PartUnitPrice].chars = 10;
        block.parts[PartPrice].chars = 10;
        block.parts[PartRebate].chars = block.parts[PartPrice].chars;
    }
}

void DataFieldLayout::placeRecord(TPart &part, int n, double x, double y, int priceDecimals)
{
    int chars = defaultPartChars(n);
    if ((priceDecimals == 1 || priceDecimals == 2) && (n == PartUnitPrice || n == PartPrice || n == PartRebate))
        chars = 10;
    part.chars = qint16(chars);
    part.rows = qint16(defaultPartRows(n));
    part.Black_Print = 0;
    // Flags set direction code 1 for every field except the barcode, which takes 0.
    part.flags = n == PartBarCode ? 0 : 1;
    part.font = 0;
    if (n >= PartName && n <= PartWeight)
        part.font = 2;
    else if (n == PartPrice)
        part.font = 3;
    else if (n == PartTemporaryInformation)
        part.font = 1;
    // A record whose default chars is -1 starts at x 0, whatever x was given.
    part.x = qint16(defaultPartChars(n) == -1 ? 0 : int(x));
    part.y = qint16(int(y));
}

int componentWidth(int n, DownLabelComponent &block, bool weightUnit)
{
    // A cell width of 0 makes a QR field take kQrChars[0], 6 chars.
    DataFieldLayout layout(block, 0, weightUnit);
    return layout.fieldWidthDots(n);
}

int defaultPartChars(int record)
{
    return record >= 0 && record < kPartRecordCount ? kDefaultChars[record] : 12;
}

int defaultPartRows(int record)
{
    return record >= 0 && record < kPartRecordCount ? kDefaultRows[record] : 1;
}

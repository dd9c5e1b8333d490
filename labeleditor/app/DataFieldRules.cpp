/*
 * Answers the data-field property panel's questions about one field of a label block: which
 * widgets and scale fonts it takes, how direction codes map to list entries, and how large its
 * character and row counts may grow. The limits come from measuring: fieldSize lays out a copy of
 * the block with DataFieldLayout, and mostThatFit binary-searches for the largest value that,
 * written into a further copy, keeps the field on the label. Blocks passed in are const and never
 * changed.
 */
#include "DataFieldRules.h"

#include <QtGlobal>
#include <initializer_list>

#include "DataFieldLayout.h"
#include "LabelBlockCheck.h"
#include "ScaleFont.h"
#include "TPart.h"
#include "TPartName.h"

namespace {

// Linear scan of the listed ids; an empty list gives false.
bool oneOf(int field, std::initializer_list<int> fields)
{
    for (int f : fields)
        if (f == field)
            return true;
    return false;
}

} // namespace

bool DataFieldRules::isRecord(int field)
{
    // Callers below return 1 or an empty QSize for ids outside this range instead of indexing
    // parts.
    return field >= 0 && field < kPartRecordCount;
}

bool DataFieldRules::scaleFontAllowed(int field, int fontId)
{
    // Only font ids 3 and 17 are limited, each to its own fields; every other font suits every
    // field.
    if (fontId == 3)
        return oneOf(field, {PartPrice, PartLFCode, PartRebate});
    if (fontId == 17)
        return oneOf(field, {PartUnitPrice, PartWeight, PartPrice, PartTare, PartShelfLife, PartIceContent});
    return true;
}

bool DataFieldRules::enables(Widget widget, int field, int directionCode)
{
    switch (widget) {
    case LeftPos:
        return !oneOf(field, {PartUnitPrice, PartPrice, PartHead});
    case TopPos:
        return true;
    case Rows:
        return oneOf(field, {PartMessage1, PartMessage2, PartBottom, PartTemporaryInformation, PartTraceImage, PartPL});
    case Chars:
        return showsChars(field);
    case Direction:
        return !oneOf(field, {PartTemporaryInformation, PartTraceImage});
    case ScaleFonts:
        return !oneOf(field, {PartBarCode, PartTemporaryInformation});
    case BarcodeSize:
        return field == PartBarCode;
    case Alignment:
        // The name offers alignment only for direction codes 0 and 1, the codes alignName moves
        // along x.
        return oneOf(field, {PartBarCode, PartUnitPrice, PartPrice})
            || (field == PartName && directionCode <= 1);
    case FontStyle:
        return !oneOf(field, {PartBarCode, PartTraceImage});
    }
    return false;
}

bool DataFieldRules::showsChars(int field)
{
    return oneOf(field, {PartName, PartUnitPrice, PartPrice, PartMessage1, PartMessage2, PartHead, PartBottom,
                            PartTemporaryInformation, PartTraceImage, PartPL});
}

int DataFieldRules::nameRows(int chars, int widthDots, int fontId)
{
    // Each row holds widthDots / charWidth + 1 characters: 20 characters, 100 dots and a 12-dot
    // font give 9 per row and 20 / 9 + 1 = 3 rows; 18 characters also give 3.
    return chars / (widthDots / fontCharWidth(fontId) + 1) + 1;
}

int DataFieldRules::maxChars(int field, const DownLabelComponent &block, int qrCellWidth, bool weightUnit)
{
    if (!isRecord(field))
        return 1;
    const TPart &part = block.parts[field];
    const int width = qMax(0, int(block.width));
    const int height = qMax(0, int(block.height));
    int most;
    // For the name, the trailing - 1 keeps nameRows at kMaxRows: with 9 per row, 9 * kMaxRows - 1
    // gives (9 * kMaxRows - 1) / 9 + 1 = kMaxRows rows, where 9 * kMaxRows would give one more.
    if (field == PartUnitPrice || field == PartPrice) {
        most = LabelBlockCheck::kMaxPriceChars;
    } else if (field == PartName) {
        // The name's rows follow from the label width whatever its direction.
        most = LabelBlockCheck::kMaxRows * (width / fontCharWidth(part.font) + 1) - 1;
    } else {
        // The low four bits of flags hold the direction code; codes 2 and 3, which alignName moves
        // along y, run along the height.
        const int code = part.flags & 0x0F;
        most = qMax(1, ((code == 2 || code == 3) ? height : width) / fontCharWidth(part.font));
    }
    // The bound above only caps the search; the name's rows change with each trial count so its
    // measured height grows too.
    return mostThatFit(field, block, qrCellWidth, weightUnit, most, [&block, field](TPart &p, int chars) {
        p.chars = int16_t(chars);
        // The name's rows follow its count, as the width edit sets them.
        if (field == PartName)
            p.rows = int16_t(nameRows(chars, block.width, p.font));
    });
}

int DataFieldRules::maxRows(int field, const DownLabelComponent &block, int qrCellWidth, bool weightUnit)
{
    if (!isRecord(field))
        return 1;
    return mostThatFit(field, block, qrCellWidth, weightUnit, LabelBlockCheck::kMaxRows,
        [](TPart &p, int rows) { p.rows = int16_t(rows); });
}

QSize DataFieldRules::fieldSize(int field, const DownLabelComponent &block, int qrCellWidth, bool weightUnit)
{
    if (!isRecord(field))
        return QSize();
    // The layout may update the block it is given, so it measures a copy.
    DownLabelComponent copy = block;
    DataFieldLayout layout(copy, qrCellWidth, weightUnit);
    const int width = layout.fieldWidthDots(field);
    return QSize(width, layout.fieldHeightDots(field));
}

bool DataFieldRules::stillFits(int field, const DownLabelComponent &before, const DownLabelComponent &after,
    int qrCellWidth, bool weightUnit)
{
    const QSize was = fieldSize(field, before, qrCellWidth, weightUnit);
    const QSize is = fieldSize(field, after, qrCellWidth, weightUnit);
    // Each side passes by lying within the label or by being no larger than before: a field 500
    // dots wide on a 448-dot label passes if it was already 500 wide.
    return (is.width() <= after.width || is.width() <= was.width())
        && (is.height() <= after.height || is.height() <= was.height());
}

int DataFieldRules::mostThatFit(int field, const DownLabelComponent &block, int qrCellWidth, bool weightUnit,
    int most, const std::function<void(TPart &, int)> &set)
{
    const auto size = [&](int value) {
        DownLabelComponent copy = block;
        set(copy.parts[field], value);
        return fieldSize(field, copy, qrCellWidth, weightUnit);
    };
    // A side the value does not change (too large already at the least
    // value, from the font) is no reason to refuse a value.
    const QSize least = size(1);
    const auto fits = [&](int value) {
        const QSize s = size(value);
        return (s.width() <= block.width || s.width() <= least.width())
            && (s.height() <= block.height || s.height() <= least.height());
    };
    // Sizes grow with the value: the largest that fits, by halving.
    int low = 1;
    int high = qMax(1, most);
    while (low < high) {
        // Rounding the middle up lets low advance when it fits: with low 1 and high 2 the middle
        // is 2, so each pass shrinks the range.
        const int middle = low + (high - low + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

void DataFieldRules::alignName(TPart &part, int alignment, int widthDots, int heightDots)
{
    const int w = widthDots;
    const int h = heightDots;
    switch (part.flags & 0x0F) {
    case 0:
    case 1: // "0"
        part.x = int16_t(alignment == Middle ? w / 3 : alignment == Left ? 0 : (2 * w) / 3);
        break;
    case 2: // "90"
        part.y = int16_t(alignment == Middle ? h - 2 * (h / 3) - 30 : alignment == Left ? h - h / 2 : 0);
        break;
    case 3: // "270"
        part.y = int16_t(alignment == Middle ? h - 2 * (h / 3) : alignment == Left ? 0 : 2 * (h / 3));
        break;
    default:
        break;
    }
}

int DataFieldRules::directionIndex(int field, int code)
{
    // Barcode lists take the code as it is; other lists start at code 1 and show code 0 as the
    // same entry.
    if (field == PartBarCode)
        return code;
    return code <= 1 ? 0 : code - 1;
}

int DataFieldRules::directionCode(int field, int index)
{
    // An entry 0 writes code 1, so a stored code 0 comes back as 1.
    return field == PartBarCode ? index : index + 1;
}

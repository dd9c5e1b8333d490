#include "DataFieldRules.h"

#include <QtGlobal>
#include <initializer_list>

#include "LabelBlockCheck.h"
#include "ScaleFont.h"
#include "TPart.h"
#include "TPartName.h"

namespace {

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
    return field >= 0 && field < kPartRecordCount;
}

bool DataFieldRules::scaleFontAllowed(int field, int fontId)
{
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
    return chars / (widthDots / fontCharWidth(fontId) + 1) + 1;
}

int DataFieldRules::maxChars(int field, const TPart &part, int widthDots, int heightDots)
{
    if (field == PartUnitPrice || field == PartPrice)
        return LabelBlockCheck::kMaxPriceChars;
    // The name's rows follow from the label width whatever its direction.
    if (field == PartName)
        return LabelBlockCheck::kMaxRows * (qMax(0, widthDots) / fontCharWidth(part.font) + 1) - 1;
    const int code = part.flags & 0x0F;
    const int across = (code == 2 || code == 3) ? heightDots : widthDots;
    return qMax(1, qMax(0, across) / fontCharWidth(part.font));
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
    if (field == PartBarCode)
        return code;
    return code <= 1 ? 0 : code - 1;
}

int DataFieldRules::directionCode(int field, int index)
{
    return field == PartBarCode ? index : index + 1;
}

#pragma once
#include <QSize>
#include <cstdint>
#include <functional>

#include "DownLabelComponent.h"

// What the data-field property panel may offer and write for each field:
// which scale fonts a field takes, which widgets it enables, and the values
// the alignment and character-count edits derive.
class DataFieldRules
{
public:
    enum Widget {
        LeftPos,
        TopPos,
        Rows,
        Chars,
        Direction,
        ScaleFonts,
        BarcodeSize,
        Alignment, // the format list: barcode format or text alignment
        FontStyle,
    };
    enum NameAlignment { Middle = 0, Left = 1, Right = 2 };

    static constexpr int kEan13Chars = 233;
    static constexpr int kInt25Chars = 328;

    // True when field n has a record in the label block.
    static bool isRecord(int field);
    // "24x72 Number Font" (3) and "64x192 Font" (17) are kept for a few fields.
    static bool scaleFontAllowed(int field, int fontId);
    // Whether the panel enables the widget for a placed field; the alignment
    // list of the name field also depends on its direction code.
    static bool enables(Widget widget, int field, int directionCode = 0);
    // Fields whose character count the width edit shows.
    static bool showsChars(int field);
    // Rows of the name field for chars characters on a label widthDots wide.
    static int nameRows(int chars, int widthDots, int fontId);
    // The most characters the width edit takes for field n of the block (the
    // least is 1): unit price and price carry the count in four bits; the
    // name wraps onto at most as many rows as the row list offers; any other
    // field holds as many as fit across the label in the direction it runs.
    // Of those, only counts with which the field still lies whole on the
    // label as the scale prints it, in the font it has.
    static int maxChars(int field, const DownLabelComponent &block, int qrCellWidth, bool weightUnit);
    // Field n's size in dots as the scale prints it, measured on a copy.
    static QSize fieldSize(int field, const DownLabelComponent &block, int qrCellWidth, bool weightUnit);
    // Whether field n of `after` (another font, height or direction than in
    // `before`) lies whole on the label, or at least sticks out no further.
    static bool stillFits(int field, const DownLabelComponent &before, const DownLabelComponent &after,
        int qrCellWidth, bool weightUnit);
    // The most rows the row list takes for field n: at most the list's 16,
    // and only as many as the label holds in the field's font.
    static int maxRows(int field, const DownLabelComponent &block, int qrCellWidth, bool weightUnit);
    // Moves the name field's record to the alignment for its direction code.
    static void alignName(TPart &part, int alignment, int widthDots, int heightDots);
    // The direction list's entry for a direction code, and the code an entry stores.
    static int directionIndex(int field, int code);
    static int directionCode(int field, int index);

private:
    // The largest value 1..most that, set into field n of a copy of the
    // block, leaves the field whole on the label.
    static int mostThatFit(int field, const DownLabelComponent &block, int qrCellWidth, bool weightUnit, int most,
        const std::function<void(TPart &, int)> &set);
};

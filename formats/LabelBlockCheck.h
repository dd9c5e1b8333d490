#pragma once
#include <QCoreApplication>
#include <QString>

#include "DownLabelComponent.h"

// The ranges of the label block's fields that reach the scale. A label is
// checked when it is taken from a file or an upload and before it is sent:
// a value outside them would reach the scale as something nobody set (a
// 16-bit field cut to the byte the frame carries, a field off the label, a
// font the scale lacks). Records that are not placed are not checked;
// placing one gives it new values.
class LabelBlockCheck
{
    Q_DECLARE_TR_FUNCTIONS(LabelBlockCheck)

public:
    enum Field { None, Kind, PrintDirection, X, Y, Chars, Rows, Font, Flags, Alignment };

    static constexpr int kMinKind = 6;
    static constexpr int kMaxKind = 15;
    // The row list offers "1 Line" to "16 Line".
    static constexpr int kMaxRows = 16;
    // Unit price and price: the digit count travels in four bits beside the
    // alignment; the editor offers 1..10, and 0 sends none.
    static constexpr int kMaxPriceChars = 10;
    static constexpr int kMaxBarcodeHeight = 6;  // height index 0..6
    static constexpr int kMaxFontStyle = 1;      // flags bits 4..7: "Normal", "Bold"

    // The first field found out of its range; ok() when there is none.
    struct Fault
    {
        Field field = None;
        int record = -1;  // the data field 0..30, or -1 for the block's own fields
        int value = 0;
        QString allowed;  // the range, as the message shows it

        bool ok() const { return field == None; }
        // Names the data field, the record field, the value and its range.
        QString message() const;
    };

    static Fault check(const DownLabelComponent &block);

    // Direction codes: the barcode 0..2 ("0", "90", "270"), text fields 0..3.
    static int maxDirectionCode(int record) { return record == PartBarCode ? 2 : 3; }
    // The data field's name as the field list shows it.
    static QString recordName(int record);

private:
    static Fault checkRecord(const DownLabelComponent &block, int record);
};

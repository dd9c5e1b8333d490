/*
 * Checks a label block's values against the ranges its frame can carry and returns the first one
 * outside them as a Fault, which renders itself as a translated message. check tests the block's
 * kind and print direction, then passes each placed record, in record order, to checkRecord.
 * checkRecord tests the corner position, the font, the flags and the field-dependent code byte, in
 * that order. The first failing test ends the search, so a later fault shows only after the
 * earlier one is corrected. Local helpers render the allowed values as decimal ranges or, for
 * flags, as hexadecimal runs.
 */
#include "LabelBlockCheck.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVector>

#include "DataFieldLayout.h"
#include "ScaleFont.h"

namespace {
// Record names in record order, marked for translation under the LabelBlockCheck context so that
// tr in recordName finds them.
const char *const kRecordNames[kPartRecordCount] = {
    QT_TRANSLATE_NOOP("LabelBlockCheck", "BarCode"),
    QT_TRANSLATE_NOOP("LabelBlockCheck", "Name"),
    QT_TRANSLATE_NOOP("LabelBlockCheck", "Unit Price"),
    QT_TRANSLATE_NOOP("LabelBlockCheck", "Weight"),
    QT_TRANSLATE_NOOP("LabelBlockCheck", "Price"),
    QT_TRANSLATE_NOOP("LabelBlockCheck", "Validity"),
    QT_TRANSLATE_NOOP("LabelBlockCheck", "Package"),
    QT_TRANSLATE_NOOP("LabelBlockCheck", "Message1"),
    QT_TRANSLATE_NOOP("LabelBlockCheck", "Message2"),
    QT_TRANSLATE_NOOP("LabelBlockCheck", "LFCode"),
    QT_TRANSLATE_NOOP("LabelBlockCheck", "Head"),
    QT_TRANSLATE_NOOP("LabelBlockCheck", "Bottom"),
    QT_TRANSLATE_NOOP("LabelBlockCheck", "Rebate"),
    QT_TRANSLATE_NOOP("LabelBlockCheck", "Unit Price Rebate"),
    QT_TRANSLATE_NOOP("LabelBlockCheck", "Goods Number"),
    QT_TRANSLATE_NOOP("LabelBlockCheck", "Ascend Number"),
    QT_TRANSLATE_NOOP("LabelBlockCheck", "Sale Number"),
    QT_TRANSLATE_NOOP("LabelBlockCheck", "Sale Date"),
    QT_TRANSLATE_NOOP("LabelBlockCheck", "Tare"),
    QT_TRANSLATE_NOOP("LabelBlockCheck", "Gross Weight"),
    QT_TRANSLATE_NOOP("LabelBlockCheck", "Temporary information"),
    QT_TRANSLATE_NOOP("LabelBlockCheck", "page Number"),
    QT_TRANSLATE_NOOP("LabelBlockCheck", "Valid Time"),
    QT_TRANSLATE_NOOP("LabelBlockCheck", "P-ackage Time"),
    QT_TRANSLATE_NOOP("LabelBlockCheck", "Shelf life"),
    QT_TRANSLATE_NOOP("LabelBlockCheck", "Fabricate date"),
    QT_TRANSLATE_NOOP("LabelBlockCheck", "Clerk No."),
    QT_TRANSLATE_NOOP("LabelBlockCheck", "Ice Content"),
    QT_TRANSLATE_NOOP("LabelBlockCheck", "Production Date"),
    QT_TRANSLATE_NOOP("LabelBlockCheck", "trace image"),
    "",
};

QString span(int low, int high, int base = 10)
{
    // Hexadecimal values are padded to two digits: 10 shows as "0x0a".
    auto text = [base](int v) {
        return base == 16 ? QStringLiteral("0x%1").arg(v, 2, 16, QLatin1Char('0')) : QString::number(v);
    };
    return low == high ? text(low) : text(low) + QStringLiteral("..") + text(high);
}

// Sorted values as runs: 0, 1, 2, 4, 5 gives "0..2, 4..5".
QString spans(const QVector<int> &values, int base = 10)
{
    QStringList runs;
    // Each step extends a run while the next value is one higher; unsorted input only yields more
    // runs.
    for (int i = 0; i < values.size();) {
        int j = i;
        while (j + 1 < values.size() && values[j + 1] == values[j] + 1)
            ++j;
        runs << span(values[i], values[j], base);
        i = j + 1;
    }
    return runs.join(QStringLiteral(", "));
}

bool within(int value, int low, int high)
{
    return value >= low && value <= high;
}

LabelBlockCheck::Fault fault(LabelBlockCheck::Field field, int record, int value, const QString &allowed)
{
    LabelBlockCheck::Fault f;
    f.field = field;
    f.record = record;
    f.value = value;
    f.allowed = allowed;
    return f;
}

QString fieldName(LabelBlockCheck::Field field, int record)
{
    switch (field) {
    case LabelBlockCheck::Kind:
        return LabelBlockCheck::tr("kind");
    case LabelBlockCheck::PrintDirection:
        return LabelBlockCheck::tr("print direction");
    case LabelBlockCheck::X:
        return LabelBlockCheck::tr("x");
    case LabelBlockCheck::Y:
        return LabelBlockCheck::tr("y");
    case LabelBlockCheck::Chars:
        return LabelBlockCheck::tr("chars");
    case LabelBlockCheck::Rows:
        return LabelBlockCheck::tr("rows");
    case LabelBlockCheck::Font:
        // The barcode's font byte holds a height index, so it is named as such.
        return record == PartBarCode ? LabelBlockCheck::tr("barcode height") : LabelBlockCheck::tr("scale font");
    case LabelBlockCheck::Flags:
        return LabelBlockCheck::tr("flags");
    case LabelBlockCheck::Alignment:
        return LabelBlockCheck::tr("alignment");
    case LabelBlockCheck::None:
        break;
    }
    return QString();
}
}

QString LabelBlockCheck::recordName(int record)
{
    if (record < 0 || record >= kPartRecordCount)
        return QString();
    return tr(kRecordNames[record]);
}

QString LabelBlockCheck::Fault::message() const
{
    if (ok())
        return QString();
    // Flags show as two hexadecimal digits, matching the allowed runs built from base 16.
    const QString value = field == Flags ? QStringLiteral("0x%1").arg(uint(this->value), 2, 16, QLatin1Char('0'))
                                         : QString::number(this->value);
    // A negative record marks a fault in the block's own fields, so no data field is named.
    if (record < 0)
        return LabelBlockCheck::tr("The label's %1 %2 is out of range (%3).").arg(fieldName(field, record), value, allowed);
    const QString name = recordName(record);
    return LabelBlockCheck::tr("Data field %1%2: %3 %4 is out of range (%5).")
        .arg(record)
        .arg(name.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(name))
        .arg(fieldName(field, record), value, allowed);
}

LabelBlockCheck::Fault LabelBlockCheck::check(const DownLabelComponent &block)
{
    // The block's own fields are checked before any record.
    if (!within(block.kind, kMinKind, kMaxKind))
        return fault(Kind, -1, block.kind, span(kMinKind, kMaxKind));
    // 0 "Not Set", 16 "Auto", 17..20 the four turns.
    if (block.printDirection != 0 && !within(block.printDirection, 16, 20))
        return fault(PrintDirection, -1, block.printDirection, QStringLiteral("0, 16..20"));
    // Only placed records are checked, in record order, and the first fault returns at once.
    for (int i = 0; i < kPartRecordCount; ++i) {
        if (!block.parts[i].placed)
            continue;
        const Fault f = checkRecord(block, i);
        if (!f.ok())
            return f;
    }
    return Fault();
}

LabelBlockCheck::Fault LabelBlockCheck::checkRecord(const DownLabelComponent &block, int i)
{
    const TPart &part = block.parts[i];
    // The field's corner lies on the label.
    if (!within(part.x, 0, block.width - 1))
        return fault(X, i, part.x, span(0, block.width - 1));
    if (!within(part.y, 0, block.height - 1))
        return fault(Y, i, part.y, span(0, block.height - 1));

    // The frame carries the font in one byte: one of the scale's fonts, or
    // for the barcode its height index.
    const int mostFont = i == PartBarCode ? kMaxBarcodeHeight : ScaleFont::kCount - 1;
    // The barcode allows height indexes 0..6; other fields allow one of the ScaleFont::kCount
    // fonts.
    if (!within(part.font, 0, mostFont))
        return fault(Font, i, part.font, span(0, mostFont));

    // The frame carries the low byte: the direction code and the font style.
    if ((part.flags & 0x0F) > maxDirectionCode(i) || (part.flags >> 4) > kMaxFontStyle) {
        // For the barcode this lists 0x00..0x02 and 0x10..0x12, shown as two runs.
        QVector<int> flags;
        for (int style = 0; style <= kMaxFontStyle; ++style)
            for (int code = 0; code <= maxDirectionCode(i); ++code)
                flags << style * 16 + code;
        return fault(Flags, i, part.flags, spans(flags, 16));
    }

    // The code byte: the name's alignment; the unit price's and price's
    // digit count (0: none sent) beside the alignment; the rows of the others.
    // The barcode's is the fixed 110 the readers set.
    if (i == PartName || i == PartUnitPrice || i == PartPrice) {
        // The name checks only its alignment; the unit price and price check their digit count
        // first.
        if ((i == PartUnitPrice || i == PartPrice) && !within(part.chars, 0, kMaxPriceChars))
            return fault(Chars, i, part.chars, span(0, kMaxPriceChars));
        if (!within(part.Black_Print, 0, 2))
            return fault(Alignment, i, part.Black_Print, span(0, 2));
    } else if (i == PartTraceImage) {
        // The QR code's rows follow its cell width.
        const int low = DataFieldLayout::qrRowsStep(0);
        const int high = DataFieldLayout::qrRowsStep(9);
        if (!within(part.rows, low, high))
            return fault(Rows, i, part.rows, span(low, high));
    } else if (i != PartBarCode && !within(part.rows, 1, kMaxRows)) {
        return fault(Rows, i, part.rows, span(1, kMaxRows));
    }
    return Fault();
}

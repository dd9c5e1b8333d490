// The ranges a label block must keep before it is taken or sent.
#include <QtTest>
#include <functional>

#include "LabelBlockCheck.h"

namespace {
using Change = std::function<void(DownLabelComponent &)>;
}
// Registers the change function so it can be stored in a QTest data column.
Q_DECLARE_METATYPE(Change)

namespace {

// A 40 x 30 mm label (320 x 240 dots) with a field of every kind of code byte.
DownLabelComponent goodBlock()
{
    // Value-initialised, so every part not set below is zero and not placed.
    DownLabelComponent b {};
    // Kind 7 and print direction 18 lie inside the ranges the messages below give (6..15 and 0,
    // 16..20).
    b.kind = 7;
    b.width = 320;
    b.height = 240;
    b.printDirection = 18;
    // Record 0 is the barcode: font 6 is the top of its height range 0..6, and flags 2 is its
    // highest direction.
    b.parts[PartBarCode] = TPart{1, 0, 0, 0, 233, 110, 6, 2, 1};
    // x 319 and y 239 are the last dot of a 320 x 240 label, the upper bounds; flags 0x13 is the
    // top of the allowed flags, and chars -1 and rows 40 are not checked for the name.
    b.parts[PartName] = TPart{1, 0, 319, 239, -1, 40, 16, 0x13, 2};
    // Ten characters and font 17 are the upper bounds for the unit price.
    b.parts[PartUnitPrice] = TPart{1, 0, 100, 20, 10, 1, 17, 0x11, 0};
    b.parts[PartPrice] = TPart{1, 0, 100, 60, 0, 1, 3, 1, 2};
    // Rows 16 is the upper bound for a message.
    b.parts[PartMessage1] = TPart{1, 0, 0, 90, -1, 16, 0, 3, 0};
    // Rows 28 is the upper bound for the trace image, record 29.
    b.parts[PartTraceImage] = TPart{1, 0, 200, 100, 55, 28, 0, 1, 0};
    // Not placed: nothing of it reaches the scale.
    b.parts[PartTare] = TPart{0, 0, -5000, 30000, -7, 900, 99, 0xFFFF, 9};
    return b;
}
}

class TestLabelBlockCheck : public QObject
{
    Q_OBJECT
private slots:
    void goodBlockPasses()
    {
        const LabelBlockCheck::Fault fault = LabelBlockCheck::check(goodBlock());
        // A block that passes must also have an empty message.
        QVERIFY2(fault.ok(), qPrintable(fault.message()));
        QVERIFY(fault.message().isEmpty());
    }

    void outOfRange_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("message");
        // Messages about record 1 name it "Name" and begin with this prefix.
        const QString name = QStringLiteral("Data field 1 \"Name\": ");
        // Each case names the kind of value that failed and its record, or -1 when the fault is in
        // the label itself rather than in a data field; kind and print direction are tried just
        // past both ends.
        QTest::newRow("kind 5") << Change([](DownLabelComponent &b) { b.kind = 5; })
                                << int(LabelBlockCheck::Kind) << -1
                                << "The label's kind 5 is out of range (6..15).";
        QTest::newRow("kind 16") << Change([](DownLabelComponent &b) { b.kind = 16; })
                                 << int(LabelBlockCheck::Kind) << -1
                                 << "The label's kind 16 is out of range (6..15).";
        QTest::newRow("print direction 15") << Change([](DownLabelComponent &b) { b.printDirection = 15; })
                                            << int(LabelBlockCheck::PrintDirection) << -1
                                            << "The label's print direction 15 is out of range (0, 16..20).";
        QTest::newRow("print direction 21") << Change([](DownLabelComponent &b) { b.printDirection = 21; })
                                            << int(LabelBlockCheck::PrintDirection) << -1
                                            << "The label's print direction 21 is out of range (0, 16..20).";
        // The fields of the report: x -5000, y 30000, font 99, flags 0xFFFF.
        QTest::newRow("x -5000") << Change([](DownLabelComponent &b) { b.parts[1].x = -5000; })
                                 << int(LabelBlockCheck::X) << 1 << name + "x -5000 is out of range (0..319).";
        // An x equal to the label width is refused, since the range is 0..width-1.
        QTest::newRow("x at the right edge") << Change([](DownLabelComponent &b) { b.parts[1].x = 320; })
                                             << int(LabelBlockCheck::X) << 1
                                             << name + "x 320 is out of range (0..319).";
        QTest::newRow("y 30000") << Change([](DownLabelComponent &b) { b.parts[1].y = 30000; })
                                 << int(LabelBlockCheck::Y) << 1 << name + "y 30000 is out of range (0..239).";
        QTest::newRow("y -1") << Change([](DownLabelComponent &b) { b.parts[1].y = -1; })
                              << int(LabelBlockCheck::Y) << 1 << name + "y -1 is out of range (0..239).";
        QTest::newRow("scale font 99") << Change([](DownLabelComponent &b) { b.parts[1].font = 99; })
                                       << int(LabelBlockCheck::Font) << 1
                                       << name + "scale font 99 is out of range (0..17).";
        QTest::newRow("scale font 18") << Change([](DownLabelComponent &b) { b.parts[1].font = 18; })
                                       << int(LabelBlockCheck::Font) << 1
                                       << name + "scale font 18 is out of range (0..17).";
        QTest::newRow("scale font -1") << Change([](DownLabelComponent &b) { b.parts[1].font = -1; })
                                       << int(LabelBlockCheck::Font) << 1
                                       << name + "scale font -1 is out of range (0..17).";
        // For record 0 the font value is the barcode height index, so 7 is refused although it is
        // a valid scale font.
        QTest::newRow("barcode height 7") << Change([](DownLabelComponent &b) { b.parts[0].font = 7; })
                                          << int(LabelBlockCheck::Font) << 0
                                          << "Data field 0 \"BarCode\": barcode height 7 is out of range (0..6).";
        QTest::newRow("flags 0xFFFF") << Change([](DownLabelComponent &b) { b.parts[1].flags = 0xFFFF; })
                                      << int(LabelBlockCheck::Flags) << 1
                                      << name + "flags 0xffff is out of range (0x00..0x03, 0x10..0x13).";
        // A set high byte is refused even though the low byte, 0x01, is allowed.
        QTest::newRow("flags high byte") << Change([](DownLabelComponent &b) { b.parts[1].flags = 0x101; })
                                         << int(LabelBlockCheck::Flags) << 1
                                         << name + "flags 0x101 is out of range (0x00..0x03, 0x10..0x13).";
        // The 0x20 bit is refused, though 0x01 alone would pass.
        QTest::newRow("flags style 2") << Change([](DownLabelComponent &b) { b.parts[1].flags = 0x21; })
                                       << int(LabelBlockCheck::Flags) << 1
                                       << name + "flags 0x21 is out of range (0x00..0x03, 0x10..0x13).";
        // The barcode's directions stop at 2, so flags 3, which the name may use, is refused for
        // record 0.
        QTest::newRow("barcode direction 3")
            << Change([](DownLabelComponent &b) { b.parts[0].flags = 3; }) << int(LabelBlockCheck::Flags) << 0
            << "Data field 0 \"BarCode\": flags 0x03 is out of range (0x00..0x02, 0x10..0x12).";
        // Black_Print is checked as an alignment 0..2 for the name and for the price.
        QTest::newRow("name alignment 3") << Change([](DownLabelComponent &b) { b.parts[1].Black_Print = 3; })
                                          << int(LabelBlockCheck::Alignment) << 1
                                          << name + "alignment 3 is out of range (0..2).";
        QTest::newRow("price alignment -1") << Change([](DownLabelComponent &b) { b.parts[4].Black_Print = -1; })
                                            << int(LabelBlockCheck::Alignment) << 4
                                            << "Data field 4 \"Price\": alignment -1 is out of range (0..2).";
        QTest::newRow("unit price 11 chars") << Change([](DownLabelComponent &b) { b.parts[2].chars = 11; })
                                             << int(LabelBlockCheck::Chars) << 2
                                             << "Data field 2 \"Unit Price\": chars 11 is out of range (0..10).";
        // A large negative count is refused and printed as the number itself.
        QTest::newRow("unit price -31073 chars")
            << Change([](DownLabelComponent &b) { b.parts[2].chars = -31073; }) << int(LabelBlockCheck::Chars) << 2
            << "Data field 2 \"Unit Price\": chars -31073 is out of range (0..10).";
        QTest::newRow("message rows 17") << Change([](DownLabelComponent &b) { b.parts[7].rows = 17; })
                                         << int(LabelBlockCheck::Rows) << 7
                                         << "Data field 7 \"Message1\": rows 17 is out of range (1..16).";
        QTest::newRow("message rows -1070") << Change([](DownLabelComponent &b) { b.parts[7].rows = -1070; })
                                            << int(LabelBlockCheck::Rows) << 7
                                            << "Data field 7 \"Message1\": rows -1070 is out of range (1..16).";
        // The trace image allows 3..28 rows, so 2 is refused where a message would take it.
        QTest::newRow("QR rows 2") << Change([](DownLabelComponent &b) { b.parts[29].rows = 2; })
                                   << int(LabelBlockCheck::Rows) << 29
                                   << "Data field 29 \"trace image\": rows 2 is out of range (3..28).";
        // Field 30 has no name in its message; placing it is enough for it to be checked against
        // the label's height.
        QTest::newRow("field 30 placed off the label") << Change([](DownLabelComponent &b) {
            b.parts[30] = TPart{1, 0, 0, 240, 12, 1, 0, 1, 0};
        }) << int(LabelBlockCheck::Y) << 30 << "Data field 30: y 240 is out of range (0..239).";
        // With several faults only the first in check order is reported: record 1's font comes
        // before its flags and before record 7's rows.
        QTest::newRow("first fault wins") << Change([](DownLabelComponent &b) {
            b.parts[1].font = 99;
            b.parts[1].flags = 0xFFFF;
            b.parts[7].rows = 0;
        }) << int(LabelBlockCheck::Font) << 1 << name + "scale font 99 is out of range (0..17).";
    }
    void outOfRange()
    {
        QFETCH(Change, change);
        QFETCH(int, field);
        QFETCH(int, record);
        QFETCH(QString, message);
        // Each case starts from the good block, so its one change alone causes the fault.
        DownLabelComponent block = goodBlock();
        change(block);
        const LabelBlockCheck::Fault fault = LabelBlockCheck::check(block);
        QVERIFY(!fault.ok());
        // The kind of value, the record and the message must all match.
        QCOMPARE(int(fault.field), field);
        QCOMPARE(fault.record, record);
        QCOMPARE(fault.message(), message);
    }

    // What the frames do not carry is no business of the check: the name's
    // rows, the other fields' character counts, the barcode's bar width.
    void fieldsTheFramesDoNotCarry()
    {
        DownLabelComponent block = goodBlock();
        // Name rows and chars, message chars and the barcode's chars, rows and Black_Print are all
        // set out of range here, yet the block must still pass.
        block.parts[PartName].rows = -1070;
        block.parts[PartName].chars = -31073;
        block.parts[PartMessage1].chars = -7;
        block.parts[PartBarCode].chars = 0;
        block.parts[PartBarCode].rows = 3;
        block.parts[PartBarCode].Black_Print = 9;
        // A placed weight field with code 77 still passes, so that code is not limited for the
        // weight.
        block.parts[PartWeight] = TPart{1, 0, 5, 5, 0, 1, 0, 1, 77};
        QVERIFY(LabelBlockCheck::check(block).ok());
    }
};

// The check needs no application object.
QTEST_APPLESS_MAIN(TestLabelBlockCheck)
#include "tst_labelblockcheck.moc"

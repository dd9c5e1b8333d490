/*
 * Checks the raw byte layout of the label records and the helpers that fill or read them. Blocks
 * are compared as memory through bytesOf, so any change to field order, field size or padding in
 * DownLabelComponent, TPart or QRCodeBlock shows up as a byte mismatch. Other tests cover copying
 * between blocks, expanding packed bitmaps, taking the high byte, font widths and the default
 * data-field records.
 */
#include <QtTest>
#include <cstring>

#include "DataFieldLayout.h"
#include "LabelRecords.h"
#include "ScaleFont.h"

namespace {
QByteArray bytesOf(const void *data, int size)
{
    // Copies exactly size bytes from data; the caller must pass the object's own sizeof so the
    // read stays inside it.
    return QByteArray(static_cast<const char *>(data), size);
}
}

class TestLabelRecords : public QObject
{
    Q_OBJECT
private slots:
    void labelBlockLayout()
    {
        DownLabelComponent block;
        // Zeroing the block first means padding and fields the test does not set compare as zero
        // bytes.
        std::memset(&block, 0, sizeof block);
        block.kind = 7;
        block.width = 320;   // 0x0140
        block.height = -2;   // 0xFFFE
        TPart &name = block.parts[PartName];
        name.placed = 1;
        name.x = 0x1234;
        name.y = 0x0056;
        name.chars = -1;
        name.rows = 2;
        name.font = 17;
        name.flags = 0x0003;
        name.Black_Print = 2;
        block.parts[30].Black_Print = 0x0A0B;
        block.printDirection = 18;
        const QByteArray bytes = bytesOf(&block, sizeof block);
        QCOMPARE(bytes.size(), 504);
        // The block starts with kind as one byte, then width 320 and height −2 as 16-bit
        // little-endian values, which is the layout this comparison expects.
        QCOMPARE(bytes.left(6), QByteArray::fromHex("070040 01feff").replace(' ', ""));
        // The PartName record starts at offset 22: placed is one byte followed by a reserved byte,
        // then the 16-bit little-endian fields in declaration order.
        QCOMPARE(bytes.mid(22, 16), QByteArray::fromHex("0100341256 00ffff0200110003000200").replace(' ', ""));
        // The last four bytes are Black_Print of part 30 followed by printDirection, so part 30 is
        // the last record and no padding follows the block.
        QCOMPARE(bytes.mid(500, 4), QByteArray::fromHex("0b0a1200"));
    }

    // The expected 1024-byte image fixes the header bytes and the template entries that start at
    // offset 256; every other byte must be zero.
    void defaultQrBlock_bytes()
    {
        const QRCodeBlock block = defaultQrBlock();
        QByteArray expected(1024, '\0');
        expected[0] = char(0xA1);
        expected[1] = char(0xB2);
        expected[4] = 1;
        expected[5] = 1;
        const QByteArray entries = QByteArray::fromHex("fefe0001414243fefe0100");
        expected.replace(256, entries.size(), entries);
        QCOMPARE(bytesOf(&block, sizeof block), expected);
        // qrTemplate begins at offset 256, so index 7 is byte 263 of the block.
        QCOMPARE(int(block.qrTemplate[263 - 256]), 0xFE);  // entry 1 at offset 263
        // The global theQrBlock is expected to match the default, so no earlier test in this
        // program may change it.
        QCOMPARE(bytesOf(&theQrBlock, sizeof theQrBlock), expected);
    }

    // The source is filled with 0x5A so each copied field shows that value. The reserved bytes and
    // every Black_Print must keep the target's zeros, while placed, flags, printDirection and
    // reserved2 take the source's bytes.
    void copyLabelBlockFields_keepsTargetBytes()
    {
        DownLabelComponent source;
        std::memset(&source, 0x5A, sizeof source);
        source.kind = 9;
        source.width = 480;
        DownLabelComponent target;
        std::memset(&target, 0, sizeof target);
        copyLabelBlockFields(&source, &target);
        QCOMPARE(int(target.kind), 9);
        QCOMPARE(int(target.width), 480);
        QCOMPARE(int(target.reserved), 0);
        for (int i = 0; i < kPartRecordCount; ++i) {
            QCOMPARE(int(target.parts[i].placed), 0x5A);
            QCOMPARE(int(target.parts[i].reserved), 0);
            QCOMPARE(int(target.parts[i].flags), 0x5A5A);
            QCOMPARE(int(target.parts[i].Black_Print), 0);
        }
        QCOMPARE(int(target.printDirection), 0x5A);
        QCOMPARE(int(target.reserved2), 0x5A);
        // Null pointers are ignored.
        copyLabelBlockFields(nullptr, &target);
        copyLabelBlockFields(&source, nullptr);
    }

    void unpackMonoBitmap_expandsMsbFirst()
    {
        const uint8_t packed[] = {0xA5, 0x01};
        uint8_t dots[17];
        std::memset(dots, 7, sizeof dots);
        // With arguments 1 and 2, the two packed bytes expand to 16 dots, most significant bit
        // first, with 1 becoming 255 and 0 becoming 0. For example, 0xA5 = 10100101 gives
        // 255,0,255,0,0,255,0,255.
        unpackMonoBitmap(dots, packed, 1, 2);
        const uint8_t expected[16] = {255, 0, 255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 0, 0, 0, 255};
        QCOMPARE(QByteArray(reinterpret_cast<char *>(dots), 16), QByteArray(reinterpret_cast<const char *>(expected), 16));
        QCOMPARE(int(dots[16]), 7);  // nothing past rows x bytes x 8
        std::memset(dots, 7, sizeof dots);
        // A count of zero must write no dots at all.
        unpackMonoBitmap(dots, packed, 1, 0);
        QCOMPARE(int(dots[0]), 7);
    }

    // The helper returns bits 8 to 15 only: 0xABCDEF gives 0xCD, and −2, stored as 0xFFFFFFFE,
    // gives 0xFF.
    void hiByte_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("high");
        QTest::newRow("small") << 0x12 << 0;
        QTest::newRow("two bytes") << 0x1234 << 0x12;
        QTest::newRow("bits above 15 ignored") << 0xABCDEF << 0xCD;
        QTest::newRow("negative") << -2 << 0xFF;
    }
    void hiByte()
    {
        QFETCH(int, value);
        QFETCH(int, high);
        QCOMPARE(LabelModel::hiByte(value), high);
    }

    void fontCharWidth_table()
    {
        const int widths[] = {8, 8, 16, 24, 16, 16, 32, 32, 16, 16, 32, 16, 16, 32, 24, 48, 24, 48};
        for (int id = 0; id < 18; ++id)
            QCOMPARE(fontCharWidth(id), widths[id]);
        // Any id outside 0 to 17 falls back to a width of 8.
        QCOMPARE(fontCharWidth(-1), 8);
        QCOMPARE(fontCharWidth(18), 8);
        QCOMPARE(fontCharWidth(32767), 8);
        // ScaleFont returns 1 for an out-of-range id instead of zero.
        QCOMPARE(ScaleFont::charWidth(18), 1);
        QCOMPARE(ScaleFont::lineHeight(-5), 1);
    }

    void defaultRecords()
    {
        DownLabelComponent block;
        // Filling the block with 0xEE shows which bytes resetRecords rewrites and which header
        // fields it keeps.
        std::memset(&block, 0xEE, sizeof block);
        block.kind = 8;
        block.width = 320;
        block.height = 240;
        block.printDirection = 17;
        DataFieldLayout::resetRecords(block, 2);
        QCOMPARE(int(block.kind), 8);
        QCOMPARE(int(block.width), 320);
        QCOMPARE(int(block.printDirection), 17);
        QCOMPARE(int(block.parts[0].chars), 233);
        QCOMPARE(int(block.parts[0].rows), 110);
        // The second argument selects the price-field widths: 2 gives 10 characters, and 0 gives 9
        // for the unit price and the rebate.
        QCOMPARE(int(block.parts[PartUnitPrice].chars), 10);
        QCOMPARE(int(block.parts[PartPrice].chars), 10);
        QCOMPARE(int(block.parts[PartRebate].chars), 10);
        QCOMPARE(int(block.parts[PartMessage1].chars), -1);
        QCOMPARE(int(block.parts[PartBottom].rows), 2);
        QCOMPARE(int(block.parts[PartTraceImage].rows), 6);
        QCOMPARE(int(block.parts[5].placed), 0);
        QCOMPARE(int(block.parts[5].Black_Print), 0);
        DataFieldLayout::resetRecords(block, 0);
        QCOMPARE(int(block.parts[PartUnitPrice].chars), 9);
        QCOMPARE(int(block.parts[PartRebate].chars), 9);
    }
};

QTEST_MAIN(TestLabelRecords)
#include "tst_labelrecords.moc"

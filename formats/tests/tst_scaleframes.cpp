/*
 * Checks the scale-protocol byte helpers and the two frame builders against hand-worked bytes. The
 * helper tests cover word and byte splitting, packet counts, BCD and packed BCD, flag bits and a
 * plain byte sum. The frame tests build a ShortFrame of 261 bytes (command, 16-bit index, 256
 * payload bytes, 16-bit check word) and a LongFrame of 265 bytes (0xD2, 16-bit sub-command, 32-bit
 * index, payload, check word), and compare them byte by byte. Multi-byte fields are expected low
 * byte first. frames() also has each class validate the check word it wrote, and subCommandTable
 * checks the command map in both directions.
 */
#include "ByteFunctions.h"
#include "LongFrame.h"
#include "ShortFrame.h"

#include <QtTest>

#include <cstring>

namespace {
// A zeroed frame of n bytes with some bytes set: {offset, value} pairs.
QByteArray bytesWith(int n, std::initializer_list<std::pair<int, int>> set)
{
    QByteArray b(n, '\0');
    for (const auto &p : set)
        b[p.first] = char(p.second);
    return b;
}

// Copies n bytes of a built frame into a QByteArray, so QCOMPARE can print both sides as hex.
QByteArray raw(const uint8_t *p, int n)
{
    return QByteArray(reinterpret_cast<const char *>(p), n);
}

// Gives the four bytes of w in the order they lie in host memory, so packed BCD is checked as it
// would be stored rather than as a number.
QByteArray wordBytes(uint32_t w)
{
    QByteArray b(4, '\0');
    std::memcpy(b.data(), &w, 4);
    return b;
}
}

class TestScaleFrames : public QObject
{
    Q_OBJECT
private slots:
    void wordsAndBytes();
    void packetCount_data();
    void packetCount();
    void bcd_data();
    void bcd();
    void packedBcd_data();
    void packedBcd();
    void flagsAndChecksum();
    void frames_data();
    void frames();
    void longFrameKeepsOnlyItsOwnCheckWord();
    void subCommandTable();
};

void TestScaleFrames::wordsAndBytes()
{
    QCOMPARE(loWord(0x12345678u), uint16_t(0x5678));
    QCOMPARE(hiWord(0x12345678u), uint16_t(0x1234));
    // 0xFFFF0000 checks that all sixteen top bits come through.
    QCOMPARE(hiWord(0xFFFF0000u), uint16_t(0xFFFF));
    QCOMPARE(loByte(0x1234u), uint8_t(0x34));
    QCOMPARE(hiByte(0x1234), uint8_t(0x12));
    // hiByte keeps bits 8 to 15 only: 0x12345 >> 8 is 0x123, which masks to 0x23, and -1 gives
    // 0xFF.
    QCOMPARE(hiByte(0x12345), uint8_t(0x23));
    QCOMPARE(hiByte(-1), uint8_t(0xFF));
}

void TestScaleFrames::packetCount_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("expected");
    // The rows use a 256-byte packet: a size rounds up to whole packets, and a zero or negative
    // size gives none.
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("negative") << -5 << 0;
    QTest::newRow("one byte") << 1 << 1;
    QTest::newRow("exact") << 256 << 1;
    QTest::newRow("one over") << 257 << 2;
    QTest::newRow("font file of 300") << 300 << 2;
    // 240 * 56 = 13440 bytes, and 13440 / 256 = 52.5, which rounds up to 53.
    QTest::newRow("label 240 rows") << 240 * 56 << 53;
}

void TestScaleFrames::packetCount()
{
    QFETCH(int, size);
    QFETCH(int, expected);
    QCOMPARE(::packetCount(size, 256), expected);
}

void TestScaleFrames::bcd_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("7") << 7 << 0x07;
    QTest::newRow("59") << 59 << 0x59;
    // toBcd keeps only the last two decimal digits: 123 gives 23, so 0x23, and 2026 gives 0x26.
    QTest::newRow("hundreds dropped") << 123 << 0x23;
    QTest::newRow("year") << 2026 << 0x26;
    // Only the low 16 bits count: 0x10000 + 42 reduces to 42 and encodes as 0x42.
    QTest::newRow("low 16 bits only") << 0x10000 + 42 << 0x42;
}

void TestScaleFrames::bcd()
{
    QFETCH(int, value);
    QFETCH(int, expected);
    QCOMPARE(int(toBcd(value)), expected);
}

void TestScaleFrames::packedBcd_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QByteArray>("memory");
    // Digits go two per byte, starting at the first byte, high digit first. An odd count gets a
    // leading zero digit, so 123 over 3 digits becomes 01 23. Digits beyond the count are dropped,
    // so 123456 over 4 gives 34 56.
    QTest::newRow("1234/4") << 1234 << 4 << QByteArray("\x12\x34\x00\x00", 4);
    QTest::newRow("56/2") << 56 << 2 << QByteArray("\x56\x00\x00\x00", 4);
    QTest::newRow("123/3 hundreds alone") << 123 << 3 << QByteArray("\x01\x23\x00\x00", 4);
    QTest::newRow("7/1") << 7 << 1 << QByteArray("\x07\x00\x00\x00", 4);
    QTest::newRow("upper digits dropped") << 123456 << 4 << QByteArray("\x34\x56\x00\x00", 4);
    QTest::newRow("8 digits") << 12345678 << 8 << QByteArray("\x12\x34\x56\x78", 4);
    QTest::newRow("password 4725") << 4725 << 4 << QByteArray("\x47\x25\x00\x00", 4);
}

void TestScaleFrames::packedBcd()
{
    QFETCH(int, value);
    QFETCH(int, digits);
    QFETCH(QByteArray, memory);
    QCOMPARE(wordBytes(toPackedBcd(value, digits)).toHex(), memory.toHex());
}

void TestScaleFrames::flagsAndChecksum()
{
    // Each flag owns one bit: the first is 0x02, the second 0x08, the third 0x20 and the fourth
    // 0x80, so all four together make 0xAA.
    QCOMPARE(int(flagByte(true, false, true, false)), 0x22);
    QCOMPARE(int(flagByte(false, true, false, true)), 0x88);
    QCOMPARE(int(flagByte(true, true, true, true)), 0xAA);
    QCOMPARE(int(flagByte(false, false, false, false)), 0);

    const uint8_t bytes[] = {1, 2, 255, 200};
    // The checksum is a plain int sum that is not folded to a byte: 1 + 2 + 255 + 200 = 458. A
    // zero or negative length sums nothing.
    QCOMPARE(frameChecksum(bytes, 4), 458);
    QCOMPARE(frameChecksum(bytes, 0), 0);
    QCOMPARE(frameChecksum(bytes, -3), 0);
}

void TestScaleFrames::frames_data()
{
    QTest::addColumn<QByteArray>("built");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray abc("ABC");
    const auto *abcBytes = reinterpret_cast<const uint8_t *>(abc.constData());

    // 0x0E + 0x14 + 'A' + 'B' + 'C' = 232
    ShortFrame params(0x0E, 20, abcBytes, 3);
    // Short layout: command at byte 0, index at bytes 1 and 2, payload from byte 3 with zero
    // padding up to byte 258, and the check word at bytes 259 and 260.
    QTest::newRow("short: params, short payload")
        << raw(params.data(), ShortFrame::Size)
        << bytesWith(261, {{0, 0x0E}, {1, 0x14}, {3, 'A'}, {4, 'B'}, {5, 'C'}, {259, 0xE8}});

    // 0xFF + 0xFF + 0xFF + 256 * 0xFF = 66045 = 0x101FD: only the low 16 bits stay.
    QByteArray full(256, char(0xFF));
    ShortFrame heavy(0xFF, 0xFFFF, reinterpret_cast<const uint8_t *>(full.constData()), 256);
    QByteArray heavyExpected(261, char(0xFF));
    heavyExpected[259] = char(0xFD);
    heavyExpected[260] = char(0x01);
    QTest::newRow("short: sum over 65535") << raw(heavy.data(), ShortFrame::Size) << heavyExpected;

    // A payload longer than 256 bytes is cut.
    QByteArray longPayload(300, '\x01');
    // 300 bytes are offered but only the first 256 are copied, and the frame stays 261 bytes.
    ShortFrame cut(0x50, 0, reinterpret_cast<const uint8_t *>(longPayload.constData()), 300);
    QByteArray cutExpected(261, '\x01');
    cutExpected[0] = char(0x50);
    cutExpected[1] = cutExpected[2] = 0;
    cutExpected[259] = char(0x50); // 0x50 + 256 = 0x150
    cutExpected[260] = char(0x01);
    QTest::newRow("short: payload cut at 256") << raw(cut.data(), ShortFrame::Size) << cutExpected;

    // Header of label D1 (kind 7) as a LongFrame: D2 + 1E + 02 + 01 + ABC = 441 = 0x1B9
    ShortFrame header(0x90, 0x0102, abcBytes, 3);
    // Converting replaces the command byte with 0xD2, puts the given sub-command in bytes 1 and 2,
    // widens the 16-bit index into bytes 3 to 6, and moves the payload from offset 3 to offset 7.
    LongFrame longHeader(header, 0x1E);
    QTest::newRow("long: from short, index widened")
        << raw(longHeader.data(), LongFrame::Size)
        << bytesWith(265, {{0, 0xD2}, {1, 0x1E}, {3, 0x02}, {4, 0x01}, {7, 'A'}, {8, 'B'},
                           {9, 'C'}, {263, 0xB9}, {264, 0x01}});

    // Parameter request of a protocol-1 scale: sub-command 42, zero index and payload.
    ShortFrame request(0x6C, 0);
    // subCommandFor returns an int, which is -1 when there is no sub-command. Here 0x6C maps to
    // 42.
    LongFrame longRequest(request, uint16_t(LongFrame::subCommandFor(0x6C)));
    QTest::newRow("long: parameter request")
        << raw(longRequest.data(), LongFrame::Size)
        << bytesWith(265, {{0, 0xD2}, {1, 42}, {263, 0xFC}}); // 0xD2 + 42 = 252

    // The sub-command 0x0120 lands as 20 01, and the index 0x01020304 lands as 04 03 02 01.
    LongFrame direct(0x0120, 0x01020304u, abcBytes, 3);
    // D2 + 20 + 01 + 04 + 03 + 02 + 01 + ABC = 210+32+1+10+198 = 451 = 0x1C3
    QTest::newRow("long: direct 32-bit index")
        << raw(direct.data(), LongFrame::Size)
        << bytesWith(265, {{0, 0xD2}, {1, 0x20}, {2, 0x01}, {3, 0x04}, {4, 0x03}, {5, 0x02},
                           {6, 0x01}, {7, 'A'}, {8, 'B'}, {9, 'C'}, {263, 0xC3}, {264, 0x01}});
}

void TestScaleFrames::frames()
{
    QFETCH(QByteArray, built);
    QFETCH(QByteArray, expected);
    QCOMPARE(built.size(), expected.size());
    QCOMPARE(built.toHex(' '), expected.toHex(' '));
    const auto *p = reinterpret_cast<const uint8_t *>(built.constData());
    // The frame kind is told apart by size alone: 261 bytes is short and any other size is long.
    QVERIFY(built.size() == ShortFrame::Size ? ShortFrame::checkWordValid(p)
                                             : LongFrame::checkWordValid(p));
}

void TestScaleFrames::longFrameKeepsOnlyItsOwnCheckWord()
{
    uint8_t shortBytes[ShortFrame::Size];
    const uint8_t payload[] = {9, 8, 7};
    // The index 256 + 5 = 0x0105 is expected back in the long frame as 05 at byte 3 and 01 at byte
    // 4.
    ShortFrame::build(shortBytes, 0x03, 256 + 5, payload, 3);
    // Spoil the short check word: it must not travel into the long frame.
    shortBytes[259] ^= 0xFF;
    QVERIFY(!ShortFrame::checkWordValid(shortBytes));
    uint8_t longBytes[LongFrame::Size];
    // 13 is the sub-command that the table below pairs with command 0x03.
    LongFrame::fromShort(longBytes, shortBytes, 13);
    // The long check word is summed from the long frame's own bytes, so the spoiled short word has
    // no effect on it.
    QVERIFY(LongFrame::checkWordValid(longBytes));
    QCOMPARE(int(longBytes[3]), 5);
    QCOMPARE(int(longBytes[4]), 1);
    QCOMPARE(int(longBytes[7]), 9);
    // Byte 262 is the last payload byte, short byte 258 shifted by four, and it stays zero.
    QCOMPARE(int(longBytes[262]), 0);

    // Flipping a single payload bit must make the check word fail.
    longBytes[100] ^= 1;
    QVERIFY(!LongFrame::checkWordValid(longBytes));
}

void TestScaleFrames::subCommandTable()
{
    const QList<QPair<int, int>> pairs = {
        {0x6C, 42}, {0x0E, 9}, {0x54, 10}, {0x03, 13}, {0x04, 14}, {0x05, 15}, {0x06, 16},
        {0x07, 17}, {0x93, 19}, {0x94, 20}, {0x95, 21}, {0x90, 0x1E}, {0x55, 0x1F},
        {0x91, 0x20}, {0x56, 0x21}, {0xA0, 0x22}, {0x57, 0x23}, {0xA1, 0x24}, {0x58, 0x25}};
    // Each pair is checked both ways, so the two lookups stay inverse for every listed command.
    for (const auto &p : pairs) {
        QCOMPARE(LongFrame::subCommandFor(uint8_t(p.first)), p.second);
        QCOMPARE(LongFrame::commandFor(uint16_t(p.second)), p.first);
    }
    QCOMPARE(LongFrame::subCommandFor(0x50), -1); // factory block: always short
    // A sub-command that has no command also gives -1.
    QCOMPARE(LongFrame::commandFor(99), -1);
}

QTEST_GUILESS_MAIN(TestScaleFrames)
#include "tst_scaleframes.moc"

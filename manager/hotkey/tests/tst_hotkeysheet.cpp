/*
 * Tests the hotkey sheet model and its file without any window. It covers how the sheet type
 * setting maps to key count and grid width, the key flag commands, price text, PLU names, the file
 * a sheet writes, Key Auto Sort, placing a key by name, the work folder path check, and writing
 * the file. The file has one line for each hotkey from 1 to 224. Each line holds the LF code
 * placed on that hotkey, or -1, and ends in CR LF. The last test sends random PLU lists through
 * autoSort, the file, parse and placeFromFile, and asserts that the codes survive each round trip.
 */
#include "HotkeyFile.h"
#include "HotkeySheetModel.h"
#include "HotkeySheetType.h"
#include "KeyFlags.h"
#include "TestHotkeyHost.h"

#include <QRandomGenerator>
#include <QtTest>

using CodeMap = QMap<int, int>;

// Builds the expected 224-line file from a map of hotkey -> LF code.
static QByteArray expectedFile(const QMap<int, int> &codes)
{
    QByteArray bytes;
    // Hotkeys missing from the map become -1. An empty map gives 224 lines of four bytes each, 896
    // bytes in all.
    for (int k = 1; k <= 224; ++k)
        bytes += (codes.contains(k) ? QByteArray::number(codes.value(k)) : QByteArray("-1")) + "\r\n";
    return bytes;
}

class TestHotkeySheet : public QObject
{
    Q_OBJECT
private slots:
    void sheetTypes_data();
    void sheetTypes();
    void flagCommands_data();
    void flagCommands();
    void priceText_data();
    void priceText();
    void pluNameField();
    void emptySheetFile();
    void autoSortPlacesByHotkey_data();
    void autoSortPlacesByHotkey();
    void autoSortKeepsStyleAndSetsPage2Flag();
    void placeByNameReleasesFirstCaptionOnly();
    void fileSkipsUncaptionedPagesAndBadHotkeys();
    void pathStaysInWorkDir_data();
    void pathStaysInWorkDir();
    void writeReplacesFileWhole();
    void randomSheetsReadBackEqual_data();
    void randomSheetsReadBackEqual();
};

void TestHotkeySheet::sheetTypes_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("keys");
    QTest::addColumn<int>("width");
    QTest::newRow("0") << 0 << 0 << 112 << 1150;
    QTest::newRow("1") << 1 << 1 << 56 << 600;
    QTest::newRow("2") << 2 << 2 << 60 << 850;
    QTest::newRow("3") << 3 << 3 << 56 << 650;
    QTest::newRow("4") << 4 << 4 << 40 << 700;
    // A setting above 4 falls back to type 0. A negative setting is kept as it is, and only its
    // layout falls back to type 0's 112 keys and width of 1150.
    QTest::newRow("7 becomes 0") << 7 << 0 << 112 << 1150;
    QTest::newRow("-3 stays, lays out as 0") << -3 << -3 << 112 << 1150;
    QTest::newRow("huge") << INT_MAX << 0 << 112 << 1150;
}

void TestHotkeySheet::sheetTypes()
{
    QFETCH(int, setting);
    QFETCH(int, type);
    QCOMPARE(HotkeySheetType::fromSetting(setting), type);
    QFETCH(int, keys);
    QFETCH(int, width);
    QCOMPARE(HotkeySheetType::keyCount(type), keys);
    QCOMPARE(HotkeySheetType::gridWidth(type), width);
}

void TestHotkeySheet::flagCommands_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("price");
    QTest::addColumn<int>("usePage");
    QTest::addColumn<int>("cancelPage");
    QTest::addColumn<int>("boxChecked");
    QTest::addColumn<int>("boxUnchecked");
    // Flags 0: toggling the price gives 1, adding page 2 gives 2, removing page 2 gives 0. The
    // check box acts as adding or removing page 2.
    QTest::newRow("0") << 0 << 1 << 2 << 0 << 2 << 0;
    QTest::newRow("1") << 1 << 0 << 3 << 1 << 3 << 1;
    QTest::newRow("2") << 2 << 3 << 2 << 0 << 2 << 0;
    QTest::newRow("3") << 3 << 2 << 3 << 1 << 3 << 1;
    // Values outside 0 to 3 come back unchanged from every command.
    QTest::newRow("5 stays") << 5 << 5 << 5 << 5 << 5 << 5;
    QTest::newRow("-1 stays") << -1 << -1 << -1 << -1 << -1 << -1;
}

void TestHotkeySheet::flagCommands()
{
    QFETCH(int, flags);
    QTEST(KeyFlags::toggledPrice(flags), "price");
    // Toggling the price twice must return the original flags in every row.
    QCOMPARE(KeyFlags::toggledPrice(KeyFlags::toggledPrice(flags)), flags);
    QTEST(KeyFlags::withPage2(flags), "usePage");
    QTEST(KeyFlags::withoutPage2(flags), "cancelPage");
    QTEST(KeyFlags::fromCheckBox(flags, true), "boxChecked");
    QTEST(KeyFlags::fromCheckBox(flags, false), "boxUnchecked");
}

void TestHotkeySheet::priceText_data()
{
    QTest::addColumn<qint64>("price");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    // The price is a whole number of the smallest unit, shown with the given number of decimals.
    // For example, 5 with 2 decimals is padded to 0.05.
    QTest::newRow("1234/2") << qint64(1234) << 2 << "12.34";
    QTest::newRow("1234/0") << qint64(1234) << 0 << "1234";
    QTest::newRow("1250/2") << qint64(1250) << 2 << "12.50";
    QTest::newRow("12345/3") << qint64(12345) << 3 << "12.345";
    QTest::newRow("5/2") << qint64(5) << 2 << "0.05";
    QTest::newRow("-5/2") << qint64(-5) << 2 << "-0.05";
    // INT_MIN, -2147483648, must print correctly as -21474836.48.
    QTest::newRow("int min") << qint64(INT_MIN) << 2 << "-21474836.48";
}

void TestHotkeySheet::priceText()
{
    QFETCH(qint64, price);
    QFETCH(int, decimals);
    QTEST(HotkeySheetModel::priceText(price, decimals), "text");
}

void TestHotkeySheet::pluNameField()
{
    // A 40-byte name fills the field without a terminating zero.
    TPLU plu = makePlu(QString(40, QLatin1Char('N')), 1, 0, 0);
    plu.LFCode = 0x41414141; // bytes right after the field must not leak in
    // A 40-byte name comes back as its first 37 characters, with nothing from the LF code stored
    // after the field.
    QCOMPARE(HotkeySheetModel::pluName(plu), QString(37, QLatin1Char('N')));
    QCOMPARE(HotkeySheetModel::pluName(makePlu(QStringLiteral("Apple"), 1, 0, 0)), QStringLiteral("Apple"));
}

void TestHotkeySheet::emptySheetFile()
{
    HotkeySheetModel model;
    model.rebuild(112);
    const QByteArray bytes = model.hotkeyFileBytes();
    // An empty 112-key sheet still writes all 224 lines, each of them -1.
    QCOMPARE(bytes.size(), 896);
    QCOMPARE(bytes, expectedFile({}));
    // A fresh key has flags 0, no code and no PLU index (both -1), a white background, and MS Sans
    // Serif at 8 pt.
    QCOMPARE(model.index(0, 0).data(KeyRole::Flags).toInt(), 0);
    const ItemData data = model.record(111);
    QCOMPARE(data.code1, -1);
    QCOMPARE(data.pluIndex2, -1);
    QCOMPARE(data.color1, QColor(255, 255, 255, 255));
    QCOMPARE(data.font1.family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(data.font1.pointSize(), 8);
}

void TestHotkeySheet::autoSortPlacesByHotkey_data()
{
    QTest::addColumn<int>("keys");
    QTest::addColumn<QList<TPLU>>("plus");
    QTest::addColumn<CodeMap>("file");

    // A 112-key sheet holds hotkeys 1 to 224. Hotkey 112 lands on page 1 of the last key, 113 on
    // page 2 of the first key, and 224 on page 2 of the last key. Hotkeys 225, 0, negatives and
    // the int extremes are dropped.
    QTest::newRow("112 keys: edges and out of range")
        << 112
        << QList<TPLU>{makePlu(QStringLiteral("a"), 11, 100, 112), makePlu(QStringLiteral("b"), 12, 100, 113),
               makePlu(QStringLiteral("c"), 13, 100, 224), makePlu(QStringLiteral("d"), 14, 100, 225),
               makePlu(QStringLiteral("e"), 15, 100, 0), makePlu(QStringLiteral("f"), 16, 100, -4),
               makePlu(QStringLiteral("g"), 17, 100, INT_MAX), makePlu(QStringLiteral("h"), 18, 100, INT_MIN)}
        << QMap<int, int>{{112, 11}, {113, 12}, {224, 13}};
    // A 40-key sheet holds only hotkeys 1 to 80, two pages per key, so 81 and 224 are left out.
    QTest::newRow("40 keys: 81 and above not placed")
        << 40
        << QList<TPLU>{makePlu(QStringLiteral("a"), 1, 100, 80), makePlu(QStringLiteral("b"), 2, 100, 81),
               makePlu(QStringLiteral("c"), 3, 100, 224), makePlu(QStringLiteral("d"), 4, 100, 41)}
        << QMap<int, int>{{80, 1}, {41, 4}};
    // Two PLUs share hotkey 7: the later one is placed, and its negative LF code -9 is written as
    // it is.
    QTest::newRow("duplicates: later wins, negative LF code")
        << 56
        << QList<TPLU>{makePlu(QStringLiteral("a"), 5, 100, 7), makePlu(QStringLiteral("b"), -9, 100, 7)}
        << QMap<int, int>{{7, -9}};
    // With 56 keys, hotkey 57 is page 2 of key row 0, because 56 + 0 + 1 = 57.
    QTest::newRow("56 keys: page 2 of key row 0")
        << 56 << QList<TPLU>{makePlu(QStringLiteral("x"), 1001, 100, 57)} << QMap<int, int>{{57, 1001}};
}

void TestHotkeySheet::autoSortPlacesByHotkey()
{
    QFETCH(int, keys);
    QFETCH(QList<TPLU>, plus);
    QFETCH(CodeMap, file);
    HotkeySheetModel model;
    model.rebuild(keys);
    // The last argument is the number of price decimals; autoSortKeepsStyleAndSetsPage2Flag passes
    // 3 and gets 12.345 from 12345.
    model.autoSort(plus, 2);
    QCOMPARE(model.hotkeyFileBytes(), expectedFile(file));
    // Each placed page carries its own number: page 1 = row + 1, page 2 = keys + row + 1.
    for (int row = 0; row < keys; ++row) {
        const ItemData data = model.record(row);
        if (!data.name1.isEmpty())
            QCOMPARE(data.hotkey1, row + 1);
        if (!data.name2.isEmpty())
            QCOMPARE(data.hotkey2, keys + row + 1);
    }
}

void TestHotkeySheet::autoSortKeepsStyleAndSetsPage2Flag()
{
    HotkeySheetModel model;
    model.rebuild(56);
    ItemData styled = model.record(2);
    styled.color1 = Qt::red;
    styled.font1 = QFont(QStringLiteral("DejaVu Sans"), 12);
    model.setRecord(2, styled);
    model.setFlags(2, 1);
    model.setFlags(4, 1);

    // Apple's hotkey 3 lands on row 2, page 1. Pear's hotkey 61 lands on row 4, page 2, because 56
    // + 4 + 1 = 61.
    model.autoSort({makePlu(QStringLiteral("Apple"), 31, 12345, 3), makePlu(QStringLiteral("Pear"), 32, 250, 61)}, 3);

    const ItemData page1 = model.record(2);
    QCOMPARE(page1.name1, QStringLiteral("Apple"));
    QCOMPARE(page1.code1, 31);
    QCOMPARE(page1.price1, QStringLiteral("12.345"));
    QCOMPARE(page1.hotkey1, 3);
    QCOMPARE(page1.pluIndex1, -1);
    // The colour and font set on the key before sorting are kept after it.
    QCOMPARE(page1.color1, QColor(Qt::red));
    QCOMPARE(page1.font1.pointSize(), 12);
    QCOMPARE(model.flags(2), 1);

    const ItemData page2 = model.record(4);
    QCOMPARE(page2.name2, QStringLiteral("Pear"));
    QCOMPARE(page2.price2, QStringLiteral("0.250"));
    QCOMPARE(page2.hotkey2, 61);
    QCOMPARE(page2.pluIndex2, 1);
    QCOMPARE(model.flags(4), 2); // the show-price bit is dropped
}

void TestHotkeySheet::placeByNameReleasesFirstCaptionOnly()
{
    HotkeySheetModel model;
    model.rebuild(10);
    // "Kiwi" shows on page 2 of key 1 and page 1 of key 7; the walk goes
    // over all page 1s first, so key 7's page 1 is the one released.
    ItemData one = model.record(1);
    one.name2 = QStringLiteral("Kiwi");
    one.code2 = 8;
    one.price2 = QStringLiteral("1.00");
    one.color2 = Qt::blue;
    one.hotkey2 = 12;
    model.setRecord(1, one);
    ItemData seven = model.record(7);
    seven.name1 = QStringLiteral("Kiwi");
    seven.color1 = Qt::green;
    seven.hotkey1 = 8;
    seven.pluIndex1 = 3;
    model.setRecord(7, seven);
    model.setFlags(7, 3);

    // Places the Kiwi PLU on page 1 of key 5 with PLU index 4. Its hotkey becomes 5 + 1 = 6, and
    // the first caption already showing Kiwi is released.
    model.placeByName(1, QStringLiteral("Kiwi"), makePlu(QStringLiteral("Kiwi"), 8, 1250, 0), 4, {5});

    const ItemData released = model.record(7);
    QVERIFY(released.name1.isEmpty());
    QVERIFY(released.price1.isEmpty());
    QCOMPARE(released.code1, -1);
    QCOMPARE(released.pluIndex1, -1);
    QCOMPARE(released.color1, QColor(Qt::white));
    QCOMPARE(released.hotkey1, 8); // hotkey number and flags stay
    QCOMPARE(model.flags(7), 3);
    QCOMPARE(model.record(1).name2, QStringLiteral("Kiwi")); // only the first match

    const ItemData placed = model.record(5);
    QCOMPARE(placed.name1, QStringLiteral("Kiwi"));
    QCOMPARE(placed.price1, QStringLiteral("12.50"));
    QCOMPARE(placed.hotkey1, 6);
    QCOMPARE(placed.pluIndex1, 4);

    // Placing Kiwi again, on page 2 of key 2, clears key 5's page 1 because the walk reaches it
    // before key 1's page 2. The new hotkey is 10 + 2 + 1 = 13.
    model.placeByName(2, QStringLiteral("Kiwi"), makePlu(QStringLiteral("Kiwi"), 8, 1250, 0), 4, {2});
    QVERIFY(model.record(5).name1.isEmpty()); // page 1 of key 5 came first in the walk
    QCOMPARE(model.record(2).hotkey2, 13);
}

void TestHotkeySheet::fileSkipsUncaptionedPagesAndBadHotkeys()
{
    HotkeySheetModel model;
    model.rebuild(4);
    ItemData a = model.record(0);
    a.name1 = QString(); // a code without caption (picture import) is left out
    a.code1 = 77;
    a.hotkey1 = 1;
    a.name2 = QStringLiteral("x");
    a.code2 = 5;
    a.hotkey2 = 10;
    model.setRecord(0, a);
    ItemData b = model.record(1);
    b.name1 = QStringLiteral("y");
    b.code1 = 6;
    b.hotkey1 = 225;
    b.name2 = QStringLiteral("z");
    b.code2 = 7;
    b.hotkey2 = 10; // later pair for the same hotkey wins
    model.setRecord(1, b);
    ItemData c = model.record(2);
    c.name1 = QStringLiteral("w");
    c.code1 = 8;
    c.hotkey1 = 0;
    model.setRecord(2, c);

    // Pairs come in row order, page 1 before page 2, one for each captioned page whatever its
    // hotkey. Row 0's page 1 has no caption and is left out.
    QCOMPARE(model.collectKeyRecords(),
        (QList<QPair<int, int>>{{10, 5}, {225, 6}, {10, 7}, {0, 8}}));
    // The file keeps only hotkeys 1 to 224, so 225 and 0 drop out. Of the two pairs on hotkey 10,
    // the later one, code 7, is written.
    QCOMPARE(model.hotkeyFileBytes(), expectedFile({{10, 7}}));
}

void TestHotkeySheet::pathStaysInWorkDir_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << "shop.key" << "/w/dir/shop.key";
    QTest::newRow("subfolder") << "a/shop.key" << "/w/dir/a/shop.key";
    // A leading slash is taken as relative to the work folder, not as the root.
    QTest::newRow("leading slash stays inside") << "/etc/passwd" << "/w/dir/etc/passwd";
    // A name that leads out of the work folder, names the folder itself or is empty gives an empty
    // path.
    QTest::newRow("parent") << "../x.key" << "";
    QTest::newRow("deep parent") << "a/../../x.key" << "";
    QTest::newRow("the folder itself") << "." << "";
    QTest::newRow("empty") << "" << "";
}

void TestHotkeySheet::pathStaysInWorkDir()
{
    QFETCH(QString, name);
    QTEST(HotkeyFile::pathInWorkDir(QStringLiteral("/w/dir"), name), "path");
}

void TestHotkeySheet::writeReplacesFileWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.key"));
    // The second write replaces the whole content; it neither appends nor keeps old bytes.
    QVERIFY(HotkeyFile::write(path, "one\r\n"));
    QVERIFY(HotkeyFile::write(path, "two\r\n"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("two\r\n"));
    // Writing fails into a folder that does not exist, and with an empty path.
    QVERIFY(!HotkeyFile::write(dir.filePath(QStringLiteral("missing/a.key")), "x"));
    QVERIFY(!HotkeyFile::write(QString(), "x"));
}

// QTEST_MAIN needs only the class declaration, so the member functions below can still be defined
// after it.
QTEST_MAIN(TestHotkeySheet)
#include "tst_hotkeysheet.moc"

void TestHotkeySheet::randomSheetsReadBackEqual_data()
{
    QTest::addColumn<int>("keys");
    for (int keys : {112, 60, 56, 40})
        QTest::newRow(qPrintable(QStringLiteral("%1 keys").arg(keys))) << keys;
}

// Whatever a sheet shows, its file reads back to the same keys, and a sheet
// opened from that file writes the same file: PLUs of any LF code (a code
// no PLU of the list has among them) placed by Key Auto Sort, and keys a
// smaller sheet keeps beyond its cells.
void TestHotkeySheet::randomSheetsReadBackEqual()
{
    QFETCH(int, keys);
    // Seeding with the key count makes each row draw the same sheets on every run.
    QRandomGenerator random {quint32(keys)};
    for (int round = 0; round < 20; ++round) {
        QList<TPLU> plus;
        for (int j = random.bounded(300); j > 0; --j) {
            // Three codes in four fall below 1000000. The rest are any 32-bit value, negatives
            // included.
            const qint32 code = random.bounded(4) ? qint32(random.bounded(1000000)) : qint32(random.generate());
            // One PLU in eight has no name, so its key gets no caption and the file leaves it out.
            const QString name = random.bounded(8) ? QStringLiteral("PLU %1").arg(code) : QString();
            // A code of -1 becomes 0, because -1 marks an empty hotkey line. Hotkeys run from -2
            // to 229, so both ends fall out of range.
            plus << makePlu(name, code == -1 ? 0 : code, random.bounded(100000), random.bounded(-2, 230));
        }
        HotkeySheetModel sheet;
        sheet.rebuild(keys);
        sheet.autoSort(plus, 2);
        CodeMap shown;
        // Builds the expected codes from every in-range pair, a later pair for the same hotkey
        // replacing an earlier one, as the file does.
        for (const auto &pair : sheet.collectKeyRecords()) {
            if (pair.first >= 1 && pair.first <= 224)
                shown.insert(pair.first, pair.second);
        }
        const QByteArray bytes = sheet.hotkeyFileBytes();
        QVector<qint32> codes;
        QString why;
        QVERIFY2(HotkeyFile::parse(bytes, &codes, &why), qPrintable(why));
        for (int k = 1; k <= 224; ++k)
            QCOMPARE(codes.at(k - 1), shown.value(k, -1));

        // Opened again, on a sheet of this size and on the largest; a few
        // codes beyond the smaller sheet come from another program.
        if (keys < 112) {
            // A sheet with this many keys covers hotkeys up to 2 * keys. About one line in three
            // above that gets a code, as if another program had written it.
            for (int k = 2 * keys + 1; k <= 224; ++k) {
                if (random.bounded(3) == 0)
                    codes[k - 1] = qint32(random.bounded(1000000));
            }
        }
        HotkeySheetModel again;
        again.rebuild(keys);
        // A sheet reopened from these codes must write them back unchanged, including the lines
        // beyond its own keys.
        again.placeFromFile(codes, plus, 2);
        QVector<qint32> back;
        QVERIFY(HotkeyFile::parse(again.hotkeyFileBytes(), &back, &why));
        QCOMPARE(back, codes);
        HotkeySheetModel whole;
        whole.rebuild(112);
        // The largest sheet, given no PLU list at all, must also write the same codes back.
        whole.placeFromFile(back, {}, 2);
        QVERIFY(HotkeyFile::parse(whole.hotkeyFileBytes(), &back, &why));
        QCOMPARE(back, codes);
    }
}

/*
 * Tests encodeScaleParams and decodeScaleParams, which move the Default-group settings of a
 * ZQConfig store to and from the 256-byte parameter block carried in a frame, together with the
 * barcode format check and the label-type names. Each test writes an INI file in a fresh temporary
 * directory and opens a Program store on it. Encoding tests fill a zeroed frame and compare bytes
 * at block offsets; decoding tests fill a block and read the keys back by their type. The round
 * trips encode, decode into a second store and encode again, expecting the same bytes.
 */
#include "BarcodeFieldTable.h"
#include "ByteFunctions.h"
#include "ScaleParamBlock.h"
#include "ShortFrame.h"
#include "ZQConfig.h"

#include <QDate>
#include <QtTest>

#include <memory>

namespace {
using Settings = QVariantMap; // key of group Default -> value

// The block is the 256 bytes that follow the frame's first three bytes, so block offset n is frame
// byte 3 + n; the tests use 3 + 54 and 3 + 5 this way.
QByteArray blockOf(const uint8_t *frame)
{
    return QByteArray(reinterpret_cast<const char *>(frame) + 3, 256);
}
}

// QtTest calls init() before every test function, so each test and each data row starts in a new,
// empty directory.
class TestScaleParamBlock : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void emptyStoreBlock();
    void encodeGivenSettings_data();
    void encodeGivenSettings();
    void lockTareFlagForcesZero();
    void decodeBlocks_data();
    void decodeBlocks();
    void signedFieldsStoredSigned();
    void roundTripKeepsEveryField();
    void customFormatsRoundTrip_data();
    void customFormatsRoundTrip();
    void labelTypes();

private:
    // A program store on a fresh file holding the given keys.
    std::unique_ptr<ZQConfig> store(const Settings &settings, const QString &name = QStringLiteral("SYSTEM.CFG"));
    // The frame starts zero-filled, and the whole frame comes back, header included; factory is
    // handed to encodeScaleParams unchanged.
    QByteArray encode(ZQConfig *config, bool factory = false);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestScaleParamBlock::init()
{
    // Replacing the pointer destroys the previous QTemporaryDir, which by default removes its
    // files.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

std::unique_ptr<ZQConfig> TestScaleParamBlock::store(const Settings &settings, const QString &name)
{
    const QString path = m_dir->filePath(name);
    {
        // The QSettings lives in an inner scope, so it is destroyed and its keys flushed to disk
        // before ZQConfig reads the file. UTF-8 keeps a character such as € intact in a barcode
        // format.
        QSettings ini(path, QSettings::IniFormat);
        ini.setIniCodec("UTF-8");
        for (auto it = settings.constBegin(); it != settings.constEnd(); ++it)
            ini.setValue(QStringLiteral("Default/") + it.key(), it.value());
    }
    // The store uses the default Program scope, so each call reloads the process-wide cache from
    // this file; lockTareFlagForcesZero depends on that.
    return std::unique_ptr<ZQConfig>(new ZQConfig(path));
}

QByteArray TestScaleParamBlock::encode(ZQConfig *config, bool factory)
{
    uint8_t frame[ShortFrame::Size] = {0};
    encodeScaleParams(config, factory, frame);
    return QByteArray(reinterpret_cast<const char *>(frame), ShortFrame::Size);
}

// A store with no keys checks the header bytes 0x0E, 20 and 0 and a valid check word, and that
// factory mode changes the first byte to 0x54. It then checks that the block holds only the
// encoder's defaults.
void TestScaleParamBlock::emptyStoreBlock()
{
    auto config = store({});
    const QDate today = QDate::currentDate();
    const QByteArray frame = encode(config.get());
    const auto *f = reinterpret_cast<const uint8_t *>(frame.constData());
    QCOMPARE(int(f[0]), 0x0E);
    QCOMPARE(int(f[1]), 20);
    QCOMPARE(int(f[2]), 0);
    QVERIFY(ShortFrame::checkWordValid(f));
    QCOMPARE(int(encode(config.get(), true).at(0)), 0x54);

    QByteArray expected(256, '\0');
    const QList<QPair<int, int>> named = {
        {5, 5}, {6, 3}, {7, 0}, {9, 7}, {10, 6}, {13, 1}, {14, 1}, {15, 0x09}, {16, 0x08}, {17, 2},
        {18, 0x80}, {19, 0x3E}, {25, 2}, {36, 5}, {40, 1}, {52, 0}, {53, 0}, {59, 0}, {64, 1},
        {65, 0x56}, {73, 1}, {90, 0}, {96, 1}, {97, 0xAA}, {98, 0x01}, {99, 1}, {101, 1}};
    // Every offset not listed, and not one of the password fields below, must be zero.
    for (const auto &p : named)
        expected[p.first] = char(p.second);
    // Default password 4725 in packed BCD.
    for (int at : {27, 29, 31, 33, 42, 55}) {
        expected[at] = char(0x47);
        expected[at + 1] = char(0x25);
    }
    // Block bytes 0 to 2 are today's day, month and two-digit year in BCD. Bytes 3 and 4 are only
    // range-checked, because the clock moves between runs, and all five are then zeroed so they
    // drop out of the comparison.
    QByteArray block = blockOf(f);
    QCOMPARE(int(uint8_t(block[0])), int(toBcd(today.day())));
    QCOMPARE(int(uint8_t(block[1])), int(toBcd(today.month())));
    QCOMPARE(int(uint8_t(block[2])), int(toBcd(today.year() % 100)));
    QVERIFY(uint8_t(block[3]) <= 0x23 && uint8_t(block[4]) <= 0x59);
    block.replace(0, 5, QByteArray(5, '\0'));
    // Comparing spaced hex text makes a failure report show which byte differs.
    QCOMPARE(block.toHex(' '), expected.toHex(' '));
}

// Each row gives the settings, a block offset and the bytes expected there. Worked rows: "AD
// value" 70000 wraps to 70000 − 65536 = 4464 = 0x1170, sent low byte first as 0x70 0x11. "Weight
// unit flag" 8191 keeps its low 7 bits in byte 15 (0x7F) and the next 6 bits in byte 16 (8191 >> 7
// = 63 = 0x3F). "Sleep Times" 300 becomes 300 − 256 = 44 = 0x2C.
void TestScaleParamBlock::encodeGivenSettings_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("heat time -9") << Settings{{"Heat time", -9}} << 6 << QByteArray("\x00", 1);
    QTest::newRow("weight unit mask") << Settings{{"Weight unit flag", 8191}} << 15 << QByteArray("\x7F\x3F");
    QTest::newRow("AD value cut to 16 bits") << Settings{{"AD value", 70000}} << 18 << QByteArray("\x70\x11");
    QTest::newRow("password") << Settings{{"UnLock tare password", "1234"}} << 55 << QByteArray("\x12\x34");
    QTest::newRow("password no number") << Settings{{"UnLock system password", "abc"}} << 27 << QByteArray("\x00\x00", 2);
    QTest::newRow("auto print true") << Settings{{"Power on Auto Print", true}} << 97 << QByteArray("\x00\x01", 2);
    QTest::newRow("paper cover false") << Settings{{"Power on PaperCoverPrn", false}} << 98 << QByteArray("\x55");
    // Both enable settings share byte 105, giving 0x11, and the next row shows that an enable
    // value of 2 is sent as 1.
    QTest::newRow("barcode and label type enabled")
        << Settings{{"Enable BarCodeType", true}, {"Enable LabelType", true}} << 105 << QByteArray("\x11");
    QTest::newRow("enable nibble taken as bool") << Settings{{"Enable BarCodeType", 2}} << 105 << QByteArray("\x01");
    QTest::newRow("flags") << Settings{{"ChkSYS_67_12", true}, {"ChkSYS_67_78", true}} << 103 << QByteArray("\x82");
    QTest::newRow("label type E1") << Settings{{"All weight LabelType", "E1"}} << 107 << QByteArray("\x0C");
    QTest::newRow("label type case-sensitive") << Settings{{"All PCS LabelType", "d1"}} << 108 << QByteArray("\x00", 1);
    QTest::newRow("server IP never sent") << Settings{{"Server IP", "192.168.1.5"}} << 67 << QByteArray(6, '\0');
    QTest::newRow("byte cut to 8 bits") << Settings{{"Sleep Times", 300}} << 109 << QByteArray("\x2C");
    // The 13-character format sends no byte for its trailing C, whereas the 14-character one ends
    // in 0x91.
    QTest::newRow("custom barcode, 13 characters")
        << Settings{{"Barcode99", "DDLLLLLUUUUUC"}} << 75 << QByteArray("\x42\xA5\x75\x00\x00\x00", 6);
    QTest::newRow("custom barcode, 14 characters")
        << Settings{{"Barcode99", "2DDLLLLLPPPPPC"}} << 75 << QByteArray("\xC2\x42\xA5\x65\x91\x00", 6);
    QTest::newRow("weight with decimals")
        << Settings{{"Barcode99", "WWWWW"}, {"weightDecimals99", 2}} << 75 << QByteArray("\x25\x00", 2);
    QTest::newRow("unencodable symbol keeps its place")
        << Settings{{"Barcode99", "DD@LL"}} << 75 << QByteArray("\x42\x00\xA2\x00", 4);
    QTest::newRow("GS1 and symbols") << Settings{{"Barcode99", "A€TTJ"}} << 75 << QByteArray("\x08\x3F\x4A\x4E\x00", 5);
}

// Only bytes.size() bytes from the offset are compared; the rest of the block is not checked by
// this test.
void TestScaleParamBlock::encodeGivenSettings()
{
    QFETCH(Settings, settings);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    auto config = store(settings);
    const QByteArray block = blockOf(reinterpret_cast<const uint8_t *>(encode(config.get()).constData()));
    QCOMPARE(block.mid(offset, bytes.size()).toHex(' '), bytes.toHex(' '));
}

// With LockTareFlag set, "Lock tare function" true still encodes 0 at block byte 54. The second
// store, on other.cfg without that flag, reloads the shared cache, and the same setting then
// encodes 1.
void TestScaleParamBlock::lockTareFlagForcesZero()
{
    auto locked = store({{"LockTareFlag", true}, {"Lock tare function", true}});
    QCOMPARE(int(encode(locked.get()).at(3 + 54)), 0);
    auto open = store({{"Lock tare function", true}}, QStringLiteral("other.cfg"));
    QCOMPARE(int(encode(open.get()).at(3 + 54)), 1);
}

// The offsets are map keys and therefore text; the type of each expected value decides which typed
// reader checks it.
void TestScaleParamBlock::decodeBlocks_data()
{
    QTest::addColumn<QVariantMap>("bytes");   // offset -> byte
    QTest::addColumn<QVariantMap>("expected"); // key -> value, read back by its type
    QTest::newRow("plus 9 below zero") << QVariantMap{{"6", 3}} << QVariantMap{{"Heat time", -6}};
    QTest::newRow("weight unit mask") << QVariantMap{{"15", 0x7F}, {"16", 0x3F}} << QVariantMap{{"Weight unit flag", 8191}};
    QTest::newRow("AD value") << QVariantMap{{"18", 0x80}, {"19", 0x3E}} << QVariantMap{{"AD value", 16000}};
    QTest::newRow("password as hex text") << QVariantMap{{"27", 0x12}, {"28", 0x34}}
                                          << QVariantMap{{"UnLock system password", "1234"}};
    QTest::newRow("lock tare from its byte") << QVariantMap{{"54", 1}} << QVariantMap{{"Lock tare function", true}};
    QTest::newRow("auto print") << QVariantMap{{"97", 0}, {"98", 0x55}}
                                << QVariantMap{{"Power on Auto Print", true}, {"Power on PaperCoverPrn", false}};
    // Any byte other than 1 reads back as true; this row uses 2.
    QTest::newRow("rejigger true unless 1") << QVariantMap{{"90", 2}} << QVariantMap{{"Allow zero price Rejigger", true}};
    QTest::newRow("inverted bool") << QVariantMap{{"7", 1}, {"59", 0}}
                                   << QVariantMap{{"Print Background", false}, {"Auto Name Width", true}};
    QTest::newRow("enable nibbles") << QVariantMap{{"105", 0x32}}
                                    << QVariantMap{{"Enable BarCodeType", 2}, {"Enable LabelType", 3}};
    QTest::newRow("flags") << QVariantMap{{"102", 0x82}}
                           << QVariantMap{{"ChkSYS_66_12", true}, {"ChkSYS_66_34", false}, {"ChkSYS_66_78", true}};
    // 12 is the code of E1, while 5 has no label-type name, so it reads back as an empty string.
    QTest::newRow("label types") << QVariantMap{{"107", 12}, {"108", 5}}
                                 << QVariantMap{{"All weight LabelType", "E1"}, {"All PCS LabelType", ""}};
    QTest::newRow("server IP text") << QVariantMap{{"67", 10}, {"70", 7}} << QVariantMap{{"Server IP", "10.0.0.7"}};
    QTest::newRow("custom barcode") << QVariantMap{{"75", 0x42}, {"76", 0xA5}, {"77", 0x75}}
                                    << QVariantMap{{"Barcode99", "DDLLLLLUUUUU"}, {"weightDecimals99", 0}};
    QTest::newRow("custom barcode with constant and check")
        << QVariantMap{{"75", 0xC2}, {"76", 0x42}, {"77", 0xA5}, {"78", 0x65}, {"79", 0x91}}
        << QVariantMap{{"Barcode99", "2DDLLLLLPPPPPC"}};
    QTest::newRow("custom barcode symbols and GS1")
        << QVariantMap{{"75", 63}, {"76", 9}, {"77", 0x4B}, {"78", 78}, {"79", 0xE0}}
        << QVariantMap{{"Barcode99", "€YTTTJ"}};
    QTest::newRow("weight with decimals") << QVariantMap{{"75", 0x35}, {"76", 0x42}}
                                          << QVariantMap{{"Barcode99", "WWWWWDD"}, {"weightDecimals99", 3}};
    // The byte 0xF3 adds nothing to the text and no NUL character, which decodeBlocks checks for
    // every string it reads.
    QTest::newRow("serial number adds no NUL") << QVariantMap{{"75", 0xF3}, {"76", 0x05}}
                                               << QVariantMap{{"Barcode99", "WWWWW"}};
}

// The block is zero except at the given offsets. The store has LockTareFlag set, yet the "lock
// tare from its byte" row still reads true, so the flag does not hold back decoding.
void TestScaleParamBlock::decodeBlocks()
{
    QFETCH(QVariantMap, bytes);
    QFETCH(QVariantMap, expected);
    uint8_t block[256] = {0};
    for (auto it = bytes.constBegin(); it != bytes.constEnd(); ++it)
        block[it.key().toInt()] = uint8_t(it.value().toInt());
    auto config = store({{"LockTareFlag", true}});
    decodeScaleParams(config.get(), block);
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        const QString key = it.key();
        switch (it.value().type()) {
        case QVariant::Bool:
            // The default is the opposite of the expected value, so a key that was never written
            // fails; the int and string checks use -12345 and "?" for the same reason.
            QVERIFY2(config->boolValue(QStringLiteral("Default"), key, !it.value().toBool()) == it.value().toBool(),
                     qPrintable(key));
            break;
        case QVariant::Int:
            QCOMPARE(config->intValue(QStringLiteral("Default"), key, -12345), it.value().toInt());
            break;
        default:
            QCOMPARE(config->stringValue(QStringLiteral("Default"), key, QStringLiteral("?")), it.value().toString());
            QVERIFY(!config->stringValue(QStringLiteral("Default"), key).contains(QChar(0)));
        }
    }
}

// The file holds the numbers a person reads: -6, not its unsigned 32-bit form.
void TestScaleParamBlock::signedFieldsStoredSigned()
{
    // Byte 6 = 3 decodes to Heat time −6 (3 − 9), and byte 9 = 0 decodes to Align −9.
    uint8_t block[256] = {0};
    block[6] = 3;
    block[9] = 0;
    auto config = store({});
    decodeScaleParams(config.get(), block);
    // The test syncs explicitly instead of waiting for the queued sync, then reads the file's raw
    // text.
    QVERIFY(config->sync());
    QFile file(config->fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The space in the key is written as %20, in the manner of an INI file written by QSettings.
    QVERIFY2(text.contains("Heat%20time=-6\n"), text.constData());
    QVERIFY2(text.contains("\nAlign=-9\n"), text.constData());
    // −6 as an unsigned 32-bit number is 4294967290, so any unsigned form would contain these
    // digits.
    QVERIFY(!text.contains("429496"));
    QCOMPARE(config->intValue(QStringLiteral("Default"), QStringLiteral("Heat time")), -6);
}

// A row whose problem is not Fine leaves bytes and shown empty, because the test stops after the
// check. The 15 L row encodes to 0xAF, and the 16-digit row also shows that lfCodeMaxDigits is
// capped at 15.
void TestScaleParamBlock::customFormatsRoundTrip_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("lfCodeLength");
    QTest::addColumn<int>("problem"); // BarcodeFormatCheck::Problem
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown"); // the text an upload shows again
    const int fine = BarcodeFormatCheck::Fine;
    QTest::newRow("LF code and prices") << "DDLLLLLUUUUUC" << 0 << 6 << fine << QByteArray("\x42\xA5\x75", 3)
                                        << "DDLLLLLUUUUU";
    QTest::newRow("constant between letters") << "D1D" << 0 << 6 << fine << QByteArray("\x41\xC1\x41", 3) << "D1D";
    QTest::newRow("runs around a constant") << "DD1DD" << 0 << 6 << fine << QByteArray("\x42\xC1\x42", 3)
                                            << "DD1DD";
    QTest::newRow("symbol between letters") << "D#D" << 0 << 6 << fine << QByteArray("\x41\x18\x41", 3) << "D#D";
    QTest::newRow("weight, no decimals") << "DDWWWWW" << 0 << 6 << fine << QByteArray("\x42\x05", 2) << "DDWWWWW";
    QTest::newRow("weight, 1 decimal") << "DDWWWWW" << 1 << 6 << fine << QByteArray("\x42\x15", 2) << "DDWWWWW";
    QTest::newRow("weight, 2 decimals") << "DDWWWWW" << 2 << 6 << fine << QByteArray("\x42\x25", 2) << "DDWWWWW";
    QTest::newRow("weight, 3 decimals") << "DDWWWWWC" << 3 << 6 << fine << QByteArray("\x42\x35\x91", 3)
                                        << "DDWWWWWC";
    QTest::newRow("every sendable kind") << "2\u20acA#TTJ" << 0 << 6 << fine
                                         << QByteArray("\xC2\x3F\x08\x18\x4A\x4E", 6) << "2\u20acA#TTJ";
    QTest::newRow("longest LF code") << QString(15, QLatin1Char('L')) << 0 << 15 << fine << QByteArray("\xAF")
                                     << QString(15, QLatin1Char('L'));
    QTest::newRow("LF code length capped at a byte's 15 digits") << QString(16, QLatin1Char('L')) << 0 << 16
        << int(BarcodeFormatCheck::RunTooLong) << QByteArray() << QString();
    QTest::newRow("symbol without a byte") << "DD@LL" << 0 << 6 << int(BarcodeFormatCheck::NotSendable)
                                           << QByteArray() << QString();
    QTest::newRow("bang without a byte") << "D!" << 0 << 6 << int(BarcodeFormatCheck::NotSendable) << QByteArray()
                                         << QString();
    QTest::newRow("weight decimals past 3") << "WWW" << 4 << 6 << int(BarcodeFormatCheck::TooManyDecimals)
                                            << QByteArray() << QString();
    QTest::newRow("decimals unused without weight") << "DD" << 4 << 6 << fine << QByteArray("\x42") << "DD";
    QTest::newRow("seven fields") << "D1D1D1D" << 0 << 6 << int(BarcodeFormatCheck::TooManyFields) << QByteArray()
                                  << QString();
    QTest::newRow("run past its row") << "DDDD" << 0 << 6 << int(BarcodeFormatCheck::RunTooLong) << QByteArray()
                                      << QString();
    QTest::newRow("unknown letter") << "DDX" << 0 << 6 << int(BarcodeFormatCheck::UnknownLetter) << QByteArray()
                                    << QString();
}

// The LF-code length is global state in BarcodeFieldTable. It is set for the check, put back to 6,
// set again for encoding and put back at the end, so other rows see 6.
void TestScaleParamBlock::customFormatsRoundTrip()
{
    QFETCH(QString, typed);
    QFETCH(int, decimals);
    QFETCH(int, lfCodeLength);
    QFETCH(int, problem);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    BarcodeFieldTable::setLfCodeMaxDigits(lfCodeLength);
    const BarcodeFormatCheck check = checkBarcodeFormat(typed, decimals);
    const int maxDigits = BarcodeFieldTable::lfCodeMaxDigits();
    BarcodeFieldTable::setLfCodeMaxDigits(6);
    QCOMPARE(int(check.problem), problem);
    // Example: a requested length of 16 leaves a maximum of qMin(16, 15) = 15.
    QCOMPARE(maxDigits, qMin(lfCodeLength, 15));
    if (!check.ok())
        return;

    BarcodeFieldTable::setLfCodeMaxDigits(lfCodeLength);
    auto config = store({{"Barcode99", typed}, {"weightDecimals99", decimals}});
    const QByteArray frame = encode(config.get());
    const QByteArray sent = blockOf(reinterpret_cast<const uint8_t *>(frame.constData())).mid(75, 6);
    // The expected bytes are padded with zeros to the six bytes compared at offset 75.
    QCOMPARE(sent.toHex(' '), (bytes + QByteArray(6 - bytes.size(), '\0')).toHex(' '));

    // What the scale hands back decodes to the same format and decimals ...
    auto uploaded = store({}, QStringLiteral("upload.cfg"));
    decodeScaleParams(uploaded.get(), reinterpret_cast<const uint8_t *>(frame.constData()) + 3);
    const QString back = uploaded->stringValue(QStringLiteral("Default"), QStringLiteral("Barcode99"));
    const int backDecimals = uploaded->intValue(QStringLiteral("Default"), QStringLiteral("weightDecimals99"), -1);
    QCOMPARE(back, shown);
    // Decimals come back only when the format has a weight field; the "DD" row typed with 4
    // decimals reads back 0.
    QCOMPARE(backDecimals, typed.contains(QLatin1Char('W')) ? decimals : 0);
    // ... which passes the check and goes out again as the same bytes.
    QVERIFY(checkBarcodeFormat(back, backDecimals).ok());
    const QByteArray again = encode(uploaded.get());
    QCOMPARE(blockOf(reinterpret_cast<const uint8_t *>(again.constData())).mid(75, 6).toHex(' '), sent.toHex(' '));
    // The store that sent the format gets it back exactly as typed.
    decodeScaleParams(config.get(), reinterpret_cast<const uint8_t *>(frame.constData()) + 3);
    BarcodeFieldTable::setLfCodeMaxDigits(6);
    // The sending store gets back exactly the typed text and decimals, e.g. "DDLLLLLUUUUUC" with
    // its C and "DD" with 4 decimals, although the fresh store on upload.cfg shows neither.
    QCOMPARE(config->stringValue(QStringLiteral("Default"), QStringLiteral("Barcode99")), typed);
    QCOMPARE(config->intValue(QStringLiteral("Default"), QStringLiteral("weightDecimals99"), -1), decimals);
}

// The keys cover numbers, signed values, BCD passwords, flags, nibbles, label names and a custom
// barcode, each given a value that is not its default.
void TestScaleParamBlock::roundTripKeepsEveryField()
{
    // Non-default values in every kind of field; the decoded store must
    // encode to the same block.
    const Settings given{{"Package torlance", 9}, {"Heat time", 4}, {"Print Background", false},
                         {"Only PluKey can be used", true}, {"Align", -5}, {"Label type", 3},
                         {"Weight unit flag", 0x1ABC}, {"AD value", 40000}, {"Lock discount function", true},
                         {"UnLock account password", "0815"}, {"Print rebate mark", true},
                         {"UnLock change price password", "9999"}, {"Message2", 7}, {"Anti-wind", false},
                         {"Lock tare function", true}, {"Auto Name Width", false}, {"Lock price", false},
                         {"Use Ext Shelf Time", false}, {"Sale date adjust", 3}, {"Barcode99", "2DDLLLLLPPPPPC"},
                         {"Allow print zero weight", 1}, {"Use Message2", true}, {"Allow zero price Rejigger", false},
                         {"Prohibit printing EAN-13 code", true}, {"Power on Auto Print", true},
                         {"Power on PaperCoverPrn", false}, {"DispUnitItem", false}, {"LcdBackGround", 2},
                         {"ChkSYS_66_34", true}, {"ChkSYS_68_78", true}, {"Enable LabelType", true},
                         {"All PCS BarCodeType", 4}, {"All weight LabelType", "B1"}, {"All PCS LabelType", "E0"},
                         {"Sleep Times", 30}, {"Number of copies", 2}, {"Tick Align", 1}};
    auto first = store(given);
    const QByteArray sent = encode(first.get());
    auto second = store({}, QStringLiteral("decoded.cfg"));
    decodeScaleParams(second.get(), reinterpret_cast<const uint8_t *>(sent.constData()) + 3);
    const QByteArray again = encode(second.get());
    // The comparison starts at frame byte 8, block byte 5, and covers the remaining 251 bytes,
    // leaving out the header and the five clock bytes.
    QCOMPARE(again.mid(3 + 5, 251).toHex(' '), sent.mid(3 + 5, 251).toHex(' '));
}

void TestScaleParamBlock::labelTypes()
{
    // Both directions are checked for each pair. A0 to D1 are the single bits 1 to 128, while E0
    // is 3 (1 + 2) and E1 is 12 (4 + 8).
    const QList<QPair<QString, int>> pairs = {{"A0", 1}, {"A1", 2}, {"B0", 4}, {"B1", 8}, {"C0", 16},
                                              {"C1", 32}, {"D0", 64}, {"D1", 128}, {"E0", 3}, {"E1", 12}};
    for (const auto &p : pairs) {
        QCOMPARE(labelTypeCode(p.first), p.second);
        QCOMPARE(labelTypeName(p.second), p.first);
    }
    // A code with no name gives an empty string, and lookup by name is case-sensitive, so "e1"
    // gives 0.
    QCOMPARE(labelTypeName(5), QString());
    QCOMPARE(labelTypeCode(QStringLiteral("e1")), 0);
}

// Creates a QCoreApplication, not a GUI application, before running the tests.
QTEST_GUILESS_MAIN(TestScaleParamBlock)
#include "tst_scaleparamblock.moc"

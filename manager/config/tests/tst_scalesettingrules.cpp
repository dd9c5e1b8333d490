// The field rules of the scale function settings, on stored texts, on a
// settings file and on a block read from a scale.
#include "BarcodeFieldTable.h"
#include "PendingSettings.h"
#include "ScaleParamBlock.h"
#include "ScaleSettingRules.h"
#include "ShortFrame.h"
#include "ZQConfig.h"

#include <QtTest>

#include <memory>

class TestScaleSettingRules : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        BarcodeFieldTable::setLfCodeMaxDigits(6);
    }

    // What a stored text must be for its field to show it as it is sent.
    void storedTexts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("fits");
        const QString pwd = QStringLiteral("UnLock system password");
        QTest::newRow("password") << pwd << "0815" << true;
        QTest::newRow("password, letters") << pwd << "abcd" << false;
        QTest::newRow("password, negative") << "UnLock tare password" << "-1" << false;
        QTest::newRow("password, short") << pwd << "12" << false;
        QTest::newRow("password, long") << pwd << "12345" << false;
        QTest::newRow("password, empty") << pwd << "" << false;
        QTest::newRow("password, other digits") << pwd << QString::fromUtf8("\xd9\xa1\xd9\xa2\xd9\xa3\xd9\xa4") << false;
        QTest::newRow("number, lowest") << "Package torlance" << "1" << true;
        QTest::newRow("number, blanks") << "Package torlance" << " 20 " << true;
        QTest::newRow("number, below") << "Package torlance" << "0" << false;
        QTest::newRow("number, above") << "Package torlance" << "21" << false;
        QTest::newRow("number, text") << "Rounding" << "five" << false;
        QTest::newRow("number, fraction") << "Rounding" << "5.0" << false;
        QTest::newRow("number, empty") << "Rounding" << "" << false;
        QTest::newRow("negative range") << "Heat time" << "-6" << true;
        QTest::newRow("unsigned form of a negative") << "Heat time" << "4294967290" << true;
        QTest::newRow("past the range") << "Heat time" << "-2" << false;
        QTest::newRow("beyond 32 bits") << "Heat time" << "4294967296" << false;
        QTest::newRow("decimals") << "weightDecimals105" << "3" << true;
        QTest::newRow("decimals past 3") << "weightDecimals105" << "4" << false;
        QTest::newRow("list entry") << "Label type" << "9" << true;
        QTest::newRow("past the list") << "Label type" << "10" << false;
        QTest::newRow("before the list") << "Paper type" << "-1" << false;
        QTest::newRow("label type") << "All weight LabelType" << "E1" << true;
        QTest::newRow("label type, none") << "All PCS LabelType" << "" << true;
        QTest::newRow("label type, case") << "All PCS LabelType" << "e1" << false;
        QTest::newRow("label type, unknown") << "All PCS LabelType" << "Z9" << false;
        QTest::newRow("unit mask") << "Weight unit flag" << "65535" << true;
        QTest::newRow("unit mask, text") << "Weight unit flag" << "kg" << false;
        QTest::newRow("format") << "Barcode99" << "DDLLLLLUUUUUC" << true;
        QTest::newRow("format, empty") << "Barcode110" << "" << true;
        QTest::newRow("format, lower case") << "Barcode99" << "ddd" << false;
        QTest::newRow("format, 32 characters") << "Barcode99" << QString(32, QLatin1Char('1')) << false;
    }
    void storedTexts()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, fits);
        const ScaleSettingRule *rule = ScaleSettingRules::find(key);
        QVERIFY(rule);
        QCOMPARE(rule->accepts(value), fits);
    }

    // Check boxes take any text; keys without a field are not judged.
    void keysWithoutRule()
    {
        for (const char *key : {"Print Time", "Lock tare function", "Enable LabelType", "AD value", "Server IP"})
            QVERIFY2(!ScaleSettingRules::find(QLatin1String(key)), key);
    }

    // A settings file: missing keys are fine, a format is walked with its decimals.
    void refusedKeysOfAFile()
    {
        ZQConfig store(m_dir->filePath("in.cfg"), nullptr, ZQConfig::Detached);
        QVERIFY(ScaleSettingRules::refusedKeys(store).isEmpty());
        store.setValue("Default", "UnLock tare password", "-1");
        store.setValue("Default", "UnLock system password", "abcd");
        store.setValue("Default", "Rounding", 7);
        store.setValue("Default", "Barcode104", "DDWWWWW");
        store.setValue("Default", "weightDecimals104", 3);
        store.setValue("Default", "Barcode105", "DD@LL");
        store.setValue("Function", "CertiStatus", "x");
        QCOMPARE(ScaleSettingRules::refusedKeys(store),
            (QStringList{"Barcode105", "UnLock system password", "UnLock tare password"}));
    }

    // Settings read from a scale: what fits is kept, the rest names itself and
    // leaves the stored value; a format goes or stays with its decimals.
    void pendingSettingsKeepWhatFits()
    {
        ZQConfig store(m_dir->filePath("SYSTEM.CFG"), nullptr, ZQConfig::Detached);
        store.setValue("Default", "UnLock system password", "1111");
        store.setValue("Default", "Package torlance", 7);
        store.setValue("Default", "Barcode99", "DDLLLLLUUUUUC");
        store.setValue("Default", "weightDecimals99", 0);
        // A block as the scale would send it back, then spoilt in places.
        ZQConfig fresh(m_dir->filePath("fresh.cfg"), nullptr, ZQConfig::Detached);
        uint8_t frame[ShortFrame::Size] = {0};
        encodeScaleParams(&fresh, false, frame);
        uint8_t *block = frame + ShortFrame::PayloadOffset;
        block[5] = 0;                       // Package torlance 0: below its range
        block[27] = 0xAB;                   // system password bytes that are no BCD
        block[28] = 0xCD;
        block[29] = 0x08;                   // account password 0815
        block[30] = 0x15;
        block[36] = 9;                      // Rounding
        block[75] = 15;                     // a weight field of 15 digits, longer than W may be
        PendingSettings read(&store);
        decodeScaleParams(&read, block);
        QCOMPARE(read.stringValue("Default", "UnLock system password"), QStringLiteral("abcd"));
        QCOMPARE(store.stringValue("Default", "UnLock system password"), QStringLiteral("1111"));
        QCOMPARE(read.commit(),
            (QStringList{"Package torlance", "UnLock system password", "Barcode99", "weightDecimals99"}));
        QCOMPARE(store.stringValue("Default", "UnLock system password"), QStringLiteral("1111"));
        QCOMPARE(store.intValue("Default", "Package torlance"), 7);
        QCOMPARE(store.stringValue("Default", "Barcode99"), QStringLiteral("DDLLLLLUUUUUC"));
        QCOMPARE(store.stringValue("Default", "UnLock account password"), QStringLiteral("0815"));
        QCOMPARE(store.intValue("Default", "Rounding"), 9);
        QVERIFY(ScaleSettingRules::refusedKeys(store).isEmpty());
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestScaleSettingRules)
#include "tst_scalesettingrules.moc"

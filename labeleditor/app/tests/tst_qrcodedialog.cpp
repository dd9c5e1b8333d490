// The QR settings dialog driven through its widgets, offscreen.
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QtTest>
#include <cstring>

#include "LabelRecords.h"
#include "QRCodeSetDialog.h"

namespace {
QByteArray templateBytes(int n)
{
    return QByteArray(reinterpret_cast<const char *>(theQrBlock.qrTemplate), n);
}
}

class TestQrCodeDialog : public QObject
{
    Q_OBJECT
private slots:
    void defaultBlockLoads();
    void storeWritesEntriesAndPreview();
    void endRowCutsTheLoad();
    void textsRoundTrip_data();
    void textsRoundTrip();
    void overlongTemplateKeepsWhatFits();
    void unmarkedBlockLeavesWidgets();
    void closeStores();
    void everySettingStored_data();
    void everySettingStored();
};

void TestQrCodeDialog::defaultBlockLoads()
{
    QRCodeSetDialog dlg;
    QCOMPARE(templateBytes(11), QByteArray("\xFE\xFE\x00\x01" "ABC\xFE\xFE\x01\x00", 11));
    QCOMPARE(int(theQrBlock.errLevel), 1);
    QCOMPARE(int(theQrBlock.cellWidth), 1);
    dlg.loadFromBlock();
    QCOMPARE(dlg.typeCombo(0)->currentText(), QStringLiteral("text"));
    QCOMPARE(dlg.textEdit(0)->text(), QStringLiteral("ABC"));
    QCOMPARE(dlg.typeCombo(0)->count(), 2);
    QCOMPARE(dlg.typeCombo(5)->count(), 19);
    for (int r = 1; r < QRCodeSetDialog::RowCount; ++r) {
        QCOMPARE(dlg.typeCombo(r)->currentIndex(), 0);
        QVERIFY(dlg.textEdit(r)->text().isEmpty());
    }
    QCOMPARE(dlg.findChild<QComboBox *>("errLevelCombox")->currentText(), QStringLiteral("M 15%"));
    QCOMPARE(dlg.findChild<QComboBox *>("cellWidthCombox")->currentText(), QStringLiteral("2"));
    QCOMPARE(dlg.findChild<QTextEdit *>("totalTextEdit")->toPlainText(), QStringLiteral("ABC"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Set QRCode"));
}

void TestQrCodeDialog::storeWritesEntriesAndPreview()
{
    QRCodeSetDialog dlg;
    dlg.loadFromBlock();
    dlg.textEdit(0)->setText(QStringLiteral("P"));
    dlg.typeCombo(1)->setCurrentIndex(2);
    dlg.findChild<QComboBox *>("MaskCombox")->setCurrentIndex(7);
    dlg.findChild<QComboBox *>("rotationCombox")->setCurrentIndex(3);
    QCOMPARE(dlg.findChild<QTextEdit *>("totalTextEdit")->toPlainText(), QStringLiteral("P 1234"));
    dlg.storeToBlock();
    QCOMPARE(templateBytes(14), QByteArray("\xFE\xFE\x00\x01P\x00\xFE\xFE\x01\x02\xFE\xFE\x02\x00", 14));
    QCOMPARE(int(theQrBlock.mask), 7);
    QCOMPARE(int(theQrBlock.rotation), 3);
}

void TestQrCodeDialog::endRowCutsTheLoad()
{
    QRCodeSetDialog dlg;
    QRCodeSetDialog other; // built first: a new dialog resets the block
    dlg.loadFromBlock();
    dlg.typeCombo(2)->setCurrentIndex(4);
    dlg.textEdit(2)->setText(QStringLiteral("kept?"));
    dlg.typeCombo(5)->setCurrentIndex(6);
    dlg.storeToBlock();
    // Row 1 is an end row: nothing after it comes back.
    other.loadFromBlock();
    QCOMPARE(other.textEdit(0)->text(), QStringLiteral("ABC"));
    QCOMPARE(other.typeCombo(2)->currentIndex(), 0);
    QVERIFY(other.textEdit(2)->text().isEmpty());
    QCOMPARE(other.typeCombo(5)->currentIndex(), 0);
}

void TestQrCodeDialog::textsRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QStringLiteral("price");
    QTest::newRow("non-ascii") << QStringLiteral("Größe €");
}

void TestQrCodeDialog::textsRoundTrip()
{
    QFETCH(QString, text);
    QRCodeSetDialog dlg;
    QRCodeSetDialog other;
    dlg.loadFromBlock();
    // A long template first: its bytes stay behind the shorter one.
    for (int r = 1; r < QRCodeSetDialog::RowCount; ++r) {
        dlg.typeCombo(r)->setCurrentIndex(1);
        dlg.textEdit(r)->setText(QStringLiteral("a longer text %1").arg(r));
    }
    dlg.storeToBlock();
    dlg.textEdit(3)->setText(text);
    for (int r = 4; r < QRCodeSetDialog::RowCount; ++r)
        dlg.textEdit(r)->clear();
    dlg.storeToBlock();
    const QByteArray utf8 = text.toUtf8();
    QCOMPARE(templateBytes(256).indexOf(utf8 + '\0'), 8 + 2 * 20 + 4);
    other.loadFromBlock();
    QCOMPARE(other.textEdit(3)->text(), text);
    QCOMPARE(other.typeCombo(12)->currentIndex(), 1);
    QVERIFY(other.textEdit(12)->text().isEmpty());
}

void TestQrCodeDialog::overlongTemplateKeepsWhatFits()
{
    QRCodeSetDialog dlg;
    QRCodeSetDialog other;
    dlg.loadFromBlock();
    // 4 + 100 + 1 bytes a row: seven rows fit in 768 bytes, the eighth does not.
    for (int r = 0; r < QRCodeSetDialog::RowCount; ++r) {
        dlg.typeCombo(r)->setCurrentIndex(1);
        dlg.textEdit(r)->setText(QString(100, QLatin1Char('a' + r)));
    }
    std::memset(theQrBlock.qrTemplate, 0, 768);
    dlg.storeToBlock();
    QCOMPARE(uint8_t(theQrBlock.qrTemplate[6 * 105 + 2]), uint8_t(6));
    QCOMPARE(uint8_t(theQrBlock.qrTemplate[7 * 105]), uint8_t(0));
    other.loadFromBlock();
    QCOMPARE(other.textEdit(6)->text(), QString(100, QLatin1Char('g')));
    QVERIFY(other.textEdit(7)->text().isEmpty());
}

void TestQrCodeDialog::unmarkedBlockLeavesWidgets()
{
    QRCodeSetDialog dlg;
    dlg.textEdit(4)->setText(QStringLiteral("mine"));
    std::memset(&theQrBlock, 0, sizeof theQrBlock);
    dlg.loadFromBlock();
    QCOMPARE(dlg.textEdit(4)->text(), QStringLiteral("mine"));
}

void TestQrCodeDialog::closeStores()
{
    QRCodeSetDialog dlg;
    dlg.loadFromBlock();
    dlg.show();
    dlg.textEdit(0)->setText(QStringLiteral("Z"));
    dlg.close();
    QCOMPARE(templateBytes(6), QByteArray("\xFE\xFE\x00\x01Z\x00", 6));
    snapshotQrBlock();
    QCOMPARE(savedQrBlock(), QByteArray(reinterpret_cast<const char *>(&theQrBlock), 1024));
}

void TestQrCodeDialog::everySettingStored_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("offset");
    QTest::newRow("error level") << "errLevelCombox" << 3 << 4;
    QTest::newRow("cell width") << "cellWidthCombox" << 9 << 5;
    QTest::newRow("mode") << "modeCombox" << 1 << 6;
    QTest::newRow("rotation") << "rotationCombox" << 2 << 7;
    QTest::newRow("model") << "modelCombox" << 1 << 8;
    QTest::newRow("mask") << "MaskCombox" << 8 << 16;
}

// Each list's choice reaches its byte and comes back in another dialog; a
// byte that no list entry stands for stays as the block held it.
void TestQrCodeDialog::everySettingStored()
{
    QFETCH(QString, list);
    QFETCH(int, index);
    QFETCH(int, offset);
    QRCodeSetDialog dlg;
    QRCodeSetDialog other;
    dlg.loadFromBlock();
    dlg.findChild<QComboBox *>(list)->setCurrentIndex(index);
    dlg.storeToBlock();
    auto *bytes = reinterpret_cast<uint8_t *>(&theQrBlock);
    QCOMPARE(int(bytes[offset]), index);
    other.loadFromBlock();
    QCOMPARE(other.findChild<QComboBox *>(list)->currentIndex(), index);

    bytes[offset] = 0x77;
    other.loadFromBlock();
    other.storeToBlock();
    QCOMPARE(int(bytes[offset]), 0x77);
}

QTEST_MAIN(TestQrCodeDialog)
#include "tst_qrcodedialog.moc"

// The QR settings dialog driven through its widgets, offscreen.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QtTest>
#include <cstring>

#include "LabelRecords.h"
#include "Prompt.h"
#include "QRCodeSetDialog.h"
#include "QrTemplateFit.h"

namespace {
// Copies the first n bytes of the shared block's template so tests can compare exact byte runs; n
// is at most 256 in every call here.
QByteArray templateBytes(int n)
{
    return QByteArray(reinterpret_cast<const char *>(theQrBlock.qrTemplate), n);
}
}

// All tests read and write the one global theQrBlock, and a new dialog resets it, so a dialog
// meant to load later is constructed before the first store; each _data function feeds its
// same-named test one row at a time.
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
    void templateFit_data();
    void templateFit();
    void overlongTemplateIsSaid_data();
    void overlongTemplateIsSaid();
    void unmarkedBlockLeavesWidgets();
    void closeStores();
    void everySettingStored_data();
    void everySettingStored();
    void textBoxesRefuseALongerTextWhole_data();
    void textBoxesRefuseALongerTextWhole();
};

void TestQrCodeDialog::defaultBlockLoads()
{
    QRCodeSetDialog dlg;
    // Construction alone has already put this template, error level 1 and cell width 1 in the
    // block, before any load.
    QCOMPARE(templateBytes(11), QByteArray("\xFE\xFE\x00\x01" "ABC\xFE\xFE\x01\x00", 11));
    QCOMPARE(int(theQrBlock.errLevel), 1);
    QCOMPARE(int(theQrBlock.cellWidth), 1);
    dlg.loadFromBlock();
    QCOMPARE(dlg.typeCombo(0)->currentText(), QStringLiteral("text"));
    QCOMPARE(dlg.textEdit(0)->text(), QStringLiteral("ABC"));
    // Row 0 offers 2 types and row 5 offers 19, so the rows do not share one type list.
    QCOMPARE(dlg.typeCombo(0)->count(), 2);
    QCOMPARE(dlg.typeCombo(5)->count(), 19);
    for (int r = 1; r < QRCodeSetDialog::RowCount; ++r) {
        QCOMPARE(dlg.typeCombo(r)->currentIndex(), 0);
        QVERIFY(dlg.textEdit(r)->text().isEmpty());
    }
    // A combo's index equals its stored byte (see everySettingStored), so byte 1 picks the second
    // entry: M 15% for the error level and 2 for the cell width.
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
    // The preview follows the widgets at once, before any store.
    QCOMPARE(dlg.findChild<QTextEdit *>("totalTextEdit")->toPlainText(), QStringLiteral("P 1234"));
    dlg.storeToBlock();
    // Row 0's entry is four header bytes, P and a terminator; row 1, with an empty text, takes
    // only its four header bytes; row 2 follows with type 0 as the end entry.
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
        // Type index 1 with a text on rows 1 to 13 makes the first store far longer than the
        // second.
        dlg.typeCombo(r)->setCurrentIndex(1);
        dlg.textEdit(r)->setText(QStringLiteral("a longer text %1").arg(r));
    }
    dlg.storeToBlock();
    dlg.textEdit(3)->setText(text);
    // Rows 4 and on keep type 1 but lose their texts, so the second store is shorter and stale
    // bytes of the first remain past its end.
    for (int r = 4; r < QRCodeSetDialog::RowCount; ++r)
        dlg.textEdit(r)->clear();
    dlg.storeToBlock();
    const QByteArray utf8 = text.toUtf8();
    // Row 0 takes 4 + 3 + 1 = 8 bytes and rows 1 and 2 take 4 + 15 + 1 = 20 each ("a longer text
    // 1" is 15 characters), so row 3's text starts at 52, counted in UTF-8 bytes; searching with
    // the terminator finds it there first.
    QCOMPARE(templateBytes(256).indexOf(utf8 + '\0'), 8 + 2 * 20 + 4);
    other.loadFromBlock();
    QCOMPARE(other.textEdit(3)->text(), text);
    // A row of type 1 with no text still loads back as type 1, so an empty text does not end the
    // template.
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
    // Zeroing the whole template first means the byte checked past the seventh entry shows only
    // what this store wrote.
    std::memset(theQrBlock.qrTemplate, 0, 768);
    dlg.storeToBlock();
    // Entries are 105 bytes, so the seventh (row 6) starts at 630, and its byte at 632 holds 6,
    // the row's index.
    QCOMPARE(uint8_t(theQrBlock.qrTemplate[6 * 105 + 2]), uint8_t(6));
    // Offset 735, where an eighth entry would begin, stays zero: row 7 is not partly written.
    QCOMPARE(uint8_t(theQrBlock.qrTemplate[7 * 105]), uint8_t(0));
    other.loadFromBlock();
    QCOMPARE(other.textEdit(6)->text(), QString(100, QLatin1Char('g')));
    QVERIFY(other.textEdit(7)->text().isEmpty());
}

void TestQrCodeDialog::templateFit_data()
{
    QTest::addColumn<QString>("rows");     // type:text of each row, ';' between rows
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("tooLong");  // rows counted from 0
    QTest::addColumn<QString>("afterEnd");
    QTest::addColumn<int>("bytesOver");
    const QString long102 = QString(102, 'x');
    QStringList fourteen;
    for (int r = 0; r < 14; ++r)
        fourteen << "1:" + long102;
    // One text row and then an end row: one row kept, nothing reported.
    QTest::newRow("default") << "1:ABC;0:" << 1 << "" << "" << 0;
    // 4 + 102 + 1 bytes a row: seven rows take 749 bytes, fourteen 1498.
    QTest::newRow("fourteen long rows") << fourteen.join(';') << 7 << "7,8,9,10,11,12,13" << "" << 730;
    // Exactly 768 bytes: 7 x 107 + 19 (4 + 14 + 1).
    QStringList exact = fourteen.mid(0, 7);
    // The eighth row's 14 letters make a 19-byte entry, filling all 768 bytes; the end row after
    // it still leaves nothing over.
    exact << "1:" + QString(14, 'y') << "0:";
    QTest::newRow("exactly full") << exact.join(';') << 8 << "" << "" << 0;
    // One more letter makes row 7 need 20 bytes, 769 in all, so bytesOver is 1 and only row 7 is
    // cut.
    exact[7] = "1:" + QString(15, 'y');
    QTest::newRow("one byte too many") << exact.join(';') << 7 << "7" << "" << 1;
    // Row 2 is the first end row, so two rows are kept; rows 3 and 5 carry types after it and are
    // listed, while row 4, another end row, is not.
    QTest::newRow("rows after the end row") << "1:A;2:;0:;4:kg;0:;1:more" << 2 << "" << "3,5" << 0;
    // Empty end rows that do not fit lose nothing.
    QTest::newRow("end rows past the template") << fourteen.mid(0, 7).join(';') + ";0:;0:;0:" << 7 << "" << "" << 0;
}

void TestQrCodeDialog::templateFit()
{
    QFETCH(QString, rows);
    QFETCH(int, kept);
    QVector<int> types;
    QStringList texts;
    for (const QString &row : rows.split(';')) {
        // Each row splits at its first colon; section(':', 1) keeps any later colons in the text.
        types << row.section(':', 0, 0).toInt();
        texts << row.section(':', 1);
    }
    // Missing rows are padded as end rows with empty texts, so the fit always sees kRowCount rows.
    while (types.size() < QrTemplateFit::kRowCount) {
        types << 0;
        texts << QString();
    }
    const QrTemplateFit fit = QrTemplateFit::of(types, texts);
    auto joined = [](const QList<int> &list) {
        QStringList out;
        for (int r : list)
            out << QString::number(r);
        return out.join(',');
    };
    QCOMPARE(fit.keptRows(), kept);
    QTEST(joined(fit.tooLong), "tooLong");
    QTEST(joined(fit.afterEnd), "afterEnd");
    QTEST(fit.bytesOver, "bytesOver");
    // A fit that keeps every row has no message, and any message means something is dropped.
    QCOMPARE(fit.keepsAll(), fit.message().isEmpty());

    // The writer keeps exactly what the fit says.
    uint8_t area[QRCodeSetDialog::TemplateSize] = {};
    // The writer fills a zeroed buffer of the template's size, apart from the dialog's block.
    QRCodeSetDialog::writeRows(area, types, texts);
    for (int r = 0; r < kept; ++r) {
        int type = -1;
        QString text;
        QRCodeSetDialog::shownRow(area, r, &type, &text);
        QCOMPARE(type, types[r]);
        QCOMPARE(text, texts[r]);
    }
    // When rows before the end row were cut, the row at index kept must read as type 0, ending the
    // template there so no cut row shows.
    if (kept < fit.endRow) {
        int type = -1;
        QString text;
        QRCodeSetDialog::shownRow(area, kept, &type, &text);
        QCOMPARE(type, 0);
    }
}

// The report's case: rows the template cannot keep are said when the dialog
// closes, however it is closed, and the preview shows what the block keeps.
void TestQrCodeDialog::overlongTemplateIsSaid_data()
{
    QTest::addColumn<QString>("close");
    QTest::newRow("close button") << "close";
    QTest::newRow("escape") << "escape";
}

void TestQrCodeDialog::overlongTemplateIsSaid()
{
    QFETCH(QString, close);
    QStringList said;
    // The handler records each message text and answers Ok, so no box waits for input.
    Prompt::setMessageHandler([&said](Prompt::Kind, const QString &, const QString &text,
                                  QMessageBox::StandardButtons) {
        said << text;
        return QMessageBox::Ok;
    });
    QRCodeSetDialog dlg;
    QRCodeSetDialog other;
    dlg.loadFromBlock();
    // 102 UTF-8 bytes a row (51 two-byte letters): 107 bytes an entry, seven fit.
    for (int r = 0; r < QRCodeSetDialog::RowCount; ++r) {
        dlg.typeCombo(r)->setCurrentIndex(1);
        // Letters U+00E4 to U+00E6 take two UTF-8 bytes each, so 51 make 102 bytes and a 107-byte
        // entry; seven entries take 749 of the 768 bytes.
        dlg.textEdit(r)->setText(QString(51, QChar(0x00E4 + r % 3)));
    }
    const QString preview = dlg.findChild<QTextEdit *>("totalTextEdit")->toPlainText();
    // The preview shows only the seven kept rows, 7 x 51 characters, before the dialog is closed.
    QCOMPARE(preview.size(), 7 * 51);
    // Shown first, so both the close call and the Escape key act on a visible dialog.
    dlg.show();
    if (close == "close")
        dlg.close();
    else
        QTest::keyClick(&dlg, Qt::Key_Escape);
    QVERIFY(!dlg.isVisible());
    // The default handler comes back before the comparison, so a failing check cannot leave this
    // handler in place.
    Prompt::setMessageHandler({});
    // Fourteen rows of 107 bytes make 1498, which is 730 over 768, and the message counts rows
    // from 1, so rows 8-14 are the ones cut.
    QCOMPARE(said, QStringList({"The QR code template holds 768 bytes, the rows 730 bytes too many: rows 8-14 are "
                                "not kept."}));
    // The block holds what the preview showed.
    other.loadFromBlock();
    QCOMPARE(other.findChild<QTextEdit *>("totalTextEdit")->toPlainText(), preview);
    QCOMPARE(other.textEdit(6)->text(), dlg.textEdit(6)->text());
    QVERIFY(other.textEdit(7)->text().isEmpty());
}

void TestQrCodeDialog::unmarkedBlockLeavesWidgets()
{
    QRCodeSetDialog dlg;
    dlg.textEdit(4)->setText(QStringLiteral("mine"));
    // With the whole block zeroed, loading leaves the widgets as they were: row 4 keeps the text
    // set by hand.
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
    // Closing alone stores the widgets; no storeToBlock call comes before the checks.
    dlg.close();
    QCOMPARE(templateBytes(6), QByteArray("\xFE\xFE\x00\x01Z\x00", 6));
    // The snapshot must equal the block's first 1024 bytes as they stand after the close.
    snapshotQrBlock();
    QCOMPARE(savedQrBlock(), QByteArray(reinterpret_cast<const char *>(&theQrBlock), 1024));
}

void TestQrCodeDialog::everySettingStored_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("offset");
    // Each row names a combo, the index to pick and the offset in theQrBlock of the byte that
    // stores it.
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
    // The stored byte equals the picked index, because the combos map index to byte one to one.
    QCOMPARE(int(bytes[offset]), index);
    other.loadFromBlock();
    QCOMPARE(other.findChild<QComboBox *>(list)->currentIndex(), index);

    bytes[offset] = 0x77;
    other.loadFromBlock();
    // Loading the unknown 0x77 and storing again must write it back unchanged.
    other.storeToBlock();
    QCOMPARE(int(bytes[offset]), 0x77);
}


void TestQrCodeDialog::textBoxesRefuseALongerTextWhole_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("length");
    for (int row : {0, QRCodeSetDialog::RowCount - 1}) {
        // 763 is the 768-byte template less a 4-byte header and a 1-byte terminator, the longest
        // text one entry can hold.
        QTest::addRow("row %d, a whole template's entry", row + 1) << row << 763;
        QTest::addRow("row %d, one past", row + 1) << row << 764;
        QTest::addRow("row %d, a million", row + 1) << row << 1000000;
    }
}

// A text box of the QR settings takes no more than one entry of the
// template holds: a longer paste is refused whole, naming the box.
void TestQrCodeDialog::textBoxesRefuseALongerTextWhole()
{
    QFETCH(int, row);
    QFETCH(int, length);
    QStringList said;
    Prompt::setMessageHandler([&said](Prompt::Kind, const QString &, const QString &text,
                                  QMessageBox::StandardButtons) {
        said << text;
        return QMessageBox::Ok;
    });
    QRCodeSetDialog dlg;
    dlg.loadFromBlock();
    QLineEdit *box = dlg.textEdit(row);
    box->setText(QStringLiteral("ABC"));
    // Everything is selected, so a paste that is taken replaces ABC whole and a refused one leaves
    // ABC.
    box->selectAll();
    const QString text(length, QLatin1Char('q'));
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    Prompt::setMessageHandler({});
    // Cleared so the million-character text does not stay on the clipboard for later tests.
    QApplication::clipboard()->clear();
    // Lengths are in characters; 'q' is one UTF-8 byte, so 763 of them still fit one entry.
    const bool fits = length <= 763;
    QCOMPARE(box->text(), fits ? text : QStringLiteral("ABC"));
    QCOMPARE(said, fits ? QStringList()
                        : QStringList{QStringLiteral("QR code text %1 holds at most 763 characters: a text of %2 "
                                                     "characters was not taken, and it keeps what it held.")
                                          .arg(row + 1)
                                          .arg(length)});
}

QTEST_MAIN(TestQrCodeDialog)
#include "tst_qrcodedialog.moc"

/*
 * Drives the main window's data-field property panel through its widgets and checks two things:
 * the DataFieldRules helpers, and what ends up in the global label block. Each test gets a fresh
 * settings file in a temporary directory, freshly reset label and QR blocks, and a new MainWindow.
 * Message boxes go through Prompt's handler into a list instead of on screen, so tests assert on
 * their kind, title and text. The show helper places a field, selects it and fills the panel, then
 * clears the modified flag. A test then moves one widget and checks the record, the modified flag
 * and the messages.
 */
#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "DataFieldRules.h"
#include "EditorSettings.h"
#include "SettingsFile.h"
#include "LabelRecords.h"
#include "MainWindow.h"
#include "Prompt.h"
#include "Ui_MainWindow.h"
#include "ZQGraphicsScene.h"

namespace {

// One captured message box, kept in the order the window raised it.
struct Message
{
    Prompt::Kind kind;
    QString title;
    QString text;
};

// Joins as a comma list every field index below kPartRecordCount for which test holds, for example
// "0,1,2,…" when it always holds. The rule tests build the same form from the rules, so the two
// strings compare directly.
QString fieldList(bool (*test)(int))
{
    QStringList fields;
    for (int n = 0; n < kPartRecordCount; ++n)
        if (test(n))
            fields << QString::number(n);
    return fields.join(',');
}

} // namespace

// The data-field property panel: its rules, and the record it writes through its widgets.
class TestDataFieldPanel : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Rebuilt in init and destroyed in cleanup before the settings it reads are deleted.
    std::unique_ptr<MainWindow> window;
    // Borrowed from the window and valid only while window lives.
    Ui_MainWindow *ui = nullptr;
    // Filled by the handler installed in init; some tests clear it part way through so later
    // counts start from zero.
    QList<Message> messages;

    // A reference into the global label block, so what the test writes here is what the window
    // reads, and what the window writes shows here.
    TPart &record(int n) { return theLabelBlock.parts[n]; }

    // Places field n with the given record and shows it in the panel.
    void show(int n, int font, int chars, int rows, int flags, int blackPrint = 0, int x = 80, int y = 40)
    {
        TPart &part = record(n);
        // placed = 1 is what lets the panel enable the field's widgets; an unplaced field leaves
        // them off.
        part.placed = 1;
        part.x = int16_t(x);
        part.y = int16_t(y);
        part.font = int16_t(font);
        part.chars = int16_t(chars);
        part.rows = int16_t(rows);
        part.flags = uint16_t(flags);
        part.Black_Print = int16_t(blackPrint);
        ui->frame->setEnabled(true); // as it is once a field is listed
        window->setCurrentPartName(n);
        // Cleared before showing, so a test can check that showing alone leaves the label
        // unmodified.
        window->setModified(false);
        // Reads the record into the widgets and may also normalise it: a name with -1 characters
        // becomes 56, and direction code 0 becomes 1.
        window->showComponentProperties();
    }

private slots:
    void init()
    {
        // A new directory per test keeps one test's SYSTEM.CFG out of the next.
        dir = std::make_unique<QTemporaryDir>();
        // appSettings is a global the window reads; cleanup deletes it before the directory
        // holding its file goes.
        appSettings = new SettingsFile(dir->filePath("SYSTEM.CFG"));
        // Both global blocks are reset before the window is built, so it starts from a default
        // label, not the previous test's.
        theLabelBlock = DownLabelComponent{};
        theQrBlock = defaultQrBlock();
        window = std::make_unique<MainWindow>();
        ui = window->form();
        messages.clear();
        // Every message box becomes an entry in messages and answers Ok, so no test waits on a
        // dialog.
        Prompt::setMessageHandler([this](Prompt::Kind kind, const QString &title, const QString &text,
                                      QMessageBox::StandardButtons) {
            messages.append({kind, title, text});
            return QMessageBox::Ok;
        });
    }
    void cleanup()
    {
        // Undoes init in reverse: handler off, window gone, then the settings it used, then the
        // directory with their file.
        Prompt::setMessageHandler({});
        window.reset();
        delete appSettings;
        appSettings = nullptr;
        dir.reset();
    }

    void fontRules_data()
    {
        QTest::addColumn<int>("fontId");
        QTest::addColumn<QString>("fields"); // the fields that take it
        // all names every field, for fonts that every field takes.
        QString all;
        for (int n = 0; n < kPartRecordCount; ++n)
            all += (n ? "," : "") + QString::number(n);
        // The font id is the row of the fonts list, so row 3 here is the font the panel offers at
        // row 3; only fields 4, 9 and 12 take it.
        QTest::newRow("24x72 Number Font") << 3 << "4,9,12";
        QTest::newRow("64x192 Font") << 17 << "2,3,4,18,24,27";
        QTest::newRow("CN16x16 EN8x16 Font") << 0 << all;
        QTest::newRow("24x12 Font") << 16 << all;
    }
    // Asks scaleFontAllowed for each field with one font and compares the comma list of those
    // allowed with the row's list.
    void fontRules()
    {
        QFETCH(int, fontId);
        QFETCH(QString, fields);
        QStringList taken;
        for (int n = 0; n < kPartRecordCount; ++n)
            if (DataFieldRules::scaleFontAllowed(n, fontId))
                taken << QString::number(n);
        QCOMPARE(taken.join(','), fields);
    }

    void enabledWidgets_data()
    {
        QTest::addColumn<int>("widget");
        QTest::addColumn<QString>("fields");
        const QString all = fieldList([](int) { return true; });
        // allBut drops the given indices from the full list; removeAll drops every copy, and an
        // index not in the list changes nothing.
        auto allBut = [all](QStringList except) {
            QStringList fields = all.split(',');
            for (const QString &e : except)
                fields.removeAll(e);
            return fields.join(',');
        };
        QTest::newRow("left") << int(DataFieldRules::LeftPos) << allBut({"2", "4", "10"});
        QTest::newRow("top") << int(DataFieldRules::TopPos) << all;
        QTest::newRow("rows") << int(DataFieldRules::Rows) << "7,8,11,20,29";
        QTest::newRow("chars") << int(DataFieldRules::Chars) << "1,2,4,7,8,10,11,20,29";
        QTest::newRow("direction") << int(DataFieldRules::Direction) << allBut({"20", "29"});
        QTest::newRow("scale fonts") << int(DataFieldRules::ScaleFonts) << allBut({"0", "20"});
        QTest::newRow("barcode size") << int(DataFieldRules::BarcodeSize) << "0";
        QTest::newRow("alignment") << int(DataFieldRules::Alignment) << "0,1,2,4";
        QTest::newRow("font style") << int(DataFieldRules::FontStyle) << allBut({"0", "29"});
    }
    // For one widget, collects the fields the rules enable and compares them with the row; the
    // optional third argument of enables is the direction code, and for the name, code 1 keeps
    // alignment on while code 2 turns it off.
    void enabledWidgets()
    {
        QFETCH(int, widget);
        QFETCH(QString, fields);
        QStringList enabled;
        for (int n = 0; n < kPartRecordCount; ++n)
            if (DataFieldRules::enables(DataFieldRules::Widget(widget), n))
                enabled << QString::number(n);
        QCOMPARE(enabled.join(','), fields);
        // A rotated name field has no alignment.
        QVERIFY(DataFieldRules::enables(DataFieldRules::Alignment, PartName, 1));
        QVERIFY(!DataFieldRules::enables(DataFieldRules::Alignment, PartName, 2));
    }

    void nameAlignment_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        // 448 x 320 dots; the record starts at (5, 7).
        QTest::newRow("0 middle") << 1 << 0 << 149 << 7;
        // Code 1 moves only x and keeps y at 7.
        QTest::newRow("0 left") << 1 << 1 << 0 << 7;
        QTest::newRow("0 right") << 1 << 2 << 298 << 7;
        // Code 0 gives the same place as code 1.
        QTest::newRow("code 0 as 0") << 0 << 2 << 298 << 7;
        // Codes 2 and 3 move only y and keep x at 5.
        QTest::newRow("90 middle") << 2 << 0 << 5 << 78;
        QTest::newRow("90 left") << 2 << 1 << 5 << 160;
        QTest::newRow("90 right") << 2 << 2 << 5 << 0;
        QTest::newRow("270 middle") << 3 << 0 << 5 << 108;
        QTest::newRow("270 left") << 3 << 1 << 5 << 0;
        QTest::newRow("270 right") << 3 << 2 << 5 << 212;
        // Code 5 leaves both coordinates where they were.
        QTest::newRow("other codes stay") << 5 << 2 << 5 << 7;
    }
    // Every row also sets 0x30 in flags, so the code is read from the low bits whatever the upper
    // ones hold.
    void nameAlignment()
    {
        QFETCH(int, code);
        QFETCH(int, alignment);
        QFETCH(int, x);
        QFETCH(int, y);
        TPart part{};
        part.x = 5;
        part.y = 7;
        part.flags = uint16_t(0x30 | code);
        DataFieldRules::alignName(part, alignment, 448, 320);
        QCOMPARE(int(part.x), x);
        QCOMPARE(int(part.y), y);
    }

    void nameRows()
    {
        // 448 dots of 8-dot characters hold 56 a row; the formula divides by 57.
        QCOMPARE(DataFieldRules::nameRows(11, 448, 0), 1);
        // 57 / 57 + 1 = 2 rows.
        QCOMPARE(DataFieldRules::nameRows(57, 448, 0), 2);
        QCOMPARE(DataFieldRules::nameRows(100, 448, 6), 7); // 32-dot characters: 14 a row, / 15
        // A negative count still gives one row.
        QCOMPARE(DataFieldRules::nameRows(-1, 448, 0), 1);
        QCOMPARE(DataFieldRules::nameRows(5, 0, 0), 6); // no width: no division by zero
    }

    void nothingChosenOrNotPlacedShowsNothing()
    {
        // Index 31 is past the records, so the window keeps kNoPart; moving lists afterwards must
        // write no record and leave the label unmodified.
        window->setCurrentPartName(31); // beyond the records
        QCOMPARE(window->currentPartName(), int(MainWindow::kNoPart));
        window->setModified(false);
        const DownLabelComponent before = theLabelBlock;
        window->showComponentProperties();
        ui->RowPropList->setCurrentIndex(3);
        ui->DirctionList->setCurrentIndex(1);
        ui->BarcodeFormatList->setCurrentIndex(1);
        // Comparing the whole block byte by byte catches a write to any field, not only the one
        // shown.
        QVERIFY(memcmp(&before, &theLabelBlock, sizeof before) == 0);
        QVERIFY(!window->isModified());
        QVERIFY(!ui->fontsListWidget->isEnabled());

        // A field can be chosen yet not placed; its widgets then stay off.
        window->setCurrentPartName(PartWeight); // chosen but not placed
        window->showComponentProperties();
        QVERIFY(!ui->TopPosEdit->isEnabled());
        QVERIFY(!window->isModified());
    }

    void showingANameField()
    {
        show(PartName, 0, -1, 1, 1, 0, 100, 36);
        // As many characters as fit: 448 / 8.
        QCOMPARE(int(record(PartName).chars), 56);
        QCOMPARE(ui->WidthEdit->text(), QString("56"));
        // At 8 dots a millimetre (448 dots are 56 mm), x 100 shows as 12.500 and y 36 as 4.500, to
        // three decimals.
        QCOMPARE(ui->LeftPosEdit->text(), QString("12.500"));
        QCOMPARE(ui->TopPosEdit->text(), QString("4.500"));
        QVERIFY(ui->LeftPosEdit->isEnabled());
        QVERIFY(ui->TopPosEdit->isEnabled());
        QVERIFY(ui->WidthEdit->isEnabled());
        QVERIFY(!ui->RowPropList->isEnabled());
        QVERIFY(ui->DirctionList->isEnabled());
        QVERIFY(ui->fontsListWidget->isEnabled());
        QVERIFY(!ui->BarcodeSizeList->isEnabled());
        QVERIFY(ui->BarcodeFormatList->isEnabled());
        // For the name, the format list holds the three alignments, and Middle is first.
        QCOMPARE(ui->BarcodeFormatList->count(), 3);
        QCOMPARE(ui->BarcodeFormatList->itemText(0), QString("Middle"));
        // Font 0 selects row 0 and direction code 1 selects index 0: list rows are font ids, and a
        // direction index plus one is the code.
        QCOMPARE(ui->fontsListWidget->currentRow(), 0);
        QCOMPARE(ui->DirctionList->currentIndex(), 0);
        QVERIFY(!window->isModified()); // showing a field is no edit
        QVERIFY(messages.isEmpty());
    }

    void scaleFontChoice()
    {
        show(PartName, 1, 20, 1, 1);
        ui->fontsListWidget->setCurrentRow(3); // "24x72 Number Font"
        // The name is not among the fields that take font 3 (4, 9, 12), so one warning comes, and
        // both the record and the selection go back to font 1.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].kind, Prompt::Warning);
        QCOMPARE(messages[0].title, QString("Warning"));
        QCOMPARE(messages[0].text, QString("Valid Font"));
        QCOMPARE(int(record(PartName).font), 1);
        QCOMPARE(ui->fontsListWidget->currentRow(), 1);

        // A taken font recomputes the name's rows: 448 / 32 + 1 = 15 a row.
        ui->fontsListWidget->setCurrentRow(6);
        QCOMPARE(int(record(PartName).font), 6);
        // 20 characters at 15 a row: 20 / 15 + 1 = 2 rows.
        QCOMPARE(int(record(PartName).rows), 20 / 15 + 1);

        messages.clear();
        // The price takes both the number font and font 17 without a message.
        show(PartPrice, 0, 6, 1, 1);
        ui->fontsListWidget->setCurrentRow(3);
        QVERIFY(messages.isEmpty());
        QCOMPARE(int(record(PartPrice).font), 3);
        ui->fontsListWidget->setCurrentRow(17);
        QCOMPARE(int(record(PartPrice).font), 17);

        // The bottom field does not take font 17: one warning, and its record stays at font 0.
        show(PartBottom, 0, 6, 1, 1);
        ui->fontsListWidget->setCurrentRow(17);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(int(record(PartBottom).font), 0);
    }

    void widthEdit()
    {
        // The unit price has no left-position edit and takes 1 to 10 characters.
        show(PartUnitPrice, 0, 6, 1, 1);
        QVERIFY(!ui->LeftPosEdit->isEnabled());
        ui->WidthEdit->setText("11");
        // editingFinished and returnPressed both commit the box; a refused value leaves chars as
        // they were.
        emit ui->WidthEdit->editingFinished();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].kind, Prompt::Critical);
        QCOMPARE(messages[0].title, QString("Error"));
        QCOMPARE(messages[0].text, QString("The number of characters can only be between 1~10"));
        QCOMPARE(int(record(PartUnitPrice).chars), 6);

        ui->WidthEdit->setText("10");
        // Cleared so that only the accepted commit can set the modified flag.
        window->setModified(false);
        emit ui->WidthEdit->returnPressed();
        QCOMPARE(int(record(PartUnitPrice).chars), 10);
        QVERIFY(window->isModified());

        messages.clear();
        // The name takes far more, and its rows follow: 120 / 57 + 1 = 3 rows, shown as row-list
        // index 2.
        show(PartName, 0, 6, 1, 1);
        ui->WidthEdit->setText("120");
        emit ui->WidthEdit->editingFinished();
        QVERIFY(messages.isEmpty());
        QCOMPARE(int(record(PartName).chars), 120);
        QCOMPARE(int(record(PartName).rows), 120 / 57 + 1);
        QCOMPARE(ui->RowPropList->currentIndex(), 2);

        // Letters are no count: refused, as everything outside the range is.
        messages.clear();
        show(PartMessage1, 0, 6, 2, 1);
        QVERIFY(ui->RowPropList->isEnabled());
        // Two rows show as index 1; the list index is rows - 1.
        QCOMPARE(ui->RowPropList->currentIndex(), 1);
        ui->WidthEdit->setText("abc");
        emit ui->WidthEdit->editingFinished();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(int(record(PartMessage1).chars), 6);
        QCOMPARE(ui->WidthEdit->text(), QString("6"));
        QCOMPARE(int(record(PartMessage1).rows), 2);
        // Index 4 writes 5 rows.
        ui->RowPropList->setCurrentIndex(4);
        QCOMPARE(int(record(PartMessage1).rows), 5);

        // A field without a width edit ignores it.
        show(PartWeight, 0, 6, 1, 1);
        QVERIFY(!ui->WidthEdit->isEnabled());
        ui->WidthEdit->setText("3");
        emit ui->WidthEdit->editingFinished();
        QCOMPARE(int(record(PartWeight).chars), 6);
    }

    // The width edit ("Row") takes counts the field can hold, in its font, on
    // this label; anything else is refused with a message about characters,
    // and the box shows the record.
    void widthEditRanges_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("font");
        QTest::addColumn<int>("height"); // the label's, in dots
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("most");   // the range's end the message names; 0: taken
        QTest::addColumn<int>("chars");  // in the record afterwards
        QTest::addColumn<int>("rows");
        // 448 dots wide; font 0 is 8 x 16 dots; every field starts at 6 characters, 2 rows.
        QTest::newRow("unit price 11") << int(PartUnitPrice) << 1 << 0 << 320 << "11" << 10 << 6 << 2;
        QTest::newRow("unit price 0") << int(PartUnitPrice) << 1 << 0 << 320 << "0" << 10 << 6 << 2;
        QTest::newRow("unit price 10") << int(PartUnitPrice) << 1 << 0 << 320 << "10" << 0 << 10 << 2;
        // In the 48-dot "64x192 Font" ten digits and "/kg" take 624 dots: six fit.
        QTest::newRow("unit price 7, wide font") << int(PartUnitPrice) << 1 << 17 << 320 << "7" << 6 << 6 << 2;
        // The name wraps: 56 a row, at most the row list's 16 rows (6 characters: 1 row).
        QTest::newRow("name 99999") << int(PartName) << 1 << 0 << 320 << "99999" << 911 << 6 << 1;
        QTest::newRow("name -7") << int(PartName) << 1 << 0 << 320 << "-7" << 911 << 6 << 1;
        // 912 / 57 + 1 = 17 rows, one past the list's 16, so 911 is the most.
        QTest::newRow("name 912") << int(PartName) << 1 << 0 << 320 << "912" << 911 << 6 << 1;
        // 911 / 57 + 1 = 16 rows, the list's last entry.
        QTest::newRow("name 911") << int(PartName) << 1 << 0 << 320 << "911" << 0 << 911 << 16;
        // The report's case: a 15 mm label holds three 32-dot lines of 28 characters.
        QTest::newRow("name 463 on 15 mm") << int(PartName) << 1 << 2 << 120 << "463" << 86 << 6 << 1;
        // At 28 a row, 86 / 29 + 1 = 3 lines fit, while 87 / 29 + 1 would need a fourth line, so
        // the most is 86.
        QTest::newRow("name 86 on 15 mm") << int(PartName) << 1 << 2 << 120 << "86" << 0 << 86 << 3;
        // A message field does not wrap: 57 is one past the 56 that fit across 448 dots of 8-dot
        // characters.
        QTest::newRow("message 57") << int(PartMessage1) << 1 << 0 << 320 << "57" << 56 << 6 << 2;
        QTest::newRow("message 56") << int(PartMessage1) << 1 << 0 << 320 << "56" << 0 << 56 << 2;
        QTest::newRow("message -1") << int(PartMessage1) << 1 << 0 << 320 << "-1" << 56 << 6 << 2;
        // "7e3" is refused as a whole, not read as 7 or 7000.
        QTest::newRow("message 7 of 1e3") << int(PartMessage1) << 1 << 0 << 320 << "7e3" << 56 << 6 << 2;
        // Turned, a field runs down the label's 320 dots.
        QTest::newRow("message turned 41") << int(PartMessage1) << 2 << 0 << 320 << "41" << 40 << 6 << 2;
        // 320 / 8 = 40 characters fit along the turned field.
        QTest::newRow("message turned 40") << int(PartMessage1) << 2 << 0 << 320 << "40" << 0 << 40 << 2;
    }
    void widthEditRanges()
    {
        QFETCH(int, field);
        QFETCH(int, flags);
        QFETCH(int, font);
        QFETCH(int, height);
        QFETCH(QString, text);
        QFETCH(int, most);
        QFETCH(int, chars);
        QFETCH(int, rows);
        // Set before show, so the ranges the panel works out use this height.
        theLabelBlock.height = int16_t(height);
        show(field, font, 6, 2, flags);
        window->setModified(false);
        ui->WidthEdit->setText(text);
        emit ui->WidthEdit->returnPressed();
        // most 0 marks a value that is taken: no message and the label modified; otherwise exactly
        // one error names the range.
        if (most) {
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages[0].kind, Prompt::Critical);
            QCOMPARE(messages[0].title, QString("Error"));
            QCOMPARE(messages[0].text, QString("The number of characters can only be between 1~%1").arg(most));
            QVERIFY(!window->isModified());
        } else {
            QVERIFY(messages.isEmpty());
            QVERIFY(window->isModified());
        }
        QCOMPARE(int(record(field).chars), chars);
        QCOMPARE(int(record(field).rows), rows);
        // The boxes show what the record holds.
        QCOMPARE(ui->WidthEdit->text(), QString::number(chars));
        QCOMPARE(ui->RowPropList->currentIndex(), rows - 1);
    }

    // The row list takes as many lines as the label holds in the field's font;
    // more are refused with a message about rows, and the list shows the record.
    void rowListRanges_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("font");
        QTest::addColumn<int>("height"); // the label's, in dots
        QTest::addColumn<int>("rows");   // picked
        QTest::addColumn<int>("most");   // 0: taken
        // 320 / 16 = 20 lines fit, so 16 rows are taken.
        QTest::newRow("16 lines of 16 dots on 320") << int(PartMessage1) << 0 << 320 << 16 << 0;
        // 120 / 32 = 3 whole lines, so 4 is refused and the message names 3.
        QTest::newRow("4 lines of 32 dots on 120") << int(PartMessage1) << 2 << 120 << 4 << 3;
        QTest::newRow("3 lines of 32 dots on 120") << int(PartMessage1) << 2 << 120 << 3 << 0;
        // The nutrition table takes two lines more than its rows.
        QTest::newRow("nutrition 6 lines on 120") << int(PartTemporaryInformation) << 1 << 120 << 6 << 3;
        // 320 / 64 = 5 lines, so 9 is refused.
        QTest::newRow("bottom 9 lines of 64 dots on 320") << int(PartBottom) << 8 << 320 << 9 << 5;
    }
    void rowListRanges()
    {
        QFETCH(int, field);
        QFETCH(int, font);
        QFETCH(int, height);
        QFETCH(int, rows);
        QFETCH(int, most);
        theLabelBlock.height = int16_t(height);
        // Every field starts at one row, so a refusal shows as the record and the list both
        // staying at 1 row, index 0.
        show(field, font, 6, 1, 1);
        QCOMPARE(ui->RowPropList->currentIndex(), 0);
        ui->RowPropList->setCurrentIndex(rows - 1);
        if (most) {
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages[0].kind, Prompt::Critical);
            QCOMPARE(messages[0].text, QString("The number of rows can only be between 1~%1").arg(most));
            QCOMPARE(int(record(field).rows), 1);
            QCOMPARE(ui->RowPropList->currentIndex(), 0);
            QVERIFY(!window->isModified());
        } else {
            QVERIFY(messages.isEmpty());
            QCOMPARE(int(record(field).rows), rows);
            QVERIFY(window->isModified());
        }
    }

    // A font, a barcode height or a direction with which the field would
    // stick out of the label is refused with a message, the record kept.
    void listsKeepTheFieldOnTheLabel_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("font");
        QTest::addColumn<int>("chars");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("said"); // empty: taken
        // The label is 448 x 120 dots (56 x 15 mm).
        QTest::newRow("barcode 2.00 height") << int(PartBarCode) << 0 << 233 << "BarcodeSizeList" << 6
                                             << "BarCode would be 233 x 142 dots, larger than the 448 x 120 dot "
                                                "label; it is left as it was.";
        QTest::newRow("barcode 1.50 height") << int(PartBarCode) << 0 << 233 << "BarcodeSizeList" << 4 << "";
        // Three rows of 64-dot lines make 192 dots, over the label's 120; the one-row case below
        // fits.
        QTest::newRow("name in 64-dot lines, 3 rows") << int(PartName) << 0 << 40 << "fontsListWidget" << 10
                                                      << "Name would be 149 x 192 dots, larger than the 448 x 120 "
                                                         "dot label; it is left as it was.";
        QTest::newRow("name in 64-dot lines, 1 row") << int(PartName) << 0 << 10 << "fontsListWidget" << 10 << "";
        // Turned, 8 characters run 8 × 16 = 128 dots down the 120-dot label; 7 characters run 112
        // and fit.
        QTest::newRow("weight turned") << int(PartWeight) << 2 << 8 << "DirctionList" << 1
                                       << "Weight would be 32 x 128 dots, larger than the 448 x 120 dot label; it "
                                          "is left as it was.";
        QTest::newRow("weight turned, 7 characters") << int(PartWeight) << 2 << 7 << "DirctionList" << 1 << "";
    }
    void listsKeepTheFieldOnTheLabel()
    {
        QFETCH(int, field);
        QFETCH(int, font);
        QFETCH(int, chars);
        QFETCH(QString, list);
        QFETCH(int, entry);
        QFETCH(QString, said);
        theLabelBlock.height = 120;
        // Flags 0 for the barcode and 1 for the others, placed at x = y = 8, so each field starts
        // on the label and showing it raises nothing.
        show(field, font, chars, 1, field == PartBarCode ? 0 : 1, 0, 8, 8);
        QVERIFY(messages.isEmpty());
        const TPart before = record(field);
        // Looked up by object name, so a row can name any list in the frame.
        QWidget *control = ui->frame->findChild<QWidget *>(list);
        // The fonts list is a list widget; the barcode size and direction lists are combo boxes.
        if (auto *fonts = qobject_cast<QListWidget *>(control))
            fonts->setCurrentRow(entry);
        else
            qobject_cast<QComboBox *>(control)->setCurrentIndex(entry);
        if (said.isEmpty()) {
            QVERIFY(messages.isEmpty());
            QVERIFY(window->isModified());
            return;
        }
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].kind, Prompt::Warning);
        QCOMPARE(messages[0].text, said);
        // A byte comparison shows that nothing in the record changed, not only the member the list
        // writes.
        QVERIFY(memcmp(&before, &record(field), sizeof before) == 0);
        QVERIFY(!window->isModified());
        // The list shows the record again.
        if (auto *fonts = qobject_cast<QListWidget *>(control))
            QCOMPARE(fonts->currentRow(), int(before.font));
        else if (list == "DirctionList")
            QCOMPARE(ui->DirctionList->currentIndex(), 0);
        else
            QCOMPARE(ui->BarcodeSizeList->currentIndex(), int(before.font));
    }

    // The QR code's counts follow its cell width: the boxes show them, not what was typed.
    void qrCodeCountsShowAsStored()
    {
        theQrBlock.cellWidth = 4; // 29 characters, 15 rows
        record(PartTraceImage).placed = 1;
        window->labelScene()->rebuildComponentItems(); // the layout sets counts of fields with an item
        show(PartTraceImage, 0, 29, 15, 1);
        // A typed 5 is neither refused nor kept: no message comes, and the box and the record show
        // 29 again.
        ui->WidthEdit->setText("5");
        emit ui->WidthEdit->editingFinished();
        QCOMPARE(int(record(PartTraceImage).chars), 29);
        QCOMPARE(ui->WidthEdit->text(), QString("29"));
        // A pick in the row list likewise goes back to 15 rows, index 14.
        ui->RowPropList->setCurrentIndex(2);
        QCOMPARE(int(record(PartTraceImage).rows), 15);
        QCOMPARE(ui->RowPropList->currentIndex(), 14);
        QVERIFY(messages.isEmpty());
    }

    void rotatedNameKeepsAlignmentOff()
    {
        // Showing a turned name with alignment 2 sets Black_Print to 0 and turns the format list
        // off.
        show(PartName, 0, 10, 1, 2, 2);
        QVERIFY(!ui->BarcodeFormatList->isEnabled());
        QCOMPARE(int(record(PartName).Black_Print), 0);
        QCOMPARE(ui->DirctionList->currentIndex(), 1);

        // Turned while the list is on, the list goes off at once, standing
        // on "Middle" as the record is read back; the field stays where it is.
        show(PartName, 0, 10, 1, 1, 1, 80, 40);
        QVERIFY(ui->BarcodeFormatList->isEnabled());
        const int x = record(PartName).x; // "Left" put it at the left edge
        const int y = record(PartName).y;
        ui->DirctionList->setCurrentIndex(1); // "90"
        // Index 1 writes direction code 2 into the low four bits.
        QCOMPARE(record(PartName).flags & 0x0F, 2);
        QVERIFY(!ui->BarcodeFormatList->isEnabled());
        QCOMPARE(ui->BarcodeFormatList->currentIndex(), 0);
        QCOMPARE(int(record(PartName).Black_Print), 0);
        QCOMPARE(int(record(PartName).x), x);
        QCOMPARE(int(record(PartName).y), y);
        QVERIFY(messages.isEmpty());
    }

    void barcodeFormatsAndSize()
    {
        // For the barcode, font 2 shows as size index 2, and flags 0 stays code 0 instead of
        // becoming 1.
        show(PartBarCode, 2, 0, 1, 0, 0);
        QVERIFY(ui->BarcodeFormatList->isEnabled());
        QVERIFY(ui->BarcodeSizeList->isEnabled());
        QVERIFY(!ui->fontsListWidget->isEnabled());
        QVERIFY(!ui->WidthEdit->isEnabled());
        QCOMPARE(ui->BarcodeSizeList->currentIndex(), 2);
        QCOMPARE(ui->BarcodeFormatList->itemText(1), QString("Int25"));
        QCOMPARE(ui->DirctionList->currentIndex(), 0);
        QCOMPARE(record(PartBarCode).flags & 0x0F, 0); // the barcode keeps code 0

        // The format choice writes chars: index 1 gives 328, index 0 gives 233.
        ui->BarcodeFormatList->setCurrentIndex(1);
        QCOMPARE(int(record(PartBarCode).chars), 328);
        ui->BarcodeFormatList->setCurrentIndex(0);
        QCOMPARE(int(record(PartBarCode).chars), 233);
        ui->BarcodeSizeList->setCurrentIndex(5);
        QCOMPARE(int(record(PartBarCode).font), 5);
        ui->DirctionList->setCurrentIndex(2);
        QCOMPARE(record(PartBarCode).flags & 0x0F, 2);
    }

    void directionWrites()
    {
        // Showing a field with code 0 stores code 1.
        show(PartWeight, 0, 6, 1, 0);
        QCOMPARE(int(record(PartWeight).flags), 1);

        // A direction change keeps bits 4..7 and clears the high byte.
        show(PartWeight, 0, 6, 1, 0x1231);
        ui->DirctionList->setCurrentIndex(2); // "270"
        // 0x1231 loses its high byte to 0x31, then index 2 writes code 3: 0x33.
        QCOMPARE(int(record(PartWeight).flags), 0x33);

        // The nutrition table has neither direction nor fonts, yet its font list still stands on
        // row 0.
        show(PartTemporaryInformation, 0, 6, 1, 1);
        QVERIFY(!ui->DirctionList->isEnabled());
        QVERIFY(!ui->fontsListWidget->isEnabled());
        QCOMPARE(ui->fontsListWidget->currentRow(), 0);
    }
};

// QTEST_MAIN builds the application object the window's widgets need.
QTEST_MAIN(TestDataFieldPanel)
#include "tst_datafieldpanel.moc"

/*
 * Drives the main window through its menu actions and checks the sheet, caption, status panels,
 * saved files and messages that result. In each test a PromptAnswers object answers questions and
 * file boxes and records what was shown. FakeWorkbooks stands in for the workbook reader and
 * writer through PluWorkbookFiles::install, and init clears that install before each test. The
 * serial tests join the window to a PluScaleEmulator over the two ends of a PtyPair and wait for
 * the engine to connect before downloading, uploading or sending the clock. Tests without a scale
 * stop the link timer right after building the window.
 */
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QDateEdit>
#include <QFontComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>

#include "FakeClock.h"
#include "FileSizeLimit.h"
#include "GridSheet.h"
#include "PluScaleEmulator.h"
#include "PluTextFile.h"
#include "PluWorkbookFiles.h"
#include "PromptAnswers.h"
#include "Prompt.h"
#include "PtyPair.h"
#include "SheetControl.h"
#include "SheetView.h"
#include "TfrmCommPort.h"
#include "TfrmDateTime.h"
#include "TfrmMain.h"

#include <stdexcept>

namespace {
// Stands in for the workbook reader and writer.
class FakeWorkbooks : public PluWorkbookFiles
{
public:
    // Each save is kept as "file|sheet name|text of column 2, row 4", so the tests can check what
    // was written without a real workbook.
    QStringList saved;
    // When this is not empty, both load and save throw a std::runtime_error carrying this text.
    QString failWith;
    // The number of sheets loadFromExcel adds before it returns or throws.
    int sheetsToLoad = 2;

    // Gets each sheet from the window through addSheet and fills it before any throw, so the
    // sheets already exist when the load then fails.
    void loadFromExcel(const QString &fileName, const std::function<GridSheet *()> &addSheet) override
    {
        for (int i = 0; i < sheetsToLoad; ++i) {
            GridSheet *s = addSheet();
            s->setSize(9, 269);
            s->setName(QStringLiteral("Book%1").arg(i));
            // These marks let the tests tell loaded cells from the template's own texts.
            s->setText(2, 4, QStringLiteral("LOADED"));
            s->setText(5, 4, QStringLiteral("oz"));
        }
        if (!failWith.isEmpty())
            throw std::runtime_error(failWith.toStdString());
        Q_UNUSED(fileName);
    }
    void saveToExcel(const QString &fileName, const GridSheet &sheet, const QString &sheetName) override
    {
        if (!failWith.isEmpty())
            throw std::runtime_error(failWith.toStdString());
        saved << fileName + QLatin1Char('|') + sheetName + QLatin1Char('|') + sheet.displayText(2, 4);
    }
};

using Answers = PromptAnswers;
}

class TestPluMainWindow : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function. A FakeWorkbooks lives on one test's stack, so the install
    // is cleared before the next test can reach it.
    void init()
    {
        PluWorkbookFiles::install(nullptr);
    }

    // A fresh window shows the template sheet with the current cell at column 2, row 4, and keeps
    // the transfer commands off until a scale links.
    void startsWithTheFreshTemplate()
    {
        Answers answers;
        TfrmMain w;
        QCOMPARE(w.windowTitle(), QStringLiteral("QUELLIX dorvane for KPW-RA-15kg RS Formular - Book1"));
        QCOMPARE(w.statusPanel(0)->text(), QStringLiteral("COM1, 8N1"));
        QCOMPARE(w.statusPanel(1)->text(), QStringLiteral("Linking......"));
        QCOMPARE(w.statusPanel(1)->width(), 300);
        QCOMPARE(w.sheetControl()->count(), 1);
        QCOMPARE(w.sheetControl()->activeSheet()->name(), QStringLiteral("Sheet1"));
        QCOMPARE(w.activeSheet()->displayText(1, 4), QStringLiteral("M1"));
        QCOMPARE(w.sheetControl()->activeView()->currentCol(), 2);
        QCOMPARE(w.sheetControl()->activeView()->currentRow(), 4);
        QVERIFY(!w.action("menuUpLoad")->isEnabled());
        QVERIFY(!w.action("menuPair")->isEnabled());
        QVERIFY(!w.action("menuStart")->isEnabled());
        QVERIFY(w.action("menuNew")->isEnabled());
        QCOMPARE(w.action("menuStart")->shortcut(), QKeySequence(Qt::Key_F8));
        QCOMPARE(w.lineWidthBox()->currentText(), QStringLiteral(" Thin  "));
        // The link timer runs from construction. QTRY_COMPARE polls, by default for up to five
        // seconds, until the link attempt changes the status text.
        QVERIFY(w.engine().linkTimerActive());
        QTRY_COMPARE(w.statusPanel(1)->text(), QStringLiteral("Connecting the scale."));
        w.engine().stopLinkTimer();
    }

    // Cancel in New's save question keeps the same sheet object and its data but still puts back
    // the template's formats and the default size. For example, the format ".0" comes back as
    // ".000" and the size box goes from 20 to 12. No then starts a fresh Sheet1 without saving.
    void newWithCancelKeepsDataButResetsFormats()
    {
        Answers answers;
        TfrmMain w;
        w.engine().stopLinkTimer();  // no scale here
        GridSheet *sheet = w.activeSheet();
        sheet->setText(2, 4, "APPLE");
        sheet->setFormat(7, 4, ".0");
        w.sizeBox()->setEditText("20");
        answers.question = QMessageBox::Cancel;
        w.action("menuNew")->trigger();
        QCOMPARE(w.activeSheet(), sheet);
        QCOMPARE(sheet->displayText(2, 4), QStringLiteral("APPLE"));
        QCOMPARE(sheet->cell(7, 4).format, QStringLiteral(".000"));
        QCOMPARE(w.sizeBox()->currentText(), QStringLiteral("12"));

        answers.question = QMessageBox::No;
        w.action("menuNew")->trigger();
        QVERIFY(w.activeSheet()->displayText(2, 4).isEmpty());
        QCOMPARE(w.activeSheet()->name(), QStringLiteral("Sheet1"));
    }

    // Yes in the save prompt of New, Open, closing and the upload: a save
    // that fails or whose file box is cancelled stops the command and keeps
    // the sheet.
    void failedSaveInThePromptKeepsTheSheet_data()
    {
        // Twelve rows, one for each pairing of command and save outcome, named like "menuNew, disk
        // full".
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("save");
        for (const char *command : {"menuNew", "menuOpen", "close", "upload"})
            for (const char *save : {"written", "disk full", "box cancelled"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(command, save))) << command << save;
    }
    void failedSaveInThePromptKeepsTheSheet()
    {
        QFETCH(QString, command);
        QFETCH(QString, save);
        Answers answers;
        FakeWorkbooks books;
        PluWorkbookFiles::install(&books);
        QTemporaryDir dir;
        const QString textFile = dir.filePath("plu.txt"), workbook = dir.filePath("prices.xls");
        QString saveName = textFile;
        QList<Prompt::FileKind> asked;
        // Stands in for every file box. It records the kind asked for, answers a save box with
        // saveName and answers any other box with the workbook path.
        Prompt::setFileHandler([&](Prompt::FileKind kind, const QString &, const QString &, const QString &) {
            asked << kind;
            return kind == Prompt::SaveFile ? saveName : workbook;
        });
        TfrmMain w;
        w.engine().stopLinkTimer();  // no scale here
        w.activeSheet()->setText(2, 4, "APPLE");
        // A first Save As gives the window a file name, so Yes in the prompt saves without a box,
        // and clearing asked leaves only the boxes the command itself opens. In the box-cancelled
        // rows no name is set, so Yes opens a save box that returns the empty saveName.
        if (save != "box cancelled") {
            w.action("menuSaveAs")->trigger();
            asked.clear();
        }
        // The text file as first saved, kept to check that a failed save leaves it unchanged.
        const QByteArray before = PluTextFile::content(*w.activeSheet());
        const QString fileName = w.currentFileName();
        w.activeSheet()->setText(2, 4, "PEAR");

        answers.question = QMessageBox::Yes;
        if (save == "box cancelled")
            saveName.clear();
        bool closed = false;
        {
            // The limit lives only inside this block, so only the command under test runs short of
            // room.
            std::unique_ptr<FileSizeLimit> full;
            if (save == "disk full")
                full.reset(new FileSizeLimit(1024));
            if (command == "close")
                closed = w.close();
            else if (command == "upload")
                w.engine().menuUpLoadClick();
            else
                w.action(command)->trigger();
        }
        QFile f(textFile);
        // A good save lets each command go on: close reports true, upload swaps in a fresh sheet
        // and locks New for the transfer, New clears the file name, and Open loads the fake
        // workbook.
        if (save == "written") {
            QVERIFY2(answers.messages.isEmpty(), qPrintable(answers.messages.join('\n')));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(f.readAll().contains("PEAR"));
            if (command == "close")
                QVERIFY(closed);
            else if (command == "upload")  // a fresh sheet, the commands locked for the transfer
                QVERIFY(w.activeSheet()->displayText(2, 4).isEmpty() && !w.action("menuNew")->isEnabled());
            else if (command == "menuNew")
                QVERIFY(w.activeSheet()->displayText(2, 4).isEmpty() && w.currentFileName().isEmpty());
            else
                QVERIFY(w.activeSheet()->displayText(2, 4) == "LOADED" && w.currentFileName() == workbook);
            return;
        }
        if (save == "disk full") {
            // A full disk shows one message and leaves the first save's bytes. No box is asked,
            // because the window already had a file name.
            QCOMPARE(answers.messages.size(), 1);
            QVERIFY2(answers.messages.first().startsWith("LQZ515|"), qPrintable(answers.messages.first()));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), before);
            QCOMPARE(asked, QList<Prompt::FileKind>());
        } else {
            // A cancelled save box shows no message, and the command opens no file box after it.
            QVERIFY(answers.messages.isEmpty());
            QCOMPARE(asked, QList<Prompt::FileKind>{Prompt::SaveFile});  // no open box after it
        }
        // Common to both failures: the command stopped, and the PEAR edit, the file name and the
        // single sheet all stay.
        QVERIFY(!closed);
        QVERIFY(w.action("menuNew")->isEnabled());  // no upload started
        QCOMPARE(w.activeSheet()->displayText(2, 4), QStringLiteral("PEAR"));
        QCOMPARE(w.currentFileName(), fileName);
        QCOMPARE(w.sheetControl()->count(), 1);
    }

    // Save As picks the writer from the name. A .txt name gets PluTextFile's text, a name with no
    // suffix gets .ejun added, and an upper-case .XLS still goes to the workbook writer, which
    // here writes nothing to disk.
    void saveChoosesTextOrWorkbookByName()
    {
        Answers answers;
        FakeWorkbooks books;
        PluWorkbookFiles::install(&books);
        QTemporaryDir dir;
        TfrmMain w;
        w.engine().stopLinkTimer();  // no scale here
        w.activeSheet()->setText(2, 4, "APPLE");

        answers.fileName = dir.filePath("plu.txt");
        w.action("menuSaveAs")->trigger();
        QFile f(answers.fileName);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), PluTextFile::content(*w.activeSheet()));
        QCOMPARE(w.windowTitle(), QStringLiteral("QUELLIX dorvane for KPW-RA-15kg RS Formular - ") + answers.fileName);

        answers.fileName = dir.filePath("noext");
        w.action("menuSaveAs")->trigger();
        QVERIFY(QFile::exists(dir.filePath("noext.ejun")));
        QCOMPARE(w.currentFileName(), dir.filePath("noext.ejun"));

        answers.fileName = dir.filePath("plu.XLS");
        w.action("menuSaveAs")->trigger();
        // The writer receives the sheet name "sheet1", not the tab's "Sheet1".
        QCOMPARE(books.saved, QStringList{answers.fileName + "|sheet1|APPLE"});
        QVERIFY(!QFile::exists(answers.fileName));

        // An error of the workbook writer is shown, and the program goes on.
        books.failWith = QStringLiteral("Disk full");
        // Save reuses the last name, plu.XLS, so the throwing writer's text comes back as the
        // message after the bar.
        w.action("menuSave")->trigger();
        QCOMPARE(answers.messages, QStringList{"LQZ515|Disk full"});
    }

    void openLoadsWorkbookSheets()
    {
        Answers answers;
        FakeWorkbooks books;
        TfrmMain w;
        w.engine().stopLinkTimer();  // no scale here
        answers.fileName = QStringLiteral("/tmp/prices.xls");
        w.action("menuOpen")->trigger();
        // init left no reader installed, so Open reports one message and keeps the single template
        // sheet.
        QCOMPARE(answers.messages.size(), 1);  // no workbook reader installed
        QCOMPARE(w.sheetControl()->count(), 1);

        answers.messages.clear();
        PluWorkbookFiles::install(&books);
        w.action("menuOpen")->trigger();
        QVERIFY(answers.messages.isEmpty());
        // The two fake sheets replace the template sheet, and the first one, Book0, becomes
        // active.
        QCOMPARE(w.sheetControl()->count(), 2);
        QCOMPARE(w.sheetControl()->activeIndex(), 0);
        QCOMPARE(w.activeSheet()->name(), QStringLiteral("Book0"));
        QCOMPARE(w.activeSheet()->displayText(2, 4), QStringLiteral("LOADED"));
        // The template was laid over the loaded sheet, keeping its data.
        QCOMPARE(w.activeSheet()->displayText(1, 4), QStringLiteral("M1"));
        QCOMPARE(w.activeSheet()->cell(7, 4).format, QStringLiteral(".00"));
        QCOMPARE(w.windowTitle(), QStringLiteral("QUELLIX dorvane for KPW-RA-15kg RS Formular - /tmp/prices.xls"));

        // A failing read keeps the sheets made so far and reports the error.
        books.failWith = QStringLiteral("Bad workbook");
        // With one sheet added before the throw, the expected count after the failed read is 1.
        books.sheetsToLoad = 1;
        answers.fileName = QStringLiteral("/tmp/bad.xls");
        w.action("menuOpen")->trigger();
        QCOMPARE(answers.messages, QStringList{"LQZ515|Bad workbook"});
        QCOMPARE(w.sheetControl()->count(), 1);
        // The window no longer names the file it did not load.
        QVERIFY(w.currentFileName().isEmpty());
        QCOMPARE(w.windowTitle(), QStringLiteral("QUELLIX dorvane for KPW-RA-15kg RS Formular - Book1"));
    }

    void formattingCommandsWorkOnTheSelection()
    {
        Answers answers;
        TfrmMain w;
        w.engine().stopLinkTimer();  // no scale here
        w.show();
        SheetView *view = w.sheetControl()->activeView();
        GridSheet *sheet = w.activeSheet();
        // Model index (4, 1) to (5, 2) covers rows 4 to 5 and columns 1 to 2. The checks read this
        // block as sheet cells (2, 5) to (3, 6), so (4, 6) is the first cell to its right and lies
        // outside it.
        view->selectionModel()->select(QItemSelection(sheet->index(4, 1), sheet->index(5, 2)),
            QItemSelectionModel::ClearAndSelect);
        w.action("actBold")->setChecked(true);
        w.applyFontStyle();
        QVERIFY(sheet->cellFont(3, 6).bold());
        QVERIFY(!sheet->cellFont(4, 6).bold());

        w.findChild<QToolButton *>("borderPreset15")->click();
        // With the line width box on its starting value, the preset draws style 1 on the outer top
        // edge and on the inner left edge of (3, 6).
        QCOMPARE(w.borderPreset(), 15);
        QCOMPARE(sheet->cell(2, 5).borders[GridCell::Top].style, 1);
        QCOMPARE(sheet->cell(3, 6).borders[GridCell::Left].style, 1);
        // Index 2 of the line width box gives style 5. Index -1 chooses no line style, and the
        // next preset then leaves the borders as they are.
        w.lineWidthBox()->setCurrentIndex(2);
        w.findChild<QToolButton *>("borderPreset4")->click();
        QCOMPARE(sheet->cell(2, 5).borders[GridCell::Top].style, 5);
        w.lineWidthBox()->setCurrentIndex(-1);
        w.findChild<QToolButton *>("borderPreset8")->click();
        QCOMPARE(sheet->cell(2, 5).borders[GridCell::Top].style, 5);  // no line style: nothing

        // The colour button's menu holds one tool button per swatch. Clicking the red one colours
        // the selection and becomes the window's font colour.
        w.findChild<QToolButton *>("btnFontColor")->menu()->findChild<QToolButton *>("color_ff0000")->click();
        QCOMPARE(sheet->cell(2, 5).fontColor, QColor(Qt::red));
        QCOMPARE(w.fontColor(), QColor(Qt::red));

        // Text that is not an integer is reported with the message shown and is not applied. Then
        // 20 is applied to the selection.
        w.sizeBox()->setEditText("x1");
        w.applyFontSize();
        QCOMPARE(answers.messages, QStringList{"LQZ515|'x1' is not a valid integer value"});
        w.sizeBox()->setEditText("20");
        w.applyFontSize();
        QCOMPARE(sheet->cellFont(2, 5).pointSize(), 20);

        // Moving the current cell shows its font in the boxes.
        view->selectCell(2, 5);
        QCOMPARE(w.sizeBox()->currentText(), QStringLiteral("20"));
        QVERIFY(w.action("actBold")->isChecked());
        view->selectCell(2, 9);
        QCOMPARE(w.sizeBox()->currentText(), QStringLiteral("12"));
        QVERIFY(!w.action("actBold")->isChecked());
    }

    // The port dialog writes the status panel as port, baud and data format, and opens a port
    // typed in by hand. On the close box it puts back the selections it had when shown.
    void portDialogRestoresItsSelectionsOnClose()
    {
        Answers answers;
        // PtyPair gives two joined pseudo-terminal ends: the emulator listens on end B and the
        // window opens end A.
        PtyPair pair;
        QVERIFY(pair.isReady());
        PluScaleEmulator scale;
        QVERIFY(scale.open(pair.endB()));
        TfrmMain w;
        TfrmCommPort port(&w.engine(), &w);
        w.setDialogs(&port, nullptr);
        QCOMPARE(port.cmbBaud()->currentText(), QStringLiteral("9600"));
        QCOMPARE(port.cmbData()->currentText(), QStringLiteral("8N1"));
        QCOMPARE(w.statusPanel(0)->text(), port.cmbPort()->itemText(0) + ",9600,8N1");

        // Open the emulator's line by typing its path.
        port.showForSerialSet();
        // Showing the dialog stops the link timer, which runs again after the close box below.
        QVERIFY(!w.engine().linkTimerActive());
        port.cmbPort()->setEditText(pair.endA());
        port.cmbBaud()->setCurrentText("19200");
        port.openButton()->click();
        QVERIFY(!port.isVisible());
        // The link is made asynchronously, and qWaitFor spins the event loop for up to three
        // seconds.
        QVERIFY(QTest::qWaitFor([&] { return w.engine().connected(); }, 3000));
        QCOMPARE(w.statusPanel(0)->text(), pair.endA() + ",19200,8N1");
        QVERIFY(w.action("menuUpLoad")->isEnabled());

        // Serial Set, a change, then the close box: the old selections come back.
        w.action("menuSerialSet")->trigger();
        QVERIFY(port.isVisible());
        port.cmbBaud()->setCurrentText("1200");
        // Close without Open: baud and port go back to what was shown, the engine keeps 19200, the
        // link timer runs again and the open link stays.
        port.close();
        QCOMPARE(port.cmbBaud()->currentText(), QStringLiteral("19200"));
        QCOMPARE(port.cmbPort()->currentText(), pair.endA());
        QCOMPARE(w.engine().portSettings().baudText(), QStringLiteral("19200"));
        QVERIFY(w.engine().linkTimerActive());
        QVERIFY(w.engine().connected());
    }

    void dateTimeDialogSendsTheClock()
    {
        Answers answers;
        PtyPair pair;
        QVERIFY(pair.isReady());
        PluScaleEmulator scale;
        QVERIFY(scale.open(pair.endB()));
        // FakeClock supplies the dialog's date and records or refuses clock changes. The emulator
        // records the clock body it receives.
        FakeClock clock;
        TfrmMain w;
        TfrmDateTime dt(&w.engine(), &clock, &w);
        w.setDialogs(nullptr, &dt);
        QCOMPARE(dt.dtpDate()->date(), QDate(2026, 12, 31));
        PluPortSettings &s = w.engine().portSettings();
        // Setting the port list directly and opening it skips the port dialog.
        s.ports = QStringList{pair.endA()};
        s.portIndex = 0;
        QVERIFY(w.engine().ApplyPortSettingsAndOpen());
        QVERIFY(QTest::qWaitFor([&] { return w.engine().connected(); }, 3000));

        // Closing without touching anything sends the computer's time.
        w.action("menuPair")->trigger();
        QVERIFY(dt.isVisible());
        // Closing the dialog sends the time at once. Serial stays locked until the pair finishes,
        // and the computer's clock is not set.
        dt.close();
        QVERIFY(!w.action("menuSerial")->isEnabled());
        QVERIFY(answers.waitFor("Information|Pair successful.", 3000));
        QCOMPARE(scale.clockBody, QByteArray("T1A0C1F0E050972E2"));
        QVERIFY(clock.setCalls.isEmpty());
        QVERIFY(w.action("menuSerial")->isEnabled());

        // Entering the time picker stops the clock; Confirm sets the computer's clock.
        dt.show();
        // Focus on the time picker stops the running clock and marks the date as changed, so
        // Confirm sends the picked values.
        QFocusEvent focus(QEvent::FocusIn);
        QApplication::sendEvent(dt.dtpTime(), &focus);
        QVERIFY(!dt.clockRunning());
        QVERIFY(dt.dateChanged());
        dt.dtpDate()->setDate(QDate(2027, 1, 2));
        dt.dtpTime()->setTime(QTime(3, 4, 5));
        answers.messages.clear();
        // Confirm sets the computer's clock to the picked date and time, hides the dialog and
        // restarts its clock. Only the first 13 bytes of the scale's clock body are compared.
        dt.confirmButton()->click();
        QCOMPARE(clock.setCalls, QList<QDateTime>{QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5))});
        QVERIFY(!dt.isVisible());
        QVERIFY(dt.clockRunning());
        QVERIFY(answers.waitFor("Information|Pair successful.", 3000));
        QCOMPARE(scale.clockBody.left(13), QByteArray("T1B0102030405"));

        // A refused clock change is reported; the scale still gets the time.
        clock.refuse = true;
        // With refuse set, setting the computer's clock fails: the warning comes first, and the
        // pair still succeeds after it.
        dt.show();
        dt.dtpDate()->setDate(QDate(2027, 2, 2));
        answers.messages.clear();
        dt.confirmButton()->click();
        QCOMPARE(answers.messages.value(0), QStringLiteral("Warning|refused"));
        QVERIFY(answers.waitFor("Information|Pair successful.", 3000));
    }

    void windowDownloadsAndUploads()
    {
        Answers answers;
        PtyPair pair;
        QVERIFY(pair.isReady());
        PluScaleEmulator scale;
        // This identity makes the window switch to the 6 kg caption and to a template with M55 in
        // row 58.
        scale.identity = "LLQZ1000 6";
        QVERIFY(scale.open(pair.endB()));
        TfrmMain w;
        w.show();
        PluPortSettings &s = w.engine().portSettings();
        s.ports = QStringList{pair.endA()};
        s.portIndex = 0;
        QVERIFY(w.engine().ApplyPortSettingsAndOpen());
        QVERIFY(QTest::qWaitFor([&] { return w.engine().connected(); }, 3000));
        QCOMPARE(w.windowTitle(), QStringLiteral("QUELLIX dorvane for KPW-RA-6kg PRS Formular - Book1"));
        QCOMPARE(w.activeSheet()->displayText(1, 58), QStringLiteral("M55"));

        GridSheet *sheet = w.activeSheet();
        sheet->setText(3, 1, "SUNNY MARKET");
        // Fills columns 2 to 8 of row 4 from the list, with col - 2 as the index. So column 2 gets
        // APPLE, column 3 stays empty and column 8 gets 123.
        for (int col = 2; col <= 8; ++col)
            sheet->setText(col, 4, QStringList{"APPLE", "", "5", "kg", "12.5", "0.05", "123"}.at(col - 2));
        // Start locks New and enables Stop until the download ends, and the wait allows up to a
        // minute.
        w.action("menuStart")->trigger();
        QVERIFY(!w.action("menuNew")->isEnabled());
        QVERIFY(w.action("menuStop")->isEnabled());
        QVERIFY(answers.waitFor("Information|Download successful.", 60000));
        // Compares 23 bytes from offset 1 of the first record: three zeros, fifteen spaces and the
        // name. Written and emptied records together must come to 265.
        QCOMPARE(scale.records.value(0).mid(1, 23), QByteArray("000" + QByteArray(15, ' ') + "APPLE"));
        QCOMPARE(scale.records.size() + scale.emptied.size(), 265);
        QVERIFY(w.action("menuNew")->isEnabled());

        // Queues upload record 3, which lands in sheet row 6. Upload builds a fresh sheet, so
        // APPLE in row 4 is gone while the store name in row 1 stays.
        scale.uploadRecords.insert(3, PluScaleEmulator::uploadRecord(3, "PEAR", "", 7, 1, 399, 25, 42));
        w.action("menuUpLoad")->trigger();
        // Serial stays locked while the upload runs.
        QVERIFY(!w.action("menuSerial")->isEnabled());
        QVERIFY(answers.waitFor("Information|Upload successful.", 60000));
        sheet = w.activeSheet();
        QCOMPARE(sheet->displayText(2, 6), QStringLiteral("PEAR"));
        QCOMPARE(sheet->displayText(5, 6), QStringLiteral("lb"));
        // The record's 399 and 25 show as 3.99 and .025.
        QCOMPARE(sheet->displayText(6, 6), QStringLiteral("3.99"));
        QCOMPARE(sheet->displayText(7, 6), QStringLiteral(".025"));
        QVERIFY(sheet->displayText(2, 4).isEmpty());  // the new sheet dropped APPLE
        QCOMPARE(sheet->displayText(3, 1), QStringLiteral("SUNNY MARKET"));
        QVERIFY(w.action("menuSerial")->isEnabled());
    }
};

QTEST_MAIN(TestPluMainWindow)
#include "tst_plumainwindow.moc"

#include <QtTest>

#include <QAction>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QDateEdit>
#include <QFontComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTimeEdit>
#include <QToolButton>
#include <QWheelEvent>

#include "BoundedPaste.h"
#include "ExcelWorkbookFiles.h"
#include "FakeClock.h"
#include "FileSizeLimit.h"
#include "GridSheet.h"
#include "PluFrames.h"
#include "PluScaleEmulator.h"
#include "PluTransferPace.h"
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

#include <functional>
#include <memory>
#include <stdexcept>

namespace {
// Stands in for the workbook reader and writer.
class FakeWorkbooks : public PluWorkbookFiles
{
public:
    QStringList saved;
    QString failWith;
    int sheetsToLoad = 2;
    int sheetsInFile = 2;
    // Cells the first sheet holds beyond the PLU table.
    bool beyondTable = false;
    // More cells of the first sheet.
    std::function<void(GridSheet *)> extra;

    int loadFromExcel(const QString &fileName, const std::function<GridSheet *()> &addSheet) override
    {
        for (int i = 0; i < sheetsToLoad; ++i) {
            GridSheet *s = addSheet();
            s->setSize(9, 269);
            s->setName(QStringLiteral("Book%1").arg(i));
            s->setText(2, 4, QStringLiteral("LOADED"));
            s->setText(5, 4, QStringLiteral("oz"));
            if (extra && i == 0)
                extra(s);
            if (beyondTable && i == 0) {
                s->setSize(12, 300);
                s->setText(10, 4, QStringLiteral("NOTE"));
                s->setText(2, 290, QStringLiteral("PLU 287"));
            }
        }
        if (!failWith.isEmpty())
            throw std::runtime_error(failWith.toStdString());
        Q_UNUSED(fileName);
        return sheetsInFile;
    }
    void saveToExcel(const QString &fileName, const GridSheet &sheet, const QString &sheetName) override
    {
        if (!failWith.isEmpty())
            throw std::runtime_error(failWith.toStdString());
        saved << fileName + QLatin1Char('|') + sheetName + QLatin1Char('|') + sheet.displayText(2, 4);
    }
};

using Answers = PromptAnswers;

// Opens the window's link on the given line and waits for the scale there.
bool linkTo(TfrmMain &w, const QString &port)
{
    PluPortSettings &s = w.engine().portSettings();
    s.ports = QStringList{port};
    s.portIndex = 0;
    return w.engine().ApplyPortSettingsAndOpen() && QTest::qWaitFor([&] { return w.engine().connected(); }, PluTransferPace::linkMs());
}

// The window shown with its link timer stopped, for the sheet's own commands.
bool showUnlinked(TfrmMain &w)
{
    w.engine().stopLinkTimer();
    w.show();
    return QTest::qWaitForWindowExposed(&w);
}

// A window and its date/time dialog (and, when asked, its port dialog)
// linked to a scale on a pseudo-terminal pair.
struct LinkedWindow
{
    PtyPair pair;
    PluScaleEmulator scale;
    FakeClock clock;
    TfrmMain w;
    TfrmDateTime dt {&w.engine(), &clock, &w};
    std::unique_ptr<TfrmCommPort> port;

    bool link(bool withPortDialog = false)
    {
        if (!pair.isReady() || !scale.open(pair.endB()))
            return false;
        // Made before the link: the port dialog opens a port when it is made.
        if (withPortDialog)
            port = std::make_unique<TfrmCommPort>(&w.engine(), &w);
        w.setDialogs(port.get(), &dt);
        return linkTo(w, pair.endA());
    }
};
}

class TestPluMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        PluWorkbookFiles::install(nullptr);
    }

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
        QVERIFY(w.engine().linkTimerActive());
        QTRY_COMPARE(w.statusPanel(1)->text(), QStringLiteral("Connecting the scale."));
        w.engine().stopLinkTimer();
    }

    // The window starts with the keyboard in the sheet, on the first PLU's
    // name: what is typed goes there.
    void startsWithTheKeyboardInTheSheet()
    {
        Answers answers;
        TfrmMain w;
        QVERIFY(showUnlinked(w));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.sheetControl()->activeView()));
        // Each key goes where the keyboard is, as typing does: the first
        // opens the cell's editor.
        for (const QChar c : QStringLiteral("Apple"))
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(w.activeSheet()->displayText(2, 4), QStringLiteral("Apple"));
    }

    // After New and after Open the keyboard is in the sheet again, wherever
    // it was before the command.
    void newAndOpenLeaveTheKeyboardInTheSheet()
    {
        Answers answers;
        FakeWorkbooks books;
        PluWorkbookFiles::install(&books);
        TfrmMain w;
        QVERIFY(showUnlinked(w));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        for (const char *command : {"menuNew", "menuOpen"}) {
            w.lineWidthBox()->setFocus();
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.lineWidthBox()));
            answers.fileName = QStringLiteral("/tmp/prices.xls");
            w.action(command)->trigger();
            QVERIFY2(QApplication::focusWidget() == static_cast<QWidget *>(w.sheetControl()->activeView()), command);
        }
    }

    // Cancel (or Escape) in the save question stops New, Open, closing,
    // Exit and the upload: the sheet stays as it was, its looks too, and
    // the scale is asked for nothing.
    void cancelInTheSaveQuestionStopsTheCommand_data()
    {
        QTest::addColumn<QString>("command");
        for (const char *command : {"menuNew", "menuOpen", "close", "menuExit", "menuUpLoad"})
            QTest::newRow(command) << QString(command);
    }
    void cancelInTheSaveQuestionStopsTheCommand()
    {
        QFETCH(QString, command);
        Answers answers;
        FakeWorkbooks books;
        PluWorkbookFiles::install(&books);
        answers.fileName = QStringLiteral("/tmp/prices.xls");
        LinkedWindow rig;
        TfrmMain &w = rig.w;
        w.show();
        QVERIFY(rig.link());
        GridSheet *sheet = w.activeSheet();
        sheet->setText(2, 4, "APPLE");
        sheet->setFormat(7, 4, ".0");
        w.sizeBox()->setEditText("20");
        answers.question = QMessageBox::Cancel;
        if (command == QLatin1String("close"))
            QVERIFY(!w.close());
        else
            w.action(command)->trigger();
        QCOMPARE(answers.questions, QStringList{"Confirm|Save the current form?"});
        QVERIFY(w.isVisible());
        QCOMPARE(w.sheetControl()->count(), 1);
        QCOMPARE(w.activeSheet(), sheet);
        QCOMPARE(sheet->displayText(2, 4), QStringLiteral("APPLE"));
        QCOMPARE(sheet->cell(7, 4).format, QStringLiteral(".0"));
        QCOMPARE(w.sizeBox()->currentText(), QStringLiteral("20"));
        QVERIFY(w.currentFileName().isEmpty());
        QVERIFY(!w.engine().busy());
        QVERIFY(w.action("menuNew")->isEnabled());
        // The link goes on with link frames alone.
        const int links = rig.scale.received.count("L");
        QVERIFY(QTest::qWaitFor([&] { return rig.scale.received.count("L") >= links + 3; }, 5000));
        QVERIFY(!rig.scale.received.contains("BU"));
        QVERIFY2(answers.messages.isEmpty(), qPrintable(answers.messages.join('\n')));
    }

    // Yes in the save prompt of New, Open, closing, Exit and the upload: a save
    // that fails or whose file box is cancelled stops the command and keeps
    // the sheet.
    void failedSaveInThePromptKeepsTheSheet_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("save");
        for (const char *command : {"menuNew", "menuOpen", "close", "menuExit", "upload"})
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
        Prompt::setFileHandler([&](Prompt::FileKind kind, const QString &, const QString &, const QString &) {
            asked << kind;
            return kind == Prompt::SaveFile ? saveName : workbook;
        });
        TfrmMain w;
        w.engine().stopLinkTimer();  // no scale here
        w.activeSheet()->setText(2, 4, "APPLE");
        if (save != "box cancelled") {
            w.action("menuSaveAs")->trigger();
            asked.clear();
        }
        const QByteArray before = PluTextFile::content(*w.activeSheet());
        const QString fileName = w.currentFileName();
        w.activeSheet()->setText(2, 4, "PEAR");

        answers.question = QMessageBox::Yes;
        if (save == "box cancelled")
            saveName.clear();
        bool closed = false;
        {
            std::unique_ptr<FileSizeLimit> full;
            if (save == "disk full")
                full.reset(new FileSizeLimit(1024));
            if (command == "close") {
                closed = w.close();
            } else if (command == "menuExit") {
                w.show();
                w.action(command)->trigger();
                closed = !w.isVisible();
            } else if (command == "upload")
                w.engine().menuUpLoadClick();
            else
                w.action(command)->trigger();
        }
        QFile f(textFile);
        if (save == "written") {
            QVERIFY2(answers.messages.isEmpty(), qPrintable(answers.messages.join('\n')));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(f.readAll().contains("PEAR"));
            if (command == "close" || command == "menuExit")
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
            QCOMPARE(answers.messages.size(), 1);
            QVERIFY2(answers.messages.first().startsWith("LQZ515|"), qPrintable(answers.messages.first()));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), before);
            QCOMPARE(asked, QList<Prompt::FileKind>());
        } else {
            QVERIFY(answers.messages.isEmpty());
            QCOMPARE(asked, QList<Prompt::FileKind>{Prompt::SaveFile});  // no open box after it
        }
        QVERIFY(!closed);
        QVERIFY(w.action("menuNew")->isEnabled());  // no upload started
        QCOMPARE(w.activeSheet()->displayText(2, 4), QStringLiteral("PEAR"));
        QCOMPARE(w.currentFileName(), fileName);
        QCOMPARE(w.sheetControl()->count(), 1);
    }

    // A workbook whose second sheet is shown: the link's template, Start and
    // Save work on the first sheet, the PLU sheet, and leave the other as
    // it was; Save says first that the other sheet is not written.
    void startAndSaveWorkOnThePluSheet()
    {
        Answers answers;
        FakeWorkbooks books;
        PluWorkbookFiles::install(&books);
        PtyPair pair;
        QVERIFY(pair.isReady());
        PluScaleEmulator scale;
        scale.identity = "LLQZ1000 6";
        QVERIFY(scale.open(pair.endB()));
        TfrmMain w;
        w.engine().stopLinkTimer();
        w.show();
        answers.fileName = QStringLiteral("/tmp/prices.xls");
        w.action("menuOpen")->trigger();
        GridSheet *plu = w.sheetControl()->sheet(0);
        GridSheet *other = w.sheetControl()->sheet(1);
        QCOMPARE(w.pluSheet(), plu);
        other->setText(1, 1, "S2");
        plu->setText(3, 1, "SUNNY MARKET");
        for (int col = 2; col <= 8; ++col)
            plu->setText(col, 4, QStringList{"APPLE", "", "5", "kg", "12.5", "0.05", "123"}.at(col - 2));
        w.sheetControl()->setActiveIndex(1);

        // The scale's kind lays a fresh template over the PLU sheet only.
        QVERIFY(linkTo(w, pair.endA()));
        QCOMPARE(plu->displayText(1, 58), QStringLiteral("M55"));
        QCOMPARE(other->displayText(1, 1), QStringLiteral("S2"));
        QCOMPARE(other->displayText(1, 58), QString());
        QCOMPARE(w.sheetControl()->activeIndex(), 1);

        w.action("menuStart")->trigger();
        QCOMPARE(w.sheetControl()->activeIndex(), 0);  // the sheet being sent is shown
        QVERIFY(answers.waitFor("Information|Download successful.", PluTransferPace::transferMs(PluEngine::PluCount)));
        QCOMPARE(scale.businessName.left(20).trimmed(), QByteArray("SUNNY MARKET"));
        QCOMPARE(scale.records.value(0).mid(1, 23), QByteArray("000" + QByteArray(15, ' ') + "APPLE"));
        QCOMPARE(other->displayText(1, 1), QStringLiteral("S2"));
        QCOMPARE(other->displayText(1, 3), QString());

        w.sheetControl()->setActiveIndex(1);
        answers.messages.clear();
        answers.question = QMessageBox::Cancel;
        QVERIFY(!w.SaveToFile());
        QCOMPARE(answers.questions, QStringList{"LQZ515|Only the PLU table of the sheet \"Book0\" is saved to "
                                                "\"prices.xls\"; the sheet \"Book1\" will not be in the file.\n\n"
                                                "Save anyway?"});
        QVERIFY(books.saved.isEmpty());
        answers.question = QMessageBox::Yes;
        QVERIFY(w.SaveToFile());
        QCOMPARE(books.saved, QStringList{"/tmp/prices.xls|sheet1|APPLE"});
        QCOMPARE(other->displayText(1, 1), QStringLiteral("S2"));
    }

    // Save tells which sheets it leaves out: the book's other sheets, and
    // the sheets of the opened workbook that were not read when that file
    // is written over. The save question of New, Open and closing leads to
    // it too, and No there keeps the sheet.
    void saveSaysWhichSheetsItLeavesOut_data()
    {
        QTest::addColumn<int>("loaded");
        QTest::addColumn<int>("inFile");
        QTest::addColumn<QString>("saveAs");   // empty: Save over the opened file
        QTest::addColumn<QString>("leftOut");  // empty: no question
        QTest::newRow("one sheet") << 1 << 1 << "" << "";
        QTest::newRow("two sheets") << 2 << 2 << "" << "the sheet \"Book1\"";
        QTest::newRow("five in the file") << 3 << 5 << ""
                                          << "the sheets \"Book1\", \"Book2\" and 2 more sheets of the workbook "
                                             "that were not opened";
        QTest::newRow("four in the file, one read") << 1 << 4 << ""
                                                    << "3 more sheets of the workbook that were not opened";
        QTest::newRow("four in the file, saved as another") << 1 << 4 << "copy.xls" << "";
        QTest::newRow("two sheets, saved as another") << 2 << 2 << "copy.xls" << "the sheet \"Book1\"";
    }
    void saveSaysWhichSheetsItLeavesOut()
    {
        QFETCH(int, loaded);
        QFETCH(int, inFile);
        QFETCH(QString, saveAs);
        QFETCH(QString, leftOut);
        Answers answers;
        FakeWorkbooks books;
        books.sheetsToLoad = loaded;
        books.sheetsInFile = inFile;
        PluWorkbookFiles::install(&books);
        TfrmMain w;
        w.engine().stopLinkTimer();  // no scale here
        answers.fileName = QStringLiteral("/tmp/prices.xls");
        w.action("menuOpen")->trigger();
        const QString target = saveAs.isEmpty() ? answers.fileName : QStringLiteral("/tmp/") + saveAs;
        w.pluSheet()->setText(2, 4, "PEAR");
        answers.question = QMessageBox::Cancel;
        answers.fileName = target;
        const bool saved = saveAs.isEmpty() ? w.SaveToFile() : w.SaveAs();
        if (leftOut.isEmpty()) {
            QVERIFY(saved);
            QVERIFY(answers.questions.isEmpty());
            QCOMPARE(books.saved, QStringList{target + "|sheet1|PEAR"});
            return;
        }
        QVERIFY(!saved);
        QCOMPARE(answers.questions,
            QStringList{QStringLiteral("LQZ515|Only the PLU table of the sheet \"Book0\" is saved to \"%1\"; %2 will "
                                       "not be in the file.\n\nSave anyway?")
                            .arg(QFileInfo(target).fileName(), leftOut)});
        QVERIFY(books.saved.isEmpty());
        QCOMPARE(w.currentFileName(), QStringLiteral("/tmp/prices.xls"));

        // Yes in the save question of New, then No here: New stops and
        // leaves every sheet as it was.
        w.sheetControl()->setActiveIndex(loaded - 1);
        answers.questions.clear();
        answers.fileName = QStringLiteral("/tmp/prices.xls");
        int asked = 0;
        Prompt::setMessageHandler([&](Prompt::Kind kind, const QString &, const QString &text, QMessageBox::StandardButtons) {
            if (kind != Prompt::Question)
                return QMessageBox::Ok;
            ++asked;
            return text == "Save the current form?" ? QMessageBox::Yes : QMessageBox::No;
        });
        w.action("menuNew")->trigger();
        QCOMPARE(asked, 2);
        QCOMPARE(w.sheetControl()->count(), loaded);
        QCOMPARE(w.pluSheet()->displayText(2, 4), QStringLiteral("PEAR"));
        QCOMPARE(w.pluSheet()->displayText(1, 3), QStringLiteral("Addr."));
        for (int i = 1; i < loaded; ++i)
            QCOMPARE(w.sheetControl()->sheet(i)->displayText(1, 3), QString());
        QVERIFY(books.saved.isEmpty());
    }

    // A paste that does not fit says what it left out, rows and columns
    // alike; one that fits says nothing.
    void pasteSaysWhatDidNotFit_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("lastPasted");  // "col,row|text"
        QTest::newRow("fits") << 2 << 266 << "A\nB\nC\n" << "" << "2,268|C";
        QTest::newRow("five rows at 267") << 2 << 267 << "A\nB\nC\nD\nE\n"
                                          << "3 of the 5 pasted rows did not fit below the last row (268) and were "
                                             "left out."
                                          << "2,268|B";
        QTest::newRow("four columns at G") << 7 << 10 << "1\t2\t3\t4\r\n5\r\n"
                                           << "2 of the 4 pasted columns did not fit right of the last column (H) "
                                              "and were left out."
                                           << "8,10|00002";
        QTest::newRow("both") << 8 << 268 << "1\t2\n3\n"
                              << "1 of the 2 pasted rows did not fit below the last row (268) and were left out.\n"
                                 "1 of the 2 pasted columns did not fit right of the last column (H) and were left "
                                 "out."
                              << "8,268|00001";
        // The width counts rows that did not fit too.
        QTest::newRow("wide row past the last") << 2 << 267 << "A\nB\nC\tD\tE\tF\tG\tH\tI\tJ\n"
                                                << "1 of the 3 pasted rows did not fit below the last row (268) and "
                                                   "were left out.\n1 of the 8 pasted columns did not fit right of "
                                                   "the last column (H) and were left out."
                                                << "2,268|B";
    }
    void pasteSaysWhatDidNotFit()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, lastPasted);
        Answers answers;
        TfrmMain w;
        w.engine().stopLinkTimer();  // no scale here
        w.show();
        w.sheetControl()->activeView()->selectCell(col, row);
        QApplication::clipboard()->setText(text);
        w.action("menuPaste")->trigger();
        QCOMPARE(answers.messages, message.isEmpty() ? QStringList() : QStringList{"LQZ515|" + message});
        const QStringList last = lastPasted.split('|');
        const QStringList at = last.first().split(',');
        QCOMPARE(w.pluSheet()->displayText(at.at(0).toInt(), at.at(1).toInt()), last.at(1));
        QCOMPARE(w.pluSheet()->rowCount(), 269);
    }

    // The font and size boxes show the template's font at start and after
    // opening a workbook, whether the machine has that font or not.
    void fontBoxesShowTheSheetFont()
    {
        Answers answers;
        ExcelWorkbookFiles books;
        PluWorkbookFiles::install(&books);
        QTemporaryDir dir;
        TfrmMain w;
        w.engine().stopLinkTimer();  // no scale here
        w.show();
        QCOMPARE(w.fontBox()->currentText(), QStringLiteral("Arial"));
        QCOMPARE(w.sizeBox()->currentText(), QStringLiteral("12"));
        w.pluSheet()->setText(2, 4, "APPLE");
        answers.fileName = dir.filePath("plu.xls");
        QVERIFY(w.SaveAs());
        w.fontBox()->setEditText("Courier");
        w.sizeBox()->setEditText("20");
        w.action("menuOpen")->trigger();
        QVERIFY2(answers.messages.isEmpty(), qPrintable(answers.messages.join('\n')));
        QCOMPARE(w.pluSheet()->displayText(2, 4), QStringLiteral("APPLE"));
        QCOMPARE(w.fontBox()->currentText(), QStringLiteral("Arial"));
        QCOMPARE(w.sizeBox()->currentText(), QStringLiteral("12"));

        // A size the list lacks is shown as it is.
        QFont f = w.pluSheet()->font();
        f.setPointSize(13);
        w.pluSheet()->cellRef(2, 5).font = f;
        w.sheetControl()->activeView()->selectCell(2, 5);
        QCOMPARE(w.sizeBox()->currentText(), QStringLiteral("13"));
    }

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

        // A bare name is a workbook's, as the only file type offered says.
        answers.fileName = dir.filePath("noext");
        w.action("menuSaveAs")->trigger();
        QCOMPARE(w.currentFileName(), dir.filePath("noext.xls"));
        QCOMPARE(books.saved, QStringList{dir.filePath("noext.xls") + "|sheet1|APPLE"});

        books.saved.clear();
        answers.fileName = dir.filePath("plu.XLS");
        w.action("menuSaveAs")->trigger();
        QCOMPARE(books.saved, QStringList{answers.fileName + "|sheet1|APPLE"});
        QVERIFY(!QFile::exists(answers.fileName));

        // An error of the workbook writer is shown, and the program goes on.
        books.failWith = QStringLiteral("Disk full");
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
        QCOMPARE(answers.messages.size(), 1);  // no workbook reader installed
        QCOMPARE(w.sheetControl()->count(), 1);

        answers.messages.clear();
        PluWorkbookFiles::install(&books);
        w.action("menuOpen")->trigger();
        QVERIFY(answers.messages.isEmpty());
        QCOMPARE(w.sheetControl()->count(), 2);
        QCOMPARE(w.sheetControl()->activeIndex(), 0);
        QCOMPARE(w.activeSheet()->name(), QStringLiteral("Book0"));
        QCOMPARE(w.activeSheet()->displayText(2, 4), QStringLiteral("LOADED"));
        // The template was laid over the loaded sheet, keeping its data.
        QCOMPARE(w.activeSheet()->displayText(1, 4), QStringLiteral("M1"));
        QCOMPARE(w.activeSheet()->cell(7, 4).format, QStringLiteral(".00"));
        QCOMPARE(w.windowTitle(), QStringLiteral("QUELLIX dorvane for KPW-RA-15kg RS Formular - /tmp/prices.xls"));

        // Cells beyond the table's 8 columns and 268 rows are dropped, and
        // the user is told.
        answers.question = QMessageBox::No;
        books.beyondTable = true;
        w.action("menuOpen")->trigger();
        QCOMPARE(answers.messages, QStringList{"LQZ515|The sheet \"Book0\" holds 2 filled cells outside the PLU "
                                               "table (columns A to H, rows 1 to 268). They are not shown and will "
                                               "not be saved."});
        QCOMPARE(w.pluSheet()->displayText(2, 4), QStringLiteral("LOADED"));
        answers.messages.clear();

        // A failing read changes nothing: the sheets, the file name and the
        // caption stay, and the error is reported naming the file.
        books.failWith = QStringLiteral("Bad workbook");
        books.sheetsToLoad = 1;
        answers.fileName = QStringLiteral("/tmp/bad.xls");
        w.action("menuOpen")->trigger();
        QCOMPARE(answers.messages, QStringList{"LQZ515|The file /tmp/bad.xls was not opened: Bad workbook\n"
                                               "The sheets are left as they were."});
        QCOMPARE(w.sheetControl()->count(), 2);
        QCOMPARE(w.pluSheet()->displayText(2, 4), QStringLiteral("LOADED"));
        QCOMPARE(w.currentFileName(), QStringLiteral("/tmp/prices.xls"));
        // The sheet read before lost a row past the table, and still says so.
        QCOMPARE(w.windowTitle(),
            QStringLiteral("QUELLIX dorvane for KPW-RA-15kg RS Formular - /tmp/prices.xls (incomplete workbook)"));

        // A workbook without a worksheet holds nothing to open.
        answers.messages.clear();
        books.failWith.clear();
        books.sheetsToLoad = 0;
        books.sheetsInFile = 0;
        w.action("menuOpen")->trigger();
        QCOMPARE(answers.messages, QStringList{"LQZ515|The file /tmp/bad.xls was not opened: it holds no worksheet.\n"
                                               "The sheets are left as they were."});
        QCOMPARE(w.sheetControl()->count(), 2);
        QCOMPARE(w.currentFileName(), QStringLiteral("/tmp/prices.xls"));
    }

    // The template writes its headings (rows 1 to 3) and row labels (column
    // A) over what a workbook holds there: Open counts those cells with the
    // ones past the table. Its own texts, of either kind of scale, count not.
    void openCountsTheCellsTheTemplateReplaces()
    {
        Answers answers;
        FakeWorkbooks books;
        books.sheetsToLoad = 1;
        books.extra = [](GridSheet *s) {
            s->setText(2, 3, QStringLiteral("ITEM2"));          // B3: "Product Name"
            s->setText(1, 1, QStringLiteral("Shop"));           // A1: "Business Name"
            s->setText(3, 1, QStringLiteral("Fresh Market"));   // the business name line: kept
            s->setText(3, 3, QStringLiteral("Ingredients"));    // the heading itself
            s->setText(1, 9, QStringLiteral("M6"));             // a PRS row label
            s->setText(1, 10, QStringLiteral("7"));             // an RS row label
            s->setText(1, 11, QStringLiteral("note"));          // replaced by "8"
        };
        PluWorkbookFiles::install(&books);
        TfrmMain w;
        w.engine().stopLinkTimer();
        answers.fileName = QStringLiteral("/tmp/prices.xls");
        w.action("menuOpen")->trigger();
        QCOMPARE(answers.messages, QStringList{"LQZ515|The sheet \"Book0\" holds 3 filled cells in the PLU table's "
                                               "headings and row labels (rows 1 to 3, column A). The table's own "
                                               "texts replace them, and they will not be saved."});
        QCOMPARE(w.pluSheet()->displayText(2, 3), QStringLiteral("Product Name"));
        QCOMPARE(w.pluSheet()->displayText(3, 1), QStringLiteral("Fresh Market"));

        answers.messages.clear();
        books.beyondTable = true;
        w.action("menuOpen")->trigger();
        QCOMPARE(answers.messages, QStringList{"LQZ515|The sheet \"Book0\" holds 5 filled cells the PLU table does not "
                                               "keep: 3 in the PLU table's headings and row labels (rows 1 to 3, "
                                               "column A), which the table's own texts replace, and 2 outside the PLU "
                                               "table (columns A to H, rows 1 to 268), which the window does not show. "
                                               "They will not be saved."});
        PluWorkbookFiles::install(nullptr);
    }

    // A workbook whose rows past the PLU table were dropped when it was
    // opened: a download asks first, naming the PLUs the scale would lose,
    // and No sends nothing. A new sheet is whole again.
    void downloadOfAWorkbookThatLostRowsAsksFirst()
    {
        Answers answers;
        answers.fileName = QStringLiteral("/tmp/shifted.xls");
        FakeWorkbooks books;
        books.sheetsToLoad = books.sheetsInFile = 1;
        books.beyondTable = true;
        books.extra = [](GridSheet *s) {
            const QStringList cells{"LOADED", "", "5", "kg", "1", "0", "1"};
            for (int col = 2; col <= 8; ++col)
                s->setText(col, 4, cells.at(col - 2));
            s->setText(2, 5, QStringLiteral("SECOND"));
        };
        PluWorkbookFiles::install(&books);
        TfrmMain w;
        w.engine().stopLinkTimer();  // no scale here
        w.action("menuOpen")->trigger();
        QVERIFY(w.windowTitle().endsWith(" (incomplete workbook)"));
        w.pluSheet()->setText(2, 5, QString());  // the second PLU after all
        answers.messages.clear();
        answers.question = QMessageBox::No;
        w.engine().menuStartClick();
        QCOMPARE(answers.messages, QStringList());
        QCOMPARE(answers.questions,
            QStringList{"Warning|The workbook this sheet was opened from had filled rows past the PLU table (1), "
                        "which the sheet dropped. A download now sends the PLUs that the sheet has no data for as "
                        "empty records: the scale would lose up to 264 of its PLUs.\n\nDownload anyway?"});
        QVERIFY(!w.engine().transferring());
        QCOMPARE(w.engine().pendingFrame(), PluFrames::linkFrame());
        QVERIFY(w.action("menuNew")->isEnabled());
        w.action("menuNew")->trigger();
        QVERIFY(!w.windowTitle().endsWith(" (incomplete workbook)"));
        PluWorkbookFiles::install(nullptr);
    }

    // A block copied from a spreadsheet, cells with line breaks and quotes
    // among them, lands on exactly the rows and columns it covers.
    void pasteReadsSpreadsheetText()
    {
        Answers answers;
        TfrmMain w;
        w.engine().stopLinkTimer();  // no scale here
        w.show();
        GridSheet *sheet = w.pluSheet();
        sheet->setText(2, 17, QStringLiteral("KEEP"));  // PLU 14
        const QString block = "APPLE\t\"multi\nline\"\t5\tkg\t1.50\t0\t11\r\n"
                              "\"quoted \"\"x\"\"\"\tNUTS\t7\tkg\t2.00\t0\t12\r\n"
                              "PEAR\t\t3\tlb\t0.99\t0\t13\r\n";
        QApplication::clipboard()->setText(block);
        SheetView *view = w.sheetControl()->activeView();
        view->selectCell(2, 14);  // PLU 11
        w.action("menuPaste")->trigger();
        QCOMPARE(answers.messages, QStringList());
        QCOMPARE(sheet->displayText(2, 14), QStringLiteral("APPLE"));
        QCOMPARE(sheet->displayText(3, 14), QStringLiteral("multi\nline"));
        QCOMPARE(sheet->displayText(8, 14), QStringLiteral("00011"));
        QCOMPARE(sheet->displayText(2, 15), QStringLiteral("quoted \"x\""));
        QCOMPARE(sheet->displayText(3, 15), QStringLiteral("NUTS"));
        QCOMPARE(sheet->displayText(4, 15), QStringLiteral("7"));
        QCOMPARE(sheet->displayText(2, 16), QStringLiteral("PEAR"));
        QCOMPARE(sheet->displayText(6, 16), QStringLiteral(".99"));
        QCOMPARE(sheet->displayText(2, 17), QStringLiteral("KEEP"));
        QCOMPARE(view->selectionArea(), QRect(QPoint(2, 14), QPoint(8, 16)));

        // Into a smaller selection: what does not fit is left out, and said.
        view->selectionModel()->select(QItemSelection(sheet->index(19, 1), sheet->index(20, 2)),
            QItemSelectionModel::ClearAndSelect);
        w.action("menuPaste")->trigger();
        QCOMPARE(answers.messages,
            QStringList{"LQZ515|1 of the 3 pasted rows did not fit the selection and were left out.\n"
                        "5 of the 7 pasted columns did not fit the selection and were left out."});
        QCOMPARE(sheet->displayText(2, 20), QStringLiteral("APPLE"));
        QCOMPARE(sheet->displayText(3, 21), QStringLiteral("NUTS"));
        QVERIFY(sheet->displayText(4, 20).isEmpty());
        QVERIFY(sheet->displayText(2, 22).isEmpty());
    }

    void fontSizeBoxRefusesALongerPaste_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("at the bound") << 32767;
        QTest::newRow("one past") << 32768;
    }

    // The tool bar's font size box is under the length rule: a paste past
    // the line edit's own maximum is refused whole, naming the box, not cut.
    void fontSizeBoxRefusesALongerPaste()
    {
        QFETCH(int, length);
        Answers answers;
        TfrmMain w;
        QVERIFY(showUnlinked(w));
        auto *sizes = w.findChild<QComboBox *>(QStringLiteral("cmbFontSize"));
        QVERIFY(sizes && sizes->lineEdit());
        QVERIFY(BoundedPaste::holdsWhatTheRuleSays(sizes->lineEdit(), length, 32767));
        QStringList expected;
        if (length > 32767)
            expected << QStringLiteral("Warning|Font size holds at most 32767 characters: a text of 32768 characters "
                                       "was not taken, and it keeps what it held.");
        QTRY_COMPARE(answers.messages, expected);
    }

    void cellEditorsHoldWhatAWorkbookCellDoes_data()
    {
        QTest::addColumn<int>("col");      // the cell in row 6: a text, spin or combo cell
        QTest::addColumn<QString>("way");  // "paste", or "type" one character past what is there
        QTest::addColumn<int>("rows");     // pasted: rows of 9 characters and a line end, or
        QTest::addColumn<int>("length");   // one text of this length
        const struct
        {
            int col;
            const char *name;
        } cells[] = {{2, "name (text)"}, {4, "life (spin)"}, {5, "unit (combo)"}};
        for (const auto &cell : cells) {
            QTest::addRow("%s, a workbook cell's worth", cell.name) << cell.col << "paste" << 0 << 32767;
            QTest::addRow("%s, one past", cell.name) << cell.col << "paste" << 0 << 32768;
            QTest::addRow("%s, a spreadsheet's whole column", cell.name) << cell.col << "paste" << 1000000 << 0;
            QTest::addRow("%s, typed one past", cell.name) << cell.col << "type" << 0 << 32767;
        }
    }

    // A paste into a cell's open editor, or a key typed there: up to what a
    // workbook cell holds it is entered; past it nothing is inserted, the
    // text typed stays, and the window says so once, naming the cell as the
    // tool names cells and the bound. The text, spin and combo editors alike.
    void cellEditorsHoldWhatAWorkbookCellDoes()
    {
        QFETCH(int, col);
        QFETCH(QString, way);
        QFETCH(int, rows);
        QFETCH(int, length);
        QString text;
        if (rows > 0) {
            text.reserve(rows * 12);
            for (int i = 0; i < rows; ++i)
                text += QStringLiteral("Apple %1\r\n").arg(i % 1000, 3, 10, QLatin1Char('0'));
        } else {
            text = QString(length, QLatin1Char('1'));
        }
        const bool typing = way == QLatin1String("type");
        const bool fits = !typing && text.size() <= 32767;
        Answers answers;
        TfrmMain w;
        QVERIFY(showUnlinked(w));
        GridSheet *sheet = w.activeSheet();
        SheetView *view = w.sheetControl()->activeView();
        const QModelIndex index = sheet->index(5, col - 1);
        view->selectCell(col, 6);
        view->edit(index);
        QWidget *editor = view->indexWidget(index);
        QVERIFY(editor);
        auto *line = qobject_cast<QLineEdit *>(editor) ? qobject_cast<QLineEdit *>(editor)
                                                       : editor->findChild<QLineEdit *>();
        QVERIFY(line);
        QWidget *keys = QApplication::focusWidget() ? QApplication::focusWidget() : line;
        QTest::keyClicks(keys, QStringLiteral("5"));
        QCOMPARE(line->text(), QStringLiteral("5"));
        if (fits || typing)
            line->selectAll();
        QApplication::clipboard()->setText(text);
        QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
        if (typing) {
            QCOMPARE(line->text(), text);
            QTest::keyClick(keys, Qt::Key_2);
        }
        QCOMPARE(line->text().size(), fits || typing ? text.size() : 1);
        QCoreApplication::processEvents();
        const QString cell = QStringList{"Product Name (B6)", "Life (D6)", "Unit (E6)"}.at(col == 2 ? 0 : col - 3);
        QStringList expected;
        if (!fits)
            expected << QStringLiteral("LQZ515|%1 holds at most 32767 characters, as many as a workbook cell; a text "
                                       "of %2 characters was not entered, the text being typed stays as it was.")
                            .arg(cell)
                            .arg(text.size() + 1); // after the "5", or one key past the text
        QCOMPARE(answers.messages, expected);
        QTest::keyClick(keys, Qt::Key_Return);
        QTRY_VERIFY(!view->indexWidget(index));
        const QString entered = fits || typing ? text : QStringLiteral("5");
        QCoreApplication::processEvents();
        if (col == 4 && entered.size() > 3) {
            // The life cell takes no such number: its refusal quotes the
            // text's beginning, not the whole of it.
            expected << QStringLiteral("LQZ515|Life (D6) takes a whole number from 0 to 999; \"%1\u2026\" was not "
                                       "entered, the cell keeps what it held.")
                            .arg(QString(Prompt::QuoteLength, QLatin1Char('1')));
            QCOMPARE(answers.messages, expected);
            QCOMPARE(sheet->displayText(col, 6), QString());
        } else {
            QCOMPARE(answers.messages, expected);
            QCOMPARE(sheet->displayText(col, 6), entered);
        }
        QApplication::clipboard()->clear();
    }

    // A paste into the sheet puts no text past what a workbook cell holds:
    // the whole paste is refused, naming the cell as the tool names it.
    void pasteIntoTheSheetRefusesATextNoCellHolds_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("a workbook cell's worth") << 32767;
        QTest::newRow("one past") << 32768;
        QTest::newRow("40,000") << 40000;
    }
    void pasteIntoTheSheetRefusesATextNoCellHolds()
    {
        QFETCH(int, length);
        Answers answers;
        TfrmMain w;
        QVERIFY(showUnlinked(w));
        GridSheet *sheet = w.activeSheet();
        SheetView *view = w.sheetControl()->activeView();
        sheet->setText(2, 5, QStringLiteral("KEEP"));
        const QString text(length, QLatin1Char('x'));
        QApplication::clipboard()->setText(QStringLiteral("PEAR\r\n") + text + QStringLiteral("\r\nPLUM\r\n"));
        view->selectCell(2, 5);
        w.action("menuPaste")->trigger();
        if (length <= 32767) {
            QCOMPARE(answers.messages, QStringList());
            QCOMPARE(sheet->displayText(2, 6), text);
            QCOMPARE(sheet->displayText(2, 5), QStringLiteral("PEAR"));
        } else {
            QCOMPARE(answers.messages,
                QStringList{QStringLiteral("LQZ515|Product Name (B6) holds at most 32767 characters, as many as a "
                                           "workbook cell; the paste would put %1 characters there and was not "
                                           "entered: no cell changed.")
                                .arg(length)});
            QCOMPARE(sheet->displayText(2, 5), QStringLiteral("KEEP"));
            QVERIFY(sheet->displayText(2, 6).isEmpty());
            QVERIFY(sheet->displayText(2, 7).isEmpty());
        }
        QApplication::clipboard()->clear();
    }

    void formattingCommandsWorkOnTheSelection()
    {
        Answers answers;
        TfrmMain w;
        w.engine().stopLinkTimer();  // no scale here
        w.show();
        SheetView *view = w.sheetControl()->activeView();
        GridSheet *sheet = w.activeSheet();
        view->selectionModel()->select(QItemSelection(sheet->index(4, 1), sheet->index(5, 2)),
            QItemSelectionModel::ClearAndSelect);
        w.action("actBold")->setChecked(true);
        w.applyFontStyle();
        QVERIFY(sheet->cellFont(3, 6).bold());
        QVERIFY(!sheet->cellFont(4, 6).bold());

        w.findChild<QToolButton *>("borderPreset15")->click();
        QCOMPARE(w.borderPreset(), 15);
        QCOMPARE(sheet->cell(2, 5).borders[GridCell::Top].style, 1);
        QCOMPARE(sheet->cell(3, 6).borders[GridCell::Left].style, 1);
        w.lineWidthBox()->setCurrentIndex(2);
        w.findChild<QToolButton *>("borderPreset4")->click();
        QCOMPARE(sheet->cell(2, 5).borders[GridCell::Top].style, 5);
        w.lineWidthBox()->setCurrentIndex(-1);
        w.findChild<QToolButton *>("borderPreset8")->click();
        QCOMPARE(sheet->cell(2, 5).borders[GridCell::Top].style, 5);  // no line style: nothing

        w.findChild<QToolButton *>("btnFontColor")->menu()->findChild<QToolButton *>("color_ff0000")->click();
        QCOMPARE(sheet->cell(2, 5).fontColor, QColor(Qt::red));
        QCOMPARE(w.fontColor(), QColor(Qt::red));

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

    // Delete and Backspace on a selection of the sheet empty its cells as Cut
    // does, without the clipboard; a cell a protected sheet keeps stays, and
    // the looks stay.
    void deleteEmptiesTheSelection_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Delete") << int(Qt::Key_Delete);
        QTest::newRow("Backspace") << int(Qt::Key_Backspace);
    }
    void deleteEmptiesTheSelection()
    {
        QFETCH(int, key);
        Answers answers;
        TfrmMain w;
        QVERIFY(showUnlinked(w));
        GridSheet *sheet = w.activeSheet();
        const QStringList row{"APPLE", "RED", "5", "kg", "12.5", "0.05", "123"};
        for (int r = 4; r <= 5; ++r)
            for (int col = 2; col <= 8; ++col)
                sheet->setText(col, r, row.at(col - 2));
        sheet->cellRef(3, 5).locked = true;
        sheet->setProtected(true);
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        SheetView *view = w.sheetControl()->activeView();
        view->selectCell(2, 4);
        view->selectionModel()->select(QItemSelection(sheet->index(3, 1), sheet->index(4, 7)),
            QItemSelectionModel::ClearAndSelect);
        QFont bold = sheet->cellFont(2, 4);
        bold.setBold(true);
        sheet->cellRef(2, 4).font = bold;
        view->setFocus();
        QTest::keyClick(view, Qt::Key(key));
        for (int r = 4; r <= 5; ++r) {
            for (int col = 2; col <= 8; ++col) {
                const bool kept = col == 3 && r == 5;
                QCOMPARE(sheet->displayText(col, r), kept ? row.at(col - 2) : QString());
            }
        }
        QVERIFY(sheet->cellFont(2, 4).bold());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
        // It is an edit: New asks to save it.
        answers.question = QMessageBox::Cancel;
        w.action("menuNew")->trigger();
        QCOMPARE(answers.questions.size(), 1);
    }

    void commandsTakeTheTextBeingTyped_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("col");
        QTest::newRow("close, name") << "close" << 2;
        QTest::newRow("close, life") << "close" << 4;
        QTest::newRow("new, unit") << "new" << 5;
        QTest::newRow("save, price") << "save" << 6;
        QTest::newRow("save, item code") << "save" << 8;
    }

    // A cell still being typed into when a file command or the close box
    // comes: the command sees the text as typed, as when the cell was left
    // first, so the save question comes and a save holds it.
    void commandsTakeTheTextBeingTyped()
    {
        QFETCH(QString, command);
        QFETCH(int, col);
        Answers answers;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        TfrmMain w;
        QVERIFY(showUnlinked(w));
        GridSheet *sheet = w.activeSheet();
        SheetView *view = w.sheetControl()->activeView();
        const QString typed = col == 5 ? QStringLiteral("lb") : QStringLiteral("42");
        view->selectCell(col, 6);
        view->edit(sheet->index(5, col - 1));
        QWidget *editor = view->indexWidget(sheet->index(5, col - 1));
        QVERIFY(editor);
        auto *line = qobject_cast<QLineEdit *>(editor);
        if (!line)
            line = editor->findChild<QLineEdit *>();
        QVERIFY(line);
        QTest::keyClicks(line, typed);

        answers.question = QMessageBox::Cancel;
        if (command == QLatin1String("close")) {
            QVERIFY(!w.close());
            QVERIFY(w.isVisible());
        } else if (command == QLatin1String("new")) {
            w.action("menuNew")->trigger();
        } else {
            answers.fileName = dir.filePath(QStringLiteral("prices.txt"));
            w.action("menuSave")->trigger();
            QFile file(answers.fileName);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QStringList row = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n")).value(5).split('\t');
            QCOMPARE(row.value(col - 1), sheet->displayText(col, 6));
            QVERIFY(!row.value(col - 1).isEmpty());
        }
        QCOMPARE(answers.questions.size(), command == QLatin1String("save") ? 0 : 1);
        QCOMPARE(sheet->value(col, 6).toString(), typed);
        QVERIFY(!view->indexWidget(sheet->index(5, col - 1)));
    }

    void sheetCommandsTakeTheTextBeingTyped_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("held");       // what the cell holds after
        QTest::addColumn<QString>("clipboard");  // what the clipboard holds after
        QTest::newRow("cut") << "menuCut" << "" << "TYPED\r\n";
        QTest::newRow("copy") << "menuCopy" << "TYPED" << "TYPED\r\n";
        QTest::newRow("paste") << "menuPaste" << "PASTED" << "PASTED";
        QTest::newRow("bold") << "actBold" << "TYPED" << "PASTED";
        QTest::newRow("border") << "btnBorder" << "TYPED" << "PASTED";
        QTest::newRow("font colour") << "btnFontColor" << "TYPED" << "PASTED";
        QTest::newRow("save as") << "menuSaveAs" << "TYPED" << "PASTED";
        // A scale linked (or of another kind) lays a fresh template over the sheet.
        QTest::newRow("scale linked") << "template" << "TYPED" << "PASTED";
    }

    // The clipboard and formatting commands and Save As, given from the
    // menu or the tool bar while a name is still being typed, and the
    // template a linked scale lays over the sheet: each works on the text as
    // typed, and the editor's text never lands on the cell after it.
    void sheetCommandsTakeTheTextBeingTyped()
    {
        QFETCH(QString, command);
        QFETCH(QString, held);
        QFETCH(QString, clipboard);
        Answers answers;
        QTemporaryDir dir;
        answers.fileName = dir.filePath(QStringLiteral("prices.txt"));
        TfrmMain w;
        QVERIFY(showUnlinked(w));
        GridSheet *sheet = w.activeSheet();
        SheetView *view = w.sheetControl()->activeView();
        QApplication::clipboard()->setText(QStringLiteral("PASTED"));
        view->selectCell(2, 6);
        view->edit(sheet->index(5, 1));
        auto *line = qobject_cast<QLineEdit *>(view->indexWidget(sheet->index(5, 1)));
        QVERIFY(line);
        QTest::keyClicks(line, QStringLiteral("TYPED"));

        if (command.startsWith(QLatin1String("btn")))
            w.findChild<QToolButton *>(command)->click();
        else if (command == QLatin1String("template"))
            w.applySheetTemplate(true);
        else
            w.action(command)->trigger();
        QVERIFY(!view->indexWidget(sheet->index(5, 1)));
        QCOMPARE(sheet->displayText(2, 6), held);
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
        if (command == QLatin1String("actBold"))
            QVERIFY(sheet->cellFont(2, 6).bold());
        if (command == QLatin1String("btnBorder"))
            QCOMPARE(sheet->cell(2, 6).borders[GridCell::Top].style, 1);
        if (command == QLatin1String("menuSaveAs")) {
            QFile file(answers.fileName);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n")).value(5).section('\t', 1, 1),
                QStringLiteral("TYPED"));
        }
        QVERIFY2(answers.messages.isEmpty(), qPrintable(answers.messages.join('\n')));
    }

    void refusedEntryStopsTheCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("close") << "close";
        QTest::newRow("new") << "new";
        QTest::newRow("save") << "save";
    }

    // A Life entry its cell refuses, still in the editor when a command
    // comes: the refusal is said and the command stops, so the typed text
    // is not dropped behind the user's back.
    void refusedEntryStopsTheCommand()
    {
        QFETCH(QString, command);
        Answers answers;
        QTemporaryDir dir;
        answers.fileName = dir.filePath(QStringLiteral("prices.txt"));
        TfrmMain w;
        QVERIFY(showUnlinked(w));
        GridSheet *sheet = w.activeSheet();
        sheet->setText(2, 6, QStringLiteral("APPLE"));
        QVERIFY(w.SaveAs());
        SheetView *view = w.sheetControl()->activeView();
        view->selectCell(4, 6);
        view->edit(sheet->index(5, 3));
        QWidget *editor = view->indexWidget(sheet->index(5, 3));
        QVERIFY(editor);
        QLineEdit *line = editor->findChild<QLineEdit *>();
        QVERIFY(line);
        QTest::keyClicks(line, QStringLiteral("12.5"));
        QFile::remove(answers.fileName);
        answers.messages.clear();
        if (command == QLatin1String("close"))
            QVERIFY(!w.close());
        else
            w.action(command == QLatin1String("new") ? "menuNew" : "menuSave")->trigger();
        QVERIFY(answers.waitFor("LQZ515|Life (D6) takes a whole number from 0 to 999; \"12.5\" was not entered, "
                                "the cell keeps what it held.", 2000));
        QVERIFY(w.isVisible());
        QVERIFY(answers.questions.isEmpty());
        QCOMPARE(sheet, w.activeSheet());
        QCOMPARE(sheet->displayText(2, 6), QStringLiteral("APPLE"));
        QVERIFY(!QFile::exists(answers.fileName));
    }

    void sizesSetByHandAreEdits_data()
    {
        QTest::addColumn<bool>("column");
        QTest::newRow("column width") << true;
        QTest::newRow("row height") << false;
    }

    // A column or row resized by hand is saved with the sheet: closing asks.
    void sizesSetByHandAreEdits()
    {
        QFETCH(bool, column);
        Answers answers;
        TfrmMain w;
        QVERIFY(showUnlinked(w));
        GridSheet *sheet = w.activeSheet();
        SheetView *view = w.sheetControl()->activeView();
        if (column) {
            view->horizontalHeader()->resizeSection(2, 333);
            QCOMPARE(sheet->colWidth(3), 333);
        } else {
            view->verticalHeader()->resizeSection(9, 77);
            QCOMPARE(sheet->rowHeight(10), 77);
        }
        answers.question = QMessageBox::Cancel;
        QVERIFY(!w.close());
        QCOMPARE(answers.questions, QStringList{"Confirm|Save the current form?"});
    }

    // The Life cell's spin box emptied and left: the cell is empty, not 0.
    void lifeCellEditedToEmptyStaysEmpty()
    {
        Answers answers;
        TfrmMain w;
        QVERIFY(showUnlinked(w));
        GridSheet *sheet = w.activeSheet();
        SheetView *view = w.sheetControl()->activeView();
        // The editor the view opens on the cell, as F2 or a double click does.
        const auto openLife = [&]() -> QLineEdit * {
            view->selectCell(4, 4);
            view->edit(sheet->index(3, 3));
            auto *spin = view->viewport()->findChild<QSpinBox *>();
            return spin ? spin->findChild<QLineEdit *>() : nullptr;
        };
        const auto editLife = [&](const QString &typed) {
            QLineEdit *text = openLife();
            QVERIFY(text);
            QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(text, Qt::Key_Backspace);
            QTest::keyClicks(text, typed);
            QTest::keyClick(text, Qt::Key_Return);
            QTRY_VERIFY(!view->viewport()->findChild<QSpinBox *>());
        };
        editLife(QStringLiteral("12"));
        QCOMPARE(sheet->displayText(4, 4), QStringLiteral("12"));
        editLife(QString());
        QCOMPARE(sheet->displayText(4, 4), QString());
        QVERIFY(!sheet->value(4, 4).isValid());
        // Opened on the empty cell the box is empty too.
        QLineEdit *text = openLife();
        QVERIFY(text);
        QCOMPARE(text->text(), QString());
        QTest::keyClick(text, Qt::Key_Escape);
    }

    void portDialogRestoresItsSelectionsOnClose_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("close box") << "close box";
        QTest::newRow("Escape") << "Escape";
    }
    void portDialogRestoresItsSelectionsOnClose()
    {
        QFETCH(QString, way);
        Answers answers;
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
        QVERIFY(!w.engine().linkTimerActive());
        port.cmbPort()->setEditText(pair.endA());
        port.cmbBaud()->setCurrentText("19200");
        // Return in a box opens the port as the button does.
        if (way == QLatin1String("Escape"))
            QTest::keyClick(port.cmbBaud(), Qt::Key_Return);
        else
            port.openButton()->click();
        QVERIFY(!port.isVisible());
        QVERIFY(QTest::qWaitFor([&] { return w.engine().connected(); }, PluTransferPace::linkMs()));
        QCOMPARE(w.statusPanel(0)->text(), pair.endA() + ",19200,8N1");
        QVERIFY(w.action("menuUpLoad")->isEnabled());

        // Serial Set, a change, then the close box or Escape: the old
        // selections come back and the link goes on looking.
        w.action("menuSerialSet")->trigger();
        QVERIFY(port.isVisible());
        QCOMPARE(w.statusPanel(1)->text(), QStringLiteral("The Scale is connected."));
        port.cmbBaud()->setCurrentText("1200");
        if (way == QLatin1String("Escape"))
            QTest::keyClick(&port, Qt::Key_Escape);
        else
            port.close();
        QVERIFY(!port.isVisible());
        QCOMPARE(port.cmbBaud()->currentText(), QStringLiteral("19200"));
        QCOMPARE(port.cmbPort()->currentText(), pair.endA());
        QCOMPARE(w.engine().portSettings().baudText(), QStringLiteral("19200"));
        QVERIFY(w.engine().linkTimerActive());
        QVERIFY(w.engine().connected());
    }

    void dateTimeDialogSendsTheClock()
    {
        Answers answers;
        LinkedWindow rig;
        TfrmMain &w = rig.w;
        TfrmDateTime &dt = rig.dt;
        PluScaleEmulator &scale = rig.scale;
        FakeClock &clock = rig.clock;
        QCOMPARE(dt.dtpDate()->date(), QDate(2026, 12, 31));
        QVERIFY(rig.link());

        // Closing without touching anything sends the computer's time.
        w.action("menuPair")->trigger();
        QVERIFY(dt.isVisible());
        dt.close();
        QVERIFY(!w.action("menuSerial")->isEnabled());
        QVERIFY(answers.waitFor("Information|Pair successful.", PluTransferPace::transferMs(1)));
        QCOMPARE(scale.clockBody, QByteArray("T1A0C1F0E050972E2"));
        QVERIFY(clock.setCalls.isEmpty());
        QVERIFY(w.action("menuSerial")->isEnabled());

        // Changing a picker stops the clock; Confirm sets the computer's clock.
        dt.show();
        dt.dtpTime()->setCurrentSectionIndex(0);
        QTest::keyClick(dt.dtpTime(), Qt::Key_Up);
        QVERIFY(!dt.clockRunning());
        QVERIFY(dt.dateChanged());
        dt.dtpDate()->setDate(QDate(2027, 1, 2));
        dt.dtpTime()->setTime(QTime(3, 4, 5));
        answers.messages.clear();
        dt.confirmButton()->click();
        QCOMPARE(clock.setCalls, QList<QDateTime>{QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5))});
        QVERIFY(!dt.isVisible());
        QVERIFY(dt.clockRunning());
        QVERIFY(answers.waitFor("Information|Pair successful.", PluTransferPace::transferMs(1)));
        QCOMPARE(scale.clockBody.left(13), QByteArray("T1B0102030405"));

        // A refused clock change is reported; the scale gets the time shown,
        // not the computer's, and the end says so.
        clock.refuse = true;
        clock.current = QDateTime(QDate(2026, 12, 31), QTime(14, 5, 9));
        dt.show();
        dt.clockTick();
        dt.dtpDate()->setDate(QDate(2027, 2, 2));
        answers.messages.clear();
        clock.current = clock.current.addSecs(30);
        dt.confirmButton()->click();
        QCOMPARE(clock.setCalls.last(), QDateTime(QDate(2027, 2, 2), QTime(14, 5, 9)));
        QCOMPARE(answers.messages.value(0),
            QStringLiteral("Warning|refused\nThe scale is sent the date and time shown, 2027-02-02 14:05:09."));
        QVERIFY(answers.waitFor("Information|Pair successful. The scale's date and time were set to "
                                "2027-02-02 14:05:09, the time shown; the computer's clock was not changed.",
            PluTransferPace::transferMs(1)));
        QCOMPARE(scale.clockBody.left(13), QByteArray("T1B02020E0509"));
    }

    // Pair, the dialog left open a while with the focus Qt gives its pickers,
    // then Return: no clock is set, and the scale gets the computer's time
    // of that moment, not the one the dialog opened at. Again a second time.
    void untouchedConfirmSendsTheTimeOfConfirm()
    {
        Answers answers;
        LinkedWindow rig;
        QVERIFY(rig.link());
        TfrmDateTime &dt = rig.dt;
        rig.w.show();
        for (int round = 0; round < 2; ++round) {
            rig.w.action("menuPair")->trigger();
            QVERIFY(dt.isVisible());
            dt.activateWindow();
            QFocusEvent time(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(dt.dtpTime(), &time);
            QFocusEvent date(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(dt.dtpDate(), &date);
            QTest::mouseClick(dt.dtpTime()->findChild<QLineEdit *>(), Qt::LeftButton);
            QVERIFY(dt.clockRunning());
            QVERIFY(!dt.dateChanged());
            // 20 s pass; the clock shows them.
            rig.clock.current = rig.clock.current.addSecs(20);
            dt.clockTick();
            QCOMPARE(dt.dtpTime()->time(), rig.clock.current.time());
            rig.clock.current = rig.clock.current.addMSecs(400);
            const QDateTime confirmed = rig.clock.current;
            answers.messages.clear();
            QTest::keyClick(dt.dtpTime(), Qt::Key_Return);
            QVERIFY(!dt.isVisible());
            QVERIFY(answers.waitFor("Information|Pair successful.", PluTransferPace::transferMs(1)));
            QVERIFY(rig.clock.setCalls.isEmpty());
            QCOMPARE(rig.scale.clockBody, PluFrames::dateTimeFrame(confirmed).mid(1, 17));
            rig.clock.current = rig.clock.current.addSecs(100);
        }
    }

    void everyWayOutOfTheDateTimeDialogSendsTheClock_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("close box") << "close box";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("Confirm") << "Confirm";
        QTest::newRow("Return") << "Return";
    }

    // Pair, then the dialog left whichever way: the computer's time goes to
    // the scale, and the window is unlocked after.
    void everyWayOutOfTheDateTimeDialogSendsTheClock()
    {
        QFETCH(QString, way);
        Answers answers;
        LinkedWindow rig;
        QVERIFY(rig.link());
        rig.w.action("menuPair")->trigger();
        QVERIFY(rig.dt.isVisible());
        if (way == QLatin1String("Escape"))
            QTest::keyClick(&rig.dt, Qt::Key_Escape);
        else if (way == QLatin1String("Return"))
            QTest::keyClick(rig.dt.findChild<QDateEdit *>(), Qt::Key_Return);
        else if (way == QLatin1String("Confirm"))
            rig.dt.confirmButton()->click();
        else
            rig.dt.close();
        QVERIFY(!rig.dt.isVisible());
        QVERIFY(answers.waitFor("Information|Pair successful.", PluTransferPace::transferMs(1)));
        QCOMPARE(rig.scale.clockBody, QByteArray("T1A0C1F0E050972E2"));
        QVERIFY(rig.w.action("menuSerial")->isEnabled());
        QVERIFY(rig.dt.clockRunning());
    }

    void aChosenDateStaysChosen_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("arrow") << "arrow";
        QTest::newRow("typing") << "typing";
        QTest::newRow("wheel") << "wheel";
        QTest::newRow("calendar") << "calendar";
        QTest::newRow("time typed") << "time typed";
    }

    // A change of a picker (the arrows, typing, the wheel, the calendar)
    // stops the clock, so no tick puts today back over the date being chosen
    // and Confirm sets the computer's clock to the date shown. The focus the
    // picker gets as the dialog opens, and a click into it, stop nothing.
    void aChosenDateStaysChosen()
    {
        QFETCH(QString, way);
        Answers answers;
        LinkedWindow rig;
        QVERIFY(rig.link());
        TfrmDateTime &dt = rig.dt;
        rig.w.action("menuPair")->trigger();
        QVERIFY(dt.isVisible());
        QFocusEvent focus(QEvent::FocusIn);
        QApplication::sendEvent(dt.dtpDate(), &focus);
        QVERIFY(dt.clockRunning());
        QVERIFY(!dt.dateChanged());
        auto *text = dt.dtpDate()->findChild<QLineEdit *>();
        QVERIFY(text);
        QTest::mouseClick(text, Qt::LeftButton);
        QVERIFY(dt.clockRunning());
        dt.dtpDate()->setCurrentSectionIndex(0);
        if (way == QLatin1String("arrow")) {
            QTest::keyClick(dt.dtpDate(), Qt::Key_Down);
        } else if (way == QLatin1String("typing")) {
            QTest::keyClick(dt.dtpDate(), Qt::Key_1);
        } else if (way == QLatin1String("wheel")) {
            const QPoint at = dt.dtpDate()->rect().center();
            QWheelEvent wheel(at, dt.dtpDate()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(dt.dtpDate(), &wheel);
        } else if (way == QLatin1String("calendar")) {
            QCalendarWidget *calendar = dt.dtpDate()->calendarWidget();
            QVERIFY(calendar);
            calendar->showNextMonth();
        } else {
            dt.dtpTime()->setCurrentSectionIndex(1);
            QTest::keyClick(dt.dtpTime(), Qt::Key_3);
        }
        QVERIFY(!dt.clockRunning());
        QVERIFY(dt.dateChanged());
        dt.dtpDate()->setDate(QDate(2027, 3, 4));
        dt.confirmButton()->click();
        QCOMPARE(rig.clock.setCalls, QList<QDateTime>{QDateTime(QDate(2027, 3, 4), QTime(14, 5, 9))});
        QVERIFY(answers.waitFor("Information|Pair successful.", PluTransferPace::transferMs(1)));
        // The focus the closed dialog hands back stops nothing: the next
        // Pair shows the running clock, not the time of this one to confirm.
        QVERIFY(dt.clockRunning());
        QVERIFY(!dt.dateChanged());
    }

    void secondCommandNeverCutsARunningTransfer_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("command");
        for (const char *job : {"download", "upload"}) {
            for (const char *command : {"pair", "upload", "download", "close, no", "close, yes"})
                QTest::addRow("%s, %s", job, command) << QString(job) << QString(command);
        }
    }

    // A command given while a transfer runs, through the window and its
    // modeless date/time dialog: it is refused with a message naming the
    // transfer, which goes on; only a close the user agrees to stops it.
    void secondCommandNeverCutsARunningTransfer()
    {
        QFETCH(QString, job);
        QFETCH(QString, command);
        QStringList messages;
        QStringList questions;
        Prompt::setMessageHandler([&](Prompt::Kind kind, const QString &title, const QString &text,
                                      QMessageBox::StandardButtons) {
            if (kind != Prompt::Question) {
                messages << title + QLatin1Char('|') + text;
                return QMessageBox::Ok;
            }
            questions << text;
            if (text == QLatin1String("Save the current form?"))
                return QMessageBox::No;
            return command == QLatin1String("close, yes") ? QMessageBox::Yes : QMessageBox::No;
        });
        const auto restore = qScopeGuard([] { Prompt::setMessageHandler(nullptr); });
        LinkedWindow rig;
        TfrmMain &w = rig.w;
        TfrmDateTime &dt = rig.dt;
        PluScaleEmulator &scale = rig.scale;
        w.show();
        QVERIFY(rig.link());
        // The date/time dialog was opened before the transfer started.
        w.action("menuPair")->trigger();
        QVERIFY(dt.isVisible());

        const char letter = job == QLatin1String("download") ? 'D' : 'U';
        int jobFrames = 0;
        bool given = false;
        scale.onFrame = [&](const QByteArray &body) {
            if (!body.startsWith(letter) || ++jobFrames != 3)
                return;
            QTimer::singleShot(0, &w, [&] {
                given = true;
                if (command == QLatin1String("pair"))
                    dt.close();
                else if (command == QLatin1String("upload"))
                    w.engine().menuUpLoadClick();
                else if (command == QLatin1String("download"))
                    w.engine().menuStartClick();
                else
                    w.close();
            });
        };
        if (letter == 'D') {
            for (int col = 2; col <= 8; ++col)
                w.activeSheet()->setText(col, 4, QStringList{"APPLE", "", "5", "kg", "12.5", "0.05", "123"}.at(col - 2));
            w.action("menuStart")->trigger();
        } else {
            w.action("menuUpLoad")->trigger();
        }
        QVERIFY(QTest::qWaitFor([&] { return given; }, 5000));
        const int framesAtCommand = jobFrames;
        const int linkFramesAtCommand = scale.received.count("L");
        const QString running = letter == 'D' ? QStringLiteral("a download to the scale (")
                                              : QStringLiteral("an upload from the scale (");

        if (command == QLatin1String("close, yes")) {
            QVERIFY(!w.isVisible());
            QVERIFY(!w.engine().busy());
            QTest::qWait(300);
            // Not one frame of the transfer went out after the close.
            QCOMPARE(jobFrames, framesAtCommand);
            QCOMPARE(w.windowTitle().endsWith(" (incomplete upload)"), letter == 'U');
            QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
            QCOMPARE(scale.endFrames, 0);
            return;
        }
        // The transfer goes on past the command, and is the only job on the link.
        QVERIFY(QTest::qWaitFor([&] { return jobFrames >= framesAtCommand + 5; }, 5000));
        QVERIFY(w.engine().busy());
        QVERIFY(w.isVisible());
        QVERIFY(scale.clockBody.isEmpty());
        QCOMPARE(scale.received.count("L"), linkFramesAtCommand);
        if (command.startsWith(QLatin1String("close"))) {
            QCOMPARE(questions.size(), 1);
            QVERIFY2(questions.first().startsWith(letter == 'D' ? "A download to the scale is running: "
                                                                : "An upload from the scale is running: "),
                qPrintable(questions.first()));
            QVERIFY(messages.isEmpty());
        } else {
            const QString refused = command == QLatin1String("pair") ? QStringLiteral("The date and time were not sent")
                : command == QLatin1String("upload")                 ? QStringLiteral("The upload was not started")
                                                                     : QStringLiteral("The download was not started");
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages.first().startsWith("Warning|" + refused + ": " + running), qPrintable(messages.first()));
            QVERIFY(messages.first().endsWith(" is running. Try again when it has ended."));
            QVERIFY(questions.isEmpty());
        }
    }

    // Serial Set pauses the link: the transfer commands wait for it, the
    // date and time closed meanwhile are held, and Open Port is refused
    // while they wait; closing the port dialog lets them go.
    void serialSetHoldsTransfersBack()
    {
        Answers answers;
        LinkedWindow rig;
        QVERIFY(rig.link(true));
        TfrmMain &w = rig.w;
        TfrmCommPort &port = *rig.port;
        PluScaleEmulator &scale = rig.scale;
        w.action("menuPair")->trigger();
        w.action("menuSerialSet")->trigger();
        for (const char *name : {"menuUpLoad", "menuStart", "menuPair"})
            QVERIFY2(!w.action(name)->isEnabled(), name);
        rig.dt.close();
        answers.messages.clear();
        port.openButton()->click();
        QCOMPARE(answers.messages,
            QStringList{"Warning|The port was not changed: the sending of the date and time to the scale is running. "
                        "Change it when it has ended."});
        QVERIFY(port.isVisible());
        QVERIFY(scale.clockBody.isEmpty());
        port.close();
        QVERIFY(answers.waitFor("Information|Pair successful.", PluTransferPace::transferMs(1)));
        QVERIFY(!scale.clockBody.isEmpty());
        for (const char *name : {"menuUpLoad", "menuStart", "menuPair"})
            QVERIFY2(w.action(name)->isEnabled(), name);
    }

    void windowDownloadsAndUploads()
    {
        Answers answers;
        PtyPair pair;
        QVERIFY(pair.isReady());
        PluScaleEmulator scale;
        scale.identity = "LLQZ1000 6";
        QVERIFY(scale.open(pair.endB()));
        TfrmMain w;
        w.show();
        QVERIFY(linkTo(w, pair.endA()));
        QCOMPARE(w.windowTitle(), QStringLiteral("QUELLIX dorvane for KPW-RA-6kg PRS Formular - Book1"));
        QCOMPARE(w.activeSheet()->displayText(1, 58), QStringLiteral("M55"));

        GridSheet *sheet = w.activeSheet();
        sheet->setText(3, 1, "SUNNY MARKET");
        for (int col = 2; col <= 8; ++col)
            sheet->setText(col, 4, QStringList{"APPLE", "", "5", "kg", "12.5", "0.05", "123"}.at(col - 2));
        w.action("menuStart")->trigger();
        QVERIFY(!w.action("menuNew")->isEnabled());
        QVERIFY(w.action("menuStop")->isEnabled());
        QVERIFY(answers.waitFor("Information|Download successful.", PluTransferPace::transferMs(PluEngine::PluCount)));
        QCOMPARE(scale.records.value(0).mid(1, 23), QByteArray("000" + QByteArray(15, ' ') + "APPLE"));
        QCOMPARE(scale.records.size() + scale.emptied.size(), 265);
        QVERIFY(w.action("menuNew")->isEnabled());

        scale.uploadRecords.insert(3, PluScaleEmulator::uploadRecord(3, "PEAR", "", 7, 1, 399, 25, 42));
        w.action("menuUpLoad")->trigger();
        QVERIFY(!w.action("menuSerial")->isEnabled());
        QVERIFY(answers.waitFor("Information|Upload successful.", PluTransferPace::transferMs(PluEngine::PluCount)));
        sheet = w.activeSheet();
        QCOMPARE(sheet->displayText(2, 6), QStringLiteral("PEAR"));
        QCOMPARE(sheet->displayText(5, 6), QStringLiteral("lb"));
        QCOMPARE(sheet->displayText(6, 6), QStringLiteral("3.99"));
        QCOMPARE(sheet->displayText(7, 6), QStringLiteral(".025"));
        QVERIFY(sheet->displayText(2, 4).isEmpty());  // the new sheet dropped APPLE
        QCOMPARE(sheet->displayText(3, 1), QStringLiteral("SUNNY MARKET"));
        QVERIFY(w.action("menuSerial")->isEnabled());
    }
};

QTEST_MAIN(TestPluMainWindow)
#include "tst_plumainwindow.moc"

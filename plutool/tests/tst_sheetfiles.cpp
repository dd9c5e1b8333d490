/*
 * Runs the main window against the real Excel workbook reader and writer. It covers saving and
 * opening a PLU sheet, reading the tool's own files back until the bytes settle, saving formula
 * cells as values, and what a failed Open or a full disk leaves behind. Each test installs an
 * ExcelWorkbookFiles from its own stack through PluWorkbookFiles::install, and cleanup removes it
 * after each test. Files go to a QTemporaryDir. PromptAnswers supplies file names and replies and
 * records the messages and questions that most checks read.
 */
#include "ExcelWorkbookFiles.h"
#include "FileSizeLimit.h"
#include "GridSheet.h"
#include "PromptAnswers.h"
#include "ScreenMetrics.h"
#include "SheetControl.h"
#include "TfrmMain.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using Answers = PromptAnswers;

namespace {

// A missing or unreadable file gives an empty array, so tests can compare bytes without checking
// the open first.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Fills the store name, one full PLU row in row 4 with a non-ASCII name, and a far cell in row 268
// that every save must carry.
void fillPlus(GridSheet *s)
{
    s->setText(3, 1, QStringLiteral("Fresh Market"));
    s->setText(2, 4, QStringLiteral("APPLE"));
    s->setText(3, 4, QString::fromUtf8("\xE8\x8B\xB9\xE6\x9E\x9C, sugar"));
    s->setText(4, 4, QStringLiteral("30"));
    s->setText(5, 4, QStringLiteral("kg"));
    s->setText(6, 4, QStringLiteral("12.5"));
    s->setText(7, 4, QStringLiteral("0.25"));
    s->setText(8, 4, QStringLiteral("42"));
    s->setText(2, 268, QStringLiteral("LAST"));
}

// Value, format and shown text of every cell.
QStringList cellsOf(const GridSheet &s)
{
    // Only cells with a value or a format are listed, row by row. Equal lists therefore mean the
    // same cells with the same values, formats and shown text.
    QStringList out;
    for (int r = 0; r < s.rowCount(); ++r)
        for (int c = 0; c < s.colCount(); ++c)
            if (s.value(c, r).isValid() || !s.cell(c, r).format.isEmpty())
                out << QStringLiteral("%1,%2 %3 [%4] %5").arg(c).arg(r).arg(s.value(c, r).toString(),
                    s.cell(c, r).format, s.displayText(c, r));
    return out;
}

} // namespace

// The PLU sheet window saving and opening real Excel 97 workbooks.
class TstSheetFiles : public QObject
{
    Q_OBJECT

private slots:
    // Fixed character width and pixel density for every test in the class, set before any window
    // is made.
    void initTestCase()
    {
        ScreenMetrics::setCharWidth(8);
        ScreenMetrics::setPixelsPerInch(96);
    }
    // Runs after each test, because the installed ExcelWorkbookFiles lives on that test's stack.
    void cleanup() { PluWorkbookFiles::install(nullptr); }

    void saveAndOpen()
    {
        Answers answers;
        ExcelWorkbookFiles files;
        PluWorkbookFiles::install(&files);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plu.xls"));
        {
            TfrmMain w;
            w.engine().stopLinkTimer();
            GridSheet *s = w.activeSheet();
            s->setText(3, 1, QStringLiteral("Fresh Market"));
            s->setText(2, 4, QStringLiteral("APPLE"));
            s->setText(3, 4, QString::fromUtf8("\xE8\x8B\xB9\xE6\x9E\x9C, sugar"));
            s->setText(4, 4, QStringLiteral("30"));
            s->setText(5, 4, QStringLiteral("kg"));
            s->setText(6, 4, QStringLiteral("12.5"));
            s->setText(8, 4, QStringLiteral("42"));
            s->setText(2, 268, QStringLiteral("LAST"));
            answers.fileName = path;
            w.action("menuSaveAs")->trigger();
            QVERIFY2(answers.messages.isEmpty(), qPrintable(answers.messages.join(QLatin1Char('\n'))));
            QVERIFY(QFile::exists(path));
        }
        TfrmMain w;
        w.engine().stopLinkTimer();
        answers.fileName = path;
        w.action("menuOpen")->trigger();
        QVERIFY2(answers.messages.isEmpty(), qPrintable(answers.messages.join(QLatin1Char('\n'))));
        QCOMPARE(w.currentFileName(), path);
        QCOMPARE(w.sheetControl()->count(), 1);
        GridSheet *s = w.activeSheet();
        // The read sheet is named "sheet1", and the template heading "Addr." is back at (1, 3).
        QCOMPARE(s->name(), QStringLiteral("sheet1"));
        QCOMPARE(s->displayText(3, 1), QStringLiteral("Fresh Market"));
        QCOMPARE(s->displayText(1, 3), QStringLiteral("Addr."));
        QCOMPARE(s->displayText(2, 4), QStringLiteral("APPLE"));
        QCOMPARE(s->displayText(3, 4), QString::fromUtf8("\xE8\x8B\xB9\xE6\x9E\x9C, sugar"));
        QCOMPARE(s->displayText(4, 4), QStringLiteral("30"));
        QCOMPARE(s->displayText(5, 4), QStringLiteral("kg"));
        // On reading, 12.5 shows as 12.50 and 42 as 00042, while the stored value stays 12.5.
        QCOMPARE(s->displayText(6, 4), QStringLiteral("12.50"));
        QCOMPARE(s->displayText(8, 4), QStringLiteral("00042"));
        QCOMPARE(s->displayText(2, 268), QStringLiteral("LAST"));
        QCOMPARE(s->value(6, 4).toDouble(), 12.5);
        // The merged area holding (5, 1) spans columns 3 to 8 of row 1, the row with the store
        // name.
        QCOMPARE(s->mergedAreaAt(5, 1), QRect(QPoint(3, 1), QPoint(8, 1)));
    }

    // Save, open, save, open: the tool reads back what it wrote, and from the
    // second save on the file no longer changes.
    void ownFileIsAFixedPoint()
    {
        Answers answers;
        ExcelWorkbookFiles files;
        PluWorkbookFiles::install(&files);
        QTemporaryDir dir;
        TfrmMain w;
        w.engine().stopLinkTimer();
        fillPlus(w.activeSheet());
        const QStringList original = cellsOf(*w.activeSheet());
        QByteArray previous;
        // Each pass saves under a new name and opens it again. Only c.xls is compared with the
        // bytes before it, since the check is that from the second save on the bytes stay the
        // same.
        for (const char *name : {"a.xls", "b.xls", "c.xls"}) {
            answers.fileName = dir.filePath(QLatin1String(name));
            w.action("menuSaveAs")->trigger();
            w.action("menuOpen")->trigger();
            QVERIFY2(answers.messages.isEmpty(), qPrintable(answers.messages.join(QLatin1Char('\n'))));
            QCOMPARE(w.currentFileName(), answers.fileName);
            QCOMPARE(cellsOf(*w.activeSheet()), original);
            const QByteArray bytes = fileBytes(answers.fileName);
            if (qstrcmp(name, "c.xls") == 0)
                QVERIFY(bytes == previous);
            previous = bytes;
        }
    }

    // Formulas cannot be written: a workbook from LibreOffice saves its
    // formula cells as the values they show, says so once, and reads back
    // as it was shown.
    void formulasAreSavedAsTheirValues()
    {
        Answers answers;
        ExcelWorkbookFiles files;
        PluWorkbookFiles::install(&files);
        QTemporaryDir dir;
        TfrmMain w;
        w.engine().stopLinkTimer();
        // ZQ_SOURCE_DIR must name the source tree for the fixture to be found.
        answers.fileName = QString::fromLocal8Bit(qgetenv("ZQ_SOURCE_DIR"))
            + QStringLiteral("/plutool/workbook/tests/fixtures/calc-formats.xls");
        w.action("menuOpen")->trigger();
        // A1, A3 to D3 and A4 to A6 hold values the template's headings and
        // row labels replace: the user is told how many.
        QCOMPARE(answers.messages, QStringList{"LQZ515|The sheet \"Calc\" holds 8 filled cells in the PLU table's "
                                               "headings and row labels (rows 1 to 3, column A). The table's own "
                                               "texts replace them, and they will not be saved."});
        answers.messages.clear();
        const GridSheet *opened = w.activeSheet();
        QStringList formulas;
        // Row 0 and column 0 are skipped, and each formula cell is listed as column, row and shown
        // text.
        for (int r = 1; r < opened->rowCount(); ++r)
            for (int c = 1; c < opened->colCount(); ++c)
                if (!opened->cell(c, r).formula.isEmpty())
                    formulas << QStringLiteral("%1,%2 %3").arg(c).arg(r).arg(opened->displayText(c, r));
        // The template's headings replaced the formulas of row 3.
        QCOMPARE(formulas, (QStringList{"3,1 10", "4,1 120", "3,2 40", "4,2 big", "3,4 160"}));
        QCOMPARE(opened->value(4, 2), QVariant(QStringLiteral("big"))); // a text result stays text
        const QStringList shown = cellsOf(*opened);

        answers.fileName = dir.filePath(QStringLiteral("values.xls"));
        // Yes to the question about the left-out second sheet.
        answers.question = QMessageBox::Yes;  // the workbook's second sheet is left out
        w.action("menuSaveAs")->trigger();
        QCOMPARE(answers.questions, QStringList{"LQZ515|Only the PLU sheet \"Calc\" is saved to \"values.xls\"; "
                                                "the sheet \"Locked\" will not be in the file.\n\nSave anyway?"});
        QCOMPARE(answers.messages, QStringList{QStringLiteral("LQZ515|Formulas were saved as their values.")});
        answers.messages.clear();
        w.action("menuOpen")->trigger();
        QVERIFY2(answers.messages.isEmpty(), qPrintable(answers.messages.join(QLatin1Char('\n'))));
        QCOMPARE(w.currentFileName(), answers.fileName);
        // Reading the file back gives the same cells as were shown before the save, now with no
        // formulas.
        QCOMPARE(cellsOf(*w.activeSheet()), shown);
        QVERIFY(!w.activeSheet()->hasFormulas());
    }

    // A failed Open leaves the window as it was: its sheet, its file name
    // and its edits. Save then writes the file opened before, never the
    // one that failed.
    void failedOpenThenSaveKeepsTheLastFile()
    {
        Answers answers;
        ExcelWorkbookFiles files;
        PluWorkbookFiles::install(&files);
        QTemporaryDir dir;
        const QString good = dir.filePath(QStringLiteral("a.xls"));
        const QString bad = dir.filePath(QStringLiteral("bad.xls"));
        // Plain text under a .xls name, which Open must refuse.
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a workbook");
        f.close();
        TfrmMain w;
        w.engine().stopLinkTimer();
        fillPlus(w.activeSheet());
        answers.fileName = good;
        // Save As and then Open of a.xls make it the window's file name, as read back from disk.
        w.action("menuSaveAs")->trigger();
        w.action("menuOpen")->trigger();
        const QByteArray saved = fileBytes(good);
        QVERIFY(!saved.isEmpty());

        w.activeSheet()->setText(2, 5, QStringLiteral("PEAR"));  // an edit not yet saved
        // No declines saving the PEAR edit before the failing Open.
        answers.question = QMessageBox::No;
        answers.fileName = bad;
        w.action("menuOpen")->trigger();
        QCOMPARE(answers.messages.size(), 1);
        QVERIFY2(answers.messages.first().contains(bad), qPrintable(answers.messages.first()));
        QCOMPARE(w.currentFileName(), good);
        QVERIFY(w.windowTitle().endsWith(QStringLiteral(" - ") + good));
        QCOMPARE(w.activeSheet()->displayText(2, 5), QStringLiteral("PEAR"));
        answers.questions.clear();
        answers.fileName.clear(); // a save box would be cancelled
        // Save needs no box, since the window still names a.xls. The empty fileName would cancel
        // any box that did appear.
        w.action("menuSave")->trigger();
        QCOMPARE(fileBytes(bad), QByteArray("not a workbook"));
        QVERIFY(fileBytes(good) != saved);  // the edit went to the file the title names
        answers.fileName = good;
        w.action("menuOpen")->trigger();
        QCOMPARE(w.activeSheet()->displayText(2, 5), QStringLiteral("PEAR"));
    }

    // A save that cannot write the whole file leaves the old one and says so.
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("text") << "plu.txt";
        QTest::newRow("workbook") << "plu.xls";
    }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(QString, name);
        Answers answers;
        ExcelWorkbookFiles files;
        PluWorkbookFiles::install(&files);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old content");
        f.close();
        TfrmMain w;
        w.engine().stopLinkTimer();
        fillPlus(w.activeSheet());
        answers.fileName = path;
        {
            // The limit is dropped at the end of the block, before the second save.
            FileSizeLimit full(1024);
            w.action("menuSaveAs")->trigger();
        }
        QCOMPARE(answers.messages.size(), 1);
        QVERIFY2(answers.messages.first().contains(path), qPrintable(answers.messages.first()));
        QCOMPARE(fileBytes(path), QByteArray("old content"));
        // The directory holds only the target file, so no partial or temporary file is left beside
        // it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});

        // With room again the same save goes through.
        answers.messages.clear();
        w.action("menuSave")->trigger();
        QVERIFY2(answers.messages.isEmpty(), qPrintable(answers.messages.join(QLatin1Char('\n'))));
        // A size above 1024 bytes shows that the file could not have fitted under the earlier
        // limit.
        QVERIFY(fileBytes(path).size() > 1024);
    }

    void damagedWorkbookIsReported()
    {
        Answers answers;
        ExcelWorkbookFiles files;
        PluWorkbookFiles::install(&files);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.xls"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A compound-file signature followed by 600 zero bytes, so the header starts right but the
        // rest cannot be read.
        f.write(QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(600, '\0'));
        f.close();
        TfrmMain w;
        w.engine().stopLinkTimer();
        answers.fileName = path;
        w.action("menuOpen")->trigger();
        QCOMPARE(answers.messages.size(), 1);
        QVERIFY2(answers.messages.first().startsWith(QStringLiteral("LQZ515|The file %1 was not opened: The compound file")
                                                         .arg(path)),
            qPrintable(answers.messages.first()));
        // The single template sheet and no file name remain, since nothing had been opened before.
        QCOMPARE(w.sheetControl()->count(), 1);
        QVERIFY(w.currentFileName().isEmpty());
    }
};

QTEST_MAIN(TstSheetFiles)
#include "tst_sheetfiles.moc"

#include "CompoundFileWriter.h"
#include "EndlessWorkbooks.h"
#include "ExcelWorkbookFiles.h"
#include "FileSizeLimit.h"
#include "GridSheet.h"
#include "LargeWorkbook.h"
#include "PeakMemory.h"
#include "PromptAnswers.h"
#include "ScreenMetrics.h"
#include "SheetExcel.h"
#include "SheetControl.h"
#include "StreamBuilder.h"
#include "TestFiles.h"
#include "TfrmMain.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using Answers = PromptAnswers;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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
    QStringList out;
    for (int r = 0; r < s.rowCount(); ++r)
        for (int c = 0; c < s.colCount(); ++c)
            if (s.value(c, r).isValid() || !s.cell(c, r).format.isEmpty())
                out << QStringLiteral("%1,%2 %3 [%4] %5").arg(c).arg(r).arg(s.value(c, r).toString(),
                    s.cell(c, r).format, s.displayText(c, r));
    return out;
}

QByteArray utf16(const char *text)
{
    QByteArray bytes;
    for (const char *c = text; *c; ++c)
        bytes.append(*c).append('\0');
    return bytes;
}

// The workbook's XF records lose their first header to an EOF of no body:
// the rest of the globals then read as records of id 0, which end the
// stream before any worksheet. The cells are still there.
QByteArray damageXf(QByteArray bytes)
{
    const int at = bytes.indexOf(QByteArray::fromHex("e0001400"));
    if (at < 0)
        return QByteArray();
    bytes[at] = 0x0A;
    bytes[at + 2] = 0;
    return bytes;
}

} // namespace

// The PLU sheet window saving and opening real Excel 97 workbooks.
class TstSheetFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ScreenMetrics::setCharWidth(8);
        ScreenMetrics::setPixelsPerInch(96);
    }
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
        QCOMPARE(s->name(), QStringLiteral("sheet1"));
        QCOMPARE(s->displayText(3, 1), QStringLiteral("Fresh Market"));
        QCOMPARE(s->displayText(1, 3), QStringLiteral("Addr."));
        QCOMPARE(s->displayText(2, 4), QStringLiteral("APPLE"));
        QCOMPARE(s->displayText(3, 4), QString::fromUtf8("\xE8\x8B\xB9\xE6\x9E\x9C, sugar"));
        QCOMPARE(s->displayText(4, 4), QStringLiteral("30"));
        QCOMPARE(s->displayText(5, 4), QStringLiteral("kg"));
        QCOMPARE(s->displayText(6, 4), QStringLiteral("12.50"));
        QCOMPARE(s->displayText(8, 4), QStringLiteral("00042"));
        QCOMPARE(s->displayText(2, 268), QStringLiteral("LAST"));
        QCOMPARE(s->value(6, 4).toDouble(), 12.5);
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
        for (int r = 1; r < opened->rowCount(); ++r)
            for (int c = 1; c < opened->colCount(); ++c)
                if (!opened->cell(c, r).formula.isEmpty())
                    formulas << QStringLiteral("%1,%2 %3").arg(c).arg(r).arg(opened->displayText(c, r));
        // The template's headings replaced the formulas of row 3.
        QCOMPARE(formulas, (QStringList{"3,1 10", "4,1 120", "3,2 40", "4,2 big", "3,4 160"}));
        QCOMPARE(opened->value(4, 2), QVariant(QStringLiteral("big"))); // a text result stays text
        const QStringList shown = cellsOf(*opened);

        answers.fileName = dir.filePath(QStringLiteral("values.xls"));
        answers.question = QMessageBox::Yes;  // the workbook's second sheet is left out
        w.action("menuSaveAs")->trigger();
        QCOMPARE(answers.questions, QStringList{"LQZ515|Only the PLU table of the sheet \"Calc\" is saved to "
                                                "\"values.xls\"; the sheet \"Locked\" will not be in the file.\n\n"
                                                "Save anyway?"});
        QCOMPARE(answers.messages, QStringList{QStringLiteral("LQZ515|Formulas were saved as their values.")});
        answers.messages.clear();
        w.action("menuOpen")->trigger();
        QVERIFY2(answers.messages.isEmpty(), qPrintable(answers.messages.join(QLatin1Char('\n'))));
        QCOMPARE(w.currentFileName(), answers.fileName);
        QCOMPARE(cellsOf(*w.activeSheet()), shown);
        QVERIFY(!w.activeSheet()->hasFormulas());
    }

    void saveOverAWorkbookAsksFirst_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("workbook");
        for (const char *workbook : {"notes", "true-false-errors", "true-false-errors-two-sheets"})
            for (const char *command : {"menuSave", "close", "menuNew"}) {
                QTest::addRow("%s, %s, No", workbook, command) << QString(command) << false << QString(workbook);
                QTest::addRow("%s, %s, Yes", workbook, command) << QString(command) << true << QString(workbook);
            }
    }

    // A workbook with what the sheet does not show, edited and saved over,
    // directly or from the save question of closing and New: Open said it,
    // and the save first says what the file will lose. No leaves the file
    // as it was and stops the command; Yes writes the PLU table alone, and
    // a later save has nothing more of the file to ask about. "notes": 11
    // notes beside the PLU table (column I). "true-false-errors": TRUE/FALSE
    // and error cells in the table and past it (5), which the sheet shows
    // empty; "-two-sheets": 2 more on a second sheet.
    void saveOverAWorkbookAsksFirst()
    {
        QFETCH(QString, command);
        QFETCH(bool, yes);
        QFETCH(QString, workbook);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("supplies.xls"));
        const QString outside = QStringLiteral("filled cells outside the PLU table (columns A to H, rows 1 to 268)");
        QString sheetName = QStringLiteral("Supplies");
        QStringList warned{QStringLiteral("LQZ515|The sheet \"Supplies\" holds 11 %1. They are not shown and will "
                                          "not be saved.").arg(outside)};
        QString dropped = QStringLiteral("11 ") + outside;
        QString otherSheets;
        if (workbook == QLatin1String("notes")) {
            GridSheet book;
            book.setSize(10, 20);
            fillPlus(&book);
            book.setText(9, 3, QStringLiteral("Supplier"));
            for (int row = 4; row < 14; ++row)
                book.setText(9, row, QStringLiteral("FARM %1").arg(row));
            SheetExcel::SaveToExcel(book, path, QStringLiteral("Supplies"));
        } else {
            QVERIFY(QFile::copy(qEnvironmentVariable("ZQ_SOURCE_DIR") + "/plutool/workbook/tests/fixtures/" + workbook
                    + ".xls",
                path));
            sheetName = QStringLiteral("Prices");
            const QString trueFalseErrors = QStringLiteral("cells with TRUE, FALSE or an error value");
            const QString hidden = QStringLiteral("Such cells are not shown and will not be saved.");
            warned = QStringList{
                QStringLiteral("LQZ515|The sheet \"Prices\" holds 5 %1. %2").arg(trueFalseErrors, hidden)};
            dropped = QStringLiteral("5 ") + trueFalseErrors;
            if (workbook.endsWith(QLatin1String("two-sheets"))) {
                warned.first() += QStringLiteral("\n\nThe sheet \"Notes\" holds 2 %1. %2").arg(trueFalseErrors, hidden);
                otherSheets = QStringLiteral("the sheet \"Notes\"");
                dropped = otherSheets + QStringLiteral(" and ") + dropped;
            }
        }
        const QByteArray before = fileBytes(path);
        QStringList questions;
        QStringList warnings;
        Prompt::setMessageHandler([&](Prompt::Kind kind, const QString &title, const QString &text,
                                      QMessageBox::StandardButtons) {
            if (kind == Prompt::Warning)
                warnings << title + QLatin1Char('|') + text;
            if (kind != Prompt::Question)
                return QMessageBox::Ok;
            questions << title + QLatin1Char('|') + text;
            return text == QLatin1String("Save the current form?") || yes ? QMessageBox::Yes : QMessageBox::No;
        });
        Prompt::setFileHandler([&](Prompt::FileKind, const QString &, const QString &, const QString &) {
            return path;
        });
        const auto restore = qScopeGuard([] {
            Prompt::setMessageHandler(nullptr);
            Prompt::setFileHandler(nullptr);
        });
        ExcelWorkbookFiles files;
        PluWorkbookFiles::install(&files);
        TfrmMain w;
        w.engine().stopLinkTimer();
        w.show();
        w.action("menuOpen")->trigger();
        QCOMPARE(w.currentFileName(), path);
        QCOMPARE(warnings, warned);
        w.activeSheet()->setText(2, 4, QStringLiteral("PEAR"));
        if (command == QLatin1String("close"))
            w.close();
        else
            w.action(command)->trigger();

        const auto asked = [&](const QString &leftOut) {
            return QStringLiteral("LQZ515|Only the PLU table of the sheet \"%1\" is saved to \"supplies.xls\"; %2 "
                                  "will not be in the file.\n\nSave anyway?")
                .arg(sheetName, leftOut);
        };
        QStringList want{asked(dropped)};
        if (command != QLatin1String("menuSave"))
            want.prepend(QStringLiteral("Confirm|Save the current form?"));
        QCOMPARE(questions, want);
        if (!yes) {
            QCOMPARE(fileBytes(path), before);
            QVERIFY(w.isVisible());
            QCOMPARE(w.currentFileName(), path);
            QCOMPARE(w.activeSheet()->displayText(2, 4), QStringLiteral("PEAR"));
            return;
        }
        QCOMPARE(w.isVisible(), command != QLatin1String("close"));
        if (command == QLatin1String("menuSave")) {
            // The file holds what the sheet does: only the book's other sheets are left to name.
            questions.clear();
            w.activeSheet()->setText(2, 5, QStringLiteral("PLUM"));
            w.action("menuSave")->trigger();
            QCOMPARE(questions, otherSheets.isEmpty() ? QStringList() : QStringList{asked(otherSheets)});
        }
        questions.clear();
        warnings.clear();
        TfrmMain reopened;
        reopened.engine().stopLinkTimer();
        reopened.action("menuOpen")->trigger();
        QCOMPARE(reopened.activeSheet()->displayText(2, 4), QStringLiteral("PEAR"));
        QCOMPARE(reopened.activeSheet()->colCount(), 9);
        QCOMPARE(questions, QStringList());
        QCOMPARE(warnings, QStringList());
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
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a workbook");
        f.close();
        TfrmMain w;
        w.engine().stopLinkTimer();
        fillPlus(w.activeSheet());
        answers.fileName = good;
        w.action("menuSaveAs")->trigger();
        w.action("menuOpen")->trigger();
        const QByteArray saved = fileBytes(good);
        QVERIFY(!saved.isEmpty());

        w.activeSheet()->setText(2, 5, QStringLiteral("PEAR"));  // an edit not yet saved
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
            FileSizeLimit full(1024);
            w.action("menuSaveAs")->trigger();
        }
        QCOMPARE(answers.messages.size(), 1);
        QVERIFY2(answers.messages.first().contains(path), qPrintable(answers.messages.first()));
        QCOMPARE(fileBytes(path), QByteArray("old content"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});

        // With room again the same save goes through.
        answers.messages.clear();
        w.action("menuSave")->trigger();
        QVERIFY2(answers.messages.isEmpty(), qPrintable(answers.messages.join(QLatin1Char('\n'))));
        QVERIFY(fileBytes(path).size() > 1024);
    }

    // Damaged files opened over a PLU sheet with edits: every one is refused
    // with a message naming it; the sheets, the file name, the caption and
    // the unsaved state stay as they were, and Save writes the file the
    // caption names, never the damaged one.
    void damagedFileChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("damage");
        QTest::newRow("bad magic") << "magic.xls" << "bad magic";
        QTest::newRow("truncated") << "cut.xls" << "truncated";
        QTest::newRow("empty") << "empty.xls" << "empty";
        QTest::newRow("wrong root: no Workbook stream") << "root.xls" << "wrong root";
        QTest::newRow("wrong type: a picture") << "picture.xls" << "picture";
        QTest::newRow("wrong type: the tool's own text file") << "plu.txt" << "text";
        QTest::newRow("damaged XF: no worksheet read") << "xf.xls" << "damaged XF";
        QTest::newRow("random bytes") << "random.xls" << "random";
        QTest::newRow("no such file") << "gone.xls" << "missing";
    }
    void damagedFileChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, damage);
        Answers answers;
        ExcelWorkbookFiles files;
        PluWorkbookFiles::install(&files);
        QTemporaryDir dir;
        const QString good = dir.filePath(QStringLiteral("good.xls"));
        TfrmMain w;
        w.engine().stopLinkTimer();
        w.activeSheet()->setText(2, 4, QStringLiteral("APPLE"));
        answers.fileName = good;
        w.action("menuSaveAs")->trigger();
        const QByteArray goodBytes = fileBytes(good);
        QVERIFY(goodBytes.size() > 4096);

        QByteArray bytes;
        if (damage == "bad magic") {
            bytes = goodBytes;
            bytes.replace(0, 8, "NOTACFB!");
        } else if (damage == "truncated") {
            bytes = goodBytes.left(goodBytes.size() / 2);
        } else if (damage == "wrong root") {
            bytes = goodBytes;
            QVERIFY(bytes.contains(utf16("Workbook")));
            bytes.replace(utf16("Workbook"), utf16("Workbooq"));
        } else if (damage == "picture") {
            QImage image(16, 8, QImage::Format_RGB32);
            image.fill(Qt::red);
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
        } else if (damage == "text") {
            answers.fileName = dir.filePath(name);
            w.action("menuSaveAs")->trigger();  // the sheet as tab-separated text
            bytes = fileBytes(answers.fileName);
            QVERIFY(bytes.contains("APPLE"));
        } else if (damage == "damaged XF") {
            bytes = damageXf(goodBytes);
            QVERIFY(!bytes.isEmpty());
        } else if (damage == "random") {
            bytes = randomBytes(8192);
        }
        const QString damaged = dir.filePath(name);
        if (damage != "missing")
            {
            QFile f(damaged);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }

        // The document: the workbook as saved, with an edit since.
        answers.fileName = good;
        w.action("menuOpen")->trigger();
        QCOMPARE(w.currentFileName(), good);
        w.activeSheet()->setText(2, 5, QStringLiteral("PEAR"));
        const QString caption = w.windowTitle();
        answers.messages.clear();
        answers.questions.clear();

        answers.question = QMessageBox::No;  // keep the edit, do not save it now
        answers.fileName = damaged;
        w.action("menuOpen")->trigger();
        QCOMPARE(answers.questions.size(), 1);
        QCOMPARE(answers.messages.size(), 1);
        QVERIFY2(answers.messages.first().contains(QDir::toNativeSeparators(damaged)),
            qPrintable(answers.messages.first()));
        QCOMPARE(w.currentFileName(), good);
        QCOMPARE(w.windowTitle(), caption);
        QCOMPARE(w.sheetControl()->count(), 1);
        QCOMPARE(w.activeSheet()->displayText(2, 4), QStringLiteral("APPLE"));
        QCOMPARE(w.activeSheet()->displayText(2, 5), QStringLiteral("PEAR"));
        QCOMPARE(w.activeSheet()->displayText(2, 3), QStringLiteral("Product Name"));
        // Still unsaved: the next Open asks again (and is cancelled).
        answers.fileName.clear();
        w.action("menuOpen")->trigger();
        QCOMPARE(answers.questions.size(), 2);

        // Save writes the edit to the file the caption names.
        w.action("menuSave")->trigger();
        QCOMPARE(answers.messages.size(), 1);
        QCOMPARE(fileBytes(damaged), bytes);
        QCOMPARE(QFileInfo::exists(damaged), damage != "missing");
        answers.fileName = good;
        w.action("menuOpen")->trigger();
        QCOMPARE(answers.questions.size(), 2);  // nothing left to save
        QCOMPARE(w.activeSheet()->displayText(2, 5), QStringLiteral("PEAR"));
    }

    // A workbook opened under a name that is not ".xls" is saved back as a
    // workbook: text in its place would be a file Open cannot read.
    void workbookUnderAnotherSuffixStaysAWorkbook()
    {
        Answers answers;
        ExcelWorkbookFiles files;
        PluWorkbookFiles::install(&files);
        QTemporaryDir dir;
        TfrmMain w;
        w.engine().stopLinkTimer();
        w.activeSheet()->setText(2, 4, QStringLiteral("APPLE"));
        answers.fileName = dir.filePath(QStringLiteral("book.xls"));
        w.action("menuSaveAs")->trigger();
        const QString renamed = dir.filePath(QStringLiteral("book.dat"));
        QVERIFY(QFile::rename(answers.fileName, renamed));
        answers.fileName = renamed;
        w.action("menuOpen")->trigger();
        QCOMPARE(w.currentFileName(), renamed);
        w.activeSheet()->setText(2, 5, QStringLiteral("PEAR"));
        w.action("menuSave")->trigger();
        QVERIFY(fileBytes(renamed).startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1")));
        answers.question = QMessageBox::No;
        w.action("menuNew")->trigger();
        w.action("menuOpen")->trigger();
        QVERIFY2(answers.messages.isEmpty(), qPrintable(answers.messages.join(QLatin1Char('\n'))));
        QCOMPARE(w.activeSheet()->displayText(2, 5), QStringLiteral("PEAR"));
    }

    // The committed damaged copies of a LibreOffice workbook, with how many
    // of its cells LibreOffice still reads from each: where it reads none,
    // Open refuses the file and keeps the sheet; where it reads them, so
    // does Open.
    void damagedWorkbooksAsLibreOfficeReadsThem_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("cells");
        const QString folder = QString::fromLocal8Bit(qgetenv("ZQ_SOURCE_DIR"))
            + QStringLiteral("/plutool/workbook/tests/fixtures/damaged/");
        QFile table(folder + QStringLiteral("libreoffice.tsv"));
        QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
        int rows = 0;
        while (!table.atEnd()) {
            const QString line = QString::fromUtf8(table.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const QStringList fields = line.split(QLatin1Char('\t'));
            QCOMPARE(fields.size(), 2);
            QTest::newRow(qPrintable(fields[0])) << QDir::cleanPath(folder + fields[0]) << fields[1].toInt();
            ++rows;
        }
        QVERIFY(rows >= 8);
    }
    void damagedWorkbooksAsLibreOfficeReadsThem()
    {
        QFETCH(QString, file);
        QFETCH(int, cells);
        Answers answers;
        ExcelWorkbookFiles files;
        PluWorkbookFiles::install(&files);
        TfrmMain w;
        w.engine().stopLinkTimer();
        w.activeSheet()->setText(2, 4, QStringLiteral("TYPED"));
        const QByteArray bytes = fileBytes(file);
        answers.question = QMessageBox::No;
        answers.fileName = file;
        w.action("menuOpen")->trigger();
        if (cells > 0) {
            QCOMPARE(w.currentFileName(), file);
            QVERIFY(w.activeSheet()->displayText(2, 4) != QStringLiteral("TYPED"));
            return;
        }
        QCOMPARE(answers.messages.size(), 1);
        QVERIFY2(answers.messages.first().contains(QDir::toNativeSeparators(file)), qPrintable(answers.messages.first()));
        QVERIFY(w.currentFileName().isEmpty());
        QCOMPARE(w.activeSheet()->displayText(2, 4), QStringLiteral("TYPED"));
        QCOMPARE(fileBytes(file), bytes);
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
        QCOMPARE(w.sheetControl()->count(), 1);
        QVERIFY(w.currentFileName().isEmpty());
    }

    // A 65,000-row workbook: the PLU sheet gets its table, the warning counts
    // the cells past it, the window's event loop turns while the file is
    // read, and the open adds far less memory than the rows would take as
    // cells (it took some 350 MB when every row was read).
    void largeWorkbook()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("large.xls"));
        writeFile(path, LargeWorkbook::file(65000));
        Answers answers;
        ExcelWorkbookFiles files;
        PluWorkbookFiles::install(&files);
        TfrmMain w;
        w.engine().stopLinkTimer();
        answers.fileName = path;

        // The longest the event loop went without serving a 10 ms timer.
        QElapsedTimer clock;
        qint64 last = 0, longest = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, [&] {
            longest = qMax(longest, clock.elapsed() - last);
            last = clock.elapsed();
        });
        const PeakMemory memory;
        bool opened = false;
        QTimer::singleShot(0, [&] {
            clock.start();
            tick.start(10);
            w.action("menuOpen")->trigger();
            longest = qMax(longest, clock.elapsed() - last);
            tick.stop();
            opened = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(opened, 120000);
        QVERIFY2(longest < 1000, qPrintable(QStringLiteral("the window stood still for %1 ms").arg(longest)));
        QVERIFY2(memory.addedMb() < 100, qPrintable(QStringLiteral("the open added %1 MB").arg(memory.addedMb())));

        QCOMPARE(answers.messages, QStringList{"LQZ515|The sheet \"A\" holds 517856 filled cells outside the PLU table "
                                               "(columns A to H, rows 1 to 268). They are not shown and will not be saved."});
        QCOMPARE(w.currentFileName(), path);
        const GridSheet *s = w.activeSheet();
        QCOMPARE(s->rowCount(), 269);
        QCOMPARE(s->colCount(), 9);
        // Grid row r + 1 is the workbook's row r.
        for (int r : {3, 9, 140, 267}) {
            QCOMPARE(s->displayText(2, r + 1), LargeWorkbook::name(r));
            QCOMPARE(s->displayText(3, r + 1), LargeWorkbook::ingredients(r));
            QCOMPARE(s->value(4, r + 1).toInt(), LargeWorkbook::life(r));
            QCOMPARE(s->displayText(5, r + 1), LargeWorkbook::unit(r));
            QCOMPARE(s->value(6, r + 1).toDouble(), LargeWorkbook::price(r));
            QCOMPARE(s->value(8, r + 1).toInt(), LargeWorkbook::itemCode(r));
        }
        // A save over it names them first; No writes nothing.
        const QByteArray before = fileBytes(path);
        w.activeSheet()->setText(2, 4, QStringLiteral("EDITED"));
        answers.question = QMessageBox::No;
        w.action("menuSave")->trigger();
        QCOMPARE(answers.questions, QStringList{"LQZ515|Only the PLU table of the sheet \"A\" is saved to \"large.xls\"; "
                                                "517856 filled cells outside the PLU table (columns A to H, rows 1 to "
                                                "268) will not be in the file.\n\nSave anyway?"});
        QVERIFY(fileBytes(path) == before);
        // The rows past the table count as lost PLUs for a download.
        QCOMPARE(w.engine().incomplete(), PluEngine::Incomplete::Workbook);
        QVERIFY2(w.windowTitle().endsWith(QStringLiteral(" (incomplete workbook)")), qPrintable(w.windowTitle()));
    }

    void workbooksOpenWithinTheTablesMemory_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("messages"); // %1: the file
        const QString outside = QStringLiteral("The sheet \"A\" holds 517856 filled cells outside the PLU table "
                                               "(columns A to H, rows 1 to 268). They are not shown and will not be "
                                               "saved.");
        QTest::newRow("two sheets of 65,000 rows")
            << LargeWorkbook::file(65000, 2)
            << QStringList{"LQZ515|" + outside + "\n\nThe sheet \"B\" holds 517856 filled cells outside columns A "
                                                 "to H, rows 1 to 268, which are not shown."};
        // 35.8 MB: a sheet of 65,536 x 256 empty cells that carry a format.
        QTest::newRow("65,536 x 256 formatted empty cells")
            << LargeWorkbook::file(3, 1, {LargeWorkbook::formattedBlanks(65536, 256)}) << QStringList{};
        // Within the file bound, but its records would take more memory
        // than the program allows a read.
        using namespace StreamBuilder;
        CompoundFileWriter manySheets;
        manySheets.addStream(QStringLiteral("Workbook"), bof(5) + font() + eof() + (bof(0x10) + eof()).repeated(300000));
        QTest::newRow("300,000 empty worksheets: refused")
            << manySheets.build()
            << QStringList{"LQZ515|The file %1 was not opened: Reading it would take more than 256 MB of memory, more "
                           "than this program allows a workbook.\nThe sheets are left as they were."};
    }
    // Open keeps of every sheet what the window shows, the PLU table's
    // columns and rows, and counts the rest: a workbook of two large sheets
    // and one whose second sheet is 65,536 x 256 formatted empty cells (no
    // value, nothing to count) add little memory, keep none once read, and
    // the second sheet shows its cells within the table. A workbook whose
    // read would take more than the memory bound is refused naming it, the
    // sheets stay as they were, and what the read took is given back.
    void workbooksOpenWithinTheTablesMemory()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, messages);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("large.xls"));
        writeFile(path, file);
        file.clear();
        Answers answers;
        ExcelWorkbookFiles files;
        PluWorkbookFiles::install(&files);
        TfrmMain w;
        w.engine().stopLinkTimer();
        w.activeSheet()->setText(2, 4, QStringLiteral("KEPT"));
        answers.question = QMessageBox::No;
        answers.fileName = path;
        const PeakMemory memory;
        const qint64 before = PeakMemory::statusKb("VmRSS:");
        w.action("menuOpen")->trigger();
        const double held = (PeakMemory::statusKb("VmRSS:") - before) / 1024.0;
        for (QString &m : messages)
            m = m.arg(QDir::toNativeSeparators(path));
        QCOMPARE(answers.messages, messages);
        QVERIFY2(held < 30, qPrintable(QStringLiteral("the open held %1 MB of the %2 MB it took at its peak")
                                           .arg(held)
                                           .arg(memory.addedMb())));
        if (QTest::currentDataTag() == QLatin1String("300,000 empty worksheets: refused")) {
            QCOMPARE(w.activeSheet()->displayText(2, 4), QStringLiteral("KEPT"));
            QVERIFY(w.currentFileName().isEmpty());
            return;
        }
        QVERIFY2(memory.addedMb() < 100, qPrintable(QStringLiteral("the open added %1 MB").arg(memory.addedMb())));
        QCOMPARE(w.currentFileName(), path);
        QCOMPARE(w.sheetControl()->count(), 2);
        const GridSheet *second = w.sheetControl()->sheet(1);
        QVERIFY(second->rowCount() <= 269 && second->colCount() <= 9);
        if (messages.isEmpty())
            QVERIFY(!second->value(1, 1).isValid());
        else
            QCOMPARE(second->displayText(2, 268), LargeWorkbook::name(267));
    }

    void cancelledOpen_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("close box") << "close box";
    }

    // Every way out of the progress box of a long read: the read stops,
    // nothing is said, and the sheets and file name stay as they were.
    void cancelledOpen()
    {
        QFETCH(QString, way);
        Answers answers;
        EndlessWorkbooks files;
        PluWorkbookFiles::install(&files);
        TfrmMain w;
        w.engine().stopLinkTimer();
        w.activeSheet()->setText(2, 4, QStringLiteral("KEPT"));
        answers.fileName = QStringLiteral("/tmp/endless.xls");
        bool cancelled = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            if (!cancelled)
                cancelled = EndlessWorkbooks::leaveProgressBox(&w, way);
        });
        poll.start(20);
        w.action("menuOpen")->trigger();
        QVERIFY(cancelled);
        QVERIFY2(answers.messages.isEmpty(), qPrintable(answers.messages.join(QLatin1Char('\n'))));
        QCOMPARE(w.activeSheet()->displayText(2, 4), QStringLiteral("KEPT"));
        QVERIFY(w.currentFileName().isEmpty());
        QVERIFY(!w.findChild<QProgressDialog *>(QStringLiteral("openProgress")));
    }
};

QTEST_MAIN(TstSheetFiles)
#include "tst_sheetfiles.moc"

// The PLU sheet tool saving over a file that someone else wrote or removed
// after the window read or saved it.
#include "EndlessWorkbooks.h"
#include "ExcelWorkbookFiles.h"
#include "GridSheet.h"
#include "LargeWorkbook.h"
#include "OutsideWriter.h"
#include "Prompt.h"
#include "ScreenMetrics.h"
#include "SheetExcel.h"
#include "TestFiles.h"
#include "TfrmMain.h"

#include <QAction>
#include <QDir>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// A workbook of several worksheets: the first a PLU table under shop with
// notes filled cells in column J, then empty sheets of the names given.
QByteArray workbook(const QString &dir, const QString &shop, int notes, const QStringList &more)
{
    GridSheet plu;
    plu.setSize(12, 40);
    plu.setText(3, 1, shop);
    plu.setText(2, 4, QStringLiteral("APPLE"));
    plu.setText(4, 4, QStringLiteral("30"));
    for (int i = 0; i < notes; ++i)
        plu.setText(10, 4 + i, QStringLiteral("note %1").arg(i));
    std::shared_ptr<IEjGridExcelHelper> helper = CreateExcelHelper();
    helper->ExportGrid(QStringLiteral("Prices"), plu, false);
    for (const QString &name : more) {
        GridSheet other;
        other.setSize(3, 3);
        other.setText(1, 1, name);
        helper->ExportGrid(name, other, false);
    }
    const QString path = dir + QStringLiteral("/book.tmp");
    helper->SaveWorkbookFile(path);
    const QByteArray bytes = readAll(path);
    QFile::remove(path);
    return bytes;
}

QString fixture(const QString &name)
{
    return qEnvironmentVariable("ZQ_SOURCE_DIR") + QStringLiteral("/plutool/workbook/tests/fixtures/") + name;
}

const QString kSaveForm = QStringLiteral("Save the current form?");
const QString kOutside = QStringLiteral("filled cells outside the PLU table (columns A to H, rows 1 to 268)");

} // namespace

class TstPluFileChanged : public QObject
{
    Q_OBJECT

    QStringList questions;
    // The default buttons of the questions about an outside change: No.
    QList<QMessageBox::StandardButton> changeDefaults;
    QStringList messages;
    QMessageBox::StandardButton answer = QMessageBox::No;
    QString fileAnswer;
    ExcelWorkbookFiles files;

    // The window shown, its link still, the workbook at path opened in it.
    void openIn(TfrmMain &w, const QString &path)
    {
        w.engine().stopLinkTimer();
        w.show();
        fileAnswer = path;
        w.action("menuOpen")->trigger();
        QCOMPARE(w.currentFileName(), path);
    }

private slots:
    void initTestCase()
    {
        ScreenMetrics::setCharWidth(8);
        ScreenMetrics::setPixelsPerInch(96);
    }
    void init()
    {
        questions.clear();
        messages.clear();
        PluWorkbookFiles::install(&files);
        Prompt::setMessageHandler([this](Prompt::Kind kind, const QString &title, const QString &text,
                                      QMessageBox::StandardButtons) {
            if (kind == Prompt::Question && asksAboutOutsideChange(text))
                changeDefaults << Prompt::defaultButton();
            if (kind != Prompt::Question) {
                messages << title + QLatin1Char('|') + text;
                return QMessageBox::Ok;
            }
            questions << text;
            return text == kSaveForm ? QMessageBox::Yes : answer;
        });
        Prompt::setFileHandler([this](Prompt::FileKind, const QString &, const QString &, const QString &) {
            return fileAnswer;
        });
    }
    void cleanup()
    {
        for (const QMessageBox::StandardButton b : qAsConst(changeDefaults))
            QCOMPARE(b, QMessageBox::No);
        changeDefaults.clear();
        Prompt::setMessageHandler(nullptr);
        Prompt::setFileHandler(nullptr);
        PluWorkbookFiles::install(nullptr);
    }

    void saveOverAChangedWorkbook_data()
    {
        QTest::addColumn<QString>("outside"); // "newer", "removed", "unreadable"
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("yes");
        QTest::newRow("newer, Save, No") << "newer" << "menuSave" << false;
        QTest::newRow("newer, Save, Yes") << "newer" << "menuSave" << true;
        QTest::newRow("newer, closing, No") << "newer" << "close" << false;
        QTest::newRow("removed, Save, No") << "removed" << "menuSave" << false;
        QTest::newRow("removed, New, Yes") << "removed" << "menuNew" << true;
        QTest::newRow("unreadable, Save, No") << "unreadable" << "menuSave" << false;
    }
    // A workbook of two sheets with 3 notes beside the PLU table is opened;
    // someone else saves a newer one over it (another shop, 20 notes, five
    // more sheets), removes it, or leaves bytes no workbook reader takes.
    // The save asks once, naming the file and what happened, and counts
    // what the file holds now (its sheets by name, its cells), or says it
    // could not be read; never the notes of the version opened. No keeps the
    // other version byte for byte and stops the command; Yes writes the PLU
    // table, and the next save has only the window's own sheets to name.
    void saveOverAChangedWorkbook()
    {
        QFETCH(QString, outside);
        QFETCH(QString, command);
        QFETCH(bool, yes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("supplies.xls"));
        writeFile(path, workbook(dir.path(), QStringLiteral("Shop A"), 3, {QStringLiteral("Old notes")}));
        TfrmMain w;
        openIn(w, path);
        QCOMPARE(messages, QStringList{QStringLiteral("LQZ515|The sheet \"Prices\" holds 3 %1. They are not shown and "
                                                      "will not be saved.")
                                           .arg(kOutside)});
        w.activeSheet()->setText(2, 5, QStringLiteral("PEAR"));

        QByteArray theirs;
        if (outside == QLatin1String("newer")) {
            theirs = workbook(dir.path(), QStringLiteral("Shop B"), 20,
                {"Stock", "Suppliers", "Prices 2024", "Prices 2025", "Memo"});
            replaceFromOutside(path, theirs);
        } else if (outside == QLatin1String("removed")) {
            QVERIFY(QFile::remove(path));
        } else {
            theirs = QByteArray(4096, 'x');
            replaceFromOutside(path, theirs);
        }
        answer = yes ? QMessageBox::Yes : QMessageBox::No;
        if (command == QLatin1String("close"))
            QVERIFY(!w.close());
        else
            w.action(command)->trigger();

        const QString native = QDir::toNativeSeparators(path);
        const QString changed = QStringLiteral("The file %1 has been changed by someone else since it was opened. "
                                               "Saving replaces that version with what this window shows.")
                                    .arg(native);
        const auto leftOut = [](const QString &list) {
            return QStringLiteral("Only the PLU table of the sheet \"Prices\" is saved to \"supplies.xls\"; %1 will "
                                  "not be in the file.\n\nSave anyway?")
                .arg(list);
        };
        QString asked;
        if (outside == QLatin1String("newer")) {
            asked = changed + QStringLiteral("\n\n")
                + leftOut(QStringLiteral("the sheet \"Old notes\", the sheets \"Stock\", \"Suppliers\", \"Prices "
                                         "2024\", \"Prices 2025\", \"Memo\" the file holds now and 20 %1")
                              .arg(kOutside));
        } else if (outside == QLatin1String("removed")) {
            asked = QStringLiteral("The file %1 is no longer there: it was removed or renamed since it was opened. "
                                   "Saving makes it anew with what this window shows.\n\n")
                        .arg(native)
                + leftOut(QStringLiteral("the sheet \"Old notes\""));
        }
        QStringList want{asked};
        if (command != QLatin1String("menuSave"))
            want.prepend(kSaveForm);
        if (outside == QLatin1String("unreadable")) {
            QCOMPARE(questions.size(), 1);
            QVERIFY2(questions.first().startsWith(changed + QStringLiteral(" What it holds now could not be read: ")),
                qPrintable(questions.first()));
            QVERIFY2(questions.first().endsWith(leftOut(QStringLiteral("the sheet \"Old notes\""))),
                qPrintable(questions.first()));
        } else {
            QCOMPARE(questions, want);
        }
        if (!yes) {
            if (outside == QLatin1String("removed"))
                QVERIFY(!QFile::exists(path));
            else
                QCOMPARE(readAll(path), theirs);
            QVERIFY(w.isVisible());
            QCOMPARE(w.currentFileName(), path);
            QCOMPARE(w.activeSheet()->displayText(2, 5), QStringLiteral("PEAR"));
            return;
        }
        QVERIFY(QFile::exists(path));
        if (command == QLatin1String("menuNew"))
            return;
        questions.clear();
        w.activeSheet()->setText(2, 6, QStringLiteral("PLUM"));
        w.action("menuSave")->trigger();
        QCOMPARE(questions, QStringList{leftOut(QStringLiteral("the sheet \"Old notes\""))});
        TfrmMain reopened;
        reopened.engine().stopLinkTimer();
        reopened.action("menuOpen")->trigger();
        QCOMPARE(reopened.activeSheet()->displayText(2, 6), QStringLiteral("PLUM"));
        QCOMPARE(reopened.activeSheet()->displayText(3, 1), QStringLiteral("Shop A"));
    }

    void sheetExtrasAreNamed_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("openWarning");
        QTest::addColumn<QString>("lost"); // what a save over it drops
        const QString one = QStringLiteral("1 note, 1 merged area, 1 hyperlink, 1 validation, 1 conditional format "
                                           "and 1 name defined in the workbook");
        const QString two = QStringLiteral("2 notes, 2 pictures or drawings, 2 merged areas, 2 hyperlinks, 1 "
                                           "validation, 2 conditional formats and 2 names defined in the workbook");
        QTest::newRow("one of each") << "sheet-extras-one.xls"
                                     << QStringLiteral("The sheet \"Prices\" holds %1, which this program neither "
                                                       "shows nor saves.").arg(one)
                                     << one;
        QTest::newRow("two of most") << "sheet-extras-two.xls"
                                     << QStringLiteral("The sheet \"Prices\" holds 2 filled cells the PLU table does "
                                                       "not keep: 1 in the PLU table's headings and row labels (rows 1 "
                                                       "to 3, column A), which the table's own texts replace, and 1 %1, "
                                                       "which the window does not show. They will not be saved.\n\nThe sheet "
                                                       "\"Prices\" holds %2, which this program neither shows nor "
                                                       "saves.").arg(kOutside.mid(int(qstrlen("filled cells ")))).arg(two)
                                     << QStringLiteral("1 filled cell %1, 1 filled cell the workbook held in the PLU "
                                                       "table's headings and row labels (rows 1 to 3, column A), %2")
                                            .arg(kOutside.mid(int(qstrlen("filled cells "))), two);
    }
    // Workbooks LibreOffice saved whose PLU sheet holds notes, drawings,
    // merged areas, hyperlinks, validations, conditional formats and names
    // (make_sheet_extras.sh; xlrd reads the same): Open names each with its
    // count, the save over the file asks naming them again, and so does
    // the save over it once someone else wrote the other workbook there,
    // naming what that one holds. No writes nothing.
    void sheetExtrasAreNamed()
    {
        QFETCH(QString, opened);
        QFETCH(QString, openWarning);
        QFETCH(QString, lost);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("extras.xls"));
        const QByteArray ours = readAll(fixture(opened));
        QVERIFY(!ours.isEmpty());
        writeFile(path, ours);
        TfrmMain w;
        openIn(w, path);
        QCOMPARE(messages, QStringList{QStringLiteral("LQZ515|") + openWarning});
        w.activeSheet()->setText(2, 6, QStringLiteral("PEAR"));
        answer = QMessageBox::No;
        w.action("menuSave")->trigger();
        const auto leftOut = [](const QString &list) {
            return QStringLiteral("Only the PLU table of the sheet \"Prices\" is saved to \"extras.xls\"; %1 will "
                                  "not be in the file.\n\nSave anyway?")
                .arg(list);
        };
        QCOMPARE(questions, QStringList{leftOut(lost)});
        QCOMPARE(readAll(path), ours);

        // The other fixture, written there by someone else: what it holds now.
        const QString other = opened == QLatin1String("sheet-extras-one.xls") ? QStringLiteral("sheet-extras-two.xls")
                                                                               : QStringLiteral("sheet-extras-one.xls");
        const QByteArray theirs = readAll(fixture(other));
        replaceFromOutside(path, theirs);
        questions.clear();
        w.action("menuSave")->trigger();
        QCOMPARE(questions.size(), 1);
        const QString changed = QStringLiteral("The file %1 has been changed by someone else since it was opened. "
                                               "Saving replaces that version with what this window shows.\n\n")
                                    .arg(QDir::toNativeSeparators(path));
        QVERIFY2(questions.first().startsWith(changed), qPrintable(questions.first()));
        const QString now = questions.first().mid(changed.size());
        // The changed file's question names what the other fixture holds.
        QVERIFY2(now.startsWith(QStringLiteral("Only the PLU table")), qPrintable(now));
        QVERIFY2(now.contains(other == QLatin1String("sheet-extras-one.xls") ? QStringLiteral(
                     "1 note, 1 merged area, 1 hyperlink") : QStringLiteral("2 notes, 2 pictures or drawings")),
            qPrintable(now));
        QCOMPARE(readAll(path), theirs);
    }

    void changedWorkbookIsReadBesideTheWindow_data()
    {
        QTest::addColumn<QString>("way"); // "answer" the question, or leave the read
        QTest::newRow("read whole, No") << "answer";
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("Escape") << "Escape";
    }
    // The changed file's question reads the workbook as Open does: the
    // window's timer keeps ticking while a workbook of two sheets of 65,000
    // rows is read, and a read that goes on shows Open's progress box,
    // whose Cancel and Escape stop the save: nothing is asked or written,
    // and the sheet stays as it was, edited.
    void changedWorkbookIsReadBesideTheWindow()
    {
        QFETCH(QString, way);
        EndlessWorkbooks endless;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("supplies.xls"));
        writeFile(path, workbook(dir.path(), QStringLiteral("Shop A"), 0, {}));
        TfrmMain w;
        openIn(w, path);
        w.activeSheet()->setText(2, 5, QStringLiteral("PEAR"));
        const QByteArray theirs = LargeWorkbook::file(65000, 2);
        replaceFromOutside(path, theirs);
        if (way != QLatin1String("answer"))
            PluWorkbookFiles::install(&endless);

        int ticks = 0;
        int ticksAtQuestion = -1;
        QTimer tick;
        connect(&tick, &QTimer::timeout, [&] { ++ticks; });
        Prompt::setMessageHandler([&](Prompt::Kind kind, const QString &, const QString &text,
                                      QMessageBox::StandardButtons) {
            if (kind == Prompt::Question) {
                questions << text;
                ticksAtQuestion = ticks;
            } else {
                messages << text;
            }
            return QMessageBox::No;
        });
        bool left = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            if (!left && way != QLatin1String("answer"))
                left = EndlessWorkbooks::leaveProgressBox(&w, way);
        });
        poll.start(20);
        tick.start(5);
        messages.clear();
        w.action("menuSave")->trigger();
        tick.stop();
        poll.stop();
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
        if (way == QLatin1String("answer")) {
            // Read whole: counted as it is now, the window served meanwhile.
            QCOMPARE(questions.size(), 1);
            QVERIFY2(questions.first().contains(QStringLiteral("the sheet \"B\" the file holds now and 517856 %1")
                                                    .arg(kOutside)),
                qPrintable(questions.first()));
            QVERIFY2(ticksAtQuestion >= 2, qPrintable(QString::number(ticksAtQuestion)));
        } else {
            QVERIFY(left);
            QVERIFY2(questions.isEmpty(), qPrintable(questions.join(QLatin1Char('\n'))));
            QVERIFY(!w.findChild<QProgressDialog *>(QStringLiteral("openProgress")));
        }
        QVERIFY(readAll(path) == theirs);
        QCOMPARE(w.currentFileName(), path);
        QCOMPARE(w.activeSheet()->displayText(2, 5), QStringLiteral("PEAR"));
        // Still an edit: closing asks to save it.
        PluWorkbookFiles::install(&files);
        questions.clear();
        answer = QMessageBox::No;
        Prompt::setMessageHandler([this](Prompt::Kind kind, const QString &, const QString &text,
                                      QMessageBox::StandardButtons) {
            if (kind == Prompt::Question)
                questions << text;
            return kind == Prompt::Question ? QMessageBox::Cancel : QMessageBox::Ok;
        });
        QVERIFY(!w.close());
        QCOMPARE(questions, QStringList{kSaveForm});
    }

    // A sheet saved as text, the text file then written by someone else:
    // the next save asks, and No keeps their file.
    void textFileChangedSinceSaved()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plu.txt"));
        TfrmMain w;
        w.engine().stopLinkTimer();
        w.activeSheet()->setText(2, 4, QStringLiteral("APPLE"));
        fileAnswer = path;
        w.action("menuSaveAs")->trigger();
        QCOMPARE(w.currentFileName(), path);
        QVERIFY(questions.isEmpty());
        const QByteArray theirs = readAll(path) + "\r\nMORE";
        rewriteInPlace(path, theirs);
        w.activeSheet()->setText(2, 5, QStringLiteral("PEAR"));
        w.action("menuSave")->trigger();
        QCOMPARE(questions, QStringList{QStringLiteral("The file %1 has been changed by someone else since it was saved "
                                                       "here. Saving replaces that version with what this window "
                                                       "shows.\n\nSave anyway?")
                                            .arg(QDir::toNativeSeparators(path))});
        QCOMPARE(readAll(path), theirs);
    }
};

QTEST_MAIN(TstPluFileChanged)
#include "tst_plufilechanged.moc"

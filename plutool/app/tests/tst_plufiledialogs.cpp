// The PLU sheet window's Save As through the real file dialog, and its save
// prompt, which asks only when the sheet holds something not in a file.
#include <QtTest>

#include <QAction>
#include <QTemporaryDir>

#include "DialogAnswers.h"
#include "ExcelWorkbookFiles.h"
#include "FileSizeLimit.h"
#include "GridSheet.h"
#include "ModalDriver.h"
#include "PluFrames.h"
#include "Prompt.h"
#include "PluTextFile.h"
#include "TestFiles.h"
#include "TfrmMain.h"

class TestPluFileDialogs : public QObject
{
    Q_OBJECT

    ExcelWorkbookFiles m_books;
    QStringList m_questions;
    QStringList m_messages;
    QString m_fileAnswer;

    void recordPrompts(QMessageBox::StandardButton answer)
    {
        Prompt::setMessageHandler([this, answer](Prompt::Kind kind, const QString &title, const QString &text,
                                      QMessageBox::StandardButtons) {
            (kind == Prompt::Question ? m_questions : m_messages) << title + '|' + text;
            return kind == Prompt::Question ? answer : QMessageBox::Ok;
        });
    }

private slots:
    void init()
    {
        PluWorkbookFiles::install(&m_books);
        m_questions.clear();
        m_messages.clear();
    }
    void cleanup()
    {
        Prompt::setMessageHandler({});
        Prompt::setFileHandler({});
        PluWorkbookFiles::install(nullptr);
    }

    // A bare name gets ".xls", the suffix of the only file type offered, and
    // goes out as a workbook; a name ending otherwise goes out as text. The
    // file dialog's overwrite question covers the completed name.
    void saveAs_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QStringList>("answers"); // buttons of the question, "cancel" for the dialog again
        QTest::addColumn<QString>("written");     // empty: nothing written
        QTest::addColumn<bool>("workbook");
        QTest::newRow("bare name") << "plu" << "" << QStringList{} << "plu.xls" << true;
        QTest::newRow("text name") << "plu.txt" << "" << QStringList{} << "plu.txt" << false;
        QTest::newRow("workbook name") << "plu.XLS" << "" << QStringList{} << "plu.XLS" << true;
        QTest::newRow("completed name exists, No") << "plu" << "plu.xls" << QStringList{"No", "cancel"} << ""
                                                   << true;
        QTest::newRow("completed name exists, Yes") << "plu" << "plu.xls" << QStringList{"Yes"} << "plu.xls"
                                                    << true;
    }
    void saveAs()
    {
        QFETCH(QString, typed);
        QFETCH(QString, existing);
        QFETCH(QStringList, answers);
        QFETCH(QString, written);
        QFETCH(bool, workbook);
        QTemporaryDir dir;
        if (!existing.isEmpty())
            writeFile(dir.filePath(existing), "old");
        TfrmMain w;
        w.engine().stopLinkTimer(); // no scale here
        w.activeSheet()->setText(2, 4, "APPLE");
        DialogAnswers user;
        user.type(dir.filePath(typed)).then(answers);
        ModalDriver driver([&](QDialog *modal) { user(modal); });
        const bool saved = w.SaveAs();
        QVERIFY2(user.unexpected.isEmpty(), qPrintable(user.unexpected.join('\n')));
        QVERIFY(user.done());
        QCOMPARE(user.seen.first(), QString("dialog|Save As|Excel File(*.xls)"));
        QCOMPARE(saved, !written.isEmpty());
        QCOMPARE(w.currentFileName(), written.isEmpty() ? QString() : dir.filePath(written));
        if (!existing.isEmpty() && existing != written)
            QCOMPARE(readAll(dir.filePath(existing)), QByteArray("old"));
        if (written.isEmpty())
            return;
        const QByteArray bytes = readAll(dir.filePath(written));
        if (workbook)
            QVERIFY(bytes.startsWith("\xD0\xCF\x11\xE0"));
        else
            QCOMPARE(bytes, PluTextFile::content(*w.activeSheet()));
    }

    // Yes in the save question, then the save dialog cancelled or a save
    // that fails (the disk full): New, Open, closing and Exit all stop, and
    // the edited sheet stays.
    void unfinishedSaveStopsTheCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("diskFull");
        for (const char *command : {"menuNew", "menuOpen", "close", "menuExit"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, dialog cancelled").arg(command))) << command << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, disk full").arg(command))) << command << true;
        }
    }
    void unfinishedSaveStopsTheCommand()
    {
        QFETCH(QString, command);
        QFETCH(bool, diskFull);
        QTemporaryDir dir;
        TfrmMain w;
        w.engine().stopLinkTimer(); // no scale here
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activeSheet()->setText(2, 4, "APPLE");
        DialogAnswers user;
        user.press(QMessageBox::Yes);
        if (diskFull)
            user.type(dir.filePath("plu.xls")).press(QMessageBox::Ok); // the error box
        else
            user.cancel();
        ModalDriver driver([&](QDialog *modal) { user(modal); });
        {
            std::unique_ptr<FileSizeLimit> full(diskFull ? new FileSizeLimit(512) : nullptr);
            if (command == "close")
                w.close();
            else
                w.action(command)->trigger();
        }
        QVERIFY2(user.unexpected.isEmpty(), qPrintable(user.unexpected.join('\n')));
        QVERIFY(user.done());
        QCOMPARE(user.seen.first(), QString("box|Save the current form?"));
        QVERIFY(w.isVisible());
        QCOMPARE(w.activeSheet()->displayText(2, 4), QString("APPLE"));
        QVERIFY(w.currentFileName().isEmpty());
        QVERIFY(!QFile::exists(dir.filePath("plu.xls"))); // no half-written file
    }

    void escapeInTheSaveQuestionStopsTheCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("menuNew") << "menuNew";
        QTest::newRow("upload") << "upload";
    }

    // Escape in the real save question is its Cancel: New and the upload
    // stop there (as Open and closing do), and the sheet stays as it was,
    // its looks too.
    void escapeInTheSaveQuestionStopsTheCommand()
    {
        QFETCH(QString, command);
        TfrmMain w;
        w.engine().stopLinkTimer(); // no scale here
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        GridSheet *sheet = w.activeSheet();
        sheet->setText(2, 4, "APPLE");
        sheet->setFormat(7, 4, ".0");
        QStringList seen;
        ModalDriver driver([&](QDialog *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            seen << (box ? box->text() : modal->windowTitle());
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        if (command == "upload")
            w.engine().menuUpLoadClick();
        else
            w.action(command)->trigger();
        QCOMPARE(seen, QStringList{"Save the current form?"});
        QVERIFY(w.isVisible());
        QCOMPARE(w.activeSheet(), sheet);
        QCOMPARE(sheet->displayText(2, 4), QString("APPLE"));
        QCOMPARE(sheet->cell(7, 4).format, QString(".0"));
        QVERIFY(!w.engine().busy());
        QCOMPARE(w.engine().pendingFrame(), PluFrames::linkFrame());
    }

    void promptAsksOnlyAfterEdits()
    {
        QTemporaryDir dir;
        recordPrompts(QMessageBox::Cancel); // a question would stop the command
        Prompt::setFileHandler([this](Prompt::FileKind, const QString &, const QString &, const QString &) {
            return m_fileAnswer;
        });
        TfrmMain w;
        w.engine().stopLinkTimer(); // no scale here
        w.action("menuNew")->trigger(); // a fresh sheet holds nothing to lose
        QVERIFY(m_questions.isEmpty());

        for (const char *name : {"a.xls", "b.xls"}) {
            w.activeSheet()->setText(2, 4, name);
            m_fileAnswer = dir.filePath(name);
            QVERIFY(w.SaveAs());
        }
        QVERIFY(m_questions.isEmpty()); // saved: nothing to lose
        for (const char *name : {"a.xls", "b.xls"}) {
            m_fileAnswer = dir.filePath(name);
            w.action("menuOpen")->trigger();
            QCOMPARE(w.currentFileName(), m_fileAnswer);
            QCOMPARE(w.activeSheet()->displayText(2, 4), QString(name));
        }
        QVERIFY2(m_questions.isEmpty(), qPrintable(m_questions.join('\n')));
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('\n')));

        // An edit after the open asks; Cancel keeps the sheet.
        w.activeSheet()->setText(2, 4, "PEAR");
        m_fileAnswer = dir.filePath("a.xls");
        w.action("menuOpen")->trigger();
        QCOMPARE(m_questions, QStringList{"Confirm|Save the current form?"});
        QCOMPARE(w.currentFileName(), dir.filePath("b.xls"));
        QCOMPARE(w.activeSheet()->displayText(2, 4), QString("PEAR"));
    }
};

QTEST_MAIN(TestPluFileDialogs)
#include "tst_plufiledialogs.moc"

// "Download data": the font question and the font creation before job 22.
#include <QElapsedTimer>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "ConfigFile.h"
#include "DownloadChoice.h"
#include "FirmwareFixture.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "ZQDownloadDataSelectDlg.h"
#include "ZQtestconnectionDialog.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "TestFiles.h"
#include "ZQCreateFontDialog.h"

class TestDownloadCommand : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;
    // Holds "title: text" for every prompt except the missing-library notice, in the order they
    // were shown.
    QStringList m_questions;
    // Reply given to every recorded prompt; each test sets it before acting.
    QMessageBox::StandardButton m_answer = QMessageBox::No;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // No scale library here: the font job ends at once, as a failed one does.
        ProgramDir::setPath(m_dir->path());
        // Creates the global appConfig in the temporary folder; cleanup deletes it and nulls the
        // pointer.
        openAppConfig(m_dir->filePath("SYSTEM.CFG"));
        m_questions.clear();
        Prompt::setMessageHandler([this](Prompt::Kind, const QString &title, const QString &text,
                                         QMessageBox::StandardButtons) {
            // The missing-library notice is answered without being recorded, so the expected lists
            // hold only font and firmware messages.
            if (text == QLatin1String("Missing DLL file"))
                return QMessageBox::Ok;
            m_questions << title + ": " + text;
            return m_answer;
        });
        downloadChoice = DownloadChoice();
    }

    void cleanup()
    {
        Prompt::setMessageHandler({});
        delete appConfig;
        appConfig = nullptr;
        ProgramDir::setPath(QString());
        downloadChoice = DownloadChoice();
    }

    void fontFilesOfTheChoice()
    {
        // Nothing chosen gives no names; double font gives these five in this order; adding single
        // font makes ten, and single font alone ends with 8H16.fnt.
        QCOMPARE(MainWindow::chosenFontFiles(), QStringList());
        downloadChoice.doubleFont = true;
        QCOMPARE(MainWindow::chosenFontFiles(),
                 (QStringList{"16H16.fnt", "Other.FNT", "24L24.FNT", "12L24.FNT", "HZWORD.FNT"}));
        downloadChoice.singleFont = true;
        QCOMPARE(MainWindow::chosenFontFiles().size(), 10);
        downloadChoice.doubleFont = false;
        QCOMPARE(MainWindow::chosenFontFiles().last(), QStringLiteral("8H16.fnt"));
    }

    void fontQuestion_data()
    {
        QTest::addColumn<bool>("doubleFont");
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("made");
        // The question is asked only when a double font is chosen and 16H16.fnt already exists;
        // fonts are attempted after Yes, or without asking when none exist, as in "none present".
        QTest::newRow("no font chosen") << false << true << int(QMessageBox::Yes) << false << false;
        QTest::newRow("present, No") << true << true << int(QMessageBox::No) << true << false;
        QTest::newRow("present, Yes") << true << true << int(QMessageBox::Yes) << true << true;
        QTest::newRow("none present") << true << false << int(QMessageBox::No) << false << true;
    }

    void fontQuestion()
    {
        QFETCH(bool, doubleFont);
        QFETCH(bool, present);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, made);
        MainWindow w;
        // MainWindow takes its work directory from the configuration in the temporary folder,
        // where the font files are looked for.
        QCOMPARE(appWorkDir, m_dir->path());
        if (present) {
            // An empty file is enough to count the font as present.
            QFile f(m_dir->filePath("16H16.fnt"));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        downloadChoice.doubleFont = doubleFont;
        m_answer = QMessageBox::StandardButton(answer);
        bool shown = false;
        QTimer probe;
        // The dialog shows and closes within createFontsBeforeDownload, so a timer sampling every
        // 20 ms during the call records whether it was ever visible.
        connect(&probe, &QTimer::timeout, [&] { shown = shown || w.fontDialog()->isVisible(); });
        probe.start(20);
        QElapsedTimer timer;
        timer.start();
        w.createFontsBeforeDownload();
        // Without the library no font is made, and that is said.
        QStringList expected;
        if (asked)
            expected << "Info: Do you want to regenerate the font";
        if (made)
            expected << "Warning: The font files 16H16.fnt, Other.FNT, 24L24.FNT, 12L24.FNT, HZWORD.FNT could not be "
                        "made in " + m_dir->path() + " (the scale library lacks this function).\nThey are not sent: "
                        "the scales keep the fonts they have, and the download shows them as failed.";
        QCOMPARE(m_questions, expected);
        // After a failed creation the five double-font names are kept as unmade, so the download
        // can report them as failed.
        QCOMPARE(ZQCommucationProcess::unmadeFontFiles().size(), made ? 5 : 0);
        QCOMPARE(shown, made);
        QVERIFY(!w.fontDialog()->isBusy());
        // Under 5 s shows that the failed font job ends at once instead of waiting out a timeout.
        QVERIFY(timer.elapsed() < 5000);
    }

    void commandAsksThenRunsJob22()
    {
        MainWindow w;
        QFile f(m_dir->filePath("16H16.fnt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Stores double font as chosen, so the choice dialog opens with it checked and OK
        // publishes it.
        appConfig->setValue("ChoiceDownLoad", "Download Double Font", true);
        QStringList seen;
        int job = -1;
        // Handles each modal as it opens: OK on the choice dialog, and on the job runner it
        // records the job type, then closes.
        ModalDriver driver([&](QDialog *modal) {
            seen << QString::fromLatin1(modal->metaObject()->className());
            if (auto *choice = qobject_cast<ZQDownloadDataSelectDlg *>(modal)) {
                choice->findChild<QPushButton *>("OKBtn")->click();
            } else if (auto *runner = qobject_cast<ZQtestconnectionDialog *>(modal)) {
                job = runner->jobType();
                runner->close();
            }
        });
        m_answer = QMessageBox::No;
        w.on_actionDownload_data_triggered();
        QVERIFY(!driver.timedOut());
        QCOMPARE(m_questions, QStringList{"Info: Do you want to regenerate the font"});
        QCOMPARE(seen.first(), QStringLiteral("ZQDownloadDataSelectDlg"));
        // Answering No to the regenerate question skips the font dialog, yet job 22 still runs.
        QVERIFY(!seen.contains("ZQCreateFontDialog"));
        QCOMPARE(job, 22);
        QVERIFY(downloadChoice.doubleFont);
    }

    // The factory part sends its firmware to every scale: a file the scales
    // cannot take stops the command with a message before any is linked.
    void factoryFirmwareIsCheckedFirst_data()
    {
        QTest::addColumn<QByteArray>("firmware"); // null: no such file
        QTest::addColumn<bool>("ini");            // facconfig.ini is there
        QTest::addColumn<QString>("message");     // %1: the file; empty: the batch starts
        // Only the Intel HEX file with facconfig.ini present lets the batch start and reach job
        // 22.
        QTest::newRow("Intel HEX") << intelHexFile(64) << true << "";
        QTest::newRow("text") << QByteArray("release notes\n") << true
                              << "Warning: The firmware file %1 is not an Intel HEX file: line 1 is not an Intel HEX"
                                 " record";
        QTest::newRow("missing") << QByteArray() << true << "Warning: Firmware file not found: FW\\Scale.hex";
        QTest::newRow("no facconfig.ini") << intelHexFile(64) << false
                                          << "Warning: The factory settings file %1 is missing";
    }
    void factoryFirmwareIsCheckedFirst()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(bool, ini);
        QFETCH(QString, message);
        // The tool file must exist for the factory choice to be offered, as tst_downloadselect's
        // defaults test shows.
        writeFile(m_dir->filePath("mendrix.exe"), "tool");
        if (ini)
            writeFile(m_dir->filePath("facconfig.ini"), "[factory]\nbinFilePath=FW\\Scale.hex\n");
        QVERIFY(QDir(m_dir->path()).mkpath("FW"));
        const QString file = m_dir->filePath("FW/Scale.hex");
        if (!firmware.isNull())
            writeFile(file, firmware);
        appConfig->setValue("ChoiceDownLoad", "DownLoad Factory", true);
        MainWindow w;
        int job = -1;
        ModalDriver driver([&](QDialog *modal) {
            if (auto *choice = qobject_cast<ZQDownloadDataSelectDlg *>(modal)) {
                choice->findChild<QPushButton *>("OKBtn")->click();
            } else if (auto *runner = qobject_cast<ZQtestconnectionDialog *>(modal)) {
                job = runner->jobType();
                runner->close();
            }
        });
        w.on_actionDownload_data_triggered();
        QVERIFY(!driver.timedOut());
        QVERIFY(downloadChoice.factory);
        QCOMPARE(m_questions,
            message.isEmpty() ? QStringList()
                              : QStringList{message.arg(ini ? file : m_dir->filePath("facconfig.ini"))});
        // Job 22 runs only when no message stops the command; otherwise the runner never opens and
        // job stays -1.
        QCOMPARE(job, message.isEmpty() ? 22 : -1);
    }

    void closedEarlyStillWaitsForTheFonts()
    {
        // The real library, beside a program directory of our own.
        const QString library = QCoreApplication::applicationDirPath() + "/libzqslabelscale.so";
        // Links the real library into the temporary program directory so MainWindow loads it
        // there, as the next check confirms.
        QVERIFY(QFile::link(library, m_dir->filePath("libzqslabelscale.so")));
        MainWindow w;
        QVERIFY(w.fontDialog()->worker().isLibraryLoaded());
        downloadChoice.doubleFont = true;
        downloadChoice.singleFont = true;
        // The user closes the window as soon as it shows, every time.
        int closes = 0;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            if (w.fontDialog()->isVisible()) {
                ++closes;
                w.fontDialog()->close();
            }
        });
        // A 0 ms timer fires whenever the event loop is idle, so the dialog is closed each time it
        // shows.
        closer.start(0);
        w.createFontsBeforeDownload();
        QVERIFY(closes >= 1);
        // Closing does not stop the job: the call returns only once the worker is idle, and all
        // ten font files then have content.
        QVERIFY(!w.fontDialog()->isBusy());
        for (int n = 0; n < 10; ++n)
            QVERIFY(QFileInfo(m_dir->filePath(ZQCommucationProcess::fontFileName(n))).size() > 0);
    }
};

QTEST_MAIN(TestDownloadCommand)
#include "tst_downloadcommand.moc"

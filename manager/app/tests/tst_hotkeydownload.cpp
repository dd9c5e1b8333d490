/*
 * Drives the main window and the scale link against an emulated TCP scale to check which hotkey
 * and label files reach it. Before each test, init builds a temporary program directory holding a
 * link to the scale library, a SYSTEM.CFG, a PLU file and the emulator, and points the global
 * appConfig and the Prompt handler at test objects; cleanup undoes these in reverse. One test
 * saves a hotkey sheet through the editor, sends it with a link worker and reads back the emulated
 * scale's hotkey table. The other runs the batch runner twice and compares the scale's state
 * before and after a newly named, empty cell file.
 */
#include <QElapsedTimer>
#include <QJsonArray>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "DownloadChoice.h"
#include "InputFileNameDlg.h"
#include "LinkPace.h"
#include "MainWindow.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "ScaleListModel.h"
#include "ScaleSim.h"
#include "SimScale.h"
#include "StepType.h"
#include "ZQCommucationProcess.h"
#include "ZQConfig.h"
#include "ZQtestconnectionDialog.h"
#include "ZqSetHotKey.h"
#include "TestFiles.h"

// Files of the scale table's cells on their way to an emulated scale: a
// hotkey sheet saved from the table reaches it, a file just named in a cell
// (still empty) never does.
class TestHotkeyDownload : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;
    // Owned here and published through the global appConfig while one test runs; cleanup clears
    // the global before destroying it.
    std::unique_ptr<ZQConfig> m_config;
    std::unique_ptr<ScaleSim> m_sim;
    // Texts of the message boxes the code raises; the handler in init collects them instead of
    // showing a dialog.
    QStringList m_messages;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Polls every 20 ms until the runner's batch is over and its link worker has stopped, and
    // returns false after 60 s; the closing 50 ms wait processes events still queued by the batch
    // before the caller inspects the log and icons.
    static bool waitForBatch(ZQtestconnectionDialog *runner)
    {
        QElapsedTimer t;
        t.start();
        while (runner->isBatchActive() || runner->linkWorker().isRunning()) {
            if (t.elapsed() > 60000)
                return false;
            QTest::qWait(20);
        }
        QTest::qWait(50);
        return true;
    }

private slots:
    void init()
    {
        // Without the library beside the test binary the test is skipped rather than failed.
        const QString library = QCoreApplication::applicationDirPath() + QStringLiteral("/libzqslabelscale.so");
        if (!QFile::exists(library))
            QSKIP("scale library stand-in not built");
        m_dir = std::make_unique<QTemporaryDir>();
        // ProgramDir points at the temporary directory, so the library is linked into it under the
        // same name.
        QVERIFY(QFile::link(library, path(QStringLiteral("libzqslabelscale.so"))));
        ProgramDir::setPath(m_dir->path());
        writeFile(path(QStringLiteral("SYSTEM.CFG")), "[PLU]\nHotkey Sheet Type=0\n");
        m_config = std::make_unique<ZQConfig>(path(QStringLiteral("SYSTEM.CFG")));
        appConfig = m_config.get();
        m_messages.clear();
        // Answers Ok to every prompt so no modal box blocks the test.
        Prompt::setMessageHandler([this](Prompt::Kind, const QString &, const QString &text, QMessageBox::StandardButtons) {
            m_messages << text;
            return QMessageBox::Ok;
        });
        m_sim = std::make_unique<ScaleSim>(path(QStringLiteral("sim")));
        QVERIFY(m_sim->addTcpScale(QStringLiteral("127.0.0.2"), 0));
        // Exposes the emulator's listening port in ZQSCALE_TCP_PORT for the TCP link.
        qputenv("ZQSCALE_TCP_PORT", QByteArray::number(m_sim->port()));
        writeFile(path(QStringLiteral("shop.txp")),
            "1\tApple\t101\t\t\t1250\r\n113\tPear\t102\t\t\t300\r\n224\tFig\t103\t\t\t5\r\n0\tLime\t104\t\t\t5\r\n");
    }
    void cleanup()
    {
        ZqSetHotKey::setRunHandler({});
        InputFileNameDlg::setRunHandler({});
        Prompt::setMessageHandler({});
        // The emulator goes first and the directory last, since the linked library, the config and
        // the emulator's files all live in it.
        m_sim.reset();
        appConfig = nullptr;
        m_config.reset();
        ProgramDir::setPath(QString());
        m_dir.reset();
    }

    void sheetReachesEmulatedScale()
    {
        // The editor is driven by its buttons instead of being shown: auto sort, then save, then
        // close as rejected.
        ZqSetHotKey::setRunHandler([](ZqSetHotKey &editor) {
            editor.findChild<QToolButton *>(QStringLiteral("KeyAutoSort_BTN"))->click();
            editor.findChild<QToolButton *>(QStringLiteral("SAVE_BTN"))->click();
            return int(QDialog::Rejected);
        });
        {
            MainWindow w;
            ScaleListModel *model = w.scaleModel();
            model->setData(model->index(0, ScaleListModel::ColPluFile), QStringLiteral("shop.txp"));
            model->setData(model->index(0, ScaleListModel::ColHotkeyFile), QStringLiteral("shop.key"));
            // The double click on the hotkey cell opens the editor through the handler above; the
            // success message proves shop.key was written.
            w.on_TABLEVW_SHOW_doubleClicked(model->index(0, ScaleListModel::ColHotkeyFile));
            QVERIFY(m_messages.contains(QStringLiteral("save hotkey File success.")));
            QVERIFY(w.loadHotkeyFile(path(QStringLiteral("shop.key"))));

            ZQCommucationProcess worker;
            QVERIFY(worker.isLibraryLoaded());
            // Asks for the hotkey step only, for the one scale at 127.0.0.2.
            worker.setParam(QStringLiteral("127.0.0.2"), QString(), 1, StepHotkeys);
            worker.resetFlags();
            worker.start();
            // The whole hotkey table goes in one call.
            QVERIFY(worker.wait(LinkPace::jobMs(1)));
        }
        const QJsonArray hotkeys = m_sim->scale(QStringLiteral("127.0.0.2"))->state().value(QStringLiteral("hotkeys")).toArray();
        // Worked example: key 1 holds 101, key 113 holds 102 and key 224 holds 103, matching the
        // first field of the Apple, Pear and Fig rows in shop.txp; Lime, with 0, lands on no key,
        // and every other key is 0.
        QCOMPARE(hotkeys.size(), 224);
        for (int k = 1; k <= 224; ++k) {
            const int expected = k == 1 ? 101 : k == 113 ? 102 : k == 224 ? 103 : 0;
            QCOMPARE(hotkeys.at(k - 1).toInt(), expected);
        }
    }

    // A double click on an empty hotkey or label cell names a new, empty
    // file. Sent as it is, it would set every key to none or leave the label
    // out unsaid: the scale keeps what it holds, the row is marked failed and
    // the log says why.
    void newCellFileLeavesTheScaleAlone_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("job");
        QTest::addColumn<QString>("line");
        QTest::newRow("hotkey file") << int(ScaleListModel::ColHotkeyFile) << int(StepHotkeys)
                                     << "Error: hotkey file fresh.key: it is empty";
        QTest::newRow("label D0") << int(ScaleListModel::ColLabelD0) << int(StepDownloadAll)
                                  << "Error: label file D0 fresh.scr: it holds no label";
    }
    void newCellFileLeavesTheScaleAlone()
    {
        QFETCH(int, column);
        QFETCH(int, job);
        QFETCH(QString, line);
        QByteArray keys;
        for (int k = 1; k <= 224; ++k)
            keys += QByteArray::number(k == 5 ? 102 : -1) + "\r\n";
        writeFile(path(QStringLiteral("shop.key")), keys);
        DownLabelComponent block {};
        block.width = 16;
        block.height = 8;
        writeFile(path(QStringLiteral("shop.scr")), "AL" + QByteArray(reinterpret_cast<const char *>(&block), sizeof block)
                + QByteArray(8, '\0') + QByteArray(16, '\x0F') + QByteArray(1024, '\1'));
        // downloadChoice is global; it is saved here and restored after the second batch, with
        // only the D0 label chosen meanwhile.
        const DownloadChoice saved = downloadChoice;
        downloadChoice = DownloadChoice();
        downloadChoice.labelD0 = true;
        // Types "fresh", so the emptied cell becomes fresh.key or fresh.scr.
        InputFileNameDlg::setRunHandler([](InputFileNameDlg &dialog) {
            dialog.findChild<QLineEdit *>(QStringLiteral("LE_FileName"))->setText(QStringLiteral("fresh"));
            QMetaObject::invokeMethod(&dialog, "on_Btn_OK_clicked");
            return int(QDialog::Accepted);
        });

        MainWindow w;
        ScaleListModel *model = w.scaleModel();
        model->item(0, ScaleListModel::ColSelected)->setCheckState(Qt::Checked);
        model->setData(model->index(0, ScaleListModel::ColScaleName), QStringLiteral("Counter"));
        model->setData(model->index(0, ScaleListModel::ColAddress), QStringLiteral("127.0.0.2"));
        model->setData(model->index(0, ScaleListModel::ColPluFile), QStringLiteral("shop.txp"));
        model->setData(model->index(0, ScaleListModel::ColHotkeyFile), QStringLiteral("shop.key"));
        model->setData(model->index(0, ScaleListModel::ColLabelD0), QStringLiteral("shop.scr"));
        ZQtestconnectionDialog *runner = w.batchRunner();
        runner->setJobType(job);
        runner->start();
        QVERIFY(waitForBatch(runner));
        runner->close();
        SimScale *scale = m_sim->scale(QStringLiteral("127.0.0.2"));
        const QJsonObject held = scale->state();
        // The first batch sends the real files, so the scale holds something to keep: key 5 is 102
        // after the hotkey job, and a "labels" entry keyed "6" exists only after the full
        // download.
        QCOMPARE(held.value(QStringLiteral("hotkeys")).toArray().at(4).toInt(), job == StepHotkeys ? 102 : 0);
        QCOMPARE(held.value(QStringLiteral("labels")).toObject().contains(QStringLiteral("6")), job == StepDownloadAll);

        model->setData(model->index(0, column), QString());
        // The double click on the emptied cell creates the new file, of size 0, in the work
        // directory.
        w.on_TABLEVW_SHOW_doubleClicked(model->index(0, column));
        const QString fresh = model->index(0, column).data().toString();
        QCOMPARE(QFileInfo(path(fresh)).size(), 0);
        runner->setJobType(job);
        runner->start();
        QVERIFY(waitForBatch(runner));
        downloadChoice = saved;

        const QJsonObject after = scale->state();
        // Even "sessions" is unchanged, so the second batch never talked to the scale.
        for (const char *key : {"sessions", "hotkeys", "labels", "frames"})
            QCOMPARE(after.value(QLatin1String(key)), held.value(QLatin1String(key)));
        QCOMPARE(runner->statusIcon(0), QStringLiteral("./Images/cancel.bmp"));
        const QString log = runner->logPlainText();
        QVERIFY2(log.contains("Label:Counter\nSerial No:127.0.0.2\n"), qPrintable(log));
        QVERIFY2(log.contains(line + "\nNothing was sent to this scale\n"), qPrintable(log));
        QVERIFY(!log.contains("OK!"));
        // The failure is reported only in the log and the status icon, never through a message
        // box.
        QVERIFY(m_messages.isEmpty());
        runner->close();
    }
};

QTEST_MAIN(TestHotkeyDownload)
#include "tst_hotkeydownload.moc"

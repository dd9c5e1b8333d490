// The link worker's master-data jobs against the scale emulator, through the
// real scale library, over TCP and a pseudo-terminal, short and long frames.
#include <QJsonArray>
#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

#include "DownloadChoice.h"
#include "ScaleLibrary.h"
#include "ScaleSim.h"
#include "SimScale.h"
#include "FakeLinkHost.h"
#include "LinkPace.h"
#include "LocalText.h"
#include "LocaleRun.h"
#include "StepReports.h"
#include "StepType.h"
#include "ZQCommucationProcess.h"
#include "MemorySettingsStore.h"

namespace {
using Host = FakeLinkHost;

// Builds a PLU record from a cleared one, so any field not set here keeps its cleared value. The
// name is turned into bytes by LocalText::toBytes, so the bytes follow the current locale's
// encoding.
TPLU plu(int lfCode, int price, const QString &name)
{
    TPLU p;
    clearPluRecord(&p);
    p.LFCode = lfCode;
    p.UnitPrice = price;
    const QByteArray n = LocalText::toBytes(name);
    // qstrncpy copies at most sizeof PluName - 1 bytes and always writes a terminator, so a long
    // name is cut rather than run past the field.
    qstrncpy(p.PluName, n.constData(), sizeof p.PluName);
    return p;
}

using Reports = StepReports;
}

class TestLinkWorkerSim : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Created in initTestCase and destroyed in cleanupTestCase, after the host is unregistered;
    // all test functions share the same emulated scales and their state.
    std::unique_ptr<ScaleSim> m_sim;
    // Registered as the LinkHost instance for the whole run. Each test assigns a fresh Host first,
    // so records from an earlier test never reach a later job.
    Host m_host;
    // The parameter block, the custom barcodes, the weight units and the
    // exchange rate.
    static constexpr int ParameterBlocks = 4;

    // Starts the job on the worker and blocks until it ends. The timeout grows with the host's
    // record count: in pluDownloadReachesScale, 6 PLUs + 1 message + 3 ads + 3 hotkeys + 4
    // parameter blocks give LinkPace::jobMs(17).
    void runJob(ZQCommucationProcess &w, const QString &address, int job)
    {
        // Any address outside 127.x.x.x counts as a serial port, as "COM7" does. Such an address
        // gets "9600" and 0, while a TCP address gets "0" and 1.
        const bool serial = !address.startsWith("127.");
        w.setParam(address, serial ? "9600" : "0", serial ? 0 : 1, job);
        w.resetFlags();
        w.start();
        // Each record of the host goes in at most one call; the parameter
        // part of a full download adds its blocks.
        const int records = m_host.plus.size() + m_host.messages.size() + m_host.ads.size()
            + m_host.hotkeys.size() + ParameterBlocks;
        // wait returns false when the timeout passes first, so a job that hangs fails the test
        // instead of blocking it.
        QVERIFY(w.wait(LinkPace::jobMs(records)));
    }

private slots:
    // Adds three TCP scales and one serial scale to the emulator. The TCP scales are told apart by
    // address, but all use the one port from m_sim->port(). The environment is set before any
    // worker exists. It points the scale library at that port and the serial directory, and allows
    // 3000 ms per answer.
    void initTestCase()
    {
        m_sim = std::make_unique<ScaleSim>(m_dir.filePath("sim"));
        QString error;
        QVERIFY2(m_sim->addTcpScale("127.0.0.2", 0, &error), qPrintable(error));
        QVERIFY2(m_sim->addTcpScale("127.0.0.3", 1, &error), qPrintable(error));
        QVERIFY2(m_sim->addTcpScale("127.0.0.4", 0, &error), qPrintable(error));
        const QString serialDir = m_dir.filePath("serial");
        QVERIFY2(!m_sim->addSerialScale("COM7", 1, serialDir, &error).isEmpty(), qPrintable(error));
        qputenv("ZQSCALE_TCP_PORT", QByteArray::number(m_sim->port()));
        qputenv("ZQSCALE_SERIAL_DIR", serialDir.toLocal8Bit());
        qputenv("ZQSCALE_TIMEOUT_MS", "3000");
        LinkHost::setInstance(&m_host);
    }
    void cleanupTestCase()
    {
        // Unregisters the host before the emulator goes, so nothing keeps pointing at this
        // object's member.
        LinkHost::setInstance(nullptr);
        m_sim.reset();
    }

    void pluDownloadReachesScale_data()
    {
        // The protocol column is the frame kind each scale was added with in initTestCase; the
        // test expects the worker to end up using that kind.
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("protocol");
        QTest::newRow("tcp short frames") << "127.0.0.2" << 0;
        QTest::newRow("tcp long frames") << "127.0.0.3" << 1;
        QTest::newRow("serial long frames") << "COM7" << 1;
    }
    void pluDownloadReachesScale()
    {
        QFETCH(QString, address);
        QFETCH(int, protocol);
        m_host = Host();
        // Codes 101 to 106 with prices 250 * i, so code 106 carries 1500, as checked below.
        for (int i = 1; i <= 6; ++i)
            m_host.plus << plu(100 + i, 250 * i, QStringLiteral("Article %1").arg(i));
        m_host.messages << "Line 1\r\nLine 2";
        m_host.ads << "Welcome" << "Fresh today" << "Open 8-20";
        // The "-1" entry is expected to land on the scale as 0 in the second slot.
        m_host.hotkeys << "101" << "-1" << "106";
        ZQCommucationProcess w;
        QVERIFY(w.isLibraryLoaded());
        Reports reports;
        reports.attach(w);
        runJob(w, address, StepPluDownload);
        QCOMPARE(w.protocol(), protocol);
        QCOMPARE(reports.lines.last(), QStringLiteral("finish"));
        // Exactly one success status and one ended link step (15): a duplicate report would fail
        // these counts.
        QCOMPARE(reports.lines.count("status 0 Finish"), 1);
        QCOMPARE(reports.lines.count("step 0 15"), 1);
        // Any "status 1" line is an error report, so none may appear.
        QVERIFY(reports.lines.filter("status 1").isEmpty());

        const QJsonObject state = m_sim->scale(address)->state();
        // One clear before the PLUs; the six PLUs reach this scale in two batches.
        QCOMPARE(state.value("pluClears").toInt(), 1);
        QCOMPARE(state.value("pluBatches").toInt(), 2);
        const QJsonObject plus = state.value("plu").toObject();
        QCOMPARE(plus.size(), 6);
        QCOMPARE(plus.value("103").toObject().value("PluName").toString(), QStringLiteral("Article 3"));
        QCOMPARE(plus.value("106").toObject().value("UnitPrice").toInt(), 1500);
        QCOMPARE(state.value("messages").toObject().value("0").toString(), QStringLiteral("Line 1\r\nLine 2"));
        QCOMPARE(state.value("adHead").toString(), QStringLiteral("Welcome"));
        // The first ad text becomes the head; the remaining texts are joined with CRLF into the
        // tail.
        QCOMPARE(state.value("adTail").toString(), QStringLiteral("Fresh today\r\nOpen 8-20"));
        const QJsonArray hotkeys = state.value("hotkeys").toArray();
        QCOMPARE(hotkeys.size(), 224);
        QCOMPARE(hotkeys.at(0).toInt(), 101);
        QCOMPARE(hotkeys.at(1).toInt(), 0);
        QCOMPARE(hotkeys.at(2).toInt(), 106);
        // The emulator sees the link closed once the job has ended.
        QVERIFY(!state.value("connected").toBool());
    }

    // Under a GB18030 locale the texts handed to the scale library (PLU
    // JSON, messages, advertising) are GB18030, as the scale's own library
    // takes them there; the emulator, under the same locale, reads them back.
    void gb18030TextsReachTheScale()
    {
        ZQ_UNDER_LOCALE("zh_CN.GB18030");
        // Checks that the locale took effect before any text is encoded, so the test cannot pass
        // under a different encoding by accident.
        QCOMPARE(LocalText::encodingName(), QStringLiteral("GB18030"));
        const QString apple = QString::fromUtf8("\xe8\x8b\xb9\xe6\x9e\x9c");
        m_host = Host();
        m_host.plus << plu(101, 250, apple);
        m_host.messages << apple + "\r\n2";
        m_host.ads << apple << QString::fromUtf8("\xe2\x82\xac");
        ZQCommucationProcess w;
        Reports reports;
        reports.attach(w);
        // Records: 1 PLU + 1 message + 2 ads + 4 parameter blocks, so the wait is
        // LinkPace::jobMs(8).
        runJob(w, "127.0.0.2", StepPluDownload);
        QVERIFY2(reports.lines.contains("status 0 Finish"), qPrintable(reports.lines.join('\n')));
        const QJsonObject state = m_sim->scale("127.0.0.2")->state();
        QCOMPARE(state.value("plu").toObject().value("101").toObject().value("PluName").toString(), apple);
        QCOMPARE(state.value("messages").toObject().value("0").toString(), apple + "\r\n2");
        QCOMPARE(state.value("adHead").toString(), apple);
        QCOMPARE(state.value("adTail").toString(), QString::fromUtf8("\xe2\x82\xac"));
    }

    void priceUpdateOverManyBatches()
    {
        m_host = Host();
        // Forty PLUs, so the price step has to send more than one batch; the emulator counts two.
        for (int i = 0; i < 40; ++i)
            m_host.plus << plu(500 + i, 10 + i, "P");
        ZQCommucationProcess w;
        Reports reports;
        reports.attach(w);
        runJob(w, "127.0.0.3", StepPriceUpdate);
        // The third and fourth reports must be the price step (16) starting (1) and then ending
        // (0), with nothing in between.
        QCOMPARE(reports.lines.mid(2, 2), QStringList({"step 1 16", "step 0 16"}));
        const QJsonObject state = m_sim->scale("127.0.0.3")->state();
        QCOMPARE(state.value("priceBatches").toInt(), 2);
        QVERIFY(reports.lines.contains("status 0 Finish"));
    }

    void refusedConnectAndFailedCall()
    {
        m_host = Host();
        m_host.plus << plu(1, 1, "A");
        SimScale *scale = m_sim->scale("127.0.0.4");
        scale->setRefuseConnect(true);
        {
            ZQCommucationProcess w;
            Reports reports;
            reports.attach(w);
            runJob(w, "127.0.0.4", StepPluUpdate);
            // The whole report list is compared. When the connect fails there are exactly these
            // four lines, with no "finish" line and no job step.
            QCOMPARE(reports.lines, QStringList({"status 0 Connect...", "step 1 15",
                                        "status 1 Connect Fail: the scale refused the connection", "step -1 15"}));
            // Nothing reached the scale, so there is nothing to list as changed.
            QVERIFY(w.scaleChanges().isEmpty());
        }
        // Cleared before the second block, otherwise its connect would be refused as well.
        scale->setRefuseConnect(false);
        {
            // After the type query and the clear, the PLU batch fails.
            scale->failCall(3);
            ZQCommucationProcess w;
            Reports reports;
            reports.attach(w);
            runJob(w, "127.0.0.4", StepPluDownload);
            QVERIFY2(reports.lines.contains("status 1 Download Plu Error: the scale refused it"),
                qPrintable(reports.lines.join(" | ")));
            // The failed job still closes in order: the job step fails, then the link step, then
            // "finish".
            QCOMPARE(reports.lines.mid(reports.lines.size() - 3), QStringList({"step -1 4", "step -1 15", "finish"}));
            // The clear took effect before the failing batch, so the summary reports the cleared
            // table with 0 of 1 sent.
            QCOMPARE(w.scaleChanges().text(), QStringLiteral("the PLU table was cleared and 0 of 1 PLUs were sent"));
        }
    }

    // A job whose step fails at the scale reports that step as failed, never
    // its end, and ends failed; its other parts are still sent.
    void partialFailuresFailTheJob_data()
    {
        // The failAt numbers count every request of the job. With this test's six PLUs, requests 3
        // and 4 are PLU batches, 5 is the message, 6 the ad header and 8 the hotkeys. Adding or
        // dropping a request moves these numbers.
        QTest::addColumn<int>("job");
        QTest::addColumn<int>("failAt"); // request number; 1 is the type query
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("text");
        QTest::newRow("4: PLU clear") << int(StepPluDownload) << 2 << int(StepPluUpdate) << "Clear PLU data Error";
        QTest::newRow("4: message") << int(StepPluDownload) << 5 << int(StepMessages) << "Download Message fail";
        QTest::newRow("4: advertising") << int(StepPluDownload) << 6 << int(StepAdvertising)
                                        << "Download Ad Header fail";
        QTest::newRow("4: hotkeys") << int(StepPluDownload) << 8 << int(StepHotkeys) << "Download Hotkey fail";
        QTest::newRow("8: hotkeys") << int(StepHotkeys) << 3 << int(StepHotkeys) << "Download Hotkey fail";
        QTest::newRow("16: prices") << int(StepPriceUpdate) << 2 << int(StepPriceUpdate) << "Update Price fail";
        QTest::newRow("18: parameters up") << int(StepParamsUp) << 2 << int(StepParamsUp)
                                           << "Upload Scale Config fail";
        QTest::newRow("19: parameter block") << int(StepParamsDown) << 2 << int(StepParamsDown)
                                             << "Download Scale Config fail";
        QTest::newRow("19: custom barcodes") << int(StepParamsDown) << 3 << int(StepParamsDown)
                                             << "DownLoad CustomBar Fail";
        QTest::newRow("22: PLU clear") << int(StepDownloadAll) << 2 << int(StepPluUpdate) << "Clear PLU data Error";
        QTest::newRow("22: custom barcodes") << int(StepDownloadAll) << 12 << int(StepParamsDown)
                                             << "DownLoad CustomBar Fail";
    }
    void partialFailuresFailTheJob()
    {
        QFETCH(int, job);
        QFETCH(int, failAt);
        QFETCH(int, step);
        QFETCH(QString, text);
        m_host = Host();
        for (int i = 1; i <= 6; ++i)
            m_host.plus << plu(300 + i, 10 * i, QStringLiteral("P%1").arg(i));
        m_host.messages << "Hello";
        m_host.ads << "Head" << "Tail";
        m_host.hotkeys << "301";
        MemorySettingsStore config;
        // Gives the parameter parts of jobs 19 and 22 a settings store to read.
        m_host.store = &config;
        // Only the PLU and function-settings parts of job 22 are chosen. The choice is reset to
        // its default after the run, so later tests see the default.
        downloadChoice = DownloadChoice();
        downloadChoice.plu = true;
        downloadChoice.functionSet = true;

        m_sim->scale("127.0.0.2")->failCall(failAt);
        ZQCommucationProcess w;
        Reports reports;
        reports.attach(w);
        runJob(w, "127.0.0.2", job);
        // Detached before config, a local, goes out of scope, so the host never keeps a pointer to
        // a destroyed store.
        m_host.store = nullptr;
        downloadChoice = DownloadChoice();
        const QStringList &lines = reports.lines;
        const QString all = lines.join(" | ");

        // Position of the failed step's report; later checks look only after it.
        const int failedAt = lines.indexOf(QStringLiteral("step -1 %1").arg(step));
        QVERIFY2(failedAt >= 0, qPrintable(all));
        QVERIFY2(lines.contains("status 1 " + text + ": the scale refused it"), qPrintable(all));
        // Once the step has failed, no success report for that step may follow.
        QVERIFY2(!lines.mid(failedAt).contains(QStringLiteral("step 0 %1").arg(step)), qPrintable(all));
        QVERIFY2(!lines.contains("status 0 Finish"), qPrintable(all));
        // The link step must not end successfully either, since the job failed.
        QVERIFY2(!lines.contains("step 0 15"), qPrintable(all));
        QCOMPARE(lines.mid(lines.size() - 3),
            QStringList({QStringLiteral("step -1 %1").arg(job), "step -1 15", "finish"}));
        // Messages, texts and hotkeys do not wait for each other.
        if (step == StepMessages || step == StepAdvertising)
            QCOMPARE(m_sim->scale("127.0.0.2")->state().value("hotkeys").toArray().at(0).toInt(), 301);
    }

    void cancelDuringHeldCall()
    {
        m_host = Host();
        m_host.plus << plu(1, 1, "A");
        ZQCommucationProcess w;
        Reports reports;
        reports.attach(w);
        m_sim->scale("127.0.0.2")->setHold(true);
        // Same setup as runJob's TCP case, but the test does not wait, so it can act while a call
        // is pending.
        w.setParam("127.0.0.2", "0", 1, StepPluDownload);
        w.resetFlags();
        w.start();
        // The scale holds the answer to the type query or the clear.
        QTRY_COMPARE_WITH_TIMEOUT(m_sim->heldCount("127.0.0.2"), 1, LinkPace::callsMs(3));
        QVERIFY(ScaleLibrary::breakTransfer());
        w.quit();
        // Only the close of the broken link is left.
        QVERIFY(w.wait(LinkPace::callsMs(1)));
        w.terminate();
        m_sim->scale("127.0.0.2")->setHold(false);
        m_sim->release("127.0.0.2");
        // The worker must report that a cancel was asked.
        QVERIFY(w.cancelRequested());
        // The link step is reported as failed, not ended.
        QVERIFY2(reports.lines.contains("step -1 15"), qPrintable(reports.lines.join(" | ")));
        QVERIFY(!reports.lines.contains("status 0 Finish"));
    }
};

QTEST_GUILESS_MAIN(TestLinkWorkerSim)
#include "tst_linkworker_sim.moc"

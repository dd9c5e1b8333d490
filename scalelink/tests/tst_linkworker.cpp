/*
 * Drives ZQCommucationProcess jobs against a scripted fake scale library and checks the exact
 * order of everything that happens. fakeEntries binds free functions that append each library call
 * to the log of the current FakeScale. record() appends each worker signal to that same log
 * through direct connections, so one list interleaves calls and reports as they occur. The global
 * scale pointer is set in init() and cleared in cleanup(), since the free functions have no other
 * way to reach the current fake. runJob runs one job on the worker thread to its end. FakeScale
 * can refuse one entry at a chosen call, and onPluBatch lets a test act in the middle of a job.
 */
#include <QMutex>
#include <QtTest>
#include <cstring>
#include <functional>

#include "FakeLinkHost.h"
#include "StepType.h"
#include "ZQCommucationProcess.h"

namespace {
// A scripted scale behind fake library entries; every call and every
// signal of the worker lands in one log, in order.
struct FakeScale
{
    // Guards the log lines, which are added from the worker thread. The test thread reads the log
    // only after wait().
    QMutex mutex;
    QStringList log;
    // The value fConnect returns. A nonzero value makes the worker report a connect failure.
    int connectResult = 0;
    // Handed back even when connecting fails, which is why the serial failure case logs
    // "disconnect 7".
    int connectHandle = 7;
    // Copied into the scale-type buffer. The worker reads its protocol from it: 1 here, and 0 when
    // the key is missing or the text is not JSON.
    QByteArray typeJson = "{\"Protocol\": 1}";
    QString failEntry;  // this entry answers -1 ...
    int failAt = 0;     // ... at its n-th call (0-based)
    // Per-entry call counts used by answer(). Tests clear it along with the log between runs so
    // that failAt counts from 0 again.
    QHash<QString, int> calls;
    QList<QByteArray> texts; // JSON and message texts handed over
    // One 84-int copy of the keys for each hotkey packet.
    QList<QVector<int>> hotkeyPackets;
    // Called after a PLU batch is logged and before it is answered, so a test can act while a
    // batch is still in flight.
    std::function<void()> onPluBatch;

    void add(const QString &line)
    {
        QMutexLocker lock(&mutex);
        log << line;
    }
    int answer(const QString &entry)
    {
        // n is the count before this call. With failEntry "plu" and failAt 1, batch 0 passes and
        // batch 1 is refused.
        const int n = calls[entry]++;
        return (entry == failEntry && n == failAt) ? -1 : 0;
    }
};
// The free entry functions reach the current FakeScale only through this pointer.
FakeScale *scale = nullptr;

int fConnect(const char *address, int portOrBaud, int *handle)
{
    scale->add(QStringLiteral("connect %1 %2").arg(address).arg(portOrBaud));
    *handle = scale->connectHandle;
    return scale->connectResult;
}
int fDisConnect(int handle)
{
    scale->add(QStringLiteral("disconnect %1").arg(handle));
    return scale->answer("disconnect");
}
int fGetScaleType(int, char *buffer, int size)
{
    // This call is not logged. qstrncpy cuts typeJson to the worker's buffer size and terminates
    // it.
    qstrncpy(buffer, scale->typeJson.constData(), size);
    return 0;
}
int fClearPLU(int)
{
    scale->add("clear");
    return scale->answer("clear");
}
int fDownLoadPLU(int, const char *json, int batch)
{
    scale->texts << QByteArray(json);
    // The number of "LFCode" keys in the JSON is the number of records in the batch, e.g. n=4 for
    // a full batch.
    scale->add(QStringLiteral("plu %1 n=%2").arg(batch).arg(QByteArray(json).count("\"LFCode\"")));
    if (scale->onPluBatch)
        scale->onPluBatch();
    return scale->answer("plu");
}
int fUpDatePrice(int, const char *json)
{
    scale->texts << QByteArray(json);
    scale->add(QStringLiteral("price n=%1").arg(QByteArray(json).count("\"LFCode\"")));
    return scale->answer("price");
}
int fDownLoadHotkey(int, const int *keys, int packet)
{
    // Reads 84 ints from the keys pointer, the packet size the hotkey checks compare against.
    scale->hotkeyPackets << QVector<int>(keys, keys + 84);
    scale->add(QStringLiteral("hotkey %1").arg(packet));
    return scale->answer("hotkey");
}
int fDownLoadMessage(int, int index, const char *text, int length, int *)
{
    // Keeps exactly length bytes, so the text needs no terminator.
    scale->texts << QByteArray(text, length);
    scale->add(QStringLiteral("message %1 len=%2").arg(index).arg(length));
    return scale->answer("message");
}
int fAdHead(int, const char *text, int length)
{
    scale->add(QStringLiteral("adhead %1").arg(QString::fromUtf8(text, length)));
    return scale->answer("adhead");
}
int fAdTail(int, const char *text, int length)
{
    // A CR LF between advertising tail lines is logged as '|', so two tails appear as "Tail 1|Tail
    // 2".
    scale->add(QStringLiteral("adtail %1").arg(QString::fromUtf8(text, length).replace("\r\n", "|")));
    return scale->answer("adtail");
}

ZqScaleEntries fakeEntries()
{
    ZqScaleEntries e;
    e.zqscaleConnect = fConnect;
    e.zqscaleDisConnect = fDisConnect;
    e.zqscaleGetScaleType = fGetScaleType;
    e.zqscaleClearPLUData = fClearPLU;
    e.zqscaleDownLoadPLU = fDownLoadPLU;
    e.zqscaleUpDatePrice = fUpDatePrice;
    e.zqscaleDownLoadHotkey = fDownLoadHotkey;
    e.zqscaleDownLoadMessage = fDownLoadMessage;
    e.zqscaleDownLoadAdHead = fAdHead;
    e.zqscaleDownLoadAdTail = fAdTail;
    return e;
}

TPLU plu(int lfCode, int price, const char *name = "P")
{
    TPLU p;
    // clearPluRecord resets the record first, so fields not set here keep its defaults. The name
    // is cut to fit PluName.
    clearPluRecord(&p);
    p.LFCode = lfCode;
    p.UnitPrice = price;
    qstrncpy(p.PluName, name, sizeof p.PluName);
    return p;
}

using FakeHost = FakeLinkHost;
}

class TestLinkWorker : public QObject
{
    Q_OBJECT
    std::unique_ptr<FakeScale> m_scale;
    FakeHost m_host;

    void record(ZQCommucationProcess &w)
    {
        // DirectConnection runs each lambda on the emitting thread at the moment of the emit, so
        // reports enter the log between the entry calls in the order they happen. Queued delivery
        // would wait for the test thread's event loop and land out of order.
        connect(&w, &ZQCommucationProcess::updateStatus, &w,
            [](bool flag, const QString &text) { scale->add(QStringLiteral("status %1 %2").arg(flag).arg(text)); },
            Qt::DirectConnection);
        connect(&w, &ZQCommucationProcess::updateStatusResult, &w,
            [](int result, int step) { scale->add(QStringLiteral("step %1 %2").arg(result).arg(step)); },
            Qt::DirectConnection);
        connect(&w, &ZQCommucationProcess::updateTotalPackage, &w,
            [](int n) { scale->add(QStringLiteral("total %1").arg(n)); }, Qt::DirectConnection);
        connect(&w, &ZQCommucationProcess::updateCurPackage, &w,
            [](int n) { scale->add(QStringLiteral("cur %1").arg(n)); }, Qt::DirectConnection);
        connect(&w, &ZQCommucationProcess::updateFinish, &w, [] { scale->add("finish"); }, Qt::DirectConnection);
    }
    // Runs one job on its own thread to the end and returns the log.
    QStringList runJob(ZQCommucationProcess &w, int job, const QString &portOrBaud = "0")
    {
        w.setParam(portOrBaud == "0" ? "127.0.0.2" : "COM3", portOrBaud, portOrBaud == "0" ? 1 : 0, job);
        w.resetFlags();
        w.start();
        // wait() has no time limit, so a job that never ends hangs the test.
        w.wait();
        // Returns a copy of the log, taken after the thread has ended.
        return m_scale->log;
    }

private slots:
    void init()
    {
        // A fresh scale and a fresh host for every test function, so call counts, failures and
        // host data never carry over.
        m_scale = std::make_unique<FakeScale>();
        scale = m_scale.get();
        m_host = FakeHost();
        LinkHost::setInstance(&m_host);
    }
    void cleanup()
    {
        LinkHost::setInstance(nullptr);
        scale = nullptr;
    }

    void pluJsonText()
    {
        TPLU p = plu(1234, 599, "Apples");
        qstrncpy(p.Code, "C1", sizeof p.Code);
        p.Tare = 0.5;
        p.PackageWeight = 2;
        p.Message2 = 3;
        // extra19 is left out of the JSON by pluObject.
        p.extra19 = "not sent";
        QJsonArray batch;
        batch.append(ZQCommucationProcess::pluObject(p));
        // Keys come out in alphabetical order with four-space indents, one object per record
        // inside an array.
        const QByteArray expected = "[\n"
                                    "    {\n"
                                    "        \"BarCode\": 0,\n"
                                    "        \"Code\": \"C1\",\n"
                                    "        \"Deptment\": 0,\n"
                                    "        \"LFCode\": 1234,\n"
                                    "        \"LabelId\": 0,\n"
                                    "        \"Message1\": 0,\n"
                                    "        \"Message2\": 3,\n"
                                    "        \"PackageType\": 0,\n"
                                    "        \"PackageWeight\": 2,\n"
                                    "        \"PluName\": \"Apples\",\n"
                                    "        \"QtyUnit\": 0,\n"
                                    "        \"Rebate\": 0,\n"
                                    "        \"ShlefTime\": 0,\n"
                                    "        \"Tare\": 0.5,\n"
                                    "        \"Tolerance\": 0,\n"
                                    "        \"UnitPrice\": 599,\n"
                                    "        \"WeightUnit\": 0\n"
                                    "    }\n"
                                    "]\n";
        QCOMPARE(ZQCommucationProcess::jsonText(batch), expected);

        // A 37-byte name without terminator is read as 37 bytes.
        TPLU full = plu(1, 1);
        // Filling all 37 bytes leaves no terminator, and pluObject still stops at 37 characters.
        std::memset(full.PluName, 'x', sizeof full.PluName);
        full.LFCode = 42;
        QCOMPARE(ZQCommucationProcess::pluObject(full).value("PluName").toString(), QString(37, 'x'));
    }

    void pluDownloadFullSequence()
    {
        // Five PLUs, sent in batches of 4 and 1.
        for (int i = 1; i <= 5; ++i)
            m_host.plus << plu(i, 100 * i);
        m_host.messages << "m0";
        m_host.ads << "Head" << "Tail 1" << "Tail 2";
        m_host.hotkeys << "5";
        ZQCommucationProcess w(fakeEntries());
        record(w);
        // Step numbers as they appear in the log: 15, 4, 3, 12, 11, 8, then 15 closes after the
        // disconnect.
        const QStringList log = runJob(w, StepPluDownload);
        QCOMPARE(log, QStringList({
            "status 0 Connect...", "step 1 15", "connect 127.0.0.2 0",
            "step 0 4",
            "status 0 Update PLU Data", "step 1 3", "clear",
            "total 2", "plu 0 n=4", "cur 1", "plu 1 n=1", "cur 2", "step 0 3",
            "status 0 Update MSG Data", "step 1 12", "total 1", "message 0 len=2", "cur 1", "step 0 12",
            "status 0 Update Ad Info Data", "step 1 11", "adhead Head", "adtail Tail 1|Tail 2", "step 0 11",
            "step 1 8", "total 3", "hotkey 0", "cur 1", "hotkey 1", "cur 2", "hotkey 2", "cur 3", "step 0 8",
            "disconnect 7", "status 0 Finish", "step 0 15", "finish",
        }));
        // The "Protocol": 1 in the type JSON was read during the job.
        QCOMPARE(w.protocol(), 1);
        // For TCP, the host's scaleId is the address. For serial it is port/baud, as
        // connectFailure checks.
        QCOMPARE(m_host.scaleId, QStringLiteral("127.0.0.2"));
        // The hotkey "5" is the first key of the first packet.
        QCOMPARE(m_scale->hotkeyPackets.first().first(), 5);
    }

    void pluBatches_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<QStringList>("expected");
        // The slice runs from just after "step 1 3" up to the disconnect. Batches hold at most 4
        // records: 0 records make no call, and 9 make calls of 4, 4 and 1.
        QTest::newRow("none") << 0 << QStringList({"total 0", "step 0 3"});
        QTest::newRow("four") << 4 << QStringList({"total 1", "plu 0 n=4", "cur 1", "step 0 3"});
        QTest::newRow("five") << 5 << QStringList({"total 2", "plu 0 n=4", "cur 1", "plu 1 n=1", "cur 2", "step 0 3"});
        QTest::newRow("nine") << 9
                              << QStringList({"total 3", "plu 0 n=4", "cur 1", "plu 1 n=4", "cur 2", "plu 2 n=1",
                                     "cur 3", "step 0 3"});
    }
    void pluBatches()
    {
        QFETCH(int, records);
        QFETCH(QStringList, expected);
        for (int i = 0; i < records; ++i)
            m_host.plus << plu(i + 1, 1);
        ZQCommucationProcess w(fakeEntries());
        record(w);
        const QStringList log = runJob(w, StepPluUpdate);
        const int from = log.indexOf("step 1 3") + 1;
        const int to = log.indexOf(QRegularExpression("disconnect .*"));
        QCOMPARE(log.mid(from, to - from), expected);
        // Every run still ends with finish.
        QCOMPARE(log.last(), QStringLiteral("finish"));
    }

    void priceUpdateBatches()
    {
        // 37 records against a price batch of 36 make two calls: 36, then 1.
        for (int i = 0; i < 37; ++i)
            m_host.plus << plu(1000 + i, 10 + i);
        ZQCommucationProcess w(fakeEntries());
        record(w);
        const QStringList log = runJob(w, StepPriceUpdate);
        const int from = log.indexOf("step 1 16");
        QCOMPARE(log.mid(from, 7),
            QStringList({"step 1 16", "total 2", "price n=36", "cur 1", "price n=1", "cur 2", "step 0 16"}));
        // Price updates send only LFCode and UnitPrice. The last record is 1036, with price 10 +
        // 36 = 46.
        QCOMPARE(m_scale->texts.last(), QByteArray("[\n    {\n        \"LFCode\": 1036,\n        \"UnitPrice\": 46\n    }\n]\n"));
        QVERIFY(log.contains("status 0 Finish"));
    }

    void hotkeyValues()
    {
        // Negative and non-numeric texts become 0, so only 12 and 7 survive, at positions 0 and 4.
        m_host.hotkeys << "12" << "-1" << "abc" << "0" << "7";
        ZQCommucationProcess w(fakeEntries());
        record(w);
        runJob(w, StepHotkeys);
        // Five hotkeys still produce three packets, and the third is all zeros.
        QCOMPARE(m_scale->hotkeyPackets.size(), 3);
        QVector<int> first(84, 0);
        first[0] = 12;
        first[4] = 7;
        QCOMPARE(m_scale->hotkeyPackets.at(0), first);
        QCOMPARE(m_scale->hotkeyPackets.at(2), QVector<int>(84, 0));
    }

    void connectFailure_data()
    {
        QTest::addColumn<QString>("portOrBaud");
        QTest::addColumn<bool>("disconnects");
        QTest::newRow("TCP") << "0" << false;
        QTest::newRow("serial") << "9600" << true;
    }
    void connectFailure()
    {
        QFETCH(QString, portOrBaud);
        QFETCH(bool, disconnects);
        // -2 gives the text "the scale did not answer in time".
        m_scale->connectResult = -2;
        ZQCommucationProcess w(fakeEntries());
        record(w);
        const QStringList log = runJob(w, StepPluDownload, portOrBaud);
        QStringList expected = {"status 0 Connect...", "step 1 15", "connect " + w.address() + " " + portOrBaud};
        // Only the serial link is disconnected after a failed connect.
        if (disconnects)
            expected << "disconnect 7";
        // The reason comes first, so that it stands before the link's end.
        expected << "status 1 Connect Fail: the scale did not answer in time" << "step -1 15";
        // Neither case emits finish, and the log ends at "step -1 15".
        QCOMPARE(log, expected);
        QVERIFY(w.isFinished());
        if (portOrBaud != "0")
            QCOMPARE(m_host.scaleId, QStringLiteral("COM3/9600"));
    }

    void failedSteps()
    {
        // A failed PLU batch fails job 3 and the link step, yet the run ends.
        m_host.plus << plu(1, 1) << plu(2, 2) << plu(3, 3) << plu(4, 4) << plu(5, 5);
        // The second PLU batch, the single fifth record, is refused.
        m_scale->failEntry = "plu";
        m_scale->failAt = 1;
        {
            ZQCommucationProcess w(fakeEntries());
            record(w);
            const QStringList log = runJob(w, StepPluUpdate);
            QCOMPARE(log.mid(log.indexOf("plu 1 n=1")),
                QStringList({"plu 1 n=1", "status 1 Download Plu Error: the scale refused it", "step -1 3",
                    "disconnect 7", "step -1 15", "finish"}));
            QCOMPARE(w.scaleChanges().text(), QStringLiteral("4 of 5 PLUs were sent"));
        }
        // Job 4 fails when its PLU batches fail, and sends nothing after them.
        m_scale->log.clear();
        // Counts are cleared so that failAt 1 again hits the second PLU batch.
        m_scale->calls.clear();
        m_host.ads << "A";
        {
            ZQCommucationProcess w(fakeEntries());
            record(w);
            const QStringList log = runJob(w, StepPluDownload);
            // Nothing from the advertising step is sent after the failed batch.
            QVERIFY(!log.filter("adhead").size());
            QCOMPARE(log.mid(log.indexOf("status 1 Download Plu Error: the scale refused it")),
                QStringList({"status 1 Download Plu Error: the scale refused it", "step -1 3", "step -1 4",
                    "disconnect 7", "step -1 15", "finish"}));
            QCOMPARE(w.scaleChanges().text(), QStringLiteral("the PLU table was cleared and 4 of 5 PLUs were sent"));
        }
        // A failed advertising head is reported; job 4 sends the rest and ends failed.
        m_scale->log.clear();
        m_scale->calls.clear();
        // The first advertising head call is refused.
        m_scale->failEntry = "adhead";
        m_scale->failAt = 0;
        {
            ZQCommucationProcess w(fakeEntries());
            record(w);
            const QStringList log = runJob(w, StepPluDownload);
            QCOMPARE(log.mid(log.indexOf("adhead A"), 3),
                QStringList({"adhead A", "status 1 Download Ad Header fail: the scale refused it", "step -1 11"}));
            // The tail is not sent once the head has failed.
            QVERIFY(!log.filter("adtail").size());
            QVERIFY(!log.contains("status 0 Finish"));
            QCOMPARE(log.mid(log.size() - 4), QStringList({"step -1 4", "disconnect 7", "step -1 15", "finish"}));
        }
        // A failed disconnect: "Data Send Fail", no finish.
        m_scale->log.clear();
        m_scale->calls.clear();
        // failAt is still 0, so the first disconnect fails.
        m_scale->failEntry = "disconnect";
        {
            ZQCommucationProcess w(fakeEntries());
            record(w);
            const QStringList log = runJob(w, StepLink);
            QCOMPARE(log.mid(log.size() - 3),
                QStringList({"disconnect 7", "status 1 Data Send Fail: the scale refused it", "step -1 15"}));
            QVERIFY(!w.isFinished());
        }
    }

    void cancelStopsAfterCurrentBatch()
    {
        for (int i = 0; i < 12; ++i)
            m_host.plus << plu(i + 1, 1);
        ZQCommucationProcess w(fakeEntries());
        record(w);
        // quit() runs inside the first PLU call, before that call answers.
        m_scale->onPluBatch = [&w] { w.quit(); };
        const QStringList log = runJob(w, StepPluUpdate);
        // Twelve records would take three batches, but only batch 0 is sent.
        QCOMPARE(log.filter(QRegularExpression("^plu ")), QStringList({"plu 0 n=4"}));
        // A cancel raises no error status, even though the steps end with -1.
        QVERIFY(log.filter("status 1").isEmpty());
        QCOMPARE(log.mid(log.indexOf("plu 0 n=4")),
            QStringList({"plu 0 n=4", "step -1 3", "disconnect 7", "step -1 15", "finish"}));
        // cancelRequested stays set after the run until resetFlags clears it.
        QVERIFY(w.cancelRequested());
        w.resetFlags();
        QVERIFY(!w.cancelRequested());
    }

    void connectionTestAndRestart()
    {
        // With no Protocol key, the link test reads protocol 0.
        m_scale->typeJson = "{\"Model\": \"x\"}";
        m_host.plus << plu(1, 1);
        ZQCommucationProcess w(fakeEntries());
        record(w);
        QCOMPARE(runJob(w, StepLink),
            QStringList({"status 0 Connect...", "step 1 15", "connect 127.0.0.2 0", "disconnect 7",
                "status 0 Finish", "step 0 15", "finish"}));
        QCOMPARE(w.protocol(), 0);
        // Started again without resetFlags: only the end is reported.
        m_scale->log.clear();
        w.start();
        w.wait();
        // A second start without resetFlags reports only the end.
        QCOMPARE(m_scale->log, QStringList({"finish"}));
        // A later scale that answers protocol 1 switches the same worker.
        m_scale->log.clear();
        m_scale->typeJson = "{\"Protocol\": 1}";
        // runJob calls resetFlags, so the full link step runs again and the protocol becomes 1.
        runJob(w, StepLink);
        QCOMPARE(w.protocol(), 1);
        // Text that is not JSON falls back to protocol 0.
        m_scale->typeJson = "not json";
        runJob(w, StepLink);
        QCOMPARE(w.protocol(), 0);
    }

    void unboundEntriesAreNeverCalled()
    {
        // A default ZqScaleEntries has nothing bound. The connect attempt reports the missing
        // function instead of calling through it.
        ZQCommucationProcess w{ZqScaleEntries()};
        record(w);
        QCOMPARE(runJob(w, StepPluDownload),
            QStringList({"status 0 Connect...", "step 1 15",
                "status 1 Connect Fail: the scale library lacks this function", "step -1 15"}));
        w.terminate(); // no open link, nothing bound: nothing to call
        ZQCommucationProcess bound(fakeEntries());
        // A bound worker that never connected makes no disconnect call on terminate either, as the
        // empty filter shows.
        bound.terminate();
        QVERIFY(m_scale->log.filter("disconnect").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLinkWorker)
#include "tst_linkworker.moc"

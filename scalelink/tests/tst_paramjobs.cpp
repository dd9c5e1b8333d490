// Function parameters down (job 19) and up (job 18) against the emulator.
#include <QSignalSpy>
#include <QtTest>

#include "FakeLinkHost.h"
#include "LinkPace.h"
#include "MemorySettingsStore.h"
#include "ScaleParamBlock.h"
#include "ScaleSim.h"
#include "ShortFrame.h"
#include "SimScale.h"
#include "StepType.h"
#include "ZQCommucationProcess.h"

namespace {
// The store the host hands to the jobs.
FakeLinkHost host;
// Owned here. useStore replaces it, and cleanup deletes it after each test function or data row.
// host.store points at the same object.
MemorySettingsStore *store = nullptr;

// Encodes the current store into a zeroed short frame and keeps the 256 bytes after the first
// three. Callers compare that block with the one the scale holds. It reads the global store, so
// useStore must have run.
QByteArray encodedBlock()
{
    uint8_t frame[ShortFrame::Size] = {0};
    encodeScaleParams(store, false, frame);
    return QByteArray(reinterpret_cast<const char *>(frame) + 3, 256);
}

// Deletes the previous store, builds a new one and writes each given value under the "Default"
// group. It then points the host at the new store, so no job sees the deleted one.
void useStore(const QVariantMap &defaults)
{
    delete store;
    store = new MemorySettingsStore;
    for (auto it = defaults.constBegin(); it != defaults.constEnd(); ++it)
        store->setValue(QStringLiteral("Default"), it.key(), it.value());
    host.store = store;
}

// Runs one job to its end; returns the step reports.
QList<QPair<int, int>> runJob(ZQCommucationProcess &worker, const QString &address, int job)
{
    // The spy is attached before start, so no step report emitted by the job is missed.
    QSignalSpy steps(&worker, &ZQCommucationProcess::updateStatusResult);
    // Every address in this file is a TCP scale, so the TCP arguments are fixed.
    worker.setParam(address, QStringLiteral("0"), 1, job);
    worker.resetFlags();
    worker.start();
    // Down: the parameter block and the custom barcodes; up: the block read.
    worker.wait(LinkPace::jobMs(2));
    QList<QPair<int, int>> out;
    // Each report becomes a (state, step) pair. The tests read state 0 as an ended step and -1 as
    // a failed one.
    for (const QList<QVariant> &s : steps)
        out << qMakePair(s.at(0).toInt(), s.at(1).toInt());
    return out;
}
}

class TestParamJobs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void downThenUpRoundTrips_data();
    void downThenUpRoundTrips();
    void refusedBlockSendsNoBarcodes();
    void storedFormatTheScaleCannotTakeSendsNothing_data();
    void storedFormatTheScaleCannotTakeSendsNothing();
    void uploadKeepsWhatFits();
    void freshScaleUploadsEveryValue();
    void weightUnitsAndExchangeRate();

private:
    QTemporaryDir m_dir;
    // Created in initTestCase and deleted in cleanupTestCase; all tests share the same scales.
    ScaleSim *m_sim = nullptr;
};

void TestParamJobs::initTestCase()
{
    // An invalid temporary directory would leave the emulator without a place for its files.
    QVERIFY(m_dir.isValid());
    m_sim = new ScaleSim(m_dir.filePath(QStringLiteral("sim")));
    QVERIFY(m_sim->addTcpScale(QStringLiteral("127.0.0.2"), 0));
    QVERIFY(m_sim->addTcpScale(QStringLiteral("127.0.0.3"), 1));
    QVERIFY(m_sim->addTcpScale(QStringLiteral("127.0.0.4"), 0));
    // Only the TCP port is set, because every scale in this file is a TCP scale.
    qputenv("ZQSCALE_TCP_PORT", QByteArray::number(m_sim->port()));
    LinkHost::setInstance(&host);
}

void TestParamJobs::cleanupTestCase()
{
    LinkHost::setInstance(nullptr);
    delete m_sim;
}

// Runs after each test function and each data row. It frees the store and detaches the host from
// it. It also resets the rate, so the exchange rate set in weightUnitsAndExchangeRate does not
// reach other tests.
void TestParamJobs::cleanup()
{
    delete store;
    store = nullptr;
    host.store = nullptr;
    host.rate = 0;
}

void TestParamJobs::downThenUpRoundTrips_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("short frames") << QStringLiteral("127.0.0.2");
    QTest::newRow("long frames") << QStringLiteral("127.0.0.3");
}

void TestParamJobs::downThenUpRoundTrips()
{
    QFETCH(QString, address);
    // The values include negatives, a number above 16 bits, a four-digit password and custom
    // barcode fields. The round trip below shows which of them survive the scale's block.
    const QVariantMap given{{"Heat time", -5}, {"Align", -5}, {"Weight unit flag", 0x1ABC}, {"AD value", 40000},
                            {"UnLock account password", "0815"}, {"Lock price", false}, {"Barcode99", "2DDLLLLLPPPPPC"},
                            {"Power on Auto Print", true}, {"ChkSYS_67_34", true}, {"All weight LabelType", "E1"},
                            {"Barcode101", "DDLLLLLWWWWWC"}, {"weightDecimals101", 3}};
    useStore(given);
    ZQCommucationProcess worker;
    QVERIFY(worker.isLibraryLoaded());

    const QList<QPair<int, int>> down = runJob(worker, address, StepParamsDown);
    QVERIFY(down.contains(qMakePair(0, int(StepParamsDown))));
    // The link step ends last, after the parameter step has ended.
    QCOMPARE(down.last(), qMakePair(0, int(StepLink)));
    SimScale *scale = m_sim->scale(address);
    // The scale holds exactly the bytes the store encodes to, compared from block offset 5 onward.
    QCOMPARE(scale->paramBlock().mid(5).toHex(' '), encodedBlock().mid(5).toHex(' '));
    const QJsonArray barcodes = scale->state().value(QStringLiteral("customBarcodes")).toArray();
    // Ten custom barcodes are sent, ending at BarID 110; entries never stored go out with an empty
    // format. Barcode99 is not among them: it travels in the parameter block and comes back
    // through it below.
    QCOMPARE(barcodes.size(), 10);
    const QJsonObject first = barcodes.first().toObject();
    QCOMPARE(first.value(QStringLiteral("BarFormat")).toString(), QStringLiteral("DDLLLLLWWWWWC"));
    QCOMPARE(first.value(QStringLiteral("BarKind")).toInt(), 13);
    // OffsetLen matches the weightDecimals101 value of 3.
    QCOMPARE(first.value(QStringLiteral("OffsetLen")).toInt(), 3);
    QCOMPARE(barcodes.last().toObject().value(QStringLiteral("BarFormat")).toString(), QString());
    QCOMPARE(barcodes.last().toObject().value(QStringLiteral("BarID")).toInt(), 110);

    // Job 18 brings the block back into an empty store.
    useStore({});
    const QList<QPair<int, int>> up = runJob(worker, address, StepParamsUp);
    QCOMPARE(up.last(), qMakePair(0, int(StepLink)));
    // A negative value comes back unchanged from the scale's block.
    QCOMPARE(store->intValue(QStringLiteral("Default"), QStringLiteral("Heat time")), -5);
    QCOMPARE(store->stringValue(QStringLiteral("Default"), QStringLiteral("Barcode99")),
             QStringLiteral("2DDLLLLLPPPPPC"));
    // Re-encoding the uploaded store gives the bytes the scale holds, so down and up round-trip.
    QCOMPARE(encodedBlock().mid(5).toHex(' '), scale->paramBlock().mid(5).toHex(' '));
}

void TestParamJobs::refusedBlockSendsNoBarcodes()
{
    const QString address = QStringLiteral("127.0.0.4");
    useStore({});
    ZQCommucationProcess worker;
    QSignalSpy status(&worker, &ZQCommucationProcess::updateStatus);
    m_sim->scale(address)->failCall(2); // the scale type, then the block
    const QList<QPair<int, int>> steps = runJob(worker, address, StepParamsDown);
    // The parameter step fails and the link step fails last.
    QVERIFY(steps.contains(qMakePair(-1, int(StepParamsDown))));
    QCOMPARE(steps.last(), qMakePair(-1, int(StepLink)));
    bool reported = false;
    for (const QList<QVariant> &s : status)
        reported |= s.at(0).toBool()
            && s.at(1).toString() == QStringLiteral("Download Scale Config fail: the scale refused it");
    QVERIFY(reported);
    // After the refused block no custom barcode list ever reached the scale.
    QVERIFY(m_sim->scale(address)->state().value(QStringLiteral("customBarcodes")).isNull());
}

void TestParamJobs::storedFormatTheScaleCannotTakeSendsNothing_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("message");
    // %1 is filled with the row's key in the test function, through message.arg(key).
    const QString format = QStringLiteral("The format of %1 cannot be sent to the scale");
    const QString value = QStringLiteral("The value of %1 cannot be sent to the scale");
    QTest::newRow("symbol without a byte") << QVariantMap{{"Barcode99", "DD@LL"}} << "Barcode99" << format;
    QTest::newRow("weight decimals past 3")
        << QVariantMap{{"Barcode99", "DDWWWWW"}, {"weightDecimals99", 5}} << "Barcode99" << format;
    QTest::newRow("seven fields in a later barcode") << QVariantMap{{"Barcode105", "1234567"}} << "Barcode105"
                                                     << format;
    // Sent, these would lock the scale with 0000 and 7295.
    QTest::newRow("password of letters") << QVariantMap{{"UnLock system password", "abcd"}}
                                         << "UnLock system password" << value;
    QTest::newRow("negative password") << QVariantMap{{"UnLock tare password", "-1"}} << "UnLock tare password"
                                       << value;
    QTest::newRow("number past its range") << QVariantMap{{"Package torlance", 0}} << "Package torlance" << value;
    QTest::newRow("list entry past the list") << QVariantMap{{"Print direction", 4}} << "Print direction" << value;
}

// A settings file edited by hand can hold a value the dialog would refuse:
// the download stops before the first frame and says which key.
void TestParamJobs::storedFormatTheScaleCannotTakeSendsNothing()
{
    QFETCH(QVariantMap, stored);
    QFETCH(QString, key);
    QFETCH(QString, message);
    const QString address = QStringLiteral("127.0.0.4");
    useStore(stored);
    const int before = m_sim->scale(address)->state().value(QStringLiteral("paramDownloads")).toInt();
    ZQCommucationProcess worker;
    QSignalSpy status(&worker, &ZQCommucationProcess::updateStatus);
    const QList<QPair<int, int>> steps = runJob(worker, address, StepParamsDown);
    QVERIFY(steps.contains(qMakePair(-1, int(StepParamsDown))));
    // The step must fail without ever reporting success.
    QVERIFY(!steps.contains(qMakePair(0, int(StepParamsDown))));
    QCOMPARE(steps.last(), qMakePair(-1, int(StepLink)));
    QCOMPARE(m_sim->scale(address)->state().value(QStringLiteral("paramDownloads")).toInt(), before);
    bool reported = false;
    for (const QList<QVariant> &s : status)
        reported |= s.at(0).toBool()
            && s.at(1).toString() == message.arg(key);
    QVERIFY(reported);
}

// Job 18 keeps what fits its field and names the rest, whose stored values
// stay: the bytes the scale holds for a password that is no four digits
// never reach the pages.
void TestParamJobs::uploadKeepsWhatFits()
{
    const QString address = QStringLiteral("127.0.0.2");
    useStore({{"UnLock system password", "1111"}, {"Package torlance", 7}, {"Rounding", 1}});
    // Starts from the block the store encodes to, so only the bytes changed below differ. Indices
    // count within the 256-byte block, after the three frame bytes.
    QByteArray block = encodedBlock();
    block[5] = 0;              // Package torlance 0
    block[27] = char(0xAB);    // system password bytes that are no BCD
    block[28] = char(0xCD);
    block[36] = 9;             // Rounding 9
    block[55] = 0x72;          // tare password 7295
    block[56] = char(0x95);
    m_sim->scale(address)->setParamBlock(block);
    ZQCommucationProcess worker;
    QSignalSpy status(&worker, &ZQCommucationProcess::updateStatus);
    const QList<QPair<int, int>> steps = runJob(worker, address, StepParamsUp);
    // The step fails because some values were refused, although the others were still taken.
    QVERIFY(steps.contains(qMakePair(-1, int(StepParamsUp))));
    QCOMPARE(steps.last(), qMakePair(-1, int(StepLink)));
    bool reported = false;
    for (const QList<QVariant> &s : status)
        reported |= s.at(0).toBool()
            && s.at(1).toString() == QStringLiteral("These settings of the scale do not fit their fields and were "
                                                    "not taken: Package torlance, UnLock system password");
    QVERIFY(reported);
    const QString g = QStringLiteral("Default");
    // Refused values leave the stored ones in place: 1111 and 7 remain.
    QCOMPARE(store->stringValue(g, QStringLiteral("UnLock system password")), QStringLiteral("1111"));
    QCOMPARE(store->intValue(g, QStringLiteral("Package torlance")), 7);
    // Values that fit are taken: Rounding becomes 9 and the tare password 7295.
    QCOMPARE(store->intValue(g, QStringLiteral("Rounding")), 9);
    QCOMPARE(store->stringValue(g, QStringLiteral("UnLock tare password")), QStringLiteral("7295"));
}

// A scale that never had a download holds its factory parameters, and every
// one of them fits its field: the upload names nothing and succeeds.
void TestParamJobs::freshScaleUploadsEveryValue()
{
    const QString address = QStringLiteral("127.0.0.5");
    // Added here, so no earlier test has sent this scale a download. The test has no data rows, so
    // the address is added only once.
    QVERIFY(m_sim->addTcpScale(address, 0));
    useStore({});
    ZQCommucationProcess worker;
    QSignalSpy status(&worker, &ZQCommucationProcess::updateStatus);
    const QList<QPair<int, int>> steps = runJob(worker, address, StepParamsUp);
    QVERIFY(steps.contains(qMakePair(0, int(StepParamsUp))));
    QVERIFY(!steps.contains(qMakePair(-1, int(StepParamsUp))));
    for (const QList<QVariant> &s : status)
        QVERIFY2(!s.at(1).toString().contains(QStringLiteral("do not fit")), qPrintable(s.at(1).toString()));
    // A value the scale held from the start, read back into the empty store.
    QCOMPARE(store->stringValue(QStringLiteral("Default"), QStringLiteral("UnLock system password")),
             QStringLiteral("4725"));
}

void TestParamJobs::weightUnitsAndExchangeRate()
{
    // Weight units live in their own group, keyed by the unit number. Only units 0 and 24 are
    // stored here.
    useStore({});
    store->setValue(QStringLiteral("User Weight Unit"), QStringLiteral("0"), QStringLiteral("kg"));
    store->setValue(QStringLiteral("User Weight Unit"), QStringLiteral("24"), QStringLiteral("斤"));
    host.rate = 1375;
    ZQCommucationProcess worker;
    QSignalSpy steps(&worker, &ZQCommucationProcess::updateStatusResult);
    int handle = 0;
    // Calls the worker's functions directly on a handle it opens itself, without starting the job
    // thread.
    QCOMPARE(worker.entries().zqscaleConnect("127.0.0.2", 0, &handle), 0);
    QCOMPARE(worker.downloadWeightUnits(handle), 0);
    QCOMPARE(worker.downloadExchangeRate(handle), 0);
    QCOMPARE(worker.entries().zqscaleDisConnect(handle), 0);
    // Both calls together produce only two reports, the weight-unit step starting (1) and then
    // ending (0); the exchange rate adds no report of its own.
    QCOMPARE(steps.count(), 2);
    QCOMPARE(steps.at(0), (QList<QVariant>{1, int(StepWeightUnits)}));
    QCOMPARE(steps.at(1), (QList<QVariant>{0, int(StepWeightUnits)}));
    const QJsonObject state = m_sim->scale(QStringLiteral("127.0.0.2"))->state();
    const QJsonObject units = state.value(QStringLiteral("weightUnits")).toObject();
    // All 25 unit slots, WeightUnit0 to WeightUnit24, are sent, whether or not they were stored.
    QCOMPARE(units.size(), 25);
    QCOMPARE(units.value(QStringLiteral("WeightUnit0")).toString(), QStringLiteral("kg"));
    QCOMPARE(units.value(QStringLiteral("WeightUnit1")).toString(), QString()); // never set: empty text
    QCOMPARE(units.value(QStringLiteral("WeightUnit24")).toString(), QStringLiteral("斤"));
    // The rate comes from host.rate, which cleanup sets back to 0.
    QCOMPARE(state.value(QStringLiteral("exchangeRate")).toInt(), 1375);
}

QTEST_GUILESS_MAIN(TestParamJobs)
#include "tst_paramjobs.moc"

// Drives every entry of libzqslabelscale.so against the emulator over TCP
// and over pseudo-terminals, and checks what the emulator recorded.
#include "LongFrame.h"
#include "ScaleLibrary.h"
#include "ScaleMarkers.h"
#include "ScaleSim.h"
#include "ShortFrame.h"
#include "SimScale.h"
#include "ZqWire.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QTcpSocket>
#include <QtTest>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {
// Holds what the progress callbacks report, in call order, so a test can compare the whole
// sequence after a library call returns. thread keeps the id of the last thread that called
// onFile, so a test can check that callbacks ran on the caller's thread.
struct Progress {
    QStringList names;
    QList<int> current;
    QList<int> totals;
    std::thread::id thread;
};
// Shared by onSale, onFile and onFirmware, so its lists mix sale and file progress unless
// resetProgress runs between the calls being checked.
Progress g_progress;
// One object per sale record, in delivery order. A text that does not parse as a JSON object shows
// up as an empty object, so the comparison with the seeded records still catches it.
QList<QJsonObject> g_sales;
// Thread id of the most recent onSale call; everyEntry compares it with the test thread.
std::thread::id g_saleThread;

// Sale callback given to zqscaleUploadSaleData. Each call appends the parsed record and its
// position out of the total; for example, the third of five records appends 3 to current and 5 to
// totals.
void onSale(const char *json, int current, int total)
{
    g_sales << QJsonDocument::fromJson(QByteArray(json)).object();
    g_progress.current << current;
    g_progress.totals << total;
    g_saleThread = std::this_thread::get_id();
}

// File-progress callback for font creation and custom font download. Names pile up across calls,
// so the tests only look at the last name seen.
void onFile(const char *name, int current, int total)
{
    g_progress.names << QString::fromLocal8Bit(name);
    g_progress.current << current;
    g_progress.totals << total;
    g_progress.thread = std::this_thread::get_id();
}

// The first two arguments are ignored and only the step counts are kept; everyEntry expects steps
// 1, 2 and 3, each out of 3.
void onFirmware(int, int, int current, int total)
{
    g_progress.current << current;
    g_progress.totals << total;
}

// Must run before each call whose callbacks are checked, because the lists only grow. It clears
// the progress record and the sales list but leaves g_saleThread as it was.
void resetProgress()
{
    g_progress = Progress();
    g_sales.clear();
}

// Builds deterministic bytes; different seeds give different contents, so a block stored in the
// wrong place shows up. For example, seed 3 gives 3, 10, 17, …, and index 37 gives (259 + 3) &
// 0xFF = 6.
QByteArray pattern(int n, int seed)
{
    // Zero-filled to full size first so the loop can write every index; n of zero gives an empty
    // array.
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char((i * 7 + seed) & 0xFF);
    return b;
}

// Builds a minimal PLU record whose Code is the decimal text of its LFCode; for example, plu(3,
// "x", 300) has Code "3".
QJsonObject plu(int lf, const QString &name, int price)
{
    return QJsonObject{{QStringLiteral("LFCode"), lf}, {QStringLiteral("PluName"), name},
                       {QStringLiteral("UnitPrice"), price}, {QStringLiteral("Code"), QString::number(lf)}};
}

// Returns indented UTF-8 text. Callers pass constData() of this temporary, which stays valid until
// the end of the full expression that makes the library call.
QByteArray json(const QJsonArray &a)
{
    return QJsonDocument(a).toJson(QJsonDocument::Indented);
}
}

// Qt Test case in which each private slot is one test and each _data slot feeds rows to the slot
// of the same name. initTestCase builds the emulator and loads the library once, so every test
// shares the same scales and whatever state earlier tests left on them.
class TestScaleSim : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyEntry_data();
    void everyEntry();
    void breakDuringHeldCall_data();
    void breakDuringHeldCall();
    void openLinksCounted();
    void connectRefused_data();
    void connectRefused();
    void linkClosedByTheScale_data();
    void linkClosedByTheScale();
    void writeToAClosedLinkIsAFailure();
    void holdFromARequest();
    void badFramesRefused_data();
    void badFramesRefused();
    void faultKnobs();
    void garbledStreamIsAnsweredAndDropped();
    void badArguments();
    void traceLog();
    void stateAndEventFiles();
    void salesClaimPastTheBound_data();
    void salesClaimPastTheBound();
    void eventsFileStaysBounded();
    void fileLargerThanAScaleTakes();

private:
    // The manager entry table; it is valid only after initTestCase has loaded m_library.
    const ZqScaleEntries &e() const { return m_library->entries(); }
    // Returns the handle on success and the library's result code otherwise. The tests treat only
    // a positive return as a handle.
    int connectTo(const QString &address, int baud);
    // Sends a frame as the scale's variant asks.
    QByteArray frameFor(int protocol, uint8_t command, uint32_t index, const QByteArray &payload) const;

    // Holds the emulator data, serial directory, work directory, config, trace and firmware files;
    // QTemporaryDir removes it by default when the test object goes away.
    QTemporaryDir m_dir;
    // Owns every simulated scale; deleted last in cleanupTestCase.
    ScaleSim *m_sim = nullptr;
    // Manager entry set, reached through e().
    ScaleLibrary *m_library = nullptr;
    // Editor entry set; only it carries the custom font entries used in everyEntry.
    ScaleLibrary *m_editorLibrary = nullptr;
    // Work directory written into SYSTEM.CFG; font library creation writes its files here.
    QString m_workDir;
};

void TestScaleSim::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The emulator keeps its files under the "sim" subfolder, where statePath and eventsPath later
    // point.
    m_sim = new ScaleSim(m_dir.filePath(QStringLiteral("sim")));
    QString error;
    QVERIFY2(m_sim->addTcpScale(QStringLiteral("127.0.0.2"), 0, &error), qPrintable(error));
    QVERIFY2(m_sim->addTcpScale(QStringLiteral("127.0.0.3"), 1, &error), qPrintable(error));
    // Three more protocol-0 TCP scales serve the hold, refusal, fault and file tests, so those
    // knobs and counters stay off the scales that everyEntry checks in full.
    for (const QString &name : {QStringLiteral("127.0.0.4"), QStringLiteral("127.0.0.5"), QStringLiteral("127.0.0.6")})
        QVERIFY2(m_sim->addTcpScale(name, 0, &error), qPrintable(error));
    const QString serialDir = m_dir.filePath(QStringLiteral("serial"));
    // A non-empty return counts as success; on failure the error text goes into the test message.
    QVERIFY2(!m_sim->addSerialScale(QStringLiteral("COM7"), 0, serialDir, &error).isEmpty(), qPrintable(error));
    QVERIFY2(!m_sim->addSerialScale(QStringLiteral("ttyZQ1"), 1, serialDir, &error).isEmpty(), qPrintable(error));
    QVERIFY2(!m_sim->addSerialScale(QStringLiteral("ttyZQ2"), 0, serialDir, &error).isEmpty(), qPrintable(error));
    // The library takes its TCP port, serial directory and time-out from the environment. Tests
    // that shorten ZQSCALE_TIMEOUT_MS set it back to 3000 afterwards.
    qputenv("ZQSCALE_TCP_PORT", QByteArray::number(m_sim->port()));
    qputenv("ZQSCALE_SERIAL_DIR", serialDir.toLocal8Bit());
    qputenv("ZQSCALE_TIMEOUT_MS", "3000");

    m_workDir = m_dir.filePath(QStringLiteral("work"));
    QDir().mkpath(m_workDir);
    // This config is the one loaded by zqscaleLoadIniFile at the end of this function. sync()
    // writes it to disk first so the library reads the WorkDir value.
    QSettings cfg(m_dir.filePath(QStringLiteral("SYSTEM.CFG")), QSettings::IniFormat);
    cfg.setValue(QStringLiteral("WJB1000/WorkDir"), m_workDir);
    cfg.sync();

    m_library = new ScaleLibrary(ScaleLibrary::ManagerEntries);
    // Every entry of the manager set must resolve; the missing names are joined into the failure
    // message.
    QVERIFY2(m_library->load(), qPrintable(m_library->errorString()));
    QVERIFY2(m_library->missingEntries().isEmpty(), qPrintable(m_library->missingEntries().join(' ')));
    m_editorLibrary = new ScaleLibrary(ScaleLibrary::EditorEntries);
    QVERIFY(m_editorLibrary->load());
    QVERIFY(m_editorLibrary->missingEntries().isEmpty());
    // The editor set must carry the custom font entry but not the PLU download.
    QVERIFY(m_editorLibrary->entries().zqscaleCreateCustomFont);
    QVERIFY(!m_editorLibrary->entries().zqscaleDownLoadPLU); // not in the editor's set
    // Checked once here because breakDuringHeldCall and openLinksCounted call
    // ScaleLibrary::breakTransfer.
    QVERIFY(ScaleLibrary::transferBreakBound());
    QCOMPARE(e().zqscaleLoadIniFile(m_dir.filePath(QStringLiteral("SYSTEM.CFG")).toLocal8Bit().constData()), 0);
}

void TestScaleSim::cleanupTestCase()
{
    // Libraries are deleted before the emulator, the reverse of the order they were created in.
    delete m_editorLibrary;
    delete m_library;
    delete m_sim;
}

int TestScaleSim::connectTo(const QString &address, int baud)
{
    // Stays 0 if the connect fails; only r is returned in that case.
    int handle = 0;
    const int r = e().zqscaleConnect(address.toLocal8Bit().constData(), baud, &handle);
    return r == 0 ? handle : r;
}

// Wraps command, index and payload in a short frame. For protocol 1, that short frame goes inside
// a long frame carrying the sub-command LongFrame picks for the command. Either way, exactly the
// frame type's Size bytes come back.
QByteArray TestScaleSim::frameFor(int protocol, uint8_t command, uint32_t index, const QByteArray &payload) const
{
    const auto *p = reinterpret_cast<const uint8_t *>(payload.constData());
    // The index is cut to 16 bits; 257 and 272 pass unchanged, but anything above 65535 would
    // wrap.
    ShortFrame s(command, uint16_t(index), p, payload.size());
    if (protocol == 1) {
        LongFrame l(s, uint16_t(LongFrame::subCommandFor(command)));
        return QByteArray(reinterpret_cast<const char *>(l.data()), LongFrame::Size);
    }
    return QByteArray(reinterpret_cast<const char *>(s.data()), ShortFrame::Size);
}

void TestScaleSim::everyEntry_data()
{
    // The four rows cover both frame protocols on both transports; TCP rows pass baud 0.
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("protocol");
    QTest::newRow("tcp short frames") << QStringLiteral("127.0.0.2") << 0 << 0;
    QTest::newRow("tcp long frames") << QStringLiteral("127.0.0.3") << 0 << 1;
    QTest::newRow("serial COM name") << QStringLiteral("COM7") << 9600 << 0;
    QTest::newRow("serial long frames") << QStringLiteral("ttyZQ1") << 115200 << 1;
}

void TestScaleSim::everyEntry()
{
    QFETCH(QString, address);
    QFETCH(int, baud);
    QFETCH(int, protocol);
    SimScale *scale = m_sim->scale(address);
    QVERIFY(scale);
    // Five seeded records are later compared in order with what onSale receives.
    const QList<QJsonObject> seeded = SimScale::demoSales(5);
    scale->setSalesRecords(seeded);
    // This stored block is overwritten by the downloaded block further down, and paramBlock() must
    // then equal the downloaded one.
    const QByteArray storedBlock = pattern(256, 3);
    scale->setParamBlock(storedBlock);
    resetProgress();

    // Connecting alone must mark the scale connected in its state.
    const int h = connectTo(address, baud);
    QVERIFY2(h > 0, qPrintable(QString::number(h)));
    QVERIFY(scale->state().value(QStringLiteral("connected")).toBool());

    // Zero-filled so fromJson gets terminated text.
    char type[256] = {0};
    QCOMPARE(e().zqscaleGetScaleType(h, type, 256), 0);
    QCOMPARE(QJsonDocument::fromJson(type).object().value(QStringLiteral("Protocol")).toInt(-1), protocol);

    // PLU: clear, two batches, one read back.
    QCOMPARE(e().zqscaleClearPLUData(h), 0);
    // LFCodes 1 to 4, priced 100 to 400, go as batch 0, and LFCode 5 as batch 1. The final state
    // expects 5 PLUs and pluBatches 2, and reading LFCode 2 gives "Äpfel 2".
    QJsonArray first;
    for (int lf = 1; lf <= 4; ++lf)
        first.append(plu(lf, QStringLiteral("Äpfel %1").arg(lf), 100 * lf));
    QCOMPARE(e().zqscaleDownLoadPLU(h, json(first).constData(), 0), 0);
    QCOMPARE(e().zqscaleDownLoadPLU(h, json(QJsonArray{plu(5, QStringLiteral("Birnen"), 500)}).constData(), 1), 0);
    char buffer[4096];
    QCOMPARE(e().zqscaleUploadPluData(h, 2, buffer, sizeof buffer), 0);
    QCOMPARE(QJsonDocument::fromJson(buffer).object().value(QStringLiteral("PluName")).toString(),
             QStringLiteral("Äpfel 2"));

    // Three pages of 84 make 252 slots. Slots past 224 get 0; for example, p = 2 and i = 55 gives
    // 224, while i = 56 gives 0. The state later holds exactly 224 hotkeys, from 1 to 224.
    int keys[84];
    for (int p = 0; p < 3; ++p) {
        for (int i = 0; i < 84; ++i)
            keys[i] = p * 84 + i < 224 ? p * 84 + i + 1 : 0;
        QCOMPARE(e().zqscaleDownLoadHotkey(h, keys, p), 0);
    }

    // Starts at -1 so the check proves the library set it; the 5 bytes of "first" are written.
    int written = -1;
    // Uses the local 8-bit encoding, and message 1 is compared byte for byte with it after reading
    // back.
    const QByteArray msg = QStringLiteral("Frisch €").toLocal8Bit();
    QCOMPARE(e().zqscaleDownLoadMessage(h, 0, "first", 5, &written), 0);
    QCOMPARE(written, 5);
    QCOMPARE(e().zqscaleDownLoadMessage(h, 1, msg.constData(), msg.size(), &written), 0);
    QCOMPARE(e().zqscaleUploadMessage(h, 1, buffer, sizeof buffer), 0);
    QCOMPARE(QByteArray(buffer), msg);

    QCOMPARE(e().zqscaleDownLoadAdHead(h, "Welcome", 7), 0);
    QCOMPARE(e().zqscaleDownLoadAdTail(h, "line 2\r\nline 3", 14), 0);
    QCOMPARE(e().zqscaleUploadDataAdHead(h, buffer, sizeof buffer), 0);
    QCOMPARE(QByteArray(buffer), QByteArray("Welcome"));
    QCOMPARE(e().zqscaleUploadDataAdTail(h, buffer, 5), 0); // cut to the buffer
    QCOMPARE(QByteArray(buffer), QByteArray("line"));

    // Only LFCode 3 gets a new price; the state check later expects UnitPrice 999 for PLU "3".
    const QJsonArray prices{QJsonObject{{QStringLiteral("LFCode"), 3}, {QStringLiteral("UnitPrice"), 999}}};
    QCOMPARE(e().zqscaleUpDatePrice(h, json(prices).constData()), 0);
    QCOMPARE(e().zqscaleDownLoadWeightUnit(h, "{\"WeightUnit0\": \"kg\"}"), 0);
    QCOMPARE(e().zqscaleDownLoadCustomBar(h, "[{\"BarID\": 101, \"BarFormat\": \"\", \"BarKind\": 0, \"OffsetLen\": 0}]"), 0);
    QCOMPARE(e().zqscaleDownLoadVenderPassWord(h, "[{\"Password\": \"1234\", \"Vender\": \"Ann\"}]"), 0);
    QCOMPARE(e().zqscaleDownloadExchangeRate(h, 1375), 0);
    QCOMPARE(e().zqscaleClearPluNutritionData(h), 0);
    QCOMPARE(e().zqscaleDownLoadNutritionTable(h, "[{\"Id\": 1, \"Name\": \"Energy\"}]"), 0);
    QCOMPARE(e().zqscaleDownLoadPluNutrition(h, "{\"LFCode\": 1, \"Values\": [1, 2]}"), 0);
    QCOMPARE(e().zqscaleDownLoadDisCountSchedule(h, "[{\"LFCode\": 1, \"Rebate\": 10}]"), 0);
    QCOMPARE(e().zqscaleUpLoadDisCountSchedule(h, buffer, sizeof buffer), 0);
    QCOMPARE(QJsonDocument::fromJson(buffer).array().first().toObject().value(QStringLiteral("Rebate")).toInt(), 10);
    // The weight answer only has to contain a Weight key; its value depends on the emulator.
    QCOMPARE(e().zqscaleGetPluWeight(h, buffer, sizeof buffer), 0);
    QVERIFY(QJsonDocument::fromJson(buffer).object().contains(QStringLiteral("Weight")));

    // Frames down: parameter block, label D1 header and two packets, a font packet.
    const QByteArray block = pattern(256, 11);
    // Each zqscaleDownLoadData call sends one complete frame from frameFor. Index 20 with this
    // command sets the parameter block that is checked below.
    QByteArray frame = frameFor(protocol, 0x0E, 20, block);
    QCOMPARE(e().zqscaleDownLoadData(h, reinterpret_cast<const uint8_t *>(frame.constData()), frame.size()), 0);
    const QByteArray header = pattern(256, 21);
    // Header at index 1, then packets at indices 1 and 257. The emulator files them as label 7,
    // which must equal the header followed by both packets.
    frame = frameFor(protocol, 0x90, 1, header);
    QCOMPARE(e().zqscaleDownLoadData(h, reinterpret_cast<const uint8_t *>(frame.constData()), frame.size()), 0);
    const QByteArray packets = pattern(512, 31);
    for (int p = 0; p < 2; ++p) {
        frame = frameFor(protocol, 0x91, 1 + 256 * p, packets.mid(p * 256, 256));
        QCOMPARE(e().zqscaleDownLoadData(h, reinterpret_cast<const uint8_t *>(frame.constData()), frame.size()), 0);
    }
    frame = frameFor(protocol, 0x04, 272, pattern(256, 41));
    QCOMPARE(e().zqscaleDownLoadData(h, reinterpret_cast<const uint8_t *>(frame.constData()), frame.size()), 0);
    QCOMPARE(scale->labelBytes(7), header + packets);
    QCOMPARE(scale->fontBytes(0x04), pattern(256, 41));
    QCOMPARE(scale->paramBlock(), block);

    // Frames up: the parameter request and the label just sent, read back.
    const int payloadAt = protocol == 1 ? int(LongFrame::PayloadOffset) : int(ShortFrame::PayloadOffset);
    // The library writes one whole answer frame here, so the buffer must be ZQSCALE_ANSWER_SIZE
    // bytes.
    uint8_t answer[ZQSCALE_ANSWER_SIZE];
    frame = frameFor(protocol, 0x6C, 0, QByteArray());
    // Any non-negative result is accepted for the parameter request; the answer payload must still
    // be the block sent above.
    QVERIFY(e().zqscaleUploadData(h, reinterpret_cast<const uint8_t *>(frame.constData()), frame.size(), answer) >= 0);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(answer) + payloadAt, 256), block);
    frame = frameFor(protocol, 0xA0, 1, QByteArray());
    QCOMPARE(e().zqscaleUploadData(h, reinterpret_cast<const uint8_t *>(frame.constData()), frame.size(), answer), 0);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(answer) + payloadAt, 256), header);
    frame = frameFor(protocol, 0xA1, 1 + 256, QByteArray());
    QCOMPARE(e().zqscaleUploadData(h, reinterpret_cast<const uint8_t *>(frame.constData()), frame.size(), answer), 0);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(answer) + payloadAt, 256), packets.mid(256));
    // Checks the check word of the last label answer under the frame type of this row.
    QVERIFY(protocol == 1 ? LongFrame::checkWordValid(answer) : ShortFrame::checkWordValid(answer));
    // A label the scale does not hold reads as width and height -1.
    frame = frameFor(protocol, 0x57, 1, QByteArray());
    QCOMPARE(e().zqscaleUploadData(h, reinterpret_cast<const uint8_t *>(frame.constData()), frame.size(), answer), 0);
    // The four bytes after the first payload byte must all be 0xFF for this unheld label.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(answer) + payloadAt + 1, 4), QByteArray(4, char(0xFF)));

    // Sales: one callback per record, on this thread, in order.
    QCOMPARE(e().zqscaleUploadSaleData(h, 1, onSale), 0);
    // Records must arrive unchanged and in the seeded order, with current counting 1 to 5 out of
    // 5.
    QCOMPARE(g_sales, seeded);
    QCOMPARE(g_progress.current, (QList<int>{1, 2, 3, 4, 5}));
    QCOMPARE(g_progress.totals, (QList<int>{5, 5, 5, 5, 5}));
    QCOMPARE(g_saleThread, std::this_thread::get_id());

    // Custom font of the editor: made locally, then sent.
    resetProgress();
    // The font is made locally by the editor set and then sent over the same handle. The download
    // only has to return non-zero; the state later shows a custom font of 256 * 32 = 8192 bytes.
    QCOMPARE(m_editorLibrary->entries().zqscaleCreateCustomFont("DejaVu Sans", onFile), 0);
    QVERIFY(m_editorLibrary->entries().zqscaleDownloadCustomFontFile(h, onFile) != 0);
    QCOMPARE(g_progress.names.last(), QStringLiteral("CustomFont.fnt"));
    QCOMPARE(g_progress.thread, std::this_thread::get_id());

    // After ClearMessage, reading message 1 fails with -1, and the final state holds no messages.
    QCOMPARE(e().ClearMessage(h), 0);
    QCOMPARE(e().zqscaleUploadMessage(h, 1, buffer, sizeof buffer), -1);

    QCOMPARE(e().zqscaleDisConnect(h), 0);
    // A handle that is already closed is refused as ZqScaleBadHandle rather than closed twice.
    QCOMPARE(e().zqscaleDisConnect(h), int(ZqScaleBadHandle));

    // Firmware over a session of its own.
    resetProgress();
    // A 2500-byte firmware file. The upgrade opens its own link from the address and baud, so it
    // runs after the session above is closed.
    const QString firmwarePath = m_dir.filePath(QStringLiteral("scale.Hex"));
    QFile firmwareFile(firmwarePath);
    QVERIFY(firmwareFile.open(QIODevice::WriteOnly));
    const QByteArray firmware = pattern(2500, 5);
    firmwareFile.write(firmware);
    firmwareFile.close();
    int stage = -1;
    QCOMPARE(e().zqscaleUpgradeFirmware(firmwarePath.toLocal8Bit().constData(), address.toLocal8Bit().constData(),
                                        baud, &stage, onFirmware), 0);
    // stage must end at 2, and the progress callback must see three steps of three.
    QCOMPARE(stage, 2);
    QCOMPARE(g_progress.current, (QList<int>{1, 2, 3}));
    QCOMPARE(g_progress.totals, (QList<int>{3, 3, 3}));

    // Both sessions are closed by now, so the state must read as disconnected and hold everything
    // sent above.
    const QJsonObject s = scale->state();
    QCOMPARE(s.value(QStringLiteral("connected")).toBool(), false);
    const QJsonObject plus = s.value(QStringLiteral("plu")).toObject();
    QCOMPARE(plus.size(), 5);
    QCOMPARE(plus.value(QStringLiteral("3")).toObject().value(QStringLiteral("UnitPrice")).toInt(), 999);
    QCOMPARE(s.value(QStringLiteral("pluBatches")).toInt(), 2);
    const QJsonArray hotkeys = s.value(QStringLiteral("hotkeys")).toArray();
    QCOMPARE(hotkeys.size(), 224);
    QCOMPARE(hotkeys.at(0).toInt(), 1);
    QCOMPARE(hotkeys.at(223).toInt(), 224);
    QCOMPARE(s.value(QStringLiteral("messages")).toObject().size(), 0);
    QCOMPARE(s.value(QStringLiteral("adTail")).toString(), QStringLiteral("line 2\r\nline 3"));
    QCOMPARE(s.value(QStringLiteral("weightUnits")).toObject().value(QStringLiteral("WeightUnit0")).toString(),
             QStringLiteral("kg"));
    QCOMPARE(s.value(QStringLiteral("customBarcodes")).toArray().size(), 1);
    QCOMPARE(s.value(QStringLiteral("vendorPasswords")).toArray().first().toObject().value(QStringLiteral("Vender")).toString(),
             QStringLiteral("Ann"));
    QCOMPARE(s.value(QStringLiteral("exchangeRate")).toInt(), 1375);
    QCOMPARE(s.value(QStringLiteral("nutritionClears")).toInt(), 1);
    QCOMPARE(s.value(QStringLiteral("pluNutrition")).toObject().value(QStringLiteral("LFCode")).toInt(), 1);
    QCOMPARE(s.value(QStringLiteral("salesSent")).toInt(), 5);
    QCOMPARE(s.value(QStringLiteral("customFont")).toObject().value(QStringLiteral("size")).toInt(), 256 * 32);
    const QJsonObject fw = s.value(QStringLiteral("firmware")).toObject();
    QCOMPARE(fw.value(QStringLiteral("name")).toString(), QStringLiteral("scale.Hex"));
    QCOMPARE(fw.value(QStringLiteral("size")).toInt(), firmware.size());
    // Zero bad frames means every frame sent in this row was accepted.
    QCOMPARE(s.value(QStringLiteral("badFrames")).toInt(), 0);
}

void TestScaleSim::breakDuringHeldCall_data()
{
    QTest::addColumn<QString>("address");
    // These two scales are used for holding here and are not touched by everyEntry.
    QTest::newRow("tcp") << QStringLiteral("127.0.0.4");
    QTest::newRow("serial") << QStringLiteral("ttyZQ2");
}

void TestScaleSim::breakDuringHeldCall()
{
    QFETCH(QString, address);
    const int h = connectTo(address, 9600);
    QVERIFY(h > 0);
    // The scale now takes requests without answering, so the call blocks and must run on its own
    // thread.
    m_sim->scale(address)->setHold(true);
    // Written by the caller thread and read here after join.
    std::atomic<int> result{1};
    std::atomic<qint64> took{0};
    std::thread caller([&]() {
        QElapsedTimer t;
        t.start();
        result = e().zqscaleClearPLUData(h);
        took = t.elapsed();
    });
    // Waits until the emulator really holds the request, so breakTransfer hits a call in progress
    // rather than arriving before it.
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->heldCount(address), 1, 2000);
    QVERIFY(ScaleLibrary::breakTransfer());
    caller.join();
    QCOMPARE(result.load(), int(ZqScaleBreak));
    // Well under the 3000 ms time-out, which shows the break, not the time-out, ended the call.
    QVERIFY2(took < 1500, qPrintable(QString::number(took)));
    // The broken link stays broken until it is closed; nothing more is sent.
    QCOMPARE(e().zqscaleClearPLUData(h), int(ZqScaleLinkDown));
    // One held request is let go. The link is already broken, so the library no longer waits for
    // that answer.
    QCOMPARE(m_sim->release(address), 1);
    QCOMPARE(e().zqscaleDisConnect(h), 0);
    // A new link works again.
    const int again = connectTo(address, 9600);
    QVERIFY(again > 0);
    QCOMPARE(e().zqscaleClearPLUData(again), 0);
    QCOMPARE(e().zqscaleDisConnect(again), 0);
}

// Links open at once are counted per scale; a link closed without its
// goodbye (after a break) stops counting once its connection is gone.
void TestScaleSim::openLinksCounted()
{
    const QString address = QStringLiteral("127.0.0.6");
    SimScale *scale = m_sim->scale(address);
    // Reads the current openSessions count from the emulator state.
    const auto open = [scale] { return scale->state().value(QStringLiteral("openSessions")).toInt(); };
    const int first = connectTo(address, 0);
    QVERIFY(first > 0);
    QCOMPARE(open(), 1);
    const int second = connectTo(address, 0);
    QVERIFY(second > 0);
    QCOMPARE(open(), 2);
    QCOMPARE(scale->state().value(QStringLiteral("peakOpenSessions")).toInt(), 2);
    QCOMPARE(e().zqscaleDisConnect(second), 0);
    QCOMPARE(open(), 1);
    // The break makes the following disconnect close the link without its goodbye. Disconnect
    // still returns 0, but the count drops only once the connection is gone, hence QTRY_COMPARE.
    QVERIFY(ScaleLibrary::breakTransfer());
    QCOMPARE(e().zqscaleDisConnect(first), 0);
    QTRY_COMPARE(open(), 0);
    QVERIFY(!scale->state().value(QStringLiteral("connected")).toBool());
    // The peak keeps the highest count seen and does not fall when links close.
    QCOMPARE(scale->state().value(QStringLiteral("peakOpenSessions")).toInt(), 2);
}

// A refused link tells the scale's refusal from the system's reason.
void TestScaleSim::connectRefused_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("knob");
    QTest::addColumn<int>("result");
    // Rows with the knob set make a live scale refuse. The other rows have nothing at the address
    // and return ZQSCALE_SYSTEM_ERROR minus the errno, ECONNREFUSED for TCP and ENOENT for a
    // missing serial port.
    QTest::newRow("tcp scale refuses") << QStringLiteral("127.0.0.5") << true << int(ZqScaleRefused);
    QTest::newRow("serial scale refuses") << QStringLiteral("ttyZQ2") << true << int(ZqScaleRefused);
    QTest::newRow("nothing listens") << QStringLiteral("127.0.0.99") << false << ZQSCALE_SYSTEM_ERROR - ECONNREFUSED;
    QTest::newRow("no such port") << QStringLiteral("ttyZQ404") << false << ZQSCALE_SYSTEM_ERROR - ENOENT;
}

void TestScaleSim::connectRefused()
{
    QFETCH(QString, address);
    QFETCH(bool, knob);
    QFETCH(int, result);
    if (knob)
        m_sim->scale(address)->setRefuseConnect(true);
    // Starts non-zero so the check shows the library clears the handle on any refusal.
    int handle = 77;
    QCOMPARE(e().zqscaleConnect(address.toLocal8Bit().constData(), 9600, &handle), result);
    QCOMPARE(handle, 0);
    if (knob) {
        QVERIFY(!m_sim->scale(address)->state().value(QStringLiteral("connected")).toBool());
        // The knob is cleared again so later tests can connect, and a fresh connection must then
        // succeed.
        m_sim->scale(address)->setRefuseConnect(false);
        const int h = connectTo(address, 9600);
        QVERIFY(h > 0);
        QCOMPARE(e().zqscaleDisConnect(h), 0);
    }
}

// A scale that closes the link where its answer belongs: over TCP the call
// says so, a serial scale's silence is a time-out; the link is given up.
void TestScaleSim::linkClosedByTheScale_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("result");
    // TCP reports the closed link as ZqScaleClosed; the serial row only hears silence and ends
    // with ZqScaleTimeout.
    QTest::newRow("tcp") << QStringLiteral("127.0.0.5") << int(ZqScaleClosed);
    QTest::newRow("serial") << QStringLiteral("COM7") << int(ZqScaleTimeout);
}

void TestScaleSim::linkClosedByTheScale()
{
    QFETCH(QString, address);
    QFETCH(int, result);
    SimScale *scale = m_sim->scale(address);
    // A 300 ms time-out keeps the serial row short; it is restored to 3000 below.
    qputenv("ZQSCALE_TIMEOUT_MS", "300");
    const int h = connectTo(address, 9600);
    QVERIFY(h > 0);
    const int clearsBefore = scale->state().value(QStringLiteral("pluClears")).toInt();
    // Set before the call, so the next request meets the closing scale described above.
    scale->dropLink(1);
    QCOMPARE(e().zqscaleClearPLUData(h), result);
    // After the failure the link is given up, and further calls return ZqScaleLinkDown without
    // sending.
    QCOMPARE(e().zqscaleClearPLUData(h), int(ZqScaleLinkDown));
    QCOMPARE(e().zqscaleDisConnect(h), 0);
    qputenv("ZQSCALE_TIMEOUT_MS", "3000");
    // The dropped request was not taken.
    QCOMPARE(scale->state().value(QStringLiteral("pluClears")).toInt(), clearsBefore);
    // The connection the scale closed no longer counts as an open link.
    if (address.startsWith(QLatin1String("127.")))
        QTRY_COMPARE(scale->state().value(QStringLiteral("openSessions")).toInt(), 0);
}

// A scale that went away between two calls must not end the program with
// SIGPIPE when the next call writes more than the socket takes at once.
void TestScaleSim::writeToAClosedLinkIsAFailure()
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    QVERIFY(listener >= 0);
    sockaddr_in sa {};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(m_sim->port());
    QCOMPARE(::inet_pton(AF_INET, "127.0.0.50", &sa.sin_addr), 1);
    const int one = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    QCOMPARE(::bind(listener, reinterpret_cast<sockaddr *>(&sa), sizeof sa), 0);
    QCOMPARE(::listen(listener, 1), 0);
    // Greets the library's hello, then goes away.
    std::thread scale([listener] {
        const int fd = ::accept(listener, nullptr, nullptr);
        char header[zqwire::HeaderSize];
        size_t got = 0;
        while (got < sizeof header) {
            const ssize_t n = ::read(fd, header + got, sizeof header - got);
            if (n <= 0)
                break;
            got += size_t(n);
        }
        // The payload length is the 32-bit field at byte 8 of the header.
        std::string payload(zqwire::getU32(header + 8), '\0');
        got = 0;
        while (got < payload.size()) {
            const ssize_t n = ::read(fd, &payload[got], payload.size() - got);
            if (n <= 0)
                break;
            got += size_t(n);
        }
        const std::string answer = zqwire::answerHeader(0, 0);
        (void)!::write(fd, answer.data(), answer.size());
        ::close(fd);
    });
    // Connect returns once the fake scale has answered. The join then makes sure the scale's
    // socket is closed before the big write.
    const int h = connectTo(QStringLiteral("127.0.0.50"), 0);
    scale.join();
    ::close(listener);
    QVERIFY(h > 0);
    // Gives the close time to reach the library's side of the socket.
    QTest::qWait(100);
    // 8 MiB is more than a socket takes in one write, so the write runs into the closed peer.
    // Which of the three results comes back depends on when the system notices.
    const std::string big(8 * 1024 * 1024, 'x');
    const int r = e().zqscaleDownLoadPLU(h, big.c_str(), 0);
    QVERIFY2(r == ZqScaleClosed || r == ZQSCALE_SYSTEM_ERROR - EPIPE || r == ZQSCALE_SYSTEM_ERROR - ECONNRESET,
        qPrintable(QString::number(r)));
    QCOMPARE(e().zqscaleDisConnect(h), 0);
}

// From the n-th request on the scale takes requests and holds their answers.
void TestScaleSim::holdFromARequest()
{
    const QString address = QStringLiteral("127.0.0.5");
    SimScale *scale = m_sim->scale(address);
    const int h = connectTo(address, 0);
    QVERIFY(h > 0);
    const int clearsBefore = scale->state().value(QStringLiteral("pluClears")).toInt();
    // From the second request on, the scale takes requests but keeps their answers.
    scale->holdFrom(2);
    QCOMPARE(e().zqscaleClearPLUData(h), 0);
    // The first call was answered normally, and the scale is not yet holding.
    QVERIFY(!scale->holding());
    std::atomic<int> result {1};
    // The second call blocks on its held answer, so result stays 1 until release.
    std::thread call([&] { result = e().zqscaleClearPLUData(h); });
    QTRY_COMPARE(m_sim->heldCount(address), 1);
    // Both requests were taken, since holding keeps only the answer, not the request.
    QCOMPARE(scale->state().value(QStringLiteral("pluClears")).toInt(), clearsBefore + 2);
    QCOMPARE(result.load(), 1);
    // Hold is switched off before release so later requests on this scale are answered again.
    scale->setHold(false);
    QCOMPARE(m_sim->release(address), 1);
    call.join();
    QCOMPARE(result.load(), 0);
    QCOMPARE(e().zqscaleDisConnect(h), 0);
}

void TestScaleSim::badFramesRefused_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("expected");

    // Flipping the low bit of byte 259 breaks the short frame's check word while the payload stays
    // the same.
    QByteArray spoiled = frameFor(0, 0x0E, 20, pattern(256, 1));
    spoiled[259] = char(spoiled[259] ^ 0x01);
    QTest::newRow("short: bad check word") << QStringLiteral("127.0.0.5") << spoiled << int(ZqScaleBadFrame);
    QByteArray spoiledLong = frameFor(1, 0x0E, 20, pattern(256, 1));
    // The long-frame row flips the top bit of byte 264 instead.
    spoiledLong[264] = char(spoiledLong[264] ^ 0x80);
    QTest::newRow("long: bad check word") << QStringLiteral("127.0.0.3") << spoiledLong << int(ZqScaleBadFrame);
    QByteArray envelope = frameFor(1, 0x0E, 20, pattern(256, 1));
    // The first byte is changed and then resealed as a short frame, so only the long envelope is
    // wrong.
    envelope[0] = char(0xD3);
    ShortFrame::seal(reinterpret_cast<uint8_t *>(envelope.data())); // sum no longer matters
    QTest::newRow("long: bad envelope") << QStringLiteral("127.0.0.3") << envelope << int(ZqScaleBadFrame);
    // A frame of the other protocol must be refused by each scale type.
    QTest::newRow("short frame to protocol 1") << QStringLiteral("127.0.0.3") << frameFor(0, 0x0E, 20, pattern(256, 1))
                                               << int(ZqScaleBadFrame);
    QTest::newRow("long frame to protocol 0") << QStringLiteral("127.0.0.5") << frameFor(1, 0x0E, 20, pattern(256, 1))
                                              << int(ZqScaleBadFrame);
    QTest::newRow("label packet before header") << QStringLiteral("127.0.0.5") << frameFor(0, 0x56, 1, QByteArray())
                                                << int(ZqScaleBadFrame);
    // An all-zero payload carries no marker, so the firmware start and factory block rows are
    // refused.
    QByteArray marker(256, '\0');
    QTest::newRow("firmware start without marker") << QStringLiteral("127.0.0.3")
                                                   << frameFor(0, 0x0E, 16, marker) << int(ZqScaleBadFrame);
    QTest::newRow("factory block without marker") << QStringLiteral("127.0.0.5")
                                                  << frameFor(0, 0x50, 0, marker) << int(ZqScaleBadFrame);
    // Its 260-byte length is refused by the library before sending, so the scale's badFrames stays
    // the same.
    QTest::newRow("length the library refuses") << QStringLiteral("127.0.0.5") << QByteArray(260, '\0')
                                                << int(ZqScaleBadArgument);
    // With the first three marker bytes set, a short firmware-start frame is accepted even by the
    // protocol-1 scale.
    marker[0] = char(ScaleMarkers::FirmwareStartMarker[0]);
    marker[1] = char(ScaleMarkers::FirmwareStartMarker[1]);
    marker[2] = char(ScaleMarkers::FirmwareStartMarker[2]);
    QTest::newRow("firmware start is short even for protocol 1") << QStringLiteral("127.0.0.3")
                                                                 << frameFor(0, 0x0E, 16, marker) << 0;
}

void TestScaleSim::badFramesRefused()
{
    QFETCH(QString, address);
    QFETCH(QByteArray, frame);
    QFETCH(int, expected);
    SimScale *scale = m_sim->scale(address);
    // Snapshots taken before the call. No row may change the parameter block, and only
    // ZqScaleBadFrame rows raise badFrames.
    const QByteArray blockBefore = scale->paramBlock();
    const int badBefore = scale->state().value(QStringLiteral("badFrames")).toInt();
    const int h = connectTo(address, 0);
    QVERIFY(h > 0);
    QCOMPARE(e().zqscaleDownLoadData(h, reinterpret_cast<const uint8_t *>(frame.constData()), frame.size()), expected);
    // The link survives a refused frame.
    char type[256];
    // A scale-type query after the refused frame proves the link still works.
    QCOMPARE(e().zqscaleGetScaleType(h, type, 256), 0);
    QCOMPARE(e().zqscaleDisConnect(h), 0);
    QCOMPARE(scale->paramBlock(), blockBefore);
    QCOMPARE(scale->state().value(QStringLiteral("badFrames")).toInt(),
             badBefore + (expected == ZqScaleBadFrame ? 1 : 0));
}

void TestScaleSim::faultKnobs()
{
    const QString address = QStringLiteral("127.0.0.5");
    SimScale *scale = m_sim->scale(address);
    int h = connectTo(address, 0);
    QVERIFY(h > 0);
    // Only the second call fails; the third succeeds again, so the failure is one-off.
    scale->failCall(2);
    QCOMPARE(e().zqscaleClearPLUData(h), 0);
    QCOMPARE(e().zqscaleClearPLUData(h), int(ZqScaleFailed));
    QCOMPARE(e().zqscaleClearPLUData(h), 0);

    // A delay below the time-out only slows the call down.
    scale->setDelay(150);
    QElapsedTimer t;
    t.start();
    QCOMPARE(e().zqscaleClearPLUData(h), 0);
    QVERIFY(t.elapsed() >= 140);

    // Beyond the time-out the call fails and the link is given up.
    qputenv("ZQSCALE_TIMEOUT_MS", "100");
    scale->setDelay(400);
    t.restart();
    QCOMPARE(e().zqscaleClearPLUData(h), int(ZqScaleTimeout));
    QVERIFY(t.elapsed() < 1000);
    QCOMPARE(e().zqscaleClearPLUData(h), int(ZqScaleLinkDown));
    // The time-out and delay are restored before reconnecting, and the new link must work.
    qputenv("ZQSCALE_TIMEOUT_MS", "3000");
    scale->setDelay(0);
    QCOMPARE(e().zqscaleDisConnect(h), 0);
    h = connectTo(address, 0);
    QVERIFY(h > 0);
    QCOMPARE(e().zqscaleClearPLUData(h), 0);
    QCOMPARE(e().zqscaleDisConnect(h), 0);
}

void TestScaleSim::garbledStreamIsAnsweredAndDropped()
{
    // A plain socket sends text that is not a request. The scale must answer with "ZQSA" and the
    // protocol error, then close.
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.5"), m_sim->port());
    QVERIFY(socket.waitForConnected(2000));
    socket.write("GARBAGE-NOT-A-REQUEST");
    QVERIFY(socket.waitForReadyRead(2000));
    const QByteArray answer = socket.readAll();
    QCOMPARE(answer.left(4), QByteArray("ZQSA"));
    // Cast through int32_t so a negative code read as unsigned compares equal.
    QCOMPARE(int(int32_t(zqwire::getU32(answer.constData() + 4))), int(ZqScaleProtocol));
    QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QAbstractSocket::UnconnectedState, 2000);
    // The scale still serves others.
    const int h = connectTo(QStringLiteral("127.0.0.5"), 0);
    QVERIFY(h > 0);
    QCOMPARE(e().zqscaleDisConnect(h), 0);
}

void TestScaleSim::badArguments()
{
    // 9999 is used as a handle no connect returned. Argument checks come before handle checks,
    // which is why a null frame with that handle gives ZqScaleBadArgument, not ZqScaleBadHandle.
    int handle = 0;
    char buffer[8];
    uint8_t frame[261] = {0};
    QCOMPARE(e().zqscaleConnect(nullptr, 0, &handle), int(ZqScaleBadArgument));
    QCOMPARE(e().zqscaleConnect("127.0.0.2", 0, nullptr), int(ZqScaleBadArgument));
    QCOMPARE(e().zqscaleClearPLUData(9999), int(ZqScaleBadHandle));
    QCOMPARE(e().zqscaleDownLoadData(9999, frame, 261), int(ZqScaleBadHandle));
    QCOMPARE(e().zqscaleDownLoadData(9999, nullptr, 261), int(ZqScaleBadArgument));
    QCOMPARE(e().zqscaleUploadData(9999, frame, 261, nullptr), int(ZqScaleBadArgument));
    // A zero-sized buffer is refused as a bad argument.
    QCOMPARE(e().zqscaleGetScaleType(9999, buffer, 0), int(ZqScaleBadArgument));
    QCOMPARE(e().zqscaleDownLoadPLU(9999, nullptr, 0), int(ZqScaleBadArgument));
    QCOMPARE(e().zqscaleDownLoadMessage(9999, 0, nullptr, 4, nullptr), int(ZqScaleBadArgument));
    QCOMPARE(e().zqscaleUploadSaleData(9999, 1, nullptr), int(ZqScaleBadArgument));
    // A missing firmware file is reported as ZqScaleNoFile; a null stage and callback are allowed
    // here.
    QCOMPARE(e().zqscaleUpgradeFirmware("/nonexistent/fw.Hex", "127.0.0.2", 0, nullptr, nullptr), int(ZqScaleNoFile));
    QCOMPARE(e().zqscaleCreateFontLib("not json", nullptr), int(ZqScaleBadArgument));

    // The scale refuses malformed JSON texts and out-of-range packets.
    const int h = connectTo(QStringLiteral("127.0.0.5"), 0);
    QVERIFY(h > 0);
    QCOMPARE(e().zqscaleDownLoadPLU(h, "[{\"PluName\": \"no code\"}]", 0), int(ZqScaleFailed));
    QCOMPARE(e().zqscaleDownLoadPLU(h, "[{\"LFCode\": 1", 0), int(ZqScaleFailed));
    QCOMPARE(e().zqscaleDownLoadCustomBar(h, "{}"), int(ZqScaleFailed));
    int keys[84] = {0};
    QCOMPARE(e().zqscaleDownLoadHotkey(h, keys, 3), int(ZqScaleFailed));
    QCOMPARE(e().zqscaleDisConnect(h), 0);
}

void TestScaleSim::traceLog()
{
    const QString path = m_dir.filePath(QStringLiteral("trace.jsonl"));
    // Tracing is on only for these three calls and is switched off right after.
    qputenv("ZQSCALE_TRACE", path.toLocal8Bit());
    const int h = connectTo(QStringLiteral("127.0.0.5"), 0);
    QCOMPARE(e().zqscaleDownloadExchangeRate(h, 42), 0);
    QCOMPARE(e().zqscaleDisConnect(h), 0);
    qunsetenv("ZQSCALE_TRACE");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Three JSON lines; the trailing newline leaves an empty fourth element after the split.
    QCOMPARE(lines.size(), 4); // three calls and the final line end
    const QJsonObject connect = QJsonDocument::fromJson(lines.at(0)).object();
    QCOMPARE(connect.value(QStringLiteral("entry")).toString(), QStringLiteral("zqscaleConnect"));
    QCOMPARE(connect.value(QStringLiteral("args")).toObject().value(QStringLiteral("address")).toString(),
             QStringLiteral("127.0.0.5"));
    QCOMPARE(connect.value(QStringLiteral("result")).toInt(-1), 0);
    // The trace records a positive thread id for each call.
    QVERIFY(connect.value(QStringLiteral("thread")).toInt() > 0);
    const QJsonObject rate = QJsonDocument::fromJson(lines.at(1)).object();
    QCOMPARE(rate.value(QStringLiteral("entry")).toString(), QStringLiteral("zqscaleDownloadExchangeRate"));
    QCOMPARE(rate.value(QStringLiteral("args")).toObject().value(QStringLiteral("rate")).toInt(), 42);
}

void TestScaleSim::stateAndEventFiles()
{
    // Font library creation writes the scale font files into the work directory.
    resetProgress();
    // The code table is loaded before the font library is made.
    QCOMPARE(e().zqscaleLoadHZCode(1), 0);
    // Asks for characters 5 to 9 in the single and double fonts, with the double font also made.
    const QByteArray request = "{\"DoubleFntCharSet\": 1, \"DoubleFontName\": \"Aharoni\", \"DoubleWeight\": 0,"
                               " \"FntEnd\": 9, \"FntStart\": 5, \"SingleFntCharSet\": 1,"
                               " \"SingleFontName\": \"Aharoni\", \"SingleWeight\": 0, \"isDownDoubleFont\": true}";
    QCOMPARE(e().zqscaleCreateFontLib(request.constData(), onFile), 0);
    const QStringList made = QDir(m_workDir).entryList(QDir::Files, QDir::Name);
    // These five files must appear in the work directory and 8x16.fnt must not; HZWORD.FNT is 2048
    // * 32 = 65536 bytes and is the last file reported.
    for (const char *name : {"16H16.fnt", "Other.FNT", "24L24.FNT", "12L24.FNT", "HZWORD.FNT"})
        QVERIFY2(made.contains(QLatin1String(name)), name);
    QVERIFY(!made.contains(QStringLiteral("8x16.fnt")));
    QCOMPARE(QFileInfo(QDir(m_workDir).filePath(QStringLiteral("HZWORD.FNT"))).size(), 2048 * 32);
    QCOMPARE(g_progress.names.last(), QStringLiteral("HZWORD.FNT"));
    QVERIFY(e().zqscaleGetFontCharset("Aharoni") >= 0);

    SimScale *scale = m_sim->scale(QStringLiteral("127.0.0.2"));
    const int h = connectTo(QStringLiteral("127.0.0.2"), 0);
    QCOMPARE(e().zqscaleDownloadExchangeRate(h, 7), 0);
    QCOMPARE(e().zqscaleDisConnect(h), 0);
    // Writes the state and events files so that they match the in-memory state when read.
    m_sim->flush();
    QFile stateFile(scale->statePath());
    QVERIFY(stateFile.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(stateFile.readAll()).object(), scale->state());
    QFile events(scale->eventsPath());
    QVERIFY(events.open(QIODevice::ReadOnly));
    // trimmed() drops the final newline, so the last line is the Bye event and the one before it
    // the exchange rate of 7.
    const QList<QByteArray> lines = events.readAll().trimmed().split('\n');
    const QJsonObject last = QJsonDocument::fromJson(lines.last()).object();
    QCOMPARE(last.value(QStringLiteral("op")).toString(), QStringLiteral("Bye"));
    const QJsonObject rate = QJsonDocument::fromJson(lines.at(lines.size() - 2)).object();
    QCOMPARE(rate.value(QStringLiteral("op")).toString(), QStringLiteral("ExchangeRate"));
    QCOMPARE(rate.value(QStringLiteral("rate")).toInt(), 7);
    QCOMPARE(rate.value(QStringLiteral("result")).toInt(-1), 0);
}

// A scale that claims more sales records than a scale holds is refused
// before a record is fetched; a claim at the bound is taken (and here fails
// at the first record the scale lacks).
void TestScaleSim::salesClaimPastTheBound_data()
{
    QTest::addColumn<int>("claimed");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("fetched");
    // INT_MAX and one past the bound are refused before any record is fetched. At the bound, the
    // two real records arrive and the third fetch fails.
    QTest::newRow("largest int") << INT_MAX << int(ZqScaleTooLarge) << 0;
    QTest::newRow("one past") << ZQSCALE_MAX_SALE_RECORDS + 1 << int(ZqScaleTooLarge) << 0;
    QTest::newRow("at the bound") << ZQSCALE_MAX_SALE_RECORDS << int(ZqScaleFailed) << 2;
}

void TestScaleSim::salesClaimPastTheBound()
{
    QFETCH(int, claimed);
    QFETCH(int, result);
    QFETCH(int, fetched);
    SimScale *scale = m_sim->scale(QStringLiteral("127.0.0.4"));
    // Two real records, with a claimed count that overrides what the scale reports.
    scale->setSalesRecords(SimScale::demoSales(2));
    scale->setClaimedSalesCount(claimed);
    resetProgress();
    const int h = connectTo(QStringLiteral("127.0.0.4"), 0);
    QVERIFY(h > 0);
    QCOMPARE(e().zqscaleUploadSaleData(h, 1, onSale), result);
    QCOMPARE(g_sales.size(), fetched);
    if (fetched)
        QCOMPARE(g_progress.totals.first(), claimed);
    QCOMPARE(e().zqscaleDisConnect(h), 0);
    // -1 and an empty list put the scale back for later tests on 127.0.0.4.
    scale->setClaimedSalesCount(-1);
    scale->setSalesRecords({});
}

// Past its limit events.jsonl moves to events.1.jsonl (replacing the one
// before) and a new one starts: two files at most, the newest events kept.
void TestScaleSim::eventsFileStaysBounded()
{
    SimScale *scale = m_sim->scale(QStringLiteral("127.0.0.4"));
    // A 4096-byte limit; 200 exchange-rate events overflow it several times.
    const qint64 limit = 4096;
    scale->setEventsLimit(limit);
    const int h = connectTo(QStringLiteral("127.0.0.4"), 0);
    QVERIFY(h > 0);
    for (int rate = 1; rate <= 200; ++rate)
        QCOMPARE(e().zqscaleDownloadExchangeRate(h, rate), 0);
    QCOMPARE(e().zqscaleDisConnect(h), 0);
    // The default limit is restored before the files are measured.
    scale->setEventsLimit(SimScale::DefaultEventsLimit);
    QFile events(scale->eventsPath());
    QFile older(scale->olderEventsPath());
    // The current file stays within the limit, and the older file holds between half the limit and
    // the limit.
    QVERIFY(events.size() > 0 && events.size() <= limit);
    QVERIFY(older.size() > limit / 2 && older.size() <= limit);
    QVERIFY(events.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = events.readAll().trimmed().split('\n');
    QCOMPARE(QJsonDocument::fromJson(lines.last()).object().value(QStringLiteral("op")).toString(),
             QStringLiteral("Bye"));
    const QJsonObject rate = QJsonDocument::fromJson(lines.at(lines.size() - 2)).object();
    // The newest event, rate 200, must be in the current file just before Bye.
    QCOMPARE(rate.value(QStringLiteral("rate")).toInt(), 200);
}

// A firmware file past what the library sends is refused before the scale
// hears of it; the file is sparse, so it costs no disk.
void TestScaleSim::fileLargerThanAScaleTakes()
{
    const QString path = m_dir.filePath(QStringLiteral("huge.Hex"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Resizing one byte past ZQSCALE_MAX_FILE_BYTES makes the file too large without writing its
    // contents.
    QVERIFY(file.resize(qint64(ZQSCALE_MAX_FILE_BYTES) + 1));
    file.close();
    SimScale *scale = m_sim->scale(QStringLiteral("127.0.0.4"));
    QCOMPARE(e().zqscaleUpgradeFirmware(path.toLocal8Bit().constData(), "127.0.0.4", 0, nullptr, nullptr),
             int(ZqScaleTooLarge));
    // Removed before the checks, so a failed check does not leave the file behind.
    QFile::remove(path);
    // The link was opened and closed; no file transfer began.
    QFile events(scale->eventsPath());
    QVERIFY(events.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = events.readAll().trimmed().split('\n');
    // The last two events must be Hello and Bye, with nothing sent between them.
    QVERIFY(lines.size() >= 2);
    QCOMPARE(QJsonDocument::fromJson(lines.at(lines.size() - 2)).object().value(QStringLiteral("op")).toString(),
             QStringLiteral("Hello"));
    QCOMPARE(QJsonDocument::fromJson(lines.last()).object().value(QStringLiteral("op")).toString(),
             QStringLiteral("Bye"));
}

// Runs the tests without a GUI application; the moc include is needed because the Q_OBJECT class
// is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestScaleSim)
#include "tst_scalesim.moc"

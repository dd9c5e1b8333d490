// Fonts, factory block, firmware and the full download against the emulator.
#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

#include "BoundedFile.h"
#include "DownloadChoice.h"
#include "FactoryConfig.h"
#include "FakeLinkHost.h"
#include "FileSizeLimit.h"
#include "FirmwareFixture.h"
#include "LinkPace.h"
#include "MemorySettingsStore.h"
#include "StepReports.h"
#include "ProgramDir.h"
#include "ScaleSim.h"
#include "SimScale.h"
#include "StepType.h"
#include "ZQCommucationProcess.h"

namespace {
using Reports = StepReports;

// Fills a buffer of size bytes so that byte i is the low 8 bits of i*13+seed. With seed 2, byte 0
// is 2, byte 1 is 15 and byte 20 is 262, kept as 6. Different seeds give different contents, so
// comparisons can tell the test files apart.
QByteArray pattern(int size, int seed)
{
    // The buffer is allocated at full size before filling, so every index written stays in range;
    // size 0 gives an empty array.
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char(i * 13 + seed);
    return b;
}

// Creates the parent folders first, then fails if the file cannot be opened or if fewer bytes were
// written than given.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Appends zeros up to the next multiple of unit; the outer % keeps exact multiples unchanged. With
// unit 256, a 300-byte input gets (256-44)%256 = 212 zeros and becomes 512 bytes, while 256 bytes
// get (256-0)%256 = 0 zeros. An empty input stays empty.
QByteArray padded(const QByteArray &b, int unit)
{
    return b + QByteArray((unit - b.size() % unit) % unit, '\0');
}
}

// Each test runs against a fresh temporary directory, a simulator with two TCP scales, a fake host
// and an in-memory settings store, all built in init() and torn down in cleanup().
class TestDownloadJobs : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;
    // Created in init() over the "sim" folder of the temporary directory, and reset in cleanup()
    // before that directory is removed.
    std::unique_ptr<ScaleSim> m_sim;
    // Replaced in each init() and installed as the LinkHost instance until cleanup(); its store
    // field points at m_store.
    FakeLinkHost m_host;
    // Mirrors the font and weight-unit values written to SYSTEM.CFG, so the worker and
    // fontCreationObject read the same names.
    MemorySettingsStore m_store;

    // Serves as the program directory: facconfig.ini and the firmware files go here, and
    // makeWorker hands it to ProgramDir.
    QString prog() const { return m_dir->filePath("prog"); }
    // Serves as the WorkDir named in SYSTEM.CFG and the fake host's work folder; the font files
    // are written and read here.
    QString work() const { return m_dir->filePath("work"); }

    // A worker bound to the library beside the tests, whose font maker writes
    // into the work directory; facconfig.ini is then read from prog().
    std::unique_ptr<ZQCommucationProcess> makeWorker()
    {
        // A new worker is made for each test, but one worker may run several jobs in turn.
        auto w = std::make_unique<ZQCommucationProcess>();
        // The encoded bytes are held in cfg, so the pointer passed on the next line stays valid
        // for the whole call.
        const QByteArray cfg = QFile::encodeName(m_dir->filePath("SYSTEM.CFG"));
        // Loads the SYSTEM.CFG that init() wrote, which points the library at work() and the
        // exchange rate 1234.
        w->entries().zqscaleLoadIniFile(cfg.constData());
        // Keeps the pause before a second link at 50 ms so the tests stay fast;
        // cancelDuringReconnectWait raises it to 5000 ms.
        w->setReconnectWait(50);
        // Sets a process-wide setting that cleanup() clears again.
        ProgramDir::setPath(prog());
        return w;
    }

    // Making fonts opens no link: the font maker's own work, not a link's pace.
    static constexpr int FontMakingMs = 20000;

    // How long a job may take: every file it may send (a font, a firmware;
    // one past the library's bound is refused unsent) at the link's pace.
    int jobMs(int job) const
    {
        // A font-making job gets a fixed budget, because it opens no link.
        if (job == StepFontCreation)
            return FontMakingMs;
        // Starts from the fixed number of block calls that a full download makes, then adds the
        // calls for each file.
        int calls = LinkPace::FullDownloadBlockCalls;
        // Walks every file under the temporary directory, including prog(), work() and the
        // simulator's folder. This may overcount, but the bound only needs to be large enough.
        QDirIterator files(m_dir->path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const qint64 size = QFileInfo(files.next()).size();
            // Files past the library's size bound are refused without being sent, so the sparse
            // oversized files add no time.
            if (size <= ZQSCALE_MAX_FILE_BYTES)
                calls += LinkPace::fileCalls(size);
        }
        // Turns the total call count into milliseconds at the link's pace.
        return LinkPace::jobMs(calls);
    }

    // Runs one job to its end. The flags are reset before each start because tests reuse the same
    // worker for several jobs.
    void runJob(ZQCommucationProcess &w, const QString &address, int job)
    {
        w.setParam(address, "0", 1, job);
        w.resetFlags();
        w.start();
        // A job that is still running after jobMs(job) fails the test, so a hang cannot stall the
        // suite.
        QVERIFY(w.wait(jobMs(job)));
    }

    // Returns the simulated scale's JSON record of what it received, such as sessions, frames,
    // blocks and settings.
    QJsonObject state(const QString &address) const { return m_sim->scale(address)->state(); }

private slots:
    // Runs before every test. Each test gets its own directory, scales, environment, host and
    // download choice.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir().mkpath(work()));
        QVERIFY(QDir().mkpath(prog()));
        m_sim = std::make_unique<ScaleSim>(m_dir->filePath("sim"));
        QVERIFY(m_sim->addTcpScale("127.0.0.2", 0));
        QVERIFY(m_sim->addTcpScale("127.0.0.3", 1));
        // The library reads these variables to reach the simulator's port; its timeout is 3000 ms.
        qputenv("ZQSCALE_TCP_PORT", QByteArray::number(m_sim->port()));
        qputenv("ZQSCALE_TIMEOUT_MS", "3000");
        {
            // This QSettings lives in its own scope, so it writes the file to disk when destroyed,
            // before any worker loads SYSTEM.CFG.
            QSettings cfg(m_dir->filePath("SYSTEM.CFG"), QSettings::IniFormat);
            cfg.setValue("WJB1000/WorkDir", work());
            cfg.setValue("WJB1000/ExchangeRate", 1234);
            cfg.setValue("User Weight Unit/4", "kilo");
            cfg.setValue("Scale Font/DBCS Name", "Noto Sans CJK");
        }
        // The store is reset first, so values set by an earlier test do not leak into this one.
        m_store = MemorySettingsStore();
        m_store.setValue("User Weight Unit", "4", "kilo");
        m_store.setValue("Scale Font", "DBCS Name", "Noto Sans CJK");
        m_host = FakeLinkHost();
        m_host.work = work();
        m_host.store = &m_store;
        // 1234 matches ExchangeRate in SYSTEM.CFG; the tests check that the scale received exactly
        // 1234.
        m_host.rate = 1234;
        LinkHost::setInstance(&m_host);
        // downloadChoice is global and the tests switch its flags on, so it is cleared here.
        downloadChoice = DownloadChoice();
        // The list of unmade fonts outlives a worker, so it is emptied here; otherwise a failure
        // from fontThatCannotBeMadeIsNotSent would carry into later tests.
        ZQCommucationProcess::setUnmadeFontFiles({});
    }

    // Order matters: the host pointer is dropped before m_host can change in the next init(), and
    // the simulator is reset before its directory.
    void cleanup()
    {
        LinkHost::setInstance(nullptr);
        ProgramDir::setPath(QString());
        m_sim.reset();
        m_dir.reset();
    }

    void factoryFileBytesAndPath()
    {
        // Keys are the index padded with spaces to three characters inside brackets, so "byte[7]"
        // is not one of them.
        QCOMPARE(FactoryConfig::byteKey(1), QStringLiteral("byte[1  ]"));
        QCOMPARE(FactoryConfig::byteKey(42), QStringLiteral("byte[42 ]"));
        QCOMPARE(FactoryConfig::byteKey(255), QStringLiteral("byte[255]"));
        const QString ini = m_dir->filePath("facconfig.ini");
        // CRLF line ends and a backslash path check that Windows-written files are read as they
        // are.
        QVERIFY(writeFile(ini, "[factory]\r\nbinFilePath=C:\\Tools\\FW\\Scale.HEX\r\n"
                               "byte[1  ]=18\r\nbyte[42 ]=300\r\nbyte[255]=-1\r\nbyte[7]=9\r\n"));
        uint8_t block[FactoryConfig::BlockSize];
        // read() returns binFilePath unchanged and fills the 256-byte block from the byte keys.
        QCOMPARE(FactoryConfig::read(ini, block), QStringLiteral("C:\\Tools\\FW\\Scale.HEX"));
        // Byte 0 is 0xA5 and the aggregate initializer zeroes every other byte.
        uint8_t expected[FactoryConfig::BlockSize] = {0xA5};
        expected[1] = 18;
        // Only the low 8 bits of an out-of-range value are kept: 300 & 0xFF is 44.
        expected[42] = 300 & 0xFF;
        // -1 is stored as 0xFF.
        expected[255] = 0xFF; // byte[7] without blanks is no key of the file
        QCOMPARE(QByteArray(reinterpret_cast<char *>(block), 256), QByteArray(reinterpret_cast<char *>(expected), 256));

        // With IsDownkDownProg=false, no firmware path is returned even though binFilePath is
        // given.
        QVERIFY(writeFile(ini, "[factory]\nIsDownkDownProg=false\nbinFilePath=fw.hex\n"));
        QCOMPARE(FactoryConfig::read(ini, block), QString());
        // A missing file also gives an empty path.
        QCOMPARE(FactoryConfig::read(m_dir->filePath("none.ini"), block), QString());
        // Byte 1 held 18 after the first read and now holds 0, so each read rebuilds the block
        // from 0xA5 and zeros instead of keeping old values.
        QCOMPARE(block[0], uint8_t(0xA5));
        QCOMPARE(block[1], uint8_t(0));
    }

    void windowsPathsResolve_data()
    {
        // given is a path as a Windows settings file would hold it.
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("found"); // relative to prog(), empty when missing
        QTest::newRow("relative with backslashes") << "FW\\Scale.HEX" << "FW/Scale.HEX";
        QTest::newRow("dot relative") << ".\\FW\\Scale.HEX" << "FW/Scale.HEX";
        // Names are matched regardless of letter case; the result uses the case found on disk.
        QTest::newRow("other letter case") << "fw\\scale.hex" << "FW/Scale.HEX";
        // A drive path is matched by its tail under the program directory ("FW\Scale.HEX").
        QTest::newRow("drive path, tail under the programs") << "C:\\Program Files\\WJB\\FW\\Scale.HEX" << "FW/Scale.HEX";
        // When no tail folder matches, a file of the same name directly in the program directory
        // is found.
        QTest::newRow("drive path, file beside the programs") << "D:\\old\\Top.bin" << "Top.bin";
        QTest::newRow("missing file") << "C:\\FW\\Other.hex" << "";
        // A folder with the given name does not count as a file, so the result is empty.
        QTest::newRow("directory is no file") << "FW" << "";
        QTest::newRow("blank") << "  " << "";
    }

    void windowsPathsResolve()
    {
        QFETCH(QString, given);
        QFETCH(QString, found);
        QVERIFY(writeFile(prog() + "/FW/Scale.HEX", "x"));
        QVERIFY(writeFile(prog() + "/Top.bin", "x"));
        // The expected result is an absolute path under prog(), or an empty string when nothing is
        // found.
        const QString expected = found.isEmpty() ? QString() : prog() + "/" + found;
        // After the Windows cases, a path that already exists on this system must come back
        // unchanged even when the base folder does not exist.
        QCOMPARE(FactoryConfig::resolvePath(given, prog()), expected);
        // A path of this system stays as it is.
        QCOMPARE(FactoryConfig::resolvePath(prog() + "/Top.bin", "/nowhere"), prog() + "/Top.bin");
    }

    void fontCreationText_data()
    {
        QTest::addColumn<bool>("single");
        QTest::addColumn<bool>("dbl");
        QTest::addColumn<QString>("tail");
        // The tail holds the font index range: 0–4 for single fonts, 5–9 for double fonts, and 0–9
        // for both.
        QTest::newRow("single") << true << false << "\"FntEnd\": 4,\n    \"FntStart\": 0,";
        QTest::newRow("double") << false << true << "\"FntEnd\": 9,\n    \"FntStart\": 5,";
        QTest::newRow("both") << true << true << "\"FntEnd\": 9,\n    \"FntStart\": 0,";
    }

    void fontCreationText()
    {
        QFETCH(bool, single);
        QFETCH(bool, dbl);
        QFETCH(QString, tail);
        DownloadChoice c;
        c.singleFont = single;
        c.doubleFont = dbl;
        // QJsonObject keeps its keys sorted, so FntEnd and FntStart fall between DoubleWeight and
        // SingleFntCharSet, and the lowercase isDownDoubleFont comes last.
        const QString text = QString::fromUtf8(
            QJsonDocument(ZQCommucationProcess::fontCreationObject(&m_store, c)).toJson(QJsonDocument::Indented));
        const QString expected = QStringLiteral(
            "{\n"
            "    \"DoubleFntCharSet\": 1,\n"
            "    \"DoubleFontName\": \"Noto Sans CJK\",\n"
            "    \"DoubleWeight\": 0,\n"
            "    %1\n"
            "    \"SingleFntCharSet\": 1,\n"
            "    \"SingleFontName\": \"Aharoni\",\n"
            "    \"SingleWeight\": 0,\n"
            "    \"isDownDoubleFont\": %2\n"
            "}\n").arg(tail, dbl ? "true" : "false");
        QCOMPARE(text, expected);
        // With no font chosen, the object is empty.
        QVERIFY(ZQCommucationProcess::fontCreationObject(&m_store, DownloadChoice()).isEmpty());
    }

    void fontCreationMakesChosenFiles()
    {
        // Only double fonts are chosen, so only indices 5 to 9 should be made.
        downloadChoice.doubleFont = true;
        auto w = makeWorker();
        Reports reports;
        reports.attach(*w);
        // An empty address: making fonts needs no scale.
        runJob(*w, QString(), StepFontCreation);
        // A successful font job reports nothing but its end: no step and no status.
        QCOMPARE(reports.lines, QStringList{"finish"});
        // Files for indices 5 to 9 must exist and files for 0 to 4 must not, matching the double
        // range 5–9.
        for (int n = 0; n < 10; ++n) {
            const QString name = ZQCommucationProcess::fontFileName(n);
            QCOMPARE(QFileInfo::exists(work() + "/" + name), n >= 5);
        }
        QVERIFY(!m_host.fontReports.isEmpty());
        const auto last = m_host.fontReports.last();
        // The last progress report is for HZWORD.FNT, and its second and third fields are equal.
        QCOMPARE(std::get<0>(last), QStringLiteral("HZWORD.FNT"));
        QCOMPARE(std::get<1>(last), std::get<2>(last));
        // No session was opened on the scale.
        QCOMPARE(state("127.0.0.2").value("sessions").toInt(), 0);
    }

    // A font file that cannot be written (a file-size limit stands in for a
    // full disk): job 34 names it with the system's reason, and a full
    // download after it fails that font, saying why, instead of sending the
    // old file; the fonts that were made go out.
    void fontThatCannotBeMadeIsNotSent()
    {
        // An older HZWORD.FNT with known contents, to prove that a failed write leaves it as it
        // was.
        const QByteArray old = pattern(4096, 9);
        QVERIFY(writeFile(work() + "/HZWORD.FNT", old));
        downloadChoice.doubleFont = true;
        auto w = makeWorker();
        Reports made;
        made.attach(*w);
        {
            // The limit lasts until the end of this scope, so later writes and the download are
            // not affected.
            FileSizeLimit full(40 * 1024); // HZWORD.FNT takes 64 KiB, the others less
            runJob(*w, QString(), StepFontCreation);
        }
        // The lines are copied now because the same worker's signals keep adding to made.
        const QStringList madeLines = made.lines;
        // The expected reason text comes from the C library, so the test passes under any locale's
        // wording.
        const QString tooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));
        QCOMPARE(madeLines, (QStringList{"status 1 The font files HZWORD.FNT could not be made in " + work()
                                             + ": " + tooLarge,
                                "finish"}));
        // The unmade list is what the later download reads to refuse the old file.
        QCOMPARE(ZQCommucationProcess::unmadeFontFiles(), QStringList{"HZWORD.FNT"});
        QFile kept(work() + "/HZWORD.FNT");
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), old);

        // The made reports stay connected too; only r is checked here.
        Reports r;
        r.attach(*w);
        runJob(*w, "127.0.0.3", StepDownloadAll);
        SimScale *scale = m_sim->scale("127.0.0.3");
        // Font 0x07 gets no bytes, so the old HZWORD.FNT was not sent.
        QVERIFY(scale->fontBytes(0x07).isEmpty());
        QCOMPARE(scale->fontBytes(0x94).size(), 1024 * 32);
        QVERIFY(!scale->fontBytes(0x93).isEmpty());
        // These lines may arrive in any order, so each is only checked to be present.
        for (const QString &line : QStringList{"step 1 33",
                 "status 1 The font file " + work() + "/HZWORD.FNT could not be made again (" + tooLarge
                     + "); it was not sent",
                 "step -1 33", "step 0 29", "step -1 22", "step -1 15"})
            QVERIFY2(r.lines.contains(line), qPrintable(line + " in " + r.lines.join(", ")));

        // Made again, the files are all sent.
        runJob(*w, QString(), StepFontCreation);
        // A successful remake clears the unmade list.
        QVERIFY(ZQCommucationProcess::unmadeFontFiles().isEmpty());
        Reports again;
        again.attach(*w);
        runJob(*w, "127.0.0.3", StepDownloadAll);
        // Once remade, the 64 KiB font (2048 × 32 bytes) reaches the scale.
        QCOMPARE(scale->fontBytes(0x07).size(), 2048 * 32);
        QVERIFY(again.lines.contains("step 0 22"));
    }

    // facconfig.ini holds the factory settings of every scale: without it the
    // factory part sends nothing (a block of zeros would erase them); the
    // rest is sent and the job fails.
    void factoryPartWithoutItsSettingsFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("status"); // %1: the file
        // The expected status is checked both before the job and in its reports.
        QTest::newRow("missing") << "missing" << "The factory settings file %1 is missing";
        QTest::newRow("a folder") << "folder" << "The factory settings file %1 cannot be read: it is a folder, not a file";
    }
    void factoryPartWithoutItsSettingsFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, status);
        const QString ini = prog() + "/facconfig.ini";
        // A folder at the file's path checks the case of a path that exists but is no file.
        if (kind == "folder")
            QVERIFY(QDir().mkpath(ini));
        downloadChoice.factory = true;
        downloadChoice.exchangeRate = true;
        auto w = makeWorker();
        // The problem is known before any link is opened.
        QCOMPARE(ZQCommucationProcess::factoryFirmwareProblem(), status.arg(ini));
        Reports r;
        r.attach(*w);
        runJob(*w, "127.0.0.2", StepDownloadAll);
        const QJsonObject s = state("127.0.0.2");
        // No factory block is sent, which keeps the scale's own settings instead of overwriting
        // them with zeros.
        QVERIFY(s.value("factoryBlock").toString().isEmpty());
        // The exchange rate, chosen alongside, is still sent.
        QCOMPARE(s.value("exchangeRate").toInt(), 1234);
        for (const QString &line : QStringList{"status 1 " + status.arg(ini), "step -1 36", "step -1 22"})
            QVERIFY2(r.lines.contains(line), qPrintable(line + " in " + r.lines.join(", ")));
    }

    void downloadAllSendsChosenParts_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("short frames") << "127.0.0.2";
        QTest::newRow("long frames") << "127.0.0.3";
    }

    void downloadAllSendsChosenParts()
    {
        QFETCH(QString, address);
        // The drive path's tail fw\Scale.HEX resolves, ignoring case, to prog()/FW/Scale.hex
        // written below.
        QVERIFY(writeFile(prog() + "/facconfig.ini",
                          "[factory]\nIsDownkDownProg=true\nbinFilePath=C:\\WJB\\fw\\Scale.HEX\nbyte[2  ]=7\n"));
        const QByteArray firmware = intelHexFile(3000, 1);
        QVERIFY(writeFile(prog() + "/FW/Scale.hex", firmware));
        // The sizes test padding: 300 needs padding, 256 is already whole, 10 is smaller than a
        // packet and 600 becomes 768.
        const QByteArray f8x16 = pattern(300, 2), f8x24 = pattern(256, 3), hz = pattern(10, 4), h16 = pattern(600, 5);
        QVERIFY(writeFile(work() + "/8x16.fnt", f8x16));
        QVERIFY(writeFile(work() + "/8x24.fnt", f8x24));
        QVERIFY(writeFile(work() + "/HZWORD.FNT", hz));
        QVERIFY(writeFile(work() + "/16H16.fnt", h16));
        QVERIFY(writeFile(work() + "/24L24.FNT", pattern(512, 6)));
        QVERIFY(writeFile(work() + "/12L24.FNT", pattern(512, 7)));
        // The empty font file must be skipped instead of sent as zero packets.
        QVERIFY(writeFile(work() + "/Other.FNT", QByteArray())); // empty: skipped
        TPLU p;
        clearPluRecord(&p);
        p.LFCode = 17;
        p.UnitPrice = 250;
        // One PLU with LFCode 17; the scale's "plu" record is expected to hold the key "17".
        m_host.plus = {p};
        // Label block 1 gets a size and a 64-byte bitmap from the fake host.
        DownLabelComponent &b = m_host.block[1];
        b.width = 64;
        b.height = 8;
        m_host.bitmap[1] = pattern(64, 8);

        // Every part is chosen at once, so their order and the link changes around the firmware
        // can be checked.
        downloadChoice.factory = true;
        downloadChoice.plu = true;
        downloadChoice.labelD1 = true;
        downloadChoice.functionSet = true;
        downloadChoice.singleFont = true;
        downloadChoice.doubleFont = true;
        downloadChoice.userWeightUnit = true;
        downloadChoice.exchangeRate = true;
        downloadChoice.inputMethod = true;

        auto w = makeWorker();
        Reports r;
        r.attach(*w);
        runJob(*w, address, StepDownloadAll);

        const QJsonObject s = state(address);
        // No frame reached the simulator malformed, with either frame length.
        QCOMPARE(s.value("badFrames").toInt(), 0);
        // Expected block: 0xA5, then 0, then 7 from byte[2  ]=7, then zeros up to 256 bytes.
        uint8_t block[256] = {0xA5, 0, 7};
        QCOMPARE(s.value("factoryBlock").toString(), QString::fromLatin1(QByteArray(reinterpret_cast<char *>(block), 256).toHex()));
        // The firmware named in facconfig.ini was started and arrived whole.
        QVERIFY(s.value("firmwareStart").toBool());
        QCOMPARE(s.value("firmware").toObject().value("size").toInt(), firmware.size());
        // First link, the firmware's own, the new link; never two at once.
        QCOMPARE(s.value("sessions").toInt(), 3);
        // peakOpenSessions of 1 means each link was closed before the next was opened.
        QCOMPARE(s.value("peakOpenSessions").toInt(), 1);
        QCOMPARE(s.value("openSessions").toInt(), 0);
        QVERIFY(s.value("plu").toObject().contains("17"));
        QVERIFY(s.value("labels").toObject().contains("7"));
        QVERIFY(s.value("paramFactory").toBool());
        QCOMPARE(s.value("weightUnits").toObject().value("WeightUnit4").toString(), QStringLiteral("kilo"));
        QCOMPARE(s.value("exchangeRate").toInt(), 1234);

        SimScale *scale = m_sim->scale(address);
        // 300 bytes go out as two 256-byte packets: padded to 512.
        QCOMPARE(scale->fontBytes(0x03), padded(f8x16, 256)); // 300 bytes: 2 packets, zero padded
        // Exactly 256 bytes: one packet with no padding.
        QCOMPARE(scale->fontBytes(0x04), f8x24);
        QCOMPARE(scale->fontBytes(0x07), padded(hz, 256));
        // 600 bytes become three packets, 768 bytes.
        QCOMPARE(scale->fontBytes(0x94), padded(h16, 256));
        // The checks expect no bytes for font 0x93 in this run.
        QVERIFY(scale->fontBytes(0x93).isEmpty());
        const QJsonObject fonts = s.value("fonts").toObject();
        // Only the four fonts that received bytes appear, in sorted key order.
        QCOMPARE(fonts.keys(), (QStringList{"0x03", "0x04", "0x07", "0x94"}));
        // The two packets of 0x03 are numbered 256 and 257.
        QCOMPARE(fonts.value("0x03").toObject().value("firstIndex").toInt(), 256);
        QCOMPARE(fonts.value("0x03").toObject().value("lastIndex").toInt(), 257);
        QCOMPARE(fonts.value("0x04").toObject().value("firstIndex").toInt(), 272);
        QCOMPARE(fonts.value("0x07").toObject().value("firstIndex").toInt(), 2048);

        // These lines must appear in this order, with other lines allowed between them.
        const QStringList order{"step 1 22", "step 0 36", "step 1 13", "step 0 13", "step 1 24", "step 0 24",
                                "step 1 25", "step 0 25", "step 1 33", "step 0 33", "step 1 29", "step 0 29",
                                "step 0 22", "status 0 Finish", "step 0 15", "finish"};
        // Each line is searched for after the previous match; a missing line gives -1, which fails
        // next > at.
        int at = -1;
        for (const QString &line : order) {
            const int next = r.lines.indexOf(line, at + 1);
            QVERIFY2(next > at, qPrintable(line + " in " + r.lines.join(", ")));
            at = next;
        }
        // These steps must never be reported for this choice, and neither may a failure of 15.
        for (const QString &never : {"step 1 31", "step 1 32", "step 1 30", "step -1 15"})
            QVERIFY2(!r.lines.contains(never), qPrintable(never));
    }

    // With nothing chosen, the job still connects once and ends as done without sending a frame.
    void downloadAllWithNothingChosen()
    {
        auto w = makeWorker();
        Reports r;
        r.attach(*w);
        runJob(*w, "127.0.0.2", StepDownloadAll);
        QCOMPARE(r.lines, (QStringList{"status 0 Connect...", "step 1 15", "step 1 22", "step 0 22",
                                       "status 0 Finish", "step 0 15", "finish"}));
        const QJsonObject s = state("127.0.0.2");
        QCOMPARE(s.value("frames").toInt(), 0);
        QCOMPARE(s.value("sessions").toInt(), 1);
    }

    void factoryBlockWithoutFirmware_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("status");
        // fw.hex exists, so this row shows that the flag, not a missing file, keeps the firmware
        // back.
        QTest::newRow("firmware off") << QByteArray("[factory]\nIsDownkDownProg=false\nbinFilePath=fw.hex\n") << "";
        QTest::newRow("no path") << QByteArray("[factory]\nbyte[1  ]=1\n") << "";
        // The status quotes the path exactly as written in facconfig.ini.
        QTest::newRow("firmware missing") << QByteArray("[factory]\nbinFilePath=C:\\fw\\gone.hex\n")
                                          << "status 1 Firmware file not found: C:\\fw\\gone.hex";
    }

    void factoryBlockWithoutFirmware()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, status);
        // Written in every row, so only the ini decides whether firmware is sent.
        QVERIFY(writeFile(prog() + "/fw.hex", "x"));
        QVERIFY(writeFile(prog() + "/facconfig.ini", ini));
        downloadChoice.factory = true;
        downloadChoice.exchangeRate = true;
        auto w = makeWorker();
        Reports r;
        r.attach(*w);
        runJob(*w, "127.0.0.3", StepDownloadAll);
        const QJsonObject s = state("127.0.0.3");
        // The factory block is sent in every row.
        QVERIFY(!s.value("factoryBlock").toString().isEmpty());
        QVERIFY(!s.value("firmwareStart").toBool());
        // The first link is closed before the second is opened.
        QCOMPARE(s.value("sessions").toInt(), 2);
        QCOMPARE(s.value("peakOpenSessions").toInt(), 1);
        QCOMPARE(s.value("exchangeRate").toInt(), 1234);
        QVERIFY(r.lines.contains("finish"));
        // The firmware step never starts.
        QVERIFY(!r.lines.contains("step 1 13"));
        if (!status.isEmpty())
            QVERIFY2(r.lines.contains(status), qPrintable(r.lines.join(", ")));
        // A firmware file named but not found fails the job; without one it succeeds.
        QCOMPARE(r.lines.contains("step -1 22"), !status.isEmpty());
        // A failed job also reports the failure of 15; a successful one reports Finish instead.
        QCOMPARE(r.lines.contains("step -1 15"), !status.isEmpty());
        QCOMPARE(r.lines.contains("status 0 Finish"), status.isEmpty());
    }

    void cancelDuringReconnectWait()
    {
        // Firmware is off, so after the factory block the job only waits to reopen a link for the
        // exchange rate.
        QVERIFY(writeFile(prog() + "/facconfig.ini", "[factory]\nIsDownkDownProg=false\n"));
        downloadChoice.factory = true;
        downloadChoice.exchangeRate = true;
        auto w = makeWorker();
        // A 5000 ms wait is long enough that the cancel lands inside it.
        w->setReconnectWait(5000);
        Reports r;
        r.attach(*w);
        // Started by hand instead of through runJob, so the test can cancel the job partway.
        w->setParam("127.0.0.2", "0", 1, StepDownloadAll);
        w->resetFlags();
        w->start();
        // The link, its protocol question and the factory block.
        QTRY_VERIFY_WITH_TIMEOUT(!m_sim->scale("127.0.0.2")->state().value("factoryBlock").toString().isEmpty(),
            LinkPace::callsMs(3));
        // Timed from the cancel, which the wait for the second link heeds at once.
        QElapsedTimer timer;
        timer.start();
        // quit() is the cancel being tested.
        w->quit();
        QVERIFY(w->wait(LinkPace::callsMs(1)));
        // Under 4000 ms, well below the 5000 ms wait, so the wait ended at the cancel instead of
        // running out.
        QVERIFY(timer.elapsed() < 4000);
        const QJsonObject s = state("127.0.0.2");
        // The second link was never opened, and the exchange rate was never sent.
        QCOMPARE(s.value("sessions").toInt(), 1);
        QCOMPARE(s.value("openSessions").toInt(), 0);
        QVERIFY(!s.value("exchangeRate").isDouble());
        // A cancel ends the job as failed (-1 15) but does not report a send failure.
        QVERIFY(r.lines.contains("step -1 15"));
        QVERIFY(!r.lines.contains("status 1 Data Send Fail"));
    }

    void firmwareUpgradeJob()
    {
        const QByteArray firmware = intelHexFile(1000, 9);
        QVERIFY(writeFile(prog() + "/x.hex", firmware));
        auto w = makeWorker();
        Reports r;
        r.attach(*w);
        // Job 13 takes its firmware path from setFirmwareFile, not from facconfig.ini.
        w->setFirmwareFile(prog() + "/x.hex");
        runJob(*w, "127.0.0.2", StepFirmwareUpgrade);
        // The scale holds the whole file's bytes.
        QCOMPARE(state("127.0.0.2").value("firmware").toObject().value("size").toInt(), firmware.size());
        // No link of the job's own to close: the upgrade ends as done.
        QCOMPARE(r.lines, (QStringList{"status 0 Connect...", "step 1 15", "step 1 13", "step 0 13",
                                       "status 0 Finish", "step 0 15", "finish"}));
        // scaleChanges() describes what the last job changed on the scale.
        QCOMPARE(w->scaleChanges().text(), QStringLiteral("the firmware was upgraded"));

        // The scale closes the link after the first part: the failure says
        // why, and what the scale got is counted.
        Reports cut;
        cut.attach(*w);
        // The simulator drops the link after four exchanges.
        m_sim->scale("127.0.0.2")->dropLink(4); // hello, the file's start, one part, the next
        runJob(*w, "127.0.0.2", StepFirmwareUpgrade);
        QVERIFY2(cut.lines.contains("status 1 Update Firmware fail: the scale closed the link"),
            qPrintable(cut.lines.join(", ")));
        // The part count rounds up by 1024-byte parts: a 2500-byte file would give
        // (2500+1023)/1024 = 3.
        QCOMPARE(w->scaleChanges().text(),
            QStringLiteral("the firmware upgrade did not end: 1 of %1 parts were sent, 1 more may have arrived "
                           "unanswered").arg((firmware.size() + 1023) / 1024));

        Reports failed;
        failed.attach(*w);
        // The same worker, now pointed at a file that does not exist.
        w->setFirmwareFile(prog() + "/missing.hex");
        runJob(*w, "127.0.0.2", StepFirmwareUpgrade);
        // The missing file is reported inside step 13, after the connect step began, and both
        // steps then fail.
        QCOMPARE(failed.lines, (QStringList{"status 0 Connect...", "step 1 15", "step 1 13",
                                            "status 1 Firmware file not found: " + prog() + "/missing.hex",
                                            "step -1 13", "step -1 15", "finish"}));
    }

    // A firmware file that cannot be sent whole fails the upgrade before the
    // scale hears of it, alone (job 13) and after the factory block (job 22).
    void firmwareThatCannotBeSentIsRefused_data()
    {
        QTest::addColumn<int>("job");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("status"); // %1: the file's path
        // Short names for the two jobs in the rows below.
        const int alone = StepFirmwareUpgrade, all = StepDownloadAll;
        QTest::newRow("job 13, missing") << alone << "missing" << "Firmware file not found: %1";
        QTest::newRow("job 13, empty") << alone << "empty" << "The firmware file %1 is empty";
        QTest::newRow("job 13, unreadable") << alone << "folder" << "The firmware file %1 cannot be read: it is a folder, not a file";
        QTest::newRow("job 13, text") << alone << "text"
                                      << "The firmware file %1 is not an Intel HEX file: line 1 is not an Intel HEX record";
        // Job 22 looks for the named file first and hands on no folder.
        QTest::newRow("job 22, missing") << all << "missing" << "Firmware file not found: fw.hex";
        QTest::newRow("job 22, empty") << all << "empty" << "The firmware file %1 is empty";
        // In job 22 a folder is not found as a file, so it is reported like a missing file.
        QTest::newRow("job 22, unreadable") << all << "folder" << "Firmware file not found: fw.hex";
        QTest::newRow("job 22, bad check sum") << all << "check sum"
                                               << "The firmware file %1 is not an Intel HEX file: the check sum of line 1"
                                                  " is wrong";
        // The size bound in the message comes from the library's own constant.
        const QString tooLarge = "The firmware file %1 is too large: a scale takes at most "
            + QString::number(ZQSCALE_MAX_FILE_BYTES) + " bytes";
        QTest::newRow("job 13, too large") << alone << "large" << tooLarge;
        QTest::newRow("job 22, too large") << all << "large" << tooLarge;
    }
    void firmwareThatCannotBeSentIsRefused()
    {
        QFETCH(int, job);
        QFETCH(QString, kind);
        QFETCH(QString, status);
        const QString path = prog() + "/fw.hex";
        // The file at path is shaped to fit the row's kind; the "missing" kind writes nothing.
        if (kind == "empty")
            QVERIFY(writeFile(path, QByteArray()));
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(path));
        else if (kind == "text")
            QVERIFY(writeFile(path, "Firmware 2.1 for the shop scales\r\n"));
        else if (kind == "check sum")
            QVERIFY(writeFile(path, ":0300300002337A1F\r\n:00000001FF\r\n"));
        else if (kind == "large") // sparse: no disk is used
            QVERIFY(writeFile(path, "x") && QFile(path).resize(qint64(ZQSCALE_MAX_FILE_BYTES) + 1));
        // The worker is made after the file exists, in the same order as the other tests.
        auto w = makeWorker();
        Reports r;
        r.attach(*w);
        // Job 22 finds the file through facconfig.ini; job 13 gets it directly.
        if (job == StepDownloadAll) {
            QVERIFY(writeFile(prog() + "/facconfig.ini", "[factory]\nbinFilePath=fw.hex\n"));
            downloadChoice.factory = true;
        } else {
            w->setFirmwareFile(path);
        }
        runJob(*w, "127.0.0.2", job);

        const QJsonObject s = state("127.0.0.2");
        // The scale must never see the firmware start or any of its bytes.
        QVERIFY(s.value("firmware").toObject().isEmpty());
        QVERIFY(!s.value("firmwareStart").toBool());
        QVERIFY2(r.lines.contains("status 1 " + status.arg(path)), qPrintable(r.lines.join(", ")));
        QVERIFY(r.lines.contains("step -1 15"));
        // A refused firmware never ends as done.
        QVERIFY(!r.lines.contains("status 0 Finish"));
        QVERIFY(!r.lines.contains("step 0 13"));
        if (job == StepFirmwareUpgrade) {
            QVERIFY(r.lines.contains("step -1 13"));
            // The refusal comes before any link, so no session was opened.
            QCOMPARE(s.value("sessions").toInt(), 0);
        } else {
            // In job 22 the factory block is still sent before the firmware is refused.
            QVERIFY(!s.value("factoryBlock").toString().isEmpty());
            QVERIFY(r.lines.contains("step -1 22"));
            // The firmware step starts only for a file that was found; a missing file or a folder
            // never reaches it.
            QCOMPARE(r.lines.contains("step -1 13"), kind == "empty" || kind == "check sum" || kind == "large");
        }
    }

    // facconfig.ini is read whole by the settings class, and a font file's
    // packets are numbered in 16 bits: past those bounds nothing of them is
    // sent, and the status names the file.
    void factoryAndFontFilesPastTheirBounds()
    {
        const QString ini = prog() + "/facconfig.ini";
        // The ini is made one byte larger than FactoryConfig::MaxBytes.
        QVERIFY(writeFile(ini, "[factory]\nbyte[2  ]=7\n") && QFile(ini).resize(FactoryConfig::MaxBytes + 1));
        const QString font = work() + "/8x16.fnt";
        // 16-bit packet numbers, with the first packet numbered 256, leave 0x10000-256 = 65280
        // packets of 256 bytes: 16,711,680 bytes.
        const qint64 fontBound = qint64(0x10000 - 256) * 256;
        // The font is one byte past that bound; resize makes it without writing its contents.
        QVERIFY(writeFile(font, "x") && QFile(font).resize(fontBound + 1));
        // A font within bounds shows that the rest of the download still goes out.
        QVERIFY(writeFile(work() + "/8x24.fnt", pattern(256, 3)));
        downloadChoice.factory = true;
        downloadChoice.singleFont = true;
        auto w = makeWorker();
        Reports r;
        r.attach(*w);
        runJob(*w, "127.0.0.2", StepDownloadAll);
        const QJsonObject s = state("127.0.0.2");
        // Nothing of the oversized ini is used, so no factory block is sent.
        QVERIFY(s.value("factoryBlock").toString().isEmpty());
        QVERIFY(m_sim->scale("127.0.0.2")->fontBytes(0x03).isEmpty());
        QCOMPARE(m_sim->scale("127.0.0.2")->fontBytes(0x04), pattern(256, 3));
        // Each problem fails its own part (36, 24) and then the whole job (22).
        for (const QString &line : QStringList{"status 1 The file " + ini
                     + " was not read: it is larger than a file of its kind can be (at most "
                     + QString::number(FactoryConfig::MaxBytes) + " bytes)",
                 QStringLiteral("step -1 36"),
                 "status 1 The font file " + font + " is too large: the scale takes at most "
                     + QString::number(fontBound) + " bytes",
                 QStringLiteral("step -1 24"), QStringLiteral("step -1 22")})
            QVERIFY2(r.lines.contains(line), qPrintable(line + " in " + r.lines.join(", ")));
    }

    // A font file another program rewrites while it is read for sending is
    // not sent half old and half new (nor with zeros where it was cut): the
    // status names it and why, and the scale keeps that font as it was.
    void fontFileChangedWhileReadIsNotSent()
    {
        // Static so that the capture-less lambda below can read it.
        static QString font;
        font = work() + "/8x16.fnt";
        // 4096 bytes that get cut to 1024 during the read.
        QVERIFY(writeFile(font, pattern(4096, 5)));
        QVERIFY(writeFile(work() + "/8x24.fnt", pattern(256, 3)));
        downloadChoice.singleFont = true;
        // The hook runs while BoundedFile reads a file. Cutting only 8x16.fnt imitates another
        // program rewriting it in the middle of the read.
        BoundedFile::setReadHook([](const QString &file) {
            if (file == font)
                QFile(file).resize(1024);
        });
        auto w = makeWorker();
        Reports r;
        r.attach(*w);
        runJob(*w, "127.0.0.2", StepDownloadAll);
        // The hook is cleared right after the job so that no later read is affected.
        BoundedFile::setReadHook(nullptr);
        // The changed font is not sent at all; the other single font goes out whole.
        QVERIFY(m_sim->scale("127.0.0.2")->fontBytes(0x03).isEmpty());
        QCOMPARE(m_sim->scale("127.0.0.2")->fontBytes(0x04), pattern(256, 3));
        for (const QString &line : QStringList{
                 "status 1 Cannot read the file " + font + ": " + BoundedFile::changedWhileRead(),
                 QStringLiteral("step -1 24"), QStringLiteral("step -1 22")})
            QVERIFY2(r.lines.contains(line), qPrintable(line + " in " + r.lines.join(", ")));
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestDownloadJobs)
#include "tst_downloadjobs.moc"

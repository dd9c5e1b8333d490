/*
 * Tests ZQConfig, the store of sectioned key=value settings: defaults when the file is missing,
 * how stored texts become ints and bools, setters that write only changes, the static cache behind
 * getters such as workDir and decimalDigits, and locking across threads. Each test writes its own
 * files into one temporary directory, with writeFile and readAll giving the raw file text. A store
 * built without Detached refills the static cache from its file, so within a test the latest such
 * store decides what the static getters return. Detached stores read and write only their own
 * file.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <atomic>

#include "ZQConfig.h"
#include "TestFiles.h"

class TestZQConfig : public QObject
{
    Q_OBJECT
private slots:
    // m_dir is shared by every test of this object, so each test uses file names of its own.
    void init() { QVERIFY(m_dir.isValid()); }

    void defaultsOnMissingFile()
    {
        const QString path = m_dir.filePath("missing.cfg");
        {
            // As the program store, it fills the static cache from a file that is not there, so
            // each getter below returns its default.
            ZQConfig cfg(path);
            QCOMPARE(ZQConfig::workDir(), QString());
            QCOMPARE(ZQConfig::decimalDigits(), 2);
            QCOMPARE(ZQConfig::exchangeRate(), 0);
            QCOMPARE(ZQConfig::windowCaption(), QStringLiteral("WJB1000"));
            QCOMPARE(ZQConfig::cycDownloadPLUInterval(), 240);
            QCOMPARE(ZQConfig::isShowSetFun_Copies(), true);
            QCOMPARE(ZQConfig::lfcodeLen(), 6);
            QCOMPARE(ZQConfig::downloadPluTime(), QStringLiteral("00:00"));
            QCOMPARE(ZQConfig::updatePluTime(), QStringLiteral("00:00"));
            QCOMPARE(ZQConfig::updatePriceTime(), QStringLiteral("00:00"));
            QCOMPARE(ZQConfig::uploadSalesTime(), QStringLiteral("00:00"));
            QCOMPARE(ZQConfig::isLoginPwd(), false);
            QCOMPARE(ZQConfig::isShowVenderPwdSet(), false);
            QCOMPARE(ZQConfig::companyID(), QString());
            // WeightIDSet yields 13 ids, 0 to 12, each defaulting to its own number as text.
            QCOMPARE(cfg.weightIds().size(), 13);
            QCOMPARE(cfg.weightIds().at(12), QStringLiteral("12"));
            QCOMPARE(cfg.stringValue("Language", "Language", "en_US"), QStringLiteral("en_US"));
        }
        // Reading, including WeightIDSet, never creates the file.
        QVERIFY(!QFile::exists(path));
    }

    void loadsAndConvertsStoredValues()
    {
        const QString path = m_dir.filePath("stored.cfg");
        // Written raw so the store sees the values exactly as typed, among them a Position past 32
        // bits and an ExchangeRate that is no number.
        writeFile(path,
            "[WJB1000]\nWorkDir=/tmp/work\nPosition=4294967293\nExchangeRate=abc\nWJB1000Caption=Shop A\n"
            "[Schedule]\nIsDownloadPLU=TRUE\nIsUpdatePLU=False\nIsUploadSales=0\nIsUpdatePrice=yes\n"
            "CycDownloadPLUInterval=15\nUploadSalesTime=23:30\n"
            "[Function]\nIsLoginPwd=true\nIsShowSetFun_Copies=false\n"
            "[Version]\nCompanyID=orvande\n"
            "[Setting]\nLfcodeLen=8\n"
            "[WeightIDSet]\n3=kg\n");
        ZQConfig cfg(path);
        QCOMPARE(ZQConfig::workDir(), QStringLiteral("/tmp/work"));
        // Only the low 32 bits of a stored number count.
        QCOMPARE(ZQConfig::decimalDigits(), -3);
        // The text abc is no number and reads as 0.
        QCOMPARE(ZQConfig::exchangeRate(), 0);
        QCOMPARE(ZQConfig::windowCaption(), QStringLiteral("Shop A"));
        // TRUE, False and 0 show that bools are read without regard to case, and yes reads as
        // true.
        QVERIFY(ZQConfig::isDownloadPLU());
        QVERIFY(!ZQConfig::isUpdatePLU());
        QVERIFY(!ZQConfig::isUploadSales());
        QVERIFY(ZQConfig::isUpdatePrice());
        QCOMPARE(ZQConfig::cycDownloadPLUInterval(), 15);
        QCOMPARE(ZQConfig::uploadSalesTime(), QStringLiteral("23:30"));
        QVERIFY(ZQConfig::isLoginPwd());
        QVERIFY(!ZQConfig::isShowSetFun_Copies());
        // The getter upper-cases the company id, while the stored text keeps its case.
        QCOMPARE(ZQConfig::companyID(), QStringLiteral("ORVANDE"));
        QCOMPARE(cfg.stringValue("Version", "CompanyID"), QStringLiteral("orvande"));
        QCOMPARE(ZQConfig::lfcodeLen(), 8);
        QCOMPARE(cfg.weightIds().at(3), QStringLiteral("kg"));
        // Only id 3 is stored; id 4 falls back to its own number.
        QCOMPARE(cfg.weightIds().at(4), QStringLiteral("4"));
    }

    // 4294967298 is 2^32 + 2, so it reads as 2. For bools, empty, 0 and false in any case read
    // false, and any other text, abc included, reads true.
    void intAndBoolReading_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("asInt");
        QTest::addColumn<bool>("asBool");
        QTest::newRow("plain") << QByteArray("42") << 42 << true;
        QTest::newRow("negative") << QByteArray("-7") << -7 << true;
        QTest::newRow("unsigned of -1") << QByteArray("4294967295") << -1 << true;
        QTest::newRow("beyond 32 bits") << QByteArray("4294967298") << 2 << true;
        QTest::newRow("text") << QByteArray("abc") << 0 << true;
        QTest::newRow("empty") << QByteArray("") << 0 << false;
        QTest::newRow("zero") << QByteArray("0") << 0 << false;
        QTest::newRow("FaLsE") << QByteArray("FaLsE") << 0 << false;
        QTest::newRow("true") << QByteArray("true") << 0 << true;
    }
    void intAndBoolReading()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, asInt);
        QFETCH(bool, asBool);
        // The row's data tag names the file, so each row starts from a fresh file.
        const QString path = m_dir.filePath(QString("conv-%1.cfg").arg(QTest::currentDataTag()));
        writeFile(path, "[G]\nK=" + stored + "\n");
        ZQConfig cfg(path, nullptr, ZQConfig::Detached);
        QCOMPARE(cfg.intValue("G", "K", 99), asInt);
        QCOMPARE(cfg.boolValue("G", "K", true), asBool);
        // A missing key gives back the caller's default for both kinds of read.
        QCOMPARE(cfg.intValue("G", "Missing", 99), 99);
        QCOMPARE(cfg.boolValue("G", "Missing", true), true);
    }

    void settersWriteOnlyChanges()
    {
        const QString path = m_dir.filePath("setters.cfg");
        {
            ZQConfig cfg(path);
            cfg.setDecimalDigits(2); // equals the cached default: nothing written
            cfg.sync();
            // Nothing was written, so sync leaves no file behind.
            QVERIFY(!QFile::exists(path));
            cfg.setDecimalDigits(3);
            QCOMPARE(ZQConfig::decimalDigits(), 3);
            // One setter writes both WJB1000/Position and Setting/DecimalDigits.
            QCOMPARE(cfg.intValue("WJB1000", "Position", 0), 3);
            QCOMPARE(cfg.intValue("Setting", "DecimalDigits", 0), 3);
            // A setter writes even when only the letter case differs.
            cfg.setWorkDir("/data/Work");
            cfg.setWorkDir("/data/work");
            QCOMPARE(cfg.stringValue("WJB1000", "WorkDir"), QStringLiteral("/data/work"));
            cfg.setIsCycUploadSales(true);
            cfg.setCycUploadInterval(30);
            cfg.setIsFullCode(true);
        }
        // The store went out of scope above, so this reads what it left on disk.
        const QByteArray text = readAll(path);
        QVERIFY(text.contains("[Setting]\nDecimalDigits=3"));
        QVERIFY(text.contains("Position=3"));
        QVERIFY(text.contains("WorkDir=/data/work"));
        QVERIFY(text.contains("IsCycUploadSales=true"));
        QVERIFY(text.contains("CycUploadInterval=30"));
        QVERIFY(text.contains("isFullCode=true"));
        // WeightIDSet was only read, never set, so no such section was written.
        QVERIFY(!text.contains("WeightIDSet"));

        // Setting a value back and forth through a stored value is read as written.
        ZQConfig again(path);
        QCOMPARE(ZQConfig::decimalDigits(), 3);
        QCOMPARE(ZQConfig::workDir(), QStringLiteral("/data/work"));
        QVERIFY(ZQConfig::isFullCode());
        // Setting the value already stored leaves the cache at 3.
        again.setDecimalDigits(3);
        QCOMPARE(ZQConfig::decimalDigits(), 3);
    }

    void programStoreReloadsCache()
    {
        const QString a = m_dir.filePath("a.cfg");
        writeFile(a, "[Function]\nIsLoginPwd=true\n");
        // first.cfg has no IsLoginPwd, so the cache holds false until the second program store
        // reloads it from a.cfg.
        ZQConfig first(m_dir.filePath("first.cfg"));
        QVERIFY(!ZQConfig::isLoginPwd());
        ZQConfig second(a);
        QVERIFY(ZQConfig::isLoginPwd());
    }

    // Export, import and reset stores must leave the program's view alone.
    void detachedStoreKeepsProgramCache()
    {
        const QString program = m_dir.filePath("SYSTEM.CFG");
        writeFile(program, "[WJB1000]\nWorkDir=/shop\nPosition=3\n[Version]\nCompanyID=abc\n");
        const QString other = m_dir.filePath("export.cfg");
        writeFile(other, "[WJB1000]\nWorkDir=/elsewhere\nPosition=1\n[Schedule]\nIsUploadSales=true\n");
        ZQConfig cfg(program);
        {
            ZQConfig exportStore(other, nullptr, ZQConfig::Detached);
            // An empty path gives a detached store with no file behind it.
            ZQConfig resetStore(QString(), nullptr, ZQConfig::Detached);
            exportStore.setDecimalDigits(5);
            exportStore.setWorkDir("/x");
            // Writes through a detached store land in its own file and leave the cache alone.
            QCOMPARE(exportStore.intValue("WJB1000", "Position", 0), 5);
        }
        QCOMPARE(ZQConfig::workDir(), QStringLiteral("/shop"));
        // 3 still comes from the program file's Position=3, not from the export store's 5.
        QCOMPARE(ZQConfig::decimalDigits(), 3);
        QCOMPARE(ZQConfig::companyID(), QStringLiteral("ABC"));
        // IsUploadSales=true exists only in the export file, which never reaches the cache.
        QVERIFY(!ZQConfig::isUploadSales());
        QVERIFY(readAll(other).contains("Position=5"));
        QVERIFY(!readAll(program).contains("Position=5"));
    }

    void concurrentUseIsSerialised()
    {
        ZQConfig cfg(m_dir.filePath("threads.cfg"), nullptr, ZQConfig::Detached);
        std::atomic<bool> mismatch(false);
        auto worker = [&](const QString &group) {
            for (int i = 0; i < 2000; ++i) {
                // Each thread writes and reads back its own section; the read must see the value
                // just written while the other thread keeps writing.
                cfg.setValue(group, "K", i);
                if (cfg.intValue(group, "K", -1) != i)
                    mismatch = true;
            }
        };
        // Group A runs on a new thread while this thread runs group B; the atomic flag is set from
        // both.
        QThread *t = QThread::create(worker, QStringLiteral("A"));
        t->start();
        worker(QStringLiteral("B"));
        t->wait();
        delete t;
        QVERIFY(!mismatch);
        // 1999 is the last value each loop writes.
        QCOMPARE(cfg.intValue("A", "K"), 1999);
        QCOMPARE(cfg.intValue("B", "K"), 1999);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestZQConfig)
#include "tst_zqconfig.moc"

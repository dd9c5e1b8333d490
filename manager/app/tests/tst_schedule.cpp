#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "LinkPace.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "ScaleListModel.h"
#include "SalesDatabase.h"
#include "ScaleSim.h"
#include "SimScale.h"
#include "StepType.h"
#include "ZQConfig.h"
#include "ZQtestconnectionDialog.h"
#include "TestFiles.h"

namespace {
// Moves a file's modification time, as a rewrite a few seconds later would.
void touch(const QString &path, int seconds)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QFileInfo(path).lastModified().addSecs(seconds), QFileDevice::FileModificationTime));
}
QDateTime at(const QString &text)
{
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}
}

// The automatic schedule with a clock the test sets.
class TestSchedule : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ZQConfig> m_config;
    std::unique_ptr<MainWindow> m_window;
    QDateTime m_now;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    // A main window whose schedule reads the test's clock; the real timers
    // only fire while a test spins the event loop.
    MainWindow &window(const QByteArray &schedule)
    {
        writeFile(path("SYSTEM.CFG"), "[WJB1000]\nWorkDir=" + m_dir->path().toLocal8Bit() + "\n[Schedule]\n" + schedule);
        m_config = std::make_unique<ZQConfig>(path("SYSTEM.CFG"));
        appConfig = m_config.get();
        m_window = std::make_unique<MainWindow>();
        m_now = at("2026-12-14 08:00:00.400");
        m_window->setScheduleClock([this] { return m_now; });
        return *m_window;
    }
    // Ticks once per second from the current clock; returns the queue afterwards.
    QList<int> tick(int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            m_window->on_AutoUpdateTimer();
            m_now = m_now.addSecs(1);
        }
        return m_window->queuedTasks();
    }
    // The scale library beside the programs and an emulator serving the
    // scales on loopback; null when the library stand-in is not built. A
    // scale it cannot serve ends the test program.
    std::unique_ptr<ScaleSim> emulator(const QStringList &scales)
    {
        const QString library = QCoreApplication::applicationDirPath() + QStringLiteral("/libzqslabelscale.so");
        if (!QFile::exists(library) || !QFile::link(library, path("libzqslabelscale.so")))
            return nullptr;
        auto sim = std::make_unique<ScaleSim>(path("sim"));
        for (const QString &scale : scales) {
            if (!sim->addTcpScale(scale, 0))
                qFatal("the emulator cannot serve %s", qPrintable(scale));
        }
        qputenv("ZQSCALE_TCP_PORT", QByteArray::number(sim->port()));
        return sim;
    }
    void takeAll()
    {
        while (!m_window->queuedTasks().isEmpty()) {
            m_window->on_StartUpdateTimer();
            m_window->batchRunner()->close();
        }
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        ProgramDir::setPath(m_dir->path());
        Prompt::setMessageHandler([](Prompt::Kind, const QString &, const QString &, QMessageBox::StandardButtons) {
            return QMessageBox::Ok;
        });
    }
    void cleanup()
    {
        m_window.reset();
        appConfig = nullptr;
        m_config.reset();
        Prompt::setMessageHandler({});
        ProgramDir::setPath(QString());
    }

    // Ticks until each cyclic task first queues its code.
    void intervals_data()
    {
        QTest::addColumn<QByteArray>("schedule");
        QTest::addColumn<int>("job");
        QTest::addColumn<int>("ticks");
        QTest::newRow("sales every minute") << QByteArray("IsCycUploadSales=true\nCycUploadInterval=1\n") << 14 << 60;
        QTest::newRow("sales interval 0") << QByteArray("IsCycUploadSales=true\nCycUploadInterval=0\n") << 14 << 1;
        QTest::newRow("price 1 min 5 s") << QByteArray("IsCycUpdatePrice=true\nCycUpdatePriceMin=1\nCycUpdatePriceSec=5\n")
                                         << 16 << 65;
        QTest::newRow("PLU download default 240 min") << QByteArray("IsCycDownloadPLU=true\n") << 4 << 14400;
        QTest::newRow("PLU update 0 min 3 s") << QByteArray("IsCycUpdatePLU=true\nCycUpdatePLUMin=0\nCycUpdatePLUSec=3\n")
                                              << 3 << 3;
        QTest::newRow("cyclic wins over daily")
            << QByteArray("IsCycUpdatePrice=true\nCycUpdatePriceMin=0\nCycUpdatePriceSec=10\nIsUpdatePrice=true\n"
                          "UpdatePriceTime=08:00\n") << 16 << 10;
    }
    void intervals()
    {
        QFETCH(QByteArray, schedule);
        QFETCH(int, job);
        QFETCH(int, ticks);
        window(schedule);
        m_now = at("2026-12-14 07:59:59.700");
        if (ticks > 1)
            QCOMPARE(tick(ticks - 1), QList<int>());
        QCOMPARE(tick(), QList<int>({job}));
        // Counting starts again after the code was queued.
        takeAll();
        if (ticks > 1)
            QCOMPARE(tick(ticks - 1), QList<int>());
        QCOMPARE(tick(), QList<int>({job}));
        // Queued once, however often it comes round while it waits.
        QCOMPARE(tick(ticks), QList<int>({job}));
    }

    void switchingOffResetsTheCounter()
    {
        window("IsCycUploadSales=true\nCycUploadInterval=1\n");
        tick(59);
        m_config->setIsCycUploadSales(false);
        tick();
        m_config->setIsCycUploadSales(true);
        QCOMPARE(tick(59), QList<int>());
        QCOMPARE(tick(), QList<int>({14}));
    }

    // Tick times around a daily time of 12:30, and whether the code is queued.
    void dailyTime_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QStringList>("ticks");
        QTest::addColumn<QList<int>>("queuedAfter");
        const QString day = QStringLiteral("2026-12-14 ");
        QTest::newRow("tick in the first second") << "12:30" << QStringList{day + "12:29:59.500", day + "12:30:00.500"}
                                                  << QList<int>{2};
        QTest::newRow("ticks skip the first second") << "12:30"
                                                     << QStringList{day + "12:29:59.950", day + "12:30:01.050"}
                                                     << QList<int>{2};
        QTest::newRow("two ticks in the first second")
            << "12:30" << QStringList{day + "12:29:59.990", day + "12:30:00.010", day + "12:30:00.990"}
            << QList<int>{2};
        QTest::newRow("first tick of the program at the time") << "12:30" << QStringList{day + "12:30:00.300"}
                                                               << QList<int>{1};
        QTest::newRow("first tick a second late") << "12:30" << QStringList{day + "12:30:01.300"} << QList<int>{};
        QTest::newRow("midnight") << "00:00"
                                  << QStringList{"2026-12-14 23:59:59.600", "2026-12-15 00:00:00.700"}
                                  << QList<int>{2};
        QTest::newRow("clock jumps hours ahead") << "12:30" << QStringList{day + "09:00:00.000", day + "13:00:00.000"}
                                                 << QList<int>{};
        QTest::newRow("not hh:mm") << "12.30" << QStringList{day + "12:29:59.500", day + "12:30:00.500"}
                                   << QList<int>{};
    }
    void dailyTime()
    {
        QFETCH(QString, time);
        QFETCH(QStringList, ticks);
        QFETCH(QList<int>, queuedAfter);
        window("IsUpdatePrice=true\nUpdatePriceTime=" + time.toLatin1() + "\n");
        for (int i = 0; i < ticks.size(); ++i) {
            m_now = at(ticks.at(i));
            QVERIFY(m_now.isValid());
            m_window->on_AutoUpdateTimer();
            const bool queued = !m_window->queuedTasks().isEmpty();
            QCOMPARE(queued, queuedAfter.contains(i + 1));
            takeAll();
        }
    }

    void dailyTasksKeepTheirOrder()
    {
        window("IsUploadSales=true\nUploadSalesTime=18:00\nIsUpdatePrice=true\nUpdatePriceTime=18:00\n"
               "IsDownloadPLU=true\nDownloadPluTime=18:00\nIsUpdatePLU=true\nUpdatePluTime=18:00\n");
        m_now = at("2026-12-14 17:59:59.800");
        tick(2);
        QCOMPARE(m_window->queuedTasks(), QList<int>({14, 16, 4, 3}));
    }

    void fileWatch()
    {
        MainWindow &w = window("IsAutoUpdatePLU=true\nIsCycUpdatePLU=true\nCycUpdatePLUSec=1\n");
        writeFile(path("a.txp"), "1\tA\t1\r\n");
        writeFile(path("b.txp"), "1\tB\t2\r\n");
        writeFile(path("c.txp"), "1\tC\t3\r\n");
        ScaleListModel *model = w.scaleModel();
        const QStringList files = {"a.txp", "b.txp", "c.txp"};
        for (int row = 0; row < 3; ++row)
            model->setData(model->index(row, ScaleListModel::ColPluUpdateFile), files.at(row));
        // Unchecked rows only take baselines; checking them queues nothing.
        QCOMPARE(tick(), QList<int>());
        model->item(0, 0)->setCheckState(Qt::Checked);
        model->item(1, 0)->setCheckState(Qt::Checked);
        // The file watch replaces the cyclic mode.
        QCOMPARE(tick(5), QList<int>());

        touch(path("a.txp"), 10);
        QCOMPARE(tick(), QList<int>({3}));
        takeAll();
        QCOMPARE(tick(3), QList<int>());

        // Two files changed before one tick: one code.
        touch(path("a.txp"), 10);
        touch(path("b.txp"), 10);
        QCOMPARE(tick(), QList<int>({3}));
        takeAll();
        QCOMPARE(tick(), QList<int>());

        // A file changed while its row was unchecked: checking it queues nothing.
        touch(path("c.txp"), 10);
        tick();
        model->item(2, 0)->setCheckState(Qt::Checked);
        QCOMPARE(tick(2), QList<int>());

        // Another file named in a checked row counts as a change; a missing one does not.
        model->setData(model->index(0, ScaleListModel::ColPluUpdateFile), QStringLiteral("c.txp"));
        QCOMPARE(tick(), QList<int>({3}));
        takeAll();
        model->setData(model->index(1, ScaleListModel::ColPluUpdateFile), QStringLiteral("gone.txp"));
        QCOMPARE(tick(2), QList<int>());
    }

    void pumpStartsOneBatchAtATime()
    {
        MainWindow &w = window("");
        ZQtestconnectionDialog *runner = w.batchRunner();
        w.queueTask(14);
        w.queueTask(16);
        w.queueTask(14);
        QCOMPARE(w.queuedTasks(), QList<int>({14, 16}));

        // No batch while a single-scale job or a font creation runs.
        w.setSingleScaleJobRunning(true);
        w.on_StartUpdateTimer();
        QVERIFY(!runner->isBatchActive());
        w.setSingleScaleJobRunning(false);
        w.setFontCreationRunning(true);
        w.on_StartUpdateTimer();
        QVERIFY(!runner->isBatchActive());
        w.setFontCreationRunning(false);

        w.on_StartUpdateTimer();
        QVERIFY(runner->isBatchActive());
        QVERIFY(runner->isVisible());
        QCOMPARE(runner->jobType(), 14);
        QCOMPARE(w.queuedTasks(), QList<int>({16}));
        w.on_StartUpdateTimer();
        QCOMPARE(runner->jobType(), 14);
        QCOMPARE(w.queuedTasks(), QList<int>({16}));
        // No checked scale: the first step ends the batch, then the pump's
        // own timer starts 16.
        QTRY_COMPARE(runner->jobType(), 16);
        QVERIFY(w.queuedTasks().isEmpty());
        runner->close();
    }

    void pumpWaitsForSingleScaleJob()
    {
        MainWindow &w = window("");
        ZQtestconnectionDialog *runner = w.batchRunner();
        w.queueTask(14);
        bool flagged = false;
        bool started = false;
        ModalDriver driver([&](QDialog *modal) {
            flagged = w.isSingleJobOrFontRunning();
            w.on_StartUpdateTimer();
            started = runner->isBatchActive();
            modal->reject();
        });
        w.runSingleScaleJob(StepParamsDown);
        QVERIFY(!driver.timedOut());
        QVERIFY(flagged);
        QVERIFY(!started);
        QVERIFY(!w.isSingleJobOrFontRunning());
        w.on_StartUpdateTimer();
        QVERIFY(runner->isBatchActive());
        runner->close();
    }

    // A scheduled job due while a batch runs waits its turn, which the
    // running batch's log says once; it starts when that batch has ended.
    void scheduledJobWaitsForTheRunningBatch()
    {
        const std::unique_ptr<ScaleSim> emulated = emulator({"127.0.0.2"});
        if (!emulated)
            QSKIP("scale library stand-in not built");
        SimScale *scale = emulated->scale("127.0.0.2");
        scale->setHold(true);
        MainWindow &w = window("IsCycUpdatePrice=true\nCycUpdatePriceMin=0\nCycUpdatePriceSec=1\n");
        ScaleListModel *model = w.scaleModel();
        model->item(0, 0)->setCheckState(Qt::Checked);
        model->setData(model->index(0, ScaleListModel::ColAddress), QStringLiteral("127.0.0.2"));
        ZQtestconnectionDialog *runner = w.batchRunner();
        w.queueTask(StepSalesUpload);
        w.on_StartUpdateTimer();
        // The link and its first request, held.
        QTRY_VERIFY_WITH_TIMEOUT(emulated->heldCount("127.0.0.2") > 0, LinkPace::callsMs(2));
        QCOMPARE(tick(3), QList<int>({StepPriceUpdate}));
        const QString note = QStringLiteral("Scheduled \"Update Price\" waits until \"Upload sales records\" has ended");
        QCOMPARE(runner->logPlainText().count(note), 1);
        QCOMPARE(runner->jobType(), int(StepSalesUpload));
        scale->setHold(false);
        emulated->release("127.0.0.2");
        // The rest of an upload of no sales records, then the next job's start.
        QTRY_COMPARE_WITH_TIMEOUT(runner->jobType(), int(StepPriceUpdate), LinkPace::jobMs(0));
        m_config->setIsCycUpdatePrice(false);
        const QString log = runner->logPlainText();
        QVERIFY2(log.indexOf(note) < log.indexOf("upload Transaction information end"), qPrintable(log));
        // A price update with no PLU file named: a batch at most.
        QTRY_VERIFY_WITH_TIMEOUT(!runner->isBatchActive(), LinkPace::jobMs(1));
        runner->close();
    }

    // With the real timers, a cyclic sales upload reaches an emulated scale unasked.
    void scheduleRunsJobsByItself()
    {
        const std::unique_ptr<ScaleSim> emulated = emulator({"127.0.0.2"});
        if (!emulated)
            QSKIP("scale library stand-in not built");
        ScaleSim &sim = *emulated;
        sim.scale("127.0.0.2")->setSalesRecords(SimScale::demoSales(3));

        MainWindow &w = window("IsCycUploadSales=true\nCycUploadInterval=0\n");
        w.setScheduleClock({});
        ScaleListModel *model = w.scaleModel();
        model->item(0, 0)->setCheckState(Qt::Checked);
        model->setData(model->index(0, ScaleListModel::ColAddress), QStringLiteral("127.0.0.2"));
        QTRY_VERIFY_WITH_TIMEOUT(sim.scale("127.0.0.2")->state().value("salesSent").toInt() >= 3, LinkPace::jobMs(3));
        m_config->setIsCycUploadSales(false);
        QTRY_VERIFY(w.queuedTasks().isEmpty());
        ZQtestconnectionDialog *runner = w.batchRunner();
        QTRY_VERIFY_WITH_TIMEOUT(!runner->isBatchActive() && !runner->linkWorker().isRunning(), LinkPace::jobMs(3));
        QTest::qWait(100);
        QVERIFY(runner->logPlainText().contains("upload Transaction information end"));
        SalesDatabase::openIfClosed(w.database());
        QSqlQuery q(w.database());
        QVERIFY(q.exec("select count(*) from Sales where ScaleId='127.0.0.2'") && q.next());
        QVERIFY(q.value(0).toInt() >= 3);
        q = QSqlQuery();
        w.database().close();
        runner->close();
    }

    // A scheduled job checks the files as a command does: a PLU file just
    // named in the table (empty) never clears a scale's PLUs, unattended
    // and unasked; the row is marked failed, the log names the file.
    void scheduledDownloadLeavesScaleWithEmptyFileAlone()
    {
        const std::unique_ptr<ScaleSim> emulated = emulator({"127.0.0.2", "127.0.0.3"});
        if (!emulated)
            QSKIP("scale library stand-in not built");
        ScaleSim &sim = *emulated;
        writeFile(path("shop.txp"), "1\tApple\t101\t\t\t1250\r\n");
        writeFile(path("new.txp"), "");

        MainWindow &w = window("");
        ScaleListModel *model = w.scaleModel();
        const QStringList files = {"new.txp", "shop.txp"};
        for (int row : {0, 1}) {
            model->item(row, 0)->setCheckState(Qt::Checked);
            model->setData(model->index(row, ScaleListModel::ColAddress), QStringLiteral("127.0.0.%1").arg(row + 2));
            model->setData(model->index(row, ScaleListModel::ColPluFile), files.at(row));
        }
        w.queueTask(StepPluDownload);
        w.on_StartUpdateTimer();
        ZQtestconnectionDialog *runner = w.batchRunner();
        // One PLU to one scale; the other is refused before any link.
        QTRY_VERIFY_WITH_TIMEOUT(!runner->isBatchActive() && !runner->linkWorker().isRunning(), LinkPace::jobMs(1));
        QTest::qWait(100);
        const QJsonObject left = sim.scale("127.0.0.2")->state();
        QCOMPARE(left.value("sessions").toInt(), 0);
        QCOMPARE(left.value("pluClears").toInt(), 0);
        QCOMPARE(sim.scale("127.0.0.3")->state().value("plu").toObject().size(), 1);
        QCOMPARE(runner->statusIcon(0), QStringLiteral("./Images/cancel.bmp"));
        QCOMPARE(runner->statusIcon(1), QStringLiteral("./Images/connet.bmp"));
        QVERIFY2(runner->logPlainText().contains("Error: PLU file new.txp: it holds no PLU\nNothing was sent to this scale\n"),
            qPrintable(runner->logPlainText()));
        runner->close();
    }
};

QTEST_MAIN(TestSchedule)
#include "tst_schedule.moc"

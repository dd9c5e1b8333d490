// The batch runner against emulated scales on loopback, driven as the menu
// commands drive it (window shown, offscreen):
// - PLU download of 10,000 PLU in a shop of 30 scales: the time per scale
//   with all 30 checked next to one;
// - sales upload of 10 scales x 10,000 records into the sales database:
//   records per second through the runner next to the link worker alone
//   (the same uploads, one worker, the records only counted);
// and for each the longest time the window's event loop did not turn.
// ZQ_BENCH_PLU, ZQ_BENCH_SCALES, ZQ_BENCH_SALES_SCALES and
// ZQ_BENCH_RECORDS pick other sizes (at most 98 scales).
#include "WindowBench.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <vector>

#include "MainWindow.h"
#include "ProgramDir.h"
#include "SalesDatabase.h"
#include "ScaleListModel.h"
#include "ScaleSim.h"
#include "SimScale.h"
#include "StepType.h"
#include "ZQCommucationProcess.h"
#include "ZQConfig.h"
#include "ZQtestconnectionDialog.h"

namespace {
int sizeFromEnv(const char *name, int fallback, int most)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(name, &ok);
    return ok && n > 0 ? std::min(n, most) : fallback;
}
const int PluCount = sizeFromEnv("ZQ_BENCH_PLU", 10000, 1000000);
const int ManyScales = sizeFromEnv("ZQ_BENCH_SCALES", 30, ScaleListModel::RowCount);
const int SalesScales = sizeFromEnv("ZQ_BENCH_SALES_SCALES", 10, ScaleListModel::RowCount);
const int SalesRecords = sizeFromEnv("ZQ_BENCH_RECORDS", 10000, 10000000);

// The runs of one benchmark: seconds per scale, or records per second.
struct Runs {
    std::vector<double> values;
    qint64 stallMs = 0; // the longest of all runs

    void add(double value, qint64 stall)
    {
        values.push_back(value);
        stallMs = std::max(stallMs, stall);
    }
    // The median: a busy machine slows single runs, and the other helpers'
    // load comes and goes over minutes, so one lucky run is no measure.
    double median() const
    {
        if (values.empty())
            return 0;
        std::vector<double> v = values;
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    }
};
Runs g_pluOne, g_pluMany, g_linkAlone, g_runner;
std::atomic<int> g_counted {0};

QString scaleAddress(int i)
{
    return QStringLiteral("127.0.0.%1").arg(i + 2);
}

// Everything one run needs: program directory with the library and a work
// directory, the emulator with its scales, and the variable naming its port.
struct Shop {
    QTemporaryDir dir;
    // The emulator syncs every state it writes; on a shared disk that
    // time, no part of the link, would swamp what is measured. In memory
    // when the machine has a memory file system.
    QTemporaryDir simDir {QFileInfo(QStringLiteral("/dev/shm")).isWritable()
            ? QStringLiteral("/dev/shm/bench_batchrunner-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/bench_batchrunner-XXXXXX")};
    std::unique_ptr<ZQConfig> config;
    std::unique_ptr<ScaleSim> sim;

    bool open(benchmark::State &state, int scales)
    {
        const QString library = QCoreApplication::applicationDirPath() + QStringLiteral("/libzqslabelscale.so");
        if (!QFile::link(library, dir.filePath(QStringLiteral("libzqslabelscale.so")))) {
            state.SkipWithError("scale library not found");
            return false;
        }
        ProgramDir::setPath(dir.path());
        QFile cfg(dir.filePath(QStringLiteral("SYSTEM.CFG")));
        if (!cfg.open(QIODevice::WriteOnly))
            return false;
        cfg.write("[WJB1000]\nWorkDir=" + dir.path().toLocal8Bit() + "\n");
        cfg.close();
        config = std::make_unique<ZQConfig>(cfg.fileName());
        appConfig = config.get();
        sim = std::make_unique<ScaleSim>(simDir.filePath(QStringLiteral("sim")));
        for (int i = 0; i < scales; ++i) {
            if (!sim->addTcpScale(scaleAddress(i), 0)) {
                state.SkipWithError("emulator did not start");
                return false;
            }
        }
        qputenv("ZQSCALE_TCP_PORT", QByteArray::number(sim->port()));
        return true;
    }
    ~Shop()
    {
        sim.reset();
        appConfig = nullptr;
        ProgramDir::setPath(QString());
    }
};

// The longest gap between turns of the event loop while it runs.
class StallWatch
{
public:
    StallWatch()
    {
        m_timer.setInterval(5);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { m_longest = std::max(m_longest, m_turn.restart()); });
        m_turn.start();
        m_timer.start();
    }
    qint64 longestMs() const { return std::max(m_longest, m_turn.elapsed()); }

private:
    QTimer m_timer;
    QElapsedTimer m_turn;
    qint64 m_longest = 0;
};

// Runs the job on the first `scales` rows through the menu command, waits
// for the batch's end; false when it did not end in time.
bool runBatch(MainWindow &window, void (MainWindow::*command)(), qint64 *elapsedNs, qint64 *stallMs)
{
    ZQtestconnectionDialog *runner = window.batchRunner();
    QElapsedTimer elapsed;
    elapsed.start();
    StallWatch watch;
    (window.*command)();
    while (runner->isBatchActive() || runner->linkWorker().isRunning()) {
        if (elapsed.elapsed() > 3600 * 1000)
            return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    *elapsedNs = elapsed.nsecsElapsed();
    *stallMs = watch.longestMs();
    runner->close();
    return true;
}

void checkRows(MainWindow &window, int scales, const QString &pluFile)
{
    ScaleListModel *model = window.scaleModel();
    for (int row = 0; row < scales; ++row) {
        model->item(row, ScaleListModel::ColSelected)->setCheckState(Qt::Checked);
        model->setData(model->index(row, ScaleListModel::ColDepartment), QStringLiteral("Dept %1").arg(row));
        model->setData(model->index(row, ScaleListModel::ColScaleName), QStringLiteral("Scale %1").arg(row));
        model->setData(model->index(row, ScaleListModel::ColAddress), scaleAddress(row));
        model->setData(model->index(row, ScaleListModel::ColPluFile), pluFile);
    }
}

void writePluFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    for (int i = 1; i <= PluCount; ++i)
        file.write(QStringLiteral("%1\tArticle %2\t%2\t%2\t21\t%3\t4\t1\t0\t5\r\n")
                       .arg(i <= 224 ? i : 0)
                       .arg(i)
                       .arg(1250 + i % 100)
                       .toLocal8Bit());
}

// Seconds per scale of a PLU download on the first `scales` scales of the
// shop. The emulator serves all the shop's scales either way: it runs in
// this process, and what it costs to host them is no part of the runner's
// pace.
void pluDownload(benchmark::State &state, int scales, Runs *runs)
{
    for (auto _ : state) {
        Shop shop;
        if (!shop.open(state, ManyScales))
            return;
        writePluFile(shop.dir.filePath(QStringLiteral("shop.txp")));
        MainWindow window;
        window.show();
        checkRows(window, scales, QStringLiteral("shop.txp"));
        qint64 ns = 0, stall = 0;
        if (!runBatch(window, &MainWindow::on_actionDownload_plu_triggered, &ns, &stall)) {
            state.SkipWithError("the batch did not end");
            return;
        }
        // The emulator writes a scale's state (10,000 PLU) on its one thread
        // a little after the scale's last request: in a batch that falls
        // into the next scale's time, so every scale's time holds it, the
        // last one's too.
        QElapsedTimer flush;
        flush.start();
        shop.sim->flush();
        ns += flush.nsecsElapsed();
        for (int i = 0; i < scales; ++i) {
            if (shop.sim->scale(scaleAddress(i))->state().value(QStringLiteral("plu")).toObject().size() != PluCount) {
                state.SkipWithError("a scale did not get every PLU");
                return;
            }
        }
        const double perScale = ns / 1e9 / scales;
        state.SetIterationTime(perScale);
        runs->add(perScale, stall);
        state.counters["stall ms"] = double(stall);
    }
}

void BM_PluDownloadOneScale(benchmark::State &state)
{
    pluDownload(state, 1, &g_pluOne);
}

void BM_PluDownloadManyScales(benchmark::State &state)
{
    pluDownload(state, ManyScales, &g_pluMany);
}

void countRecord(const char *, int, int)
{
    ++g_counted;
}

void seedSales(ScaleSim &sim)
{
    const QList<QJsonObject> records = SimScale::demoSales(SalesRecords);
    for (int i = 0; i < SalesScales; ++i)
        sim.scale(scaleAddress(i))->setSalesRecords(records);
}

// The same uploads through one link worker with no window: its records
// are only counted.
void BM_SalesLinkAlone(benchmark::State &state)
{
    for (auto _ : state) {
        Shop shop;
        if (!shop.open(state, SalesScales))
            return;
        seedSales(*shop.sim);
        ZQCommucationProcess::setSaleRecordCallback(&countRecord);
        g_counted = 0;
        ZQCommucationProcess worker;
        QElapsedTimer elapsed;
        elapsed.start();
        StallWatch watch;
        for (int i = 0; i < SalesScales; ++i) {
            worker.setParam(scaleAddress(i), QStringLiteral("0"), 1, StepSalesUpload);
            worker.resetFlags();
            QEventLoop loop;
            QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit);
            worker.start();
            loop.exec();
            worker.wait();
        }
        const double rate = g_counted / (elapsed.nsecsElapsed() / 1e9);
        if (g_counted != SalesScales * SalesRecords) {
            state.SkipWithError("not every record arrived");
            return;
        }
        state.SetIterationTime(elapsed.nsecsElapsed() / 1e9);
        g_linkAlone.add(rate, watch.longestMs());
        state.counters["records/s"] = rate;
        state.counters["stall ms"] = double(watch.longestMs());
    }
}

void BM_SalesThroughRunner(benchmark::State &state)
{
    for (auto _ : state) {
        Shop shop;
        if (!shop.open(state, SalesScales))
            return;
        seedSales(*shop.sim);
        MainWindow window;
        window.show();
        checkRows(window, SalesScales, QString());
        qint64 ns = 0, stall = 0;
        if (!runBatch(window, &MainWindow::on_actionUpload_sales_records_triggered, &ns, &stall)) {
            state.SkipWithError("the batch did not end");
            return;
        }
        if (WindowBench::salesRows(SalesDatabase::filePath()) != SalesScales * SalesRecords) {
            state.SkipWithError("not every record was stored");
            return;
        }
        state.SetIterationTime(ns / 1e9);
        const double rate = SalesScales * SalesRecords / (ns / 1e9);
        g_runner.add(rate, stall);
        state.counters["records/s"] = rate;
        state.counters["stall ms"] = double(stall);
    }
}

// Repeated; the ratios compare medians, the stalls are the longest of all
// runs. One scale runs more often: each of its runs is short.
BENCHMARK(BM_PluDownloadOneScale)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(7);
BENCHMARK(BM_PluDownloadManyScales)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_SalesLinkAlone)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_SalesThroughRunner)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);

void summary()
{
    std::printf("\nMedians of the runs:\n");
    std::printf("PLU download of %d PLU, 1 scale:   %.3f s a scale, longest stall %lld ms\n", PluCount,
        g_pluOne.median(), static_cast<long long>(g_pluOne.stallMs));
    std::printf("PLU download of %d PLU, %d scales: %.3f s a scale, longest stall %lld ms\n", PluCount, ManyScales,
        g_pluMany.median(), static_cast<long long>(g_pluMany.stallMs));
    std::printf("Sales upload, %d scales x %d records, link alone: %.0f records/s, longest stall %lld ms\n",
        SalesScales, SalesRecords, g_linkAlone.median(), static_cast<long long>(g_linkAlone.stallMs));
    std::printf("Sales upload, %d scales x %d records, runner:     %.0f records/s, longest stall %lld ms\n",
        SalesScales, SalesRecords, g_runner.median(), static_cast<long long>(g_runner.stallMs));
    if (g_pluOne.median() > 0)
        std::printf("Ratio time a scale, %d scales / 1 scale: %.2f (goal at most 1.3)\n", ManyScales,
            g_pluMany.median() / g_pluOne.median());
    if (g_linkAlone.median() > 0)
        std::printf("Ratio records/s, runner / link alone: %.2f (goal at least 0.7)\n",
            g_runner.median() / g_linkAlone.median());
}
}

int main(int argc, char **argv)
{
    // Repetitions of the four in random order: the load of a shared machine
    // drifts over minutes and then weighs on both sides of a ratio alike.
    return WindowBench::run(argc, argv, summary, {"--benchmark_enable_random_interleaving=true"});
}

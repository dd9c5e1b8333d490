// 100,000 sales records uploaded from the emulator through the scale library
// into the sales database the way the manager does it, next to the same
// upload with the records discarded (the link's own time), and the intake
// fed the same records without a link next to a plain SQLite insert of the
// same rows in one transaction.
#include "WindowBench.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>

#include "LocalText.h"
#include "MainWindow.h"
#include "ProgramDir.h"
#include "SaleRecord.h"
#include "SalesDatabase.h"
#include "SalesUploadIntake.h"
#include "ScaleSim.h"
#include "SimScale.h"
#include "StepType.h"
#include "ZQCommucationProcess.h"
#include "ZQConfig.h"

namespace {
// ZQ_BENCH_SALES_RECORDS picks a smaller count for a quick look.
const int Records = [] {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("ZQ_BENCH_SALES_RECORDS", &ok);
    return ok && n > 0 ? n : 100000;
}();
double g_linkRate = 0;
double g_uploadRate = 0;
double g_intakeRate = 0;
double g_plainRate = 0;
std::atomic<int> g_discarded {0};

const QList<QJsonObject> &seed()
{
    static const QList<QJsonObject> records = SimScale::demoSales(Records);
    return records;
}

// The manager's callback less the storing: progress still goes to the runner.
void discardRecord(const char *, int current, int total)
{
    ++g_discarded;
    if (appMainWindow) {
        appMainWindow->emitCurPackage(current);
        appMainWindow->emitTotalPackage(total);
    }
}

// One upload of the seed records from an emulated scale through the manager's
// window and link worker; the elapsed time
// runs from the worker's start to the end of its thread, by when the job has
// stored (or discarded) every record and reported.
double uploadRate(benchmark::State &state, bool store)
{
    const QString library = QCoreApplication::applicationDirPath() + QStringLiteral("/libzqslabelscale.so");
    QTemporaryDir dir;
    if (!QFile::link(library, dir.filePath(QStringLiteral("libzqslabelscale.so")))) {
        state.SkipWithError("scale library not found");
        return 0;
    }
    ProgramDir::setPath(dir.path());
    ZQConfig config(dir.filePath(QStringLiteral("SYSTEM.CFG")));
    appConfig = &config;
    // The emulator's own logs stay out of the program directory the window shows.
    QTemporaryDir simDir;
    ScaleSim sim(simDir.filePath(QStringLiteral("sim")));
    if (!sim.addTcpScale(QStringLiteral("127.0.0.2"), 0)) {
        state.SkipWithError("emulator did not start");
        return 0;
    }
    sim.scale(QStringLiteral("127.0.0.2"))->setSalesRecords(seed());
    qputenv("ZQSCALE_TCP_PORT", QByteArray::number(sim.port()));
    double rate = 0;
    {
        // The same window in both runs; without storing, the records go to
        // a callback that only counts them.
        MainWindow window;
        if (!store) {
            ZQCommucationProcess::setSaleRecordCallback(&discardRecord);
            g_discarded = 0;
        }
        ZQCommucationProcess worker;
        worker.setParam(QStringLiteral("127.0.0.2"), QStringLiteral("0"), 1, StepSalesUpload);
        worker.resetFlags();
        QElapsedTimer timer;
        timer.start();
        QEventLoop loop;
        QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit);
        worker.start();
        loop.exec();
        rate = Records / (timer.nsecsElapsed() / 1e9);
        const int done = store ? WindowBench::salesRows(SalesDatabase::filePath()) : g_discarded.load();
        if (done != Records)
            state.SkipWithError("not every record was handled");
    }
    appConfig = nullptr;
    ProgramDir::setPath(QString());
    return rate;
}

void BM_UploadDiscarded(benchmark::State &state)
{
    for (auto _ : state)
        g_linkRate = std::max(g_linkRate, uploadRate(state, false));
    state.counters["records/s"] = benchmark::Counter(double(Records) * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_UploadIntoDatabase(benchmark::State &state)
{
    for (auto _ : state)
        g_uploadRate = std::max(g_uploadRate, uploadRate(state, true));
    state.counters["records/s"] = benchmark::Counter(double(Records) * state.iterations(), benchmark::Counter::kIsRate);
}

// The records as the library hands them to the intake.
QList<QByteArray> recordTexts()
{
    QList<QByteArray> texts;
    for (const QJsonObject &o : seed())
        texts << LocalText::toBytes(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
    return texts;
}

void BM_IntakeWithoutLink(benchmark::State &state)
{
    const QList<QByteArray> texts = recordTexts();
    for (auto _ : state) {
        QTemporaryDir dir;
        ProgramDir::setPath(dir.path());
        {
            QSqlDatabase db;
            SalesDatabase::init(db);
            db.close();
        }
        SalesUploadIntake::Setup setup;
        setup.databasePath = SalesDatabase::filePath();
        setup.scaleId = QStringLiteral("127.0.0.2");
        QElapsedTimer timer;
        timer.start();
        SalesUploadIntake intake(setup);
        for (const QByteArray &text : texts)
            intake.take(text.constData());
        const bool stored = intake.finish();
        g_intakeRate = std::max(g_intakeRate, Records / (timer.nsecsElapsed() / 1e9));
        if (!stored || WindowBench::salesRows(setup.databasePath) != Records)
            state.SkipWithError("not every record was stored");
        ProgramDir::setPath(QString());
    }
    state.counters["records/s"] = benchmark::Counter(double(Records) * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_PlainInsertOneTransaction(benchmark::State &state)
{
    QList<SaleRecord> records;
    for (const QJsonObject &o : seed())
        records << SaleRecord::fromJson(QJsonDocument(o).toJson(QJsonDocument::Compact), QStringLiteral("127.0.0.2"), 2);
    for (auto _ : state) {
        QTemporaryDir dir;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain"));
            db.setDatabaseName(dir.filePath(QStringLiteral("plain.db")));
            db.open();
            QSqlQuery q(db);
            q.exec(QStringLiteral("create table Sales(ID INTEGER PRIMARY KEY, ScaleId varchar(30), User integer, "
                                  "Lfcode integer, PluName varchar(40), UnitPrice DECIMAL, WeightUnit integer, "
                                  "Weight DECIMAL, TotalPrice DECIMAL, Saletime datetime, OnlineTime datetime, "
                                  "rebate integer, quantity integer, Clerk integer, TickNo varchar(25))"));
            QElapsedTimer timer;
            timer.start();
            db.transaction();
            q.prepare(QStringLiteral("insert into Sales(ScaleId,User,Lfcode,PluName,UnitPrice,WeightUnit,Weight,"
                                     "TotalPrice,Saletime,OnlineTime,rebate,quantity,Clerk,TickNo) "
                                     "values(?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
            for (const SaleRecord &r : qAsConst(records)) {
                const QVariantList values = {QString::fromLocal8Bit(r.ScaleId), r.User, r.Lfcode,
                    QString::fromUtf8(r.PluName), r.UnitPrice, r.WeightUnit, r.Weight, r.TotalPrice,
                    QString::fromUtf8(r.Saletime), QString::fromUtf8(r.OnlineTime), r.Rebate, r.Quantity, r.Clerk,
                    QString::number(r.SerialNum)};
                for (int i = 0; i < values.size(); ++i)
                    q.bindValue(i, values.at(i));
                q.exec();
            }
            db.commit();
            g_plainRate = std::max(g_plainRate, Records / (timer.nsecsElapsed() / 1e9));
            q = QSqlQuery();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("plain"));
    }
    state.counters["records/s"] = benchmark::Counter(double(Records) * state.iterations(), benchmark::Counter::kIsRate);
}

// Each runs three times and the ratios take each one's best run, so that a
// busy machine disturbs both sides of a ratio alike.
BENCHMARK(BM_UploadDiscarded)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_UploadIntoDatabase)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_IntakeWithoutLink)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_PlainInsertOneTransaction)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

void summary()
{
    std::printf("\nSales upload from the emulator, records discarded: %.0f records/s\n", g_linkRate);
    std::printf("Sales upload from the emulator into the database:  %.0f records/s\n", g_uploadRate);
    std::printf("Sales intake without a link:                       %.0f records/s\n", g_intakeRate);
    std::printf("Plain SQLite insert, one transaction:              %.0f records/s\n", g_plainRate);
    if (g_uploadRate > 0)
        std::printf("Ratio link alone / upload: %.2f\n", g_linkRate / g_uploadRate);
    if (g_intakeRate > 0)
        std::printf("Ratio plain / intake: %.2f\n", g_plainRate / g_intakeRate);
}
}

int main(int argc, char **argv)
{
    return WindowBench::run(argc, argv, summary);
}

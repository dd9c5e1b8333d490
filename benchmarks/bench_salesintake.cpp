// 100,000 sales records uploaded from the emulator through the scale library
// and stored one by one in the sales database the way the manager does it,
// next to a plain SQLite insert of the same rows in one transaction. Each
// stored record is its own transaction on a freshly opened connection, so a
// full run takes many minutes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include "MainWindow.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "SaleRecord.h"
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
double g_uploadRate = 0;
double g_plainRate = 0;

const QList<QJsonObject> &seed()
{
    static const QList<QJsonObject> records = SimScale::demoSales(Records);
    return records;
}

int salesCount(QSqlDatabase &db)
{
    if (!db.isOpen())
        db.open();
    QSqlQuery q(db);
    const int n = q.exec(QStringLiteral("select count(*) from Sales")) && q.next() ? q.value(0).toInt() : -1;
    q = QSqlQuery();
    db.close();
    return n;
}

void BM_UploadIntoDatabase(benchmark::State &state)
{
    const QString library = QCoreApplication::applicationDirPath() + QStringLiteral("/libzqslabelscale.so");
    for (auto _ : state) {
        QTemporaryDir dir;
        if (!QFile::link(library, dir.filePath(QStringLiteral("libzqslabelscale.so")))) {
            state.SkipWithError("scale library not found");
            return;
        }
        ProgramDir::setPath(dir.path());
        ZQConfig config(dir.filePath(QStringLiteral("SYSTEM.CFG")));
        appConfig = &config;
        ScaleSim sim(dir.filePath(QStringLiteral("sim")));
        if (!sim.addTcpScale(QStringLiteral("127.0.0.2"), 0)) {
            state.SkipWithError("emulator did not start");
            return;
        }
        sim.scale(QStringLiteral("127.0.0.2"))->setSalesRecords(seed());
        qputenv("ZQSCALE_TCP_PORT", QByteArray::number(sim.port()));
        {
            MainWindow window;
            ZQCommucationProcess worker;
            worker.setParam(QStringLiteral("127.0.0.2"), QStringLiteral("0"), 1, StepSalesUpload);
            worker.resetFlags();
            QElapsedTimer timer;
            timer.start();
            QEventLoop loop;
            QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit);
            worker.start();
            loop.exec();
            // Records still queued for the GUI thread are stored now.
            QCoreApplication::processEvents();
            g_uploadRate = Records / (timer.nsecsElapsed() / 1e9);
            if (salesCount(window.database()) != Records)
                state.SkipWithError("not every record was stored");
        }
        appConfig = nullptr;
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
            g_plainRate = Records / (timer.nsecsElapsed() / 1e9);
            q = QSqlQuery();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("plain"));
    }
    state.counters["records/s"] = benchmark::Counter(double(Records) * state.iterations(), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_UploadIntoDatabase)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_PlainInsertOneTransaction)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Prompt::setMessageHandler([](Prompt::Kind, const QString &, const QString &, QMessageBox::StandardButtons) {
        return QMessageBox::Ok;
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\nSales upload from the emulator into the database: %.0f records/s\n", g_uploadRate);
    std::printf("Plain SQLite insert, one transaction:              %.0f records/s\n", g_plainRate);
    if (g_uploadRate > 0)
        std::printf("Ratio plain / upload: %.2f\n", g_plainRate / g_uploadRate);
    return 0;
}

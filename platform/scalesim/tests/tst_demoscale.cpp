// Runs the demo scale the way scripts/run.sh starts it and checks that what
// reached it lands in the folder the script and the README name.
#include "ScaleLibrary.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {
// The emulator binary is expected next to the test binary.
QString scalesimProgram()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("scalesim"));
}

// A missing or unreadable file reads as empty, so a later comparison fails instead of the test
// aborting.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

class TestDemoScale : public QObject
{
    Q_OBJECT
private slots:
    void demoScaleWritesItsEvents();
    void unwritableFolderEndsWithMessage_data();
    void unwritableFolderEndsWithMessage();
    void secondOnTakenPortChangesNothing();
};

void TestDemoScale::demoScaleWritesItsEvents()
{
    // The script's location comes from ZQ_SOURCE_DIR. Without it the path is relative and the
    // existence check fails.
    const QString script = qEnvironmentVariable("ZQ_SOURCE_DIR") + QStringLiteral("/scripts/demo-scale.sh");
    QVERIFY2(QFile::exists(script), qPrintable(script));
    // A program directory of its own, so parallel runs never share a folder.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString bin = dir.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    // The script receives this bin folder. The data folder is then expected inside it, so the
    // temporary directory keeps the run's files.
    QVERIFY(QFile::link(scalesimProgram(), QDir(bin).filePath(QStringLiteral("scalesim"))));

    QProcess sim;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZQSCALE_TCP_PORT"), QStringLiteral("0")); // a free port, printed at start
    sim.setProcessEnvironment(env);
    sim.start(QStringLiteral("bash"), {script, bin});
    QVERIFY(sim.waitForStarted());
    QByteArray out;
    const QRegularExpression scaleLine(QStringLiteral("scalesim: scale 127\\.0\\.0\\.2:(\\d+) "));
    QRegularExpressionMatch match;
    // Reads stdout until the announced scale line appears. Each wait allows 20 s, and a timeout
    // reports the emulator's stderr.
    while (!(match = scaleLine.match(QString::fromLocal8Bit(out))).hasMatch()) {
        QVERIFY2(sim.waitForReadyRead(20000), sim.readAllStandardError().constData());
        out += sim.readAllStandardOutput();
    }
    const QString data = QDir(bin).filePath(QStringLiteral("scalesim-data"));
    QVERIFY2(out.contains("scalesim: files in " + data.toLocal8Bit() + '\n'), out.constData());

    // The captured port is published through ZQSCALE_TCP_PORT so the library connects to this
    // emulator.
    qputenv("ZQSCALE_TCP_PORT", match.captured(1).toLatin1());
    {
        ScaleLibrary library(ScaleLibrary::ManagerEntries);
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        int handle = 0;
        QCOMPARE(library.entries().zqscaleConnect("127.0.0.2", 0, &handle), 0);
        QCOMPARE(library.entries().zqscaleDownloadExchangeRate(handle, 7), 0);
        QCOMPARE(library.entries().zqscaleDisConnect(handle), 0);
    }
    qunsetenv("ZQSCALE_TCP_PORT");
    // terminate() sends SIGTERM. The emulator quits through its signal pipe, so its exit code is
    // expected to be 0.
    sim.terminate();
    QVERIFY(sim.waitForFinished(20000));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 0);

    const QString scaleDir = QDir(data).filePath(QStringLiteral("127.0.0.2"));
    // events.jsonl holds one JSON object per line. trimmed() drops the final newline so no empty
    // line is parsed.
    const QList<QByteArray> events = readAll(QDir(scaleDir).filePath(QStringLiteral("events.jsonl"))).trimmed().split('\n');
    QStringList ops;
    for (const QByteArray &line : events)
        ops << QJsonDocument::fromJson(line).object().value(QStringLiteral("op")).toString();
    QVERIFY2(ops.contains(QStringLiteral("ExchangeRate")), qPrintable(ops.join(' ')));
    const QJsonObject state = QJsonDocument::fromJson(readAll(QDir(scaleDir).filePath(QStringLiteral("state.json")))).object();
    QCOMPARE(state.value(QStringLiteral("exchangeRate")).toInt(), 7);
}

void TestDemoScale::unwritableFolderEndsWithMessage_data()
{
    QTest::addColumn<QString>("folder");
    // Neither row can become a folder. One path lies under a plain file, and the other is the
    // symlink to the program.
    QTest::newRow("under a regular file") << QStringLiteral("plain/sub");
    QTest::newRow("the program file") << QStringLiteral("scalesim");
}

void TestDemoScale::unwritableFolderEndsWithMessage()
{
    QFETCH(QString, folder);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile plain(dir.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(QFile::link(scalesimProgram(), dir.filePath(QStringLiteral("scalesim"))));

    QProcess sim;
    sim.start(scalesimProgram(), {QStringLiteral("--scale"), QStringLiteral("127.0.0.2"), QStringLiteral("--port"),
                                  QStringLiteral("0"), QStringLiteral("--dir"), dir.filePath(folder)});
    QVERIFY(sim.waitForFinished(20000));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QVERIFY(sim.exitCode() != 0);
    const QByteArray error = sim.readAllStandardError();
    QVERIFY2(error.contains("cannot create folder " + dir.filePath(folder).toLocal8Bit()), error.constData());
    // Failing on the folder means no scale is ever announced on stdout.
    QVERIFY(!sim.readAllStandardOutput().contains("scalesim: scale"));
}

// A second emulator on the port of a running one (a second scripts/run.sh)
// ends with the reason and leaves the running scale's files as they are:
// what the scale holds stays in its state.json.
void TestDemoScale::secondOnTakenPortChangesNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList args {QStringLiteral("--scale"), QStringLiteral("127.0.0.2"), QStringLiteral("--dir"), dir.path()};
    QProcess first;
    first.start(scalesimProgram(), QStringList(args) << QStringLiteral("--port") << QStringLiteral("0"));
    QByteArray out;
    const QRegularExpression scaleLine(QStringLiteral("scalesim: scale 127\\.0\\.0\\.2:(\\d+) "));
    QRegularExpressionMatch match;
    while (!(match = scaleLine.match(QString::fromLocal8Bit(out))).hasMatch()) {
        QVERIFY2(first.waitForReadyRead(20000), first.readAllStandardError().constData());
        out += first.readAllStandardOutput();
    }
    const QString port = match.captured(1);
    const QString scaleDir = dir.filePath(QStringLiteral("127.0.0.2"));
    const QString statePath = QDir(scaleDir).filePath(QStringLiteral("state.json"));
    const QString eventsPath = QDir(scaleDir).filePath(QStringLiteral("events.jsonl"));
    // The scale takes something a new one would not hold.
    qputenv("ZQSCALE_TCP_PORT", port.toLatin1());
    {
        ScaleLibrary library(ScaleLibrary::ManagerEntries);
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        int handle = 0;
        QCOMPARE(library.entries().zqscaleConnect("127.0.0.2", 0, &handle), 0);
        QCOMPARE(library.entries().zqscaleDownloadExchangeRate(handle, 7), 0);
        QCOMPARE(library.entries().zqscaleDisConnect(handle), 0);
    }
    qunsetenv("ZQSCALE_TCP_PORT");
    // state.json is written some time after the request, so the test retries for up to 5 s until
    // it shows the rate.
    QTRY_COMPARE_WITH_TIMEOUT(
        QJsonDocument::fromJson(readAll(statePath)).object().value(QStringLiteral("exchangeRate")).toInt(), 7, 5000);
    // Snapshot of both files, to be compared after the second emulator fails.
    const QByteArray state = readAll(statePath);
    const QByteArray events = readAll(eventsPath);

    QProcess second;
    // The second emulator uses the same folder and the port the first one already holds.
    second.start(scalesimProgram(), QStringList(args) << QStringLiteral("--port") << port);
    QVERIFY(second.waitForFinished(20000));
    QVERIFY(second.exitCode() != 0);
    const QByteArray error = second.readAllStandardError();
    QVERIFY2(error.contains("scalesim: 127.0.0.2: "), error.constData());
    QCOMPARE(readAll(statePath), state);
    QCOMPARE(readAll(eventsPath), events);
    // Only the original two files remain. The failed start created no rotated log or other file.
    QCOMPARE(QDir(scaleDir).entryList(QDir::Files), QStringList({"events.jsonl", "state.json"}));

    first.terminate();
    QVERIFY(first.waitForFinished(20000));
    // The first emulator is unaffected and still ends with code 0.
    QCOMPARE(first.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestDemoScale)

#include "tst_demoscale.moc"

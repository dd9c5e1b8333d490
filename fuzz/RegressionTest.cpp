// Replays the inputs that once made a fuzz target fail, and the target's
// seeds, through the same target code as the libFuzzer program.
#include <QDir>
#include <QtTest>

#include "FuzzTarget.h"

class TestFuzzRegressions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The readers' warnings about bad input are expected here.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtFatalMsg)
                qFatal("%s", qPrintable(text));
        });
    }
    void replay_data()
    {
        QTest::addColumn<QByteArray>("input");
        const QDir dir(qEnvironmentVariable("ZQ_SOURCE_DIR") + QStringLiteral("/fuzz/regressions/" ZQ_FUZZ_TARGET));
        for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QTest::newRow(qPrintable(name)) << file.readAll();
        }
        int n = 0;
        for (const QByteArray &seed : fuzzSeeds())
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(++n))) << seed;
    }
    void replay()
    {
        QFETCH(QByteArray, input);
        QCOMPARE(fuzzOneInput(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size())), 0);
    }
};

QTEST_MAIN(TestFuzzRegressions)
#include "RegressionTest.moc"

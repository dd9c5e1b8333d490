// The manager and the label editor both write SYSTEM.CFG: each keeps the
// other's groups and keys, whether they write in turn or at the same time.
// The other program is this test binary started again as a writer through
// the program's own store (ZQConfig) or the editor's (EditorSettings).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QThread>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>

#include "EditorSettings.h"
#include "SettingsFile.h"
#include "SettingsOnDisk.h"
#include "TestFiles.h"
#include "ZQConfig.h"

namespace {
const QByteArray kSeed = "[Default]\nHeat%20time=-6\nBarcode99=DDLLLLLUUUUU\nLock%20price=true\n\n"
                         "[Label]\nLabelCaption=Label editor\n\n[WJB1000]\nPosition=2\n";

// "--writer manager|editor|editor-ip FILE FIRST LAST": each round sets key
// mN (the manager, group Default) or eN (the editor, group LabelFile) to N,
// and Comm/IP (editor-ip sets only that), then writes the file. Ends 1 when
// a write failed.
int runWriter(const QString &who, const QString &path, int first, int last)
{
    const bool manager = who == QLatin1String("manager");
    const bool ipOnly = who == QLatin1String("editor-ip");
    std::unique_ptr<ZQConfig> config;
    if (manager)
        config = std::make_unique<ZQConfig>(path);
    else
        appSettings = new SettingsFile(path);
    QElapsedTimer running;
    running.start();
    for (int n = first; n <= last; ++n) {
        bool ok = false;
        QString why;
        // Writing back to back, one writer can find the lock taken every
        // time it looks for a while: the write is refused after a short wait
        // (no window waits long), said so, and done again as a user would.
        do {
            if (!why.isEmpty())
                QThread::msleep(2);
            if (manager) {
                config->setValue(QStringLiteral("Default"), QStringLiteral("m%1").arg(n), n);
                config->setValue(QStringLiteral("Comm"), QStringLiteral("IP"), QStringLiteral("10.0.0.%1").arg(n % 250));
                ok = config->sync();
                why = ok ? QString() : config->errorString();
            } else {
                if (!ipOnly)
                    setSettingValue(QStringLiteral("LabelFile"), QStringLiteral("e%1").arg(n), n);
                setSettingValue(QStringLiteral("Comm"), QStringLiteral("IP"), QStringLiteral("10.1.0.%1").arg(n % 250));
                ok = syncSettings(&why);
            }
        } while (!ok && why.endsWith(QStringLiteral("keeps it locked")) && running.elapsed() < 60000);
        if (!ok) {
            qWarning().noquote() << why;
            return 1;
        }
    }
    delete appSettings;
    appSettings = nullptr;
    return 0;
}

// "--writer keys-TAG FILE FIRST LAST": sets Keys/TAGn to n through the
// settings file alone, and prints n once the write of it is confirmed.
int runKeyWriter(const QString &tag, const QString &path, int first, int last)
{
    SettingsFile file(path);
    QElapsedTimer running;
    running.start();
    for (int n = first; n <= last; ++n) {
        file.setValue(QStringLiteral("Keys/%1%2").arg(tag).arg(n), n);
        while (!file.sync()) {
            if (!file.errorString().endsWith(QStringLiteral("keeps it locked")) || running.elapsed() > 60000) {
                qWarning().noquote() << file.errorString();
                return 1;
            }
            QThread::msleep(2);
        }
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
    return 0;
}

QProcess *startWriter(const QString &who, const QString &path, int first, int last)
{
    auto *process = new QProcess;
    process->setProcessChannelMode(
        who.startsWith(QLatin1String("keys-")) ? QProcess::ForwardedErrorChannel : QProcess::ForwardedChannels);
    process->start(QCoreApplication::applicationFilePath(),
        {QStringLiteral("--writer"), who, path, QString::number(first), QString::number(last)});
    return process;
}

bool finished(QProcess *process)
{
    const bool ok = process->waitForFinished(120000) && process->exitStatus() == QProcess::NormalExit
        && process->exitCode() == 0;
    delete process;
    return ok;
}

}

class TestSharedSettings : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_path = m_dir->filePath(QStringLiteral("SYSTEM.CFG"));
        writeFile(m_path, kSeed);
    }

    // The manager runs with the file read at its start while the editor
    // writes, and writes after it: nothing of the editor's goes, and the
    // manager's scale settings are never written back from its old copy.
    void inTurn()
    {
        QVERIFY(finished(startWriter(QStringLiteral("editor"), m_path, 1, 3)));
        ZQConfig manager(m_path);
        QCOMPARE(manager.intValue(QStringLiteral("Default"), QStringLiteral("Heat time")), -6);

        // The editor's next change falls into the same tick of the clock as
        // the file the manager read: same size, same time.
        const QDateTime stamp = QFileInfo(m_path).lastModified();
        const qint64 size = QFileInfo(m_path).size();
        QVERIFY(finished(startWriter(QStringLiteral("editor-ip"), m_path, 4, 4)));
        QCOMPARE(QFileInfo(m_path).size(), size);
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
        file.close();

        manager.setDecimalDigits(3);
        manager.setValue(QStringLiteral("Default"), QStringLiteral("Heat time"), -4);
        QVERIFY(manager.sync());
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(onDisk(m_path, QStringLiteral("LabelFile/e%1").arg(n)).toInt(), n);
        QCOMPARE(onDisk(m_path, QStringLiteral("Label/LabelCaption")).toString(), QStringLiteral("Label editor"));
        QCOMPARE(onDisk(m_path, QStringLiteral("Comm/IP")).toString(), QStringLiteral("10.1.0.4"));
        QCOMPARE(manager.stringValue(QStringLiteral("Comm"), QStringLiteral("IP")), QStringLiteral("10.1.0.4"));

        // And the editor, started before the manager's write, keeps it.
        QVERIFY(finished(startWriter(QStringLiteral("editor"), m_path, 5, 5)));
        QCOMPARE(onDisk(m_path, QStringLiteral("WJB1000/Position")).toInt(), 3);
        QCOMPARE(onDisk(m_path, QStringLiteral("Setting/DecimalDigits")).toInt(), 3);
        QCOMPARE(onDisk(m_path, QStringLiteral("Default/Heat time")).toInt(), -4);
        QCOMPARE(onDisk(m_path, QStringLiteral("Default/Barcode99")).toString(), QStringLiteral("DDLLLLLUUUUU"));
        QCOMPARE(onDisk(m_path, QStringLiteral("LabelFile/e5")).toInt(), 5);
    }

    // Both write many times at once: every key of both arrives.
    void atOnce()
    {
        constexpr int rounds = 60;
        QProcess *manager = startWriter(QStringLiteral("manager"), m_path, 1, rounds);
        QProcess *editor = startWriter(QStringLiteral("editor"), m_path, 1, rounds);
        QVERIFY(finished(manager));
        QVERIFY(finished(editor));
        SettingsFile file(m_path);
        for (int n = 1; n <= rounds; ++n) {
            QCOMPARE(file.value(QStringLiteral("Default/m%1").arg(n)).toInt(), n);
            QCOMPARE(file.value(QStringLiteral("LabelFile/e%1").arg(n)).toInt(), n);
        }
        const QString ip = file.value(QStringLiteral("Comm/IP")).toString();
        QVERIFY2(ip == QStringLiteral("10.0.0.%1").arg(rounds) || ip == QStringLiteral("10.1.0.%1").arg(rounds),
            qPrintable(ip));
        QCOMPARE(file.value(QStringLiteral("Default/Heat time")).toInt(), -6);
        QCOMPARE(file.value(QStringLiteral("Default/Lock price")).toBool(), true);
        QCOMPARE(file.value(QStringLiteral("Label/LabelCaption")).toString(), QStringLiteral("Label editor"));
        QVERIFY(!QFile::exists(m_path + QStringLiteral(".lock")));
    }

    // Two programs write one file through two names, a symbolic link and
    // its target, and are killed outright now and then (a lock may be left
    // behind): every key a write confirmed is in the file.
    void throughLinkAndTargetKilled()
    {
        const QString link = m_dir->filePath(QStringLiteral("other/SYSTEM.CFG"));
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("other")));
        QVERIFY(QFile::link(m_path, link));
        const QStringList tags = {QStringLiteral("t"), QStringLiteral("l")};
        const QStringList names = {m_path, link};
        QMap<QString, QList<int>> confirmed;
        QMap<QString, int> next = {{tags[0], 1}, {tags[1], 1}};
        constexpr int rounds = 3;
        for (int round = 0; round <= rounds; ++round) {
            const bool last = round == rounds;
            QList<QProcess *> writers;
            for (int i = 0; i < 2; ++i) {
                auto *writer = startWriter(QStringLiteral("keys-") + tags[i], names[i], next[tags[i]],
                    next[tags[i]] + (last ? 20 : 40));
                writers << writer;
            }
            for (int i = 0; i < 2; ++i) {
                QProcess *writer = writers[i];
                QList<int> &mine = confirmed[tags[i]];
                // Killed once it confirmed some keys, in the middle of writing.
                const int wanted = mine.size() + 20 + 5 * round;
                QVERIFY(writer->waitForStarted());
                while (!last && mine.size() < wanted && writer->state() == QProcess::Running) {
                    writer->waitForReadyRead(100);
                    while (writer->canReadLine())
                        mine << writer->readLine().trimmed().toInt();
                }
                if (!last)
                    ::kill(pid_t(writer->processId()), SIGKILL);
            }
            for (int i = 0; i < 2; ++i) {
                QProcess *writer = writers[i];
                QVERIFY(writer->waitForFinished(120000));
                if (last)
                    QCOMPARE(writer->exitCode(), 0);
                for (const QByteArray &line : writer->readAllStandardOutput().split('\n')) {
                    if (!line.trimmed().isEmpty())
                        confirmed[tags[i]] << line.trimmed().toInt();
                }
                next[tags[i]] = confirmed[tags[i]].isEmpty() ? 1 : confirmed[tags[i]].last() + 1;
                delete writer;
            }
        }
        QVERIFY(QFileInfo(link).isSymLink());
        SettingsFile file(m_path);
        int lost = 0;
        for (const QString &tag : tags) {
            QVERIFY(confirmed[tag].size() > 60);
            for (int n : qAsConst(confirmed[tag]))
                lost += file.value(QStringLiteral("Keys/%1%2").arg(tag).arg(n)).toInt() == n ? 0 : 1;
        }
        QCOMPARE(lost, 0);
        QCOMPARE(file.value(QStringLiteral("Label/LabelCaption")).toString(), QStringLiteral("Label editor"));
    }
};

int main(int argc, char *argv[])
{
    if (argc == 6 && qstrcmp(argv[1], "--writer") == 0) {
        QCoreApplication app(argc, argv);
        const QString who = QString::fromLocal8Bit(argv[2]);
        if (who.startsWith(QLatin1String("keys-")))
            return runKeyWriter(who.mid(5), QString::fromLocal8Bit(argv[3]), atoi(argv[4]), atoi(argv[5]));
        return runWriter(who, QString::fromLocal8Bit(argv[3]), atoi(argv[4]), atoi(argv[5]));
    }
    QCoreApplication app(argc, argv);
    TestSharedSettings test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sharedsettings.moc"

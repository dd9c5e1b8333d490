#pragma once
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QtTest>
#include <memory>

#include <sys/file.h>

// The lock beside a file that several programs write (its name with ".lock")
// as another program leaves or holds it, for as long as the fixture lives.
class LockFixture
{
public:
    enum Kind {
        // Left behind: a program killed while making the lock.
        Empty,
        Unreadable,
        // Left behind: the process it names has ended.
        OfEndedProcess,
        // Left behind: the number it names was given to a process of the
        // same name that started after the lock was made.
        OfReusedProcess,
        // Left behind: a symbolic link that leads nowhere.
        DanglingLink,
        // Held by a running program (this test itself, through QLockFile).
        Held,
        // Being made by a running program: still empty, but locked.
        BeingMade,
    };

    static bool leftBehind(Kind kind) { return kind != Held && kind != BeingMade; }

    // The rows every lock test runs: name, kind.
    static void addRows()
    {
        QTest::addColumn<int>("lockKind");
        QTest::newRow("empty lock") << int(Empty);
        QTest::newRow("unreadable lock") << int(Unreadable);
        QTest::newRow("lock of an ended process") << int(OfEndedProcess);
        QTest::newRow("lock of a process started after it") << int(OfReusedProcess);
        QTest::newRow("lock that is a link to nothing") << int(DanglingLink);
        QTest::newRow("lock held by a running program") << int(Held);
        QTest::newRow("lock being made by a running program") << int(BeingMade);
    }

    LockFixture(const QString &filePath, Kind kind)
        : m_path(filePath + QStringLiteral(".lock"))
    {
        switch (kind) {
        case Empty:
            write(QByteArray());
            break;
        case Unreadable:
            write(QByteArray("\x01\xff not a lock\n", 14));
            break;
        case OfEndedProcess: {
            QProcess ended;
            ended.start(QStringLiteral("true"), QStringList());
            ended.waitForStarted();
            const qint64 pid = ended.processId();
            ended.waitForFinished();
            write(QByteArray::number(pid) + "\nWJB1000\n" + QSysInfo::machineHostName().toUtf8() + '\n');
            break;
        }
        case OfReusedProcess: {
            // Made 5 s ago, younger than QLockFile's own 30 s; the process
            // it names, of the name it gives, started now.
            m_live = std::make_unique<QProcess>();
            m_live->start(QStringLiteral("sleep"), {QStringLiteral("60")});
            QVERIFY(m_live->waitForStarted());
            write(QByteArray::number(m_live->processId()) + "\nsleep\n" + QSysInfo::machineHostName().toUtf8()
                + '\n');
            QFile file(m_path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-5), QFileDevice::FileModificationTime));
            break;
        }
        case DanglingLink:
            QVERIFY(QFile::link(m_path + QStringLiteral(".gone"), m_path));
            break;
        case Held:
            m_held = std::make_unique<QLockFile>(m_path);
            QVERIFY(m_held->tryLock(0));
            break;
        case BeingMade:
            m_making = std::make_unique<QFile>(m_path);
            QVERIFY(m_making->open(QIODevice::WriteOnly));
            QCOMPARE(::flock(m_making->handle(), LOCK_EX | LOCK_NB), 0);
            break;
        }
    }

    // The reason a writer gives when it did not get the lock.
    static QString heldReason(Kind kind)
    {
        if (kind == Held)
            return QStringLiteral("(process %1) keeps it locked").arg(QCoreApplication::applicationPid());
        return QStringLiteral("another program keeps it locked");
    }

    ~LockFixture()
    {
        if (m_live) {
            m_live->kill();
            m_live->waitForFinished();
        }
    }

    QString path() const { return m_path; }

private:
    void write(const QByteArray &bytes)
    {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }

    QString m_path;
    std::unique_ptr<QLockFile> m_held;
    std::unique_ptr<QFile> m_making;
    std::unique_ptr<QProcess> m_live;
};

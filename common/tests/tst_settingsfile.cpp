// The settings file several programs write: each write keeps what the others
// wrote, the file has QSettings' own format, and a write that fails is told.
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

#include "FileLock.h"
#include "FileSizeLimit.h"
#include "FileStamp.h"
#include "FullDisk.h"
#include "LockFixture.h"
#include "SettingsFile.h"
#include "SettingsOnDisk.h"
#include "TestFiles.h"

namespace {
const QByteArray kSeed = "[Default]\nHeat%20time=-6\nBarcode99=DDLLLLLUUUUU\n\n[Label]\nLabelCaption=Label editor\n";
}

class TestSettingsFile : public QObject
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

    // Two writers that read the file before either wrote: each sync sets
    // only its own keys into the file as it is then.
    void writersKeepEachOthersKeys()
    {
        SettingsFile manager(m_path);
        SettingsFile editor(m_path);
        QCOMPARE(editor.value(QStringLiteral("Default/Heat time")).toInt(), -6);

        manager.setValue(QStringLiteral("WJB1000/Position"), 3);
        editor.setValue(QStringLiteral("LabelFile/fileName"), QStringLiteral("/labels/a.qlx"));
        editor.setValue(QStringLiteral("Comm/IP"), QStringLiteral("127.0.0.2"));
        QVERIFY(manager.sync());
        QVERIFY(editor.sync());
        // The same key from both: the later write wins, nothing else moves.
        manager.setValue(QStringLiteral("Comm/IP"), QStringLiteral("127.0.0.3"));
        QVERIFY(manager.sync());

        QCOMPARE(onDisk(m_path, QStringLiteral("WJB1000/Position")).toInt(), 3);
        QCOMPARE(onDisk(m_path, QStringLiteral("LabelFile/fileName")).toString(), QStringLiteral("/labels/a.qlx"));
        QCOMPARE(onDisk(m_path, QStringLiteral("Comm/IP")).toString(), QStringLiteral("127.0.0.3"));
        QCOMPARE(onDisk(m_path, QStringLiteral("Default/Heat time")).toInt(), -6);
        QCOMPARE(onDisk(m_path, QStringLiteral("Default/Barcode99")).toString(), QStringLiteral("DDLLLLLUUUUU"));
        // Each reads what the other wrote.
        QCOMPARE(manager.value(QStringLiteral("LabelFile/fileName")).toString(), QStringLiteral("/labels/a.qlx"));
        QCOMPARE(editor.value(QStringLiteral("Comm/IP")).toString(), QStringLiteral("127.0.0.3"));
    }

    // A change of the same size with the file's time set back, as when two
    // writes fall into one tick of the clock: still not written back over.
    void changeTheClockCannotSeeIsKept()
    {
        SettingsFile manager(m_path);
        QCOMPARE(manager.value(QStringLiteral("Default/Heat time")).toInt(), -6);
        const QDateTime before = QFileInfo(m_path).lastModified();
        {
            QSettings other(m_path, QSettings::IniFormat);
            other.setValue(QStringLiteral("Default/Heat time"), -5);
        }
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(before, QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(QFileInfo(m_path).size(), qint64(kSeed.size()));

        manager.setValue(QStringLiteral("WJB1000/Position"), 3);
        QVERIFY(manager.sync());
        QCOMPARE(onDisk(m_path, QStringLiteral("Default/Heat time")).toInt(), -5);
        QCOMPARE(onDisk(m_path, QStringLiteral("WJB1000/Position")).toInt(), 3);
    }

    // The bytes are those QSettings writes for the same values.
    void formatIsQSettingsOwn()
    {
        const QList<QPair<QString, QVariant>> values = {
            {QStringLiteral("User Weight Unit/0"), QStringLiteral("Stück")},
            {QStringLiteral("Default/Heat time"), -6},
            {QStringLiteral("Default/Print Background"), true},
            {QStringLiteral("Scale Font/SBCS Simple"), QStringLiteral(" leading, and ; signs ")},
            {QStringLiteral("General/Key"), QStringLiteral("@at")},
            {QStringLiteral("Version/version"), QStringLiteral("1.0")},
        };
        const QString theirs = m_dir->filePath(QStringLiteral("theirs.cfg"));
        writeFile(theirs, kSeed);
        {
            QSettings settings(theirs, QSettings::IniFormat);
            settings.setIniCodec("UTF-8");
            for (const auto &v : values)
                settings.setValue(v.first, v.second);
        }
        SettingsFile mine(m_path);
        for (const auto &v : values)
            mine.setValue(v.first, v.second);
        QVERIFY(mine.sync());
        QCOMPARE(readAll(m_path), readAll(theirs));
        SettingsFile again(m_path);
        for (const auto &v : values)
            QCOMPARE(again.value(v.first).toString(), v.second.toString());
    }

    // Whatever the settings windows store (typed text up to U+FFFF, numbers,
    // check boxes, under the programs' groups and keys with blanks) is read
    // back equal, by a program started later and by QSettings itself.
    void randomSettingsReadBackEqual()
    {
        QRandomGenerator random(5);
        const QStringList groups = {"Default", "WJB1000", "Function", "Label", "User Weight Unit"};
        const QString signs = QString::fromUtf8("aZ9 =;,\"'\\#[]@%/\t\xc3\xa4\xe6\xac\xa2\xe2\x82\xac");
        for (int round = 0; round < 10; ++round) {
            QMap<QString, QVariant> values;
            for (int n = random.bounded(1, 120); n > 0; --n) {
                const QString key = groups.at(random.bounded(groups.size())) + QLatin1Char('/')
                    + QStringLiteral("Key %1").arg(random.bounded(400));
                switch (random.bounded(3)) {
                case 0:
                    values.insert(key, int(random.generate()));
                    break;
                case 1:
                    values.insert(key, bool(random.bounded(2)));
                    break;
                default: {
                    QString text;
                    for (int length = random.bounded(40); length > 0; --length)
                        text += signs.at(random.bounded(signs.size()));
                    values.insert(key, text);
                }
                }
            }
            const QString path = m_dir->filePath(QStringLiteral("random%1.CFG").arg(round));
            {
                SettingsFile file(path);
                for (auto it = values.cbegin(); it != values.cend(); ++it)
                    file.setValue(it.key(), it.value());
                QVERIFY2(file.sync(), qPrintable(file.errorString()));
            }
            SettingsFile again(path);
            QSettings peer(path, QSettings::IniFormat);
            peer.setIniCodec("UTF-8");
            QCOMPARE(again.allKeys().size(), values.size());
            for (auto it = values.cbegin(); it != values.cend(); ++it) {
                QCOMPARE(again.value(it.key()).toString(), it.value().toString());
                QCOMPARE(peer.value(it.key()).toString(), it.value().toString());
            }
        }
    }

    // QSettings would drop a character past U+FFFF from what it writes: such
    // a text is refused with the key, and the file stays as it was.
    void characterPastBmpIsRefused()
    {
        SettingsFile file(m_path);
        file.setValue(QStringLiteral("WJB1000/WJB1000Caption"), QString::fromUtf8("Shop \xf0\x9f\x8d\x8e"));
        QVERIFY(!file.sync());
        QCOMPARE(file.errorString(),
            QStringLiteral("Cannot write the file %1: the setting WJB1000/WJB1000Caption holds a character past "
                           "U+FFFF, which a settings file cannot hold")
                .arg(m_path));
        QCOMPARE(readAll(m_path), kSeed);
    }

    void failedWriteIsTold_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("file is a folder") << "folder";
        QTest::newRow("disk full") << "full";
        QTest::newRow("folder gone") << "gone";
    }
    void failedWriteIsTold()
    {
        QFETCH(QString, fault);
        QString path = m_path;
        if (fault == QLatin1String("folder")) {
            QVERIFY(QFile::remove(m_path));
            QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("SYSTEM.CFG")));
        } else if (fault == QLatin1String("gone")) {
            path = m_dir->filePath(QStringLiteral("missing/SYSTEM.CFG"));
        }
        SettingsFile settings(path);
        settings.setValue(QStringLiteral("WJB1000/Position"), QString(400, QLatin1Char('3')));
        QString why;
        bool synced = true;
        {
            // Smaller than the file: its copy cannot be written either.
            std::unique_ptr<FileSizeLimit> full;
            if (fault == QLatin1String("full"))
                full = std::make_unique<FileSizeLimit>(50);
            QVERIFY(!settings.checkWritable(&why));
            synced = settings.sync();
        }
        QVERIFY(!synced);
        QVERIFY2(why.contains(path), qPrintable(why));
        QVERIFY2(settings.errorString().contains(path), qPrintable(settings.errorString()));
        // The change waits; the file is as it was, with no copy left beside it.
        QVERIFY(settings.hasPendingChanges());
        if (fault == QLatin1String("full")) {
            QCOMPARE(readAll(m_path), kSeed);
            QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("SYSTEM.CFG")});
            // Once there is room again the same change goes out.
            QVERIFY(settings.checkWritable(&why));
            QVERIFY(settings.sync());
            QCOMPARE(onDisk(m_path, QStringLiteral("WJB1000/Position")).toString().size(), 400);
            return;
        }
        // Or it is dropped: the store then holds what the file holds.
        settings.revert();
        QVERIFY(!settings.hasPendingChanges());
        QVERIFY(!settings.value(QStringLiteral("WJB1000/Position")).isValid());
    }

    // A full disk while the file changed: what was read stays, nothing is
    // written from a copy cut short, and later the change goes on top of
    // everything the file holds.
    void fullDiskNeverLosesKeys()
    {
        SettingsFile manager(m_path);
        QCOMPARE(manager.value(QStringLiteral("Default/Heat time")).toInt(), -6);
        {
            SettingsFile editor(m_path);
            editor.setValue(QStringLiteral("LabelFile/fileName"), QString(80, QLatin1Char('x')));
            QVERIFY(editor.sync());
        }
        manager.setValue(QStringLiteral("WJB1000/Position"), 3);
        const QByteArray before = readAll(m_path);
        {
            FileSizeLimit full(50);
            QCOMPARE(manager.value(QStringLiteral("Default/Barcode99")).toString(), QStringLiteral("DDLLLLLUUUUU"));
            QVERIFY(!manager.sync());
        }
        QCOMPARE(readAll(m_path), before);
        QVERIFY(manager.sync());
        QCOMPARE(onDisk(m_path, QStringLiteral("WJB1000/Position")).toInt(), 3);
        QCOMPARE(onDisk(m_path, QStringLiteral("LabelFile/fileName")).toString().size(), 80);
        QCOMPARE(onDisk(m_path, QStringLiteral("Default/Heat time")).toInt(), -6);
        QCOMPARE(onDisk(m_path, QStringLiteral("Label/LabelCaption")).toString(), QStringLiteral("Label editor"));
    }

    // A lock its owner left behind is taken over at once; one a running
    // program holds is waited for no longer than FileLock::WaitMs, then the
    // write is refused with the reason, the file untouched and the change
    // still waiting.
    void lockLeftOrHeld_data() { LockFixture::addRows(); }
    void lockLeftOrHeld()
    {
        QFETCH(int, lockKind);
        const auto kind = LockFixture::Kind(lockKind);
        SettingsFile settings(m_path);
        settings.setValue(QStringLiteral("WJB1000/Position"), 3);
        bool synced = false;
        QElapsedTimer waited;
        {
            LockFixture lock(m_path, kind);
            waited.start();
            synced = settings.sync();
        }
        const qint64 ms = waited.elapsed();
        if (LockFixture::leftBehind(kind)) {
            QVERIFY2(synced, qPrintable(settings.errorString()));
            QVERIFY2(ms < FileLock::WaitMs, qPrintable(QString::number(ms)));
            QCOMPARE(onDisk(m_path, QStringLiteral("WJB1000/Position")).toInt(), 3);
            QVERIFY(!QFile::exists(m_path + QStringLiteral(".lock")));
            return;
        }
        QVERIFY(!synced);
        QVERIFY2(ms >= FileLock::WaitMs - 50 && ms < 1500, qPrintable(QString::number(ms)));
        QVERIFY2(settings.errorString().startsWith(QStringLiteral("Cannot write the file ") + m_path),
            qPrintable(settings.errorString()));
        QVERIFY2(settings.errorString().endsWith(LockFixture::heldReason(kind)), qPrintable(settings.errorString()));
        QCOMPARE(readAll(m_path), kSeed);
        QVERIFY(settings.hasPendingChanges());
        // Once the other program is done the same change goes out.
        QVERIFY(settings.sync());
        QCOMPARE(onDisk(m_path, QStringLiteral("WJB1000/Position")).toInt(), 3);
    }

    // A lock path that is no plain file is refused at once, naming what it
    // is: at the lock, or at the helper file QLockFile opens beside a lock
    // left behind (a FIFO there, opened to be read, waits for ever). The
    // write runs on a thread of its own, so a hang fails the test.
    void oddLockPathRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        for (const char *at : {".lock", ".lock.rmlock"}) {
            const QString where = QString::fromLatin1(at) + QLatin1Char(' ');
            QTest::newRow(qPrintable(where + "FIFO")) << at << "fifo" << "a FIFO (named pipe)";
            QTest::newRow(qPrintable(where + "folder")) << at << "folder" << "a folder";
            QTest::newRow(qPrintable(where + "link to a FIFO")) << at << "link" << "a symbolic link to %1, which is a FIFO (named pipe)";
        }
    }
    void oddLockPathRefusedAtOnce()
    {
        QFETCH(QString, at);
        QFETCH(QString, kind);
        QFETCH(QString, said);
        const QString odd = m_path + at;
        const QString fifo = m_dir->filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        std::unique_ptr<LockFixture> left;
        if (at != QLatin1String(".lock"))  // a lock of an ended process, whose helper is odd
            left = std::make_unique<LockFixture>(m_path, LockFixture::OfEndedProcess);
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(odd).constData(), 0600), 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(odd));
        else
            QVERIFY(QFile::link(fifo, odd));
        // Shared with the thread, which a hang leaves blocked until the
        // test ends.
        auto settings = std::make_shared<SettingsFile>(m_path);
        settings->setValue(QStringLiteral("WJB1000/Position"), 3);
        auto result = std::make_shared<std::promise<bool>>();
        std::future<bool> synced = result->get_future();
        QElapsedTimer clock;
        clock.start();
        std::thread([settings, result] { result->set_value(settings->sync()); }).detach();
        if (synced.wait_for(std::chrono::seconds(5)) != std::future_status::ready)
            QFAIL("the write hung");
        QVERIFY(!synced.get());
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        const QString why = settings->errorString();
        QVERIFY2(why.endsWith(odd + QStringLiteral(" is ") + said.arg(fifo)), qPrintable(why));
        QVERIFY2(!why.contains(QStringLiteral("process")), qPrintable(why));
        QCOMPARE(readAll(m_path), kSeed);
        // Once it is gone the same change goes out.
        QVERIFY(QFile::remove(odd) || QDir(odd).removeRecursively());
        QVERIFY2(settings->sync(), qPrintable(settings->errorString()));
        QCOMPARE(onDisk(m_path, QStringLiteral("WJB1000/Position")).toInt(), 3);
    }

    // Settings files hold passwords: written owner-only, a new file from its
    // first byte and an existing one that others could read from its next
    // write on.
    void writtenOwnerOnly_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("new file") << false;
        QTest::newRow("file others could read") << true;
    }
    void writtenOwnerOnly()
    {
        QFETCH(bool, existing);
        const QString path = m_dir->filePath(QStringLiteral("new.cfg"));
        if (existing) {
            writeFile(path, kSeed);
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                    | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        }
        SettingsFile settings(path);
        settings.setValue(QStringLiteral("Default/UnLock system password"), QStringLiteral("4725"));
        QVERIFY(settings.sync());
        QCOMPARE(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(onDisk(path, QStringLiteral("Default/UnLock system password")).toString(), QStringLiteral("4725"));
    }

    // Files a write would lose something of are neither written over nor
    // made: one past the bound (not read at all: its keys read as their
    // defaults), a link to a file holding a line that is no group, key or
    // comment, and a link to no file. The reason names the cause.
    void notWrittenOver_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("through"); // "file", "link" to it, or "dangling" link
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("keysRead");
        QByteArray big = kSeed + ';';
        big.append(QByteArray(int(SettingsFile::MaxBytes), 'x'));
        QTest::newRow("past the bound") << big << "file"
                                        << "it was not read, as it is larger than a file of its kind can be (at most "
                                               "1048576 bytes); the default settings are used"
                                        << false;
        QTest::newRow("link to a letter") << QByteArray("Dear Sir,\nthe scales arrived.\n") << "link"
                                          << "whose line 1 is neither a group, a key nor a comment" << true;
        QTest::newRow("link to a file with a zero byte") << QByteArray("[Default]\nHeat%20time=-6\n\0\n", 27) << "link"
                                                         << "whose line 3 is neither a group, a key nor a comment"
                                                         << true;
        QTest::newRow("link to nothing") << QByteArray() << "dangling" << "is a symbolic link to " << false;
    }
    void notWrittenOver()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, through);
        QFETCH(QString, reason);
        QFETCH(bool, keysRead);
        const QString target = m_dir->filePath(QStringLiteral("other.txt"));
        QString path = m_path;
        QVERIFY(QFile::remove(m_path));
        if (through == QLatin1String("file")) {
            writeFile(path, content);
        } else {
            path = m_dir->filePath(QStringLiteral("linked/SYSTEM.CFG"));
            QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("linked")));
            QVERIFY(QFile::link(target, path));
            if (through == QLatin1String("link"))
                writeFile(target, content);
        }
        const QString written = through == QLatin1String("file") ? path : target;
        const FileStamp before = FileStamp::of(written);

        SettingsFile settings(path);
        QCOMPARE(settings.value(QStringLiteral("Default/Heat time")).isValid(), keysRead && content.contains("Heat"));
        QCOMPARE(settings.readProblem().isEmpty(), keysRead || through == QLatin1String("dangling"));
        settings.setValue(QStringLiteral("Language/Language"), QStringLiteral("en_US"));
        QString why;
        QVERIFY(!settings.checkWritable(&why));
        QVERIFY(!settings.sync());
        for (const QString &said : {why, settings.errorString()}) {
            QVERIFY2(said.startsWith(QStringLiteral("Cannot write the file ") + path + ": "), qPrintable(said));
            QVERIFY2(said.contains(reason), qPrintable(said));
        }
        QVERIFY(FileStamp::of(written) == before);
        QCOMPARE(QFileInfo(path).isSymLink(), through != QLatin1String("file"));
        if (!content.isEmpty())
            QCOMPARE(readAll(written), content);
        QStringList left = QDir(QFileInfo(written).path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        left.removeAll(QFileInfo(path).fileName());
        left.removeAll(QFileInfo(written).fileName());
        QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));        settings.revert();
    }

    // A settings file reached through a link is written at the link's
    // target, under the target's lock: a lock of the target held by another
    // program holds up a writer through the link as well.
    void linkIsWrittenAtItsTarget()
    {
        const QString link = m_dir->filePath(QStringLiteral("other/SYSTEM.CFG"));
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("other")));
        QVERIFY(QFile::link(m_path, link));
        SettingsFile settings(link);
        QCOMPARE(settings.value(QStringLiteral("Default/Heat time")).toInt(), -6);
        settings.setValue(QStringLiteral("WJB1000/Position"), 3);
        {
            LockFixture held(m_path, LockFixture::Held);
            QVERIFY(!settings.sync());
            QVERIFY2(settings.errorString().endsWith(LockFixture::heldReason(LockFixture::Held)),
                qPrintable(settings.errorString()));
        }
        QVERIFY2(settings.sync(), qPrintable(settings.errorString()));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(onDisk(m_path, QStringLiteral("WJB1000/Position")).toInt(), 3);
        QCOMPARE(onDisk(m_path, QStringLiteral("Label/LabelCaption")).toString(), QStringLiteral("Label editor"));
        QVERIFY(!QFile::exists(link + QStringLiteral(".lock")));
    }

    // A write on a full disk says what the system said, for the lock and
    // the file alike, and leaves the file as it was; with room again the
    // same change goes out.
    void fullDiskIsNamed()
    {
        const QString folder = m_dir->filePath(QStringLiteral("disk"));
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("disk")));
        FullDisk disk(folder);
        const QString path = folder + QStringLiteral("/SYSTEM.CFG");
        writeFile(path, kSeed);
        SettingsFile settings(path);
        settings.setValue(QStringLiteral("WJB1000/Position"), 3);
        QString why;
        bool synced = true;
        disk.fill();
        const bool writable = settings.checkWritable(&why);
        synced = settings.sync();
        disk.makeRoom();
        QVERIFY(!writable);
        QVERIFY(!synced);
        for (const QString &said : {why, settings.errorString()}) {
            QVERIFY2(said.startsWith(QStringLiteral("Cannot write the file ") + path + ": "), qPrintable(said));
            QVERIFY2(said.endsWith(disk.reason()), qPrintable(said + " / " + disk.reason()));
        }
        QCOMPARE(readAll(path), kSeed);
        QVERIFY2(settings.sync(), qPrintable(settings.errorString()));
        QCOMPARE(onDisk(path, QStringLiteral("WJB1000/Position")).toInt(), 3);
    }

    void checkingChangesNothing()
    {
        const QDateTime before = QFileInfo(m_path).lastModified();
        SettingsFile settings(m_path);
        QVERIFY(settings.checkWritable());
        QCOMPARE(readAll(m_path), kSeed);
        QCOMPARE(QFileInfo(m_path).lastModified(), before);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("SYSTEM.CFG")});
        // Reading a file that is not there does not make it.
        SettingsFile none(m_dir->filePath(QStringLiteral("none.cfg")));
        QVERIFY(!none.value(QStringLiteral("a/b")).isValid());
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("none.cfg"))));
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"

#pragma once
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

// What a user or another program can put where a program reads or saves a
// user's file: a FIFO, a socket, a device, a folder, a symbolic link to any
// of them, a link that leads nowhere. Every road that reads or saves a file
// is driven against each of them: it must answer at once (a watchdog fails a
// hang), refuse naming what is there, and make or change nothing, neither
// in the folder nor outside it where the links lead.
namespace OddPaths {

enum Kind { Fifo, Socket, Device, Folder, LinkToFifo, LinkToSocket, LinkToDevice, LinkToFolder, DanglingLink };

inline const QList<Kind> &allKinds()
{
    static const QList<Kind> kinds {Fifo, Socket, Device, Folder, LinkToFifo, LinkToSocket, LinkToDevice,
        LinkToFolder, DanglingLink};
    return kinds;
}

inline QString kindName(Kind kind)
{
    static const char *names[] = {"FIFO", "socket", "device", "folder", "link to a FIFO", "link to a socket",
        "link to a device", "link to a folder", "link to nothing"};
    return QString::fromLatin1(names[kind]);
}

inline bool isLink(Kind kind)
{
    return kind >= LinkToFifo;
}

// The word a refusal uses for what is there (or where a link leads).
inline QString said(Kind kind)
{
    switch (kind) {
    case Fifo:
    case LinkToFifo:
        return QStringLiteral("FIFO");
    case Socket:
    case LinkToSocket:
        return QStringLiteral("socket");
    case Device:
    case LinkToDevice:
        return QStringLiteral("device");
    case Folder:
    case LinkToFolder:
        return QStringLiteral("folder");
    case DanglingLink:
        break;
    }
    return QStringLiteral("leads nowhere");
}

inline bool makeSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address {};
    if (size_t(name.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const bool made = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    // The node stays when the socket closes; nobody listens there.
    ::close(fd);
    return made;
}

// A device node that reads as nothing and swallows what is written, as
// /dev/null does; made only where the system lets the test (root). Else
// the links lead to /dev/null itself, which nobody but root could replace.
inline QString makeDevice(const QString &path)
{
    if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        return path;
    return QStringLiteral("/dev/null");
}

// Puts kind at path; what links lead to is made in outside. False when the
// system does not let the test make it. leadsTo: where a link leads.
inline bool make(Kind kind, const QString &path, const QString &outside, QString *leadsTo)
{
    const QByteArray name = QFile::encodeName(path);
    const QString there = isLink(kind) ? outside + QStringLiteral("/target") : path;
    bool made = false;
    switch (kind) {
    case Fifo:
    case LinkToFifo:
        made = ::mkfifo(QFile::encodeName(there).constData(), 0666) == 0;
        break;
    case Socket:
    case LinkToSocket:
        made = makeSocket(there);
        break;
    case Device:
        made = makeDevice(there) == there;
        break;
    case LinkToDevice:
        made = true;
        *leadsTo = makeDevice(there);
        break;
    case Folder:
    case LinkToFolder:
        made = QDir().mkdir(there);
        break;
    case DanglingLink:
        made = true;
        break;
    }
    if (!made || !isLink(kind))
        return made;
    if (kind != LinkToDevice)
        *leadsTo = there;
    return QFile::link(*leadsTo, path);
}

// Each entry of a folder (and of the folders in it) with its kind, inode,
// size and time: a snapshot taken before and after shows anything made,
// removed or changed there.
inline QStringList snapshot(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {};
        ::lstat(QFile::encodeName(path).constData(), &st);
        entries << QStringLiteral("%1 %2 %3 %4 %5.%6")
                       .arg(path)
                       .arg(st.st_mode)
                       .arg(st.st_ino)
                       .arg(st.st_size)
                       .arg(st.st_mtim.tv_sec)
                       .arg(st.st_mtim.tv_nsec);
    }
    entries.sort();
    return entries;
}

// The longest a road may take against an odd path.
constexpr int LimitMs = 1000;

// Runs road on a thread of its own and waits for it a while past LimitMs:
// false when it did not return (it hangs; the thread is left behind, and
// ends with the test program). ms: how long it took.
inline bool returns(const std::function<QString()> &road, QString *result, qint64 *ms)
{
    auto answer = std::make_shared<std::promise<QString>>();
    std::future<QString> done = answer->get_future();
    QElapsedTimer clock;
    clock.start();
    std::thread([road, answer] { answer->set_value(road()); }).detach();
    if (done.wait_for(std::chrono::milliseconds(5 * LimitMs)) != std::future_status::ready)
        return false;
    *ms = clock.elapsed();
    *result = done.get();
    return true;
}

// Swaps path between a plain file and a FIFO, as fast as it can, until it
// goes: a reader that looks, then opens, finds the FIFO in between.
class Swapper
{
public:
    explicit Swapper(const QString &path)
        : m_path(path)
    {
        m_thread = std::thread([this] {
            const QByteArray name = QFile::encodeName(m_path);
            const QByteArray plain = name + ".plain", fifo = name + ".fifo";
            while (!m_stop) {
                QFile file(QFile::decodeName(plain));
                if (file.open(QIODevice::WriteOnly)) {
                    file.write("1\n");
                    file.close();
                }
                ::rename(plain.constData(), name.constData());
                ::mkfifo(fifo.constData(), 0666);
                ::rename(fifo.constData(), name.constData());
            }
        });
    }
    ~Swapper()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    QString m_path;
    std::atomic<bool> m_stop {false};
    std::thread m_thread;
};

// A road that reads or saves a file: what it gives for a refusal (empty:
// it took the path as a file).
struct Road
{
    const char *name;
    const char *fileName;
    std::function<QString(const QString &path)> run;
};

// The rows of a table: each road against each kind.
inline void addRows(const QList<Road> &roads)
{
    QTest::addColumn<int>("road");
    QTest::addColumn<int>("kind");
    for (int r = 0; r < roads.size(); ++r) {
        for (const Kind kind : allKinds())
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(roads.at(r).name), kindName(kind))))
                << r << int(kind);
    }
}

// Drives road against kind at its file's name in a folder of its own; what
// links lead to is in another folder.
inline void drive(const Road &road, Kind kind, bool saving)
{
    QTemporaryDir folder;
    QTemporaryDir outside;
    const QString path = folder.filePath(QString::fromLatin1(road.fileName));
    QString leadsTo;
    if (!make(kind, path, outside.path(), &leadsTo))
        QSKIP("the system does not let the test make this");
    const QStringList inFolder = snapshot(folder.path());
    const QStringList atTarget = snapshot(outside.path());
    QString refusal;
    qint64 ms = 0;
    const auto run = road.run;
    if (!returns([run, path] { return run(path); }, &refusal, &ms))
        QFAIL("it hangs");
    QVERIFY2(ms < LimitMs, qPrintable(QString::number(ms)));
    QCOMPARE(snapshot(outside.path()), atTarget);
    // A link to nothing is no file to read: a reader takes it as absent,
    // and a lock there as one its owner left behind, taken and removed.
    if (!saving && kind == DanglingLink)
        return;
    QCOMPARE(snapshot(folder.path()), inFolder);
    QVERIFY2(!refusal.isEmpty(), "it was taken as a file");
    QVERIFY2(refusal.contains(said(kind)), qPrintable(refusal));
    // A save names where a link leads.
    if (saving && isLink(kind))
        QVERIFY2(refusal.contains(leadsTo), qPrintable(refusal));
}

// The path turns from a plain file into a FIFO and back while road reads
// it: whatever it finds at its open, it answers at once.
inline void driveWhileSwapped(const Road &road)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromLatin1(road.fileName));
    Swapper swapper(path);
    const auto run = road.run;
    for (int i = 0; i < 40; ++i) {
        QString answer;
        qint64 ms = 0;
        if (!returns([run, path] { return run(path); }, &answer, &ms))
            QFAIL(qPrintable(QStringLiteral("read %1 hangs").arg(i)));
        QVERIFY2(ms < LimitMs, qPrintable(QString::number(ms)));
    }
}

// The rows of the swap: each road.
inline void addSwapRows(const QList<Road> &roads)
{
    QTest::addColumn<int>("road");
    for (int r = 0; r < roads.size(); ++r)
        QTest::newRow(roads.at(r).name) << r;
}

// The bodies of the table's test functions: the row's road against the
// row's kind, and the row's road while its path is swapped.
inline void driveRow(const QList<Road> &roads, bool saving)
{
    QFETCH(int, road);
    QFETCH(int, kind);
    drive(roads.at(road), Kind(kind), saving);
}
inline void driveSwapRow(const QList<Road> &roads)
{
    QFETCH(int, road);
    driveWhileSwapped(roads.at(road));
}

} // namespace OddPaths

#include "FileLock.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A program making a lock creates the file empty and locks it right after;
// one still empty this long after was left by a program killed meanwhile.
constexpr qint64 kMakingMs = 200;

qint64 msSince(const timespec &then)
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec - then.tv_sec) * 1000 + (now.tv_nsec - then.tv_nsec) / 1000000;
}

// Whether the lock's first line names a process, as QLockFile writes it.
bool namesProcess(int fd)
{
    char head[32] = {};
    const ssize_t n = ::pread(fd, head, sizeof head - 1, 0);
    if (n <= 0)
        return false;
    const QByteArray line = QByteArray(head, int(n)).split('\n').first();
    bool ok = false;
    return line.toLongLong(&ok) > 0 && ok;
}
}

FileLock::FileLock(const QString &filePath)
    : m_folder(QFileInfo(filePath).path())
    , m_path(filePath + QStringLiteral(".lock"))
    , m_lock(m_path)
{
}

bool FileLock::removeLeftLock() const
{
    const QByteArray name = QFile::encodeName(m_path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool removed = false;
    struct stat held {};
    struct stat now {};
    // A running owner keeps its lock file locked (QLockFile does), from just
    // after making it until it removes it.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0) {
        const bool left = held.st_size == 0 ? qAbs(msSince(held.st_mtim)) >= kMakingMs : !namesProcess(fd);
        // Still the file judged, not one made since under the same name.
        if (left && ::stat(name.constData(), &now) == 0 && now.st_ino == held.st_ino && now.st_dev == held.st_dev)
            removed = ::unlink(name.constData()) == 0;
    }
    ::close(fd);
    return removed;
}

bool FileLock::lock(QString *why)
{
    const auto refuse = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    QElapsedTimer waited;
    waited.start();
    int pause = 2;
    for (;;) {
        // QLockFile itself takes over the lock of a process that has ended.
        if (m_lock.tryLock(0))
            return true;
        if (m_lock.error() != QLockFile::LockFailedError) {
            return refuse(QFileInfo(m_folder).isDir() ? tr("its folder cannot be written")
                                                      : tr("its folder does not exist"));
        }
        qint64 pid = 0;
        QString host;
        QString program;
        const bool named = m_lock.getLockInfo(&pid, &host, &program);
        // An empty or unreadable lock is left by a program killed while
        // making it.
        if (!named && removeLeftLock() && waited.elapsed() < WaitMs)
            continue;
        const qint64 left = WaitMs - waited.elapsed();
        if (left <= 0) {
            if (named && !program.isEmpty())
                return refuse(tr("%1 (process %2) keeps it locked").arg(program).arg(pid));
            return refuse(tr("another program keeps it locked"));
        }
        QThread::msleep(ulong(qMin<qint64>(pause, left)));
        pause = qMin(pause * 2, 20);
    }
}

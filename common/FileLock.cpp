#include "FileLock.h"
#include "PlainFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QThread>
#include <QCoreApplication>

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
// How far a process's start, read from the system, may seem to come after
// a lock its process made: the clocks it is reckoned from differ slightly.
constexpr qint64 kStartSlackMs = 1000;

qint64 ms(const timespec &t)
{
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

qint64 nowMs(clockid_t clock)
{
    timespec now {};
    clock_gettime(clock, &now);
    return ms(now);
}

// When the process started, on the clock of file times; -1 when unknown,
// and 0 for a process that has ended, also one not yet waited for (a zombie
// holds no file open, and so no lock).
qint64 processStartMs(qint64 pid)
{
    const QByteArray name = "/proc/" + QByteArray::number(pid) + "/stat";
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    // No such process: it has ended (and was waited for).
    if (fd < 0)
        return errno == ENOENT ? 0 : -1;
    char buffer[1024] = {};
    const ssize_t n = ::read(fd, buffer, sizeof buffer - 1);
    ::close(fd);
    if (n <= 0)
        return -1;
    // The name in brackets may hold blanks; the fields after it start with
    // the third, the state, and the start time (in ticks since boot) is the
    // 22nd.
    const QByteArray line(buffer, int(n));
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (!fields.isEmpty() && (fields.first() == "Z" || fields.first() == "X"))
        return 0;
    bool ok = false;
    const qint64 ticks = fields.size() > 19 ? fields.at(19).toLongLong(&ok) : 0;
    const long perSecond = sysconf(_SC_CLK_TCK);
    if (!ok || perSecond <= 0)
        return -1;
    const qint64 bootedAt = nowMs(CLOCK_REALTIME) - nowMs(CLOCK_BOOTTIME);
    return bootedAt + ticks * 1000 / perSecond;
}

// Whether the lock, as QLockFile writes it (process, program, host), names
// a process of this machine that was running when the lock was made.
bool namesOwner(int fd, const struct stat &lock, qint64 *named, QString *program)
{
    char head[512] = {};
    const ssize_t n = ::pread(fd, head, sizeof head - 1, 0);
    if (n <= 0)
        return false;
    const QList<QByteArray> lines = QByteArray(head, int(n)).split('\n');
    bool ok = false;
    const qint64 pid = lines.first().toLongLong(&ok);
    if (!ok || pid <= 0)
        return false;
    *named = pid;
    *program = lines.size() > 1 ? QString::fromUtf8(lines.at(1)) : QString();
    const QByteArray host = lines.size() > 2 ? lines.at(2) : QByteArray();
    // A lock made on another machine (a shared folder) is judged there.
    if (!host.isEmpty() && host != QSysInfo::machineHostName().toUtf8())
        return true;
    // A process that started after the lock was made did not make it: the
    // number was given again to a new process after its owner ended.
    const qint64 started = processStartMs(pid);
    return started < 0 || (started > 0 && started <= ms(lock.st_mtim) + kStartSlackMs);
}
}

QString FileLock::writtenPath(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

FileLock::FileLock(const QString &filePath)
    : m_path(writtenPath(filePath) + QStringLiteral(".lock"))
    , m_folder(QFileInfo(m_path).path())
{
}

FileLock::~FileLock()
{
    if (m_fd < 0)
        return;
    // Removed while still held, so nobody takes it for one left behind.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
}

bool FileLock::make()
{
    const QByteArray name = QFile::encodeName(m_path);
    // O_EXCL opens nothing that is there already, a FIFO or a link included.
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    // As QLockFile holds it: flock for this machine, a record lock for a
    // folder shared over the network.
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Another program judging it in the instant between holds it; the
        // file just made is this program's own to take back.
        ::unlink(name.constData());
        ::close(fd);
        errno = EEXIST;
        return false;
    }
    ::fcntl(fd, F_SETLK, &whole);
    const QByteArray info = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
        + QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
    if (::write(fd, info.constData(), size_t(info.size())) != info.size()) {
        const int error = errno ? errno : ENOSPC;
        ::unlink(name.constData());
        ::close(fd);
        errno = error;
        return false;
    }
    m_fd = fd;
    return true;
}

FileLock::Left FileLock::removeLeftLock(qint64 *pid, QString *program) const
{
    const QByteArray name = QFile::encodeName(m_path);
    struct stat link {};
    struct stat now {};
    if (::lstat(name.constData(), &link) != 0)
        return Kept;
    // A link to nothing is no lock any program made or holds.
    if (S_ISLNK(link.st_mode) && ::stat(name.constData(), &now) != 0 && errno == ENOENT) {
        struct stat again {};
        if (::lstat(name.constData(), &again) == 0 && again.st_ino == link.st_ino && again.st_dev == link.st_dev)
            return ::unlink(name.constData()) == 0 ? Removed : Kept;
        return Kept;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0)
        return Kept;
    Left result = Kept;
    struct stat held {};
    // A running owner keeps its lock file locked (QLockFile does), from just
    // after making it until it removes it.
    if (::fstat(fd, &held) == 0 && !S_ISREG(held.st_mode)) {
        result = NotAFile;
    } else if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        const bool left = held.st_size == 0 ? qAbs(nowMs(CLOCK_REALTIME) - ms(held.st_mtim)) >= kMakingMs
                                            : !namesOwner(fd, held, pid, program);
        // Still the file judged, not one made since under the same name.
        if (left && ::stat(name.constData(), &now) == 0 && now.st_ino == held.st_ino && now.st_dev == held.st_dev
            && ::unlink(name.constData()) == 0)
            result = Removed;
    } else {
        qint64 named = 0;
        QString owner;
        struct stat seen {};
        if (::fstat(fd, &seen) == 0 && namesOwner(fd, seen, &named, &owner)) {
            *pid = named;
            *program = owner;
        }
    }
    ::close(fd);
    return result;
}

QString FileLock::notPlain() const
{
    // QLockFile (QSettings in another program) reads a lock it finds, and when that seems left behind, the
    // helper lock it takes to remove it (".rmlock", and that one's when it
    // is left too), each opened as a plain file: anything else there could
    // hold the program for ever.
    QString path = m_path;
    for (int depth = 0; depth < 8; ++depth) {
        const PlainFile::Kind kind = PlainFile::kindAt(path);
        if (kind == PlainFile::Absent || kind == PlainFile::DanglingLink)
            return QString();
        if (kind != PlainFile::Regular) {
            QString what = PlainFile::describe(kind);
            // A link is no lock, wherever it leads; where that is, is said.
            struct stat target {};
            if (kind == PlainFile::Link && ::stat(QFile::encodeName(path).constData(), &target) == 0)
                what = tr("%1 to %2, which is %3")
                           .arg(what, FileLock::writtenPath(path),
                               S_ISREG(target.st_mode) ? tr("a file")
                                                        : PlainFile::describe(PlainFile::kindOfMode(target.st_mode)));
            if (depth == 0)
                return tr("its lock %1 is %2").arg(path, what);
            return tr("its lock's helper file %1 is %2").arg(path, what);
        }
        path += QStringLiteral(".rmlock");
    }
    return QString();
}

QString FileLock::makingProblem() const
{
    if (!QFileInfo(m_folder).isDir())
        return tr("its folder does not exist");
    // What making the lock takes, done beside it: a new file holding a few
    // dozen bytes.
    QTemporaryFile probe(m_path + QStringLiteral(".XXXXXX"));
    QString why;
    if (!probe.open() || probe.write(QByteArray(64, '\n')) != 64 || !probe.flush())
        why = probe.errorString();
    return why.isEmpty() ? tr("its lock file %1 cannot be made").arg(m_path)
                         : tr("its lock file %1 cannot be made: %2").arg(m_path, why);
}

bool FileLock::lock(QString *why)
{
    const auto refuse = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (m_fd >= 0)
        return true;
    QElapsedTimer waited;
    waited.start();
    int pause = 2;
    for (;;) {
        const QString odd = notPlain();
        if (!odd.isEmpty())
            return refuse(odd);
        errno = 0;
        if (make())
            return true;
        if (errno != EEXIST)
            return refuse(makingProblem());
        qint64 pid = 0;
        QString program;
        const Left left = removeLeftLock(&pid, &program);
        if (left == NotAFile)
            return refuse(tr("its lock %1 is %2").arg(m_path, PlainFile::describe(PlainFile::kindAt(m_path))));
        if (left == Removed && waited.elapsed() < WaitMs)
            continue;
        const qint64 rest = WaitMs - waited.elapsed();
        if (rest <= 0) {
            if (pid > 0 && !program.isEmpty())
                return refuse(tr("%1 (process %2) keeps it locked").arg(program).arg(pid));
            return refuse(tr("another program keeps it locked"));
        }
        QThread::msleep(ulong(qMin<qint64>(pause, rest)));
        pause = qMin(pause * 2, 20);
    }
}

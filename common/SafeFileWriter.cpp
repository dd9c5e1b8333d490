#include "SafeFileWriter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "BoundedFile.h"
#include "PlainFile.h"

namespace {
QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString cannotWrite(const QString &path, const QString &why)
{
    return SafeFileWriter::tr("Cannot write the file %1: %2").arg(path, why);
}

// The saves of this program, by the path they were asked to write.
struct Saves
{
    QMutex mutex;
    QHash<QString, SafeFileWriter::Written> written;
};

Saves &saves()
{
    static Saves s;
    return s;
}

void remember(const QString &path, const SafeFileWriter::Written &written)
{
    Saves &s = saves();
    QMutexLocker lock(&s.mutex);
    // A window asks right after its save; older ones are of no use.
    if (s.written.size() > 64)
        s.written.clear();
    s.written.insert(path, written);
}

void forget(const QString &path)
{
    Saves &s = saves();
    QMutexLocker lock(&s.mutex);
    s.written.remove(path);
}

// Why the copy beside target cannot be made or put in its place, as the
// system says it; empty when nothing stands in the way that access() sees.
QString blocked(const QString &target)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    if (::access(folder.constData(), W_OK) != 0)
        return systemReason(errno);
    const QByteArray name = QFile::encodeName(target);
    if (::access(name.constData(), F_OK) == 0 && ::access(name.constData(), W_OK) != 0)
        return systemReason(errno);
    return QString();
}
}

bool SafeFileWriter::writeAll(QFileDevice &file, const QByteArray &bytes, QString *why)
{
    const qint64 written = file.write(bytes);
    if (written == bytes.size() && file.error() == QFileDevice::NoError)
        return true;
    // A write cut short reports no error of its own; the rest, written
    // again, fails with the system's reason (no space left, file too large).
    if (written >= 0 && file.error() == QFileDevice::NoError)
        file.write(bytes.constData() + written, bytes.size() - written);
    if (why)
        *why = file.error() != QFileDevice::NoError ? file.errorString() : tr("the disk is full");
    return false;
}

bool SafeFileWriter::target(const QString &path, QString *target, QString *why)
{
    QString at = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st {};
        if (::lstat(QFile::encodeName(at).constData(), &st) != 0) {
            if (errno != ENOENT) {
                *why = systemReason(errno);
                return false;
            }
            if (at != path) {
                *why = tr("it is a symbolic link to %1, which leads nowhere").arg(QDir::toNativeSeparators(at));
                return false;
            }
            *target = at;
            return true;
        }
        if (S_ISREG(st.st_mode)) {
            *target = at;
            return true;
        }
        if (!S_ISLNK(st.st_mode)) {
            *why = at == path ? BoundedFile::notAFile(st.st_mode)
                              : tr("it is a symbolic link to %1, which is %2")
                                    .arg(QDir::toNativeSeparators(at),
                                        PlainFile::describe(PlainFile::kindOfMode(st.st_mode)));
            return false;
        }
        const QString next = QFile::symLinkTarget(at);
        if (next.isEmpty()) {
            *why = systemReason(errno ? errno : EINVAL);
            return false;
        }
        at = next;
    }
    *why = systemReason(ELOOP);
    return false;
}

bool SafeFileWriter::open(QSaveFile &file, const QString &path, QString *why)
{
    QString at;
    QString reason;
    if (target(path, &at, &reason)) {
        reason = blocked(at);
        if (reason.isEmpty()) {
            file.setFileName(at);
            if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                return true;
            reason = file.errorString();
        }
    }
    if (why)
        *why = reason;
    return false;
}

bool SafeFileWriter::commit(QSaveFile &file, const QString &path, QString *why)
{
    const auto fail = [&](const QString &reason) {
        file.cancelWriting();
        if (why)
            *why = reason;
        return false;
    };
    // Something put at the place since the file was opened (a FIFO, a
    // link elsewhere) is not replaced.
    QString at;
    QString reason;
    if (!target(path, &at, &reason))
        return fail(reason);
    if (at != file.fileName())
        return fail(tr("it was replaced while it was written"));
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    // Taken from the copy itself: after the rename the path may already
    // lead to another program's file.
    const FileStamp stamp = FileStamp::ofDescriptor(file.handle());
    forget(path);
    errno = 0;
    if (!file.commit()) {
        if (why)
            *why = file.errorString();
        return false;
    }
    remember(path, {stamp, QByteArray()});
    return true;
}

bool SafeFileWriter::write(const QString &path, const QByteArray &bytes, QString *error, Readers readers,
    int *systemError)
{
    QSaveFile file;
    // Qt gives the system's reason as text only: its number is taken from
    // errno right after the call that failed, which is cleared before each
    // step so that a failure the system did not report gives none.
    const auto noteSystemError = [&] {
        if (systemError)
            *systemError = errno;
    };
    QString why;
    errno = 0;
    if (!open(file, path, &why)) {
        noteSystemError();
        if (error)
            *error = cannotWrite(path, why);
        return false;
    }
    // Set on the new copy before any byte is in it. A file system without
    // permissions (FAT) refuses; the file is then as private as its mount,
    // as the sales database is, rather than settings that cannot be saved.
    if (readers == OwnerOnly && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        file.unsetError();
    errno = 0;
    if (!writeAll(file, bytes, &why)) {
        noteSystemError();
        file.cancelWriting();
        if (error)
            *error = cannotWrite(path, why);
        return false;
    }
    errno = 0;
    if (!commit(file, path, &why)) {
        noteSystemError();
        if (error)
            *error = cannotWrite(path, why);
        return false;
    }
    Written written = lastWritten(path);
    written.hash = hash(bytes);
    remember(path, written);
    return true;
}

SafeFileWriter::Written SafeFileWriter::lastWritten(const QString &path)
{
    Saves &s = saves();
    QMutexLocker lock(&s.mutex);
    return s.written.value(path);
}

QByteArray SafeFileWriter::hash(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, HashAlgorithm);
}

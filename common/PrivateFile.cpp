#include "PrivateFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

bool PrivateFile::ensure(const QString &path)
{
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!QFile::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return false;
        // Set before anything is written, so no secret is ever readable by others.
        return file.setPermissions(ownerOnly);
    }
    // A folder in its place is no file to make private (and no longer
    // one to enter once its owner's x bit were gone); a symbolic link is
    // not followed, so no file elsewhere changes.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    ::close(fd);
    return ok;
}

bool PrivateFile::ensureFolder(const QString &path, QString *why)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    int error = 0;
    if (::lstat(name.constData(), &st) == 0) {
        // A folder linked to elsewhere is the business of whoever linked it.
        if (S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) != 0)
            ::chmod(name.constData(), 0700);
        if (QFileInfo(path).isDir())
            return true;
        error = ENOTDIR;
    } else if (::mkdir(name.constData(), 0700) == 0) {
        // The umask can only take permissions away; chmod sets them whole.
        ::chmod(name.constData(), 0700);
        return true;
    } else {
        error = errno;
    }
    if (why)
        *why = QString::fromLocal8Bit(std::strerror(error));
    return false;
}

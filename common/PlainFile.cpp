/*
 * Sorts what stands at a path by lstat and stat alone, without opening it, and names each kind
 * that is no plain file.
 */
#include "PlainFile.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

PlainFile::Kind PlainFile::kindAt(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0)
        return Absent;
    if (S_ISLNK(st.st_mode)) {
        struct stat target {};
        // Only ENOENT from stat makes a link dangling; stat failing for another reason, such as a
        // folder it may not search, leaves it Link.
        return ::stat(name.constData(), &target) != 0 && errno == ENOENT ? DanglingLink : Link;
    }
    return kindOfMode(st.st_mode);
}

PlainFile::Kind PlainFile::kindOfMode(unsigned mode)
{
    if (S_ISREG(mode))
        return Regular;
    if (S_ISDIR(mode))
        return Folder;
    if (S_ISFIFO(mode))
        return Fifo;
    if (S_ISSOCK(mode))
        return Socket;
    // Character and block devices, and any mode not matched above, fall through to Device.
    return Device;
}

QString PlainFile::describe(Kind kind)
{
    switch (kind) {
    case Absent:
    case Regular:
        break;
    case Link:
        return tr("a symbolic link");
    case DanglingLink:
        return tr("a symbolic link that leads nowhere");
    case Folder:
        return tr("a folder");
    case Fifo:
        return tr("a FIFO (named pipe)");
    case Socket:
        return tr("a socket");
    case Device:
        return tr("a device");
    }
    return QString();
}

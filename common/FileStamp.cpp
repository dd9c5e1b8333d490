/*
 * Fills a FileStamp from stat or fstat; a path or descriptor that cannot be looked at leaves the
 * default stamp, which does not exist and holds only zeros.
 */
#include "FileStamp.h"

#include <QFile>

#include <sys/stat.h>

void FileStamp::take(const struct stat &st)
{
    m_exists = true;
    m_device = quint64(st.st_dev);
    m_inode = quint64(st.st_ino);
    m_size = qint64(st.st_size);
    // Nanoseconds since the epoch: 2 s and 5 ns give 2000000005.
    m_modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    m_changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
}

FileStamp FileStamp::of(const QString &path)
{
    FileStamp s;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        s.take(st);
    return s;
}

FileStamp FileStamp::ofDescriptor(int fd)
{
    FileStamp s;
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0)
        s.take(st);
    return s;
}

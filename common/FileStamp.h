#pragma once
#include <QString>

struct stat;

// What tells one version of a file from the next, looked at by path before
// and after a read or a write by someone else: a writer that appends,
// truncates, rewrites in place or makes the file anew changes at least one
// of its existence, device and inode, size and two times.
class FileStamp
{
public:
    static FileStamp of(const QString &path);
    // The file an open descriptor holds, whatever its path leads to now.
    static FileStamp ofDescriptor(int fd);

    bool exists() const { return m_exists; }
    qint64 size() const { return m_size; }
    // The same file on disk, whatever names lead to it (hard and symbolic
    // links): both are there and share device and inode.
    bool sameFileAs(const FileStamp &o) const
    {
        return m_exists && o.m_exists && m_device == o.m_device && m_inode == o.m_inode;
    }
    bool operator==(const FileStamp &o) const
    {
        return m_exists == o.m_exists && m_device == o.m_device && m_inode == o.m_inode && m_size == o.m_size
               && m_modifiedNs == o.m_modifiedNs && m_changedNs == o.m_changedNs;
    }
    bool operator!=(const FileStamp &o) const { return !(*this == o); }
    // The same file with the same content as far as its stamp tells: a
    // change of permissions or owner alone (the status time) is no new
    // version.
    bool sameVersionAs(const FileStamp &o) const
    {
        return m_exists == o.m_exists && m_device == o.m_device && m_inode == o.m_inode && m_size == o.m_size
               && m_modifiedNs == o.m_modifiedNs;
    }

private:
    void take(const struct stat &st);

    bool m_exists = false;
    quint64 m_device = 0;
    quint64 m_inode = 0;
    qint64 m_size = 0;
    qint64 m_modifiedNs = 0;
    qint64 m_changedNs = 0;
};

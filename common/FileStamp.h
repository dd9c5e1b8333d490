#pragma once
#include <QDateTime>
#include <QString>

// What tells one version of a file from the next, looked at by path before
// and after a read: a writer that appends, truncates or rewrites the file in
// the meantime changes at least one of its size and its two times.
class FileStamp
{
public:
    static FileStamp of(const QString &path);

    qint64 size() const { return m_size; }
    bool operator==(const FileStamp &o) const
    {
        return m_size == o.m_size && m_modified == o.m_modified && m_changed == o.m_changed;
    }
    bool operator!=(const FileStamp &o) const { return !(*this == o); }

private:
    qint64 m_size = 0;
    QDateTime m_modified;
    QDateTime m_changed;
};

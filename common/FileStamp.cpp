#include "FileStamp.h"

#include <QFileInfo>

FileStamp FileStamp::of(const QString &path)
{
    const QFileInfo info(path);
    FileStamp s;
    s.m_size = info.size();
    s.m_modified = info.lastModified();
    s.m_changed = info.metadataChangeTime();
    return s;
}

#include "FirmwareFile.h"

#include <QFile>
#include <QFileInfo>

FirmwareFile::Problem FirmwareFile::check(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return Missing;
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        return Unreadable;
    if (file.size() == 0)
        return Empty;
    // Open is not enough on every file system: the first byte must come.
    char first = 0;
    return file.read(&first, 1) == 1 ? Fine : Unreadable;
}

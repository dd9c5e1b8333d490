#include "HotkeyFile.h"

#include <QDir>

#include "SafeFileWriter.h"

QString HotkeyFile::pathInWorkDir(const QString &workDir, const QString &fileName)
{
    if (workDir.isEmpty() || fileName.isEmpty())
        return QString();
    const QString root = QDir::cleanPath(QDir(workDir).absolutePath());
    const QString path = QDir::cleanPath(root + QLatin1Char('/') + fileName);
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    if (!path.startsWith(prefix) || path.size() == prefix.size())
        return QString();
    return path;
}

bool HotkeyFile::write(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        return false;
    return SafeFileWriter::write(path, bytes, nullptr);
}

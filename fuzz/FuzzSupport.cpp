/*
 * Makes scratch files for fuzz targets inside one temporary folder, which is created on first use
 * and removed when the process ends.
 */
#include "FuzzTarget.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

namespace fuzz {

QString scratchDir()
{
    static QTemporaryDir dir;
    return dir.path();
}

QString scratchFile(const QByteArray &bytes, const QString &suffix)
{
    const QString path = scratchDir() + QStringLiteral("/input") + suffix;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

QString freshFile(const QByteArray &bytes, const QString &name)
{
    static QHash<QString, QString> previous;
    static quint64 count = 0;
    // This is a reference into the per-name table, so the new path is stored there for the next
    // call. The count only grows, so a path never repeats: with count 4 and name copy.CFG, the
    // path ends in /5-copy.CFG.
    QString &path = previous[name];
    if (!path.isEmpty())
        QFile::remove(path);
    path = QStringLiteral("%1/%2-%3").arg(scratchDir()).arg(++count).arg(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

}

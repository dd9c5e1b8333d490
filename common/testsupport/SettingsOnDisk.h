#pragma once
#include <QFile>
#include <QSettings>
#include <QString>
#include <QVariant>

// A key of a settings file as QSettings reads it from the disk now: through
// a copy under a name never read before, since QSettings keeps what it read
// of a file by name for the whole process.
inline QVariant onDisk(const QString &path, const QString &key)
{
    static int n = 0;
    const QString copy = path + QStringLiteral(".read%1").arg(++n);
    QFile::remove(copy);
    if (!QFile::copy(path, copy))
        return QVariant();
    QSettings settings(copy, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    const QVariant value = settings.value(key);
    QFile::remove(copy);
    return value;
}

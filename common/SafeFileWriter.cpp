#include "SafeFileWriter.h"

#include <QSaveFile>

bool SafeFileWriter::writeAll(QFileDevice &file, const QByteArray &bytes, QString *why)
{
    const qint64 written = file.write(bytes);
    if (written == bytes.size() && file.error() == QFileDevice::NoError)
        return true;
    // A write cut short reports no error of its own; the rest, written
    // again, fails with the system's reason (no space left, file too large).
    if (written >= 0 && file.error() == QFileDevice::NoError)
        file.write(bytes.constData() + written, bytes.size() - written);
    if (why)
        *why = file.error() != QFileDevice::NoError ? file.errorString() : tr("the disk is full");
    return false;
}

bool SafeFileWriter::write(const QString &path, const QByteArray &bytes, QString *error, Readers readers)
{
    QSaveFile file(path);
    auto fail = [&](const QString &why) {
        file.cancelWriting();
        if (error)
            *error = tr("Cannot write the file %1: %2").arg(path, why);
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    // Set on the new copy before any byte is in it. A file system without
    // permissions (FAT) refuses; the file is then as private as its mount,
    // as the sales database is, rather than settings that cannot be saved.
    if (readers == OwnerOnly && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        file.unsetError();
    QString why;
    if (!writeAll(file, bytes, &why))
        return fail(why);
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    if (!file.commit()) {
        if (error)
            *error = tr("Cannot write the file %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

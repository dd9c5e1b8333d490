#include "SafeFileWriter.h"

#include <QSaveFile>

#include <cerrno>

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

bool SafeFileWriter::write(const QString &path, const QByteArray &bytes, QString *error, Readers readers,
    int *systemError)
{
    QSaveFile file(path);
    // Qt gives the system's reason as text only: its number is taken from
    // errno right after the call that failed, which is cleared before each
    // step so that a failure the system did not report gives none.
    const auto noteSystemError = [&] {
        if (systemError)
            *systemError = errno;
    };
    auto fail = [&](const QString &why) {
        noteSystemError();
        file.cancelWriting();
        if (error)
            *error = tr("Cannot write the file %1: %2").arg(path, why);
        return false;
    };
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    // Set on the new copy before any byte is in it. A file system without
    // permissions (FAT) refuses; the file is then as private as its mount,
    // as the sales database is, rather than settings that cannot be saved.
    if (readers == OwnerOnly && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        file.unsetError();
    QString why;
    errno = 0;
    if (!writeAll(file, bytes, &why))
        return fail(why);
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    errno = 0;
    if (!file.commit()) {
        noteSystemError();
        if (error)
            *error = tr("Cannot write the file %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class QFileDevice;

// Replaces a file with new content all at once: the old file stays as it was
// unless every byte of the new one reached the disk. Writes without a buffer
// so that an error of the last write (a full disk) cannot go unnoticed.
class SafeFileWriter
{
    Q_DECLARE_TR_FUNCTIONS(SafeFileWriter)

public:
    enum Readers {
        // The new file gets the permissions of the one it replaces, or the
        // usual ones of a new file.
        AsBefore,
        // The file holds secrets: readable by its owner only from its first
        // byte on, also when the file it replaces was readable by others.
        OwnerOnly,
    };

    // False with a message for the user, which names the file and the
    // reason, when the file was not replaced. A file reached through a
    // symbolic link is written at the link's target; the link stays.
    // systemError gets the system's error number of the failure (ENOSPC,
    // EFBIG, EACCES...), or 0 when the system gave none.
    static bool write(const QString &path, const QByteArray &bytes, QString *error, Readers readers = AsBefore,
        int *systemError = nullptr);

    // Writes every byte to a file opened unbuffered; false with the reason
    // the system gave (a full disk, a file-size limit) when it could not.
    static bool writeAll(QFileDevice &file, const QByteArray &bytes, QString *why);
};

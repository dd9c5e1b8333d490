#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QString>

#include "FileStamp.h"

class QFileDevice;
class QSaveFile;

// The one way a user's file is saved, by every save of every program.
// Replaces a file with new content all at once: the old file stays as it was
// unless every byte of the new one reached the disk. Writes without a buffer
// so that an error of the last write (a full disk) cannot go unnoticed.
// Writes only where a plain file is or nothing is: a folder, FIFO, socket or
// device at the path is refused, and a symbolic link is followed only to a
// plain file (one that leads to anything else or nowhere is refused, naming
// where it leads), so nothing outside the folder is made or turned into a
// file. A failure names the system's reason ("Read-only file system").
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

    // What a save wrote: the stamp of its own copy, taken before that copy
    // took the file's place (so a file another program puts there an
    // instant later differs from it), and a hash of its bytes.
    struct Written {
        FileStamp stamp;
        QByteArray hash;
    };

    // False with a message for the user, which names the file and the
    // reason, when the file was not replaced. A file reached through a
    // symbolic link is written at the link's target; the link stays.
    // systemError gets the system's error number of the failure (ENOSPC,
    // EFBIG, EACCES...), or 0 when the system gave none.
    static bool write(const QString &path, const QByteArray &bytes, QString *error, Readers readers = AsBefore,
        int *systemError = nullptr);

    // For a writer that streams its file: file (not yet open) is opened
    // for writing at the place a save of path writes; then commit() puts
    // it there. Each is false with the reason (to follow the file's name)
    // when it fails, and the file is dropped.
    static bool open(QSaveFile &file, const QString &path, QString *why);
    static bool commit(QSaveFile &file, const QString &path, QString *why);

    // Where a save of path writes: path, or the plain file its links lead
    // to. False with the reason, to follow the file's name, when that is
    // no plain file or the links lead nowhere.
    static bool target(const QString &path, QString *target, QString *why);

    // What the last save of path in this program wrote; an empty stamp
    // when none did.
    static Written lastWritten(const QString &path);
    // The hash Written holds, of bytes read or written: it tells whether
    // two versions hold the same bytes, nothing more is asked of it.
    static constexpr QCryptographicHash::Algorithm HashAlgorithm = QCryptographicHash::Md5;
    static QByteArray hash(const QByteArray &bytes);

    // Writes every byte to a file opened unbuffered; false with the reason
    // the system gave (a full disk, a file-size limit) when it could not.
    static bool writeAll(QFileDevice &file, const QByteArray &bytes, QString *why);
};

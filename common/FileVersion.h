#pragma once
#include "FileStamp.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

// The version of a file a window holds: the file it read or last wrote, as
// it was then. A save over that file (under any name that leads to it)
// finds out whether someone else changed or removed it meanwhile, so the
// window can ask before it replaces another program's version. The
// window's own writes renew it, with the stamp the writer took of its own
// copy. A file whose bytes are those read or written is no change,
// whatever its times say (a touch, a chmod): the bytes are compared by a
// hash, read within the size of the version held.
class FileVersion
{
    Q_DECLARE_TR_FUNCTIONS(FileVersion)

public:
    enum Change {
        // As the window read or wrote it, or not the file it holds.
        Unchanged,
        // Written, replaced or made since.
        Changed,
        // Removed or renamed away since.
        Gone,
    };

    // After a read of path; before is its stamp taken before the read
    // began, so a change while it was read counts too.
    void read(const QString &path, const FileStamp &before);
    // After the window wrote path (through SafeFileWriter, whose stamp
    // of what it wrote is taken).
    void wrote(const QString &path);
    // The window holds no file any more (New, an upload).
    void forget();

    const QString &path() const { return m_path; }
    // Whether a save to path goes over the file held: the same name, or
    // another name of the same file on disk.
    bool covers(const QString &path) const;
    Change changeAt(const QString &path) const;
    // What happened to the file at path, naming it, and what a save does
    // then; empty when it is Unchanged.
    QString changeText(const QString &path) const;
    // That sentence and whether to save anyway; empty when there is
    // nothing to ask.
    QString question(const QString &path) const;
    // The button a question about a change has as its default: Return
    // keeps the other program's version.
    static constexpr QMessageBox::StandardButton DefaultAnswer = QMessageBox::No;

private:
    QString m_path;
    FileStamp m_stamp;
    // Of the bytes of the version held; empty when they are not known.
    QByteArray m_hash;
    bool m_written = false;
};

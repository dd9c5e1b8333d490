#include "FileVersion.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include "BoundedFile.h"
#include "SafeFileWriter.h"
#include "SaveFileName.h"

namespace {
// The hash of what path holds when it is the version stamp tells, read
// through the reading gate within its size; empty when it cannot be read
// so (it changed, it is no plain file any more).
QByteArray hashOf(const QString &path, const FileStamp &stamp)
{
    if (!stamp.exists())
        return QByteArray();
    // Read a piece at a time: a workbook may be large.
    QFile file;
    QString why;
    FileStamp opened;
    if (BoundedFile::open(path, stamp.size(), &file, &why, &opened) != BoundedFile::Read)
        return QByteArray();
    QCryptographicHash hash(SafeFileWriter::HashAlgorithm);
    if (!hash.addData(&file) || FileStamp::of(path) != opened)
        return QByteArray();
    return hash.result();
}
}

void FileVersion::read(const QString &path, const FileStamp &before)
{
    m_path = path;
    m_stamp = before;
    m_written = false;
    // The bytes are the ones read only while the file is still the version
    // that was read.
    m_hash = FileStamp::of(path).sameVersionAs(before) ? hashOf(path, before) : QByteArray();
}

void FileVersion::wrote(const QString &path)
{
    m_path = path;
    m_written = true;
    const SafeFileWriter::Written written = SafeFileWriter::lastWritten(path);
    if (written.stamp.exists()) {
        m_stamp = written.stamp;
        m_hash = written.hash;
        return;
    }
    m_stamp = FileStamp::of(path);
    m_hash = hashOf(path, m_stamp);
}

void FileVersion::forget()
{
    *this = FileVersion();
}

bool FileVersion::covers(const QString &path) const
{
    if (m_path.isEmpty() || path.isEmpty())
        return false;
    // Compared as the two names lead now: an inode remembered from the read
    // may since belong to another file.
    return SaveFileName::sameFile(path, m_path);
}

FileVersion::Change FileVersion::changeAt(const QString &path) const
{
    if (!covers(path))
        return Unchanged;
    // Looked at under the name the save writes to: a hard link shows the
    // file's own stamp, and a name that now leads elsewhere differs.
    const FileStamp now = FileStamp::of(path);
    if (now.sameVersionAs(m_stamp))
        return Unchanged;
    if (!now.exists())
        return m_stamp.exists() ? Gone : Unchanged;
    if (!m_hash.isEmpty() && now.size() == m_stamp.size() && hashOf(path, now) == m_hash)
        return Unchanged;
    return Changed;
}

QString FileVersion::changeText(const QString &path) const
{
    const QString name = QDir::toNativeSeparators(path);
    switch (changeAt(path)) {
    case Unchanged:
        break;
    case Changed:
        return (m_written ? tr("The file %1 has been changed by someone else since it was saved here.").arg(name)
                          : tr("The file %1 has been changed by someone else since it was opened.").arg(name))
            + QLatin1Char(' ') + tr("Saving replaces that version with what this window shows.");
    case Gone:
        return (m_written
                       ? tr("The file %1 is no longer there: it was removed or renamed since it was saved here.")
                             .arg(name)
                       : tr("The file %1 is no longer there: it was removed or renamed since it was opened.")
                             .arg(name))
            + QLatin1Char(' ') + tr("Saving makes it anew with what this window shows.");
    }
    return QString();
}

QString FileVersion::question(const QString &path) const
{
    const QString text = changeText(path);
    return text.isEmpty() ? text : text + QStringLiteral("\n\n") + tr("Save anyway?");
}

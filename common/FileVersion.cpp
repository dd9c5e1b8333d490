#include "FileVersion.h"

#include <QDir>

#include "SaveFileName.h"

void FileVersion::read(const QString &path, const FileStamp &before)
{
    m_path = path;
    m_stamp = before;
    m_written = false;
}

void FileVersion::wrote(const QString &path)
{
    m_path = path;
    m_stamp = FileStamp::of(path);
    m_written = true;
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
    if (now == m_stamp)
        return Unchanged;
    return m_stamp.exists() && !now.exists() ? Gone : Changed;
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

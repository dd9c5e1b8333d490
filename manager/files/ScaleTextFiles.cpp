#include "ScaleTextFiles.h"

#include "BoundedFile.h"

namespace {
// *why for a file that is there but not read (it cannot be read, is past
// its bound or changed while it was read): a missing one is no fault here.
// Their last line may lack its end (the end mark of a message file is
// written so), so only a change shows a file still being written.
bool readBounded(const QString &path, const BoundedFile::LineBounds &bounds, QStringList *lines, QString *why)
{
    QString reason;
    const BoundedFile::Status status = BoundedFile::readLines(path, bounds, lines, &reason);
    if (status != BoundedFile::Read && status != BoundedFile::Missing && why)
        *why = reason;
    return status == BoundedFile::Read;
}
}

bool ScaleTextFiles::readLines(const QString &path, QStringList *lines, QString *why)
{
    return readBounded(path, {MaxAdBytes, MaxAdLines}, lines, why);
}

bool ScaleTextFiles::readMessages(const QString &path, QStringList *messages, QString *why)
{
    messages->clear();
    QStringList lines;
    // Every message the scale holds, and the end mark after them.
    if (!readBounded(path, {MaxMessageBytes, MaxMessages * MessageLines + 1}, &lines, why) || lines.isEmpty())
        return false;
    if (lines.last() == QString(QChar(0x1C)))
        lines.removeLast();
    const QString crlf = QStringLiteral("\r\n");
    for (int i = 0; i + MessageLines <= lines.size(); i += MessageLines)
        messages->append(lines.mid(i, MessageLines).join(crlf));
    return true;
}

/*
 * Reads a scale's text files into string lists: readLines splits a whole file into lines through
 * LocalText, and readMessages groups those lines by MessageLines into messages joined with CR LF.
 */
#include "ScaleTextFiles.h"

#include <QFile>

#include "LocalText.h"

bool ScaleTextFiles::readLines(const QString &path, QStringList *lines)
{
    lines->clear();
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    *lines = LocalText::lines(file.readAll());
    return true;
}

bool ScaleTextFiles::readMessages(const QString &path, QStringList *messages)
{
    messages->clear();
    QStringList lines;
    if (!readLines(path, &lines) || lines.isEmpty())
        return false;
    if (lines.last() == QString(QChar(0x1C)))
        lines.removeLast();
    const QString crlf = QStringLiteral("\r\n");
    for (int i = 0; i + MessageLines <= lines.size(); i += MessageLines)
        messages->append(lines.mid(i, MessageLines).join(crlf));
    return true;
}

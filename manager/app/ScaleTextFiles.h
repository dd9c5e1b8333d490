#pragma once
#include <QString>
#include <QStringList>

// The per-scale text files beside a PLU file: messages (.MSG), advertising
// texts (.Info) and hotkey tables.
class ScaleTextFiles
{
public:
    static constexpr int HotkeyCount = 224;
    static constexpr int MessageLines = 16;

    // Every 16 lines form one message, joined with CR LF; a last line of the
    // single character 0x1C ends the file. False when missing or empty.
    static bool readMessages(const QString &path, QStringList *messages);
    // One entry per line. False when missing or unreadable.
    static bool readLines(const QString &path, QStringList *lines);
    // A hotkey file: one entry per line for keys 1..224; a file of other
    // length is cut or padded with "-1" (an empty key) to 224 entries.
    static bool readHotkeys(const QString &path, QStringList *entries);
};

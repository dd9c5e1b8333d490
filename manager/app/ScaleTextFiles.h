#pragma once
#include <QString>
#include <QStringList>

// The per-scale text files beside a PLU file: messages (.MSG) and advertising
// texts (.Info). Hotkey tables are read whole by HotkeyFile.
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
};

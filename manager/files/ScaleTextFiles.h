#pragma once
#include <QString>
#include <QStringList>

// The per-scale text files beside a PLU file: messages (.MSG) and advertising
// texts (.Info). Hotkey tables are read whole by HotkeyFile. Each is read
// within a bound that fits what the scale takes of it; a file that cannot
// be read, a larger one, or one that changed while it was read, is refused
// and *why says so.
class ScaleTextFiles
{
public:
    static constexpr int HotkeyCount = 224;
    static constexpr int MessageLines = 16;
    // PLU records name their messages by a number of one byte.
    static constexpr int MaxMessages = 256;
    // Sixteen lines of 256 bytes for every message the scale can hold.
    static constexpr qint64 MaxMessageBytes = qint64(MaxMessages) * MessageLines * 256;
    // The head and tail texts the scale runs across its display.
    static constexpr int MaxAdLines = 256;
    static constexpr qint64 MaxAdBytes = 64 * 1024;

    // Every 16 lines form one message, joined with CR LF; a last line of the
    // single character 0x1C ends the file. False when missing, empty or too large.
    static bool readMessages(const QString &path, QStringList *messages, QString *why = nullptr);
    // One entry per line. False when missing, unreadable or too large.
    static bool readLines(const QString &path, QStringList *lines, QString *why = nullptr);
};

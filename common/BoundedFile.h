#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QIODevice>
#include <QString>
#include <QStringList>

class FileStamp;
class QFile;

// Reads a file that a user or a scale handed over within a bound that fits
// what the file is for. The file is read a piece at a time and the reading
// stops one byte or one line past the bound, so a file far larger than any
// real one costs no more memory or time than the bound itself. A file that
// changes while it is read (another program still writing it) is refused,
// never taken half old and half new.
class BoundedFile
{
    Q_DECLARE_TR_FUNCTIONS(BoundedFile)
public:
    enum Status {
        Read,
        Missing,    // no such file
        Unreadable, // it cannot be opened or read, or holds no text; the reason says why
        TooLarge,   // past the bound; the reason names the bound
        // It changed while it was read, or its last line has no line end
        // where every line must have one: another program may still be
        // writing it. The reason says which.
        Unsettled,
    };

    struct LineBounds {
        qint64 maxBytes;  // bytes of the lines taken, line breaks included
        int maxLines;
        // Lines past maxLines are left unread instead of refused.
        bool restIgnored = false;
        // Bytes of one line, its break included; 0: only maxBytes counts.
        qint64 maxLineBytes = 0;
        // Every line ends with a break, the last one too: a file whose last
        // line has none is cut short (Unsettled).
        bool lastLineEnded = false;
    };

    // The one way a user's file is opened to be read, by every reader. A
    // FIFO opened to be read waits for a writer for ever and a device may do
    // anything: the file is opened without waiting and judged by what was
    // opened, so a FIFO, socket, device or folder at the path, also one put
    // there after any look at it, is refused at once (Unreadable, the reason
    // naming what it is). A file of more than maxBytes is TooLarge. On Read
    // file is open in mode (reading, Unbuffered added for a reader that
    // seeks) and stamp (when given) is what was opened.
    static Status open(const QString &path, qint64 maxBytes, QFile *file, QString *why, FileStamp *stamp = nullptr,
        QIODevice::OpenMode mode = QIODevice::ReadOnly);
    // The reason given for something at a file's path that is no plain
    // file, to follow the file's name: "it is a FIFO (named pipe)".
    static QString notAFile(unsigned mode);

    // The whole file when it holds at most maxBytes.
    static Status readBytes(const QString &path, qint64 maxBytes, QByteArray *bytes, QString *why);
    // The lines of a local 8-bit text file, CR LF or LF; a line break at the
    // end starts no further line (as LocalText::lines splits them). A line
    // that does not decode is Unreadable, the reason naming it and the byte
    // (LocalText::undecodable): nothing is read with its bytes replaced.
    static Status readLines(const QString &path, const LineBounds &bounds, QStringList *lines, QString *why);

    // The reason given for a file past a bound of bytes, of lines or of one
    // line, to follow the file's name ("The file x was not opened: ...").
    static QString tooManyBytes(qint64 maxBytes);
    static QString tooManyLines(qint64 maxLines);
    static QString tooLongLine(int line, qint64 maxLineBytes);
    // The reasons given for an Unsettled file.
    static QString changedWhileRead();
    static QString cutShort(int line);

    // Tests only: called with the path once a file is opened and looked at,
    // before its bytes are read, so a test can change it there. Null: none.
    using ReadHook = void (*)(const QString &path);
    static void setReadHook(ReadHook hook);
};

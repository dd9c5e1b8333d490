#pragma once
#include <QCoreApplication>
#include <QString>

// What stands at a path that is to be a plain file (a lock, a database, a
// settings file), looked at without opening it: a FIFO opened to be read
// waits for a writer for ever, a device may do anything, so such a path is
// refused before anything opens it, naming what it is.
class PlainFile
{
    Q_DECLARE_TR_FUNCTIONS(PlainFile)

public:
    enum Kind { Absent, Regular, Link, DanglingLink, Folder, Fifo, Socket, Device };

    // The path itself; a symbolic link is not followed, only looked at
    // for whether it leads anywhere.
    static Kind kindAt(const QString &path);
    // The kind a mode of stat tells (never Link, Absent or DanglingLink).
    static Kind kindOfMode(unsigned mode);
    // What a kind other than Absent and Regular is, in words that follow
    // "is": "a folder", "a FIFO (named pipe)", ...
    static QString describe(Kind kind);
};

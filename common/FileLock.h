#pragma once
#include <QCoreApplication>
#include <QString>

// The lock of a file that several programs write: the file's name with
// ".lock", made and held as QLockFile (and so QSettings) makes and holds it,
// but never opened in a way that can wait: the lock is made only where
// nothing is, and one found is judged by what was opened without waiting. A file reached through symbolic
// links is locked beside the file the links lead to, the one a write
// replaces, so every name of one file shares one lock. Taken from a
// window's thread, so it never keeps the window waiting long:
// - a lock its owner left behind is taken over at once: one naming a process
//   that has ended, or a process that started only after the lock was made
//   (its number used again), an empty or unreadable one, as a program killed
//   while making the lock leaves it (an empty one once it is older than
//   making a lock takes, a fraction of a second), and a symbolic link that
//   leads nowhere;
// - a lock that is no file (a folder, a FIFO, a device, a link that leads
//   somewhere), or that has such a thing at a helper file of QLockFile, is
//   refused at once, naming it: nothing is opened that could block;
// - a lock a running program holds is waited for only as long as that
//   program's write of a small file takes (WaitMs), then refused with a
//   reason that names the program when the lock says which.
// The lock is released when the object goes.
class FileLock
{
    Q_DECLARE_TR_FUNCTIONS(FileLock)

public:
    // Longest wait for a lock a running program holds.
    static constexpr int WaitMs = 750;

    explicit FileLock(const QString &filePath);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // False with the reason (in the words "the file cannot be written: ...")
    // when the lock could not be had.
    bool lock(QString *why);

    // The file a write of path replaces: its symbolic links followed, as
    // QSaveFile follows them; path itself when it is no link.
    static QString writtenPath(const QString &path);

private:
    enum Left { Kept, Removed, NotAFile };
    // Removes the lock file when its owner left it: nobody holds it, and it
    // is empty since longer than making a lock takes, names no process or
    // one that started after it, or is a link to nothing. A lock kept gives
    // the process and program it names, when it names them.
    Left removeLeftLock(qint64 *pid, QString *program) const;
    // Makes the lock where nothing is and holds it: true when it is held,
    // false with errno of the failure (EEXIST: a lock is there).
    bool make();
    // Why the lock or a helper file QLockFile would open is no plain file;
    // empty when each is a file, absent or a link that leads nowhere.
    QString notPlain() const;
    // Why the lock file could not be made, as the system says it.
    QString makingProblem() const;

    QString m_path;
    QString m_folder;
    int m_fd = -1;
};

#pragma once
#include <QCoreApplication>
#include <QLockFile>
#include <QString>

// The lock of a file that several programs write: the file's name with
// ".lock", the lock QSettings takes too. Taken from a window's thread, so it
// never keeps the window waiting long:
// - a lock its owner left behind is taken over at once: one naming a process
//   that has ended, and an empty or unreadable one, as a program killed
//   while making the lock leaves it (an empty one once it is older than
//   making a lock takes, a fraction of a second);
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
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // False with the reason (in the words "the file cannot be written: ...")
    // when the lock could not be had.
    bool lock(QString *why);

private:
    // Removes the lock file when its owner left it: nobody holds it, and it
    // is empty since longer than making a lock takes, or names no process.
    bool removeLeftLock() const;

    QString m_folder;
    QString m_path;
    QLockFile m_lock;
};

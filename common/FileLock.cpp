#include "FileLock.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

FileLock::FileLock(const QString &filePath)
    : m_folder(QFileInfo(filePath).path())
    , m_lock(filePath + QStringLiteral(".lock"))
{
}

bool FileLock::lock(QString *why)
{
    const auto refuse = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    QElapsedTimer waited;
    waited.start();
    int pause = 2;
    for (;;) {
        // QLockFile itself takes over the lock of a process that has ended.
        if (m_lock.tryLock(0))
            return true;
        if (m_lock.error() != QLockFile::LockFailedError) {
            return refuse(QFileInfo(m_folder).isDir() ? tr("its folder cannot be written")
                                                      : tr("its folder does not exist"));
        }
        qint64 pid = 0;
        QString host;
        QString program;
        const bool named = m_lock.getLockInfo(&pid, &host, &program);
        // An empty or unreadable lock is left by a program killed while
        // making it. One a running program is making right now is held by
        // that program (QLockFile locks it before writing), and removing it
        // then fails.
        if (!named && m_lock.removeStaleLockFile() && waited.elapsed() < WaitMs)
            continue;
        const qint64 left = WaitMs - waited.elapsed();
        if (left <= 0) {
            if (named && !program.isEmpty())
                return refuse(tr("%1 (process %2) keeps it locked").arg(program).arg(pid));
            return refuse(tr("another program keeps it locked"));
        }
        QThread::msleep(ulong(qMin<qint64>(pause, left)));
        pause = qMin(pause * 2, 20);
    }
}

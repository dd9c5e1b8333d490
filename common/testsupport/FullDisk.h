#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include "FileSizeLimit.h"

// A folder on a disk that fills up. Where this test may mount file systems
// (it runs as root, in a mount namespace of its own made before any thread
// starts), the folder is a small file system of its own (tmpfs) and a full
// disk is the real one: the system says "No space left on device". Elsewhere
// a file-size limit of 0 bytes stands in, and the system says "File too
// large". Either way no byte more reaches a file between fill() and
// makeRoom().
class FullDisk
{
public:
    // Made once, before main, while the process has one thread.
    static bool ownMounts()
    {
        static const bool made = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0
            && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return made;
    }

    // The folder must exist and be empty: the file system goes over it.
    explicit FullDisk(const QString &folder)
        : m_folder(folder)
    {
        m_mounted = ownMounts()
            && ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                   "size=256k,mode=0755")
                == 0;
    }
    ~FullDisk()
    {
        m_limit.reset();
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    bool isFileSystem() const { return m_mounted; }

    void fill()
    {
        if (!m_mounted) {
            m_limit = std::make_unique<FileSizeLimit>(0);
            return;
        }
        QFile filler(m_folder + QStringLiteral("/filler"));
        filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        const QByteArray block(4096, 'f');
        while (filler.write(block) > 0) {
        }
    }
    void makeRoom()
    {
        m_limit.reset();
        QFile::remove(m_folder + QStringLiteral("/filler"));
    }

    // What the system says of a write that does not fit.
    QString reason() const { return QString::fromLocal8Bit(std::strerror(m_mounted ? ENOSPC : EFBIG)); }

private:
    QString m_folder;
    bool m_mounted = false;
    std::unique_ptr<FileSizeLimit> m_limit;
};

// Before main: unshare fails once Qt has started threads.
inline const bool fullDiskOwnMounts = FullDisk::ownMounts();

#pragma once
// The memory an action adds at its peak: resident memory from the moment
// this is made on, above what is resident then. Memory freed before but
// still held by the allocator goes back to the system first, so its reuse
// is not missed.
#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <malloc.h>

class PeakMemory
{
public:
    PeakMemory()
    {
        malloc_trim(0);
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
        m_base = statusKb("VmRSS:");
    }
    double addedMb() const { return std::max<qint64>(0, statusKb("VmHWM:") - m_base) / 1024.0; }

    // A field of /proc/self/status in kB; 0 when it cannot be read.
    static qint64 statusKb(const char *field)
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith(field))
                return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
        return 0;
    }

private:
    qint64 m_base = 0;
};

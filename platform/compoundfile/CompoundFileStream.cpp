#include "CompoundFileStream.h"

#include <cstring>

namespace {
// What one fetch reads at most: a few dozen sectors, so a stream read in
// order costs few calls and little memory.
const quint64 kFetchBytes = 64 * 1024;
}

CompoundFileStream::CompoundFileStream(std::shared_ptr<QIODevice> source, QVector<quint64> sectorOffsets,
    quint32 sectorSize, qint64 size)
    : m_source(std::move(source)), m_offsets(std::move(sectorOffsets)), m_sectorSize(sectorSize), m_size(size)
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

// Fetches the sector and the ones after it that lie next to it in the source.
bool CompoundFileStream::fill(quint64 sector)
{
    const quint64 most = qMax<quint64>(1, kFetchBytes / m_sectorSize);
    quint64 count = 1;
    while (count < most && sector + count < quint64(m_offsets.size())
        && m_offsets[int(sector + count)] == m_offsets[int(sector)] + count * m_sectorSize)
        ++count;
    const qint64 bytes = qint64(count * m_sectorSize);
    m_cache.resize(int(bytes));
    m_cacheCount = 0;
    const qint64 at = qint64(m_offsets[int(sector)]);
    qint64 got = 0;
    if (at < m_source->size()) {
        if (!m_source->seek(at))
            return false;
        got = m_source->read(m_cache.data(), bytes);
        if (got < 0)
            return false;
    }
    // A last sector cut short reads as zeros.
    std::memset(m_cache.data() + got, 0, size_t(bytes - got));
    m_cacheFirst = sector;
    m_cacheCount = count;
    return true;
}

qint64 CompoundFileStream::readData(char *data, qint64 maxSize)
{
    qint64 done = 0;
    quint64 p = quint64(pos());
    while (done < maxSize && p < quint64(m_size)) {
        const quint64 sector = p / m_sectorSize;
        if (sector < m_cacheFirst || sector >= m_cacheFirst + m_cacheCount) {
            if (!fill(sector)) {
                setErrorString(m_source->errorString());
                return done > 0 ? done : -1;
            }
        }
        const quint64 in = p - m_cacheFirst * m_sectorSize;
        const quint64 take = qMin(qMin<quint64>(quint64(maxSize - done), m_cacheCount * m_sectorSize - in),
            quint64(m_size) - p);
        std::memcpy(data + done, m_cache.constData() + in, size_t(take));
        done += qint64(take);
        p += take;
    }
    return done;
}

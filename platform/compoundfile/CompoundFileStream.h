#pragma once
#include <QIODevice>
#include <QVector>
#include <memory>

// One stream of a compound file as a read-only, seekable device. Its bytes
// stay in the file: a read fetches the sectors it needs, a run of
// neighbouring sectors at a time, so reading a stream costs no copy of it.
class CompoundFileStream : public QIODevice
{
public:
    // sectorOffsets: where each sector of the stream starts in the source;
    // size: the stream's bytes. Bytes past the source's end read as zeros.
    CompoundFileStream(std::shared_ptr<QIODevice> source, QVector<quint64> sectorOffsets, quint32 sectorSize,
        qint64 size);

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_size; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    bool fill(quint64 sector);

    std::shared_ptr<QIODevice> m_source;
    QVector<quint64> m_offsets;
    quint32 m_sectorSize;
    qint64 m_size;
    // The sectors last fetched: m_cacheFirst and the ones after it.
    QByteArray m_cache;
    quint64 m_cacheFirst = 0;
    quint64 m_cacheCount = 0;
};

#pragma once
#include <QByteArray>

// Gathers the bytes read from the PLU sheet tool's serial line into the
// chunks it hands on as replies. A chunk ends at each CR ETX (the end of
// every frame) and at MaxChunk bytes; the bytes after the last CR ETX wait
// for the line to fall silent.
class SerialChunker
{
public:
    static constexpr int MaxChunk = 4096;

    // Adds bytes as read. True when a chunk can be taken now, before the
    // silence: a CR ETX arrived or MaxChunk bytes are waiting.
    bool append(const QByteArray &bytes);
    // The next chunk, or an empty one when none is due. With atSilence the
    // bytes after the last CR ETX are due too.
    QByteArray take(bool atSilence);
    bool isEmpty() const { return m_buffer.isEmpty(); }
    void clear() { m_buffer.clear(); }

private:
    QByteArray m_buffer;
};

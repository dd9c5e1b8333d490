/*
 * Cuts buffered bytes into chunks that end after a CR ETX, at MaxChunk bytes, or at silence.
 */
#include "SerialChunker.h"

namespace {
const char kFrameEnd[] = "\r\x03";
}

bool SerialChunker::append(const QByteArray &bytes)
{
    m_buffer.append(bytes);
    return m_buffer.size() >= MaxChunk || m_buffer.contains(kFrameEnd);
}

QByteArray SerialChunker::take(bool atSilence)
{
    if (m_buffer.isEmpty())
        return QByteArray();
    const int end = m_buffer.indexOf(kFrameEnd);
    // The size keeps both frame-end bytes, so a CR at index 5 gives a size of 7.
    int size = end < 0 ? m_buffer.size() : end + 2;
    if (size >= MaxChunk)
        size = MaxChunk;
    else if (end < 0 && !atSilence)
        return QByteArray();
    const QByteArray chunk = m_buffer.left(size);
    m_buffer.remove(0, size);
    return chunk;
}

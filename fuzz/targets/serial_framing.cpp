// Bytes of a price-computing scale as the PLU sheet tool's serial port reads
// them, in pieces of any size, gathered into chunks as the port gathers them
// and handed to the tool's engine. Byte 0 picks what the tool asks after
// the link (as for plu_replies); then each read is a flags byte, a length
// byte and that many bytes. Flags: bit 0, the event loop turns after the
// read (the chunks that are due go on); bit 1, the line falls silent after
// it; bits 2 to 4, the bytes are read 2^n times over in the one read. The
// line falls silent after the last read.
//
// Nothing read may be lost, doubled or reordered; a chunk holds CR ETX at
// most at its end and is at most MaxChunk long; a chunk due before the
// silence ends at CR ETX or is MaxChunk long, and the port is told so.
#include "FuzzTarget.h"
#include "PluSession.h"
#include "SerialChunker.h"

namespace {
const QByteArray kFrameEnd("\r\x03");

class Line
{
public:
    explicit Line(int command)
        : m_session(command)
    {
    }

    void read(const QByteArray &bytes)
    {
        m_read += bytes;
        const bool due = m_chunker.append(bytes);
        if (!due && !m_chunker.take(false).isEmpty())
            qFatal("a chunk was due but the port was not told");
        m_due = m_due || due;
    }

    void handOn(bool atSilence)
    {
        if (!m_due && !atSilence)
            return;
        m_due = false;
        for (QByteArray chunk = m_chunker.take(atSilence); !chunk.isEmpty(); chunk = m_chunker.take(atSilence)) {
            const int end = chunk.indexOf(kFrameEnd);
            if (chunk.size() > SerialChunker::MaxChunk || (end >= 0 && end != chunk.size() - 2))
                qFatal("a chunk of %d bytes with CR ETX at %d", chunk.size(), end);
            if (!atSilence && end < 0 && chunk.size() != SerialChunker::MaxChunk)
                qFatal("a chunk of %d bytes went on before the silence", chunk.size());
            m_handed += chunk;
            m_session.receive(chunk);
        }
    }

    void end()
    {
        handOn(true);
        if (!m_chunker.isEmpty() || m_handed != m_read)
            qFatal("%d bytes read, %d handed on", m_read.size(), m_handed.size());
    }

private:
    SerialChunker m_chunker;
    PluSession m_session;
    QByteArray m_read;
    QByteArray m_handed;
    bool m_due = false;
};
}

int fuzzOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    Line line(data[0] % 4);
    size_t at = 1;
    while (at + 1 < size) {
        const uint8_t flags = data[at];
        const size_t length = qMin<size_t>(data[at + 1], size - at - 2);
        const QByteArray piece = fuzz::bytes(data + at + 2, length);
        at += 2 + length;
        line.read(piece.repeated(1 << ((flags >> 2) & 7)));
        if (flags & 1)
            line.handOn(false);
        if (flags & 2)
            line.handOn(true);
    }
    line.end();
    return 0;
}

namespace {
QByteArray readOf(const QByteArray &bytes, uint8_t flags)
{
    return QByteArray(1, char(flags)) + char(bytes.size()) + bytes;
}
}

QList<QByteArray> fuzzSeeds()
{
    QList<QByteArray> seeds;
    for (int command = 0; command < 4; ++command) {
        const QList<QByteArray> frames = PluSession::replies(command);
        // Each reply in one read; in reads of three bytes with a silence
        // after each; two replies in one read.
        QByteArray whole(1, char(command)), pieces(1, char(command)), together(1, char(command));
        for (const QByteArray &frame : frames) {
            whole += readOf(frame, 1);
            for (int i = 0; i < frame.size(); i += 3)
                pieces += readOf(frame.mid(i, 3), i + 3 >= frame.size() ? 2 : 0);
        }
        for (int i = 0; i < frames.size(); i += 2)
            together += readOf(frames.at(i) + frames.value(i + 1), 1);
        seeds << whole << pieces << together;
    }
    // A line that never ends a frame: chunks of MaxChunk bytes.
    seeds << QByteArray(1, char(0)) + readOf(QByteArray(200, 'x'), 0x1C) + readOf(QByteArray(200, 'y'), 0x1D);
    return seeds;
}

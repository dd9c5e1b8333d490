/*
 * Holds a record's raw body behind bounds-checked little-endian accessors and owns its chain of
 * CONTINUE records, one link per record. Accessors read 0 outside the body and drop writes that do
 * not fit. TChainCursor walks the same chain byte by byte and throws readError when it runs past
 * the last link or stands beyond a record's end. xlsWideString builds text in the layout that
 * TChainCursor::text reads back.
 */
#include "XlsRecord.h"

#include "XlsError.h"
#include "XlsWriter.h"

#include <QtEndian>
#include <cstring>

TXlsRecord::TXlsRecord(quint16 id, int size)
{
    Init(id, size);
}

TXlsRecord::~TXlsRecord()
{
    // Long CONTINUE runs are freed one by one, not by deep recursion.
    std::unique_ptr<TContinueRecord> next = std::move(m_continuation);
    // Each step takes the next link out before the old one is destroyed, so every destroyed record
    // has an empty chain and the stack depth stays the same.
    while (next)
        next = std::move(next->m_continuation);
}

void TXlsRecord::Init(quint16 id, int size)
{
    m_id = id;
    // A size of zero or less gives an empty body; the CONTINUE chain is left as it is.
    m_data = size > 0 ? QByteArray(size, '\0') : QByteArray();
}

void TXlsRecord::WriteTo(TXlsWriter &writer)
{
    writer.WriteRecord(*this);
}

bool TXlsRecord::SameData(const TXlsRecord &other) const
{
    // True when other's body begins with this body's bytes; other may be longer, and an empty body
    // matches any record.
    return other.m_data.size() >= m_data.size()
        && std::memcmp(other.m_data.constData(), m_data.constData(), size_t(m_data.size())) == 0;
}

quint8 TXlsRecord::byteAt(int offset) const
{
    return offset >= 0 && offset < m_data.size() ? quint8(m_data[offset]) : 0;
}

quint16 TXlsRecord::wordAt(int offset) const
{
    if (offset < 0 || offset + 2 > m_data.size())
        return 0;
    return qFromLittleEndian<quint16>(m_data.constData() + offset);
}

quint32 TXlsRecord::dwordAt(int offset) const
{
    if (offset < 0 || offset + 4 > m_data.size())
        return 0;
    return qFromLittleEndian<quint32>(m_data.constData() + offset);
}

double TXlsRecord::doubleAt(int offset) const
{
    if (offset < 0 || offset + 8 > m_data.size())
        return 0;
    const quint64 bits = qFromLittleEndian<quint64>(m_data.constData() + offset);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

void TXlsRecord::setByte(int offset, quint8 value)
{
    // Writes that do not fit in the body are dropped without a sign, here and in the other
    // setters.
    if (offset >= 0 && offset < m_data.size())
        m_data[offset] = char(value);
}

void TXlsRecord::setWord(int offset, quint16 value)
{
    if (offset >= 0 && offset + 2 <= m_data.size())
        qToLittleEndian(value, m_data.data() + offset);
}

void TXlsRecord::setDWord(int offset, quint32 value)
{
    if (offset >= 0 && offset + 4 <= m_data.size())
        qToLittleEndian(value, m_data.data() + offset);
}

void TXlsRecord::setDouble(int offset, double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    if (offset >= 0 && offset + 8 <= m_data.size())
        qToLittleEndian(bits, m_data.data() + offset);
}

QByteArray TXlsRecord::copyOut(int offset, int length) const
{
    if (offset < 0 || length <= 0 || offset >= m_data.size())
        return QByteArray();
    // mid clips at the body's end: with a 10-byte body, copyOut(8, 5) gives 2 bytes.
    return m_data.mid(offset, length);
}

void TXlsRecord::copyIn(int offset, const QByteArray &bytes)
{
    // All of bytes is copied or nothing is.
    if (offset < 0 || offset + bytes.size() > m_data.size())
        return;
    std::memcpy(m_data.data() + offset, bytes.constData(), size_t(bytes.size()));
}

void TXlsRecord::Resize(int n)
{
    if (n != m_data.size())
        m_data.resize(qMax(0, n));
}

void TXlsRecord::Chain(std::unique_ptr<TContinueRecord> continuation)
{
    // readContinues always chains to the tail of the chain, so this throw is only reached by a
    // second chain to the same record.
    if (m_continuation)
        throw XlsError(XlsError::tr("A record has more than one CONTINUE record chained to it."));
    m_continuation = std::move(continuation);
}

TChainCursor::TChainCursor(const TXlsRecord *record, int offset) : m_record(record), m_pos(offset)
{
    // An offset equal to the size is allowed; the first read then moves into the continuation.
    if (m_pos > m_record->size())
        throw XlsError::readError();
}

// Moves into the next CONTINUE record when the current one is used up.
void TChainCursor::ensure()
{
    // A loop, not a test, so empty CONTINUE records are passed over.
    while (m_pos >= m_record->size()) {
        if (m_pos > m_record->size() || !m_record->continuation())
            throw XlsError::readError();
        m_record = m_record->continuation();
        m_pos = 0;
    }
}

quint8 TChainCursor::u8()
{
    ensure();
    return quint8(m_record->data()[m_pos++]);
}

quint16 TChainCursor::u16()
{
    // Read in its own statement because the order of operands in one expression is unspecified; a
    // word split across two records still comes out whole.
    const quint16 lo = u8();
    return quint16(lo | (quint16(u8()) << 8));
}

quint32 TChainCursor::u32()
{
    const quint32 lo = u16();
    return lo | (quint32(u16()) << 16);
}

QByteArray TChainCursor::bytes(quint32 count)
{
    QByteArray out;
    readBytes(count, &out);
    return out;
}

void TChainCursor::skip(quint32 count)
{
    readBytes(count, nullptr);
}

void TChainCursor::readBytes(quint32 count, QByteArray *out)
{
    // A count of 0 reads nothing and never throws, even at the chain's end.
    while (count > 0) {
        ensure();
        // Each pass takes what is left of the current record; ensure moves to the next one.
        const quint32 take = qMin<quint32>(count, quint32(m_record->size() - m_pos));
        if (out)
            out->append(m_record->data().constData() + m_pos, int(take));
        m_pos += int(take);
        count -= take;
    }
}

QString TChainCursor::chars(quint32 count, quint8 options, bool *anyWide)
{
    QString out;
    readChars(count, options, anyWide, &out);
    return out;
}

void TChainCursor::skipChars(quint32 count, quint8 options)
{
    readChars(count, options, nullptr, nullptr);
}

void TChainCursor::readChars(quint32 count, quint8 options, bool *anyWide, QString *out)
{
    bool wide = options & 1;
    if (anyWide)
        *anyWide = wide;
    quint32 done = 0;
    while (done < count) {
        if (m_pos >= m_record->size()) {
            // Characters that go on in a CONTINUE record bring their own
            // option byte there, also when the record before held none of
            // them (XlsTextLayout).
            if (m_pos > m_record->size() || !m_record->continuation())
                throw XlsError::readError();
            m_record = m_record->continuation();
            m_pos = 0;
            // Example: 5 wide characters with 6 bytes left take 3 here; the other 2 follow the
            // continuation's option byte.
            wide = u8() & 1;
            if (anyWide && wide)
                *anyWide = true;
            continue;
        }
        const int avail = m_record->size() - m_pos;
        const quint32 unit = wide ? 2 : 1;
        // An odd number of bytes left with wide characters rounds down; a single byte gives n ==
        // 0.
        quint32 n = qMin<quint32>(count - done, quint32(avail) / unit);
        if (n == 0)
            throw XlsError::readError(); // half a wide character at the record's end
        const char *p = m_record->data().constData() + m_pos;
        if (out && wide) {
            for (quint32 i = 0; i < n; ++i)
                out->append(QChar(qFromLittleEndian<quint16>(p + i * 2)));
        } else if (out) {
            for (quint32 i = 0; i < n; ++i)
                out->append(QChar(ushort(uchar(p[i]))));
        }
        m_pos += int(n * unit);
        done += n;
    }
}

QString TChainCursor::text(int lengthBytes)
{
    const quint32 count = lengthBytes == 1 ? u8() : u16();
    const quint8 options = u8();
    quint32 runs = 0, ext = 0;
    if (options & 0x08)
        runs = u16();
    if (options & 0x04)
        ext = u32();
    // Run count and extension size are only read; the cursor ends right after the characters.
    Q_UNUSED(runs)
    Q_UNUSED(ext)
    return chars(count, options);
}

QByteArray xlsWideString(const QString &text, int lengthBytes)
{
    QByteArray out;
    const int n = text.size();
    if (lengthBytes == 1) {
        // With a 1-byte length only the low 8 bits of the count are kept, which is why callers cut
        // names to 255 characters.
        out.append(char(n & 0xFF));
    } else {
        out.append(char(n & 0xFF));
        out.append(char((n >> 8) & 0xFF));
    }
    // The option byte comes even with no characters: readers expect it.
    out.append(char(1));
    // Example: "Ab" with lengthBytes 2 gives 02 00 01 41 00 62 00.
    for (QChar c : text) {
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

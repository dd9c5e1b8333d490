/*
 * Puts little-endian numbers and whole records onto a QIODevice. Any short write or failed seek
 * becomes an XlsError that carries the device's error text. Every write goes through the private
 * write, which demands that all n bytes be taken. PatchDWord overwrites a 32-bit value at an
 * earlier position and then returns to where writing stopped.
 */
#include "XlsWriter.h"

#include "XlsError.h"
#include "XlsRecord.h"

#include <QIODevice>
#include <QtEndian>

TXlsWriter::TXlsWriter(QIODevice *device) : m_device(device) {}

qint64 TXlsWriter::Position() const
{
    return m_device->pos();
}

void TXlsWriter::Seek(qint64 position)
{
    if (!m_device->seek(position))
        throw XlsError(XlsError::tr("Cannot seek in the workbook stream: %1").arg(m_device->errorString()));
}

void TXlsWriter::write(const char *data, qint64 n)
{
    if (m_device->write(data, n) != n)
        throw XlsError(XlsError::tr("Cannot write the workbook stream: %1").arg(m_device->errorString()));
}

void TXlsWriter::WriteByte(quint8 value)
{
    write(reinterpret_cast<const char *>(&value), 1);
}

void TXlsWriter::WriteWord(quint16 value)
{
    char b[2];
    qToLittleEndian(value, b);
    write(b, 2);
}

void TXlsWriter::WriteDWord(quint32 value)
{
    char b[4];
    qToLittleEndian(value, b);
    write(b, 4);
}

void TXlsWriter::WriteHeader(quint16 id, quint16 length)
{
    char b[4];
    qToLittleEndian(id, b);
    qToLittleEndian(length, b + 2);
    write(b, 4);
}

void TXlsWriter::WriteRecord(const TXlsRecord &record)
{
    // Checked before any byte goes out, so a refused record leaves the stream untouched; it also
    // keeps the 16-bit length cast below from wrapping. A 9000-byte body throws, while 8224
    // passes.
    if (record.size() > kMaxBody)
        throw XlsError(XlsError::tr("A record of type 0x%1 is too long for an Excel 97 workbook (%2 bytes, at most %3).")
                           .arg(QString::number(record.id(), 16).toUpper())
                           .arg(record.size())
                           .arg(kMaxBody));
    // Header and body share one buffer, so one write call either takes the whole record or raises.
    QByteArray out(4 + record.size(), Qt::Uninitialized);
    qToLittleEndian(record.id(), out.data());
    qToLittleEndian(quint16(record.size()), out.data() + 2);
    // An empty body, such as an EOF record's, writes only the 4-byte header.
    if (record.size() > 0)
        memcpy(out.data() + 4, record.data().constData(), size_t(record.size()));
    write(out.constData(), out.size());
}

void TXlsWriter::PatchDWord(quint32 value, qint64 position)
{
    const qint64 here = Position();
    Seek(position);
    try {
        WriteDWord(value);
    } catch (...) {
        // The result of this seek is ignored, so the write error is the one rethrown.
        m_device->seek(here);
        throw;
    }
    Seek(here);
}

#pragma once
#include "XlsTextLayout.h"

#include <QtGlobal>

class QIODevice;
class TXlsRecord;

// Writes records into a seekable stream. Positions are offsets from the
// start of the workbook stream. A failed write or seek raises XlsError.
class TXlsWriter
{
public:
    explicit TXlsWriter(QIODevice *device);
    qint64 Position() const;
    void Seek(qint64 position);
    void WriteByte(quint8 value);
    void WriteWord(quint16 value);
    void WriteDWord(quint32 value);
    void WriteHeader(quint16 id, quint16 length);
    // Refuses a body longer than the format's record limit.
    void WriteRecord(const TXlsRecord &record);
    void PatchDWord(quint32 value, qint64 position);

    static const int kMaxBody = XlsTextLayout::kMaxBody;

private:
    void write(const char *data, qint64 n);
    QIODevice *m_device;
};

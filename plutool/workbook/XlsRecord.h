#pragma once
#include <QByteArray>
#include <QString>
#include <memory>

class TXlsWriter;
class TContinueRecord;

// One record of the workbook stream: its type and raw body. Typed records
// derive from it and read their fields at the body's offsets. Reads past the
// body give 0, so a short record from a file can never read out of bounds.
class TXlsRecord
{
public:
    explicit TXlsRecord(quint16 id = 0, int size = 0);
    virtual ~TXlsRecord();

    virtual void Loaded() {}
    virtual void Init(quint16 id, int size);
    virtual void WriteTo(TXlsWriter &writer);
    virtual bool SameData(const TXlsRecord &other) const;

    quint16 id() const { return m_id; }
    int size() const { return m_data.size(); }
    const QByteArray &data() const { return m_data; }
    void setData(const QByteArray &data) { m_data = data; }

    quint8 byteAt(int offset) const;
    quint16 wordAt(int offset) const;
    quint32 dwordAt(int offset) const;
    double doubleAt(int offset) const;
    void setByte(int offset, quint8 value);
    void setWord(int offset, quint16 value);
    void setDWord(int offset, quint32 value);
    void setDouble(int offset, double value);
    QByteArray copyOut(int offset, int length) const;
    void copyIn(int offset, const QByteArray &bytes);
    void Resize(int n);

    // Each record owns at most one CONTINUE record; longer runs hang off it.
    void Chain(std::unique_ptr<TContinueRecord> continuation);
    TContinueRecord *continuation() const { return m_continuation.get(); }

protected:
    quint16 m_id = 0;
    QByteArray m_data;
    std::unique_ptr<TContinueRecord> m_continuation;
};

class TContinueRecord : public TXlsRecord
{
public:
    TContinueRecord() : TXlsRecord(0x003C) {}
};

// Reads bytes and characters across a record and its CONTINUE chain.
// Running past the chain raises XlsError::readError.
class TChainCursor
{
public:
    TChainCursor(const TXlsRecord *record, int offset);
    quint8 u8();
    quint16 u16();
    quint32 u32();
    // count bytes; with out null they are passed over, with the same checks.
    QByteArray bytes(quint32 count);
    void skip(quint32 count);
    // count characters whose first option byte is given; a CONTINUE boundary
    // inside them brings a new option byte. With out null they are passed
    // over, with the same checks.
    QString chars(quint32 count, quint8 options, bool *anyWide = nullptr);
    void skipChars(quint32 count, quint8 options);
    // The usual text layout: count (8 or 16 bit), option byte, optional run
    // count and extension size, characters. Runs and extension are skipped.
    QString text(int lengthBytes);

    // Where the cursor stands: a record of the chain and an offset in it.
    const TXlsRecord *record() const { return m_record; }
    int offset() const { return m_pos; }

private:
    void ensure();
    void readBytes(quint32 count, QByteArray *out);
    void readChars(quint32 count, quint8 options, bool *anyWide, QString *out);
    const TXlsRecord *m_record;
    int m_pos;
};

// Writes a text as the writer does: length, flag byte 1, UTF-16 characters
// (the flag byte also for an empty text).
QByteArray xlsWideString(const QString &text, int lengthBytes);

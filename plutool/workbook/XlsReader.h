#pragma once
#include <QString>
#include <functional>
#include <memory>

class QIODevice;
class TFormulaRecord;
class TXlsRecord;

// Reads records from the workbook stream, joins CONTINUE records to the
// record before them and attaches STRING and TABLE records to formulas.
class TXlsReader
{
public:
    explicit TXlsReader(QIODevice *device);

    // Told now and then how far the read is (stream position and size);
    // answering false stops the read with XlsError::stopped().
    using Progress = std::function<bool(qint64 done, qint64 total)>;
    void setProgress(const Progress &progress) { m_progress = progress; }
    // Tells the progress how far the read is, for work on what was read
    // that takes a while; raises XlsError::stopped() when it answers false.
    void tick();

    // False when the stream has ended (then the header reads as EOF).
    bool PeekHeader(const QString &message = QString());
    std::unique_ptr<TXlsRecord> ReadRecord(const QString &message = QString());
    void SkipRecord();
    bool AtEnd() const;
    qint64 Position() const;

    quint32 currentId() const { return m_id; }
    quint32 currentSize() const { return m_size; }
    // Stream position of the header of the record read last.
    qint64 lastHeaderPosition() const { return m_lastHeader; }

    static std::unique_ptr<TXlsRecord> create(quint16 id);

private:
    std::unique_ptr<TXlsRecord> readBody(const QString &message);
    void readContinues(TXlsRecord *record, const QString &message);
    QString readString(const QString &message);
    void claimStringAfter(TFormulaRecord *formula, const QString &message);
    // ARRAY: the range of an array formula; held as a plain record.
    static const quint16 kArray = 0x0221;
    QIODevice *m_device;
    quint32 m_id = 0;
    quint32 m_size = 0;
    bool m_peeked = false;
    qint64 m_headerPos = 0;
    qint64 m_lastHeader = 0;
    // Stream position of a STRING whose text a formula took ahead of it.
    qint64 m_claimedString = -1;
    Progress m_progress;
    int m_sinceProgress = 0;
};

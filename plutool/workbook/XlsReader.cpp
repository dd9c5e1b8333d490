#include "XlsReader.h"

#include "XlsCellRecords.h"
#include "XlsError.h"

#include <QIODevice>
#include <QtEndian>

TXlsReader::TXlsReader(QIODevice *device) : m_device(device) {}

bool TXlsReader::AtEnd() const
{
    return m_device->pos() >= m_device->size();
}

qint64 TXlsReader::Position() const
{
    return m_device->pos();
}

void TXlsReader::SkipRecord()
{
    if (!m_peeked)
        PeekHeader();
    if (m_peeked) {
        const qint64 to = qMin(m_device->pos() + qint64(m_size), m_device->size());
        m_device->seek(to);
        m_peeked = false;
    }
}

bool TXlsReader::PeekHeader(const QString &message)
{
    if (m_peeked)
        SkipRecord();
    char h[4];
    m_headerPos = m_device->pos();
    const qint64 got = m_device->read(h, 4);
    if (got == 4) {
        m_id = qFromLittleEndian<quint16>(h);
        m_size = qFromLittleEndian<quint16>(h + 2);
        m_peeked = true;
        return true;
    }
    if (AtEnd()) {
        m_id = 0x000A;
        m_size = 0;
        m_peeked = true;
        return false;
    }
    if (!message.isEmpty())
        throw XlsError(message);
    return false;
}

std::unique_ptr<TXlsRecord> TXlsReader::create(quint16 id)
{
    switch (id) {
    case 0x0002: return std::make_unique<TIntegerRecord>();
    case 0x0006: return std::make_unique<TFormulaRecord>();
    case 0x000A: return std::make_unique<TEOFRecord>();
    case 0x0012: return std::make_unique<TProtectRecord>();
    case 0x0031: return std::make_unique<TFontRecord>();
    case 0x003C: return std::make_unique<TContinueRecord>();
    case 0x0041: return std::make_unique<TPaneRecord>();
    case 0x0055: return std::make_unique<TDefaultColWidthRecord>();
    case 0x007D: return std::make_unique<TColInfoRecord>();
    case 0x0085: return std::make_unique<TBoundSheetRecord>();
    case 0x0092: return std::make_unique<TPaletteRecord>();
    case 0x0099: return std::make_unique<TStandardWidthRecord>();
    case 0x00BD: return std::make_unique<TMulRKRecord>();
    case 0x00BE: return std::make_unique<TMulBlankRecord>();
    case 0x00E0: return std::make_unique<TXFRecord>();
    case 0x00E5: return std::make_unique<TMergedCellsRecord>();
    case 0x00FC: return std::make_unique<TSSTRecord>();
    case 0x00FD: return std::make_unique<TLabelSSTRecord>();
    case 0x0200: return std::make_unique<TDimensionsRecord>();
    case 0x0201: return std::make_unique<TBlankRecord>();
    case 0x0203: return std::make_unique<TNumberRecord>();
    case 0x0204: return std::make_unique<TLabelRecord>();
    case 0x0207: return std::make_unique<TStringRecord>();
    case 0x0208: return std::make_unique<TRowRecord>();
    case 0x0225: return std::make_unique<TDefaultRowHeightRecord>();
    case 0x0236: return std::make_unique<TTableRecord>();
    case 0x023E: return std::make_unique<TWindow2Record>();
    case 0x027E: return std::make_unique<TRKRecord>();
    case 0x041E: return std::make_unique<TFormatRecord>();
    case 0x04BC: return std::make_unique<TShrFmlaRecord>();
    case 0x0809: return std::make_unique<TBOFRecord>();
    default: return std::make_unique<TXlsRecord>(id);
    }
}

void TXlsReader::tick()
{
    if (m_progress && !m_progress(m_device->pos(), m_device->size()))
        throw XlsError::stopped();
}

// Reads the body of the peeked header into a new record of its class.
std::unique_ptr<TXlsRecord> TXlsReader::readBody(const QString &message)
{
    // A few thousand records, CONTINUE records among them, take a
    // millisecond or two.
    if (m_progress && ++m_sinceProgress >= 2048) {
        m_sinceProgress = 0;
        if (!m_progress(m_device->pos(), m_device->size()))
            throw XlsError::stopped();
    }
    std::unique_ptr<TXlsRecord> record = create(quint16(m_id));
    const QByteArray body = m_device->read(m_size);
    if (body.size() != int(m_size))
        throw XlsError(message.isEmpty() ? XlsError::badFile().message() : message);
    record->setData(body);
    m_lastHeader = m_headerPos;
    m_peeked = false;
    return record;
}

// A STRING record at the peeked header, with its CONTINUE records: its text.
QString TXlsReader::readString(const QString &message)
{
    std::unique_ptr<TXlsRecord> s = readBody(message);
    // The STRING's own CONTINUE records carry the rest of its text.
    readContinues(s.get(), message);
    return static_cast<TStringRecord *>(s.get())->text();
}

// The first formula of a shared or array range is followed by its SHRFMLA
// or ARRAY record and only then by the STRING with its text result. Looks
// past that record for the STRING, hands its text to the formula and marks
// it to be dropped when the record before it is read; leaves the stream at
// that record's header.
void TXlsReader::claimStringAfter(TFormulaRecord *formula, const QString &message)
{
    const qint64 companion = m_headerPos;
    do
        SkipRecord();
    while (PeekHeader() && m_id == 0x003C);
    if (m_peeked && m_id == 0x0207) {
        m_claimedString = m_headerPos;
        formula->setStringResult(readString(message));
    }
    m_device->seek(companion);
    m_peeked = false;
}

// CONTINUE records in a loop (not by recursion), each hung on the last one
// of the chain; leaves the header after them peeked.
void TXlsReader::readContinues(TXlsRecord *record, const QString &message)
{
    TXlsRecord *tail = record;
    while (PeekHeader() && m_id == 0x003C) {
        std::unique_ptr<TXlsRecord> c = readBody(message);
        auto cont = std::unique_ptr<TContinueRecord>(static_cast<TContinueRecord *>(c.release()));
        TContinueRecord *next = cont.get();
        tail->Chain(std::move(cont));
        tail = next;
    }
}

std::unique_ptr<TXlsRecord> TXlsReader::ReadRecord(const QString &message)
{
    if (!m_peeked && !PeekHeader(message)) {
        if (!m_peeked)
            throw XlsError(message.isEmpty() ? XlsError::badFile().message() : message);
    }
    if (m_id == 0x000A && m_size == 0 && AtEnd() && m_device->pos() == m_headerPos) {
        // End of stream: the EOF that PeekHeader supplied.
        m_peeked = false;
        m_lastHeader = m_headerPos;
        return std::make_unique<TEOFRecord>();
    }
    std::unique_ptr<TXlsRecord> record = readBody(message);
    const quint32 id = m_id, size = m_size;
    const qint64 header = m_lastHeader;

    readContinues(record.get(), message);
    record->Loaded();

    auto *formula = dynamic_cast<TFormulaRecord *>(record.get());
    if (m_peeked && m_id == 0x0236) {
        if (!formula)
            throw XlsError::badFile();
        std::unique_ptr<TXlsRecord> t = readBody(message);
        formula->attachTable(std::unique_ptr<TTableRecord>(static_cast<TTableRecord *>(t.release())));
        PeekHeader(); // a text result comes after the TABLE
    }
    if (m_peeked && m_id == 0x0207) {
        if (formula && formula->followedByString()) {
            formula->setStringResult(readString(message));
        } else if (m_headerPos == m_claimedString) {
            readString(message); // its text went to the formula before this record
        } else if (!formula && !dynamic_cast<TShrFmlaRecord *>(record.get()) && id != kArray
            && !dynamic_cast<TTableRecord *>(record.get())) {
            throw XlsError::badFile();
        }
    } else if (m_peeked && formula && formula->followedByString() && (m_id == 0x04BC || m_id == kArray)) {
        claimStringAfter(formula, message);
    }
    // Leave the stream at the next header, not past it.
    if (m_peeked) {
        m_device->seek(m_headerPos);
        m_peeked = false;
    }
    m_id = id;
    m_size = size;
    m_lastHeader = header;
    return record;
}

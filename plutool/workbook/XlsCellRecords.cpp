/*
 * Checks, builds and reads the cell records of a sheet. Each kind validates its body length in
 * Loaded and raises XlsError::invalidRecord when the body is short or inconsistent. It then
 * reports its value through AsNumber, AsText and GetValue. Formula records decode their cached
 * result once in Loaded, and a string result arrives later through setStringResult. MULRK and
 * MULBLANK records pack many cells into one body and hand out a fresh single-cell record per
 * column through CellAt.
 */
#include "XlsCellRecords.h"

#include "XlsError.h"
#include "XlsLists.h"
#include "XlsNumber.h"

void TBaseRowColRecord::Loaded()
{
    // Of the shown subclasses, only TLabelRecord calls this check; the others test their own
    // longer minimum instead.
    if (size() <= 3)
        throw XlsError::invalidRecord(id());
}

TCellRecord::TCellRecord(quint16 id, int size, quint16 row, quint16 column, quint16 xf)
    : TBaseRowColRecord(id, size)
{
    // Every single-cell record uses this layout: row at 0, column at 2 and XF at 4, with any value
    // starting at 6.
    setWord(0, row);
    setWord(2, column);
    setWord(4, xf);
}

// Left empty, so blanks, integers, SST labels and formulas, which do not override it, ignore a new
// value.
void TCellRecord::SetValue(const QVariant &) {}

QVariant TCellRecord::GetValue() const
{
    // Boolean and Empty fall to the default and give a null QVariant; TFormulaRecord overrides
    // this to return its own stored result.
    switch (ValueKind()) {
    case Number: return AsNumber();
    case Text: return AsText();
    default: return QVariant();
    }
}

bool TCellRecord::HasValue() const
{
    // Number and Boolean always count as shown; a text counts only when it is not empty.
    switch (ValueKind()) {
    case Empty: return false;
    case Text: return !AsText().isEmpty();
    default: return true;
    }
}

TNumberRecord::TNumberRecord(quint16 row, quint16 column, quint16 xf, double value)
    : TCellRecord(0x0203, 14, row, column, xf)
{
    // The 14-byte body is the 6 header bytes plus an 8-byte double at offset 6.
    setDouble(6, value);
}

void TNumberRecord::Loaded()
{
    if (size() < 14)
        throw XlsError::invalidRecord(id());
}

QString TNumberRecord::AsText() const
{
    return XlsNumber::general(AsNumber());
}

TRKRecord::TRKRecord(quint16 row, quint16 column, quint16 xf, quint32 rk)
    : TCellRecord(0x027E, 10, row, column, xf)
{
    // The 10-byte body is the header plus the 4-byte RK value at offset 6.
    setDWord(6, rk);
}

void TRKRecord::Loaded()
{
    if (size() < 10)
        throw XlsError::invalidRecord(id());
}

void TRKRecord::SetValue(const QVariant &value)
{
    quint32 rk = 0;
    // A value that encodeRk cannot express raises before anything is written, so the record keeps
    // its old value.
    if (!XlsNumber::encodeRk(value.toDouble(), &rk))
        throw XlsError(XlsError::tr("Invalid cell value: \"%1\"").arg(XlsNumber::general(value.toDouble())));
    setDWord(6, rk);
}

double TRKRecord::AsNumber() const
{
    return XlsNumber::decodeRk(dwordAt(6));
}

QString TRKRecord::AsText() const
{
    return XlsNumber::general(AsNumber());
}

void TIntegerRecord::Loaded()
{
    // Nine bytes cover the word at offsets 7 and 8 that AsNumber reads.
    if (size() < 9)
        throw XlsError::invalidRecord(id());
}

QString TIntegerRecord::AsText() const
{
    return XlsNumber::general(AsNumber());
}

TLabelRecord::TLabelRecord(quint16 row, quint16 column, quint16 xf, const QString &text)
    : TCellRecord(0x0204, 6, row, column, xf)
{
    // The record starts with a 6-byte body, and SetValue grows it to hold the encoded text.
    SetValue(text);
}

void TLabelRecord::Loaded()
{
    TBaseRowColRecord::Loaded();
    if (size() < 8)
        throw XlsError::invalidRecord(id());
    // Eight bytes are the header plus the 2-byte length this read needs. The text is decoded once
    // here and cached in m_text.
    m_text = TChainCursor(this, 6).text(2);
}

void TLabelRecord::SetValue(const QVariant &value)
{
    m_text = value.toString();
    // The width 2 matches the argument Loaded passes to text(). The body is then resized to
    // exactly the header plus the encoded text before the copy.
    const QByteArray s = xlsWideString(m_text, 2);
    Resize(6 + s.size());
    copyIn(6, s);
}

TLabelSSTRecord::TLabelSSTRecord(quint16 row, quint16 column, quint16 xf, quint32 index, const TShareStrList *strings)
    : TCellRecord(0x00FD, 10, row, column, xf)
    , m_strings(strings)
{
    // Only the 4-byte index at offset 6 is stored; the text lives in the shared string list, which
    // this record does not own.
    setDWord(6, index);
}

void TLabelSSTRecord::Loaded()
{
    if (size() < 10)
        throw XlsError::invalidRecord(id());
}

bool TLabelSSTRecord::HasValue() const
{
    // With no list attached, or with an index beyond the list, the cell counts as empty, and the
    // string is never decoded.
    return m_strings && !m_strings->isEmptyText(index());
}

QString TLabelSSTRecord::AsText() const
{
    return m_strings ? m_strings->text(index()) : QString();
}

TFormulaRecord::~TFormulaRecord() = default;

void TFormulaRecord::Loaded()
{
    if (size() < 22)
        throw XlsError::invalidRecord(id());
    // A 0xFFFF word at offset 12 marks a result that is not a number, and byte 6 then says which
    // kind. Otherwise the 8 bytes at offset 6 are the double result.
    if (wordAt(12) == 0xFFFF) {
        switch (byteAt(6)) {
        case 0:
            m_value = QString();
            m_kind = Text;
            // The string comes in a later record; followedByString stays true until
            // setStringResult supplies it.
            m_wantsString = true;
            break;
        case 1:
            // Only a byte value of 1 at offset 8 is true.
            m_value = byteAt(8) == 1;
            m_kind = Boolean;
            break;
        default:
            // Any other marker gives an empty text result, with no string expected after it.
            m_value = QString();
            m_kind = Text;
            break;
        }
    } else {
        m_value = doubleAt(6);
        m_kind = Number;
    }
}

double TFormulaRecord::AsNumber() const
{
    // A Boolean converts to 1 or 0, and a text result gives 0.
    return m_kind == Number || m_kind == Boolean ? m_value.toDouble() : 0;
}

QString TFormulaRecord::AsText() const
{
    if (m_kind == Number)
        return XlsNumber::general(m_value.toDouble());
    if (m_kind == Boolean)
        return m_value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    return m_value.toString();
}

void TFormulaRecord::setStringResult(const QString &text)
{
    m_value = text;
    m_kind = Text;
    m_wantsString = false;
}

void TFormulaRecord::attachTable(std::unique_ptr<TTableRecord> table)
{
    m_table = std::move(table);
}

QByteArray TFormulaRecord::tokens() const
{
    const int len = wordAt(20);
    // The length word at offset 20 is clamped to the bytes after offset 22. For example, a size of
    // 30 with a length of 20 gives 8 bytes.
    return m_data.mid(22, qMax(0, qMin(len, size() - 22)));
}

QByteArray TFormulaRecord::extra() const
{
    const int start = 22 + wordAt(20);
    // These are the bytes after the tokens. A size of 30 with a length of 5 starts at 27 and
    // returns 3 bytes; a start at or past the end gives an empty array.
    return start < size() ? m_data.mid(start) : QByteArray();
}

void TMulRKRecord::Loaded()
{
    if (size() < 6)
        throw XlsError::invalidRecord(id());
    // Each 6-byte entry (an XF word and an RK dword) sits between the 4 header bytes and the
    // closing last-column word, so columns 2 to 4 need 4 + 18 + 2 = 24 bytes. A last column below
    // the first skips this check.
    if (lastColumn() >= firstColumn() && size() != 6 + (lastColumn() - firstColumn() + 1) * 6)
        throw XlsError::invalidRecord(id());
}

std::unique_ptr<TCellRecord> TMulRKRecord::CellAt(int column) const
{
    const int at = 4 + (column - firstColumn()) * 6;
    // With a first column of 2, column 3 reads at offset 10. A column before the first, or an
    // entry that would reach the closing word, gives null.
    if (column < firstColumn() || at + 6 > size() - 2)
        return nullptr;
    // Each call builds a new TRKRecord that the caller owns.
    return std::make_unique<TRKRecord>(row(), quint16(column), wordAt(at), dwordAt(at + 2));
}

void TMulBlankRecord::Loaded()
{
    if (size() < 6)
        throw XlsError::invalidRecord(id());
    // Blank entries are a single XF word each, so columns 0 to 2 need 4 + 6 + 2 = 12 bytes.
    if (lastColumn() >= firstColumn() && size() != 6 + (lastColumn() - firstColumn() + 1) * 2)
        throw XlsError::invalidRecord(id());
}

std::unique_ptr<TCellRecord> TMulBlankRecord::CellAt(int column) const
{
    const int at = 4 + (column - firstColumn()) * 2;
    // This works as in TMulRKRecord::CellAt, with 2-byte entries and a new TBlankRecord per call.
    if (column < firstColumn() || at + 2 > size() - 2)
        return nullptr;
    return std::make_unique<TBlankRecord>(row(), quint16(column), wordAt(at));
}

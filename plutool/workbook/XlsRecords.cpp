/*
 * Builds and parses typed records on TXlsRecord. Constructors size a body and set fields at fixed
 * offsets, while Loaded runs after the body and its CONTINUE chain are read, parsing text through
 * TChainCursor or checking a count against the body size. The palette maps colour indices to
 * colours: 0 to 7 fixed, 8 onward from its list, 64, 65 and 0x7FFF from the screen. IndexOf finds
 * a colour or overwrites palette slots from the end downward. Some WriteTo overrides note stream
 * positions inside the record as it is written.
 */
#include "XlsRecords.h"

#include "ScreenMetrics.h"
#include "XlsError.h"
#include "XlsWriter.h"

// The 56 entries each new palette starts with; index n from 8 up maps to entry n - 8.
const QRgb kDefaultPalette[56] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
};

// Indices 0 to 7, answered by ColorOf whatever the palette holds.
static const QRgb kFixedColours[8] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
};

TBOFRecord::TBOFRecord(quint16 type) : TXlsRecord(0x0809, 16)
{
    setWord(0, 0x0600);
    // Type word at offset 2 of the 16-byte body.
    setWord(2, type);
}

TFontRecord::TFontRecord(const QString &name, int heightTwips, quint16 colour, quint8 charset)
    : TXlsRecord(0x0031)
{
    // Cut to 255 characters to fit the one-byte count. The body size depends on the encoded name,
    // so Init follows: "Sans" encodes to 10 bytes, giving a 24-byte body.
    const QByteArray n = xlsWideString(name.left(255), 1);
    Init(0x0031, 14 + n.size());
    setWord(0, quint16(heightTwips));
    setWord(4, colour);
    setWord(6, 400);
    setByte(12, charset);
    copyIn(14, n);
    m_name = name.left(255);
}

void TFontRecord::Loaded()
{
    // qMin keeps the cursor's constructor from throwing on a body shorter than 14 bytes; text then
    // throws if the name does not fit.
    m_name = TChainCursor(this, qMin(14, size())).text(1);
}

int TFontRecord::styleFlags() const
{
    int f = 0;
    // Bold comes from the weight alone; setStyleFlags writes both the weight and option bit 0x01.
    if (weight() >= 700)
        f |= Bold;
    if (options() & 0x02)
        f |= Italic;
    if (options() & 0x08)
        f |= StrikeOut;
    if (wordAt(8) == 1)
        f |= Superscript;
    if (wordAt(8) == 2)
        f |= Subscript;
    return f;
}

void TFontRecord::setStyleFlags(int flags)
{
    setWord(6, (flags & Bold) ? 700 : 400);
    // The 0x0B mask clears only the bold, italic and strikeout bits; other option bits are kept.
    quint16 o = options() & ~quint16(0x0B);
    if (flags & Bold)
        o |= 0x01;
    if (flags & Italic)
        o |= 0x02;
    if (flags & StrikeOut)
        o |= 0x08;
    setWord(2, o);
    // When both flags are set, Superscript wins.
    setWord(8, (flags & Superscript) ? 1 : (flags & Subscript) ? 2 : 0);
}

int TFontRecord::underline() const
{
    switch (byteAt(10)) {
    case 1: return 1;
    case 2: return 2;
    case 0x21: return 3;
    case 0x22: return 4;
    // Unknown stored values read as no underline.
    default: return 0;
    }
}

void TFontRecord::setUnderline(int kind)
{
    static const quint8 stored[5] = {0, 1, 2, 0x21, 0x22};
    // Kinds outside 0 to 4 leave the byte unchanged.
    if (kind >= 0 && kind <= 4)
        setByte(10, stored[kind]);
}

TFormatRecord::TFormatRecord(quint16 number, const QString &format) : TXlsRecord(0x041E)
{
    const QByteArray s = xlsWideString(format, 2);
    // The format takes a two-byte count, so the body is 2 bytes of number plus the encoded text.
    Init(0x041E, 2 + s.size());
    setWord(0, number);
    copyIn(2, s);
    m_format = format;
}

void TFormatRecord::Loaded()
{
    m_format = TChainCursor(this, qMin(2, size())).text(2);
}

TXFRecord::TXFRecord(quint16 font, int horzAlign, int vertAlign) : TXlsRecord(0x00E0, 20)
{
    setWord(0, font);
    // Horizontal alignment takes bits 0 to 2 and vertical bits 4 to 6: horizontal 2 and vertical 1
    // give 0x12.
    setByte(6, quint8((horzAlign & 0x07) | ((vertAlign & 0x07) << 4)));
    setByte(9, 0xFC);
    setFillPattern(1);
    // Packs 64 into the low 7 bits and 65 into the next 7.
    setWord(18, quint16(64 | (65 << 7)));
}

void TXFRecord::SetProtection(bool locked, bool hidden, bool wrap, int indent, bool shrink)
{
    // The whole word is replaced, so its other bits become zero.
    setWord(4, quint16((locked ? 1 : 0) | (hidden ? 2 : 0)));
    setByte(6, quint8((byteAt(6) & ~0x08) | (wrap ? 0x08 : 0)));
    // The top three bits are kept; an indent above 15 wraps, 17 stores as 1.
    setByte(8, quint8((byteAt(8) & 0xE0) | (shrink ? 0x10 : 0) | (indent & 0x0F)));
}

int TXFRecord::borderStyle(int index) const
{
    switch (index) {
    case 0: return int(dwordAt(10) & 0x0F);
    case 1: return int((dwordAt(10) >> 8) & 0x0F);
    case 2: return int((dwordAt(10) >> 4) & 0x0F);
    case 3: return int((dwordAt(10) >> 12) & 0x0F);
    case 4:
    // Indices 4 and 5 read the same bits.
    case 5: return int((dwordAt(14) >> 21) & 0x0F);
    default: return 0;
    }
}

int TXFRecord::borderColour(int index) const
{
    switch (index) {
    case 0: return int((dwordAt(10) >> 16) & 0x7F);
    case 1: return int(dwordAt(14) & 0x7F);
    case 2: return int((dwordAt(10) >> 23) & 0x7F);
    case 3: return int((dwordAt(14) >> 7) & 0x7F);
    case 4:
    case 5: return int((dwordAt(14) >> 14) & 0x7F);
    default: return 0;
    }
}

void TXFRecord::setBorder(int index, int style, int colour)
{
    quint32 a = dwordAt(10), b = dwordAt(14);
    // Style is cut to 4 bits and colour to 7; other bits of both dwords are kept.
    const quint32 s = quint32(style) & 0x0F, c = quint32(colour) & 0x7F;
    switch (index) {
    case 0: a = (a & ~0x0000000Fu & ~(0x7Fu << 16)) | s | (c << 16); break;
    case 1: a = (a & ~(0x0Fu << 8)) | (s << 8); b = (b & ~0x7Fu) | c; break;
    case 2: a = (a & ~(0x0Fu << 4) & ~(0x7Fu << 23)) | (s << 4) | (c << 23); break;
    case 3: a = (a & ~(0x0Fu << 12)) | (s << 12); b = (b & ~(0x7Fu << 7)) | (c << 7); break;
    case 4:
    case 5: b = (b & ~(0x7Fu << 14) & ~(0x0Fu << 21)) | (c << 14) | (s << 21); break;
    // An unknown index leaves the record unchanged.
    default: return;
    }
    setDWord(10, a);
    setDWord(14, b);
}

void TXFRecord::setFillPattern(int pattern)
{
    // The pattern takes the top 6 bits of the dword.
    setDWord(14, (dwordAt(14) & 0x03FFFFFFu) | (quint32(pattern & 0x3F) << 26));
}

int TXFRecord::fillColour() const
{
    const int c = wordAt(18) & 0x7F;
    // The 64 that the constructor stores reads as 65.
    return c == 64 ? 65 : c;
}

void TXFRecord::setFillColour(int colour)
{
    setWord(18, quint16((wordAt(18) & ~0x7F) | (colour & 0x7F)));
}

TStyleRecord::TStyleRecord(quint16 xf, quint8 builtIn) : TXlsRecord(0x0293, 4)
{
    // The high bit is set on the XF index.
    setWord(0, quint16(xf | 0x8000));
    setByte(2, builtIn);
    setByte(3, 0xFF);
}

TPaletteRecord::TPaletteRecord() : TXlsRecord(0x0092)
{
    // A palette that is never loaded still answers indices 8 to 63.
    for (QRgb c : kDefaultPalette)
        m_colours.append(c);
}

void TPaletteRecord::Loaded()
{
    // The count must match the body; a palette never has more than 56 entries.
    const int n = wordAt(0);
    if (n > 56 || size() < 2 + n * 4)
        throw XlsError::invalidRecord(id());
    // The list already holds 56 entries and n is at most 56, so each index is valid before the
    // resize.
    for (int i = 0; i < n; ++i)
        m_colours[i] = qRgb(byteAt(2 + i * 4), byteAt(3 + i * 4), byteAt(4 + i * 4));
    m_colours.resize(qMax(n, 0));
    // New colours from IndexOf are then placed from the last entry downward.
    m_nextFree = n - 1;
}

void TPaletteRecord::WriteTo(TXlsWriter &writer)
{
    // The body is rebuilt from the list on each write, so colours set by SetColor are written.
    Init(0x0092, 2 + m_colours.size() * 4);
    setWord(0, quint16(m_colours.size()));
    for (int i = 0; i < m_colours.size(); ++i) {
        setByte(2 + i * 4, quint8(qRed(m_colours[i])));
        setByte(3 + i * 4, quint8(qGreen(m_colours[i])));
        setByte(4 + i * 4, quint8(qBlue(m_colours[i])));
    }
    writer.WriteRecord(*this);
}

QColor TPaletteRecord::ColorOf(int n) const
{
    if (n == 64 || n == 0x7FFF)
        return ScreenMetrics::windowTextColor();
    if (n == 65)
        return ScreenMetrics::windowColor();
    if (n >= 0 && n <= 7)
        return QColor(kFixedColours[n]);
    // Example: with 56 entries, indices 8 to 63 come from the list; anything else unknown gives
    // the window colour.
    if (n >= 8 && n < count() + 8)
        return QColor(m_colours[n - 8]);
    return ScreenMetrics::windowColor();
}

int TPaletteRecord::IndexOf(const QColor &colour)
{
    const QRgb want = colour.rgb() & 0xFFFFFF;
    // Alpha is ignored, and the fixed colours are searched first.
    for (int n = 0; n < count() + 8; ++n)
        if ((ColorOf(n).rgb() & 0xFFFFFF) == want)
            return n;
    const int slot = m_nextFree;
    // Overwrites an existing entry; after slot 0 is used m_nextFree is negative, and SetColor
    // throws.
    SetColor(slot, colour);
    --m_nextFree;
    m_modified = true;
    // Example: after loading 56 entries, the first new colour goes to slot 55, index 63.
    return slot + 8;
}

void TPaletteRecord::SetColor(int slot, const QColor &colour)
{
    if (slot < 0 || slot >= count())
        throw XlsError(XlsError::tr("Too many entries (%1 is more than the most supported, %2).").arg(slot).arg(count() - 1));
    // Stored without alpha, so a later IndexOf can match it.
    m_colours[slot] = colour.rgb() & 0xFFFFFF;
}

TBoundSheetRecord::TBoundSheetRecord(const QString &name, quint8 type, quint8 visibility) : TXlsRecord(0x0085)
{
    const QByteArray n = xlsWideString(name.left(255), 1);
    Init(0x0085, 6 + n.size());
    // Offsets 0 to 3 stay zero; visibility and type follow them, then the name.
    setByte(4, visibility);
    setByte(5, type);
    copyIn(6, n);
    m_name = name.left(255);
}

void TBoundSheetRecord::Loaded()
{
    m_name = TChainCursor(this, qMin(6, size())).text(1);
}

void TBoundSheetRecord::WriteTo(TXlsWriter &writer)
{
    // Adding 4 steps over the record header, so this is where the body's zeroed first four bytes
    // land in the stream.
    m_bodyPos = writer.Position() + 4;
    writer.WriteRecord(*this);
}

TDefaultRowHeightRecord::TDefaultRowHeightRecord(quint16 options, quint16 twips) : TXlsRecord(0x0225, 4)
{
    setWord(0, options);
    setWord(2, twips);
}

TRowRecord::TRowRecord(quint16 row, quint16 firstCol, quint16 lastCol, quint16 heightTwips)
    : TXlsRecord(0x0208, 16)
{
    setWord(0, row);
    setWord(2, firstCol);
    setWord(4, lastCol);
    // Only 15 bits of height are kept.
    setWord(6, heightTwips & 0x7FFF);
    setWord(12, 0x01C0);
}

TDimensionsRecord::TDimensionsRecord(quint32 firstRow, quint32 rowAfter, quint16 firstCol, quint16 colAfter)
    : TXlsRecord(0x0200, 14)
{
    setDWord(0, firstRow);
    setDWord(4, rowAfter);
    setWord(8, firstCol);
    setWord(10, colAfter);
}

TIndexRecord::TIndexRecord(quint32 firstRow, quint32 rowAfter, int blocks) : TXlsRecord(0x020B, 16 + 4 * blocks)
{
    setDWord(4, firstRow);
    setDWord(8, rowAfter);
}

void TIndexRecord::WriteTo(TXlsWriter &writer)
{
    const qint64 header = writer.Position();
    // Header plus 4 bytes, the slots are body offsets 12 and 16; the second is the first per-block
    // dword.
    m_defColWidthSlot = header + 16;
    m_firstBlockSlot = header + 20;
    writer.WriteRecord(*this);
}

QString TStringRecord::text() const
{
    // Two-byte count at offset 0; the cursor follows any CONTINUE records.
    return TChainCursor(this, 0).text(2);
}

QByteArray TShrFmlaRecord::tokens() const
{
    const int len = wordAt(8);
    // The token length word at offset 8 is clipped to the body: a 20-byte body with length 15
    // gives 10 bytes.
    return m_data.mid(10, qMax(0, qMin(len, size() - 10)));
}

QByteArray TShrFmlaRecord::extra() const
{
    const int start = 10 + wordAt(8);
    // Empty when the stated tokens reach the end of the body or past it.
    return start < size() ? m_data.mid(start) : QByteArray();
}

void TCellRangesRecord::Loaded()
{
    // A count word, then 8 bytes per range.
    if (size() < 2 || size() < 2 + count() * 8)
        throw XlsError::invalidRecord(id());
}

TCellRange TCellRangesRecord::range(int i) const
{
    const int at = 2 + i * 8;
    // No index check; a range past the body reads as zeros.
    return {wordAt(at), wordAt(at + 2), wordAt(at + 4), wordAt(at + 6)};
}

void TCellRangesRecord::addRange(const TCellRange &r)
{
    // The count word holds 16 bits, so further ranges are dropped.
    if (count() >= 0xFFFF)
        return;
    const int at = size();
    Resize(at + 8);
    setWord(at, quint16(r.firstRow));
    setWord(at + 2, quint16(r.lastRow));
    setWord(at + 4, quint16(r.firstCol));
    setWord(at + 6, quint16(r.lastCol));
    // The count is raised only after the new range is written.
    setWord(0, quint16(count() + 1));
}

/*
 * Declares one class per record kind. Each constructor fixes the record id, and each accessor
 * reads a field from the body at a fixed byte offset through the base's wordAt, dwordAt and
 * byteAt. Records whose text varies in length (font, format, sheet name) keep the decoded string
 * in a member that their accessor returns, instead of parsing the body on each call. The palette
 * and bound-sheet records also override WriteTo. TCellRangesRecord stores a count word at offset 0
 * ahead of its ranges, and TMergedCellsRecord reuses it under its own id.
 */
#pragma once
#include "XlsRecord.h"

#include <QColor>
#include <QVector>

// Typed records of the globals and worksheet substreams. Fields sit at the
// published body offsets; all values little-endian.

class TBOFRecord : public TXlsRecord
{
public:
    TBOFRecord() : TXlsRecord(0x0809) {}
    // A fresh BOF for a substream of the given type (5 globals, 0x10 sheet).
    explicit TBOFRecord(quint16 type);
    quint16 version() const { return wordAt(0); }
    // The substream type word at offset 2; StreamBuilder's bof writes 5 for the globals and 0x10
    // for a sheet here.
    quint16 type() const { return wordAt(2); }
};

class TEOFRecord : public TXlsRecord
{
public:
    TEOFRecord() : TXlsRecord(0x000A) {}
};

class TFontRecord : public TXlsRecord
{
public:
    // Bit values meant to be OR-ed together, so Bold | Subscript is 17.
    enum Style { Bold = 1, Italic = 2, StrikeOut = 4, Superscript = 8, Subscript = 16 };
    TFontRecord() : TXlsRecord(0x0031) {}
    TFontRecord(const QString &name, int heightTwips, quint16 colour, quint8 charset);
    void Loaded() override;

    // Height in twips at offset 0: StreamBuilder's Arial font stores 200 here, a 10-point font.
    quint16 height() const { return wordAt(0); }
    quint16 options() const { return wordAt(2); }
    quint16 colourIndex() const { return wordAt(4); }
    quint16 weight() const { return wordAt(6); }
    quint8 charset() const { return byteAt(12); }
    QString name() const { return m_name; }
    int styleFlags() const;
    void setStyleFlags(int flags);
    // 0 none, 1 single, 2 double, 3 single accounting, 4 double accounting.
    int underline() const;
    void setUnderline(int kind);

private:
    // Kept decoded because the name has variable length and follows the fixed fields.
    QString m_name;
};

class TFormatRecord : public TXlsRecord
{
public:
    TFormatRecord() : TXlsRecord(0x041E) {}
    TFormatRecord(quint16 number, const QString &format);
    void Loaded() override;
    quint16 number() const { return wordAt(0); }
    QString format() const { return m_format; }

private:
    QString m_format;
};

class TXFRecord : public TXlsRecord
{
public:
    TXFRecord() : TXlsRecord(0x00E0, 20) {}
    // A cell format with the given font and alignments, fill pattern 1,
    // pattern colours 64/65 and used-attribute flags 0xFC.
    TXFRecord(quint16 font, int horzAlign, int vertAlign);

    quint16 font() const { return wordAt(0); }
    quint16 format() const { return wordAt(2); }
    void setFormat(quint16 number) { setWord(2, number); }
    // Byte 6 packs the horizontal alignment in bits 0 to 2, wrap in bit 3 and the vertical
    // alignment in bits 4 to 6. For example, 0x28 gives horizontal 0, wrap on and vertical 2.
    int horzAlign() const { return byteAt(6) & 0x07; }
    int vertAlign() const { return (byteAt(6) >> 4) & 0x07; }
    // Word 4 holds locked in bit 0 and hidden in bit 1.
    bool locked() const { return wordAt(4) & 1; }
    bool hidden() const { return wordAt(4) & 2; }
    bool wrap() const { return byteAt(6) & 0x08; }
    bool shrink() const { return byteAt(8) & 0x10; }
    // The low nibble of byte 8 is the indent, so 0 to 15; bit 4 of the same byte is shrink.
    int indent() const { return byteAt(8) & 0x0F; }
    void SetProtection(bool locked, bool hidden, bool wrap, int indent, bool shrink);

    // Border index: 0 left, 1 top, 2 right, 3 bottom, 4 and 5 diagonal.
    int borderStyle(int index) const;
    int borderColour(int index) const;
    void setBorder(int index, int style, int colour);

    // The top 6 bits of the dword at bytes 14 to 17, so the result is 0 to 63.
    int fillPattern() const { return int(dwordAt(14) >> 26); }
    void setFillPattern(int pattern);
    // The pattern colour; 64 reads as 65 (no colour).
    int fillColour() const;
    void setFillColour(int colour);
};

class TStyleRecord : public TXlsRecord
{
public:
    TStyleRecord() : TXlsRecord(0x0293) {}
    TStyleRecord(quint16 xf, quint8 builtIn);
};

class TPaletteRecord : public TXlsRecord
{
public:
    TPaletteRecord();
    void Loaded() override;
    void WriteTo(TXlsWriter &writer) override;

    int count() const { return m_colours.size(); }
    bool modified() const { return m_modified; }
    QColor ColorOf(int n) const;
    int IndexOf(const QColor &colour);
    void SetColor(int slot, const QColor &colour);

private:
    QVector<QRgb> m_colours;
    bool m_modified = false;
    int m_nextFree = 55;
};

class TBoundSheetRecord : public TXlsRecord
{
public:
    TBoundSheetRecord() : TXlsRecord(0x0085) {}
    TBoundSheetRecord(const QString &name, quint8 type, quint8 visibility);
    void Loaded() override;
    void WriteTo(TXlsWriter &writer) override;
    QString name() const { return m_name; }
    // Stream position of the body, known once written.
    qint64 bodyPosition() const { return m_bodyPos; }

private:
    QString m_name;
    // -1 until a position is recorded, and bodyPosition returns it unchanged.
    qint64 m_bodyPos = -1;
};

class TSSTRecord : public TXlsRecord
{
public:
    TSSTRecord() : TXlsRecord(0x00FC) {}
};

class TWindow1Record : public TXlsRecord
{
public:
    TWindow1Record() : TXlsRecord(0x003D) {}
};

class TWindow2Record : public TXlsRecord
{
public:
    TWindow2Record() : TXlsRecord(0x023E) {}
    quint16 options() const { return wordAt(0); }
};

class TPaneRecord : public TXlsRecord
{
public:
    TPaneRecord() : TXlsRecord(0x0041) {}
    // The split at offset 0 and the first visible row and column at 4 and 6, each a 16-bit word.
    quint16 vertSplit() const { return wordAt(0); }
    quint16 horzSplit() const { return wordAt(2); }
    quint16 topRow() const { return wordAt(4); }
    quint16 leftColumn() const { return wordAt(6); }
};

class TProtectRecord : public TXlsRecord
{
public:
    TProtectRecord() : TXlsRecord(0x0012) {}
};

class TDefaultRowHeightRecord : public TXlsRecord
{
public:
    TDefaultRowHeightRecord() : TXlsRecord(0x0225) {}
    TDefaultRowHeightRecord(quint16 options, quint16 twips);
    // Options at offset 0, height at offset 2; LargeWorkbook writes options 0 and height 285.
    quint16 height() const { return wordAt(2); }
    void setHeight(quint16 twips) { setWord(2, twips); }
};

class TDefaultColWidthRecord : public TXlsRecord
{
public:
    TDefaultColWidthRecord() : TXlsRecord(0x0055) {}
    quint16 width() const { return wordAt(0); }
};

class TStandardWidthRecord : public TXlsRecord
{
public:
    TStandardWidthRecord() : TXlsRecord(0x0099) {}
};

class TColInfoRecord : public TXlsRecord
{
public:
    TColInfoRecord() : TXlsRecord(0x007D) {}
    quint16 firstColumn() const { return wordAt(0); }
    quint16 lastColumn() const { return wordAt(2); }
    // LargeWorkbook's COLINFO for columns 1 to 2 stores 5120 (20 * 256) here, with XF 15 at offset
    // 6.
    quint16 width() const { return wordAt(4); }
    quint16 xf() const { return wordAt(6); }
    quint16 options() const { return wordAt(8); }
};

class TRowRecord : public TXlsRecord
{
public:
    TRowRecord() : TXlsRecord(0x0208) {}
    // As the grid bridge makes them: flags 0x01C0, XF 0.
    TRowRecord(quint16 row, quint16 firstCol, quint16 lastCol, quint16 heightTwips);
    quint16 row() const { return wordAt(0); }
    quint16 firstColumn() const { return wordAt(2); }
    quint16 lastColumn() const { return wordAt(4); }
    // Bit 15 of word 6 is masked off, so 0x811D reads as 285. setHeight keeps that bit:
    // setHeight(300) on it stores 0x812C.
    quint16 height() const { return wordAt(6) & 0x7FFF; }
    // Word 12; LargeWorkbook's ROW bodies put 0x0100 here and XF 15 at offset 14.
    quint16 flags() const { return wordAt(12); }
    void setFirstColumn(quint16 c) { setWord(2, c); }
    void setLastColumn(quint16 c) { setWord(4, c); }
    void setHeight(quint16 twips) { setWord(6, quint16((wordAt(6) & 0x8000) | (twips & 0x7FFF))); }
};

class TDimensionsRecord : public TXlsRecord
{
public:
    TDimensionsRecord() : TXlsRecord(0x0200) {}
    TDimensionsRecord(quint32 firstRow, quint32 rowAfter, quint16 firstCol, quint16 colAfter);
    quint32 firstRow() const { return dwordAt(0); }
    // One past the last row, so LargeWorkbook's sheet of rows 0 to rows-1 stores rows here, with
    // columns 0 and 8.
    quint32 rowAfter() const { return dwordAt(4); }
    quint16 firstColumn() const { return wordAt(8); }
    quint16 columnAfter() const { return wordAt(10); }
};

class TIndexRecord : public TXlsRecord
{
public:
    TIndexRecord() : TXlsRecord(0x020B) {}
    TIndexRecord(quint32 firstRow, quint32 rowAfter, int blocks);
    void WriteTo(TXlsWriter &writer) override;
    qint64 defColWidthSlot() const { return m_defColWidthSlot; }
    // Held as qint64 like TXlsWriter::Position, so the values can be passed to PatchDWord; both
    // start at -1.
    qint64 firstBlockSlot() const { return m_firstBlockSlot; }

private:
    qint64 m_defColWidthSlot = -1;
    qint64 m_firstBlockSlot = -1;
};

class TDBCellRecord : public TXlsRecord
{
public:
    TDBCellRecord() : TXlsRecord(0x00D7) {}
};

class TStringRecord : public TXlsRecord
{
public:
    TStringRecord() : TXlsRecord(0x0207) {}
    QString text() const;
};

class TTableRecord : public TXlsRecord
{
public:
    TTableRecord() : TXlsRecord(0x0236) {}
};

class TShrFmlaRecord : public TXlsRecord
{
public:
    TShrFmlaRecord() : TXlsRecord(0x04BC) {}
    quint16 firstRow() const { return wordAt(0); }
    quint16 lastRow() const { return wordAt(2); }
    // Rows are 16-bit words but columns single bytes, so a column here tops out at 255.
    quint8 firstColumn() const { return byteAt(4); }
    quint8 lastColumn() const { return byteAt(5); }
    // Token bytes and the extra data after them, cut to the body.
    QByteArray tokens() const;
    QByteArray extra() const;
};

struct TCellRange
{
    int firstRow = 0, lastRow = 0, firstCol = 0, lastCol = 0;
    bool operator==(const TCellRange &o) const
    {
        // Compares all four bounds, so the same cells given with swapped bounds compare unequal.
        return firstRow == o.firstRow && lastRow == o.lastRow && firstCol == o.firstCol && lastCol == o.lastCol;
    }
};

class TCellRangesRecord : public TXlsRecord
{
public:
    explicit TCellRangesRecord(quint16 id) : TXlsRecord(id, 2) {}
    void Loaded() override;
    // Read from body word 0 each time, so it follows whatever body was loaded or added to.
    int count() const { return wordAt(0); }
    TCellRange range(int i) const;
    void addRange(const TCellRange &r);
};

class TMergedCellsRecord : public TCellRangesRecord
{
public:
    // Same layout as TCellRangesRecord, only the id differs.
    TMergedCellsRecord() : TCellRangesRecord(0x00E5) {}
};

// The built-in colours of the format, palette numbers 8 to 63.
extern const QRgb kDefaultPalette[56];

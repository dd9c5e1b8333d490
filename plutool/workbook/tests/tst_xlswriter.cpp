/*
 * Tests the Excel 97 writer at three levels: the exact record bytes and stream offsets of small
 * workbooks, how long texts are laid out in the shared-string table and its CONTINUE records, and
 * round trips through the tool's own reader, xlrd, olefile and LibreOffice. Helpers split a saved
 * BIFF stream into records (parse), read little-endian fields, rebuild the shared strings across
 * CONTINUE records (readSst) and turn LibreOffice's CSV back into rows (parseCsv). Workbooks are
 * built either through TEjWorkbook and TEjWorksheet or through GridSheet and SheetExcel, then
 * saved to a memory buffer or a temporary file. initTestCase runs first and fixes the screen
 * metrics the workbooks read, so byte counts stay the same from one display to another. Tests that
 * need an external program skip their remaining checks when that program is absent.
 */
#include "CompoundFileReader.h"
#include "EjWorkbook.h"
#include "GridSheet.h"
#include "Peers.h"
#include "ScreenMetrics.h"
#include "SheetExcel.h"
#include "XlsError.h"
#include "XlsTextLayout.h"
#include "XlsWriter.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>

namespace {

// One BIFF record as parse finds it: the 4-byte header (id, then body length) is not part of body.
struct Rec
{
    // Offset of the record's header from the start of the stream, so it can be compared with the
    // absolute positions that INDEX, DBCELL, BOUNDSHEET and EXTSST hold.
    qint64 pos;
    quint16 id;
    QByteArray body;
};

// Walks the stream header by header, each header a little-endian id and length. Fewer than 4
// trailing bytes are ignored. A length running past the end gives a shorter body, because mid
// clips it to the end of the stream.
QVector<Rec> parse(const QByteArray &stream)
{
    QVector<Rec> out;
    int p = 0;
    while (p + 4 <= stream.size()) {
        // Both header fields are read unaligned straight from the buffer, in the little-endian
        // order BIFF uses.
        const quint16 id = qFromLittleEndian<quint16>(stream.constData() + p);
        const quint16 len = qFromLittleEndian<quint16>(stream.constData() + p + 2);
        out.append({p, id, stream.mid(p + 4, len)});
        // Step over the header and the body to reach the next header. A zero length moves only 4
        // bytes, so the four zero bytes after EOF come out as one record with id 0.
        p += 4 + len;
    }
    return out;
}

// Little-endian 32-bit field of a record body at byte offset at; the caller keeps at + 4 within
// the body.
quint32 dw(const QByteArray &b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }

// Little-endian bytes of v, so positions computed in the test can be appended to an expected byte
// string.
QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// SaveStream writes the bare BIFF stream with no compound-file wrapper, which is why parse can
// start at offset 0 with the BOF record.
QByteArray save(TEjWorkbook &book)
{
    QBuffer buf;
    buf.open(QIODevice::ReadWrite);
    book.SaveStream(&buf);
    return buf.data();
}

// A text of n characters that shows where each part came from: a stretch
// dropped, doubled or moved changes it.
QString patterned(int n, const QString &alphabet)
{
    QString s;
    s.reserve(n);
    // i indexes the alphabet and every character used here is a single UTF-16 unit, so the result
    // has exactly n units. For example, n = 5 over "AB" gives "ABABA".
    for (int i = 0; s.size() < n; ++i)
        s += alphabet.at(i % alphabet.size());
    return s;
}

// The cell texts the long-text tests write, one a row in column A, in this
// order. The first long one puts a character beyond the basic plane where
// the SST record ends (8 bytes of counts, 3 of the string's header, then
// 4106 characters fit).
struct LongText
{
    const char *name;
    QString text;
};

QVector<LongText> longTexts()
{
    // Four UTF-8 bytes make one character outside the basic plane, that is, two UTF-16 units.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString latin = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ");
    const QString mixed = QString::fromUtf8("\xE5\xAE\x8B\xE4\xBD\x93 \xC3\xBC-abc\xE2\x82\xAC");
    // Built once and reused, so rows 4 and 8 hold equal texts and the shared-string table has to
    // store that text only once.
    const QString ingredient = patterned(5000, latin);
    return {
        {"emoji at a record's end", QString(4105, QLatin1Char('x')) + emoji + patterned(900, latin)},
        {"short", QStringLiteral("Name")},
        {"as long as a LABEL holds", patterned(4107, latin)},
        {"one past a LABEL", patterned(4108, latin)},
        {"5,000-character ingredient", ingredient},
        {"5,000 wide characters", patterned(5000, mixed)},
        {"over two CONTINUE records", patterned(20000, latin + mixed)},
        {"the format's 32,767", patterned(32767, mixed + latin)},
        {"the ingredient again", ingredient},
        {"short after them", QStringLiteral("after")},
    };
}

// Writes longTexts() in order into column A of one sheet named sheet1, row i holding text i, with
// format index 15. Several tests rely on that order and on the sheet name.
void addLongTexts(TEjWorkbook &book)
{
    book.ApplyStandardContent();
    TEjWorksheet sheet(book.AddSheet(), book.charWidth());
    sheet.SetName(QStringLiteral("sheet1"));
    const QVector<LongText> texts = longTexts();
    for (int i = 0; i < texts.size(); ++i)
        sheet.AddText(0, i, 15, texts.at(i).text);
}

// Random cell content within what the sheet accepts: texts up to the
// 32,767 units a cell holds, of letters, CJK, tabs, quotes, line breaks and
// characters beyond the basic plane, and numbers as typing gives them.
class RandomCells
{
public:
    // A fixed seed replays the same cells, which is why the random test reports its seed when it
    // fails.
    explicit RandomCells(quint32 seed) : m_random(seed) {}

    // A text of exactly n UTF-16 units; about one character in pairEvery
    // lies beyond the basic plane (0: none).
    QString text(int n, int pairEvery)
    {
        static const QString pieces = QString::fromUtf8("abcXYZ019 .,-\t\"\n\xE5\xAE\x8B\xE4\xBD\x93\xC3\xBC\xE2\x82\xAC");
        static const char32_t pairs[] = {0x1F600, 0x1F34E, 0x20BB7, 0x1D11E};
        QString s;
        s.reserve(n);
        while (s.size() < n) {
            // A pair is only added when both of its units fit. Otherwise a one-unit piece is
            // added, so the loop stops at exactly n and never goes past it. With pairEvery 3, each
            // step has a one-in-three chance of a pair.
            if (pairEvery > 0 && s.size() + 2 <= n && m_random.bounded(pairEvery) == 0)
                s += QString::fromUcs4(&pairs[m_random.bounded(4)], 1);
            else
                s += pieces.at(m_random.bounded(pieces.size()));
        }
        return s;
    }
    double number()
    {
        // Four kinds of number, each equally likely: whole numbers in [-1,000,000, 1,000,000];
        // values with two decimals in the same range; values in [0, 1) scaled by 10^-30 to 10^30;
        // and negative values scaled by 10^-300 to 10^300.
        switch (m_random.bounded(4)) {
        case 0: return double(m_random.bounded(2000001)) - 1000000;
        case 1: return (double(m_random.bounded(200000001)) - 100000000) / 100;
        case 2: return m_random.generateDouble() * std::pow(10.0, m_random.bounded(61) - 30);
        default: return -m_random.generateDouble() * std::pow(10.0, m_random.bounded(601) - 300);
        }
    }
    int bounded(int n) { return int(m_random.bounded(n)); }

private:
    QRandomGenerator m_random;
};

// Walks a workbook stream's shared strings as the published rules put them
// and checks the layout the writer keeps: every string's count, option byte
// and first character in one record, no surrogate pair across records.
// Counts the records a string started in fresh and the pairs moved on.
struct SstLayout
{
    // Number of strings whose header began at offset 0 of a CONTINUE record, because the record
    // before ended exactly where the previous string did.
    int freshStarts = 0;
    // Number of times a string went on to the next record while its current record still had room
    // for two more bytes, meaning the writer ended that record early so a surrogate pair would not
    // be split.
    int pairsMoved = 0;
    // Empty while the layout holds; otherwise it describes the first string that broke it, naming
    // that string's index.
    QString fault;
};

SstLayout readSst(const QByteArray &stream)
{
    SstLayout out;
    QVector<QByteArray> chain;
    // Collects the SST body and the CONTINUE bodies right after it. The first record of any other
    // kind ends the chain, so CONTINUE records elsewhere in the stream are never mixed in.
    for (const Rec &r : parse(stream)) {
        if (r.id == 0x00FC)
            chain = {r.body};
        else if (r.id == 0x003C && !chain.isEmpty())
            chain << r.body;
        else if (!chain.isEmpty())
            break;
    }
    if (chain.isEmpty())
        return out;
    // The first 8 bytes of the SST body are two counts: cells that use strings, then unique
    // strings. The loop walks the second count.
    int rec = 0, pos = 8;
    const quint32 unique = dw(chain.at(0), 4);
    for (quint32 i = 0; i < unique && out.fault.isEmpty(); ++i) {
        // A string whose header begins exactly at a record's end starts in the next CONTINUE at
        // offset 0, with no option byte in front of it.
        if (pos == chain.at(rec).size() && rec + 1 < chain.size()) {
            ++rec;
            pos = 0;
            ++out.freshStarts;
        }
        const QByteArray *b = &chain.at(rec);
        // The 2-byte count, the option byte and one 2-byte character have to fit in the record
        // where the string starts.
        if (pos + 5 > b->size()) {
            out.fault = QStringLiteral("string %1 starts without its first character").arg(i);
            break;
        }
        // Each character is read as a two-byte unit; the option byte is stepped over without being
        // read.
        const int count = qFromLittleEndian<quint16>(b->constData() + pos);
        pos += 3;
        QString s;
        while (s.size() < count) {
            if (pos == b->size()) {
                // A high surrogate as the last unit before a record break means the record ends
                // between the two halves of a pair.
                if (!s.isEmpty() && s.at(s.size() - 1).isHighSurrogate()) {
                    out.fault = QStringLiteral("string %1 splits a pair").arg(i);
                    break;
                }
                // The record could have held another unit but ended anyway, so the writer chose to
                // move the next unit on. In longTexts that is the pair after 8 + 3 + 4105 * 2 =
                // 8221 bytes.
                if (b->size() + 2 <= XlsTextLayout::kMaxBody)
                    ++out.pairsMoved;
                if (++rec == chain.size()) {
                    out.fault = QStringLiteral("string %1 runs past the records").arg(i);
                    break;
                }
                b = &chain.at(rec);
                // A string that goes on in a CONTINUE record starts it with a fresh option byte.
                pos = 1; // the option byte of the rest
            }
            s += QChar(qFromLittleEndian<quint16>(b->constData() + pos));
            pos += 2;
        }
    }
    return out;
}

// A CSV text as LibreOffice writes it (comma, double quotes) into rows.
QVector<QStringList> parseCsv(const QString &text)
{
    // Rules: a double quote opens or closes a quoted field, two double quotes inside one give a
    // literal quote, and commas and line ends inside quotes belong to the field.
    QVector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false, any = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            any = true;
        } else if (c == QLatin1Char(',')) {
            row << field;
            field.clear();
        } else if (c == QLatin1Char('\n')) {
            row << field;
            rows << row;
            row.clear();
            field.clear();
            // any records whether the current line has content, so a final line end does not add
            // an empty row. A line holding only "," still counts, because row is then not empty.
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    // Keeps a last line that has no line end after it.
    if (any || !row.isEmpty()) {
        row << field;
        rows << row;
    }
    return rows;
}

} // namespace

// The Excel 97 writer: record bytes, stream positions, and files that real
// spreadsheet programs read back.
class TstXlsWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Fixes the metrics that column widths are derived from, so the DEFCOLWIDTH and COLINFO
        // bytes expected below come out the same on any machine.
        ScreenMetrics::setCharWidth(8);
        ScreenMetrics::setPixelsPerInch(96);
    }

    // One text cell "A": the worksheet substream byte for byte.
    void oneTextCellBytes()
    {
        TEjWorkbook book;
        book.ApplyStandardContent();
        TEjWorksheet sheet(book.AddSheet(), book.charWidth());
        sheet.SetName(QStringLiteral("sheet1"));
        sheet.AddText(0, 0, 15, QStringLiteral("A"));
        const QByteArray stream = save(book);
        const QVector<Rec> recs = parse(stream);

        // Globals: the fixed order and the standard content.
        QVector<quint16> ids;
        int i = 0;
        for (; recs[i].id != 0x000A; ++i)
            ids.append(recs[i].id);
        // The expected globals sequence: five leading records, then runs of 6, 12, 21 and 6
        // records of four kinds, then the sheet entry, SST and EXTSST. recs[k] below index into
        // this sequence.
        QVector<quint16> want{0x0809, 0x00E1, 0x00C1, 0x00E2, 0x003D};
        want += QVector<quint16>(6, 0x0031);
        want += QVector<quint16>(12, 0x041E);
        want += QVector<quint16>(21, 0x00E0);
        want += QVector<quint16>(6, 0x0293);
        want += QVector<quint16>{0x0085, 0x00FC, 0x00FF};
        QCOMPARE(ids, want);
        QCOMPARE(recs[0].body.toHex(), QByteArray("00060500000000000000000000000000"));
        QCOMPARE(recs[4].body.toHex(), QByteArray("e0014b008b29a02338000000000001005802"));
        QCOMPARE(recs[5].body.toHex(), QByteArray("f0000000ff7f900100000000860002018b5b534f"));
        QCOMPARE(recs[10].body.toHex(), QByteArray("b4000000ff7f900100000000860002018b5b534f"));
        QCOMPARE(recs[23].body.toHex(), QByteArray("0000" "0000" "f5ff" "10" "00" "00" "00" "00000000" "00000000" "c020"));
        QCOMPARE(recs[24].body.toHex(), QByteArray("0100" "0000" "f5ff" "10" "00" "00" "f4" "00000000" "00000000" "c020"));
        QCOMPARE(recs[38].body.toHex(), QByteArray("0000" "0000" "0100" "10" "00" "00" "00" "00000000" "00000000" "c020"));
        QCOMPARE(recs[43].body.toHex(), QByteArray("0500" "2900" "f5ff" "10" "00" "00" "f8" "00000000" "00000000" "c020"));
        QCOMPARE(recs[44].body.toHex(), QByteArray("108005ff"));
        QCOMPARE(recs[45].body.toHex(), QByteArray("008000ff"));
        // The first FORMAT: number 5 and its 19 UTF-16 characters.
        QCOMPARE(recs[11].body.left(5).toHex(), QByteArray("0500130001"));
        QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t *>(recs[11].body.constData() + 5), 19),
            QString::fromUtf8("\"\xEF\xBF\xA5\"#,##0;\"\xEF\xBF\xA5\"\\-#,##0"));
        // The sheet's BOUNDSHEET record: its first dword is the absolute position of the sheet's
        // BOF, and the rest holds the name "sheet1" in two-byte characters.
        const Rec &bound = recs[50];
        QCOMPARE(bound.body.mid(4).toHex(), QByteArray("0000" "06" "01" "730068006500650074003100"));
        QCOMPARE(recs[51].body.toHex(), QByteArray("0000000000000000"));
        QCOMPARE(recs[52].body.toHex(), QByteArray("0800"));

        // Worksheet: hand-computed bytes, positions relative to its BOF at S.
        const int S = int(recs[i + 1].pos);
        QCOMPARE(dw(bound.body, 0), quint32(S));
        QByteArray expect;
        auto rec = [&](const char *hex) { expect += QByteArray::fromHex(hex); };
        rec("0908 1000 0006 1000 000000000000000000000000");
        // INDEX holds 20 bytes, one DBCELL slot more than an empty sheet's 16. Tracing the record
        // lengths: DEFCOLWIDTH sits at S + 130 and the DBCELL at S + 189, right after the one
        // LABEL that ends at S + 189.
        expect += QByteArray::fromHex("0b021400" "00000000" "00000000" "01000000") + le32(S + 130) + le32(S + 189);
        rec("0d00 0200 0100");
        rec("0c00 0200 6400");
        rec("0f00 0200 0100");
        rec("1100 0200 0000");
        rec("1000 0800 fca9f1d24d62503f");
        rec("5f00 0200 0100");
        rec("2a00 0200 0000");
        rec("2b00 0200 0000");
        rec("8200 0200 0100");
        rec("8000 0800 0000000000000000");
        rec("2502 0400 0000 1d01");
        rec("8100 0200 c104");
        rec("5500 0200 0800");
        rec("0002 0e00 00000000 01000000 0000 0100 0000");
        rec("0802 1000 0000 0000 0000 1d01 0000 0000 c001 0000");
        rec("0402 0b00 0000 0000 0f00 0100 01 4100");
        // The DBCELL reaches the ROW at S + 154 by going back 35 bytes from S + 189. Its cell
        // offset 0 puts the LABEL right at the end of that ROW, at S + 174.
        rec("d700 0600 23000000 0000");
        rec("3e02 1200 b606 0000 0000 4000 00000000000000000000");
        rec("e500 0200 0000");
        rec("1d00 0f00 030000000000000100000000000000");
        rec("ef00 0600 060037000000");
        // EOF, followed by four zero bytes that parse reads as a record with id 0.
        rec("0a00 0000");
        rec("00000000");
        QCOMPARE(stream.mid(S).toHex(), expect.toHex());
    }

    // With no cells, the sheet gets no ROW and no DBCELL, INDEX has no slots, and DIMENSIONS is
    // all zeros.
    void emptySheet()
    {
        TEjWorkbook book;
        TEjWorksheet sheet(book.AddSheet(), book.charWidth());
        sheet.SetName(QStringLiteral("E"));
        const QVector<Rec> recs = parse(save(book));
        int bof = -1;
        // Starts at 1 so that the globals BOF at 0 is skipped and the sheet's own BOF is found.
        for (int i = 1; i < recs.size(); ++i)
            if (recs[i].id == 0x0809) {
                bof = i;
                break;
            }
        QCOMPARE(recs[bof + 1].id, quint16(0x020B));
        QCOMPARE(recs[bof + 1].body.size(), 16); // no DBCELL slots
        int dims = -1;
        for (int i = bof; i < recs.size(); ++i) {
            QVERIFY(recs[i].id != 0x0208 && recs[i].id != 0x00D7);
            if (recs[i].id == 0x0200)
                dims = i;
            // A MERGEDCELLS record, if one is written, holds a count of 0.
            if (recs[i].id == 0x00E5)
                QCOMPARE(recs[i].body.toHex(), QByteArray("0000"));
        }
        QCOMPARE(recs[dims].body.toHex(), QByteArray("0000000000000000000000000000"));
        // The stream ends with the four zero bytes after the sheet's EOF.
        QCOMPARE(recs.last().id, quint16(0));
    }

    // 33 rows: two blocks; every INDEX slot and DBCELL offset points where it should.
    void rowBlocks()
    {
        TEjWorkbook book;
        TEjWorksheet sheet(book.AddSheet(), book.charWidth());
        // Each row holds a NUMBER in column 0 and a text in column 1, so the cell records
        // alternate between the two kinds.
        for (int r = 0; r < 33; ++r) {
            sheet.AddNumber(0, r, 15, r);
            sheet.AddText(1, r, 15, QStringLiteral("row %1").arg(r));
        }
        const QByteArray stream = save(book);
        const QVector<Rec> recs = parse(stream);
        QVector<int> dbcells;
        int index = -1, defcol = -1;
        for (int i = 0; i < recs.size(); ++i) {
            if (recs[i].id == 0x00D7)
                dbcells.append(i);
            if (recs[i].id == 0x020B)
                index = i;
            if (recs[i].id == 0x0055)
                defcol = i;
        }
        // 33 rows make one block of 32 rows and one block of 1, each block followed by its own
        // DBCELL.
        QCOMPARE(dbcells.size(), 2);
        // INDEX stores absolute stream positions: DEFCOLWIDTH at offset 12, then one DBCELL
        // position per block from offset 16.
        QCOMPARE(dw(recs[index].body, 12), quint32(recs[defcol].pos));
        QCOMPARE(dw(recs[index].body, 16), quint32(recs[dbcells[0]].pos));
        QCOMPARE(dw(recs[index].body, 20), quint32(recs[dbcells[1]].pos));
        // A DBCELL body is the 4-byte offset back to the block's first ROW plus 2 bytes for each
        // row in the block: 4 + 32 * 2 = 68 and 4 + 2 = 6.
        QCOMPARE(recs[dbcells[0]].body.size(), 4 + 32 * 2);
        QCOMPARE(recs[dbcells[1]].body.size(), 4 + 2);
        // Each DBCELL: back to the block's first ROW, then the cell starts.
        for (int d : dbcells) {
            // Subtracting the DBCELL's first field from its own position gives the position of the
            // block's first ROW record.
            const qint64 firstRow = recs[d].pos - dw(recs[d].body, 0);
            int k = 0;
            while (recs[k].pos != firstRow)
                ++k;
            QCOMPARE(recs[k].id, quint16(0x0208));
            int rowsInBlock = 0;
            // A block's ROW records sit together, one after another, before its cells.
            while (recs[k + rowsInBlock].id == 0x0208)
                ++rowsInBlock;
            qint64 cellPos = recs[k + 1].pos; // end of the first ROW
            int cell = k + rowsInBlock;
            for (int r = 0; r < rowsInBlock; ++r) {
                // The first offset counts from the end of the first ROW record; each later one
                // counts from the previous row's first cell. That is why cellPos accumulates the
                // offsets.
                cellPos += qFromLittleEndian<quint16>(recs[d].body.constData() + 4 + 2 * r);
                QCOMPARE(recs[cell].pos, cellPos);
                QCOMPARE(recs[cell].id, quint16(0x0203));
                // Each row has two cells, so two records on is the next row's NUMBER.
                cell += 2;
            }
        }
    }

    void paletteOnlyWhenChanged()
    {
        for (bool change : {false, true}) {
            TEjWorkbook book;
            book.ApplyStandardContent();
            book.AddSheet();
            if (change)
                book.workbook().globals().Palette().IndexOf(QColor(1, 2, 3));
            const QVector<Rec> recs = parse(save(book));
            const Rec *pal = nullptr;
            for (const Rec &r : recs)
                if (r.id == 0x0092)
                    pal = &r;
            // PALETTE is written only when the palette differs from the default.
            QCOMPARE(pal != nullptr, change);
            if (pal) {
                // A 2-byte count followed by 56 four-byte entries; the fourth byte of each entry
                // is 0.
                QCOMPARE(pal->body.size(), 2 + 56 * 4);
                QCOMPARE(pal->body.right(4).toHex(), QByteArray("01020300"));
            }
        }
    }

    void refusals()
    {
        TEjWorkbook book;
        TEjWorksheet sheet(book.AddSheet(), book.charWidth());
        // One unit over the 32,767 a cell holds is refused with XlsError, while 32,767 itself is
        // accepted.
        QVERIFY_EXCEPTION_THROWN(sheet.AddText(0, 0, 15, QString(32768, QLatin1Char('x'))), XlsError);
        sheet.AddText(0, 0, 15, QString(32767, QLatin1Char('x')));
        // Column 256 and row 65536 are one past the largest allowed indexes.
        QVERIFY_EXCEPTION_THROWN(sheet.AddNumber(256, 0, 15, 1), XlsError);
        QVERIFY_EXCEPTION_THROWN(sheet.AddNumber(0, 65536, 15, 1), XlsError);
        QVERIFY(sheet.AddMergedRange(0, 0, 1, 1));
        // AddMergedRange returns false, without throwing, for a range that overlaps one already
        // added.
        QVERIFY(!sheet.AddMergedRange(1, 1, 2, 2)); // overlaps
        // A cell below the last ROW record.
        book.Item(0)->cells().Add(std::make_unique<TNumberRecord>(5, 0, 15, 1.0));
        QBuffer buf;
        buf.open(QIODevice::ReadWrite);
        try {
            book.SaveStream(&buf);
            QFAIL("saved");
        } catch (const XlsError &e) {
            QCOMPARE(e.message(), QStringLiteral("The ROW records do not match the rows of cells."));
        }
    }

    // A failed save leaves the old file as it was.
    void failedSaveKeepsOldFile()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("keep.xls"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Content the failed save has to leave untouched.
            f.write("old content");
        }
        TEjWorkbook book;
        // The same ROW mismatch as in refusals, so SaveFile is sure to throw.
        book.AddSheet()->cells().Add(std::make_unique<TNumberRecord>(5, 0, 15, 1.0));
        QVERIFY_EXCEPTION_THROWN(book.SaveFile(path), XlsError);
        QCOMPARE(Peers::readText(path), QStringLiteral("old content"));
        // A path whose folder does not exist also ends in XlsError instead of some other
        // exception.
        QVERIFY_EXCEPTION_THROWN(book.SaveFile(tmp.filePath(QStringLiteral("no/such/dir/x.xls"))), XlsError);
    }

    // More merged ranges than one record holds go into several records.
    void manyMergedRanges()
    {
        TEjWorkbook book;
        TEjWorksheet sheet(book.AddSheet(), book.charWidth());
        for (int i = 0; i < 1100; ++i)
            QVERIFY(sheet.AddMergedRange(0, i * 2, i * 2 + 1, 0));
        // A cell on the last row that the ranges use.
        sheet.AddNumber(0, 2199, 15, 1);
        QVector<int> counts;
        for (const Rec &r : parse(save(book)))
            if (r.id == 0x00E5)
                counts.append(qFromLittleEndian<quint16>(r.body.constData()));
        // The 1100 ranges are split into a first record of 1027 and a second of 73, which add up
        // to 1100.
        QCOMPARE(counts, QVector<int>({1027, 73}));
    }

    // Texts up to what a LABEL record holds go into LABEL records as ever;
    // longer ones into the shared strings, whose SST record goes on in
    // CONTINUE records, no record past the format's limit, a character
    // beyond the basic plane never split, and EXTSST pointing at the start
    // of every eighth string.
    void longTextsGoToSharedStrings()
    {
        TEjWorkbook book;
        addLongTexts(book);
        const QByteArray stream = save(book);
        const QVector<Rec> recs = parse(stream);
        QVector<int> labels, shared;
        QByteArray sstChars;  // the SST's bodies joined, each CONTINUE's flag byte dropped
        QVector<quint32> continueStarts;
        int sst = -1;
        for (int i = 0; i < recs.size(); ++i) {
            const Rec &r = recs.at(i);
            // Every record, not just those of the SST chain, stays within the body limit. A
            // failure prints the record id in hex.
            QVERIFY2(r.body.size() <= TXlsWriter::kMaxBody, qPrintable(QString::number(r.id, 16)));
            // The first field of a LABEL or LABELSST body is the cell's row, so these lists show
            // which rows took which path.
            if (r.id == 0x0204)
                labels << qFromLittleEndian<quint16>(r.body.constData());
            if (r.id == 0x00FD)
                shared << qFromLittleEndian<quint16>(r.body.constData());
            if (r.id == 0x00FC)
                sst = i;
        }
        // Rows 1, 2 and 9 hold at most 4107 characters and stay in LABEL records; from 4108
        // characters on, texts go to the shared strings.
        QCOMPARE(labels, QVector<int>({1, 2, 9}));
        QCOMPARE(shared, QVector<int>({0, 3, 4, 5, 6, 7, 8}));
        QVERIFY(sst > 0);
        // Seven cells point into the SST but only six strings are stored, because rows 4 and 8
        // share one entry.
        QCOMPARE(dw(recs.at(sst).body, 0), quint32(7));  // cells
        QCOMPARE(dw(recs.at(sst).body, 4), quint32(6));  // strings: the ingredient once
        // The first record ends on the emoji's first half's place: it went on.
        const QByteArray first = recs.at(sst).body;
        // The two counts, the first string's 3-byte header and its 4105 'x' characters; the record
        // stops before the pair.
        QCOMPARE(first.size(), 8 + 3 + 4105 * 2);
        QCOMPARE(recs.at(sst + 1).id, quint16(0x003C));
        // The CONTINUE opens with option byte 01 and then holds both halves of the pair together.
        QCOMPARE(recs.at(sst + 1).body.left(5).toHex(), QByteArray("013dd800de"));
        // EXTSST: 8 strings a bucket, one bucket at the first string.
        int ext = sst + 1;
        while (recs.at(ext).id == 0x003C)
            ++ext;
        QCOMPARE(recs.at(ext).id, quint16(0x00FF));
        const QByteArray bucket = recs.at(ext).body;
        // Six strings at eight a bucket make one bucket: the 2-byte bucket size, then 8 bytes for
        // the bucket.
        QCOMPARE(bucket.size(), 2 + 8);
        QCOMPARE(qFromLittleEndian<quint16>(bucket.constData()), quint16(8));
        // The bucket's absolute position points past the SST header (4 bytes) and the two counts
        // (8 bytes), to where the first string starts.
        QCOMPARE(qint64(dw(bucket, 2)), recs.at(sst).pos + 4 + 8);
        // The same start, as an offset inside the SST record, header included: 4 + 8 = 12.
        QCOMPARE(qFromLittleEndian<quint16>(bucket.constData() + 6), quint16(4 + 8));
    }

    // What the tool writes it reads back, every text as it was.
    void longTextsReadBack()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("long.xls"));
        {
            TEjWorkbook book;
            addLongTexts(book);
            book.SaveFile(path);
        }
        TEjWorkbook book;
        book.LoadFile(path);
        const QVector<LongText> texts = longTexts();
        for (int i = 0; i < texts.size(); ++i) {
            // Reads back through the tool's own loader; the cells sit in column 0, row i, as
            // addLongTexts wrote them.
            TCellRecord *cell = book.Item(0)->cells().CellAt(0, i);
            QVERIFY2(cell, texts.at(i).name);
            QVERIFY2(cell->AsText() == texts.at(i).text, texts.at(i).name);
        }
    }

    // xlrd and LibreOffice read every long text back equal.
    void longTextsPeersReadThemEqual()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("long.xls"));
        TEjWorkbook book;
        addLongTexts(book);
        book.SaveFile(path);
        const QVector<LongText> texts = longTexts();

        // Without xlrd the rest of the test is skipped, LibreOffice check included.
        if (!Peers::hasPythonModule(QStringLiteral("xlrd")))
            QSKIP("python3-xlrd is not installed");
        // One line a cell: its type and its text as JSON (ASCII escapes).
        const QString script = QStringLiteral(
            "import sys, json, xlrd\n"
            "s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
            "for r in range(s.nrows):\n"
            "  c = s.cell(r, 0)\n"
            "  print(c.ctype, json.dumps(c.value))\n");
        // Each line is an xlrd cell type followed by the value as JSON; json.dumps uses ASCII
        // escapes, so the pipe's encoding cannot alter any character.
        const QStringList lines = Peers::runPython(script, {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), texts.size());
        for (int i = 0; i < texts.size(); ++i) {
            // Cell type 1 is xlrd's text type.
            QVERIFY2(lines.at(i).startsWith(QLatin1String("1 ")), texts.at(i).name);
            // Wrapped in brackets because QJsonDocument only parses an array or object at the top
            // level, not a bare string.
            const QJsonDocument doc = QJsonDocument::fromJson("[" + lines.at(i).mid(2).toUtf8() + "]");
            QVERIFY2(doc.array().at(0).toString() == texts.at(i).text, texts.at(i).name);
        }

        if (Peers::soffice().isEmpty())
            QSKIP("LibreOffice is not installed");
        QString log;
        const QString outDir = tmp.filePath(QStringLiteral("csv"));
        QDir().mkpath(outDir);
        QVERIFY2(Peers::convert({path}, Peers::csvFilter(), outDir, Peers::profileDir(), &log), qPrintable(log));
        // LibreOffice names the CSV after the file and the sheet. The test expects each line to be
        // exactly the text, unquoted, since none of these texts holds a comma, quote or line end.
        const QStringList rows = Peers::readText(outDir + QStringLiteral("/long-sheet1.csv")).split(QLatin1Char('\n'));
        QCOMPARE(rows.size(), texts.size() + 1);  // and the empty one after the last line end
        for (int i = 0; i < texts.size(); ++i)
            QVERIFY2(rows.at(i) == texts.at(i).text, texts.at(i).name);
    }

    // Random sheets, written and read back by the tool, xlrd and LibreOffice,
    // all equal. Texts of every length class up to the 32,767 a cell holds,
    // numbers, and long texts placed so that a record ends with room for
    // nothing, for a string's count and option byte alone, for one UTF-16
    // unit and for more, the next text starting with a plain character or
    // one beyond the basic plane.
    void randomSheetsReadBackEqual()
    {
        QTemporaryDir tmp;
        // A seed taken from the clock gives different cells on each run; seedNote puts it into
        // every failure message so a failing run can be replayed.
        const quint32 seed = quint32(QDateTime::currentMSecsSinceEpoch());
        RandomCells random(seed);
        const QByteArray seedNote = "seed " + QByteArray::number(seed);
        using Cells = QMap<QPair<int, int>, QVariant>; // (row, column) of the worksheet
        QStringList files;
        QVector<Cells> written;
        int freshStarts = 0, pairsMoved = 0;
        const auto save = [&](const GridSheet &grid) {
            const QString path = tmp.filePath(QStringLiteral("r%1.xls").arg(files.size()));
            SheetExcel::SaveToExcel(grid, path, QStringLiteral("sheet1"));
            Cells cells;
            // Grid row 0 and column 0 are not used for cells, so grid (c, r) becomes sheet cell (r
            // - 1, c - 1).
            for (int r = 1; r < grid.rowCount(); ++r)
                for (int c = 1; c < grid.colCount(); ++c) {
                    const QVariant v = grid.value(c, r);
                    // Empty texts are left out of what is expected, because the reads below give
                    // nothing for them.
                    if (v.isValid() && !(v.type() == QVariant::String && v.toString().isEmpty()))
                        cells.insert({r - 1, c - 1}, v);
                }
            CompoundFileReader cfb;
            QVERIFY(cfb.openFile(path));
            // The layout check runs on the Workbook stream of each saved file, and its counters
            // are added up over all files.
            const SstLayout layout = readSst(cfb.stream(QStringLiteral("Workbook")));
            QVERIFY2(layout.fault.isEmpty(), qPrintable(layout.fault + QLatin1Char(' ') + seedNote));
            freshStarts += layout.freshStarts;
            pairsMoved += layout.pairsMoved;
            files << path;
            written << cells;
        };
        const auto extras = [&](GridSheet &grid, int fromRow) {
            for (int r = fromRow; r < grid.rowCount(); ++r)
                for (int c = 1; c < grid.colCount(); ++c) {
                    // One cell in three becomes a number. The rest become texts of any length up
                    // to kMaxText, with a surrogate pair in none, in about one character in 2 or
                    // 3, or in about one in 20.
                    if (random.bounded(3) == 0)
                        grid.setValue(c, r, random.number());
                    else
                        grid.setValue(c, r, random.text(random.bounded(XlsTextLayout::kMaxText + 1),
                            QVector<int>{0, 2, 3, 20}.at(random.bounded(4))));
                }
        };
        // The first shared string ends in its first CONTINUE record, which
        // then has 9, 7, 5, 3 or 1 bytes left for the next one.
        const int inSst = (XlsTextLayout::kMaxBody - 8 - XlsTextLayout::kStringHeader) / 2;
        // After inSst units the first string goes on in a CONTINUE with an option byte and
        // inContinue two-byte units. The comment's 9 bytes for 4107 drop by 2 for each extra unit:
        // 9, 7, 5, 3, 1. So the next header gets room for three units, two, one, only its count
        // and option byte, or no room at all.
        for (int inContinue = 4107; inContinue <= 4111; ++inContinue) {
            for (bool pair : {false, true}) {
                GridSheet grid;
                grid.setSize(4, 3);
                grid.setValue(1, 1, random.text(inSst + inContinue, 0));
                // The second text starts with either a pair or a plain letter, so each of those
                // ends meets both kinds of first character.
                grid.setValue(2, 1, (pair ? QString::fromUtf8("\xF0\x9F\x98\x80") : QStringLiteral("b"))
                        + random.text(4200 + random.bounded(4000), 3));
                // Over 4107 units, so the third text is also a shared string.
                grid.setValue(3, 1, random.text(4108 + random.bounded(100), 2));
                extras(grid, 2);
                save(grid);
            }
        }
        // Lengths at and around the records' bounds, and any others.
        GridSheet grid;
        // Lengths at and around the record boundaries and powers of two, up to the 32,767 maximum.
        // A length of 0 gives an empty text, which is not expected to read back.
        QVector<int> lengths{0, 1, 2, 3, 4105, 4106, 4107, 4108, 4109, 4110, 4111, 4112, 8221, 8222, 8223,
            8224, 8225, 12334, 16383, 16384, 20000, 32765, 32766, 32767};
        for (int i = 0; i < 24; ++i)
            lengths << random.bounded(XlsTextLayout::kMaxText + 1);
        // One column for texts, one for numbers and one for texts led by a pair; grid row i + 1
        // holds length i.
        grid.setSize(4, lengths.size() + 1);
        for (int i = 0; i < lengths.size(); ++i) {
            grid.setValue(1, i + 1, random.text(lengths.at(i), QVector<int>{0, 2, 3, 20}.at(i % 4)));
            grid.setValue(2, i + 1, random.number());
            grid.setValue(3, i + 1, QString::fromUtf8("\xF0\x9F\x98\x80") + random.text(lengths.at(i) / 2, 2));
        }
        save(grid);
        // Makes sure the random texts really hit both boundary cases: a string starting fresh in a
        // CONTINUE and a pair moved on.
        QVERIFY2(freshStarts > 0 && pairsMoved > 0, seedNote);

        // The tool.
        for (int f = 0; f < files.size(); ++f) {
            std::vector<std::unique_ptr<GridSheet>> sheets;
            // The loader asks the callback for a new grid for each sheet it finds and fills that
            // grid; the vector owns the grids.
            SheetExcel::LoadFromExcel(files.at(f), [&sheets] {
                sheets.push_back(std::make_unique<GridSheet>());
                return sheets.back().get();
            });
            QCOMPARE(int(sheets.size()), 1);
            Cells read;
            for (int r = 1; r < sheets.front()->rowCount(); ++r)
                for (int c = 1; c < sheets.front()->colCount(); ++c)
                    if (sheets.front()->value(c, r).isValid())
                        read.insert({r - 1, c - 1}, sheets.front()->value(c, r));
            // Matching QVariant maps means the same positions and the same values, so a cell too
            // many or one missing also fails.
            QVERIFY2(read == written.at(f), qPrintable(files.at(f) + QLatin1Char(' ') + seedNote));
        }

        // xlrd: a line a filled cell, its file, row, column, type and value as JSON.
        if (!Peers::hasPythonModule(QStringLiteral("xlrd")))
            QSKIP("python3-xlrd is not installed");
        const QString script = QStringLiteral(
            "import sys, json, xlrd\n"
            "for f, path in enumerate(sys.argv[1:]):\n"
            "  s = xlrd.open_workbook(path).sheet_by_index(0)\n"
            "  for r in range(s.nrows):\n"
            "    for c in range(s.ncols):\n"
            "      x = s.cell(r, c)\n"
            "      if x.ctype in (xlrd.XL_CELL_TEXT, xlrd.XL_CELL_NUMBER):\n"
            "        print(json.dumps([f, r, c, x.value]))\n");
        QVector<Cells> byXlrd(files.size());
        // A single run of the script reads every file; f in each JSON line is the file's index in
        // files.
        const QString out = Peers::runPython(script, files);
        // Output starting with ERROR means the script failed; its first 2000 characters are shown.
        QVERIFY2(!out.startsWith(QLatin1String("ERROR")), qPrintable(out.left(2000)));
        for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QJsonArray a = QJsonDocument::fromJson(line.toUtf8()).array();
            byXlrd[a.at(0).toInt()].insert({a.at(1).toInt(), a.at(2).toInt()}, a.at(3).toVariant());
        }
        for (int f = 0; f < files.size(); ++f) {
            const Cells &want = written.at(f);
            // xlrd has to report exactly the written positions before the values are compared.
            QCOMPARE(byXlrd.at(f).keys(), want.keys());
            for (auto it = want.cbegin(); it != want.cend(); ++it) {
                const QVariant got = byXlrd.at(f).value(it.key());
                // Texts have to match exactly and numbers have to be equal as doubles, without
                // rounding.
                const bool same = it->type() == QVariant::String ? got.toString() == it->toString()
                                                                  : got.toDouble() == it->toDouble();
                QVERIFY2(same, qPrintable(QStringLiteral("%1 R%2C%3 %4").arg(files.at(f)).arg(it.key().first + 1)
                                              .arg(it.key().second + 1).arg(QString::fromLatin1(seedNote))));
            }
        }

        // LibreOffice, through CSV: texts equal, numbers to the digits it shows.
        if (Peers::soffice().isEmpty())
            QSKIP("LibreOffice is not installed");
        QString log;
        const QString outDir = tmp.filePath(QStringLiteral("csv"));
        QDir().mkpath(outDir);
        QVERIFY2(Peers::convert(files, Peers::csvFilter(), outDir, Peers::profileDir(), &log), qPrintable(log));
        for (int f = 0; f < files.size(); ++f) {
            const QString csv = outDir + QLatin1Char('/') + QFileInfo(files.at(f)).completeBaseName()
                + QStringLiteral("-sheet1.csv");
            const QVector<QStringList> rows = parseCsv(Peers::readText(csv));
            const Cells &want = written.at(f);
            // Every non-empty CSV field has to be a written cell, so nothing appears in the CSV
            // that was not written.
            for (int r = 0; r < rows.size(); ++r)
                for (int c = 0; c < rows.at(r).size(); ++c)
                    QVERIFY2(rows.at(r).at(c).isEmpty() || want.contains({r, c}), qPrintable(csv));
            for (auto it = want.cbegin(); it != want.cend(); ++it) {
                // A row or field missing from the CSV reads as an empty string, which fails unless
                // the expected text is empty too.
                const QString got = rows.value(it.key().first).value(it.key().second);
                bool same;
                if (it->type() == QVariant::String) {
                    same = got == it->toString();
                } else {
                    // To 15 significant digits, or to the last decimal place it shows.
                    const double want = it->toDouble(), read = got.toDouble(&same);
                    const int point = got.indexOf(QLatin1Char('.'));
                    // Decimal places shown, or 0 for numbers with an exponent. For example,
                    // "0.12346" has 5 places.
                    const int places = point < 0 || got.contains(QLatin1Char('E')) ? 0 : got.size() - point - 1;
                    // Close enough within 1e-14 of the value, or within a little over half of the
                    // last place shown. For 0.123456789 shown as "0.12346", the difference is
                    // 3.2e-6, under 0.51e-5.
                    same = same && (std::abs(read - want) <= 1e-14 * std::abs(want)
                        || (places > 0 && std::abs(read - want) <= 0.51 * std::pow(10.0, -places)));
                }
                QVERIFY2(same, qPrintable(QStringLiteral("%1 R%2C%3 %4: %5").arg(csv).arg(it.key().first + 1)
                                              .arg(it.key().second + 1).arg(QString::fromLatin1(seedNote), got.left(80))));
            }
        }
    }

    // Real peers: xlrd and olefile read values, names and layout; LibreOffice
    // converts the file to CSV with the same values.
    void peersReadIt()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("peer.xls"));
        TEjWorkbook book;
        book.ApplyStandardContent();
        TEjWorksheet s1(book.AddSheet(), book.charWidth());
        s1.SetName(QStringLiteral("sheet1"));
        s1.AddText(0, 0, 15, QStringLiteral("Name"));
        s1.AddText(1, 0, 15, QString::fromUtf8("\xE5\xAE\x8B\xE4\xBD\x93 \xC3\xBC\"q\""));
        s1.AddNumber(0, 1, 15, 1.5);
        s1.AddNumber(1, 1, 15, -3);
        s1.AddNumber(2, 1, 15, 123456.25);
        // An empty text cell, which xlrd expects as an empty cell of type 0 and LibreOffice as an
        // empty field.
        s1.AddText(1, 2, 15, QString());
        s1.AddNumber(2, 2, 15, 0.1);
        TEjWorksheet s2(book.AddSheet(), book.charWidth());
        s2.SetName(QStringLiteral("Second"));
        // 40 rows on the second sheet, so it takes two row blocks.
        for (int r = 0; r < 40; ++r)
            s2.AddNumber(0, r, 15, r * 2);
        book.SaveFile(path);

        if (!Peers::hasPythonModule(QStringLiteral("xlrd")) || !Peers::hasPythonModule(QStringLiteral("olefile")))
            QSKIP("python3-xlrd or python3-olefile is not installed");
        const QString script = QStringLiteral(
            "import sys, xlrd, olefile\n"
            "o = olefile.OleFileIO(sys.argv[1])\n"
            "print(o.listdir(), o.get_size('Workbook'))\n"
            "b = xlrd.open_workbook(sys.argv[1])\n"
            "print(b.sheet_names())\n"
            "for s in b.sheets():\n"
            "  print(s.name, s.nrows, s.ncols)\n"
            "  for r in range(s.nrows):\n"
            "    print([ (c.ctype, c.value) for c in s.row(r)])\n");
        const QString out = Peers::runPython(script, {path});
        CompoundFileReader cfb;
        QVERIFY(cfb.openFile(path));
        const int streamSize = cfb.stream(QStringLiteral("Workbook")).size();
        // olefile has to find Workbook as the file's only stream, with the size the tool's own
        // compound-file reader gets.
        QString want = QStringLiteral("[['Workbook']] %1\n['sheet1', 'Second']\nsheet1 3 3\n").arg(streamSize);
        want += QString::fromUtf8("[(1, 'Name'), (1, '\xE5\xAE\x8B\xE4\xBD\x93 \xC3\xBC\"q\"'), (0, '')]\n");
        // xlrd types: 2 for numbers, 0 for empty cells; numbers print as floats, so -3 becomes
        // -3.0.
        want += QStringLiteral("[(2, 1.5), (2, -3.0), (2, 123456.25)]\n[(0, ''), (0, ''), (2, 0.1)]\nSecond 40 1\n");
        for (int r = 0; r < 40; ++r)
            want += QStringLiteral("[(2, %1.0)]\n").arg(r * 2);
        QCOMPARE(out, want);

        if (Peers::soffice().isEmpty())
            QSKIP("LibreOffice is not installed");
        QString log;
        const QString outDir = tmp.filePath(QStringLiteral("csv"));
        QDir().mkpath(outDir);
        QVERIFY2(Peers::convert({path}, Peers::csvFilter(), outDir, Peers::profileDir(), &log),
            qPrintable(log));
        QCOMPARE(Peers::readText(outDir + QStringLiteral("/peer-sheet1.csv")),
            QString::fromUtf8("Name,\"\xE5\xAE\x8B\xE4\xBD\x93 \xC3\xBC\"\"q\"\"\",\n1.5,-3,123456.25\n,,0.1\n"));
        QString second;
        for (int r = 0; r < 40; ++r)
            second += QString::number(r * 2) + QLatin1Char('\n');
        // One CSV file for each sheet, named after the sheet.
        QCOMPARE(Peers::readText(outDir + QStringLiteral("/peer-Second.csv")), second);
    }
};

// Generates main(), which builds the Qt application object and runs every slot in TstXlsWriter.
QTEST_MAIN(TstXlsWriter)
#include "tst_xlswriter.moc"

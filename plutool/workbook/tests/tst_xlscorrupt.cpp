/*
 * Builds record streams in memory with the StreamBuilder helpers, loads them into a TEjWorkbook
 * through a QBuffer, and checks the sheets, shared strings and cells that result. It also calls
 * DecodeFormula directly on token byte strings, checking both the text it renders and the cases
 * where it throws XlsError. A data-driven table of damaged streams pairs each stream with its
 * expected error message: an empty message means the stream loads, and "*" means any error will
 * do. After each load the test walks every cell and decodes every formula, so ASan sees any bad
 * state left behind by a half-read stream.
 */
#include "EjWorkbook.h"
#include "FormulaDecoder.h"
#include "ScreenMetrics.h"
#include "StreamBuilder.h"
#include "XlsError.h"

#include <QBuffer>
#include <QtTest>

using namespace StreamBuilder;

namespace {

// Loads a stream; returns the error text, or "" when it loaded.
QString load(TEjWorkbook &book, const QByteArray &stream)
{
    // The buffer gets its data before it is opened read-only, so LoadStream reads the whole stream
    // from position 0.
    QBuffer buf;
    buf.setData(stream);
    buf.open(QIODevice::ReadOnly);
    // Only XlsError is caught, so any other exception leaves the test function and fails it.
    try {
        book.LoadStream(&buf);
    } catch (const XlsError &e) {
        return e.message();
    }
    return QString();
}

// A formula record: row, column, xf, cached result, options, tokens.
QByteArray formula(quint16 row, quint16 col, const QByteArray &result, quint16 options, const QByteArray &tokens)
{
    // Layout used for each formula cell: row, column, xf 15, an 8-byte cached result, options,
    // four zero bytes, then the token length as 16 bits and the tokens. For example, tokens
    // "1e0100" give a length field of 3.
    return rec(0x0006, w16(row) + w16(col) + w16(15) + result + w16(options) + w32(0) + w16(quint16(tokens.size())) + tokens);
}

// fromHex skips the space, so this gives 8 bytes, the size the formula layout expects for a cached
// result; formulaTextResults shows that a cell built with it reads back with a text value kind.
QByteArray stringResult() { return QByteArray::fromHex("0000000000 00ffff"); }

// row and col are the base cell that relative references are resolved against; the default is (0,
// 0).
QString decode(const QByteArray &tokens, int row = 0, int col = 0, const QByteArray &extra = QByteArray())
{
    // The resolver lambda returns "Sheet<index>" for kind 1 and "#NAME?" for every other kind,
    // which is why the ref3d row expects "#NAME?!$A$1".
    return DecodeFormula(6, tokens, extra, [](int kind, int index) {
        return kind == 1 ? QStringLiteral("Sheet%1").arg(index) : QStringLiteral("#NAME?");
    }, row, col);
}

} // namespace

// Reader edge cases on hand-made streams, the formula decoder, and a table
// of damaged streams that must be refused cleanly (this binary also runs
// under AddressSanitizer).
class TstXlsCorrupt : public QObject
{
    Q_OBJECT

private slots:
    // The character width is fixed at 8 before any test runs.
    void initTestCase() { ScreenMetrics::setCharWidth(8); }

    // Checks that a shared string read across a CONTINUE record takes its width from the
    // CONTINUE's option byte, and that a cell whose string index lies outside the table reads as
    // empty text.
    void sstSplitIntoWideContinue()
    {
        // "abc" + "de": 3 narrow characters, then a CONTINUE whose option
        // byte switches the rest to UTF-16.
        const QByteArray sst = rec(0x00FC, w32(2) + w32(2) + w16(5) + QByteArray(1, '\0') + "abc")
            + rec(0x003C, QByteArray(1, '\1') + QByteArray::fromHex("64006500") + w16(2) + QByteArray(1, '\0') + "xy");
        // One ROW record and three cells pointing at string indexes 0, 1 and 7; the table holds
        // only 2 strings, so index 7 is out of range.
        const QByteArray sheet = rec(0x0208, QByteArray::fromHex("0000000002001d010000000000010f00"))
            + rec(0x00FD, w16(0) + w16(0) + w16(15) + w32(0)) + rec(0x00FD, w16(0) + w16(1) + w16(15) + w32(1))
            + rec(0x00FD, w16(1) + w16(0) + w16(15) + w32(7));
        TEjWorkbook book;
        // The SST goes into the globals part, and the one sheet is built from these records.
        QCOMPARE(load(book, StreamBuilder::book(sst, {sheet})), QString());
        const TShareStrList &strings = book.workbook().globals().strings();
        QCOMPARE(strings.count(), 2);
        QCOMPARE(strings.at(0).Text(), QStringLiteral("abcde"));
        // The whole string counts as wide because its second part was read as UTF-16.
        QVERIFY(strings.at(0).IsWide());
        QCOMPARE(strings.at(1).Text(), QStringLiteral("xy"));
        TWorkSheet *s = book.Item(0);
        QCOMPARE(s->cells().CellAt(0, 0)->AsText(), QStringLiteral("abcde"));
        QCOMPARE(s->cells().CellAt(1, 0)->AsText(), QStringLiteral("xy"));
        QCOMPARE(s->cells().CellAt(0, 1)->AsText(), QString()); // index beyond the list
        // "A" is the name expected for the single sheet that StreamBuilder::book writes.
        QCOMPARE(s->name(), QStringLiteral("A"));
    }

    // A string whose count and option byte end a record: its characters go
    // on after the CONTINUE record's own option byte, as spreadsheet programs
    // write and read them; the string after it starts without one.
    void sstCharactersAllInContinue()
    {
        // The first record ends right after the second string's count (2) and option byte. The
        // CONTINUE's own option byte 1 then makes its four bytes two UTF-16 units, one surrogate
        // pair that forms a single character. The third record begins directly with the count of
        // "z", with no option byte in front.
        const QByteArray sst = rec(0x00FC, w32(3) + w32(3) + w16(2) + QByteArray(1, '\0') + "ab" + w16(2) + QByteArray(1, '\0'))
            + rec(0x003C, QByteArray(1, '\1') + QByteArray::fromHex("3dd800de"))
            + rec(0x003C, w16(1) + QByteArray(1, '\0') + "z");
        // Three cells in row 0 point at string indexes 0, 1 and 2.
        const QByteArray sheet = rec(0x0208, QByteArray::fromHex("0000000003001d010000000000010f00"))
            + rec(0x00FD, w16(0) + w16(0) + w16(15) + w32(0)) + rec(0x00FD, w16(0) + w16(1) + w16(15) + w32(1))
            + rec(0x00FD, w16(0) + w16(2) + w16(15) + w32(2));
        TEjWorkbook book;
        QCOMPARE(load(book, StreamBuilder::book(sst, {sheet})), QString());
        TWorkSheet *s = book.Item(0);
        QCOMPARE(s->cells().CellAt(0, 0)->AsText(), QStringLiteral("ab"));
        QCOMPARE(s->cells().CellAt(1, 0)->AsText(), QString::fromUtf8("\xF0\x9F\x98\x80"));
        QCOMPARE(s->cells().CellAt(2, 0)->AsText(), QStringLiteral("z"));
    }

    // A formula's cached text comes from the STRING record that follows it, even when a SHRFMLA
    // stands in between. The test also covers cached number and boolean results, and a BOOLERR
    // after the formulas that must not become a cell.
    void formulaStrings()
    {
        const QByteArray tokens = QByteArray::fromHex("1e0100"); // tInt 1
        const QByteArray str = rec(0x0207, w16(2) + QByteArray(1, '\0') + "ok");
        // A SHRFMLA whose own tokens render as "5"; SharedFormulaText(1, 1) is checked against
        // that text below.
        const QByteArray shr = rec(0x04BC, QByteArray::fromHex("01000100010100000300") + QByteArray::fromHex("1e0500"));
        const QByteArray sheet = formula(0, 0, stringResult(), 0, tokens) + str
            + formula(1, 1, stringResult(), 0x08, QByteArray::fromHex("0101000100")) + shr + str
            + formula(2, 0, QByteArray::fromHex("0000000000000440"), 0, QByteArray::fromHex("1e0200"))
            + formula(3, 0, QByteArray::fromHex("0100010000 00ffff"), 0, QByteArray::fromHex("1d01"))
            + rec(0x0205, QByteArray::fromHex("0400000000000100")); // BOOLERR: dropped
        TEjWorkbook book;
        QCOMPARE(load(book, StreamBuilder::book(QByteArray(), {sheet})), QString());
        TWorkSheet *s = book.Item(0);
        // CellAt takes the column first and the row second, the reverse of the formula() helper:
        // the formula built at row 2, column 0 is read back as CellAt(0, 2).
        auto *f0 = static_cast<TFormulaRecord *>(s->cells().CellAt(0, 0));
        QCOMPARE(f0->AsText(), QStringLiteral("ok"));
        QCOMPARE(book.workbook().FormulaText(*f0), QStringLiteral("1"));
        auto *f1 = static_cast<TFormulaRecord *>(s->cells().CellAt(1, 1));
        // Both text results come from the same "ok" STRING record, which appears twice in the
        // sheet.
        QCOMPARE(f1->AsText(), QStringLiteral("ok")); // the STRING after the SHRFMLA
        QCOMPARE(s->SharedFormulaText(1, 1), QStringLiteral("5"));
        QCOMPARE(s->cells().CellAt(0, 2)->AsNumber(), 2.5);
        // This formula's cached result bytes make the cell a boolean with value kind 3, and AsText
        // renders it as "TRUE".
        QCOMPARE(s->cells().CellAt(0, 3)->ValueKind(), 3);
        QCOMPARE(s->cells().CellAt(0, 3)->AsText(), QStringLiteral("TRUE"));
        QCOMPARE(s->cells().CellAt(0, 4), nullptr);
    }

    // Every place a text result can stand after its formula: the formula
    // gets the text, the records between stay as they were and the cell
    // after them is read.
    void formulaTextResults_data()
    {
        // Each row places records after a formula whose cached result says "text". The row gives
        // the text the formula should end up with and how many SHRFMLA records the sheet keeps.
        QTest::addColumn<QByteArray>("after"); // the records after the formula
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("shared");       // SHRFMLA records kept

        const QByteArray ok = rec(0x0207, w16(2) + QByteArray(1, '\0') + "ok");
        const QByteArray shr = rec(0x04BC, QByteArray::fromHex("00000000000000000300") + QByteArray::fromHex("1e0500"));
        const QByteArray array = rec(0x0221, QByteArray::fromHex("00000000000000000000000003001e0500"));
        const QByteArray table = rec(0x0236, QByteArray(16, '\0'));
        // A single UTF-16 unit in little-endian byte order.
        const QByteArray wide = QByteArray::fromHex("f74e"); // U+4EF7
        QTest::newRow("STRING") << ok << "ok" << 0;
        QTest::newRow("SHRFMLA, STRING") << shr + ok << "ok" << 1;
        // A CONTINUE after the SHRFMLA is taken as part of it; the STRING that follows still
        // reaches the formula.
        QTest::newRow("SHRFMLA with CONTINUE, STRING") << shr + rec(0x003C, QByteArray(2, '\0')) + ok << "ok" << 1;
        QTest::newRow("ARRAY, STRING") << array + ok << "ok" << 0;
        QTest::newRow("TABLE, STRING") << table + ok << "ok" << 0;
        // With no STRING record, the formula keeps a text value kind, but its text is empty.
        QTest::newRow("SHRFMLA, no STRING") << shr << "" << 1;
        QTest::newRow("empty STRING") << rec(0x0207, w16(0) + QByteArray(1, '\0')) << "" << 0;
        // A count of 4 means 2 narrow characters in the STRING record itself. The CONTINUE's
        // option byte 1 then reads the remaining 2 characters as UTF-16.
        QTest::newRow("STRING 8-bit, CONTINUE 16-bit")
            << rec(0x0207, w16(4) + QByteArray(1, '\0') + "ab") + rec(0x003C, QByteArray(1, '\1') + wide + wide)
            << QString::fromUtf8("ab\xE4\xBB\xB7\xE4\xBB\xB7") << 0;
        // A count of 3 means one wide character first. The CONTINUE's option byte 0 then switches
        // the last 2 characters to 8-bit.
        QTest::newRow("STRING 16-bit, CONTINUE 8-bit")
            << rec(0x0207, w16(3) + QByteArray(1, '\1') + wide) + rec(0x003C, QByteArray(1, '\0') + "cd")
            << QString::fromUtf8("\xE4\xBB\xB7" "cd") << 0;
        // The 3 characters are split as "a" in the STRING record and "bc" in the CONTINUE, after a
        // SHRFMLA.
        QTest::newRow("SHRFMLA, STRING over CONTINUE")
            << shr + rec(0x0207, w16(3) + QByteArray(1, '\0') + "a") + rec(0x003C, QByteArray(1, '\0') + "bc")
            << "abc" << 1;
    }
    // After the records under test, a number cell at row 1, column 0 with value 3.0 must read
    // normally. This shows the reader went back to ordinary cells and did not treat those records
    // as part of the formula.
    void formulaTextResults()
    {
        QFETCH(QByteArray, after);
        QFETCH(QString, text);
        QFETCH(int, shared);
        const QByteArray next = rec(0x0203, w16(1) + w16(0) + w16(15) + QByteArray::fromHex("0000000000000840"));
        // Options 0x08 and the same tokens as the shared-formula cell in formulaStrings.
        const QByteArray sheet = formula(0, 0, stringResult(), 0x08, QByteArray::fromHex("0100000000")) + after + next;
        TEjWorkbook book;
        QCOMPARE(load(book, StreamBuilder::book(QByteArray(), {sheet})), QString());
        TWorkSheet *s = book.Item(0);
        const TCellRecord *f = s->cells().CellAt(0, 0);
        QCOMPARE(f->ValueKind(), int(TCellRecord::Text));
        QCOMPARE(f->AsText(), text);
        // Counts the SHRFMLA records the sheet keeps; it must match the "shared" column.
        QCOMPARE(int(s->sharedFormulas().size()), shared);
        QCOMPARE(s->cells().CellAt(0, 1)->AsNumber(), 3.0);
    }

    void streamEnds()
    {
        const QByteArray sheet = rec(0x0203, w16(0) + w16(0) + w16(15) + QByteArray::fromHex("000000000000f03f"));
        QByteArray full = StreamBuilder::book(QByteArray(), {sheet});
        TEjWorkbook a;
        QCOMPARE(load(a, full), QString()); // no final zero record
        QCOMPARE(a.Item(0)->cells().CellAt(0, 0)->AsNumber(), 1.0);
        // Removes the last 4 bytes of the stream, so the sheet no longer ends with a complete EOF
        // record.
        full.chop(4); // the worksheet's EOF
        TEjWorkbook b;
        // A sheet that stops without its EOF still loads and keeps its cell.
        QCOMPARE(load(b, full), QString());
        QCOMPARE(b.Item(0)->cells().CellAt(0, 0)->AsNumber(), 1.0);
        full.chop(1); // half a header at the end counts as the end
        TEjWorkbook c;
        // For this stream the test checks only that no error is reported; it does not check the
        // cell value.
        QCOMPARE(load(c, full + QByteArray("\x0a", 1)), QString());
    }

    // Chart substreams are skipped whole, embedded or as sheets.
    void chartsSkipped()
    {
        // A BOF of type 0x20 with one record and an EOF. The test places it before the sheet's
        // number cell and again after the workbook.
        const QByteArray chart = bof(0x20) + hexRec(0x1002, "00000000000000000000000000000000") + eof();
        const QByteArray sheet = chart + rec(0x0203, w16(0) + w16(0) + w16(15) + QByteArray::fromHex("0000000000000040"));
        QByteArray stream = StreamBuilder::book(QByteArray(), {sheet});
        stream += chart;
        stream += bof(0x10) + eof();
        TEjWorkbook book;
        QCOMPARE(load(book, stream), QString());
        QCOMPARE(book.Count(), 2);
        // The number after the embedded chart still lands in sheet 0, so skipping the chart did
        // not take the next record with it.
        QCOMPARE(book.Item(0)->cells().CellAt(0, 0)->AsNumber(), 2.0);
    }

    // Each row pairs a token string with the text that decode renders at base cell (0, 0).
    void formulaText_data()
    {
        QTest::addColumn<QByteArray>("tokens");
        QTest::addColumn<QString>("text");
        QTest::newRow("A1+1") << QByteArray::fromHex("24 0000 00c0 1e0100 03") << "A1+1";
        QTest::newRow("(A1+1)*2") << QByteArray::fromHex("24 0000 00c0 1e0100 03 15 1e0200 05") << "(A1+1)*2";
        QTest::newRow("relative C5") << QByteArray::fromHex("44 0400 02c0") << "C5";
        QTest::newRow("absolute C5") << QByteArray::fromHex("24 0400 0200") << "$C$5";
        QTest::newRow("SUM var") << QByteArray::fromHex("240000 00c0 240000 01c0 22 02 0400") << "SUM(A1,B1)";
        QTest::newRow("attr sum") << QByteArray::fromHex("25 0000 0200 00c0 00c0 19 10 0000") << "SUM(A1:A3)";
        QTest::newRow("string") << QByteArray::fromHex("17 02 00 6162") << "\"ab\"";
        QTest::newRow("wide string") << QByteArray::fromHex("17 01 01 8b5b") << QString::fromUtf8("\"\xE5\xAE\x8B\"");
        QTest::newRow("number") << QByteArray::fromHex("1f 000000000000e03f") << "0.5";
        QTest::newRow("int") << QByteArray::fromHex("1e 409c") << "40000";
        QTest::newRow("bool") << QByteArray::fromHex("1d 00") << "False";
        QTest::newRow("error") << QByteArray::fromHex("1c 07") << "#DIV/0!";
        // Empty tokens, and a binary operator with only one operand, render placeholder text
        // instead of throwing, unlike the rows in formulaErrors_data.
        QTest::newRow("empty") << QByteArray() << "[ERROR]";
        QTest::newRow("unknown") << QByteArray::fromHex("1e0100 18") << "Unknown ptg[18]";
        QTest::newRow("ref3d") << QByteArray::fromHex("3a 0000 0000 0000") << "#NAME?!$A$1";
        QTest::newRow("fixed ROUND") << QByteArray::fromHex("1f 9a9999999999f13f 1e0100 41 1b00") << "ROUND(1.1,1)";
        QTest::newRow("minus percent") << QByteArray::fromHex("1e0500 13 14") << "-5%";
        QTest::newRow("missing operand") << QByteArray::fromHex("1e0500 03") << "<Val missing>";
        QTest::newRow("choose skipped") << QByteArray::fromHex("1e0100 19 04 0100 0400 0600 1e0200") << "2";
        QTest::newRow("column IV") << QByteArray::fromHex("24 0000 ff00") << "$IV$1";
    }
    void formulaText()
    {
        QFETCH(QByteArray, tokens);
        QFETCH(QString, text);
        QCOMPARE(decode(tokens), text);
    }

    void relativeToBase()
    {
        // tRefN one row up, two columns left of the base cell (row 10, col 5).
        QCOMPARE(decode(QByteArray::fromHex("2c ffff fec0"), 10, 5), QStringLiteral("D10"));
        // The base is row 3, column 2, which is C4 in A1 notation, so this area starts at the base
        // cell itself.
        QCOMPARE(decode(QByteArray::fromHex("2d 0000 0100 00c0 00c0"), 3, 2), QStringLiteral("C4:C5"));
        // The array token holds no values itself. They come from the extra bytes passed as the
        // fourth argument, and "array without extra" in formulaErrors_data shows that decoding
        // without them throws.
        QCOMPARE(decode(QByteArray::fromHex("20 00000000000000"), 0, 0,
                     QByteArray::fromHex("01 0000" "01 000000000000f03f" "02 0200 00 6869")),
            QStringLiteral("{1,\"hi\"}"));
    }

    // Each row is a token string that must make DecodeFormula throw XlsError: an operand that is
    // cut short, an operator with nothing on the stack, or an argument count larger than the
    // stack.
    void formulaErrors_data()
    {
        QTest::addColumn<QByteArray>("tokens");
        QTest::newRow("paren on empty") << QByteArray::fromHex("15");
        QTest::newRow("function without args") << QByteArray::fromHex("41 1b00");
        QTest::newRow("cut ref") << QByteArray::fromHex("24 0000");
        QTest::newRow("cut string") << QByteArray::fromHex("17 09 00 6162");
        QTest::newRow("array without extra") << QByteArray::fromHex("20 00000000000000");
        QTest::newRow("funcvar too many") << QByteArray::fromHex("1e0100 22 05 0400");
        QTest::newRow("attr sum on empty") << QByteArray::fromHex("19 10 0000");
    }
    void formulaErrors()
    {
        QFETCH(QByteArray, tokens);
        QVERIFY_EXCEPTION_THROWN(decode(tokens), XlsError);
    }

    void corrupted_data()
    {
        QTest::addColumn<QByteArray>("stream");
        // An empty message means the stream must load. "*" means any non-empty error is accepted.
        // Any other text must match the error exactly.
        QTest::addColumn<QString>("message"); // empty: loads

        const QString bad = QStringLiteral("A record could not be read: the file is not valid.");
        const QString readErr = QStringLiteral("A record could not be read.");
        const QByteArray number = rec(0x0203, w16(0) + w16(0) + w16(15) + QByteArray::fromHex("000000000000f03f"));
        // A complete one-sheet stream with a single number cell; the truncation rows below cut
        // prefixes from it.
        const QByteArray good = StreamBuilder::book(QByteArray(), {number});

        // Each prefix of the valid stream, cut at one of these lengths, must be refused; the
        // message does not matter.
        for (int cut : {1, 3, 5, 10, 25, 40})
            QTest::newRow(qPrintable(QStringLiteral("truncated at %1").arg(cut))) << good.left(cut)
                                                                                 << QStringLiteral("*");
        QTest::newRow("body cut short") << good.left(good.size() - 10) << QStringLiteral("*");
        QTest::newRow("not a BOF first") << eof() + good << bad;
        QTest::newRow("BOF type 0x40") << bof(0x40) + eof() << bad;
        QTest::newRow("BOF in globals") << bof(5) + bof(5) + eof() << bad;
        // The declared string counts are far larger than the single string present, and the load
        // must end with the read error.
        QTest::newRow("huge SST count")
            << StreamBuilder::book(rec(0x00FC, w32(0x7FFFFFFF) + w32(0x7FFFFFFF) + w16(1) + QByteArray(1, '\0') + "a"), {})
            << readErr;
        // A length of 60000 wide characters, while only 2 bytes follow the option byte.
        QTest::newRow("SST string longer than chain")
            << StreamBuilder::book(rec(0x00FC, w32(1) + w32(1) + w16(60000) + QByteArray(1, '\1') + "ab"), {})
            << readErr;
        // Option byte 0x08 brings a run count, here 5000, which goes far past the end of the
        // record.
        QTest::newRow("SST runs beyond chain")
            << StreamBuilder::book(rec(0x00FC, w32(1) + w32(1) + w16(1) + QByteArray(1, '\x08') + w16(5000) + "a"), {})
            << readErr;
        // The SST body is only 4 bytes long, too short to hold both of its counts.
        QTest::newRow("SST too short") << StreamBuilder::book(rec(0x00FC, w32(1)), {}) << QStringLiteral("Record 0xFC is not valid.");
        QTest::newRow("cell of 3 bytes") << StreamBuilder::book(QByteArray(), {hexRec(0x0203, "000000")})
                                          << QStringLiteral("Record 0x203 is not valid.");
        QTest::newRow("RK short") << StreamBuilder::book(QByteArray(), {hexRec(0x027E, "0000000000")})
                                  << QStringLiteral("Record 0x27E is not valid.");
        QTest::newRow("LABEL longer than record")
            << StreamBuilder::book(QByteArray(), {rec(0x0204, w16(0) + w16(0) + w16(15) + w16(5000) + QByteArray(1, '\1') + "ab")})
            << readErr;
        QTest::newRow("MULRK count beyond body")
            << StreamBuilder::book(QByteArray(), {rec(0x00BD, w16(0) + w16(0) + QByteArray(6, '\0') + w16(200))})
            << QStringLiteral("Record 0xBD is not valid.");
        // The last column (2) comes before the first (9); this still loads without an error.
        QTest::newRow("MULBLANK reversed columns")
            << StreamBuilder::book(QByteArray(), {rec(0x00BE, w16(0) + w16(9) + w16(15) + w16(2))}) << QString();
        QTest::newRow("MULBLANK odd body")
            << StreamBuilder::book(QByteArray(), {rec(0x00BE, w16(0) + w16(0) + w16(15) + w16(15) + QByteArray(1, 'x') + w16(1))})
            << QStringLiteral("Record 0xBE is not valid.");
        QTest::newRow("merged count beyond body")
            << StreamBuilder::book(QByteArray(), {rec(0x00E5, w16(1000) + QByteArray(8, '\0'))})
            << QStringLiteral("Record 0xE5 is not valid.");
        // A count of 56 entries is given with only 8 bytes of body.
        QTest::newRow("palette count beyond body")
            << StreamBuilder::book(rec(0x0092, w16(56) + QByteArray(8, '\0')), {}) << QStringLiteral("Record 0x92 is not valid.");
        // 1200 bytes would hold 300 entries of 4 bytes each, so the body is long enough; the count
        // itself, over 56, is what gets the record refused.
        QTest::newRow("palette count over 56")
            << StreamBuilder::book(rec(0x0092, w16(300) + QByteArray(1200, '\0')), {}) << QStringLiteral("Record 0x92 is not valid.");
        // The same ROW record appears twice in one sheet.
        QTest::newRow("duplicate ROW")
            << StreamBuilder::book(QByteArray(), {hexRec(0x0208, "0100000001001d010000000000010f00").repeated(2)})
            << QStringLiteral("A row has more than one ROW record.");
        // A STRING record after a plain number cell is refused. After an ARRAY, in the next row,
        // it is accepted.
        QTest::newRow("STRING after a number") << StreamBuilder::book(QByteArray(), {number + rec(0x0207, w16(0))}) << bad;
        QTest::newRow("STRING after an ARRAY")
            << StreamBuilder::book(QByteArray(), {number + rec(0x0221, QByteArray(14, '\0')) + rec(0x0207, w16(0) + QByteArray(1, '\0'))})
            << QString();
        // A SHRFMLA of 10 zero bytes, then a STRING that claims 9 characters but holds only 2.
        QTest::newRow("STRING after SHRFMLA cut short")
            << StreamBuilder::book(QByteArray(), {formula(0, 0, stringResult(), 0x08, QByteArray::fromHex("0100000000"))
                   + rec(0x04BC, QByteArray(10, '\0')) + rec(0x0207, w16(9) + QByteArray(1, '\0') + "ab")}) << readErr;
        QTest::newRow("TABLE after a number") << StreamBuilder::book(QByteArray(), {number + hexRec(0x0236, "00")}) << bad;
        QTest::newRow("font name beyond record")
            << StreamBuilder::book(hexRec(0x0031, "c8000000ff7f90010000000000000901417269"), {}) << readErr;
        QTest::newRow("font body empty") << StreamBuilder::book(rec(0x0031, QByteArray()), {}) << readErr;
        QTest::newRow("boundsheet name beyond record") << bof(5) + hexRec(0x0085, "0000000000000a0041") + eof() << readErr;
        QTest::newRow("format cut") << StreamBuilder::book(hexRec(0x041E, "a400"), {}) << readErr;
        // This row and the next three push spans, dimensions, cell positions at column and row
        // 65535, and CONTINUE counts to extremes, and each must still load.
        QTest::newRow("huge COLINFO span")
            << StreamBuilder::book(QByteArray(), {hexRec(0x007D, "0000ffff00090f0000000000")}) << QString();
        QTest::newRow("huge DIMENSIONS")
            << StreamBuilder::book(QByteArray(), {hexRec(0x0200, "00000000ffffff7f0000ffff0000")}) << QString();
        QTest::newRow("label in column 65535")
            << StreamBuilder::book(QByteArray(), {rec(0x0204, w16(65535) + w16(65535) + w16(15) + w16(1) + QByteArray(1, '\0') + "z")})
            << QString();
        QTest::newRow("many CONTINUE records")
            << StreamBuilder::book(QByteArray(), {number + rec(0x003C, QByteArray(4, '\0')).repeated(20000)}) << QString();
        // The token length says 900 bytes, but only one token byte is present; the stream still
        // loads.
        QTest::newRow("formula shorter than its tokens")
            << StreamBuilder::book(QByteArray(), {rec(0x0006, w16(0) + w16(0) + w16(15) + QByteArray(8, '\0') + w16(0) + w32(0) + w16(900) + "\x1e")})
            << QString();
        // A formula body of only 10 bytes is refused as invalid.
        QTest::newRow("formula of 10 bytes")
            << StreamBuilder::book(QByteArray(), {rec(0x0006, QByteArray(10, '\0'))}) << QStringLiteral("Record 0x6 is not valid.");
    }
    void corrupted()
    {
        QFETCH(QByteArray, stream);
        QFETCH(QString, message);
        TEjWorkbook book;
        const QString got = load(book, stream);
        // A "*" row is only checked to produce some error.
        if (message == QLatin1String("*"))
            QVERIFY2(!got.isEmpty(), "damaged stream loaded");
        else
            QCOMPARE(got, message);
        // Whatever loaded can be walked and its formulas decoded without harm.
        for (int i = 0; i < book.Count(); ++i) {
            const TCells &cells = book.Item(i)->cells();
            // Rows are visited by index up to count(), and row() can return null for an index that
            // has no row.
            for (int r = 0; r < cells.cells().count(); ++r)
                if (TRow *row = cells.cells().row(r))
                    for (const auto &c : row->cells()) {
                        c.second->AsText();
                        // Formulas are picked out with dynamic_cast. An XlsError thrown while
                        // decoding them is ignored, because a damaged formula may be refused; only
                        // a crash or an ASan report fails this step.
                        if (auto *f = dynamic_cast<TFormulaRecord *>(c.second.get())) {
                            try {
                                book.workbook().FormulaText(*f);
                            } catch (const XlsError &) {
                            }
                        }
                    }
        }
    }
};

// QTEST_MAIN builds the main() that runs every private slot of TstXlsReader in order.
QTEST_MAIN(TstXlsCorrupt)
#include "tst_xlscorrupt.moc"

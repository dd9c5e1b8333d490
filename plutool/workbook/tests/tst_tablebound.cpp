/*
 * Compares a workbook opened bounded to the PLU table with the same workbook opened whole. open()
 * runs SheetExcel::LoadFromExcel with or without a TableBound of 9 grid columns and 269 grid rows,
 * and gathers the sheets, any XlsError message and the counters the bound fills in. dump renders a
 * sheet inside those bounds as text lines, so the two opens compare as string lists. Test
 * workbooks are assembled record by record with the builders below, and fileOf wraps each one into
 * a compound file written to a temporary directory. Further tests refuse a file that changes
 * during the read, count TRUE/FALSE and error cells, and compare against xlrd and LibreOffice
 * fixtures when Python has xlrd.
 */
#include "CompoundFileWriter.h"
#include "GridSheet.h"
#include "LargeWorkbook.h"
#include "Peers.h"
#include "ScreenMetrics.h"
#include "SheetExcel.h"
#include "StreamBuilder.h"
#include "TestFiles.h"
#include "XlsError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <vector>

using namespace StreamBuilder;

namespace {

// The PLU table in grid coordinates: headings, columns A to H, rows 1 to 268.
const int TableCols = 9;
const int TableRows = 269;

// What one open yields. The bound's fields are copied out whether or not the load threw.
struct Opened
{
    // Empty unless LoadFromExcel threw an XlsError.
    QString error;
    // LoadFromExcel's return value; it stays 0 when the load throws.
    int count = 0;
    // The bound's count of filled cells past the table in the first sheet.
    int past = 0;
    // The bound's count, compared with filledRowsFrom(TableRows) on the whole open's first sheet.
    int rowsPast = 0;
    // One count for each sheet after the first.
    std::vector<int> otherPast;
    // What the bound found besides cells, compared with xlrd in extrasAsXlrdReadsThem.
    TSheetExtras extras;
    // TRUE/FALSE and error cells, one count for each sheet read.
    std::vector<int> boolErr;
    // Owns every sheet the loader asked for.
    std::vector<std::unique_ptr<GridSheet>> sheets;
};

// With bounded false no TableBound is passed and the whole sheets are read. The bound's counters
// are copied either way, but only the bounded open can fill them.
Opened open(const QString &path, bool bounded)
{
    Opened o;
    SheetExcel::TableBound table;
    table.cols = TableCols;
    table.rows = TableRows;
    try {
        o.count = SheetExcel::LoadFromExcel(path, [&o] {
            o.sheets.push_back(std::make_unique<GridSheet>());
            return o.sheets.back().get();
        }, bounded ? &table : nullptr);
    } catch (const XlsError &e) {
        o.error = e.message();
    }
    o.past = table.cellsPast;
    o.rowsPast = table.rowsPast;
    o.otherPast = table.otherCellsPast;
    o.extras = table.extras;
    o.boolErr = table.boolErrCells;
    return o;
}

// Everything the import gives a cell, one line per cell, below the bounds.
QStringList dump(const GridSheet &g, int cols, int rows)
{
    // Cells are listed only where hasCell is true. Rows and columns stop at the bounds or the
    // sheet's size, whichever is smaller, and each row ends with its height. Merges are listed
    // whole, even those reaching past the bounds, so both opens must agree on them.
    QStringList out;
    for (int r = 0; r < qMin(rows, g.rowCount()); ++r) {
        for (int c = 0; c < qMin(cols, g.colCount()); ++c) {
            if (!g.hasCell(c, r))
                continue;
            const GridCell x = g.cell(c, r);
            // Value type and text, formula, format, colours, font, alignments, and the wrap,
            // shrink, locked and hidden flags, followed by each border's style and colour.
            QString line = QStringLiteral("%1,%2 %3:%4 f=%5 [%6] bg=%7 font=%8 fc=%9 a=%10/%11 w%12s%13l%14h%15")
                               .arg(c).arg(r).arg(int(x.value.type())).arg(x.value.toString(), x.formula, x.format,
                                   x.background.name(), x.font ? x.font->toString() : QStringLiteral("-"),
                                   x.fontColor.name())
                               .arg(int(x.hAlign)).arg(int(x.vAlign)).arg(x.wrap).arg(x.shrink).arg(x.locked).arg(x.hidden);
            for (const CellBorder &b : x.borders)
                line += QStringLiteral(" b%1%2").arg(b.style).arg(b.color.name());
            out << line;
        }
        out << QStringLiteral("row %1 height %2").arg(r).arg(g.rowHeight(r));
    }
    for (int c = 0; c < qMin(cols, g.colCount()); ++c)
        out << QStringLiteral("col %1 width %2 hidden %3").arg(c).arg(g.colWidth(c)).arg(g.colHidden(c));
    for (const QRect &m : g.merges())
        out << QStringLiteral("merge %1,%2 %3x%4").arg(m.x()).arg(m.y()).arg(m.width()).arg(m.height());
    // The last line clips the size to the bounds, so a whole open that holds cells past the table
    // can still match.
    out << QStringLiteral("size %1x%2 lock %3,%4 protected %5 name %6")
               .arg(qMin(cols, g.colCount())).arg(qMin(rows, g.rowCount())).arg(g.lockCol()).arg(g.lockRow())
               .arg(g.isProtected()).arg(g.name());
    return out;
}

// The double is written little-endian. As in every builder here, the field after the column is 15.
QByteArray num(int row, int col, double v)
{
    QByteArray bits(8, '\0');
    qToLittleEndian(v, bits.data());
    return rec(0x0203, w16(quint16(row)) + w16(quint16(col)) + w16(15) + bits);
}
QByteArray blank(int row, int col) { return rec(0x0201, w16(quint16(row)) + w16(quint16(col)) + w16(15)); }
// The length counts the bytes of text, which follow a zero byte.
QByteArray label(int row, int col, const QByteArray &text)
{
    return rec(0x0204, w16(quint16(row)) + w16(quint16(col)) + w16(15) + w16(quint16(text.size())) + QByteArray(1, '\0')
            + text);
}
// A 32-bit index into the workbook's shared strings. The builder accepts any index, so a test can
// point past the list.
QByteArray labelSst(int row, int col, quint32 index)
{
    return rec(0x00FD, w16(quint16(row)) + w16(quint16(col)) + w16(15) + w32(index));
}
// A TRUE/FALSE cell, or an error cell with its code.
QByteArray boolErr(int row, int col, quint8 value, bool error)
{
    return rec(0x0205, w16(quint16(row)) + w16(quint16(col)) + w16(15) + QByteArray(1, char(value))
            + QByteArray(1, char(error)));
}
// Row, first column and last column, then fixed height and option fields that the tests don't
// vary.
QByteArray rowRecord(int row, int first, int last)
{
    return rec(0x0208, w16(quint16(row)) + w16(quint16(first)) + w16(quint16(last)) + w16(400) + w32(0) + w16(0x0140)
            + w16(15));
}
// Rows take 32 bits and columns 16. Each 'after' bound is one past the last row or column.
QByteArray dimensions(int firstRow, int rowAfter, int firstCol, int colAfter)
{
    return rec(0x0200, w32(quint32(firstRow)) + w32(quint32(rowAfter)) + w16(quint16(firstCol)) + w16(quint16(colAfter))
            + w16(0));
}
// A formula: cached result (8 bytes), options, tokens.
QByteArray formula(int row, int col, const QByteArray &result, quint16 options, const QByteArray &tokens)
{
    return rec(0x0006, w16(quint16(row)) + w16(quint16(col)) + w16(15) + result + w16(options) + w32(0)
            + w16(quint16(tokens.size())) + tokens);
}
// Fixed cached results. Each row that uses textResult follows the formula with a STRING record;
// the errorResult rows have none.
QByteArray textResult() { return QByteArray::fromHex("000000000000ffff"); }
QByteArray errorResult() { return QByteArray::fromHex("020000000000ffff"); }
QByteArray stringRecord(const QByteArray &text) { return rec(0x0207, w16(quint16(text.size())) + QByteArray(1, '\0') + text); }
// The total and unique counts are both the list size. Each string is its byte length, a zero byte
// and its bytes, all in one record.
QByteArray sstOf(const QList<QByteArray> &strings)
{
    QByteArray body = w32(quint32(strings.size())) + w32(quint32(strings.size()));
    for (const QByteArray &s : strings)
        body += w16(quint16(s.size())) + QByteArray(1, '\0') + s;
    return rec(0x00FC, body);
}
// Some cells of a PLU table, so the bounded sheet has something to keep.
QByteArray tableCells()
{
    return rowRecord(3, 0, 8) + label(3, 1, "APPLE") + num(3, 5, 12.5) + label(0, 0, "Shop")
        + rec(0x00E5, w16(1) + w16(0) + w16(1) + w16(0) + w16(3));
}

// Puts the stream into a compound file as its 'Workbook' stream, which is the form the loader
// reads from disk.
QByteArray fileOf(const QByteArray &stream)
{
    CompoundFileWriter w;
    w.addStream(QStringLiteral("Workbook"), stream);
    return w.build();
}

} // namespace

// Opening for the PLU table reads of the worksheets shown only the cells the
// table keeps. What the sheets show and what Open says must not change:
// each workbook here is opened whole (the old way, the oracle) and bounded,
// and the sheets, the errors and the counts of filled cells past the table
// and of the rows below it that hold one must agree.
class TstTableBound : public QObject
{
    Q_OBJECT

private slots:
    // The same screen metrics as the other sheet tests, fixed before any open.
    void initTestCase()
    {
        ScreenMetrics::setCharWidth(8);
        ScreenMetrics::setPixelsPerInch(96);
    }

    // past is the expected count of filled cells past the table in the first sheet, or −1 when
    // both opens must fail with the same error.
    void sameAsWholeOpen_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<int>("past"); // filled cells past the table

        // (600 − 268) × 8 = 2656: eight filled cells for each of the 332 rows past the table.
        QTest::newRow("large workbook") << LargeWorkbook::stream(600) << (600 - 268) * 8;
        QTest::newRow("within the table") << LargeWorkbook::stream(200) << 0;
        // The last record at a place decides. Row 300 ends blank, 301 as the number 2, 302 as
        // empty text and 303 as the number 4, so only rows 301 and 303 count, giving 2.
        QTest::newRow("later record replaces earlier")
            << book(QByteArray(), {tableCells() + num(300, 0, 1) + blank(300, 0) + blank(301, 0) + num(301, 0, 2)
                                   + num(302, 1, 3) + label(302, 1, "") + label(303, 9, "x") + num(303, 9, 4)})
            << 2;
        // The MULRK of row 5 runs from column 6 to 10, and three of those columns are past column
        // 7. The MULBLANK over row 6, columns 6 to 10, blanks the number at (6, 9), so 3 filled
        // cells remain.
        QTest::newRow("MULRK and MULBLANK across the bound")
            << book(QByteArray(),
                   {tableCells() + num(6, 9, 5)
                       + rec(0x00BD, w16(5) + w16(6) + (w16(15) + w32(0x0A)).repeated(5) + w16(10))
                       + rec(0x00BE, w16(6) + w16(6) + w16(15).repeated(5) + w16(10))})
            << 3;
        // Rows 300, 304 and 305 count, holding 'x', 'y' and 'x'. The empty shared string, the
        // empty label and the index 9, past the two strings, do not count.
        QTest::newRow("shared strings past the table")
            << book(sstOf({"x", ""}), {tableCells() + labelSst(300, 0, 0) + labelSst(301, 0, 1) + labelSst(302, 0, 9)
                                          + label(303, 0, "") + label(304, 0, "y") + labelSst(305, 8, 0)})
            << 3;
        QTest::newRow("formulas past the table")
            << book(QByteArray(),
                   {tableCells() + formula(300, 0, textResult(), 0, QByteArray::fromHex("1e0100")) + stringRecord("")
                       + formula(301, 0, QByteArray::fromHex("0000000000000440"), 0, QByteArray::fromHex("1e0200"))
                       + formula(302, 0, textResult(), 0, QByteArray::fromHex("1e0100")) + stringRecord("ok")
                       + formula(303, 0, errorResult(), 0, QByteArray::fromHex("1e0300"))
                       + formula(304, 1, textResult(), 0x08, QByteArray::fromHex("01") + w16(304) + w16(1))
                       + rec(0x04BC, w16(304) + w16(304) + QByteArray::fromHex("0101") + QByteArray::fromHex("00000300")
                             + QByteArray::fromHex("1e0500"))
                       + stringRecord("")
                       + formula(305, 0, errorResult(), 0, QByteArray()) + formula(306, 0, errorResult(), 0,
                           QByteArray::fromHex("1e0700")) + num(306, 0, 1) + num(307, 0, 1)
                       + formula(307, 0, errorResult(), 0, QByteArray::fromHex("1e0700"))
                       // Refers to a shared formula the sheet does not have: no text, not filled.
                       + formula(308, 0, errorResult(), 0x08, QByteArray::fromHex("01") + w16(300) + w16(0))})
            << 8;
        QTest::newRow("dimensions narrower than the cells")
            << book(QByteArray(), {dimensions(0, 400, 0, 8) + tableCells() + num(300, 0, 1) + num(300, 9, 1)
                                   + num(500, 0, 1)})
            << 1;
        QTest::newRow("columns past 255 and ROW records alone")
            << book(QByteArray(), {tableCells() + num(5, 300, 1) + num(300, 300, 1) + rowRecord(1000, 0, 12)
                                   + rowRecord(270, 2, 1)})
            << 0;
        // Only three sheets become GridSheets, yet the fourth is still parsed, as the
        // damaged-fourth-sheet row shows. past counts only the first sheet's cell at row 400.
        QTest::newRow("second and third sheets within the table too, the fourth read and checked")
            << book(QByteArray(), {tableCells() + num(400, 2, 1), tableCells() + num(400, 2, 1) + num(5, 20, 2),
                                   num(1, 1, 1) + label(2000, 30, "far"), num(4000, 3, 1) + label(5, 5, "x")})
            << 1;
        // Past the table lie the number at row 300 and the one at column 12, hence 2. The column
        // widths and merged areas cross the edge, and dump must agree on them.
        QTest::newRow("merged areas and column widths across the table's edge")
            << book(QByteArray(), {tableCells() + num(300, 0, 1) + num(10, 12, 2)
                                   + rec(0x007D, w16(6) + w16(12) + w16(20 * 256) + w16(15) + w16(0) + w16(0))
                                   + rec(0x00E5, w16(2) + w16(260) + w16(280) + w16(0) + w16(1) + w16(5) + w16(5)
                                                     + w16(6) + w16(10))})
            << 2;
        // A cell that comes before its row's ROW record still counts, giving 1.
        QTest::newRow("cells before the ROW records of their block")
            << book(QByteArray(), {num(300, 0, 1) + rowRecord(300, 0, 1) + tableCells()}) << 1;

        // Damaged books: the bounded open refuses them as the whole one does.
        QTest::newRow("second ROW record of a row past the table")
            << book(QByteArray(), {tableCells() + rowRecord(300, 0, 1) + rowRecord(300, 0, 2)}) << -1;
        QTest::newRow("cell record too short past the table")
            << book(QByteArray(), {tableCells() + rec(0x0203, QByteArray::fromHex("2c0100"))}) << -1;
        QTest::newRow("NUMBER cut short past the table")
            << book(QByteArray(), {tableCells() + rec(0x0203, w16(300) + w16(0) + w16(15) + w16(0))}) << -1;
        QTest::newRow("LABEL text cut short past the table")
            << book(QByteArray(), {tableCells() + rec(0x0204, w16(300) + w16(0) + w16(15) + w16(10) + QByteArray(1, '\0')
                                                              + "abc")})
            << -1;
        QTest::newRow("MULRK span not matching its body past the table")
            << book(QByteArray(), {tableCells() + rec(0x00BD, w16(300) + w16(0) + w16(15) + w32(2) + w16(4))}) << -1;
        QTest::newRow("damaged fourth sheet")
            << book(QByteArray(), {tableCells(), QByteArray(), QByteArray(), rowRecord(1, 0, 1) + rowRecord(1, 0, 1)})
            << -1;
        QTest::newRow("shared string cut short")
            << book(rec(0x00FC, w32(1) + w32(1) + w16(9) + QByteArray(1, '\0') + "abc"), {tableCells()}) << -1;
        QTest::newRow("STRING after a cell past the table")
            << book(QByteArray(), {tableCells() + num(300, 0, 1) + stringRecord("x")}) << -1;
    }
    // Each row is opened twice from the same file. The errors must match first, and a failure is
    // expected exactly when past is negative.
    void sameAsWholeOpen()
    {
        QFETCH(QByteArray, stream);
        QFETCH(int, past);
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("book.xls"));
        writeFile(path, fileOf(stream));

        const Opened whole = open(path, false);
        const Opened bounded = open(path, true);
        QCOMPARE(bounded.error, whole.error);
        QCOMPARE(!whole.error.isEmpty(), past < 0);
        if (past < 0)
            return;
        QCOMPARE(bounded.count, whole.count);
        QCOMPARE(bounded.sheets.size(), whole.sheets.size());
        QVERIFY(!whole.sheets.empty());
        // Inside the bounds both opens must give identical lines; outside them, the bounded sheet
        // holds nothing and only counts.
        QCOMPARE(dump(*bounded.sheets[0], TableCols, TableRows), dump(*whole.sheets[0], TableCols, TableRows));
        QCOMPARE(bounded.sheets[0]->filledCellsOutside(TableCols, TableRows), 0);
        QCOMPARE(bounded.past, whole.sheets[0]->filledCellsOutside(TableCols, TableRows));
        QCOMPARE(bounded.rowsPast, whole.sheets[0]->filledRowsFrom(TableRows));
        QCOMPARE(bounded.past, past);
        // The other sheets shown keep the same columns and rows, and count
        // the rest.
        QCOMPARE(bounded.otherPast.size(), whole.sheets.size() - 1);
        for (size_t i = 1; i < whole.sheets.size(); ++i) {
            QCOMPARE(dump(*bounded.sheets[i], TableCols, TableRows), dump(*whole.sheets[i], TableCols, TableRows));
            QCOMPARE(bounded.sheets[i]->filledCellsOutside(TableCols, TableRows), 0);
            QCOMPARE(bounded.otherPast[i - 1], whole.sheets[i]->filledCellsOutside(TableCols, TableRows));
        }
    }

    // The kept cells and the count past the table, next to what xlrd reads
    // from the same workbook: its shared strings cross many CONTINUE
    // records, some in the middle of a string, some UTF-16.
    void fileChangedWhileReadIsRefused_data()
    {
        // An empty change is the control: the file stays as it is, and the open must succeed.
        QTest::addColumn<QString>("change");
        QTest::newRow("untouched") << "";
        QTest::newRow("appended") << "append";
        QTest::newRow("cut short") << "truncate";
        QTest::newRow("rewritten, same size") << "rewrite";
    }

    // Another program writes the workbook while it is read: the open is
    // refused with the reason, whatever the reader made of the bytes, and
    // no sheet is made.
    void fileChangedWhileReadIsRefused()
    {
        QFETCH(QString, change);
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("book.xls"));
        const QByteArray bytes = LargeWorkbook::file(3000);
        writeFile(path, bytes);
        SheetExcel::TableBound table;
        table.cols = TableCols;
        table.rows = TableRows;
        // For the control, changed starts true, so the callback never touches the file.
        bool changed = change.isEmpty();
        // Called during the read. Its first call changes the file once, and every call returns
        // true.
        table.progress = [&](qint64, qint64) {
            if (changed)
                return true;
            changed = true;
            QFile f(path);
            if (change == QLatin1String("append")) {
                f.open(QIODevice::Append);
                f.write(QByteArray(512, '\0'));
            } else if (change == QLatin1String("truncate")) {
                // Halves the file.
                f.resize(bytes.size() / 2);
            } else {
                // The same bytes again, by a writer a moment later: the
                // clock that stamps files may not have moved in a few
                // milliseconds, so the later time is set as such a writer's.
                f.open(QIODevice::ReadWrite);
                f.write(bytes);
                f.flush();
                f.setFileTime(QDateTime::currentDateTime().addSecs(2), QFileDevice::FileModificationTime);
            }
            return true;
        };
        int made = 0;
        QString error;
        try {
            std::vector<std::unique_ptr<GridSheet>> sheets;
            SheetExcel::LoadFromExcel(path, [&] {
                ++made;
                sheets.push_back(std::make_unique<GridSheet>());
                return sheets.back().get();
            }, &table);
        } catch (const XlsError &e) {
            error = e.message();
        }
        // For a change, this proves the callback ran at least once while the file was being read.
        QVERIFY(changed);
        if (change.isEmpty()) {
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QVERIFY(made > 0);
            return;
        }
        QCOMPARE(error, QStringLiteral("Cannot read %1: it changed while it was read; another program may still be "
                                       "writing it").arg(path));
        QCOMPARE(made, 0);
    }

    // counted holds one count for each sheet the loader reads; inTable lists workbook (column,
    // row) places in the first sheet's table.
    void trueFalseAndErrorCellsAreCounted_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<int>>("counted");   // for each sheet read
        QTest::addColumn<QList<QPoint>>("inTable"); // their places in the first sheet's table
        // xlrd wants the cells' XF records.
        const QByteArray xfs = rec(0x00E0, QByteArray(20, '\0')).repeated(16);
        // The first sheet has four such cells: two inside the table at (6, 3) and (3, 4), one at
        // row 300 and one at column 9. The second sheet has one and the third none. The fourth
        // sheet's error cell is not counted, because only three sheets are read.
        QTest::newRow("in the table and past it, on every sheet read")
            << fileOf(book(xfs,
                   {tableCells() + boolErr(3, 6, 1, false) + boolErr(4, 3, 0x2A, true) + boolErr(300, 0, 0, false)
                           + boolErr(5, 9, 0x07, true),
                       boolErr(0, 0, 1, false), num(1, 1, 1), boolErr(0, 0, 0x17, true)}))
            << QList<int>{4, 1, 0} << QList<QPoint>{{6, 3}, {3, 4}};
        QTest::newRow("none") << fileOf(book(xfs, {tableCells()})) << QList<int>{0} << QList<QPoint>{};
        // Written by python3-xlwt.
        const QString fixtures =
            qEnvironmentVariable("ZQ_SOURCE_DIR") + QStringLiteral("/plutool/workbook/tests/fixtures/");
        // Places of the fixtures' TRUE/FALSE and error cells inside the table.
        const QList<QPoint> fixtureTable{{6, 3}, {3, 4}, {7, 5}};
        QTest::newRow("true-false-errors.xls")
            << readAll(fixtures + QStringLiteral("true-false-errors.xls")) << QList<int>{5} << fixtureTable;
        QTest::newRow("true-false-errors-two-sheets.xls")
            << readAll(fixtures + QStringLiteral("true-false-errors-two-sheets.xls")) << QList<int>{5, 2}
            << fixtureTable;
    }

    // TRUE/FALSE and error cells are read as empty ones and counted on
    // every sheet read, in the PLU table and past it, so Open and a save
    // over the file can name them; xlrd counts the same cells.
    void trueFalseAndErrorCellsAreCounted()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<int>, counted);
        QFETCH(QList<QPoint>, inTable);
        QVERIFY(!file.isEmpty());
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("book.xls"));
        writeFile(path, file);
        const Opened ours = open(path, true);
        QVERIFY2(ours.error.isEmpty(), qPrintable(ours.error));
        // The bound's per-sheet counts, compared whole as a list.
        QCOMPARE(QList<int>(ours.boolErr.begin(), ours.boolErr.end()), counted);
        for (const QPoint &p : inTable) {
            // Grid coordinates add one for the headings, so (6, 3) is checked at grid (7, 4). That
            // cell must hold no value and show nothing.
            QVERIFY(!ours.sheets[0]->value(p.x() + 1, p.y() + 1).isValid());
            QVERIFY(ours.sheets[0]->displayText(p.x() + 1, p.y() + 1).isEmpty());
        }
        // Without xlrd the test ends here and still passes.
        if (!Peers::hasPythonModule(QStringLiteral("xlrd")))
            return;
        // Counts boolean and error cells in the first three sheets, the ones the loader reads.
        const QString out = Peers::runPython(QStringLiteral(
            "import sys, xlrd\n"
            "for s in xlrd.open_workbook(sys.argv[1]).sheets()[:3]:\n"
            "  print(sum(1 for r in range(s.nrows) for c in range(s.ncols)\n"
            "            if s.cell_type(r, c) in (xlrd.XL_CELL_BOOLEAN, xlrd.XL_CELL_ERROR)))\n"),
            {path});
        QVERIFY2(!out.startsWith(QLatin1String("ERROR")), qPrintable(out));
        QList<int> xlrdCounted;
        for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            xlrdCounted << line.toInt();
        QCOMPARE(xlrdCounted, counted);
    }

    // The same large workbook is read by xlrd and by the bounded open. Every number and text
    // inside the table must agree, and the cells past the table must be counted alike.
    void keptCellsAsXlrdReadsThem()
    {
        if (!Peers::hasPythonModule(QStringLiteral("xlrd")))
            QSKIP("python3-xlrd is not installed");
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("large.xls"));
        writeFile(path, LargeWorkbook::file(3000));

        // One line per kept cell (row, column, n or s, value), then the filled
        // cells past the table.
        const QString script = QStringLiteral(
            "import sys, json, xlrd\n"
            "s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
            "past = 0\n"
            "for r in range(s.nrows):\n"
            "  for c in range(s.ncols):\n"
            "    cell = s.cell(r, c)\n"
            "    filled = cell.ctype not in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK) and cell.value != ''\n"
            "    if r < 268 and c < 8:\n"
            "      if cell.ctype == xlrd.XL_CELL_NUMBER: print(r, c, 'n', repr(cell.value))\n"
            "      elif cell.ctype == xlrd.XL_CELL_TEXT: print(r, c, 's', json.dumps(cell.value))\n"
            "    elif filled: past += 1\n"
            "print('past', past)\n");
        const QString out = Peers::runPython(script, {path});
        QVERIFY2(!out.startsWith(QLatin1String("ERROR")), qPrintable(out));

        const Opened ours = open(path, true);
        QVERIFY2(ours.error.isEmpty(), qPrintable(ours.error));
        const GridSheet &g = *ours.sheets[0];
        int kept = 0, ourKept = 0;
        for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (line.startsWith(QLatin1String("past "))) {
                QCOMPARE(ours.past, line.mid(5).toInt());
                continue;
            }
            // Fields 0–2 are the row, column and kind; section(' ', 3) keeps the rest of the line,
            // spaces and all.
            const int r = line.section(QLatin1Char(' '), 0, 0).toInt();
            const int c = line.section(QLatin1Char(' '), 1, 1).toInt();
            const QString kind = line.section(QLatin1Char(' '), 2, 2);
            const QString value = line.section(QLatin1Char(' '), 3);
            const QVariant v = g.value(c + 1, r + 1);
            if (kind == QLatin1String("n")) {
                QCOMPARE(v.type(), QVariant::Double);
                QCOMPARE(v.toDouble(), value.toDouble());
            } else {
                // Wrapping the JSON string in brackets makes it a document that QJsonDocument can
                // parse.
                const QString text = QJsonDocument::fromJson(("[" + value + "]").toUtf8()).array().at(0).toString();
                QCOMPARE(v.toString(), text);
            }
            ++kept;
        }
        // Counts every valued cell the sheet kept inside the table, so a cell that xlrd doesn't
        // list also fails the check.
        for (int r = 1; r < TableRows; ++r)
            for (int c = 1; c < TableCols; ++c)
                ourKept += g.value(c, r).isValid() ? 1 : 0;
        QCOMPARE(ourKept, kept);
        // (3000 − 268) × 8 = 21856 filled cells past the table.
        QCOMPARE(ours.past, (3000 - 268) * 8);
    }

    void extrasAsXlrdReadsThem_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("one of each") << "sheet-extras-one.xls";
        QTest::newRow("two of most") << "sheet-extras-two.xls";
    }
    // What LibreOffice saved besides the cells of the first sheet
    // (make_sheet_extras.sh), counted as xlrd reads it: notes, merged
    // areas, hyperlinks and the workbook's names; xlrd reads no drawings,
    // validations or conditional formats, which are compared with what the
    // script made.
    void extrasAsXlrdReadsThem()
    {
        QFETCH(QString, file);
        if (!Peers::hasPythonModule(QStringLiteral("xlrd")))
            QSKIP("python3-xlrd is not installed");
        const QString path = qEnvironmentVariable("ZQ_SOURCE_DIR") + QStringLiteral("/plutool/workbook/tests/fixtures/")
            + file;
        // xlrd's merged_cells give (r0, r1, c0, c1), with r1 and c1 one past the end. Printing c0
        // + 1, r0 + 1, c1, r1 turns them into inclusive grid coordinates, so rows 0–1 and columns
        // 0–2 print as '1 1 3 2'.
        const QString out = Peers::runPython(QStringLiteral(
            "import sys, xlrd\n"
            "b = xlrd.open_workbook(sys.argv[1], formatting_info=True)\n"
            "s = b.sheet_by_index(0)\n"
            "print(len(s.cell_note_map), len(s.hyperlink_list), len(b.name_obj_list))\n"
            "for r0, r1, c0, c1 in s.merged_cells: print(c0 + 1, r0 + 1, c1, r1)\n"),
            {path});
        QVERIFY2(!out.startsWith(QLatin1String("ERROR")), qPrintable(out));
        QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        const Opened ours = open(path, true);
        QVERIFY2(ours.error.isEmpty(), qPrintable(ours.error));
        const TSheetExtras &e = ours.extras;
        // The first line holds notes, hyperlinks and the workbook's names, in the order the script
        // prints them.
        QCOMPARE(QStringLiteral("%1 %2 %3").arg(e.notes).arg(e.hyperlinks).arg(e.names), lines.takeFirst());
        QStringList merges;
        // QRect's right() and bottom() are inclusive, matching the script's form.
        for (const QRect &m : e.merges)
            merges << QStringLiteral("%1 %2 %3 %4").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
        QCOMPARE(merges, lines);
        const bool two = file == QLatin1String("sheet-extras-two.xls");
        QCOMPARE(e.drawings, two ? 2 : 0);
        QCOMPARE(e.validations, 1);
        QCOMPARE(e.conditionalFormats, two ? 2 : 1);
    }
};

QTEST_MAIN(TstTableBound)
#include "tst_tablebound.moc"

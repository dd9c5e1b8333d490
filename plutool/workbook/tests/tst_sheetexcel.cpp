/*
 * Checks that grid sheets become .xls workbook records and come back unchanged from saved files.
 * Most tests build a sheet with newGrid, export it through TEjunGridExcelHelper or
 * SheetExcel::SaveToExcel, and then either inspect the helper's in-memory workbook or reopen the
 * file with load. load hands the loader a factory that makes one GridSheet for each sheet it
 * reads. Grid column 0 and row 0 are headings, so grid cell (c, r) is workbook cell (c − 1, r −
 * 1). initTestCase pins the character width and pixel density used for sizes before any test runs.
 * Damaged input is built byte by byte with StreamBuilder, and a LibreOffice fixture is checked
 * against xlrd when Python has it.
 */
#include "CompoundFileReader.h"
#include "CompoundFileWriter.h"
#include "GridSheet.h"
#include "Peers.h"
#include "ScreenMetrics.h"
#include "SheetExcel.h"
#include "StreamBuilder.h"
#include "XlsError.h"

#include <QBuffer>

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Returns a new sheet that the caller owns, and each test wraps it in a unique_ptr. The sheet's
// default font is 16-pixel Arial; roundTrip relies on that default when it expects a reopened cell
// to carry a 16-pixel font.
GridSheet *newGrid(int cols, int rows)
{
    auto *g = new GridSheet;
    g->setSize(cols, rows);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(16);
    g->setFont(f);
    return g;
}

// The loader calls the factory once for each sheet it will fill, and each call appends a fresh
// GridSheet and returns it. Ownership of every sheet passes to the caller through the list; an
// empty list means the factory was never called.
QList<GridSheet *> load(const QString &path)
{
    QList<GridSheet *> sheets;
    SheetExcel::LoadFromExcel(path, [&sheets]() {
        sheets.append(new GridSheet);
        return sheets.last();
    });
    return sheets;
}

} // namespace

// Grid sheets to workbooks and text files and back.
class TstSheetExcel : public QObject
{
    Q_OBJECT

private slots:
    // Fixed once for all tests, so every size compared below is measured against an 8-pixel
    // character and 96 pixels per inch.
    void initTestCase()
    {
        ScreenMetrics::setCharWidth(8);
        ScreenMetrics::setPixelsPerInch(96);
    }

    void oneTextCell()
    {
        std::unique_ptr<GridSheet> g(newGrid(5, 5));
        g->setValue(1, 1, QStringLiteral("A"));
        g->setValue(0, 1, QStringLiteral("heading")); // fixed column: not written
        g->setValue(1, 0, QStringLiteral("B"));        // fixed row: not written
        TEjunGridExcelHelper helper;
        helper.ExportGrid(QStringLiteral("sheet1"), *g, false);
        TWorkSheet *s = helper.workbook().Item(0);
        QCOMPARE(s->name(), QStringLiteral("sheet1"));
        // Grid (1, 1) lands at workbook (0, 0) because the heading column and row are dropped.
        QCOMPARE(s->cells().CellAt(0, 0)->id(), quint16(0x0204));
        QCOMPARE(s->cells().CellAt(0, 0)->AsText(), QStringLiteral("A"));
        // Counts every cell in every stored row, skipping row slots that hold no row. A total of 1
        // shows that neither heading cell was written.
        int cells = 0;
        for (int r = 0; r < s->cells().cells().count(); ++r)
            if (TRow *row = s->cells().cells().row(r))
                cells += int(row->cells().size());
        QCOMPARE(cells, 1);
    }

    void blanksFormatsAndPalette()
    {
        std::unique_ptr<GridSheet> g(newGrid(6, 4));
        g->setBackground(1, 1, QColor(1, 2, 3)); // empty but styled: BLANK
        g->setValue(2, 1, QString());              // empty, default look: nothing
        g->setValue(3, 1, 5.0);
        g->setFormat(3, 1, QStringLiteral(".00"));
        g->setValue(4, 1, 6.0);
        g->setFormat(4, 1, QStringLiteral(".00"));
        TEjunGridExcelHelper helper;
        helper.ExportGrid(QStringLiteral("s"), *g, false);
        TWorkSheet *s = helper.workbook().Item(0);
        // (1, 1) went out as a record of its own because of its background, while (2, 1) produced
        // no cell at all.
        QCOMPARE(s->cells().CellAt(0, 0)->id(), quint16(0x0201));
        QCOMPARE(s->cells().CellAt(1, 0), nullptr);
        // Both numbers carry the same '.00' format and no other style, so they share one XF; the
        // coloured blank needs a different one.
        QCOMPARE(s->cells().CellAt(2, 0)->xf(), s->cells().CellAt(3, 0)->xf());
        QVERIFY(s->cells().CellAt(0, 0)->xf() != s->cells().CellAt(2, 0)->xf());
        TWorkbookGlobals &gl = helper.workbook().workbook().globals();
        // The custom colour (1, 2, 3) had to be added to the palette, which marks the palette
        // modified.
        QVERIFY(gl.Palette().modified());
        const TXFRecord *xf = gl.xfs().Get(s->cells().CellAt(2, 0)->xf());
        QCOMPARE(gl.formats().StringOf(xf->format()), QStringLiteral(".00"));
        // The test pins the format index the export gives '.00': 12.
        QCOMPARE(xf->format(), quint16(12));
    }

    // Save, open, and every look and value comes back.
    void roundTrip()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("rt.xls"));
        std::unique_ptr<GridSheet> g(newGrid(9, 6));
        g->setValue(1, 1, QStringLiteral("Business Name"));
        // merge takes left, top, right and bottom, all inclusive. This call spans columns 1–2 and
        // rows 1–2, which mergedAreaAt later reports as QRect((1, 1), (2, 2)).
        g->merge(1, 1, 2, 2);
        // Non-ASCII text, so the check covers written strings keeping their characters.
        g->setValue(3, 1, QString::fromUtf8("\xE5\x95\x86\xE5\xBA\x97 Shop"));
        g->merge(3, 1, 8, 1);
        GridCell &c = g->cellRef(2, 4);
        c.value = QStringLiteral("apple");
        c.wrap = true;
        c.hAlign = Qt::AlignHCenter;
        c.vAlign = Qt::AlignTop;
        c.background = QColor(255, 255, 153);
        c.fontColor = QColor(Qt::red);
        QFont bold(QStringLiteral("Arial"));
        bold.setPixelSize(20);
        bold.setBold(true);
        bold.setItalic(true);
        c.font = bold;
        // A border is {style, colour}; an invalid QColor leaves the colour unset, so only the
        // style of this border is compared after reopening.
        c.borders[GridCell::Left] = {1, QColor()};
        c.borders[GridCell::Bottom] = {5, QColor(Qt::blue)};
        g->setValue(6, 4, 12.5);
        g->setFormat(6, 4, QStringLiteral(".00"));
        g->setValue(8, 4, 42.0);
        g->setFormat(8, 4, QStringLiteral("00000"));
        // Width 600, hidden column 7, row height 50 and a locked view at (2, 4); only the first
        // three are checked after reopening.
        g->setColWidth(3, 600);
        g->setColHidden(7, true);
        g->setRowHeight(4, 50);
        g->setLockedView(2, 4);
        SheetExcel::SaveToExcel(*g, path, QStringLiteral("sheet1"));

        const QList<GridSheet *> sheets = load(path);
        QCOMPARE(sheets.size(), 1);
        std::unique_ptr<GridSheet> h(sheets.first());
        QCOMPARE(h->name(), QStringLiteral("sheet1"));
        QCOMPARE(h->value(1, 1).toString(), QStringLiteral("Business Name"));
        QCOMPARE(h->value(3, 1).toString(), QString::fromUtf8("\xE5\x95\x86\xE5\xBA\x97 Shop"));
        // Any cell inside a merge reports the whole area: (2, 2) is the far corner of the first
        // merge, and (8, 1) is the far end of the second.
        QCOMPARE(h->mergedAreaAt(2, 2), QRect(QPoint(1, 1), QPoint(2, 2)));
        QCOMPARE(h->mergedAreaAt(8, 1), QRect(QPoint(3, 1), QPoint(8, 1)));
        QCOMPARE(h->merges().size(), 2);
        const GridCell d = h->cell(2, 4);
        QCOMPARE(d.value.toString(), QStringLiteral("apple"));
        QVERIFY(d.wrap);
        QCOMPARE(d.hAlign, Qt::Alignment(Qt::AlignHCenter));
        QCOMPARE(d.vAlign, Qt::Alignment(Qt::AlignTop));
        QCOMPARE(d.background, QColor(255, 255, 153));
        QCOMPARE(d.fontColor, QColor(Qt::red));
        QVERIFY(d.font);
        QCOMPARE(d.font->family(), QStringLiteral("Arial"));
        QCOMPARE(d.font->pixelSize(), 20);
        QVERIFY(d.font->bold() && d.font->italic());
        QCOMPARE(d.borders[GridCell::Left].style, 1);
        QCOMPARE(d.borders[GridCell::Bottom].style, 5);
        QCOMPARE(d.borders[GridCell::Bottom].color, QColor(Qt::blue));
        QCOMPARE(h->value(6, 4).toDouble(), 12.5);
        QCOMPARE(h->cell(6, 4).format, QStringLiteral(".00"));
        // displayText applies the '00000' code, which pads 42 to five digits.
        QCOMPARE(h->displayText(8, 4), QStringLiteral("00042"));
        // A new sheet has the default font, so the cell keeps the written one.
        QVERIFY(h->cell(6, 4).font);
        QCOMPARE(h->cell(6, 4).font->pixelSize(), 16);
        QCOMPARE(h->colWidth(3), 600);
        QVERIFY(h->colHidden(7));
        QCOMPARE(h->rowHeight(4), 50);
        // Only lower bounds are checked. The reopened sheet must reach column 8 and row 4, but it
        // need not keep the 9 × 6 it was made with.
        QVERIFY(h->colCount() >= 9 && h->rowCount() >= 5);
    }

    // Five sheets go into one helper and one file, S0 to S4, each holding the value i at (1, 1).
    // The loader makes only the first three.
    void fiveSheetsOpenThree()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("five.xls"));
        TEjunGridExcelHelper helper;
        for (int i = 0; i < 5; ++i) {
            std::unique_ptr<GridSheet> g(newGrid(3, 3));
            g->setValue(1, 1, double(i));
            helper.ExportGrid(QStringLiteral("S%1").arg(i), *g, false);
        }
        helper.SaveWorkbookFile(path);
        // FindSheet ignores case: 's3' finds 'S3' at index 3, and a name that isn't there gives
        // -1.
        QCOMPARE(helper.FindSheet(QStringLiteral("s3")), 3);
        QCOMPARE(helper.FindSheet(QStringLiteral("nope")), -1);
        const QList<GridSheet *> sheets = load(path);
        QCOMPARE(sheets.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(sheets[i]->name(), QStringLiteral("S%1").arg(i));
            QCOMPARE(sheets[i]->value(1, 1).toDouble(), double(i));
        }
        qDeleteAll(sheets);
    }

    // A sheet whose DIMENSIONS claim far more than it holds opens at its real size.
    void damagedDimensions()
    {
        using namespace StreamBuilder;
        // One cell record follows the hand-made DIMENSIONS record: row 2, column 1, then 0, a
        // length of 1, a zero byte and the text 'x'.
        const QByteArray sheet = hexRec(0x0200, "00000000ffffff7f0000ffff0000")
            + rec(0x0204, w16(2) + w16(1) + w16(0) + w16(1) + QByteArray(1, '\0') + "x");
        QBuffer buf;
        // book() puts the sheet stream behind empty global records, and the workbook is read from
        // memory with no file.
        buf.setData(StreamBuilder::book(QByteArray(), {sheet}));
        buf.open(QIODevice::ReadOnly);
        TEjunGridExcelHelper helper;
        helper.LoadWorkbookStream(&buf);
        GridSheet g;
        helper.ImportSheet(g, 0, 0, 0);
        // Workbook row 2, column 1 is grid (2, 3) once the heading column and row are added.
        QCOMPARE(g.value(2, 3).toString(), QStringLiteral("x"));
        // The sheet's size follows the one cell it holds, not the range that DIMENSIONS claims.
        QVERIFY(g.colCount() <= 3 && g.rowCount() <= 4);
    }

    // Formulas are not written: their cells go out as the results they
    // hold, a number as a number in its format and a text as a string.
    void formulaCellsAsValues()
    {
        std::unique_ptr<GridSheet> g(newGrid(4, 3));
        GridCell number;
        number.value = 12.5;
        number.formula = QStringLiteral("A1*2");
        number.format = QStringLiteral("0.00");
        g->setCell(1, 1, number);
        GridCell text;
        text.value = QStringLiteral("big");
        text.formula = QStringLiteral("IF(A1>5,\"big\",\"small\")");
        g->setCell(2, 1, text);
        TEjunGridExcelHelper helper;
        helper.ExportGrid(QStringLiteral("s"), *g, false);
        TWorkSheet *s = helper.workbook().Item(0);
        // Each cell holds the cached result, not the formula: 12.5 as a number and 'big' as text.
        QCOMPARE(s->cells().CellAt(0, 0)->AsNumber(), 12.5);
        QCOMPARE(s->cells().CellAt(1, 0)->AsText(), QStringLiteral("big"));
        for (const int col : {0, 1})
            QVERIFY(!s->cells().CellAt(col, 0)->IsFormula());

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("values.xls"));
        SheetExcel::SaveToExcel(*g, path, QStringLiteral("s"));
        const QList<GridSheet *> sheets = load(path);
        QCOMPARE(sheets.size(), 1);
        std::unique_ptr<GridSheet> back(sheets[0]);
        QCOMPARE(back->value(1, 1), QVariant(12.5));
        // The '0.00' format was written with the value, so 12.5 shows as 12.50.
        QCOMPARE(back->displayText(1, 1), QStringLiteral("12.50"));
        QCOMPARE(back->value(2, 1), QVariant(QStringLiteral("big")));
        // No formula survives the trip.
        QVERIFY(!back->hasFormulas());
    }

    // The clipboard's road: a range into an in-memory compound storage and
    // pasted back at another place.
    void copyAndPaste()
    {
        std::unique_ptr<GridSheet> g(newGrid(6, 6));
        g->setValue(2, 2, QStringLiteral("p"));
        g->setValue(3, 3, 7.0);
        TEjunGridExcelHelper copy;
        copy.ExportRange(QStringLiteral("EjunGrid"), *g, QRect(QPoint(2, 2), QPoint(3, 3)), 0, 0, false, QColor(), QColor());
        QBuffer stream;
        stream.open(QIODevice::ReadWrite);
        // The workbook stream is written into the buffer, then placed in a compound file as its
        // 'Workbook' stream, which is the form the paste side reads.
        copy.SaveWorkbookStream(&stream);
        CompoundFileWriter w;
        w.addStream(QStringLiteral("Workbook"), stream.data());
        CompoundFileReader storage;
        QVERIFY(storage.open(w.build()));

        TEjunGridExcelHelper paste;
        paste.LoadWorkbookStorage(storage);
        std::unique_ptr<GridSheet> target(newGrid(3, 3));
        // The range's top-left lands at (4, 5). 'p' from (2, 2) goes there, and 7 from (3, 3), one
        // column and one row further, goes to (5, 6).
        paste.ImportSheetAt(*target, 0, 4, 5);
        QCOMPARE(target->value(4, 5).toString(), QStringLiteral("p"));
        QCOMPARE(target->value(5, 6).toDouble(), 7.0);
        // The 3 × 3 target grows so that it can hold (5, 6).
        QVERIFY(target->colCount() >= 6 && target->rowCount() >= 7);
    }

    // A workbook saved by LibreOffice: every cell's value, number format and
    // protection flags as xlrd reads them, formulas as their text, numbers
    // shown in their formats, and the protected sheet.
    void libreOfficeWorkbook()
    {
        const QString path = QString::fromLocal8Bit(qgetenv("ZQ_SOURCE_DIR"))
            + QStringLiteral("/plutool/workbook/tests/fixtures/calc-formats.xls");
        // The raw workbook is opened only to check the fixture; the sheets are read separately
        // through load.
        TEjWorkbook book;
        book.LoadFile(path);
        QVERIFY(!book.Item(0)->sharedFormulas().empty()); // the fixture keeps a shared run
        const QList<GridSheet *> sheets = load(path);
        QCOMPARE(sheets.size(), 2);
        std::unique_ptr<GridSheet> calc(sheets[0]), locked(sheets[1]);
        QCOMPARE(calc->name(), QStringLiteral("Calc"));
        QCOMPARE(locked->name(), QStringLiteral("Locked"));

        // Grid column and row, the formula text the cell should carry (empty for a plain value),
        // and the text it should show in its format.
        struct Shown { int col, row; const char *formula, *text; };
        const Shown shown[] = {
            {3, 1, "A1*B1", "10"},
            {3, 3, "A3*B3", "90"}, // one of the shared run
            {3, 4, "A4*B4", "160"},
            {4, 1, "SUM(A1:A3)*2", "120"},
            {4, 3, "ROUND(AVERAGE(A1:A3),1)", "20"},
            {1, 5, "", "2026-12-31"},
            {2, 5, "", "18:30:15"},
            {3, 5, "", "12.50%"},
            {4, 5, "", "1,234.50"},
            {5, 5, "", "2.3 kg"},
            {1, 6, "", "-9,876,543.21"},
            {2, 6, "", "-50.00%"},
            {3, 6, "", "plain"},
        };
        for (const Shown &s : shown) {
            const QString where = QStringLiteral("R%1C%2").arg(s.row).arg(s.col);
            // Each failure names the cell as R<row>C<col>; the display failure also prints what
            // was shown.
            QVERIFY2(calc->cell(s.col, s.row).formula == QLatin1String(s.formula), qPrintable(where));
            QVERIFY2(calc->displayText(s.col, s.row) == QString::fromUtf8(s.text),
                qPrintable(where + QLatin1Char(' ') + calc->displayText(s.col, s.row)));
        }
        QVERIFY(!calc->isProtected());
        QVERIFY(locked->isProtected());
        QCOMPARE(locked->cell(3, 1).formula, QStringLiteral("B1*3"));
        // On the protected sheet, the model index at row 0, column 0 must not be editable, while
        // its neighbour at column 1 must be.
        const QModelIndex fixed = locked->index(0, 0), open = locked->index(0, 1);
        QVERIFY(!(locked->flags(fixed) & Qt::ItemIsEditable));
        QVERIFY(locked->flags(open) & Qt::ItemIsEditable);

        // Everything above runs without Python; only the comparison with xlrd is skipped.
        if (!Peers::hasPythonModule(QStringLiteral("xlrd")))
            QSKIP("python3-xlrd is not installed");
        // Prints one line for each non-empty cell of every sheet: the sheet name, the 0-based row
        // and column, the value (text by repr, numbers as floats), the format string and the two
        // protection flags.
        const QString script = QStringLiteral(
            "import sys, xlrd\n"
            "b = xlrd.open_workbook(sys.argv[1], formatting_info=True)\n"
            "for s in b.sheets():\n"
            "  for r in range(s.nrows):\n"
            "    for c in range(s.ncols):\n"
            "      x = s.cell(r, c)\n"
            "      if x.ctype == 0: continue\n"
            "      f = b.xf_list[x.xf_index]\n"
            "      v = repr(x.value) if x.ctype == 1 else repr(float(x.value))\n"
            "      print(s.name, r, c, v, b.format_map[f.format_key].format_str,\n"
            "            f.protection.cell_locked, f.protection.formula_hidden)\n");
        const QString want = Peers::runPython(script, {path});
        QVERIFY2(!want.startsWith(QLatin1String("ERROR")), qPrintable(want));
        QString got;
        // Builds the same lines from the opened sheets. Grid coordinates are reduced by one to
        // drop the headings, text is wrapped in single quotes as repr does, numbers get 17
        // significant digits, and an empty format is named General as xlrd names it.
        for (GridSheet *g : {calc.get(), locked.get()}) {
            for (int r = 1; r < g->rowCount(); ++r) {
                for (int c = 1; c < g->colCount(); ++c) {
                    const GridCell x = g->cell(c, r);
                    if (!x.value.isValid())
                        continue;
                    const QString v = x.value.type() == QVariant::String
                        ? QLatin1Char('\'') + x.value.toString() + QLatin1Char('\'')
                        : QString::number(x.value.toDouble(), 'g', 17);
                    got += QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n").arg(g->name()).arg(r - 1).arg(c - 1).arg(v,
                        x.format.isEmpty() ? QStringLiteral("General") : x.format).arg(int(x.locked)).arg(int(x.hidden));
                }
            }
        }
        // xlrd writes floats by repr: the shortest form that reads back.
        QString peer;
        // xlrd's numbers are reprinted in the same way so that both sides agree on digits: repr
        // gives 0.1, which becomes 0.10000000000000001 here just as on the sheet side. Quoted text
        // is left as it is.
        for (const QString &line : want.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            QStringList f = line.split(QLatin1Char(' '));
            if (!f[3].startsWith(QLatin1Char('\'')))
                f[3] = QString::number(f[3].toDouble(), 'g', 17);
            peer += f.join(QLatin1Char(' ')) + QLatin1Char('\n');
        }
        QCOMPARE(got, peer);
    }
};

QTEST_MAIN(TstSheetExcel)
#include "tst_sheetexcel.moc"

/*
 * Writes a workbook with this program, saves it to a temporary file and reads it back. The test
 * also checks the XlsError messages for a file that is not a workbook and for a missing file. It
 * then reads .xls files produced by external programs: LibreOffice converts a CSV file and a flat
 * ODS document written here, and a script using the Python xlwt module writes another. Sheet
 * names, cells, formula text, merged ranges and column widths are compared with what was written.
 * Each external-program part is skipped when its tool is not installed.
 */
#include "EjWorkbook.h"
#include "Peers.h"
#include "ScreenMetrics.h"
#include "XlsError.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

QString textAt(TWorkSheet *s, int col, int row)
{
    TCellRecord *c = s ? s->cells().CellAt(col, row) : nullptr;
    return c ? c->AsText() : QStringLiteral("<none>");
}

} // namespace

// The Excel 97 reader on files made by this program and by real peers.
class TstXlsReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ScreenMetrics::setCharWidth(8);
        // The pixel-based expectations depend on these values, such as 600 for a 40 px row and 160
        // px for a column of 20 characters.
        ScreenMetrics::setPixelsPerInch(96);
    }

    void ownFileRoundTrip()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("own.xls"));
        {
            TEjWorkbook book;
            book.ApplyStandardContent();
            TEjWorksheet s(book.AddSheet(), book.charWidth());
            s.SetName(QString::fromUtf8("\xE5\x95\x86\xE5\x93\x81"));
            // Arguments are column, row, xf and value, as the reads below show: the number added
            // at (1, 0) is read back with CellAt(1, 0).
            s.AddText(0, 0, 15, QStringLiteral("Name"));
            s.AddNumber(1, 0, 15, 12.5);
            // Empty text at column 2, row 3; it comes back as a record with id 0x0201, not as a
            // text cell.
            s.AddText(2, 3, 15, QString());
            // 40 px at 96 dpi is 30 points, and 30 × 20 gives the 600 height units checked below.
            s.SetRowHeight(3, 40);
            // The range reads back as TCellRange{1, 2, 0, 1}, so its fields are in a different
            // order from the arguments given here.
            s.AddMergedRange(0, 1, 2, 1);
            s.ColumnInfo(2).widthPixels = 100;
            s.ColumnInfo(3).widthPixels = 100;
            s.ColumnInfo(3).Hidden(true);
            TEjWorksheet s2(book.AddSheet(), book.charWidth());
            s2.SetName(QStringLiteral("Two"));
            // A cell at column 5, row 70 of the second sheet.
            s2.AddText(5, 70, 15, QStringLiteral("far"));
            book.SaveFile(path);
        }
        TEjWorkbook book;
        book.LoadFile(path);
        QCOMPARE(book.Count(), 2);
        TWorkSheet *s = book.Item(0);
        QCOMPARE(s->name(), QString::fromUtf8("\xE5\x95\x86\xE5\x93\x81"));
        QCOMPARE(book.Item(1)->name(), QStringLiteral("Two"));
        QCOMPARE(textAt(s, 0, 0), QStringLiteral("Name"));
        QCOMPARE(s->cells().CellAt(1, 0)->AsNumber(), 12.5);
        QCOMPARE(s->cells().CellAt(2, 3)->id(), quint16(0x0201));
        QCOMPARE(s->cells().rows().Get(3)->height(), quint16(600)); // 40 px at 96 dpi
        // Row 0 holds cells in columns 0 and 1, so its last column is 1.
        QCOMPARE(s->cells().rows().Get(0)->lastColumn(), quint16(1));
        QCOMPARE(s->cells().merged().count(), 1);
        QCOMPARE(s->cells().merged().range(0), (TCellRange{1, 2, 0, 1}));
        // Only columns 2 and 3 were given widths. Entry 0 is column 2 (visible) and entry 1 is
        // column 3 (hidden).
        QCOMPARE(s->columns().count(), 2);
        QCOMPARE(s->columns().at(0).widthPixels, 100);
        QVERIFY(!s->columns().at(0).hidden());
        QVERIFY(s->columns().at(1).hidden());
        QCOMPARE(textAt(book.Item(1), 5, 70), QStringLiteral("far"));
        QCOMPARE(book.workbook().globals().fonts().count(), 6);
        QCOMPARE(book.workbook().globals().xfs().count(), 21);
    }

    void notAWorkbook()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("x.xls"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A tab-separated text file with an .xls name; the reader refuses it because it is not a
        // compound file.
        f.write("name\tprice\r\n");
        f.close();
        TEjWorkbook book;
        try {
            book.LoadFile(path);
            QFAIL("loaded");
        } catch (const XlsError &e) {
            QCOMPARE(e.message(), QStringLiteral("The file is not a compound file."));
        }
        try {
            // The same book object is used again after the failed load, now with a path that does
            // not exist.
            book.LoadFile(tmp.filePath(QStringLiteral("missing.xls")));
            QFAIL("loaded");
        } catch (const XlsError &e) {
            QVERIFY(e.message().startsWith(QStringLiteral("Cannot open")));
        }
    }

    // Files from LibreOffice (shared strings, RK and MULRK numbers, formulas
    // with number and string results, several sheets) and from xlwt.
    void peerFiles()
    {
        QTemporaryDir tmp;
        const QString csv = tmp.filePath(QStringLiteral("plain.csv"));
        const QString fods = tmp.filePath(QStringLiteral("multi.fods"));
        {
            QFile f(csv);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("code,name,price\n1,apple,2.5\n2,pear,-0.1\n");
        }
        {
            // These lambdas build the cells and rows of a flat ODS document: numbers, text, and
            // formulas in the "of:" namespace.
            auto cell = [](const char *v) {
                return QByteArray("<table:table-cell office:value-type=\"float\" office:value=\"") + v + "\"/>";
            };
            auto text = [](const QByteArray &t) {
                return "<table:table-cell office:value-type=\"string\"><text:p>" + t + "</text:p></table:table-cell>";
            };
            auto formula = [](const char *f) { return QByteArray("<table:table-cell table:formula=\"") + f + "\"/>"; };
            auto row = [](const QByteArray &cells) { return "<table:table-row>" + cells + "</table:table-row>"; };
            QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
                "xmlns:of=\"urn:oasis:names:tc:opendocument:xmlns:of:1.2\" office:version=\"1.2\" "
                "office:mimetype=\"application/vnd.oasis.opendocument.spreadsheet\"><office:body><office:spreadsheet>";
            x += "<table:table table:name=\"Prices\">";
            // The numbers 1, 2 and 3 give SUM = 6 and A1*2+B1 = 1*2+2 = 4, the cached results
            // checked below.
            x += row(cell("1") + cell("2") + cell("3") + formula("of:=SUM([.A1:.C1])") + formula("of:=[.A1]*2+[.B1]"));
            // "&amp;" is the XML escape for "&", so the formula joins A2 and B2 into "applekg".
            x += row(text("apple") + text("kg") + text("kg") + cell("0.1") + formula("of:=[.A2]&amp;[.B2]"));
            x += row(cell("1.5") + cell("-7") + cell("100000"));
            x += "</table:table><table:table table:name=\"\xE5\x90\x8D\xE7\xA7\xB0\">";
            x += row(text("kg") + cell("42"));
            x += "</table:table><table:table table:name=\"Third\">" + row(text("x")) + "</table:table>";
            x += "</office:spreadsheet></office:body></office:document>\n";
            QFile f(fods);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(x);
        }
        if (Peers::soffice().isEmpty())
            QSKIP("LibreOffice is not installed");
        QString log;
        // Both files are converted to xls in the temporary directory; on failure the conversion
        // log is shown.
        QVERIFY2(Peers::convert({csv, fods}, QStringLiteral("xls"), tmp.path(), Peers::profileDir(), &log),
            qPrintable(log));

        TEjWorkbook plain;
        // The output keeps the base name of its source file, so plain.csv becomes plain.xls.
        plain.LoadFile(tmp.filePath(QStringLiteral("plain.xls")));
        QCOMPARE(plain.Count(), 1);
        TWorkSheet *p = plain.Item(0);
        QCOMPARE(textAt(p, 0, 0) + textAt(p, 1, 0) + textAt(p, 2, 0), QStringLiteral("codenameprice"));
        QCOMPARE(p->cells().CellAt(0, 1)->AsNumber(), 1.0);
        QCOMPARE(textAt(p, 1, 2), QStringLiteral("pear"));
        QCOMPARE(p->cells().CellAt(2, 1)->AsNumber(), 2.5);
        QCOMPARE(p->cells().CellAt(2, 2)->AsNumber(), -0.1);

        TEjWorkbook multi;
        multi.LoadFile(tmp.filePath(QStringLiteral("multi.xls")));
        QCOMPARE(multi.Count(), 3);
        QCOMPARE(multi.Item(0)->name(), QStringLiteral("Prices"));
        QCOMPARE(multi.Item(1)->name(), QString::fromUtf8("\xE5\x90\x8D\xE7\xA7\xB0"));
        QCOMPARE(multi.Item(2)->name(), QStringLiteral("Third"));
        TWorkSheet *s = multi.Item(0);
        // The texts apple, kg and x give at least 3 distinct shared strings.
        QVERIFY(multi.workbook().globals().strings().count() >= 3); // apple, kg, x ... shared
        for (int c = 0; c < 3; ++c)
            QCOMPARE(s->cells().CellAt(c, 0)->AsNumber(), double(c + 1));
        auto *sum = dynamic_cast<TFormulaRecord *>(s->cells().CellAt(3, 0));
        QVERIFY(sum);
        QCOMPARE(sum->AsNumber(), 6.0);
        QCOMPARE(multi.workbook().FormulaText(*sum), QStringLiteral("SUM(A1:C1)"));
        auto *calc = dynamic_cast<TFormulaRecord *>(s->cells().CellAt(4, 0));
        QVERIFY(calc);
        QCOMPARE(calc->AsNumber(), 4.0);
        QCOMPARE(multi.workbook().FormulaText(*calc), QStringLiteral("A1*2+B1"));
        auto *join = dynamic_cast<TFormulaRecord *>(s->cells().CellAt(4, 1));
        QVERIFY(join);
        QCOMPARE(join->AsText(), QStringLiteral("applekg"));
        QCOMPARE(multi.workbook().FormulaText(*join), QStringLiteral("A2&B2"));
        QCOMPARE(textAt(s, 0, 1), QStringLiteral("apple"));
        QCOMPARE(textAt(s, 2, 1), QStringLiteral("kg"));
        QCOMPARE(s->cells().CellAt(3, 1)->AsNumber(), 0.1);
        QCOMPARE(s->cells().CellAt(0, 2)->AsNumber(), 1.5);
        QCOMPARE(s->cells().CellAt(1, 2)->AsNumber(), -7.0);
        QCOMPARE(s->cells().CellAt(2, 2)->AsNumber(), 100000.0);
        QCOMPARE(textAt(multi.Item(1), 0, 0), QStringLiteral("kg"));
        QCOMPARE(multi.Item(1)->cells().CellAt(1, 0)->AsNumber(), 42.0);
        QCOMPARE(textAt(multi.Item(2), 0, 0), QStringLiteral("x"));

        // When xlwt is missing the test skips here, after the LibreOffice checks have already run.
        if (!Peers::hasPythonModule(QStringLiteral("xlwt")))
            QSKIP("python3-xlwt is not installed");
        const QString xlwtFile = tmp.filePath(QStringLiteral("xlwt.xls"));
        const QString script = QStringLiteral(
            "import sys, xlwt\n"
            "b = xlwt.Workbook()\n"
            "s = b.add_sheet('Made')\n"
            "s.write(0, 0, 'text'); s.write(0, 1, 2.25); s.write(0, 2, 7)\n"
            "s.write(1, 0, xlwt.Formula('A1&\"!\"')); s.write(1, 1, xlwt.Formula('B1*2+C1'))\n"
            "s.write_merge(3, 4, 0, 2, 'merged')\n"
            "s.col(1).width = 256 * 20\n"
            "b.add_sheet('Second').write(2, 3, u'\\u5546')\n"
            "b.save(sys.argv[1])\n");
        const QString out = Peers::runPython(script, {xlwtFile});
        // Output that starts with "ERROR" means the script failed, and it is shown as the failure
        // message.
        QVERIFY2(!out.startsWith(QLatin1String("ERROR")), qPrintable(out));
        TEjWorkbook made;
        made.LoadFile(xlwtFile);
        QCOMPARE(made.Count(), 2);
        TWorkSheet *m = made.Item(0);
        QCOMPARE(m->name(), QStringLiteral("Made"));
        QCOMPARE(textAt(m, 0, 0), QStringLiteral("text"));
        QCOMPARE(m->cells().CellAt(1, 0)->AsNumber(), 2.25);
        QCOMPARE(m->cells().CellAt(2, 0)->AsNumber(), 7.0);
        auto *f1 = dynamic_cast<TFormulaRecord *>(m->cells().CellAt(0, 1));
        auto *f2 = dynamic_cast<TFormulaRecord *>(m->cells().CellAt(1, 1));
        QVERIFY(f1 && f2);
        QCOMPARE(made.workbook().FormulaText(*f1), QStringLiteral("A1&\"!\""));
        QCOMPARE(made.workbook().FormulaText(*f2), QStringLiteral("B1*2+C1"));
        QCOMPARE(m->cells().merged().count(), 1);
        QCOMPARE(m->cells().merged().range(0), (TCellRange{3, 4, 0, 2}));
        QCOMPARE(textAt(m, 0, 3), QStringLiteral("merged"));
        // Find gives the index of a column's entry, or a negative value when the column has none.
        const int col1 = m->columns().Find(1);
        QVERIFY(col1 >= 0);
        // xlwt stores the width as 256 × 20 = 5120 units. With a character width of 8 this is 20 ×
        // 8 = 160 pixels.
        QCOMPARE(int(m->columns().at(col1).width), 256 * 20);
        QCOMPARE(m->columns().at(col1).widthPixels, 20 * 8);
        QCOMPARE(textAt(made.Item(1), 3, 2), QString(QChar(0x5546)));
    }
};

QTEST_MAIN(TstXlsReader)
#include "tst_xlsreader.moc"

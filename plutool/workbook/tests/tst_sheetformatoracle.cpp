// The sheet's number formatter against the texts LibreOffice shows for the
// same (format, value) cells: sheet_format_oracle.tsv, made by
// scripts/sheet-format-oracle.py. Built-in formats are taken from the
// workbook's built-in table, as a cell without a FORMAT record names them.
//
// A workbook of formulas with text results, saved by LibreOffice
// (fixtures/calc-text-formulas.xls), opened into sheets against what
// LibreOffice shows and what xlrd reads for each cell
// (text_formula_oracle.tsv, made by the same script), and saved again.
#include <QCryptographicHash>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <vector>

#include "GridSheet.h"
#include "Peers.h"
#include "SheetExcel.h"
#include "SheetFormat.h"
#include "XlsLists.h"

namespace {

// Where the tool keeps its own convention; each row says why. A built-in
// with value "*" and no text is not compared at all: LibreOffice reads that
// number another way.
struct Known
{
    // 'code' when format is a format code as written, 'builtin' when it is the number of a
    // built-in format; compared with the table's first column.
    const char *source;
    // Compared with the table's second column exactly as written.
    const char *format;
    // Compared with the table's value text exactly, such as '59.0'; '*' takes every value of that
    // format.
    const char *value;
    // What the tool shows instead of LibreOffice's text; null leaves the matching rows out of the
    // comparison.
    const char *tool;
    // No code reads this field.
    const char *reason;
};

// Reasons shared by several rows of kKnown.
const char *const kLeap = "1900 date system: serial 60 is 29 February 1900 and day 0 is 1900-01-00; "
                          "LibreOffice counts from 1899-12-30 and has no leap day";
const char *const kNegative = "1900 date system: no date or time before day 0, shown as ###";
const char *const kLastDay = "a date ends at 9999-12-31: later serials show ###, rounding never passes it";
const char *const kSecond = "rounding to the shown second (or hundredth); LibreOffice cuts the rest off";
const char *const kLocale = "locale: Chinese built-in date and time, LibreOffice shows its en-US short date or time";
const char *const kShortDate = "locale: LibreOffice's en-US short date has a four-digit year";
const char *const kNoRecord = "needs the file's FORMAT record: LibreOffice shows General without it";
const char *const kOwnCode = "LibreOffice swaps this accounting code for its locale's own (see the escaped form)";
const char *const kGeneral = "General: 15 significant digits, scientific from 1E+15 and below 0.00001, as the workbook's own";

// The whole list is searched for each table row, so when several entries match, the last one
// decides. The all-null entry ends the list, and every other entry must match at least one row of
// the table.
const Known kKnown[] = {
    {"code", "#.##", "0.0", ".", "a spreadsheet keeps the decimal point of a zero with no digits"},
    {"code", "0.00E+00", "5e-324", "4.94E-324", "the smallest subnormal to 15 digits; LibreOffice rounds its shortest form 5e-324"},
    {"code", "# ?/?", "10000000000.5", "10000000000 1/2", "LibreOffice gives up (#FMT) beyond its integer range"},
    {"code", "?/10", "0.35", "4/10", "3.5 tenths from 15 digits round up; LibreOffice sees the binary 3.4999..."},
    {"code", "General", "1000000000000000.0", "1E+15", kGeneral},
    {"code", "General", "1234567890123456.0", "1.23456789012346E+15", kGeneral},
    {"code", "General", "1.5e-06", "1.5E-06", kGeneral},
    {"code", "_(* #,##0_);_(* (#,##0);_(* \"-\"_);_(@_)", "7.0", " 7 ", kOwnCode},
    {"code", "_(* #,##0_);_(* (#,##0);_(* \"-\"_);_(@_)", "-7.0", " (7)", kOwnCode},
    {"code", "_(* #,##0_);_(* (#,##0);_(* \"-\"_);_(@_)", "0.0", " - ", kOwnCode},
    {"code", "_(* #,##0_);_(* (#,##0);_(* \"-\"_);_(@_)", "abc", " abc ", kOwnCode},
    {"code", "yyyy-mm-dd", "1.0", "1900-01-01", kLeap},
    {"code", "yyyy-mm-dd", "59.0", "1900-02-28", kLeap},
    {"code", "yyyy-mm-dd", "60.0", "1900-02-29", kLeap},
    {"code", "yyyy-mm-dd", "0.0", "1900-01-00", kLeap},
    {"code", "yyyy-mm-dd", "-1.0", "###", kNegative},
    {"code", "yyyy-mm-dd", "2958466.0", "###", kLastDay},
    {"code", "yyyy-mm-dd hh:mm:ss", "2958465.999999884", "9999-12-31 23:59:59", kLastDay},
    {"code", "h:mm:ss A/P", "0.25", "6:00:00 A", "A/P shows the letter as written; LibreOffice lowers it"},
    {"code", "h:mm:ss", "0.5000069444444445", "12:00:01", kSecond},
    {"code", "hh:mm:ss", "0.999999", "00:00:00", kSecond},
    {"code", "ss.00", "0.5000116319444444", "01.01",
        "1.005 s is a binary tie at the shown hundredth: the tool rounds it up, LibreOffice down"},
    {"code", "ss.0000000000000000000", "0.5", "00.0000000000000000000",
        "every written sub-second place is shown; LibreOffice drops some"},
    {"builtin", "14", "*", nullptr, kShortDate},
    {"builtin", "22", "*", nullptr, kShortDate},
    {"builtin", "15", "0.0", "0-Jan-00", kLeap},
    {"builtin", "16", "0.0", "0-Jan", kLeap},
    {"builtin", "17", "0.0", "Jan-00", kLeap},
    {"builtin", "15", "-1234.5", "###", kNegative},
    {"builtin", "16", "-1234.5", "###", kNegative},
    {"builtin", "17", "-1234.5", "###", kNegative},
    {"builtin", "18", "-1234.5", "###", kNegative},
    {"builtin", "19", "-1234.5", "###", kNegative},
    {"builtin", "20", "-1234.5", "###", kNegative},
    {"builtin", "21", "-1234.5", "###", kNegative},
    {"builtin", "45", "-1234.5", "###", kNegative},
    {"builtin", "46", "-1234.5", "###", kNegative},
    {"builtin", "47", "-1234.5", "###", kNegative},
    {"builtin", "5", "*", nullptr, kNoRecord},
    {"builtin", "6", "*", nullptr, kNoRecord},
    {"builtin", "7", "*", nullptr, kNoRecord},
    {"builtin", "8", "*", nullptr, kNoRecord},
    {"builtin", "41", "*", nullptr, kNoRecord},
    {"builtin", "42", "*", nullptr, kNoRecord},
    {"builtin", "43", "*", nullptr, kNoRecord},
    {"builtin", "44", "*", nullptr, kNoRecord},
    {"builtin", "27", "*", nullptr, kLocale},
    {"builtin", "28", "*", nullptr, kLocale},
    {"builtin", "29", "*", nullptr, kLocale},
    {"builtin", "30", "*", nullptr, kLocale},
    {"builtin", "31", "*", nullptr, kLocale},
    {"builtin", "32", "*", nullptr, kLocale},
    {"builtin", "33", "*", nullptr, kLocale},
    {"builtin", "34", "*", nullptr, kLocale},
    {"builtin", "35", "*", nullptr, kLocale},
    {"builtin", "36", "*", nullptr, kLocale},
    {"builtin", "50", "*", nullptr, kLocale},
    {"builtin", "51", "*", nullptr, kLocale},
    {"builtin", "52", "*", nullptr, kLocale},
    {"builtin", "53", "*", nullptr, kLocale},
    {"builtin", "54", "*", nullptr, kLocale},
    {"builtin", "55", "*", nullptr, kLocale},
    {"builtin", "56", "*", nullptr, kLocale},
    {"builtin", "57", "*", nullptr, kLocale},
    {"builtin", "58", "*", nullptr, kLocale},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

// Cells of the text-formula workbook where the sheet differs from a peer.
struct KnownCell
{
    // A one-letter cell name such as 'B7', compared with the table's first column.
    const char *cell;
    const char *shown; // what the sheet shows
    const char *kind;  // what the sheet holds when it differs from xlrd's kind, else null
    // No code reads this field.
    const char *reason;
};

// Shared by A7, B7 and B8.
const char *const kArray = "LibreOffice saves no result for an array formula and computes it again on open; "
                           "the file holds 0, as xlrd reads it";

// Each entry replaces the shown text of its row. With a kind, it also replaces the kind and makes
// the expected value equal to the shown text. The list ends with an all-null entry, and every
// other entry must match a table row.
const KnownCell kKnownCells[] = {
    {"B2", "TRUE", "text", "a boolean result is the text TRUE or FALSE; LibreOffice shows 1 in General, xlrd a bool"},
    {"C2", "", "text", "an error result is kept as empty text; LibreOffice shows the error, xlrd its code"},
    {"A7", "0", nullptr, kArray},
    {"B7", "0", nullptr, kArray},
    {"B8", "0", nullptr, kArray},
    {nullptr, nullptr, nullptr, nullptr},
};

// Test data comes from the source tree named by ZQ_SOURCE_DIR.
QString sourceFile(const char *relative)
{
    return qEnvironmentVariable("ZQ_SOURCE_DIR") + QStringLiteral("/plutool/workbook/tests/") + QLatin1String(relative);
}

// As scripts/sheet-format-oracle.py writes long texts into its tables.
QString digest(const QString &text)
{
    // A text of up to 64 characters is compared as it is. A longer one becomes its length and the
    // hex SHA-1 of its UTF-8 bytes, so a 9000-character text is compared as '9000 chars, sha1 …'.
    // The length counts UTF-16 units.
    if (text.size() <= 64)
        return text;
    return QStringLiteral("%1 chars, sha1 %2")
        .arg(text.size())
        .arg(QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex()));
}

// Sheet cell of a name like "B7": grid column and row, headings included.
QPoint gridCell(const QString &name)
{
    // Only one letter is read. 'B7' gives column 'B' − 'A' + 1 = 2 and row 7; the + 1 skips the
    // heading column, while row numbers already start at 1.
    return QPoint(name.at(0).unicode() - 'A' + 1, name.midRef(1).toInt());
}

// The vector owns each sheet the loader asks for. The returned raw pointer stays valid when the
// vector grows, because only the unique_ptr moves.
std::vector<std::unique_ptr<GridSheet>> openSheets(const QString &path)
{
    std::vector<std::unique_ptr<GridSheet>> sheets;
    SheetExcel::LoadFromExcel(path, [&sheets] {
        sheets.push_back(std::make_unique<GridSheet>());
        return sheets.back().get();
    });
    return sheets;
}

// What a sheet cell holds, in the words of the oracle table.
QString kindOf(const QVariant &value)
{
    // An invalid value is empty and a string is text; anything else, whatever its type, counts as
    // a number.
    if (!value.isValid())
        return QStringLiteral("empty");
    return value.type() == QVariant::String ? QStringLiteral("text") : QStringLiteral("number");
}

// "B3 text apple-x" for every cell that holds a value, row by row.
QString heldCells(const GridSheet &sheet)
{
    // Headings are skipped by starting at 1. Empty text is left out as if the cell were empty, so
    // an error result kept as empty text does not appear. Numbers use 17 significant digits, like
    // the Python script's '%.17g'. The letter 'A' + c − 1 only covers columns A to Z.
    QString out;
    for (int r = 1; r < sheet.rowCount(); ++r)
        for (int c = 1; c < sheet.colCount(); ++c) {
            const QVariant v = sheet.value(c, r);
            if (!v.isValid() || v.toString().isEmpty())
                continue;
            out += QStringLiteral("%1%2 %3 %4\n").arg(QChar('A' + c - 1)).arg(r).arg(kindOf(v),
                v.type() == QVariant::String ? v.toString() : QString::number(v.toDouble(), 'g', 17));
        }
    return out;
}

} // namespace

// The data functions read the oracle tables from the source tree. The text-formula workbook is
// opened once and kept in m_textSheets for all rows.
class TestSheetFormatOracle : public QObject
{
    Q_OBJECT
private slots:
    // Each table line has five tab-separated fields: source, format (or built-in number), value
    // kind, value, and the text LibreOffice shows. Blank lines and lines starting with # are
    // skipped.
    void agreesWithLibreOffice_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("shown");
        QFile file(sourceFile("sheet_format_oracle.tsv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const TFormatList builtIn;
        QSet<int> used;
        int rows = 0;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            const QStringList f = QString::fromUtf8(line).split(QLatin1Char('\t'));
            QCOMPARE(f.size(), 5);
            // A built-in number is turned into its code through a default TFormatList.
            const QString format = f[0] == QLatin1String("builtin") ? builtIn.StringOf(f[1].toInt()) : f[1];
            bool ok = true;
            // Any kind other than 'text' must parse as a double, or the row fails.
            const QVariant value = f[2] == QLatin1String("text") ? QVariant(f[3]) : QVariant(f[3].toDouble(&ok));
            QVERIFY2(ok, qPrintable(f[3]));
            QString shown = f[4];
            bool compared = true;
            // A known difference overrides the expected text; one whose tool text is null drops
            // the row altogether.
            for (int k = 0; kKnown[k].source; ++k) {
                const Known &x = kKnown[k];
                if (f[0] == QLatin1String(x.source) && f[1] == QString::fromUtf8(x.format)
                    && (f[3] == QLatin1String(x.value) || qstrcmp(x.value, "*") == 0)) {
                    compared = x.tool != nullptr;
                    shown = QString::fromUtf8(x.tool);
                    used.insert(k);
                }
            }
            if (!compared)
                continue;
            // Rows are named 'source format | value', for example 'code yyyy-mm-dd | 60.0'.
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 | %3").arg(f[0], f[1], f[3]))) << format << value << shown;
            ++rows;
        }
        // Keeps an empty or cut-short table from passing with only a few rows.
        QVERIFY(rows > 300);
        // A known difference that no longer occurs in the table is stale.
        QCOMPARE(used.size(), int(sizeof kKnown / sizeof kKnown[0]) - 1);
    }
    void agreesWithLibreOffice()
    {
        QFETCH(QString, format);
        QFETCH(QVariant, value);
        QFETCH(QString, shown);
        // Only the formatter is tested, with no sheet or workbook in between.
        QCOMPARE(SheetFormat::display(value, format), shown);
    }

    // The fields are the cell, a second field used only in the row name, the kind, the value, and
    // the shown text.
    void textFormulasAgreeWithPeers_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QFile file(sourceFile("text_formula_oracle.tsv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QSet<int> used;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            QStringList f = QString::fromUtf8(line).split(QLatin1Char('\t'));
            QCOMPARE(f.size(), 5);
            // A known cell replaces the shown text. With a kind, it also sets the kind and sets
            // the value to that text, so B2 expects the text 'TRUE' both held and shown.
            for (int k = 0; kKnownCells[k].cell; ++k) {
                const KnownCell &x = kKnownCells[k];
                if (f[0] == QLatin1String(x.cell)) {
                    f[4] = QString::fromUtf8(x.shown);
                    if (x.kind) {
                        f[2] = QLatin1String(x.kind);
                        f[3] = f[4];
                    }
                    used.insert(k);
                }
            }
            QTest::newRow(qPrintable(f[0] + QLatin1Char(' ') + f[1])) << f[0] << f[2] << f[3] << f[4];
        }
        // sizeof counts the sentinel as well, hence the − 1.
        QCOMPARE(used.size(), int(sizeof kKnownCells / sizeof kKnownCells[0]) - 1);
    }
    void textFormulasAgreeWithPeers()
    {
        QFETCH(QString, cell);
        QFETCH(QString, kind);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        // The fixture is opened on the first row and reused by the rest; cleanupTestCase frees it.
        if (m_textSheets.empty())
            m_textSheets = openSheets(sourceFile("fixtures/calc-text-formulas.xls"));
        // The fixture has exactly one sheet.
        QCOMPARE(int(m_textSheets.size()), 1);
        const GridSheet &sheet = *m_textSheets[0];
        const QPoint at = gridCell(cell);
        const QVariant held = sheet.value(at.x(), at.y());
        // Shown and text values pass through digest because the table stores long texts in that
        // form.
        QCOMPARE(digest(sheet.displayText(at.x(), at.y())), shown);
        QCOMPARE(kindOf(held), kind);
        // Numbers are compared as doubles, not as text.
        if (kind == QLatin1String("number"))
            QCOMPARE(held.toDouble(), value.toDouble());
        else
            QCOMPARE(digest(held.toString()), value);
    }

    // Saved again (formulas as their values), every text result comes back
    // as text, read by the workbook reader and by xlrd; the 9000-character
    // texts of row 9 too, longer than a LABEL record holds.
    void textFormulasSurviveSave()
    {
        // at(0) throws instead of reading past an empty vector if no sheet was opened.
        std::vector<std::unique_ptr<GridSheet>> opened = openSheets(sourceFile("fixtures/calc-text-formulas.xls"));
        GridSheet &sheet = *opened.at(0);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("saved.xls"));
        // A9 holds the 9000-character text, which the save must keep whole.
        QCOMPARE(sheet.value(1, 9).toString().size(), 9000);
        SheetExcel::SaveToExcel(sheet, path, QStringLiteral("sheet1"));

        // The cells held before saving; both the reopened sheet and xlrd must list exactly these.
        const QString want = heldCells(sheet);
        // Spot checks that the listing holds the cells that matter: a short text result and the
        // long one.
        QVERIFY(want.contains(QStringLiteral("B3 text apple-x\n")));
        QVERIFY(want.contains(QStringLiteral("A9 text ") + sheet.value(1, 9).toString() + QLatin1Char('\n')));

        std::vector<std::unique_ptr<GridSheet>> back = openSheets(path);
        // Reopened by the workbook reader, the file must give the same cells with the same kinds
        // and values.
        QCOMPARE(heldCells(*back.at(0)), want);
        QVERIFY(!back[0]->hasFormulas());

        if (!Peers::hasPythonModule(QStringLiteral("xlrd")))
            QSKIP("python3-xlrd is not installed");
        // Lists the saved file's cells in heldCells' form: the column letter from chr(65 + c), the
        // 1-based row, the kind, and the text or the '%.17g' number. Output is written as UTF-8
        // bytes.
        const QString script = QStringLiteral(
            "import sys, xlrd\n"
            "s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
            "kinds = {xlrd.XL_CELL_TEXT: 'text', xlrd.XL_CELL_NUMBER: 'number'}\n"
            "for r in range(s.nrows):\n"
            "  for c in range(s.ncols):\n"
            "    x = s.cell(r, c)\n"
            "    if x.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK): continue\n"
            "    v = x.value if x.ctype == xlrd.XL_CELL_TEXT else '%.17g' % x.value\n"
            "    sys.stdout.buffer.write(('%s%d %s %s\\n' % (chr(65 + c), r + 1, kinds.get(x.ctype, x.ctype), v)).encode('utf-8'))\n");
        const QString peer = Peers::runPython(script, {path});
        QVERIFY2(!peer.startsWith(QLatin1String("ERROR")), qPrintable(peer));
        QCOMPARE(peer, want);
    }

    // Frees the cached fixture sheets.
    void cleanupTestCase() { m_textSheets.clear(); }

private:
    // Filled by the first row of textFormulasAgreeWithPeers.
    std::vector<std::unique_ptr<GridSheet>> m_textSheets;
};

QTEST_MAIN(TestSheetFormatOracle)
#include "tst_sheetformatoracle.moc"

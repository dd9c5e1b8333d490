/*
 * Checks the PLU sheet template and the tab-separated text file written from a GridSheet. The
 * template tests run PluSheetTemplate::apply on a fresh or filled sheet and read back labels,
 * sizes, merges, formats and cell kinds. The file tests build small sheets by hand, take
 * PluTextFile::content or save, and either compare the bytes or parse them back with
 * ClipboardTable::parse. Sheets are addressed as (column, row), and row 0 and column 0 never reach
 * the file, so data starts at (1, 1). Several save tests also check that a refused save leaves an
 * existing file's bytes untouched.
 */
#include <QtTest>

#include <QRandomGenerator>

#include "ClipboardTable.h"
#include "GridSheet.h"
#include "LocalText.h"
#include "LocaleRun.h"
#include "PluSheetTemplate.h"
#include "PluTextFile.h"

class TestPluSheetTemplate : public QObject
{
    Q_OBJECT
private slots:
    // Column 1 numbers PLUs from row 4, so a row shows its row number minus 3, and row 268 is PLU
    // 265. Hot keys carry an M: rs mode has five of them (rows 4 to 8) and prs mode fifty-five
    // (rows 4 to 58). Both modes end on the same last row.
    void rowLabels_data()
    {
        QTest::addColumn<bool>("prs");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("label");
        QTest::newRow("rs first") << false << 4 << "M1";
        QTest::newRow("rs last hot key") << false << 8 << "M5";
        QTest::newRow("rs first number") << false << 9 << "6";
        QTest::newRow("prs last hot key") << true << 58 << "M55";
        QTest::newRow("prs first number") << true << 59 << "56";
        QTest::newRow("rs last row") << false << 268 << "265";
        QTest::newRow("prs last row") << true << 268 << "265";
    }
    void rowLabels()
    {
        QFETCH(bool, prs);
        QFETCH(int, row);
        QFETCH(QString, label);
        GridSheet sheet;
        PluSheetTemplate::Params p;
        p.prsMode = prs;
        PluSheetTemplate::apply(sheet, p);
        QCOMPARE(sheet.displayText(1, row), label);
    }

    void layout()
    {
        GridSheet sheet;
        PluSheetTemplate::apply(sheet, PluSheetTemplate::Params());
        // The counts include column 0 and row 0, so the used area is columns 1 to 8 and rows 1 to
        // 268.
        QCOMPARE(sheet.colCount(), 9);
        QCOMPARE(sheet.rowCount(), 269);
        // The Business Name label covers columns 1-2 of rows 1-2, and columns 3 to 8 are joined
        // separately on row 1 and on row 2. QVector equality is ordered, so the order of the
        // merges is checked too.
        QCOMPARE(sheet.merges(), QVector<QRect>({QRect(QPoint(1, 1), QPoint(2, 2)), QRect(QPoint(3, 2), QPoint(8, 2)),
                                                 QRect(QPoint(3, 1), QPoint(8, 1))}));
        // Index 0 only pads the table so that widths[col] lines up with the column number; the
        // loop reads 1 to 8.
        const int widths[] = {0, 50, 220, 600, 60, 60, 100, 100, 100};
        for (int col = 1; col <= 8; ++col)
            QCOMPARE(sheet.colWidth(col), widths[col]);
        QCOMPARE(sheet.rowHeight(3), 30);
        QCOMPARE(sheet.rowHeight(4), 50);
        QCOMPARE(sheet.rowHeight(268), 50);
        // The locks sit at the product name column and the first PLU row.
        QCOMPARE(sheet.lockCol(), 2);
        QCOMPARE(sheet.lockRow(), 4);
        QCOMPARE(sheet.displayText(1, 1), QStringLiteral("Business Name"));
        const char *const headings[] = {"", "Addr.", "Product Name", "Ingredients", "Life", "Unit", "Unit Price",
                                        "Tare", "Item Code"};
        for (int col = 1; col <= 8; ++col)
            QCOMPARE(sheet.displayText(col, 3), QString::fromLatin1(headings[col]));
        // Row 10 is an ordinary PLU row (PLU 7). Life is a spin box capped at 999 and unit is a
        // combo of kg, lb and oz, while the address and product name columns stay plain.
        QCOMPARE(sheet.cell(4, 10).kind, GridCell::Spin);
        QCOMPARE(sheet.cell(4, 10).spinMax, 999);
        QCOMPARE(sheet.cell(5, 10).kind, GridCell::Combo);
        QCOMPARE(sheet.cell(5, 10).comboItems, QStringList({"kg", "lb", "oz"}));
        QCOMPARE(sheet.cell(4, 3).kind, GridCell::Plain);
        QCOMPARE(sheet.cell(5, 1).kind, GridCell::Plain);
        QVERIFY(sheet.cell(2, 10).wrap);
        QVERIFY(!sheet.cell(6, 10).wrap);
        QCOMPARE(sheet.cell(8, 10).hAlign, Qt::AlignHCenter);
        // With default Params a fresh template formats price as .00, tare as .000, item code as
        // five zero-padded digits and unit as @.
        QCOMPARE(sheet.cell(6, 10).format, QStringLiteral(".00"));
        QCOMPARE(sheet.cell(8, 10).format, QStringLiteral("00000"));
        QCOMPARE(sheet.cell(5, 10).format, QStringLiteral("@"));
        QCOMPARE(sheet.cell(7, 10).format, QStringLiteral(".000"));
        QCOMPARE(sheet.font().family(), QStringLiteral("Arial"));
        QCOMPARE(sheet.font().pointSize(), 12);
    }

    // A fresh template gives the tare column one format; keeping the data
    // gives each row the format of its unit. Contents stay either way.
    void tareFormatsAndKeptContents()
    {
        GridSheet sheet;
        PluSheetTemplate::Params p;
        // Capacity 3 gives a fresh template's tare column .0000, one place more than the .000 seen
        // with the default capacity in layout().
        p.capacity = QStringLiteral("3");
        PluSheetTemplate::apply(sheet, p);
        QCOMPARE(sheet.cell(7, 4).format, QStringLiteral(".0000"));
        sheet.setText(5, 4, "oz");
        sheet.setText(5, 5, "kg");
        sheet.setText(7, 4, "0.05");
        sheet.setBackground(2, 4, Qt::yellow);
        // Applying again with freshFormats false keeps the texts but picks each row's tare format
        // from its unit. Row 4 (oz) gets .000 and row 5 (kg) stays at .0000, so 0.05 now shows as
        // .050. The yellow background on (2, 4) is cleared.
        p.freshFormats = false;
        PluSheetTemplate::apply(sheet, p);
        QCOMPARE(sheet.cell(7, 4).format, QStringLiteral(".000"));
        QCOMPARE(sheet.cell(7, 5).format, QStringLiteral(".0000"));
        QCOMPARE(sheet.displayText(7, 4), QStringLiteral(".050"));
        QCOMPARE(sheet.displayText(5, 4), QStringLiteral("oz"));
        QVERIFY(!sheet.cell(2, 4).background.isValid());
    }

    void textFileBytes()
    {
        GridSheet sheet;
        // Size (4, 3) gives columns 0 to 3 and rows 0 to 2. The file holds rows 1-2 and columns
        // 1-3, so "fixed" at (0, 0) never appears.
        sheet.setSize(4, 3);
        sheet.setText(0, 0, "fixed");
        sheet.setText(1, 1, "a");
        sheet.setText(2, 1, "b");
        sheet.setText(3, 1, "c");
        sheet.setText(1, 2, "d");
        sheet.setText(3, 2, "f");
        sheet.setFormat(2, 2, ".00");
        sheet.setText(2, 2, "2");
        // Cells are joined with tabs and rows with CR LF, with no break after the last row. The
        // .00 format turns 2 into 2.00, so the file holds what the sheet shows.
        QCOMPARE(PluTextFile::content(sheet), QByteArray("a\tb\tc\r\nd\t2.00\tf"));
        sheet.setText(2, 2, "");
        // An emptied cell keeps its place, leaving two tabs side by side.
        QCOMPARE(PluTextFile::content(sheet), QByteArray("a\tb\tc\r\nd\t\tf"));
        GridSheet empty;
        // A default sheet has no data cells and writes no bytes at all.
        QCOMPARE(PluTextFile::content(empty), QByteArray());

        QTemporaryDir dir;
        const QString path = dir.filePath("plu.txt");
        QString error;
        QVERIFY(PluTextFile::save(path, sheet, &error));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("a\tb\tc\r\nd\t\tf"));
        // The parent folder does not exist, so the save fails and the error names the path it
        // tried.
        QVERIFY(!PluTextFile::save(dir.filePath("missing/plu.txt"), sheet, &error));
        QVERIFY(error.contains("missing/plu.txt"));
    }

    // Under a GB18030 locale the text file is written in GB18030, as the
    // shop's other programs there read it.
    void textFileIsInTheLocalesEncoding()
    {
        ZQ_UNDER_LOCALE("zh_CN.GB18030");
        GridSheet sheet;
        sheet.setSize(3, 2);
        // The expected bytes are these two cells in the locale's encoding, joined by one tab on
        // the only data row.
        sheet.setText(1, 1, QString::fromUtf8("\xe8\x8b\xb9\xe6\x9e\x9c"));
        sheet.setText(2, 1, QString::fromUtf8("\xe2\x82\xac 5"));
        QTemporaryDir dir;
        const QString path = dir.filePath("plu.txt");
        QString error;
        QVERIFY2(PluTextFile::save(path, sheet, &error), qPrintable(error));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("\xc6\xbb\xb9\xfb\t\xa2\xe3 5"));
    }

    // Under an 8-bit locale a cell holding a character its encoding lacks
    // stops the save, naming the cell, and the file stays as it was.
    void textFileRefusesWhatTheLocaleCannotWrite()
    {
        ZQ_UNDER_LOCALE("de_DE.ISO-8859-1");
        GridSheet sheet;
        sheet.setSize(3, 3);
        sheet.setText(1, 1, QString::fromUtf8("CAF\xc3\x89"));
        sheet.setText(2, 2, QString::fromUtf8("5 \xe2\x82\xac"));
        QTemporaryDir dir;
        const QString path = dir.filePath("plu.txt");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        QString error;
        // The refused save is checked by reading the old bytes back before B2 changes. The second
        // save, with plain ASCII in B2, then replaces the file.
        const bool saved = PluTextFile::save(path, sheet, &error);
        QVERIFY(old.open(QIODevice::ReadOnly));
        const QByteArray kept = old.readAll();
        old.close();
        sheet.setText(2, 2, "5 EUR");
        const bool savedAgain = PluTextFile::save(path, sheet, &error);
        QVERIFY(!saved);
        QCOMPARE(kept, QByteArray("old"));
        // Column 2, row 2 is named B2, and the character is named by its code point.
        QVERIFY2(error.contains("Cell B2") && error.contains("U+20AC"), qPrintable(error));
        QVERIFY(savedAgain);
        QVERIFY(old.open(QIODevice::ReadOnly));
        // A 3 by 3 sheet writes rows 1-2 and columns 1-2. Cells (2, 1) and (1, 2) are empty, hence
        // the tab before the CR LF and the tab that opens line two.
        QCOMPARE(old.readAll(), QByteArray("CAF\xc9\t\r\n\t5 EUR"));
    }

    // A cell holding a tab, a line break or a quote is quoted as on the
    // clipboard: a line of the file is a row of the sheet, and the texts
    // read back whole.
    void textFileQuotesCells_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("plain") << "APPLE" << QByteArray("APPLE\tx");
        QTest::newRow("tab") << "RED\tAPPLE" << QByteArray("\"RED\tAPPLE\"\tx");
        QTest::newRow("line feed") << "RED\nAPPLE" << QByteArray("\"RED\nAPPLE\"\tx");
        QTest::newRow("CR LF") << "RED\r\nAPPLE" << QByteArray("\"RED\r\nAPPLE\"\tx");
        // A quote inside a cell is doubled and the cell is wrapped in quotes. For "A" this gives
        // three quotes at each end.
        QTest::newRow("quote") << "12\" PIZZA" << QByteArray("\"12\"\" PIZZA\"\tx");
        QTest::newRow("quote first") << "\"A\"" << QByteArray("\"\"\"A\"\"\"\tx");
    }
    void textFileQuotesCells()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, line);
        GridSheet sheet;
        // A 3 by 3 sheet gives two lines of two cells. The second line ends in a tab for its empty
        // cell and has no line break.
        sheet.setSize(3, 3);
        sheet.setText(1, 1, text);
        sheet.setText(2, 1, "x");
        sheet.setText(1, 2, "last");
        const QByteArray bytes = PluTextFile::content(sheet);
        QCOMPARE(bytes, line + "\r\nlast\t");
        // Reading the bytes as Latin-1 is enough because every text in the table is ASCII. Parsing
        // must give back the original text, tabs and line breaks included.
        const QVector<QStringList> rows = ClipboardTable::parse(QString::fromLatin1(bytes));
        QCOMPARE(rows, (QVector<QStringList>{{text, "x"}, {"last", ""}}));
    }

    // Random sheets of texts with tabs, quotes, line breaks and characters
    // beyond the basic plane, and numbers under number formats: the file
    // reads back, as the clipboard reads it, a line a row and each cell as
    // the sheet shows it.
    void textFileReadsBackAsShown()
    {
        // The seed comes from the clock and is printed with the round on failure, so a failing run
        // can be repeated with that seed.
        const quint32 seed = quint32(QDateTime::currentMSecsSinceEpoch());
        QRandomGenerator random(seed);
        const QString pieces = QString::fromUtf8("aZ9 ,.;='\t\"\r\n\xE5\xAE\x8B\xC3\xBC\xF0\x9F\x98\x80");
        // An empty format leaves a number as plain text, while the others round or group it. The
        // check compares against displayText, not against the stored value.
        const QStringList formats{QString(), "0.00", "0", ".00", "#,##0.00", "0.000"};
        QTemporaryDir dir;
        const QString path = dir.filePath("plu.txt");
        for (int round = 0; round < 200; ++round) {
            GridSheet sheet;
            // The counts include the unwritten column 0 and row 0, so each sheet has 1 to 6 data
            // columns and 1 to 8 data rows.
            sheet.setSize(2 + int(random.bounded(6)), 2 + int(random.bounded(8)));
            for (int row = 1; row < sheet.rowCount(); ++row)
                for (int col = 1; col < sheet.colCount(); ++col) {
                    // One cell in four stays empty, one in four gets a formatted number, and the
                    // rest get text.
                    switch (random.bounded(4)) {
                    case 0: break;
                    case 1:
                        sheet.setFormat(col, row, formats.at(int(random.bounded(formats.size()))));
                        // bounded(2000000) gives 0 to 1999999. Shifting and dividing yields
                        // -1000.000 to 999.999 in steps of 0.001; for example, 1234567 becomes
                        // 234.567.
                        sheet.setValue(col, row, (double(random.bounded(2000000)) - 1000000) / 1000);
                        break;
                    default: {
                        QString text;
                        const int n = int(random.bounded(12));
                        // Whole characters: a pair is taken as one piece.
                        for (int i = 0; i < n; ++i) {
                            // The bound leaves out the last code unit, so mid(at, 2) at a high
                            // surrogate always has a unit after it to take.
                            const int at = int(random.bounded(pieces.size() - 1));
                            text += pieces.at(at).isHighSurrogate() ? pieces.mid(at, 2) : QString(pieces.at(at));
                        }
                        sheet.setValue(col, row, text);
                    }
                    }
                }
            // The expected table is taken from displayText before saving, covering the same rows
            // and columns the file holds.
            QVector<QStringList> shown;
            for (int row = 1; row < sheet.rowCount(); ++row) {
                QStringList fields;
                for (int col = 1; col < sheet.colCount(); ++col)
                    fields << sheet.displayText(col, row);
                shown << fields;
            }
            QString error;
            QVERIFY2(PluTextFile::save(path, sheet, &error), qPrintable(error));
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // The saved bytes go through LocalText::toText and the clipboard parser. Any
            // difference fails with the seed and round in the message.
            const QVector<QStringList> read = ClipboardTable::parse(LocalText::toText(f.readAll()));
            QVERIFY2(read == shown, qPrintable(QStringLiteral("seed %1 round %2").arg(seed).arg(round)));
        }
    }

    // A cell the file cannot hold as it shows is refused before anything is
    // written, named with the character.
    void textFileRefusesWhatItCannotHold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named");
        // Positions count from 1 in UTF-16 units, so the NUL in "ab", NUL, "c" is character 3. A
        // reversed pair is refused at its first unit, a low surrogate with no high one before it.
        QTest::newRow("NUL") << QString("ab") + QChar(0) + "c" << "Cell B2 holds a character a text file cannot hold (U+0000, character 3";
        QTest::newRow("lone high surrogate") << QString("x") + QChar(0xD83D) << "(U+D83D, character 2";
        QTest::newRow("lone low surrogate") << QString(QChar(0xDE00)) + "x" << "(U+DE00, character 1";
        QTest::newRow("pair reversed") << QString(QChar(0xDE00)) + QChar(0xD83D) << "(U+DE00, character 1";
    }
    void textFileRefusesWhatItCannotHold()
    {
        QFETCH(QString, text);
        QFETCH(QString, named);
        GridSheet sheet;
        sheet.setSize(4, 4);
        // A1 holds text the file can take, so the refusal comes from B2 alone.
        sheet.setValue(1, 1, QString::fromUtf8("fine \xF0\x9F\x98\x80"));
        sheet.setValue(2, 2, text);
        QTemporaryDir dir;
        const QString path = dir.filePath("plu.txt");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Closing the block destroys f, which closes it and writes "kept" before the save is
            // tried.
            f.write("kept");
        }
        QString error;
        QVERIFY(!PluTextFile::save(path, sheet, &error));
        QVERIFY2(error.contains(named), qPrintable(error));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The refused save leaves the file's earlier bytes in place.
        QCOMPARE(f.readAll(), QByteArray("kept"));
    }

    void templateSheetAsText()
    {
        GridSheet sheet;
        PluSheetTemplate::apply(sheet, PluSheetTemplate::Params());
        // (3, 1) is the merged business name field, (2, 4) is PLU 1's product name and (6, 4) is
        // its unit price.
        sheet.setText(3, 1, "SUNNY");
        sheet.setText(2, 4, "APPLE");
        sheet.setText(6, 4, "12.5");
        // Splitting on LF leaves each CR at the end of its line. The 268 lines are rows 1 to 268,
        // each with eight fields and seven tabs.
        const QList<QByteArray> lines = PluTextFile::content(sheet).split('\n');
        QCOMPARE(lines.size(), 268);
        QCOMPARE(lines.at(0), QByteArray("Business Name\t\tSUNNY\t\t\t\t\t\r"));
        QCOMPARE(lines.at(2), QByteArray("Addr.\tProduct Name\tIngredients\tLife\tUnit\tUnit Price\tTare\tItem Code\r"));
        // 12.5 under the price column's .00 format is written as shown, 12.50.
        QCOMPARE(lines.at(3), QByteArray("M1\tAPPLE\t\t\t\t12.50\t\t\r"));
        // The last line is PLU 265 and has no CR, because the file ends without a line break.
        QCOMPARE(lines.at(267), QByteArray("265\t\t\t\t\t\t\t"));
    }
};

QTEST_MAIN(TestPluSheetTemplate)
#include "tst_plusheettemplate.moc"

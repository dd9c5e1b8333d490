/*
 * Checks how SheetFormat renders a cell value under a number-format code and how it turns typed
 * text into a stored value, then how GridSheet serves its cells as a Qt item model. The sheet's
 * own calls take a 1-based column then row, while model indexes are 0-based row then column, so
 * sheet cell (6, 4) is index (3, 5). The model's counts are one less than the sizes given to
 * setSize. Each test builds its own sheet, so no state passes between tests.
 */
#include <QtTest>

#include "GridSheet.h"
#include "SheetFormat.h"

class TestGridSheet : public QObject
{
    Q_OBJECT
private slots:
    void display_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two decimals") << QVariant(12.5) << ".00" << "12.50";
        QTest::newRow("no leading zero") << QVariant(0.05) << ".000" << ".050";
        QTest::newRow("zero with no int digits") << QVariant(0.0) << ".00" << ".00";
        // 2.675 is stored in binary just below itself, so the expected 2.68 needs the decimal
        // value rounded half away from zero. Rounding the binary value would give 2.67.
        QTest::newRow("half away from zero") << QVariant(2.675) << "0.00" << "2.68";
        QTest::newRow("padded code") << QVariant(123.0) << "00000" << "00123";
        QTest::newRow("whole number") << QVariant(5.0) << "0" << "5";
        QTest::newRow("rounded whole") << QVariant(4.5) << "0" << "5";
        QTest::newRow("negative") << QVariant(-1.5) << "0.0" << "-1.5";
        QTest::newRow("text format shows number plainly") << QVariant(12.5) << "@" << "12.5";
        QTest::newRow("general") << QVariant(1e6) << "" << "1000000";
        QTest::newRow("thousands") << QVariant(1234.5) << "#,##0.00" << "1,234.50";
        QTest::newRow("thousands whole") << QVariant(1234567.0) << "#,##0" << "1,234,567";
        // The trailing 0 forces one integer digit, so 0.1 rounds to 0 and shows it rather than
        // nothing.
        QTest::newRow("thousands below one") << QVariant(0.1) << "#,##0" << "0";
        QTest::newRow("negative thousands section") << QVariant(-1234.5) << "#,##0.00;[Red](#,##0.00)" << "(1,234.50)";
        QTest::newRow("zero section") << QVariant(0.0) << "0.0;-0.0;\"nil\"" << "nil";
        // A trailing comma divides by a thousand: 1234567 becomes 1234.567, shown to one place as
        // 1,234.6.
        QTest::newRow("scaled by thousands") << QVariant(1234567.0) << "#,##0.0," << "1,234.6";
        QTest::newRow("percent") << QVariant(0.125) << "0.00%" << "12.50%";
        QTest::newRow("whole percent") << QVariant(-0.5) << "0%" << "-50%";
        QTest::newRow("optional decimals") << QVariant(2.5) << "0.##" << "2.5";
        QTest::newRow("exponent") << QVariant(12345.0) << "0.00E+00" << "1.23E+04";
        QTest::newRow("small exponent") << QVariant(0.00012) << "0.00E+00" << "1.20E-04";
        QTest::newRow("fraction") << QVariant(5.25) << "# ?/?" << "5 1/4";
        // Ten ? places allow a denominator of up to ten digits. 0.333333333333 comes out as 1/3,
        // and the nine unused denominator places become spaces.
        QTest::newRow("ten-digit denominator") << QVariant(0.333333333333) << "?/??????????" << "1/3         ";
        // 1e19 is past the largest signed 64-bit integer (about 9.22e18), yet the whole number
        // must still come out in full over 1.
        QTest::newRow("fraction beyond 64 bits") << QVariant(1e19) << "?/?" << "10000000000000000000/1";
        // Six percent signs multiply by 100 six times. 1e300 times 1e12 overflows a double, so ###
        // is shown instead.
        QTest::newRow("percent past the largest double") << QVariant(1e300) << "0%%%%%%" << "###";
        QTest::newRow("fraction two digits") << QVariant(0.3) << "# ?" "?/?" "?" << "  3/10";
        // Negatives take the second section, with its own escaped minus; the bracketed currency
        // part prints only its symbol.
        QTest::newRow("literals and currency") << QVariant(-5.0) << "[$\u00A5-804]#,##0.00;\\-[$\u00A5-804]#,##0.00"
                                               << "-\u00A55.00";
        QTest::newRow("quoted text") << QVariant(3.0) << "0\" kg\"" << "3 kg";
        // _( and _) each leave one space, and the * fill adds nothing here, so 7 comes out with a
        // single space on each side.
        QTest::newRow("padding space") << QVariant(7.0) << "_(* #,##0_);_(* (#,##0);_(* \"-\"_);_(@_)" << " 7 ";
        QTest::newRow("padded zero") << QVariant(0.0) << "_(* #,##0_);_(* (#,##0);_(* \"-\"_);_(@_)" << " - ";
        QTest::newRow("date") << QVariant(46387.0) << "yyyy-mm-dd" << "2026-12-31";
        QTest::newRow("built-in date") << QVariant(46387.0) << "M/D/YY" << "12/31/26";
        QTest::newRow("month names") << QVariant(46387.0) << "d-mmm-yy" << "31-Dec-26";
        QTest::newRow("weekday") << QVariant(46387.0) << "dddd, mmmm d" << "Thursday, December 31";
        QTest::newRow("chinese date") << QVariant(46387.0) << "yyyy\"\u5e74\"m\"\u6708\"d\"\u65e5\"" << "2026\u5e7412\u670831\u65e5";
        // Serial 60 is the leap day that the spreadsheet serial system counts although that year
        // had none, so later serials match spreadsheets.
        QTest::newRow("leap day 1900") << QVariant(60.0) << "yyyy-mm-dd" << "1900-02-29";
        QTest::newRow("time") << QVariant(0.75) << "hh:mm:ss" << "18:00:00";
        QTest::newRow("time rounds to seconds") << QVariant(0.5 + 0.4 / 86400) << "h:mm:ss" << "12:00:00";
        QTest::newRow("twelve hours") << QVariant(0.75) << "h:mm AM/PM" << "6:00 PM";
        QTest::newRow("date and time") << QVariant(46387.5) << "M/D/YY h:mm" << "12/31/26 12:00";
        // [h] counts elapsed hours without wrapping at a day: 1.5 days is 36 hours.
        QTest::newRow("elapsed hours") << QVariant(1.5) << "[h]:mm:ss" << "36:00:00";
        // 1.25 / 1440 of a day is 75 seconds. Beside ss, mm reads as minutes, giving 01:15.0.
        QTest::newRow("minutes and tenths") << QVariant(1.25 / 1440) << "mm:ss.0" << "01:15.0";
        QTest::newRow("negative date") << QVariant(-1.0) << "yyyy-mm-dd" << "###";
        // Text takes the fourth section, where @ stands for the text itself.
        QTest::newRow("text section") << QVariant(QStringLiteral("abc")) << "0;-0;0;\"Item \"@" << "Item abc";
        QTest::newRow("text format") << QVariant(QStringLiteral("abc")) << "@" << "abc";
        QTest::newRow("general keyword") << QVariant(2.5) << "General\" m\"" << "2.5 m";
        QTest::newRow("text stays") << QVariant(QStringLiteral("1.2.3")) << ".00" << "1.2.3";
        QTest::newRow("empty") << QVariant() << ".00" << "";
    }
    void display()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, format);
        QFETCH(QString, shown);
        QCOMPARE(SheetFormat::display(value, format), shown);
    }

    void parseInput_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("number") << "12.5" << ".00" << QVariant(12.5);
        QTest::newRow("leading point") << ".05" << ".000" << QVariant(0.05);
        QTest::newRow("padded digits") << "005" << "0" << QVariant(5.0);
        QTest::newRow("two points") << "1.2.3" << ".00" << QVariant(QStringLiteral("1.2.3"));
        // An exponent is not read as a number, so 1e5 is kept as text.
        QTest::newRow("exponent is text") << "1e5" << "0" << QVariant(QStringLiteral("1e5"));
        QTest::newRow("text format keeps digits") << "00123" << "@" << QVariant(QStringLiteral("00123"));
        QTest::newRow("empty") << "" << "0" << QVariant();
    }
    void parseInput()
    {
        QFETCH(QString, text);
        QFETCH(QString, format);
        QFETCH(QVariant, stored);
        const QVariant got = SheetFormat::parseInput(text, format);
        // Validity and type are checked before the value, so text kept where a double is expected
        // fails on the type line.
        QCOMPARE(got.isValid(), stored.isValid());
        QCOMPARE(got.type(), stored.type());
        QCOMPARE(got, stored);
    }

    void formulaCellShowsItsResultUntilChanged()
    {
        GridSheet sheet;
        sheet.setSize(3, 3);
        GridCell c;
        c.value = 120.0;
        c.formula = QStringLiteral("SUM(A1:A3)*2");
        c.format = QStringLiteral("#,##0.00");
        sheet.setCell(1, 1, c);
        const QModelIndex i = sheet.index(0, 0);
        // The display shows the stored result under the cell's format. The edit text is the
        // formula with an = in front.
        QCOMPARE(sheet.data(i, Qt::DisplayRole).toString(), QStringLiteral("120.00"));
        QCOMPARE(sheet.data(i, Qt::EditRole).toString(), QStringLiteral("=SUM(A1:A3)*2"));
        // Setting the same formula text back keeps the formula, stored without the =. Typing a
        // plain 7 then drops the formula but keeps the format, so the cell shows 7.00.
        QVERIFY(sheet.setData(i, QStringLiteral("=SUM(A1:A3)*2"), Qt::EditRole));
        QCOMPARE(sheet.cell(1, 1).formula, QStringLiteral("SUM(A1:A3)*2"));
        QVERIFY(sheet.setData(i, QStringLiteral("7"), Qt::EditRole));
        QCOMPARE(sheet.cell(1, 1).formula, QString());
        QCOMPARE(sheet.displayText(1, 1), QStringLiteral("7.00"));
    }

    void protectedSheetKeepsLockedCells()
    {
        GridSheet sheet;
        sheet.setSize(3, 3);
        GridCell locked;
        locked.locked = true;
        locked.hidden = true;
        locked.value = 1.0;
        locked.formula = QStringLiteral("1");
        sheet.setCell(1, 1, locked);
        sheet.setValue(2, 1, 2.0);
        const QModelIndex lockedIndex = sheet.index(0, 0), open = sheet.index(0, 1);
        // Locking alone changes nothing until the sheet is protected. After that, only the locked
        // cell loses its editable flag and refuses a write, keeping 1.0.
        QVERIFY(sheet.flags(lockedIndex) & Qt::ItemIsEditable);
        sheet.setProtected(true);
        QVERIFY(!(sheet.flags(lockedIndex) & Qt::ItemIsEditable));
        QVERIFY(sheet.flags(open) & Qt::ItemIsEditable);
        QVERIFY(!sheet.setData(lockedIndex, QStringLiteral("5"), Qt::EditRole));
        QCOMPARE(sheet.value(1, 1), QVariant(1.0));
        QCOMPARE(sheet.data(lockedIndex, Qt::EditRole).toString(), QStringLiteral("1"));
    }

    void cellsAndModelAgree()
    {
        GridSheet sheet;
        sheet.setSize(9, 269);
        // Sizes run one more than the model's counts: 9 columns and 269 rows give 8 and 268.
        QCOMPARE(sheet.rowCount(QModelIndex()), 268);
        QCOMPARE(sheet.columnCount(QModelIndex()), 8);
        sheet.setFormat(6, 4, ".00");
        sheet.setText(6, 4, "12.5");
        QCOMPARE(sheet.displayText(6, 4), QStringLiteral("12.50"));
        const QModelIndex i = sheet.index(3, 5);
        QCOMPARE(sheet.data(i, Qt::DisplayRole).toString(), QStringLiteral("12.50"));
        QCOMPARE(sheet.data(i, Qt::EditRole).toString(), QStringLiteral("12.5"));
        QVERIFY(sheet.setData(i, "7", Qt::EditRole));
        QCOMPARE(sheet.displayText(6, 4), QStringLiteral("7.00"));
        // Header section 27 is the 28th column: A to Z are 1 to 26, AA is 27 and AB is 28.
        QCOMPARE(sheet.headerData(27, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("AB"));

        // Shrinking drops the cells outside.
        sheet.setSize(5, 5);
        // Column 6 lies outside the 4 columns left after setSize(5, 5).
        QVERIFY(!sheet.hasCell(6, 4));
    }

    void overlappingMergeReplacesTheOldArea()
    {
        GridSheet sheet;
        sheet.setSize(9, 10);
        sheet.merge(1, 1, 2, 2);
        sheet.merge(3, 1, 8, 1);
        QCOMPARE(sheet.merges().size(), 2);
        QCOMPARE(sheet.mergedAreaAt(2, 2), QRect(QPoint(1, 1), QPoint(2, 2)));
        // This area overlaps (1, 1)-(2, 2), which is dropped. The count stays 2 because (3, 1)-(8,
        // 1) is kept.
        sheet.merge(2, 2, 3, 3);
        QCOMPARE(sheet.merges().size(), 2);
        QVERIFY(sheet.mergedAreaAt(1, 1).isNull());
        QCOMPARE(sheet.mergedAreaAt(3, 3), QRect(QPoint(2, 2), QPoint(3, 3)));
        // A one-cell area adds no merge.
        sheet.merge(4, 4, 4, 4);
        QCOMPARE(sheet.merges().size(), 2);
    }
};

QTEST_MAIN(TestGridSheet)
#include "tst_gridsheet.moc"

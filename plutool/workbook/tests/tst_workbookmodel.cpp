/*
 * Unit tests for the workbook record model, run as Qt Test private slots, each building its
 * records or lists directly and checking them through their public accessors. They cover font and
 * format numbering, cells expanded from multiple-value records, RK number encoding, built-in and
 * General number texts, the colour palette, XF fields, duplicate rows and chained records, and a
 * zero character width. The data-driven tests pair a `_data` slot that fills rows with a slot that
 * fetches each row's columns.
 */
#include "EjWorkbook.h"
#include "ScreenMetrics.h"
#include "SheetFormat.h"
#include "XlsError.h"
#include "XlsNumber.h"

#include <QtTest>

// The record model: lists, numbering rules, RK numbers, palette and
// number texts.
class TstWorkbookModel : public QObject
{
    Q_OBJECT

private slots:
    void fontNumbering()
    {
        // Six fonts are added, but the asserts show that number 4 is skipped: the fonts hold 0 to
        // 3 and 5 to 6, ByNumber(4) gives null, and the next new font gets 7.
        TFontList fonts;
        for (int i = 0; i < 6; ++i)
            fonts.Add(std::make_unique<TFontRecord>(QStringLiteral("F%1").arg(i), 200, 0x7FFF, 0));
        // AddUnique finds an equal existing font and returns its number instead of adding a copy.
        QCOMPARE(fonts.AddUnique(std::make_unique<TFontRecord>(QStringLiteral("F0"), 200, 0x7FFF, 0)), 0);
        QCOMPARE(fonts.AddUnique(std::make_unique<TFontRecord>(QStringLiteral("New"), 200, 0x7FFF, 0)), 7);
        QCOMPARE(fonts.ByNumber(7)->name(), QStringLiteral("New"));
        QCOMPARE(fonts.ByNumber(4), nullptr);
        QCOMPARE(fonts.ByNumber(3)->name(), QStringLiteral("F3"));
    }

    void fontStyleFlags()
    {
        TFontRecord f(QStringLiteral("Arial"), 200, 8, 0);
        f.setStyleFlags(TFontRecord::Bold | TFontRecord::Italic | TFontRecord::StrikeOut);
        // Setting Bold also sets the weight to 700, and the options word then holds bits 0, 1 and
        // 3 (0x01 | 0x02 | 0x08 = 0x0B).
        QCOMPARE(f.weight(), quint16(700));
        QCOMPARE(f.options(), quint16(0x0B));
        QCOMPARE(f.styleFlags(), TFontRecord::Bold | TFontRecord::Italic | TFontRecord::StrikeOut);
        f.setUnderline(3);
        // Underline kind 3 is stored as byte 0x21 at offset 10, and a raw byte there that maps to
        // no kind, such as 0x05, reads back as 0.
        QCOMPARE(int(f.byteAt(10)), 0x21);
        QCOMPARE(f.underline(), 3);
        f.setByte(10, 0x05);
        QCOMPARE(f.underline(), 0);
    }

    void formatNumbers()
    {
        TEjWorkbook book;
        book.ApplyStandardContent();
        TFormatList &formats = book.workbook().globals().formats();
        // An empty format string maps to number 0, and asking for the same string again gives back
        // its first number.
        QCOMPARE(formats.NumberOf(QString()), 0);
        QCOMPARE(formats.NumberOf(QStringLiteral("@")), 12);
        QCOMPARE(formats.NumberOf(QStringLiteral("@")), 12);
        QCOMPARE(formats.NumberOf(QStringLiteral("0.0")), 13);
        QCOMPARE(formats.StringOf(12), QStringLiteral("@"));
        QCOMPARE(formats.StringOf(30), QStringLiteral("m-d-yy"));
        // A number with no built-in or added text gives an empty string.
        QCOMPARE(formats.StringOf(59), QString());
        QCOMPARE(formats.StringOf(31), QString::fromUtf8("yyyy\"\xE5\xB9\xB4\"m\"\xE6\x9C\x88\"d\"\xE6\x97\xA5\""));
        // Eleven more formats reach number 23; it is in use, so the number moves on.
        for (int i = 0; i < 9; ++i)
            formats.NumberOf(QStringLiteral("0.%1").arg(QString(i + 2, QLatin1Char('0'))));
        QCOMPARE(formats.count(), 23);
        // After the loop the list holds 23 entries. The next new string gets 27, not 23, while
        // StringOf(23) still returns the built-in dollar text.
        QCOMPARE(formats.NumberOf(QStringLiteral("#")), 27);
        QCOMPARE(formats.StringOf(23), QStringLiteral("\\$#,##0_);\\(\\$#,##0\\)"));
    }

    void multipleValueRecords()
    {
        auto rec = std::make_unique<TMulBlankRecord>();
        // Fields are little-endian: row 7, first column 2, XFs 0x11, 0x12 and 0x13, last column 4.
        // Loaded splits the record into one blank cell per column.
        rec->setData(QByteArray::fromHex("0700" "0200" "1100" "1200" "1300" "0400"));
        rec->Loaded();
        TCells cells(nullptr);
        cells.Add(std::move(rec));
        for (int c = 2; c <= 4; ++c) {
            // CellAt takes the column first, then the row.
            TCellRecord *cell = cells.CellAt(c, 7);
            QVERIFY(cell);
            QCOMPARE(cell->id(), quint16(0x0201));
            QCOMPARE(int(cell->xf()), 0x11 + c - 2);
        }
        QCOMPARE(cells.CellAt(5, 7), nullptr);

        auto rk = std::make_unique<TMulRKRecord>();
        // Row 1, first column 0, then two XF-and-RK pairs (XF 0x0F, RK 0x192 = 402 and 0x193 =
        // 403), last column 1.
        rk->setData(QByteArray::fromHex("0100" "0000" "0F0092010000" "0F0093010000" "0100"));
        rk->Loaded();
        cells.Add(std::move(rk));
        QCOMPARE(cells.CellAt(0, 1)->AsNumber(), 100.0);
        QCOMPARE(cells.CellAt(1, 1)->AsNumber(), 1.0);
    }

    void rk_data()
    {
        QTest::addColumn<quint32>("rk");
        QTest::addColumn<double>("value");
        // With bits 0 and 1 clear, the RK holds the top 30 bits of an IEEE double, so 0x3FF00000
        // is 1.0.
        QTest::newRow("double 1.0") << quint32(0x3FF00000) << 1.0;
        // With bit 1 set, the value is an integer shifted left by two: 402 = 100 * 4 + 2 gives
        // 100. Bit 0 then divides by 100, so 403 gives 1.0.
        QTest::newRow("int 100") << quint32(402) << 100.0;
        QTest::newRow("int 100 / 100") << quint32(403) << 1.0;
        QTest::newRow("negative int") << quint32(-5 * 4 + 2) << -5.0;
        QTest::newRow("double 0.5 / 100") << quint32(0x3FE00001) << 0.005;
    }
    void rk()
    {
        QFETCH(quint32, rk);
        QFETCH(double, value);
        // The free decoder and a record built on the same raw value must agree.
        QCOMPARE(XlsNumber::decodeRk(rk), value);
        TRKRecord rec(0, 0, 0, rk);
        QCOMPARE(rec.AsNumber(), value);
        // Setting the value stores a form that reads back the same.
        rec.SetValue(value);
        QCOMPARE(rec.AsNumber(), value);
    }

    void rkRefusesUnstorable()
    {
        TRKRecord rec(0, 0, 0, 0);
        // 1.25 fits the 30-bit double form, but 0.1234567 has no RK form, so SetValue throws
        // XlsError naming the value.
        rec.SetValue(1.25);
        QCOMPARE(rec.AsNumber(), 1.25);
        try {
            rec.SetValue(0.1234567);
            QFAIL("no error");
        } catch (const XlsError &e) {
            QCOMPARE(e.message(), QStringLiteral("Invalid cell value: \"0.1234567\""));
        }
    }

    // Built-in formats a cell names without a FORMAT record, as the sheet
    // shows them; the LibreOffice table cannot check these, it reads them
    // another way.
    void builtInFormatsShow_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("12 whole and fraction") << 12 << 1.5 << "1 1/2";
        QTest::newRow("13 two-digit fraction") << 13 << 1.5 << "1  1/2 ";
        QTest::newRow("37") << 37 << 1234.5 << "1,235 ";
        QTest::newRow("41 positive") << 41 << 1234.5 << " 1,235 ";
        QTest::newRow("42 negative") << 42 << -1234.5 << " $(1,235)";
        QTest::newRow("43 zero") << 43 << 0.0 << " -   ";
        QTest::newRow("44 positive") << 44 << 1234.5 << " $1,234.50 ";
        // The .75 of the serial is three quarters of a day, 18:00, which the time formats show.
        QTest::newRow("14 date") << 14 << 46387.75 << "12/31/26";
        QTest::newRow("34 afternoon") << 34 << 46387.75 << QString::fromUtf8("\xE4\xB8\x8B\xE5\x8D\x88" "6\xE6\x97\xB6" "00\xE5\x88\x86");
        QTest::newRow("57 year and month") << 57 << 46387.75 << QString::fromUtf8("2026\xE5\xB9\xB4" "12\xE6\x9C\x88");
    }
    void builtInFormatsShow()
    {
        QFETCH(int, number);
        QFETCH(double, value);
        QFETCH(QString, shown);
        // A default-constructed list is enough, since StringOf returns the built-in text for these
        // numbers without any added formats.
        QCOMPARE(SheetFormat::display(value, TFormatList().StringOf(number)), shown);
    }

    void generalFormat_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("half") << 0.5 << "0.5";
        QTest::newRow("integer") << 40000.0 << "40000";
        // General keeps 15 significant digits, so 0.30000000000000004 shows as 0.3 and 1/3 stops
        // after 15 threes.
        QTest::newRow("sum rounding") << (0.1 + 0.2) << "0.3";
        QTest::newRow("third") << (1.0 / 3) << "0.333333333333333";
        QTest::newRow("negative") << -12.75 << "-12.75";
        QTest::newRow("small") << 0.00001 << "0.00001";
        // Small values switch to the exponent form once the plain form would lose digits. 0.00001
        // stays plain, while 0.0000015 becomes 1.5E-06.
        QTest::newRow("tiny") << 0.0000015 << "1.5E-06";
        QTest::newRow("15 digits") << 123456789012345.0 << "123456789012345";
        QTest::newRow("rounds to 1E+15") << 999999999999999.9 << "1E+15";
        // A 16-digit integer is too long for 15 digits, so it is rounded and written with an
        // exponent.
        QTest::newRow("16 digits") << 1234567890123456.0 << "1.23456789012346E+15";
        QTest::newRow("huge") << 1e20 << "1E+20";
        QTest::newRow("smallest") << 4.9e-324 << "4.94065645841247E-324";
    }
    void generalFormat()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(XlsNumber::general(value), text);
    }

    void palette()
    {
        ScreenMetrics::setCharWidth(0);
        TPaletteRecord p;
        // Index 64 reads as the window text colour. Index 65 and any index out of range, such as
        // 200, read as the window colour.
        QCOMPARE(p.ColorOf(64), ScreenMetrics::windowTextColor());
        QCOMPARE(p.ColorOf(65), ScreenMetrics::windowColor());
        QCOMPARE(p.ColorOf(10), QColor(Qt::red));
        QCOMPARE(p.ColorOf(200), ScreenMetrics::windowColor());
        QCOMPARE(p.IndexOf(Qt::red), 2); // the fixed colour before its palette copy
        QVERIFY(!p.modified());
        // An unknown colour takes the highest free palette slot, then the next one down, and this
        // marks the palette as modified.
        QCOMPARE(p.IndexOf(QColor(1, 2, 3)), 63);
        QCOMPARE(p.IndexOf(QColor(1, 2, 4)), 62);
        QVERIFY(p.modified());
        QCOMPARE(p.ColorOf(62), QColor(1, 2, 4));
        // These 54 colours, together with the two above, fill 56 slots, down to index 8, so the
        // next new colour finds no slot and throws.
        for (int i = 2; i < 56; ++i)
            p.IndexOf(QColor(10, i, 200));
        try {
            p.IndexOf(QColor(11, 12, 13));
            QFAIL("57th new colour accepted");
        } catch (const XlsError &e) {
            QCOMPARE(e.message(), QStringLiteral("Too many entries (-1 is more than the most supported, 55)."));
        }
    }

    void xfFields()
    {
        TXFRecord xf(5, 2, 1);
        // The 20-byte BIFF XF body that the constructor builds from font 5, format 2 and parent 1.
        QCOMPARE(xf.data().toHex(), QByteArray("050000000000120000fc0000000000000004c020"));
        // Border sides 0 to 3 each keep their own style and colour index, and the loop reads each
        // pair back.
        xf.setBorder(0, 1, 8);
        xf.setBorder(1, 2, 9);
        xf.setBorder(2, 5, 10);
        xf.setBorder(3, 1, 11);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(xf.borderStyle(i), QVector<int>({1, 2, 5, 1})[i]);
            QCOMPARE(xf.borderColour(i), 8 + i);
        }
        xf.SetProtection(true, true, true, 3, true);
        QVERIFY(xf.locked() && xf.hidden() && xf.wrap() && xf.shrink());
        QCOMPARE(xf.indent(), 3);
        QCOMPARE(xf.fillColour(), 65); // 64 reads as "no colour"
        // Setting a fill colour also turns on fill pattern 1.
        xf.setFillColour(12);
        QCOMPARE(xf.fillColour(), 12);
        QCOMPARE(xf.fillPattern(), 1);
    }

    void duplicateRowAndContinue()
    {
        TRowRecordList rows;
        rows.AddRow(std::make_unique<TRowRecord>(3, 0, 0, 285));
        // A second row with the same number, 3, is refused with XlsError.
        QVERIFY_EXCEPTION_THROWN(rows.AddRow(std::make_unique<TRowRecord>(3, 0, 1, 285)), XlsError);
        TXlsRecord r(0x00FC);
        r.Chain(std::make_unique<TContinueRecord>());
        // A record accepts one chained CONTINUE record. Chaining a second one onto the same record
        // throws.
        QVERIFY_EXCEPTION_THROWN(r.Chain(std::make_unique<TContinueRecord>()), XlsError);
    }

    // Zero character width must not divide by zero anywhere.
    void zeroCharWidth()
    {
        TColInfoList cols(0);
        auto rec = std::make_unique<TColInfoRecord>();
        // Columns 0 to 2, width 0x0900, XF 15. Apply expands the range into one entry per column.
        rec->setData(QByteArray::fromHex("0000" "0200" "0009" "0f00" "0000" "0000"));
        cols.Apply(std::move(rec));
        QCOMPARE(cols.count(), 3);
        // With a character width of 0, pixel widths come out as 0.
        QCOMPARE(cols.at(0).widthPixels, 0);
        // mulDiv returns 0 when the divisor is 0.
        QCOMPARE(XlsNumber::mulDiv(10, 256, 0), 0);
    }
};

// Generates main, which runs every private slot above in turn.
QTEST_MAIN(TstWorkbookModel)
#include "tst_workbookmodel.moc"

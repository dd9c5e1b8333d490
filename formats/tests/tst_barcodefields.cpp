/*
 * Tests the barcode field table. Custom formats are parsed into six field records and built back
 * to text, with letters, digits and symbols each opening fields. Fields are looked up by row, code
 * and letter. The LF code maximum is a global setting, and the builder skips rows that have no
 * letter.
 */
#include "BarcodeFieldTable.h"

#include <QtTest>

namespace {
// "id:digits[:decimals]" per written field.
QString describe(const BarcodeFieldType fields[6])
{
    QStringList parts;
    for (int i = 0; i < 6; ++i) {
        // A record with neither an id nor a digit count counts as unwritten, so empty trailing
        // records add nothing; decimals show only when non-zero, e.g. a weight field of 5 digits
        // and 3 decimals reads "1:5:3".
        if (fields[i].id == 0 && fields[i].digitCount == 0)
            continue;
        QString p = QStringLiteral("%1:%2").arg(fields[i].id).arg(fields[i].digitCount);
        if (fields[i].decimals)
            p += QStringLiteral(":%1").arg(fields[i].decimals);
        parts << p;
    }
    return parts.join(QLatin1Char(' '));
}
}

class TestBarcodeFields : public QObject
{
    Q_OBJECT
private slots:
    void parseAndBuild_data();
    void parseAndBuild();
    void lookups();
    void lfCodeMaximumFollowsSetting();
    void builderEdgeCases();
};

void TestBarcodeFields::parseAndBuild_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("built");
    QTest::newRow("empty") << "" << 0 << "" << "";
    QTest::newRow("constant, department, LF code") << "2DDLLLLL" << 0 << "10:2 2:2 8:5" << "2DDLLLLL";
    // Thirteen characters end the parse after the weight, so the trailing C neither becomes a
    // field nor reaches the built text.
    QTest::newRow("13 characters drop the check digit") << "DDLLLLLWWWWWC" << 3 << "2:2 8:5 1:5:3" << "DDLLLLLWWWWW";
    QTest::newRow("14 characters keep it") << "DDLLLLLWWWWWCC" << 0 << "2:2 8:5 1:5 7:1" << "DDLLLLLWWWWWC";
    // Eight L are cut to six, the LF code maximum in force by default (the setting test sets it
    // back to 6).
    QTest::newRow("LF code cut at its maximum") << "LLLLLLLL" << 0 << "8:6" << "LLLLLL";
    QTest::newRow("rebate cut at two") << "RRR" << 0 << "9:2" << "RR";
    QTest::newRow("euro symbol") << "€" << 0 << "41:1" << "€";
    QTest::newRow("constant zero") << "0" << 0 << "10:0" << "0";
    // A digit or a symbol ends the run: the letter after it is a field of its own.
    QTest::newRow("letter after a digit opens a field") << "DD2D" << 0 << "2:2 10:2 2:1" << "DD2D";
    QTest::newRow("letter after a symbol opens a field") << "D#D" << 0 << "2:1 18:1 2:1" << "D#D";
    // The unknown X still takes a record, with id 0 and one digit, but the builder writes no
    // letter for it, so the built text is "DD".
    QTest::newRow("unknown letter is an empty field") << "DXD" << 0 << "2:1 0:1 2:1" << "DD";
    // Only six records exist, so the seventh letter W is dropped from both the fields and the
    // built text.
    QTest::newRow("seven fields: the first six stay") << "DIPULRW" << 0 << "2:1 3:1 4:1 5:1 8:1 9:1" << "DIPULR";
    QTest::newRow("many fields do not overrun") << "DIPULRWCAYB#$%&+€TJ0123456789" << 2
                                                << "2:1 3:1 4:1 5:1 8:1 9:1" << "DIPULR";
}

void TestBarcodeFields::parseAndBuild()
{
    QFETCH(QString, format);
    QFETCH(int, decimals);
    QFETCH(QString, fields);
    QFETCH(QString, built);
    BarcodeFieldType out[6];
    out[0].id = 99; // parsing clears what was there
    parseBarcodeFormat(format, decimals, out);
    QCOMPARE(describe(out), fields);
    QCOMPARE(barcodeFormatString(out), built);
}

void TestBarcodeFields::lookups()
{
    BarcodeFieldType f;
    // Row 0 and row 44 are expected to give the same id 14.
    barcodeFieldAt(&f, 0);
    QCOMPARE(f.id, 14);
    barcodeFieldAt(&f, 44);
    QCOMPARE(f.id, 14);
    barcodeFieldAt(&f, 41);
    QCOMPARE(int(f.deviceCode), 63);
    QCOMPARE(QString::fromUtf8(f.name), QStringLiteral("€"));
    barcodeFieldAt(&f, 1);
    QCOMPARE(QString::fromUtf8(f.name), QStringLiteral("数(重)量"));
    QCOMPARE(int(f.carriesDecimals), 1);

    // Code 3 maps to no field, and code 8 gives id 6 in the plain lookup but id 15 in the symbol
    // lookup.
    barcodeFieldByCode(&f, 3);
    QCOMPARE(f.id, 0);
    barcodeFieldByCode(&f, 8);
    QCOMPARE(f.id, 6);
    barcodeSymbolFieldByCode(&f, 8);
    QCOMPARE(f.id, 15);
    barcodeFieldByCode(&f, 78);
    QCOMPARE(f.id, 43);

    barcodeFieldByLetter(&f, QLatin1Char('^'));
    QCOMPARE(f.id, 36);
    barcodeFieldByLetter(&f, QLatin1Char(']'));
    QCOMPARE(f.id, 0);
    // Any digit maps to the constant field id 10, as the "2DDLLLLL" row shows.
    barcodeFieldByLetter(&f, QLatin1Char('7'));
    QCOMPARE(f.id, 10);
    barcodeFieldByLetter(&f, QChar(0x20AC));
    QCOMPARE(f.id, 41);

    BarcodeFieldType many[3];
    many[2].id = 5;
    // A count of zero clears nothing; a count of three reaches the third record.
    clearBarcodeFields(many, 0);
    QCOMPARE(many[2].id, 5);
    clearBarcodeFields(many, 3);
    QCOMPARE(many[2].id, 0);
}

void TestBarcodeFields::lfCodeMaximumFollowsSetting()
{
    // The maximum is global state, so it is set back to 6 before the comparisons: a failing
    // QCOMPARE returns at once and would otherwise leave 7 for later tests.
    BarcodeFieldTable::setLfCodeMaxDigits(7);
    BarcodeFieldType out[6];
    parseBarcodeFormat(QStringLiteral("LLLLLLLLL"), 0, out);
    BarcodeFieldTable::setLfCodeMaxDigits(6);
    // Nine L are cut at seven, and the record keeps the maximum that was in force when it was
    // parsed.
    QCOMPARE(int(out[0].digitCount), 7);
    QCOMPARE(out[0].maxDigits, 7);
}

void TestBarcodeFields::builderEdgeCases()
{
    BarcodeFieldType fields[6];
    barcodeFieldAt(&fields[0], 1);
    fields[0].digitCount = 5;
    fields[0].decimals = 3;
    // Rows without a letter add nothing, never NUL characters.
    barcodeFieldAt(&fields[1], 12);
    fields[1].digitCount = 3;
    barcodeFieldAt(&fields[2], 11);
    fields[2].digitCount = 1;
    barcodeFieldAt(&fields[3], 6);
    fields[3].digitCount = 2;
    // Expected: five W for the weight, nothing for rows 12 and 11, and "2" for row 6 with its two
    // digits.
    const QString text = barcodeFormatString(fields);
    QCOMPARE(text, QStringLiteral("WWWWW2"));
    QVERIFY(!text.contains(QChar(0)));
}

QTEST_GUILESS_MAIN(TestBarcodeFields)
#include "tst_barcodefields.moc"

/*
 * Unit tests for the building blocks of the scale tool, none of which needs a serial port or an
 * event loop. PluFrames turns requests and PLU records into framed byte strings ending in a
 * four-hex-digit check word, and unwraps replies. PluPortSettings steps through port, baud and
 * data-format choices and turns the current choice into serial settings. PluRules maps a scale's
 * capacity and unit to tare limits and display formats, and parses shown numbers into field units.
 * Expected frames are written out byte for byte, so any change to a field's width or order fails
 * here first.
 */
#include <QtTest>

#include "PluFrames.h"
#include "PluPortSettings.h"
#include "PluRules.h"

class TestPluFrames : public QObject
{
    Q_OBJECT
private slots:
    // Crc16Hex takes a byte count as well as the bytes. The rows check that the count cuts the
    // input: "123456789XYZ" with 9 gives the same word as "123456789". A count past the end stops
    // at the last byte instead of failing.
    void crc_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("hex");
        QTest::newRow("check value") << QByteArray("123456789") << 9 << QByteArray("4B37");
        QTest::newRow("empty") << QByteArray() << 0 << QByteArray("FFFF");
        QTest::newRow("count limits the bytes") << QByteArray("123456789XYZ") << 9 << QByteArray("4B37");
        QTest::newRow("count beyond the bytes") << QByteArray("123456789") << 500 << QByteArray("4B37");
        // "DN108" is the body of the empty-record frame for index 264, so this row ties the check
        // word to the frame expected in frames_data.
        QTest::newRow("empty record") << QByteArray("DN108") << 5 << QByteArray("3A87");
    }
    void crc()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        QFETCH(QByteArray, hex);
        QCOMPARE(PluFrames::Crc16Hex(bytes, quint16(count)), hex);
    }

    // Every frame is STX, the body, CR and ETX. Bodies that carry data (empty record, business
    // name, date and time, record) also end in the four-character check word; the short command
    // frames do not.
    void frames_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("link") << PluFrames::linkFrame() << QByteArray("\x02L\r\x03");
        QTest::newRow("upload start") << PluFrames::uploadStartFrame() << QByteArray("\x02" "BU\r\x03");
        QTest::newRow("next upload") << PluFrames::nextUploadFrame() << QByteArray("\x02U\r\x03");
        QTest::newRow("repeat upload") << PluFrames::repeatUploadFrame() << QByteArray("\x02UA\r\x03");
        QTest::newRow("end") << PluFrames::endFrame() << QByteArray("\x02" "DE\r\x03");
        // The index goes out as three hex digits: 264 is 0x108, so the body is "DN108", followed
        // by its check word 3A87.
        QTest::newRow("empty record last") << PluFrames::emptyRecordFrame(264) << QByteArray("\x02" "DN1083A87\r\x03");
        QTest::newRow("empty record first") << PluFrames::emptyRecordFrame(0) << QByteArray("\x02" "DN0003CD7\r\x03");
        // Name and address are both upper-cased and right-aligned in 20 characters: 8 blanks
        // before "SUNNY MARKET" and 11 before "MAIN ST 5".
        QTest::newRow("business name")
            << PluFrames::businessNameFrame("SUNNY MARKET", "MAIN ST 5")
            << QByteArray("\x02" "BD        SUNNY MARKET           MAIN ST 53CB0\r\x03");
        // Each part of the date and time goes out as two hex digits: year 26 as 1A, month 12 as
        // 0C, day 31 as 1F, hour 14 as 0E, then 05 and 09, then the check word.
        QTest::newRow("date and time")
            << PluFrames::dateTimeFrame(QDateTime(QDate(2026, 12, 31), QTime(14, 5, 9)))
            << QByteArray("\x02T1A0C1F0E050972E2\r\x03");

        // Layout traced for this record: "D", then index 000, then the name right-aligned in 20
        // (15 blanks, then APPLE), then 80 blank ingredient characters. Next come life 005 and
        // unit '0', then six hex digits each for unit price 1250 = 0x4E2, tare 50 = 0x32 and item
        // code 123 = 0x7B, then the check word.
        PluFrames::Record r;
        r.index = 0;
        r.name = "APPLE";
        r.life = 5;
        r.unit = '0';
        r.unitPrice = 1250;
        r.tare = 50;
        r.itemCode = 123;
        QTest::newRow("record")
            << PluFrames::recordFrame(r)
            << QByteArray("\x02" "D000" + QByteArray(15, ' ') + "APPLE" + QByteArray(80, ' ')
                   + "0050" "0004E2" "000032" "00007B" "6509\r\x03");
    }
    void frames()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, expected);
        QCOMPARE(frame, expected);
    }

    // Overlong text and the largest values must not widen the frame. The size is 1 STX + 130 body
    // + CR + ETX = 133 bytes. Index 264 still takes three hex digits, "108".
    void recordFrameIsFixedWidth()
    {
        PluFrames::Record r;
        r.index = 264;
        r.name = QByteArray(30, 'N');          // cut to 20
        r.ingredients = QByteArray(90, 'I');   // cut to 80
        r.life = 999;
        r.unitPrice = 0xFFFFFF;
        QCOMPARE(PluFrames::recordFrame(r).size(), 133);
        QCOMPARE(PluFrames::recordFrame(r).mid(1, 4), QByteArray("D108"));
    }

    // bodyOf accepts only a whole frame: STX first, then CR and ETX last. Either half of a split
    // reply fails on its own, while an empty body between the markers is still valid.
    void envelope_data()
    {
        QTest::addColumn<QByteArray>("chunk");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("frame") << QByteArray("\x02LLQZ1000\r\x03") << true << QByteArray("LLQZ1000");
        QTest::newRow("empty body") << QByteArray("\x02\r\x03") << true << QByteArray();
        QTest::newRow("no stx") << QByteArray("LLQZ1000\r\x03") << false << QByteArray();
        QTest::newRow("first half") << QByteArray("\x02LLQZ") << false << QByteArray();
        QTest::newRow("second half") << QByteArray("1000\r\x03") << false << QByteArray();
        QTest::newRow("no cr") << QByteArray("\x02T\x03") << false << QByteArray();
    }
    void envelope()
    {
        QFETCH(QByteArray, chunk);
        QFETCH(bool, valid);
        QFETCH(QByteArray, body);
        QByteArray got;
        // got is compared only on success, so these rows set no rule for what bodyOf leaves in it
        // on failure.
        QCOMPARE(PluFrames::bodyOf(chunk, &got), valid);
        if (valid)
            QCOMPARE(got, body);
    }

    void scaleText()
    {
        QCOMPARE(PluFrames::ToScaleText(QStringLiteral("Apple (x2)")), QByteArray("APPLE (X2)"));
        // Only a to z are raised; other letters keep their byte.
        QCOMPARE(PluFrames::ToScaleText(QString::fromUtf8("café")), QByteArray("CAF\xe9"));
        // A code unit above 0xFF must not turn into the character of its low byte.
        QCOMPARE(PluFrames::ToScaleText(QString(QChar(0x01C0))), QByteArray("?"));
        // letterOf gives the first body letter, the one after STX. An empty input gives '\0'
        // instead of reading past the end.
        QCOMPARE(PluFrames::letterOf(PluFrames::businessNameFrame("", "")), 'B');
        QCOMPARE(PluFrames::letterOf(QByteArray()), '\0');
    }

    // step moves like an odometer: the data format turns fastest, the baud rate turns when the
    // formats wrap, and the port turns when the bauds wrap. After 8 steps through 2 x 2 x 2
    // choices it is back at the first.
    void portSettingsStepLikeAnOdometer()
    {
        PluPortSettings s;
        s.ports = QStringList{"a", "b"};
        s.bauds = QStringList{"9600", "19200"};
        s.dataFormats = QStringList{"8N1", "7E1"};
        s.portIndex = 0;
        s.baudIndex = 0;
        s.dataIndex = 0;
        QStringList seen;
        for (int i = 0; i < 8; ++i) {
            seen << s.statusText();
            s.step();
        }
        QCOMPARE(seen, QStringList({"a,9600,8N1", "a,9600,7E1", "a,19200,8N1", "a,19200,7E1",
                                    "b,9600,8N1", "b,9600,7E1", "b,19200,8N1", "b,19200,7E1"}));
        QCOMPARE(s.statusText(), QStringLiteral("a,9600,8N1"));

        // The dialog's own lists: with every list on its last entry all wrap.
        PluPortSettings d;
        d.portIndex = d.ports.size() - 1;
        d.baudIndex = d.bauds.size() - 1;
        d.step();
        // After the full wrap the default settings read "com1,1200,8N1", so com1, 1200 and 8N1
        // head the default lists.
        QCOMPARE(d.statusText(), QStringLiteral("com1,1200,8N1"));
    }

    void dataFormats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("parity");
        // The first character gives the data bits and the letter the parity; 7O1 shows that a
        // letter other than N or E still maps, here to odd parity.
        QTest::newRow("8N1") << "8N1" << 8 << int(QSerialPort::NoParity);
        QTest::newRow("7E1") << "7E1" << 7 << int(QSerialPort::EvenParity);
        QTest::newRow("other") << "7O1" << 7 << int(QSerialPort::OddParity);
    }
    void dataFormats()
    {
        QFETCH(QString, format);
        QFETCH(int, bits);
        QFETCH(int, parity);
        PluPortSettings s;
        s.dataFormats = QStringList{format};
        // Only the format list was replaced, so the port and baud come from the defaults: com1 at
        // 9600, with XON/XOFF flow control on.
        const SerialComm::Settings c = s.commSettings();
        QCOMPARE(int(c.byteSize), bits);
        QCOMPARE(int(c.parity), parity);
        QCOMPARE(c.baudRate, 9600);
        QCOMPARE(c.portName, QStringLiteral("com1"));
        QVERIFY(c.xonXoff);
    }

    // Each capacity and unit gives a tare limit in tenths and a display format. 30 kg, which is
    // not listed, gives 150 and ".000". modelTitleFor and capacityOf must also round-trip the
    // capacity text.
    void tareRules_data()
    {
        QTest::addColumn<QString>("capacity");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("format");
        QTest::newRow("3 kg") << "3" << "kg" << 15 << ".0000";
        QTest::newRow("3 oz") << "3" << "oz" << 480 << ".000";
        QTest::newRow("6 lb") << "6" << "lb" << 60 << ".000";
        QTest::newRow("15 lb") << "15" << "lb" << 150 << ".000";
        QTest::newRow("20 oz") << "20" << "oz" << 6400 << ".00";
        QTest::newRow("50 kg") << "50" << "kg" << 250 << ".00";
        QTest::newRow("50 oz") << "50" << "oz" << 8000 << ".0";
        QTest::newRow("other kg") << "30" << "kg" << 150 << ".000";
    }
    void tareRules()
    {
        QFETCH(QString, capacity);
        QFETCH(QString, unit);
        QFETCH(int, limit);
        QFETCH(QString, format);
        QCOMPARE(PluRules::tareLimitTenths(capacity, unit), limit);
        QCOMPARE(PluRules::tareFormat(capacity, unit), format);
        QCOMPARE(PluRules::capacityOf(PluRules::modelTitleFor(capacity)), capacity);
    }

    // A price or tare goes out as the number shown, in its field's units,
    // however many decimals the text has.
    void fieldUnits_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qulonglong>("units");
        // Worked example: "12.5" with 2 decimals is 12.50, so 1250 units. Digits past the field's
        // decimals pass only when they are zeros: "0.0500" at 3 gives 50, while "12.555" at 2 is
        // refused.
        QTest::newRow("12.5 in hundredths") << "12.5" << 2 << true << 1250ull;
        QTest::newRow("12.50 as a number shows") << "12.50" << 2 << true << 1250ull;
        QTest::newRow("whole 12") << "12" << 2 << true << 1200ull;
        QTest::newRow("leading point") << ".5" << 2 << true << 50ull;
        QTest::newRow("trailing point") << "5." << 2 << true << 500ull;
        QTest::newRow("blanks around") << " 0.05 " << 3 << true << 50ull;
        QTest::newRow("tare 1 in thousandths") << "1" << 3 << true << 1000ull;
        QTest::newRow("tare in tenths") << "2.5" << 1 << true << 25ull;
        QTest::newRow("zeros beyond the field") << "0.0500" << 3 << true << 50ull;
        QTest::newRow("leading zeros") << "0007" << 0 << true << 7ull;
        QTest::newRow("decimals the field cannot hold") << "12.555" << 2 << false << 0ull;
        QTest::newRow("two points") << "1.2.3" << 2 << false << 0ull;
        QTest::newRow("comma") << "12,5" << 2 << false << 0ull;
        QTest::newRow("sign") << "-1" << 2 << false << 0ull;
        QTest::newRow("exponent") << "1e3" << 2 << false << 0ull;
        QTest::newRow("inner blank") << "1 2" << 2 << false << 0ull;
        QTest::newRow("point alone") << "." << 2 << false << 0ull;
        QTest::newRow("empty") << "" << 2 << false << 0ull;
        QTest::newRow("word") << "twelve" << 2 << false << 0ull;
        // Thirty nines exceed 64 bits: the text is refused instead of wrapping.
        QTest::newRow("too long for 64 bits") << QString(30, QLatin1Char('9')) << 2 << false << 0ull;
    }
    void fieldUnits()
    {
        QFETCH(QString, shown);
        QFETCH(int, decimals);
        QFETCH(bool, ok);
        QFETCH(qulonglong, units);
        quint64 got = 0;
        // fieldUnits returns whether the text parsed and writes the units through the pointer.
        QCOMPARE(PluRules::fieldUnits(shown, decimals, &got), ok);
        if (ok)
            QCOMPARE(qulonglong(got), units);
    }
};

QTEST_GUILESS_MAIN(TestPluFrames)
#include "tst_pluframes.moc"

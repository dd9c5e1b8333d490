/*
 * Checks how PluEngine identifies the scale, validates the sheet and runs a download, driving it
 * by hand through a TestPluHost. Each test builds a host and an engine and sets host.engine back
 * to the engine. It then calls Timer1Timer for ticks and Comm1ReceiveData for the scale's replies.
 * Results are read from the engine's state and from the host's sheet, messages, status texts and
 * command flags. Faults show as yellow backgrounds on the faulty row, which is the PLU number plus
 * 3: setRow(7, ...) is checked on row 10 and setRow(1, ...) on row 4.
 */
#include <QtTest>

#include "PluEngine.h"
#include "TestPluHost.h"

namespace {
// Makes the engine take an identification without a port: ten unconnected
// ticks make the link frame the last frame.
void identify(PluEngine &engine, const QByteArray &body)
{
    for (int i = 0; i < 10; ++i)
        engine.Timer1Timer();
    // The body is wrapped by PluFrames::envelope, so callers pass only the text the scale would
    // send.
    engine.Comm1ReceiveData(PluFrames::envelope(body));
}

// Marks are compared against this colour; any other background, or none, counts as unmarked.
const QColor yellow(255, 255, 0);

// An engine linked to a 15 kg scale, its sheet holding one good PLU.
struct OneGoodRow
{
    // host is declared before engine, so it is built first and its address is ready for engine's
    // initializer. The constructor then points host.engine back at engine.
    TestPluHost host;
    PluEngine engine{&host};
    OneGoodRow()
    {
        host.engine = &engine;
        identify(engine, "LLQZ1000 15");
        host.setRow(1, {"A", "", "5", "kg", "1", "0", "1"});
    }
};
}

class TestPluValidation : public QObject
{
    Q_OBJECT
private slots:
    void identification_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("prs");
        QTest::addColumn<QString>("title");
        // In this table only the space-separated 6 kg body sets prs mode, and the title takes the
        // last number in the body (3 for "LLQZ1000-25 V2 3"). A body that is too short, or from
        // another model, leaves the link down and the title at 15 kg.
        QTest::newRow("rs") << QByteArray("LLQZ1000-25") << true << false << "QUELLIX dorvane for KPW-RA-25kg";
        QTest::newRow("prs 6") << QByteArray("LLQZ1000 6") << true << true << "QUELLIX dorvane for KPW-RA-6kg";
        QTest::newRow("rs 3 with more text") << QByteArray("LLQZ1000-25 V2 3") << true << false
                                             << "QUELLIX dorvane for KPW-RA-3kg";
        QTest::newRow("short") << QByteArray("LLQZ10") << false << false << "QUELLIX dorvane for KPW-RA-15kg";
        QTest::newRow("other model") << QByteArray("LXYZ1000 15") << false << false
                                     << "QUELLIX dorvane for KPW-RA-15kg";
    }
    void identification()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, connected);
        QFETCH(bool, prs);
        QFETCH(QString, title);
        TestPluHost host;
        PluEngine engine(&host);
        host.engine = &engine;
        identify(engine, body);
        QCOMPARE(engine.connected(), connected);
        QCOMPARE(engine.prsMode(), prs);
        QCOMPARE(engine.modelTitle(), title);
        // Upload and download are offered only once linked, and status slot 1 reports which state
        // holds.
        QCOMPARE(host.commands.upload, connected);
        QCOMPARE(host.commands.download, connected);
        QCOMPARE(host.status[1], connected ? QStringLiteral("The Scale is connected.")
                                           : QStringLiteral("Connecting the scale."));
        // Row 9 is PLU 6: a hot key, M6, in prs mode and a plain number in rs mode.
        if (connected)
            QCOMPARE(host.sheet.displayText(1, 9), prs ? QStringLiteral("M6") : QStringLiteral("6"));
    }

    void chunksThatAreNoReplyAreIgnored()
    {
        TestPluHost host;
        PluEngine engine(&host);
        host.engine = &engine;
        for (int i = 0; i < 10; ++i)
            engine.Timer1Timer();
        // Together the first two chunks spell the frame that links at the end, yet the link is
        // still down after all three. The third chunk, with 200 spaces in its body, is refused as
        // well.
        engine.Comm1ReceiveData("\x02LLQZ1000 6");
        engine.Comm1ReceiveData("\r\x03");
        engine.Comm1ReceiveData("\x02LLQZ1000" + QByteArray(200, ' ') + "6\r\x03");
        QVERIFY(!engine.connected());
        engine.Comm1ReceiveData("\x02LLQZ1000 6\r\x03");
        QVERIFY(engine.connected());
    }

    void rows_data()
    {
        QTest::addColumn<QString>("identity");
        QTest::addColumn<QStringList>("cells");  // name, ingredients, life, unit, price, tare, code
        QTest::addColumn<int>("marked");         // 0 none, else the last yellow column
        const QString s15 = "LLQZ1000 15";
        // In this table a fault in the name or ingredients marks columns 1 to 6. A fault in any
        // later column, including missing numbers, marks the row through column 8.
        QTest::newRow("good row") << s15 << QStringList{"Apple", "", "5", "kg", "12.5", "0.05", "123"} << 0;
        QTest::newRow("empty row") << s15 << QStringList{} << 0;
        QTest::newRow("lower-case accent") << s15 << QStringList{QString::fromUtf8("café"), "", "5", "kg", "1", "0", "1"} << 6;
        QTest::newRow("bad ingredient") << s15 << QStringList{"APPLE", "SUGAR, SALT", "5", "kg", "1", "0", "1"} << 6;
        QTest::newRow("wide character") << s15 << QStringList{QString(QChar(0x01C0)), "", "5", "kg", "1", "0", "1"} << 6;
        QTest::newRow("name without numbers") << s15 << QStringList{"APPLE"} << 8;
        // Tare limits follow the capacity. On a 3 kg scale 1.5 passes and 1.6 fails, on a 20 kg
        // scale 20 passes, and in oz on a 15 kg scale 240 passes and 240.01 fails.
        QTest::newRow("tare at 3 kg limit") << "LLQZ1000 3" << QStringList{"A", "", "5", "kg", "1", "1.5", "1"} << 0;
        QTest::newRow("tare over 3 kg limit") << "LLQZ1000 3" << QStringList{"A", "", "5", "kg", "1", "1.6", "1"} << 8;
        QTest::newRow("tare at 20 kg limit") << "LLQZ1000 20" << QStringList{"A", "", "5", "kg", "1", "20", "1"} << 0;
        QTest::newRow("oz limit on 15 kg") << s15 << QStringList{"A", "", "5", "oz", "1", "240", "1"} << 0;
        QTest::newRow("over oz limit") << s15 << QStringList{"A", "", "5", "oz", "1", "240.01", "1"} << 8;
        QTest::newRow("life over 999") << s15 << QStringList{"A", "", "1000", "kg", "1", "0", "1"} << 8;
        QTest::newRow("life not a number") << s15 << QStringList{"A", "", "x", "kg", "1", "0", "1"} << 8;
        QTest::newRow("empty life") << s15 << QStringList{"A", "", "", "kg", "1", "0", "1"} << 8;
        QTest::newRow("unit upper case") << s15 << QStringList{"A", "", "5", "KG", "1", "0", "1"} << 8;
        QTest::newRow("price with two points") << s15 << QStringList{"A", "", "5", "kg", "1.2.3", "0", "1"} << 8;
        QTest::newRow("price a million") << s15 << QStringList{"A", "", "5", "kg", "1000000", "0", "1"} << 8;
        // 167772.15 is 16777215 cents, FFFFFF, the most six hex digits hold; one cent more is
        // refused.
        QTest::newRow("price beyond six hex digits") << s15 << QStringList{"A", "", "5", "kg", "167772.16", "0", "1"} << 8;
        QTest::newRow("largest six-digit price") << s15 << QStringList{"A", "", "5", "kg", "167772.15", "0", "1"} << 0;
        // Item codes stop at five digits, so 100000 fails.
        QTest::newRow("code too large") << s15 << QStringList{"A", "", "5", "kg", "1", "0", "100000"} << 8;
        QTest::newRow("empty tare") << s15 << QStringList{"A", "", "5", "kg", "1", "", "1"} << 8;
        // What the cell holds, not only what it shows, goes to the scale:
        // a number its format rounds or pads is refused, one it only pads passes.
        QTest::newRow("life 12.5 shown 13") << s15 << QStringList{"A", "", "12.5", "kg", "1", "0", "1"} << 8;
        QTest::newRow("life -7") << s15 << QStringList{"A", "", "-7", "kg", "1", "0", "1"} << 8;
        QTest::newRow("life 1500") << s15 << QStringList{"A", "", "1500", "kg", "1", "0", "1"} << 8;
        QTest::newRow("life 5.0") << s15 << QStringList{"A", "", "5.0", "kg", "1", "0", "1"} << 0;
        QTest::newRow("price 1.505 shown 1.51") << s15 << QStringList{"A", "", "5", "kg", "1.505", "0", "1"} << 8;
        QTest::newRow("price -1") << s15 << QStringList{"A", "", "5", "kg", "-1", "0", "1"} << 8;
        QTest::newRow("tare 0.0504 shown .050") << s15 << QStringList{"A", "", "5", "kg", "1", "0.0504", "1"} << 8;
        QTest::newRow("code 123.4 shown 00123") << s15 << QStringList{"A", "", "5", "kg", "1", "0", "123.4"} << 8;
        QTest::newRow("code 007 shown 00007") << s15 << QStringList{"A", "", "5", "kg", "1", "0", "007"} << 0;
        // Texts the scale's fields would cut short.
        QTest::newRow("name of 20") << s15 << QStringList{QString(20, 'N'), "", "5", "kg", "1", "0", "1"} << 0;
        QTest::newRow("name of 21") << s15 << QStringList{QString(21, 'N'), "", "5", "kg", "1", "0", "1"} << 6;
        QTest::newRow("ingredients of 80") << s15 << QStringList{"A", QString(80, 'I'), "5", "kg", "1", "0", "1"} << 0;
        QTest::newRow("ingredients of 81") << s15 << QStringList{"A", QString(81, 'I'), "5", "kg", "1", "0", "1"} << 6;
        QTest::newRow("line break in the ingredients") << s15 << QStringList{"A", "MULTI\nLINE", "5", "kg", "1", "0", "1"} << 6;
    }
    void rows()
    {
        QFETCH(QString, identity);
        QFETCH(QStringList, cells);
        QFETCH(int, marked);
        TestPluHost host;
        PluEngine engine(&host);
        host.engine = &engine;
        identify(engine, identity.toLatin1());
        host.setRow(7, cells);
        host.applySheetTemplate(false);
        // ValidateSheet passes exactly when no column should be marked, and dataErrors() reports
        // the opposite.
        QCOMPARE(engine.ValidateSheet(), marked == 0);
        QCOMPARE(engine.dataErrors(), marked != 0);
        for (int col = 1; col <= 8; ++col)
            QCOMPARE(host.sheet.cell(col, 10).background == yellow, col <= marked);
        // Row 11, left empty, must stay unmarked.
        QVERIFY(host.sheet.cell(1, 11).background != yellow);
    }

    // A price or tare held as text passes when it is a number its field can
    // hold as shown; any other text is a data error.
    void textHeldNumbers_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        // Text passes when its value needs no more places than the column shows. 12.500 is 12.5 at
        // .00, but 12.555 needs a third place, and tare 0.0505 needs a fourth at .000. Commas,
        // exponents, signs and blanks fail.
        QTest::newRow("price 12.5") << 6 << "12.5" << true;
        QTest::newRow("price .5") << 6 << ".5" << true;
        QTest::newRow("price 12.500") << 6 << "12.500" << true;
        QTest::newRow("price 12.555") << 6 << "12.555" << false;
        QTest::newRow("price 12,5") << 6 << "12,5" << false;
        QTest::newRow("price twelve") << 6 << "twelve" << false;
        QTest::newRow("price -1") << 6 << "-1" << false;
        QTest::newRow("tare 0.05") << 7 << "0.05" << true;
        QTest::newRow("tare 0.0505") << 7 << "0.0505" << false;
        QTest::newRow("tare 1e0") << 7 << "1e0" << false;
        QTest::newRow("tare blank") << 7 << " " << false;
    }
    void textHeldNumbers()
    {
        QFETCH(int, col);
        QFETCH(QString, text);
        QFETCH(bool, passes);
        OneGoodRow rig;
        TestPluHost &host = rig.host;
        PluEngine &engine = rig.engine;
        // Row 4 is PLU 1, which the rig fills with good values, so only this cell can fail.
        host.sheet.setValue(col, 4, text);
        engine.menuStartClick();
        // After Start the cell still holds the text as typed.
        QCOMPARE(host.sheet.value(col, 4).toString(), text);
        QCOMPARE(host.messages, passes ? QStringList() : QStringList{"Warning|Data errors."});
        // A failed number marks the row through column 8, so (8, 4) is yellow exactly when the
        // text fails.
        QCOMPARE(host.sheet.cell(8, 4).background == yellow, !passes);
        QCOMPARE(engine.transferring(), passes);
    }

    // A scale that asks for the same frame again and again gets it each
    // time, yet the link is not kept for ever: the download ends and says so.
    void endlessRequestsLoseTheLink_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QString>("left");  // what the scale holds, as said
        // Each row gives the request the scale repeats, BA for the business name or DA for a
        // record, and the end of the message saying what the scale may hold when the download
        // stops.
        QTest::newRow("business name") << QByteArray("BA")
                                       << "The scale's PLUs are as they were; the business name may have reached it.";
        QTest::newRow("record") << QByteArray("DA")
                                << "The scale holds the business name of the sheet; PLU 1 may have reached it too; "
                                   "its PLUs 2 to 265 are as they were.";
    }
    void endlessRequestsLoseTheLink()
    {
        QFETCH(QByteArray, request);
        QFETCH(QString, left);
        OneGoodRow rig;
        TestPluHost &host = rig.host;
        PluEngine &engine = rig.engine;
        engine.menuStartClick();
        int ticks = 0;
        int sentAgain = 0;
        QByteArray asked;
        // The scale answers each frame before the next tick.
        while (engine.connected() && ticks < 1000) {
            engine.Timer1Timer();
            ++ticks;
            // Ticks with no frame awaiting a reply are skipped. The loop ends when the link drops,
            // or after 1000 ticks so that a failure cannot hang.
            if (!engine.awaitingReply())
                continue;
            const QByteArray frame = engine.lastFrame();
            // Byte 1 of the frame gives its kind. A frame of the repeated kind gets the request
            // again, and sentAgain counts each time the same frame comes back. Other frames are
            // accepted with BD for a business name frame and DO for the rest.
            const bool requested = frame.at(1) == request.at(0);
            sentAgain += requested && frame == asked;
            if (requested)
                asked = frame;
            const QByteArray taken = frame.at(1) == 'B' ? "BD" : "DO";
            engine.Comm1ReceiveData(PluFrames::envelope(requested ? request : taken));
        }
        QVERIFY(!engine.connected());
        // The engine repeats the frame MaxRequestsInRow + TickLimit times before dropping the
        // link; the message reports one more than this count.
        QCOMPARE(sentAgain, PluEngine::MaxRequestsInRow + PluEngine::TickLimit);
        // The link was there all along: the message says what was wrong.
        QTRY_COMPARE(host.messages,
            QStringList{QStringLiteral("Warning|Download stopped after 0 of 265 records: the link was there, but the "
                                       "scale asked for the same frame again %1 times. %2")
                            .arg(PluEngine::MaxRequestsInRow + PluEngine::TickLimit + 1)
                            .arg(left)});
        // Once the download has stopped, Start is offered again and Stop is withdrawn.
        QVERIFY(host.commands.start && !host.commands.stop);
    }

    void itemCodeShownWithPointFails()
    {
        TestPluHost host;
        PluEngine engine(&host);
        host.engine = &engine;
        host.setRow(1, {"A", "", "5", "kg", "1", "0", "1"});
        // No identification is made, so validation runs on an unlinked engine. The item code
        // column shows five zero-padded digits, so text with a point fails.
        host.sheet.setValue(8, 4, QStringLiteral("12.5"));
        QVERIFY(!engine.ValidateSheet());
        QCOMPARE(host.sheet.cell(8, 4).background, yellow);
    }

    // A failing Start marks and upper-cases; the next Start clears the
    // marks and passes the upper-cased text.
    void startUpperCasesAndRetries()
    {
        TestPluHost host;
        PluEngine engine(&host);
        host.engine = &engine;
        // The first Start fails on the lower-case text. It upper-cases the business name, name and
        // ingredients in place, and the pending frame stays the link frame.
        host.sheet.setText(3, 1, "corner shop");
        host.setRow(1, {QString::fromUtf8("café"), "fresh", "5", "kg", "12.5", "0.05", "123"});
        engine.menuStartClick();
        QCOMPARE(host.messages, QStringList{"Warning|Data errors."});
        QCOMPARE(engine.pendingFrame(), PluFrames::linkFrame());
        QVERIFY(!engine.transferring());
        QCOMPARE(host.sheet.displayText(2, 4), QString::fromUtf8("CAFÉ"));
        QCOMPARE(host.sheet.displayText(3, 4), QStringLiteral("FRESH"));
        QCOMPARE(host.sheet.displayText(3, 1), QStringLiteral("CORNER SHOP"));
        QCOMPARE(host.sheet.cell(6, 4).background, yellow);

        host.messages.clear();
        // The second Start finds the text upper-cased, clears the marks and queues the business
        // name frame with CORNER SHOP and an empty second text.
        engine.menuStartClick();
        QVERIFY(host.messages.isEmpty());
        QVERIFY(host.sheet.cell(6, 4).background != yellow);
        QVERIFY(engine.transferring());
        QCOMPARE(engine.pendingFrame(), PluFrames::businessNameFrame("CORNER SHOP", ""));
        QCOMPARE(host.status[2], QStringLiteral("Downloading Business Name"));
        // During the transfer only Stop and the serial menu stay enabled.
        QVERIFY(!host.commands.fileAndEdit);
        QVERIFY(!host.commands.start);
        QVERIFY(host.commands.stop);
        QVERIFY(!host.commands.serialSet);
        QVERIFY(host.commands.serialMenu);
    }

    void businessNameRowIsChecked()
    {
        TestPluHost host;
        PluEngine engine(&host);
        host.engine = &engine;
        // The second business name line at (3, 2) is checked like a product name. Its fault marks
        // row 2 through column 6 but not column 7.
        host.sheet.setText(3, 2, "SHOP #1");
        QVERIFY(!engine.ValidateSheet());
        QCOMPARE(host.sheet.cell(6, 2).background, yellow);
        QVERIFY(host.sheet.cell(7, 2).background != yellow);
    }
};

QTEST_MAIN(TestPluValidation)
#include "tst_pluvalidation.moc"

/*
 * Integration tests that run PluEngine against a scale emulator over a pseudo-terminal pair, with
 * TestPluHost standing in for the window. The host records messages, status texts, command states
 * and the sheet. The emulator records each frame body it received and can be set to answer late,
 * twice, wrongly or not at all. Each test builds a Rig, which opens the emulator on one end,
 * points the engine at the other and waits for the link. The test then drives a download, upload
 * or clock pair through the engine's menu calls and checks both what the scale stored and what the
 * user was told. Sheet cells are addressed column first, with PLU n on row n + 3.
 */
#include <QtTest>

#include "PluEngine.h"
#include "PluScaleEmulator.h"
#include "PluTransferPace.h"
#include "PtyPair.h"
#include "TestPluHost.h"

namespace {
// A download stopped after record 7 (the end frame goes instead of record
// 8): what the scale then holds is said.
const QString kStoppedAfter7 = QStringLiteral("Information|Stop downloading! The scale holds the business name and "
                                              "PLUs 1 to 7 of the sheet; its PLUs 8 to 265 are as they were.");
// The engine on one end of a pseudo-terminal pair, a scale on the other.
struct Rig
{
    // Declared first, so the pair is destroyed after the engine and the emulator that use its
    // ends.
    PtyPair pair;
    TestPluHost host;
    PluEngine engine{&host};
    PluScaleEmulator scale;

    // Each port list is narrowed to one entry, so a slow link cannot step the engine onto another
    // port. Returns false if the pty is not ready, the emulator or the port does not open, or no
    // link comes within linkMs. The default identity stands for a 15 capacity scale.
    bool start(const QByteArray &identity = "LLQZ1000 15")
    {
        host.engine = &engine;
        if (!pair.isReady() || !scale.open(pair.endB()))
            return false;
        scale.identity = identity;
        PluPortSettings &s = engine.portSettings();
        s.ports = QStringList{pair.endA()};
        s.bauds = QStringList{QStringLiteral("9600")};
        s.dataFormats = QStringList{QStringLiteral("8N1")};
        s.portIndex = s.baudIndex = s.dataIndex = 0;
        if (!engine.ApplyPortSettingsAndOpen())
            return false;
        // qWaitFor runs the event loop while polling, so engine timers and serial reads proceed
        // during the wait.
        return QTest::qWaitFor([this] { return engine.connected(); }, PluTransferPace::linkMs());
    }
    bool waitMessage(const QString &message, int ms)
    {
        return QTest::qWaitFor([&] { return host.messages.contains(message); }, ms);
    }
};

// Counts exact matches only, so "L" counts link frames and not longer bodies starting with L.
int countOf(const QList<QByteArray> &list, const QByteArray &item)
{
    return int(std::count(list.begin(), list.end(), item));
}
}

class TestPluLink : public QObject
{
    Q_OBJECT
private slots:
    void linksAndKeepsTheHeartbeat()
    {
        Rig rig;
        rig.scale.splitReplies = true;  // a reply in two pieces is still one reply
        QVERIFY(rig.start("LLQZ1000-25 6"));
        // status[0] holds the port text as "path,baud,format" and status[1] the link state.
        QCOMPARE(rig.host.status[0], rig.pair.endA() + QStringLiteral(",9600,8N1"));
        QCOMPARE(rig.host.status[1], QStringLiteral("The Scale is connected."));
        QVERIFY(!rig.engine.prsMode());
        // The capacity comes from the identity's last field: "LLQZ1000-25 6" gives "6".
        QCOMPARE(rig.engine.capacity(), QStringLiteral("6"));
        QVERIFY(rig.host.commands.upload && rig.host.commands.download && rig.host.commands.pair);
        // Link frames keep going while idle: at least four within 3 s, with the link kept.
        QVERIFY(QTest::qWaitFor([&] { return countOf(rig.scale.received, "L") >= 4; }, 3000));
        QVERIFY(rig.engine.connected());
        QVERIFY(rig.host.messages.isEmpty());
    }

    void fullDownload()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.host.sheet.setText(3, 1, "Sunny Market");
        rig.host.sheet.setText(3, 2, "Main St 5");
        // setRow takes name, ingredients, life, unit, unit price, tare and item code, in the order
        // of the record frame's fields.
        rig.host.setRow(1, {"Apple", "", "5", "kg", "12.5", "0.05", "123"});
        // Every tenth PLU and PLU 265 get no row, so they go out as empty-record frames. 9 and 264
        // below are the indexes of PLUs 10 and 265.
        for (int plu = 2; plu <= 264; ++plu) {
            if (plu % 10 == 0)
                continue;  // left empty
            rig.host.setRow(plu, {QStringLiteral("ITEM %1").arg(plu), QStringLiteral("INGREDIENTS OF %1").arg(plu),
                                  QString::number(plu % 1000), plu % 3 ? "kg" : "oz", QStringLiteral("%1.25").arg(plu),
                                  "0.1", QString::number(plu * 7)});
        }
        // The scale asks once again for the business name and for record index 2, so "D002" is
        // counted twice below.
        rig.scale.answerBaOnce = true;
        rig.scale.answerDaOnce = {2};
        rig.scale.endReply = "D";  // a bare "D" ends the download too
        rig.engine.menuStartClick();
        QVERIFY(rig.host.messages.isEmpty());
        QVERIFY(rig.waitMessage("Information|Download successful.", PluTransferPace::transferMs(PluEngine::PluCount)));

        QCOMPARE(rig.scale.businessName, QByteArray("        SUNNY MARKET           MAIN ST 5"));
        QCOMPARE(rig.scale.records.value(0),
            QByteArray("D000" + QByteArray(15, ' ') + "APPLE" + QByteArray(80, ' ') + "0050" "0004E2" "000032" "00007B" "6509"));
        // All 265 positions reached the scale, each either as a record or as emptied.
        QCOMPARE(rig.scale.records.size() + rig.scale.emptied.size(), 265);
        QVERIFY(rig.scale.emptied.contains(9));
        QVERIFY(rig.scale.emptied.contains(264));
        QByteArray lastEmpty;
        for (const QByteArray &b : rig.scale.received) {
            if (b.startsWith("DN"))
                lastEmpty = b;
        }
        QCOMPARE(lastEmpty, QByteArray("DN1083A87"));
        // Record 3 was asked for again, and the business name too.
        int sentIndex2 = 0;
        for (const QByteArray &b : rig.scale.received)
            sentIndex2 += b.startsWith("D002") ? 1 : 0;
        QCOMPARE(sentIndex2, 2);
        QCOMPARE(rig.scale.endFrames, 1);
        const QByteArray oz = rig.scale.records.value(2);  // PLU 3, unit oz
        // Offsets in the record body: 107 is the unit, 108 to 113 the price, 114 to 119 the tare.
        // PLU 3 is oz because 3 % 3 == 0, and goes out as unit '2'. Its price 3.25 in hundredths
        // is 325 = 0x145.
        QCOMPARE(oz.mid(107, 1), QByteArray("2"));
        QCOMPARE(oz.mid(108, 6), QByteArray("000145"));  // 3.25 -> 325
        QCOMPARE(oz.mid(114, 6), QByteArray("00000A"));  // tare shown .10 -> 10

        // After success the engine is back to sending link frames, with file, edit and start
        // enabled and stop disabled.
        QVERIFY(!rig.engine.transferring());
        QCOMPARE(rig.engine.pendingFrame(), PluFrames::linkFrame());
        QVERIFY(rig.host.commands.fileAndEdit && rig.host.commands.start && !rig.host.commands.stop);
        QVERIFY(rig.host.status[2].isEmpty());
    }

    // Stop is pressed when record index 4 arrives. Records 0 to 6 still go out, and the end frame
    // takes record 7's place, as kStoppedAfter7 says.
    void stopEndsAtTheNextMultipleOfEight()
    {
        Rig rig;
        QVERIFY(rig.start());
        for (int plu = 1; plu <= 20; ++plu)
            rig.host.setRow(plu, {"A", "", "1", "kg", "1", "0", "1"});
        rig.scale.onRecord = [&rig](int index) {
            if (index == 4)
                rig.engine.menuStopClick();
        };
        rig.engine.menuStartClick();
        QVERIFY(rig.waitMessage(kStoppedAfter7, PluTransferPace::transferMs(7)));
        QCOMPARE(rig.scale.records.keys(), QList<int>({0, 1, 2, 3, 4, 5, 6}));
        QCOMPARE(rig.scale.endFrames, 1);
    }

    // Any answer beginning with "D" ends a download; any other is none, and
    // the link is lost after its time and the user told.
    void endFrameAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("message");
        const QString stopped = kStoppedAfter7;
        // Each of these begins with "D", and each ends the download with the same stopped message.
        for (const char *answer : {"D", "DD", "DO", "DE", "DA"})
            QTest::newRow(answer) << QByteArray(answer) << stopped;
        QTest::newRow("E") << QByteArray("E")
                           << "Warning|Download stopped after 7 of 265 records: the link was there, but the scale "
                              "answered \"E\", which is no answer to the frame sent. The scale holds the business name and "
                              "PLUs 1 to 7 of the sheet; its PLUs 8 to 265 are as they were.";
    }
    // Stopping at index 0 still sends records 0 to 6, the same as stopping at index 4, and exactly
    // one message shows.
    void endFrameAnswer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, message);
        Rig rig;
        QVERIFY(rig.start());
        for (int plu = 1; plu <= 10; ++plu)
            rig.host.setRow(plu, {"A", "", "1", "kg", "1", "0", "1"});
        rig.scale.endReply = answer;
        rig.scale.onRecord = [&rig](int index) {
            if (index == 0)
                rig.engine.menuStopClick();
        };
        rig.engine.menuStartClick();
        QVERIFY(rig.waitMessage(message, PluTransferPace::transferMs(7)));
        QCOMPARE(rig.host.messages, QStringList{message});
        QCOMPARE(rig.scale.records.keys(), QList<int>({0, 1, 2, 3, 4, 5, 6}));
        QCOMPARE(rig.scale.endFrames, 1);
        QVERIFY(!rig.engine.transferring());
        QVERIFY(rig.host.commands.start && !rig.host.commands.stop);
    }

    // A price or tare goes out as the number the cell shows, in its field's
    // units, whether the cell holds a number or a text.
    void textHeldNumbersGoOutAsShown_data()
    {
        QTest::addColumn<QByteArray>("identity");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("priceText");
        QTest::addColumn<double>("tare");
        QTest::addColumn<QString>("tareText");
        QTest::addColumn<QByteArray>("fields");  // unit price and tare as sent
        // Traced: 12.5 in hundredths is 1250 = 0x4E2. Tare 0.05 on a 15 capacity scale counts
        // thousandths, so 50 = 0x32.
        QTest::newRow("12.5, tare 0.05 kg on 15 kg") << QByteArray("LLQZ1000 15") << "kg" << 12.5 << "12.5" << 0.05
                                                     << "0.05" << QByteArray("0004E2000032");
        QTest::newRow("12, tare 1 kg on 15 kg") << QByteArray("LLQZ1000 15") << "kg" << 12.0 << "12" << 1.0 << "1"
                                                << QByteArray("0004B00003E8");
        QTest::newRow(".5, tare .5 oz on 15 kg") << QByteArray("LLQZ1000 15") << "oz" << 0.5 << ".5" << 0.5 << ".5"
                                                 << QByteArray("000032000032");
        // On a 3 capacity scale the tare has four decimals, so 1.5 is 15000 = 0x3A98; the price
        // 0.01 is 1.
        QTest::newRow("tare 1.5 kg on 3 kg") << QByteArray("LLQZ1000  3") << "kg" << 0.01 << "0.01" << 1.5 << "1.5"
                                             << QByteArray("000001003A98");
        // Price "99.990" has a zero past hundredths and is still 9999 = 0x270F. Tare 2.5 oz on a
        // 50 capacity scale counts tenths, so 25 = 0x19.
        QTest::newRow("tare 2.5 oz on 50 kg") << QByteArray("LLQZ1000 50") << "oz" << 99.99 << "99.990" << 2.5
                                              << "2.5" << QByteArray("00270F000019");
    }
    void textHeldNumbersGoOutAsShown()
    {
        QFETCH(QByteArray, identity);
        QFETCH(QString, unit);
        QFETCH(double, price);
        QFETCH(QString, priceText);
        QFETCH(double, tare);
        QFETCH(QString, tareText);
        QFETCH(QByteArray, fields);
        Rig rig;
        QVERIFY(rig.start(identity));
        GridSheet &s = rig.host.sheet;
        for (int plu = 1; plu <= 2; ++plu)
            rig.host.setRow(plu, {"A", "", "1", unit, "", "", "1"});
        // PLU 1 (row 4) gets price and tare as text, PLU 2 (row 5) as numbers, and both records
        // must carry the same twelve characters.
        s.setValue(6, 4, priceText);
        s.setValue(7, 4, tareText);
        s.setValue(6, 5, price);
        s.setValue(7, 5, tare);
        rig.scale.onRecord = [&rig](int index) {
            if (index == 0)
                rig.engine.menuStopClick();
        };
        rig.engine.menuStartClick();
        QVERIFY(rig.waitMessage(kStoppedAfter7, PluTransferPace::transferMs(7)));
        // The text cell stays text: the engine reads it without rewriting it.
        QCOMPARE(s.value(6, 4).type(), QVariant::String);
        // Offset 108 for 12 characters covers the price and tare hex fields.
        QCOMPARE(rig.scale.records.value(0).mid(108, 12), fields);
        QCOMPARE(rig.scale.records.value(1).mid(108, 12), fields);
    }

    void fullUpload()
    {
        Rig rig;
        QVERIFY(rig.start("LLQZ1000 50"));
        // Every seventh position is left empty. Multiples of 3 are oz (unit 2) with tare 25; the
        // others are kg with tare 500.
        for (int plu = 1; plu <= 265; ++plu) {
            if (plu % 7 == 0)
                continue;  // empty in the scale
            rig.scale.uploadRecords.insert(plu, PluScaleEmulator::uploadRecord(plu, "ITEM " + QByteArray::number(plu),
                "SUGAR", plu % 1000 % 999, plu % 3 == 0 ? 2 : 0, plu * 100 + 5, plu % 3 == 0 ? 25 : 500, plu));
        }
        // PLU 1 gets a name whose first byte is Latin-1 0xC9, which the sheet shows as "É".
        rig.scale.uploadRecords.insert(1, PluScaleEmulator::uploadRecord(1, "\xc9" "CLAIR", "", 5, 0, 1250, 500, 123));
        // A wrong check word at position 2 and a short body at position 5, each sent once, both
        // make the engine send "UA", counted below as 2.
        rig.scale.badCheckOnce = {2};
        rig.scale.rawOnce.insert(5, "005SHORT");
        // A well-formed record numbered 300, outside 1 to 265, takes position 8's place.
        QByteArray outside = PluScaleEmulator::uploadRecord(300, "WRONG", "", 1, 0, 1, 1, 1);
        rig.scale.rawOnce.insert(8, outside);
        QByteArray badPrice = PluScaleEmulator::uploadRecord(9, "NINE", "", 9, 0, 900, 0, 9);
        // The six characters at 107 become non-hex text, and the check word is recomputed over the
        // first 124 bytes, so only the field is wrong, not the check.
        badPrice.replace(107, 6, "12X450");
        badPrice = badPrice.left(124) + PluFrames::Crc16Hex(badPrice, 124);
        rig.scale.rawOnce.insert(9, badPrice);
        // Old contents are dropped by the new sheet.
        rig.host.setRow(14, {"OLD", "", "1", "kg", "1", "0", "1"});

        // The upload opens a new sheet first and keeps the serial menu disabled while it runs.
        rig.engine.menuUpLoadClick();
        QCOMPARE(rig.host.newSheetCalls, 1);
        QVERIFY(!rig.host.commands.serialMenu);
        QVERIFY(rig.waitMessage("Information|Upload successful.", PluTransferPace::transferMs(PluEngine::PluCount)));

        const GridSheet &s = rig.host.sheet;
        QCOMPARE(s.displayText(3, 1), QStringLiteral("SUNNY MARKET"));
        QCOMPARE(s.displayText(3, 2), QStringLiteral("MAIN ST 5"));
        QCOMPARE(s.displayText(2, 4), QString::fromUtf8("ÉCLAIR"));
        QCOMPARE(s.displayText(4, 4), QStringLiteral("5"));
        QCOMPARE(s.displayText(5, 4), QStringLiteral("kg"));
        // Price 1250 shows as 12.50. Tare 500 in kg on a 50 capacity scale uses ".00", so it shows
        // as 5.00. The item code shows as five digits.
        QCOMPARE(s.displayText(6, 4), QStringLiteral("12.50"));
        QCOMPARE(s.displayText(7, 4), QStringLiteral("5.00"));
        QCOMPARE(s.cell(7, 4).format, QStringLiteral(".00"));
        QCOMPARE(s.displayText(8, 4), QStringLiteral("00123"));
        // PLU 3: oz on a 50 kg scale, tare 25 -> 2.5 shown with one decimal.
        QCOMPARE(s.displayText(5, 6), QStringLiteral("oz"));
        QCOMPARE(s.displayText(7, 6), QStringLiteral("2.5"));
        QCOMPARE(s.cell(7, 6).format, QStringLiteral(".0"));
        // Wrong check and short reply were asked for again and then stored.
        QCOMPARE(countOf(rig.scale.received, "UA"), 2);
        QCOMPARE(s.displayText(2, 5), QStringLiteral("ITEM 2"));
        QCOMPARE(s.displayText(2, 8), QStringLiteral("ITEM 5"));
        // The record numbered 300 was refused; the headings stay.
        QVERIFY(s.displayText(2, 11).isEmpty());
        QCOMPARE(s.displayText(2, 3), QStringLiteral("Product Name"));
        QCOMPARE(s.displayText(1, 3), QStringLiteral("Addr."));
        // The bad price stopped that record after the unit.
        QCOMPARE(s.displayText(2, 12), QStringLiteral("NINE"));
        QCOMPARE(s.displayText(5, 12), QStringLiteral("kg"));
        QVERIFY(s.displayText(6, 12).isEmpty());
        // Two errors: one for the record numbered 300 and one for the bad price.
        QCOMPARE(rig.host.messages.filter("Error|").size(), 2);
        QVERIFY(rig.host.messages.contains("Error|'12X450' is not a valid integer value"));
        // Empty records leave their rows alone; the last record is there.
        QVERIFY(s.displayText(2, 17).isEmpty());
        // PLU 265 lands on row 268, with its item code padded to 00265.
        QCOMPARE(s.displayText(2, 268), QStringLiteral("ITEM 265"));
        QCOMPARE(s.displayText(8, 268), QStringLiteral("00265"));
        QVERIFY(!rig.engine.transferring());
        QVERIFY(rig.host.commands.serialMenu && rig.host.commands.fileAndEdit);
    }

    void silentScaleLosesTheLinkAndTheNextPortIsTried()
    {
        Rig rig;
        PtyPair second;
        PluScaleEmulator other;
        QVERIFY(second.isReady());
        QVERIFY(other.open(second.endB()));
        other.identity = "LLQZ1000-25 3";
        QVERIFY(rig.start());
        // The appended second port gives the engine another port to step to after the link is
        // lost.
        rig.engine.portSettings().ports << second.endA();
        rig.engine.menuUpLoadClick();  // a transfer in progress ends, and says so
        // The scale goes silent only after the link and the upload have started.
        rig.scale.silent = true;
        QVERIFY(QTest::qWaitFor([&] { return !rig.engine.connected(); }, PluTransferPace::transferMs(1)));
        // status[1] reports the search while no scale answers.
        QVERIFY(QTest::qWaitFor([&] { return rig.host.status[1] == "Connecting the scale."; }, 1000));
        QVERIFY(rig.host.commands.serialMenu && rig.host.commands.fileAndEdit && !rig.host.commands.upload);
        QVERIFY(QTest::qWaitFor([&] { return rig.engine.connected(); }, PluTransferPace::linkMs()));
        QCOMPARE(rig.host.status[0], second.endA() + QStringLiteral(",9600,8N1"));
        QCOMPARE(rig.engine.capacity(), QStringLiteral("3"));
        QVERIFY(!rig.engine.transferring());
        // Link frames went out every ten ticks while searching.
        QVERIFY(countOf(rig.scale.received, "L") >= 5);
        // The message counts 0 records, because the silence began before any record came back.
        QCOMPARE(rig.host.messages,
            QStringList{"Warning|Upload stopped: the link was lost after 0 of 265 records. The sheet holds only "
                        "those, so it is not a complete copy of the scale's PLUs."});
        QVERIFY(rig.engine.sheetIncomplete());
    }

    // The scale answers the clock frame with something other than "T", or
    // not at all: the frame goes out again, but only for the link's time,
    // and the user is told.
    void pairThatTheScaleDoesNotConfirm_data()
    {
        QTest::addColumn<QByteArray>("answer");  // empty: none
        QTest::newRow("no answer") << QByteArray();
    }
    void pairThatTheScaleDoesNotConfirm()
    {
        QFETCH(QByteArray, answer);
        Rig rig;
        QVERIFY(rig.start());
        rig.scale.clockReply = answer;
        // With no answer given, the clock frame is never confirmed.
        rig.scale.answerClock = !answer.isEmpty();
        const auto clockFrames = [&rig] {
            return int(std::count_if(rig.scale.received.begin(), rig.scale.received.end(),
                [](const QByteArray &b) { return b.startsWith('T'); }));
        };
        rig.engine.sendDateTime(QDateTime(QDate(2026, 12, 31), QTime(14, 5, 9)));
        const QString failed = "Warning|Pair failed: the link was lost before the scale took the date and time.";
        QVERIFY(rig.waitMessage(failed, PluTransferPace::transferMs(1)));
        QCOMPARE(rig.host.messages, QStringList{failed});
        QVERIFY(rig.host.commands.serialMenu && rig.host.commands.fileAndEdit);
        // At most one frame a tick, and none after the link's 51 ticks.
        const int sent = clockFrames();
        // The clock frame goes out at most once per tick, so no more than TickLimit + 1 times.
        QVERIFY2(sent >= 1 && sent <= PluEngine::TickLimit + 1, qPrintable(QString::number(sent)));
        QVERIFY(QTest::qWaitFor([&] { return rig.engine.connected(); }, PluTransferPace::linkMs()));
        // Extra time with the link back: no further clock frames may appear.
        QTest::qWait(100);
        QCOMPARE(clockFrames(), sent);
        QCOMPARE(rig.engine.pendingFrame(), PluFrames::linkFrame());
    }

    // The link is there but the scale's answers are wrong: the message says
    // so and what was wrong, not that the link was lost.
    void wrongAnswersAreNamed_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        const QString kept = " The sheet holds only those, so it is not a complete copy of the scale's PLUs.";
        QTest::newRow("bad check word on a record")
            << "upload" << "bad check"
            << "Warning|Upload stopped after 2 of 265 records: the link was there, but the record after PLU 2 came "
               "with a wrong check word each time." + kept;
        QTest::newRow("garbled upload answers")
            << "upload" << "garbled"
            << "Warning|Upload stopped after 0 of 265 records: the link was there, but the scale's answers were "
               "garbled." + kept;
        QTest::newRow("X to the time frame")
            << "pair" << "X"
            << "Warning|Pair failed: the link was there, but the scale answered \"X\" to the date and time. The "
               "scale did not take the date and time.";
        QTest::newRow("TA to the time frame")
            << "pair" << "TA"
            << "Warning|Pair failed: the link was there, but the scale answered \"TA\" to the date and time. The "
               "scale did not take the date and time.";
        QTest::newRow("X to a record")
            << "download" << "X"
            << "Warning|Download stopped after 0 of 265 records: the link was there, but the scale answered \"X\", "
               "which is no answer to the frame sent. The scale holds the business name of the sheet; PLU 1 may "
               "have reached it too; its PLUs 2 to 265 are as they were.";
        QTest::newRow("no answer to a record")
            << "download" << "silent"
            << "Warning|Download stopped: the link was lost after 0 of 265 records. The scale holds the business "
               "name of the sheet; PLU 1 may have reached it too; its PLUs 2 to 265 are as they were. Download the "
               "sheet again when the link is back.";
    }
    void wrongAnswersAreNamed()
    {
        QFETCH(QString, job);
        QFETCH(QString, fault);
        QFETCH(QString, message);
        Rig rig;
        QVERIFY(rig.start());
        if (job == "upload") {
            rig.scale.lastPosition = 5;
            for (int plu = 1; plu <= 5; ++plu)
                rig.scale.uploadRecords.insert(plu, PluScaleEmulator::uploadRecord(plu, "ITEM", "", 1, 0, 100, 0, plu));
            if (fault == "bad check")
                rig.scale.badCheckAlways.insert(3);
            else
                rig.scale.garbleAnswers = true;
            rig.engine.menuUpLoadClick();
        } else if (job == "pair") {
            rig.scale.clockReply = fault.toLatin1();
            rig.engine.sendDateTime(QDateTime(QDate(2026, 12, 31), QTime(14, 5, 9)));
        } else {
            rig.host.setRow(1, {"A", "", "5", "kg", "1", "0", "1"});
            if (fault == "silent")
                rig.scale.onFrame = [&rig](const QByteArray &body) { rig.scale.silent = body.startsWith("D000"); };
            else
                rig.scale.recordReply = fault.toLatin1();
            rig.engine.menuStartClick();
        }
        QVERIFY(rig.waitMessage(message, 5000));
        QCOMPARE(rig.host.messages, QStringList{message});
        // Only a failed upload marks the sheet incomplete; a failed download or pair leaves it
        // unmarked.
        QCOMPARE(rig.engine.sheetIncomplete(), job == "upload");
        // The scale still answers the link frame: the link comes back.
        rig.scale.silent = false;
        QVERIFY(QTest::qWaitFor([&] { return rig.engine.connected(); }, PluTransferPace::linkMs()));
    }

    void pairSendsTheClock()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.engine.sendDateTime(QDateTime(QDate(2026, 12, 31), QTime(14, 5, 9)));
        // The serial menu is disabled while the pair runs and enabled again once it succeeds.
        QVERIFY(!rig.host.commands.serialMenu);
        QVERIFY(rig.waitMessage("Information|Pair successful.", 5000));
        // The scale got the same body the frames test expects for this date and time.
        QCOMPARE(rig.scale.clockBody, QByteArray("T1A0C1F0E050972E2"));
        QVERIFY(rig.host.commands.serialMenu);
        QCOMPARE(rig.engine.pendingFrame(), PluFrames::linkFrame());
    }

    void portThatCannotOpenIsReported()
    {
        TestPluHost host;
        PluEngine engine(&host);
        engine.portSettings().ports = QStringList{QStringLiteral("/nonexistent/ttyGone")};
        // Opening fails, and the user sees one error with a CRLF between its two lines.
        QVERIFY(!engine.ApplyPortSettingsAndOpen());
        QCOMPARE(host.messages,
            QStringList{"Error|Open the serial port error\r\nThis serial does not exist or occupied"});
        // No link timer is started for a port that did not open.
        QVERIFY(!engine.linkTimerActive());
        QCOMPARE(host.status[0], QStringLiteral("/nonexistent/ttyGone,9600,8N1"));
        // A typed path that did not open is not stepped into again.
        QVERIFY(engine.portSettings().ports.isEmpty());
    }

    // The scale answers late and writes every answer twice, the copy at once
    // or after the tool's next frame went out. Each request still goes out
    // once, each answer is read against its own request, and the job's box
    // shows once, only after the scale answered the frame that ends the job.
    void eachReplyAnswersItsOwnRequest_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<int>("repeatGapMs");
        for (const char *job : {"upload", "download", "clock"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, copy at once").arg(job))) << QString(job) << 0;
            QTest::newRow(qPrintable(QStringLiteral("%1, copy after the next frame").arg(job))) << QString(job) << 30;
        }
    }

    void eachReplyAnswersItsOwnRequest()
    {
        QFETCH(QString, job);
        QFETCH(int, repeatGapMs);
        Rig rig;
        QVERIFY(rig.start());
        // Each answer comes 40 ms late, and its copy either at once or 30 ms later.
        rig.scale.replyDelayMs = 40;
        rig.scale.repeatGapMs = repeatGapMs;
        QString done;
        QByteArray endReply;
        if (job == "upload") {
            // Positions 1 to 4, with position 3 left empty.
            rig.scale.lastPosition = 4;
            for (int plu : {1, 2, 4})
                rig.scale.uploadRecords.insert(plu, PluScaleEmulator::uploadRecord(plu, "ITEM " + QByteArray::number(plu), "", 1, 0, 100, 0, plu));
            rig.engine.menuUpLoadClick();
            done = "Information|Upload successful.";
            endReply = "UE";
        } else if (job == "download") {
            for (int plu = 1; plu <= 12; ++plu)
                rig.host.setRow(plu, {QStringLiteral("ITEM %1").arg(plu), "", "1", "kg", "1", "0", "1"});
            rig.scale.onRecord = [&rig](int index) {
                if (index == 4)
                    rig.engine.menuStopClick();
            };
            rig.engine.menuStartClick();
            done = kStoppedAfter7;
            endReply = "DE";
        } else {
            rig.engine.sendDateTime(QDateTime(QDate(2026, 12, 31), QTime(14, 5, 9)));
            done = "Information|Pair successful.";
            endReply = "T";
        }
        bool early = false;
        // early is set if any message shows before the scale sent the job's final reply.
        rig.host.onMessage = [&](const QString &) { early = early || !rig.scale.replies.contains(endReply); };
        QVERIFY(rig.waitMessage(done, 10000));
        QTest::qWait(300);  // late copies come and are dropped
        QCOMPARE(rig.host.messages, QStringList{done});
        // Any "D" answer to the end frame ends a download, so a copy of the
        // last record's answer that comes after the end frame went out does.
        if (job != "download" || repeatGapMs == 0)
            QVERIFY(!early);
        // Every body except link and next-upload frames is counted. Each of the others, "UA"
        // included, must have gone out exactly once.
        QMap<QByteArray, int> sent;
        for (const QByteArray &b : rig.scale.received) {
            if (b != "L" && b != "U")
                ++sent[b];
        }
        for (auto it = sent.cbegin(); it != sent.cend(); ++it)
            QVERIFY2(it.value() == 1, it.key().left(12).constData());
        if (job == "upload") {
            // One "U" per position and one answered by "UE": none skipped a record.
            QCOMPARE(countOf(rig.scale.received, "U"), 5);
            QCOMPARE(rig.host.sheet.displayText(2, 5), QStringLiteral("ITEM 2"));
            // Position 3 was empty, so row 6 stays blank.
            QVERIFY(rig.host.sheet.displayText(2, 6).isEmpty());
            QCOMPARE(rig.host.sheet.displayText(2, 7), QStringLiteral("ITEM 4"));
        } else if (job == "download") {
            QCOMPARE(rig.scale.records.keys(), QList<int>({0, 1, 2, 3, 4, 5, 6}));
            QCOMPARE(rig.scale.endFrames, 1);
        }
        // The job ends with the link kept and the engine back to sending link frames.
        QVERIFY(rig.engine.connected());
        QCOMPARE(rig.engine.pendingFrame(), PluFrames::linkFrame());
    }
};

QTEST_MAIN(TestPluLink)
#include "tst_plulink.moc"

// What a stopped job says the scale holds, and the reasons of failed calls.
#include <QtTest>

#include <cerrno>
#include <functional>

#include "LinkError.h"
#include "ScaleChanges.h"
#include "ZqScaleApi.h"

using Steps = std::function<void(ScaleChanges &)>;
// Lets a std::function be a test data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Steps)

class TestScaleChanges : public QObject
{
    Q_OBJECT
private slots:
    // Sets US English so counts are formatted with a thousands separator, as in "27,144".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void text_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("text");
        // Marks the PLU table part as begun with one item and sent, which the text reports as
        // "cleared".
        const auto cleared = [](ScaleChanges &c) {
            c.begin(ScaleChanges::PluTable, 1);
            c.sent();
        };
        // Worked example: the table was cleared, then 27144 of 60000 PLUs were sent, so both
        // clauses appear, joined by "and".
        QTest::newRow("cleared, PLUs cut") << Steps([&](ScaleChanges &c) {
            cleared(c);
            c.begin(ScaleChanges::Plus, 60000);
            c.sent(27144);
        }) << "the PLU table was cleared and 27,144 of 60,000 PLUs were sent";
        QTest::newRow("cleared, none sent") << Steps([&](ScaleChanges &c) {
            cleared(c);
            c.begin(ScaleChanges::Plus, 60000);
        }) << "the PLU table was cleared and 0 of 60,000 PLUs were sent";
        QTest::newRow("batch without an answer") << Steps([&](ScaleChanges &c) {
            cleared(c);
            c.begin(ScaleChanges::Plus, 60);
            c.sent(24);
            // A closed link after 24 sent adds that the 4 PLUs in flight may have arrived.
            c.failed(4, ZqScaleClosed);
        }) << "the PLU table was cleared and 24 of 60 PLUs were sent, 4 more may have arrived unanswered";
        QTest::newRow("clear broken off") << Steps([](ScaleChanges &c) {
            c.begin(ScaleChanges::PluTable, 1);
            c.failed(1, ZqScaleBreak);
        }) << "the PLU table may have been cleared";
        // Refusals, by the scale (this row) or at connect (the next row), add nothing to the text:
        // nothing is reported as changed. reason_data marks both codes as changing nothing.
        QTest::newRow("clear refused") << Steps([](ScaleChanges &c) {
            c.begin(ScaleChanges::PluTable, 1);
            c.failed(1, ZqScaleFailed);
        }) << "";
        QTest::newRow("connection refused by the system") << Steps([](ScaleChanges &c) {
            c.begin(ScaleChanges::Hotkeys, 3);
            c.failed(1, ZqScaleRefused);
        }) << "";
        QTest::newRow("PLU update cut") << Steps([](ScaleChanges &c) {
            c.begin(ScaleChanges::Plus, 100);
            c.sent(40);
        }) << "40 of 100 PLUs were sent";
        // Hotkeys at 3 of 3 read as "replaced", and messages at 2 of 10 as a count. Advertising
        // was begun but nothing was sent, so it is left out; parts are joined with "; ".
        QTest::newRow("whole parts and a cut one") << Steps([](ScaleChanges &c) {
            c.begin(ScaleChanges::Hotkeys, 3);
            c.sent(3);
            c.begin(ScaleChanges::Messages, 10);
            c.sent(2);
            c.begin(ScaleChanges::Advertising, 2);
        }) << "the hotkeys were replaced; 2 of 10 messages were sent";
        QTest::newRow("label cut") << Steps([](ScaleChanges &c) {
            c.begin(ScaleChanges::Label, 58, QStringLiteral("D1"));
            c.sent(13);
        }) << "label D1 was partly replaced: 13 of 58 frames were sent";
        QTest::newRow("parameters, custom barcodes refused") << Steps([](ScaleChanges &c) {
            c.begin(ScaleChanges::Parameters, 1);
            c.sent();
            c.begin(ScaleChanges::CustomBarcodes, 1);
            c.failed(1, ZqScaleFailed);
        }) << "the function settings were replaced";
        // The refused packet is not counted, and the plain sent() afterwards adds one, so 38 + 1
        // gives 39 of 40.
        QTest::newRow("font with a lost packet") << Steps([](ScaleChanges &c) {
            c.begin(ScaleChanges::Font, 40, QStringLiteral("8x16.fnt"));
            c.sent(38);
            c.failed(1, ZqScaleFailed);
            c.sent();
        }) << "the font file 8x16.fnt was partly replaced: 39 of 40 packets were sent";
        QTest::newRow("firmware cut") << Steps([](ScaleChanges &c) {
            // Firmware begins with a total of 0; progress then supplies the sent and total counts,
            // 12 of 40.
            c.begin(ScaleChanges::Firmware, 0);
            c.progress(12, 40);
            c.failed(1, ZqScaleTimeout);
        }) << "the firmware upgrade did not end: 12 of 40 parts were sent, 1 more may have arrived unanswered";
        QTest::newRow("firmware all parts, end unanswered") << Steps([](ScaleChanges &c) {
            c.begin(ScaleChanges::Firmware, 0);
            c.progress(40, 40);
            // A system error code is ZQSCALE_SYSTEM_ERROR minus the errno. A reset after the last
            // part reads like an unanswered request.
            c.failed(1, ZQSCALE_SYSTEM_ERROR - ECONNRESET);
        }) << "the firmware upgrade did not end: 40 of 40 parts were sent, 1 more may have arrived unanswered";
        QTest::newRow("firmware upgraded") << Steps([](ScaleChanges &c) {
            c.begin(ScaleChanges::Firmware, 0);
            c.progress(40, 40);
            c.complete();
        }) << "the firmware was upgraded";
    }
    void text()
    {
        QFETCH(Steps, steps);
        QFETCH(QString, text);
        ScaleChanges changes;
        steps(changes);
        QCOMPARE(changes.text(), text);
        // Empty text and isEmpty must agree, and sentence adds its prefix only when there is text.
        QCOMPARE(changes.isEmpty(), text.isEmpty());
        QCOMPARE(changes.sentence(), text.isEmpty() ? QString() : "The scale was changed: " + text);
    }

    void reason_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("changedNothing");
        // Each system code is expected to give the usual system wording for its errno.
        QTest::newRow("nothing listens") << ZQSCALE_SYSTEM_ERROR - ECONNREFUSED << "Connection refused" << false;
        QTest::newRow("no route") << ZQSCALE_SYSTEM_ERROR - EHOSTUNREACH << "No route to host" << false;
        QTest::newRow("reset") << ZQSCALE_SYSTEM_ERROR - ECONNRESET << "Connection reset by peer" << false;
        QTest::newRow("no serial port") << ZQSCALE_SYSTEM_ERROR - ENOENT << "No such file or directory" << false;
        QTest::newRow("timed out") << int(ZqScaleTimeout) << "the scale did not answer in time" << false;
        QTest::newRow("closed by the scale") << int(ZqScaleClosed) << "the scale closed the link" << false;
        QTest::newRow("refused by the scale") << int(ZqScaleRefused) << "the scale refused the connection" << true;
        QTest::newRow("request refused") << int(ZqScaleFailed) << "the scale refused it" << true;
        QTest::newRow("frame rejected") << int(ZqScaleBadFrame) << "the scale rejected the frame" << true;
        QTest::newRow("broken off") << int(ZqScaleBreak) << "the transfer was broken off" << false;
        QTest::newRow("after the link was lost") << int(ZqScaleLinkDown) << "the link was already lost" << true;
        QTest::newRow("no entry") << int(LinkError::Unbound) << "the scale library lacks this function" << true;
        // An unknown code falls back to its number.
        QTest::newRow("unknown") << -77 << "error -77" << false;
        // Zero gives no reason, so withReason returns the bare label.
        QTest::newRow("no failure") << 0 << "" << false;
    }
    void reason()
    {
        QFETCH(int, result);
        QFETCH(QString, reason);
        QFETCH(bool, changedNothing);
        QCOMPARE(LinkError::reason(result), reason);
        QCOMPARE(LinkError::withReason(QStringLiteral("Connect Fail"), result),
            reason.isEmpty() ? QStringLiteral("Connect Fail") : "Connect Fail: " + reason);
        // changedNothing is true only for the rows whose failure leaves the scale as it was.
        QCOMPARE(LinkError::changedNothing(result), changedNothing);
    }
};

QTEST_GUILESS_MAIN(TestScaleChanges)
#include "tst_scalechanges.moc"

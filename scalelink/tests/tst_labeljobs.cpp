// Label sending (D0, D1) and cashier passwords against the emulator.
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <cstring>

#include "ScaleSim.h"
#include "SimScale.h"
#include "FakeLinkHost.h"
#include "LinkPace.h"
#include "StepType.h"
#include "ZQCommucationProcess.h"

namespace {
using LabelHost = FakeLinkHost;

// A 320 x 240 label with a name field at the right and a patterned bitmap.
void fillLabel(LabelHost &host, int slot)
{
    DownLabelComponent &b = host.block[slot];
    // Zeroing the block first turns every part not set below into an all-zero entry, which is what
    // the header tests expect in the unused entries.
    std::memset(&b, 0, sizeof b);
    b.kind = 9; // the stored kind is not sent
    b.width = 320;
    b.height = 240;
    b.printDirection = 16;
    // TPart values are given in field order. headerBytes shows where they land in the eight-byte
    // entry: the first value, x and y as little-endian words, the seventh value, the low byte of
    // the eighth, then a code byte.
    b.parts[PartName] = TPart{1, 0, 10, 20, 12, 1, 2, 0, 2};
    b.parts[PartPrice] = TPart{1, 0, 100, 50, 0, 1, 3, 0, 2};
    // 320 dots at eight dots a byte give 40 bytes a row, for all 240 rows.
    QByteArray bits(40 * 240, '\0');
    for (int i = 0; i < bits.size(); ++i)
        bits[i] = char(i * 7 + slot);
    host.bitmap[slot] = bits;
    // The QR block is filled with its byte index divided by three, so any reordering or truncation
    // of its bytes shows in the sent data.
    for (int i = 0; i < int(sizeof(QRCodeBlock)); ++i)
        reinterpret_cast<uint8_t *>(&host.qr[slot])[i] = uint8_t(i / 3);
}

// Builds the row layout the scale receives: each 40-byte row gets 16 zero bytes added, making 56
// bytes (448 dots). For 240 rows that is 240 * 56 = 13440 bytes.
QByteArray expectedRows(const QByteArray &bits, int rows)
{
    QByteArray out;
    for (int r = 0; r < rows; ++r)
        out += bits.mid(r * 40, 40) + QByteArray(16, '\0');
    return out;
}
}

class TestLabelJobs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void headerBytes();
    void labelArrives_data();
    void labelArrives();
    void noLabelSendsNothing();
    void shortBitmapStaysInside();
    void failedPacketEndsLabel_data();
    void failedPacketEndsLabel();
    void cancelEndsLabelSilently();
    void turnedPriceShift_data();
    void turnedPriceShift();
    void tallLabel_data();
    void tallLabel();
    void cashierPasswords();

private:
    // Holds the emulator's files and the cashier database for the whole run.
    QTemporaryDir m_dir;
    // Created once in initTestCase and shared by every test, so label bytes one test leaves on an
    // emulated scale are still there for the next.
    ScaleSim *m_sim = nullptr;
    // The label source that workers read through LinkHost. Tests that need another host swap it in
    // and put this one back.
    LabelHost m_host;
};

void TestLabelJobs::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_sim = new ScaleSim(m_dir.filePath(QStringLiteral("sim")));
    QVERIFY(m_sim->addTcpScale(QStringLiteral("127.0.0.2"), 0));
    QVERIFY(m_sim->addTcpScale(QStringLiteral("127.0.0.3"), 1));
    // Set before any worker connects, so their TCP connections reach the emulator's port.
    qputenv("ZQSCALE_TCP_PORT", QByteArray::number(m_sim->port()));
    // From here on, workers take their labels from m_host.
    LinkHost::setInstance(&m_host);
}

void TestLabelJobs::cleanupTestCase()
{
    // Reverses initTestCase: the host is unregistered first, then the emulator is deleted.
    LinkHost::setInstance(nullptr);
    delete m_sim;
}

void TestLabelJobs::headerBytes()
{
    // A separate host keeps this check apart from the shared one. Only labelHeaderPayload runs
    // here, and nothing is sent.
    LabelHost host;
    fillLabel(host, 0);
    DownLabelComponent b = host.block[0];
    // The kind byte comes from the block passed in, so the 7 set here becomes the first header
    // byte.
    b.kind = 7;
    b.parts[PartBarCode] = TPart{0, 0, 0x1234, 0x0102, 13, 3, 5, 0x0301, 0};
    b.parts[PartUnitPrice] = TPart{1, 0, 30, 40, 6, 1, 2, 0x0102, 2};
    uint8_t p[256];
    ZQCommucationProcess::labelHeaderPayload(b, p);
    // Header: kind 7, width 320 as 0x40 0x01, height 240 as 0xF0 0x00, print direction 16, then
    // two zero bytes.
    const uint8_t head[8] = {7, 0x40, 0x01, 0xF0, 0x00, 16, 0, 0};
    QCOMPARE(QByteArray(reinterpret_cast<char *>(p), 8), QByteArray(reinterpret_cast<const char *>(head), 8));
    // Barcode: code byte is rows; flags and font low bytes.
    const uint8_t barcode[8] = {0, 0x34, 0x12, 0x02, 0x01, 5, 0x01, 3};
    QCOMPARE(QByteArray(reinterpret_cast<char *>(p + 8), 8), QByteArray(reinterpret_cast<const char *>(barcode), 8));
    // Name, code 2, direction 0: x + 320 / 3 = 116.
    const uint8_t name[8] = {1, 116, 0, 20, 0, 2, 0, 2};
    QCOMPARE(QByteArray(reinterpret_cast<char *>(p + 16), 8), QByteArray(reinterpret_cast<const char *>(name), 8));
    // Unit price: code 6 * 16 + 2 = 98, x unchanged.
    const uint8_t unitPrice[8] = {1, 30, 0, 40, 0, 2, 0x02, 98};
    QCOMPARE(QByteArray(reinterpret_cast<char *>(p + 24), 8), QByteArray(reinterpret_cast<const char *>(unitPrice), 8));
    // Price, code 0 * 16 + 2 = 2: one character of font 3 (24 dots) is added.
    const uint8_t price[8] = {1, 124, 0, 50, 0, 3, 0, 2};
    // Price sits at p + 40, which is entry 4. Entries are indexed by the part constant: barcode at
    // p + 8, name at p + 16, unit price at p + 24.
    QCOMPARE(QByteArray(reinterpret_cast<char *>(p + 40), 8), QByteArray(reinterpret_cast<const char *>(price), 8));
    QCOMPARE(QByteArray(reinterpret_cast<char *>(p + 8 + 8 * 31), 256 - 8 - 8 * 31), QByteArray(256 - 256, '\0'));
}

void TestLabelJobs::labelArrives_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("slot");
    QTest::newRow("D0 short frames") << "127.0.0.2" << 0;
    QTest::newRow("D1 short frames") << "127.0.0.2" << 1;
    QTest::newRow("D0 long frames") << "127.0.0.3" << 0;
    QTest::newRow("D1 long frames") << "127.0.0.3" << 1;
}

void TestLabelJobs::labelArrives()
{
    QFETCH(QString, address);
    QFETCH(int, slot);
    // Fills the shared host, which is the one this worker reads.
    fillLabel(m_host, slot);
    ZQCommucationProcess worker;
    QSignalSpy total(&worker, &ZQCommucationProcess::updateTotalPackage);
    QSignalSpy cur(&worker, &ZQCommucationProcess::updateCurPackage);
    QSignalSpy steps(&worker, &ZQCommucationProcess::updateStatusResult);
    QSignalSpy texts(&worker, &ZQCommucationProcess::updateStatus);
    int handle = 0;
    QCOMPARE(worker.entries().zqscaleConnect(address.toLatin1().constData(), 0, &handle), 0);
    worker.readScaleProtocol(handle);
    // The protocol read from the scale must match the one the emulator scale was added with.
    QCOMPARE(worker.protocol(), address.endsWith('3') ? 1 : 0);
    QCOMPARE(slot == 0 ? worker.downloadLabelD0(handle) : worker.downloadLabelD1(handle), 0);
    QCOMPARE(worker.entries().zqscaleDisConnect(handle), 0);

    const int step = slot == 0 ? StepLabelD0 : StepLabelD1;
    // Exactly two step reports: begun (1) then ended (0), both for this label's step.
    QCOMPARE(steps.count(), 2);
    QCOMPARE(steps.at(0), (QList<QVariant>{1, step}));
    QCOMPARE(steps.at(1), (QList<QVariant>{0, step}));
    QCOMPARE(texts.at(0).at(1).toString(), slot == 0 ? QStringLiteral("Download Label-D0") : QStringLiteral("Download Label-D1"));
    QCOMPARE(total.count(), 1);
    QCOMPARE(total.at(0).at(0).toInt(), 58); // 53 bitmap packets + header + 4 QR
    // One current-packet report per packet, the last equal to the total.
    QCOMPARE(cur.count(), 58);
    QCOMPARE(cur.last().at(0).toInt(), 58);

    DownLabelComponent sent = m_host.block[slot];
    // The scale receives kind 6 for D0 and 7 for D1 whatever kind is stored (9 here), so the
    // expected header is built from a copy carrying that kind.
    sent.kind = uint8_t(6 + slot);
    uint8_t header[256];
    ZQCommucationProcess::labelHeaderPayload(sent, header);
    QByteArray bitmap = expectedRows(m_host.bitmap[slot], 240);
    QCOMPARE(bitmap.size(), 240 * 56);
    // 13440 bytes fill 52.5 packets of 256. The 53rd packet is padded with 128 zero bytes, giving
    // 13568.
    bitmap.append(QByteArray(53 * 256 - bitmap.size(), '\0')); // last packet zero-filled
    // Order on the scale: the 256-byte header, the bitmap packets, then 1024 QR bytes.
    const QByteArray expected = QByteArray(reinterpret_cast<char *>(header), 256) + bitmap
        + QByteArray(reinterpret_cast<const char *>(&m_host.qr[slot]), 1024);
    const QByteArray got = m_sim->scale(address)->labelBytes(6 + slot);
    QCOMPARE(got.size(), expected.size());
    QVERIFY(got == expected);
    QCOMPARE(uint8_t(got.at(0)), uint8_t(6 + slot));
}

void TestLabelJobs::noLabelSendsNothing()
{
    // A host with no label: the D1 download returns 0, makes no step report and leaves label 7 on
    // the scale as it was.
    LabelHost empty;
    LinkHost::setInstance(&empty);
    ZQCommucationProcess worker;
    QSignalSpy steps(&worker, &ZQCommucationProcess::updateStatusResult);
    int handle = 0;
    QCOMPARE(worker.entries().zqscaleConnect("127.0.0.2", 0, &handle), 0);
    const int before = m_sim->scale(QStringLiteral("127.0.0.2"))->labelBytes(7).size();
    QCOMPARE(worker.downloadLabelD1(handle), 0);
    worker.entries().zqscaleDisConnect(handle);
    // The shared host is put back before the checks, so a failing QCOMPARE cannot leave later
    // tests without it.
    LinkHost::setInstance(&m_host);
    QCOMPARE(steps.count(), 0);
    QCOMPARE(m_sim->scale(QStringLiteral("127.0.0.2"))->labelBytes(7).size(), before);
}

// A bitmap shorter than its label's rows: the missing rows stay white and
// nothing is read beyond the bitmap; wider labels lose the columns beyond 448.
void TestLabelJobs::shortBitmapStaysInside()
{
    fillLabel(m_host, 0);
    // 100 whole rows plus 17 bytes of the 101st. The expected output keeps the 100 rows and makes
    // rows 101 to 240 white, the partial row included, as 140 * 56 zero bytes.
    m_host.bitmap[0].truncate(40 * 100 + 17);
    ZQCommucationProcess worker;
    int handle = 0;
    QCOMPARE(worker.entries().zqscaleConnect("127.0.0.2", 0, &handle), 0);
    QCOMPARE(worker.downloadLabelD0(handle), 0);
    worker.entries().zqscaleDisConnect(handle);
    QByteArray expected = expectedRows(m_host.bitmap[0], 100);
    expected.append(QByteArray(140 * 56, '\0'));
    // rowBitmap holds the row data before packet padding: 240 * 56 bytes here.
    QVERIFY(worker.rowBitmap() == expected);

    // 480 dots wide (60 bytes a row): each row is cut at 56 bytes.
    m_host.block[0].width = 480;
    m_host.block[0].height = 2;
    // Two rows of 60 bytes, 'a' then 'b'. Each keeps only its first 56 bytes, so no byte of one
    // row spills into the next.
    m_host.bitmap[0] = QByteArray(60, 'a') + QByteArray(60, 'b');
    QCOMPARE(worker.entries().zqscaleConnect("127.0.0.2", 0, &handle), 0);
    QCOMPARE(worker.downloadLabelD0(handle), 0);
    worker.entries().zqscaleDisConnect(handle);
    QVERIFY(worker.rowBitmap() == QByteArray(56, 'a') + QByteArray(56, 'b'));
}

void TestLabelJobs::failedPacketEndsLabel_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("short frames") << "127.0.0.2";
    QTest::newRow("long frames") << "127.0.0.3";
}

void TestLabelJobs::failedPacketEndsLabel()
{
    QFETCH(QString, address);
    // Slot 1 is the label that downloadLabelD1 sends.
    fillLabel(m_host, 1);
    ZQCommucationProcess worker;
    int handle = 0;
    QCOMPARE(worker.entries().zqscaleConnect(address.toLatin1().constData(), 0, &handle), 0);
    worker.readScaleProtocol(handle);
    // The spies are attached after connecting and reading the protocol, so they see only the
    // download's reports.
    QSignalSpy steps(&worker, &ZQCommucationProcess::updateStatusResult);
    QSignalSpy texts(&worker, &ZQCommucationProcess::updateStatus);
    QSignalSpy cur(&worker, &ZQCommucationProcess::updateCurPackage);
    m_sim->scale(address)->failCall(3); // the second bitmap packet
    // The refused packet makes the whole download return -1.
    QCOMPARE(worker.downloadLabelD1(handle), -1);
    worker.entries().zqscaleDisConnect(handle);
    // The last status carries the error flag true and the scale's reason.
    QCOMPARE(texts.last(), (QList<QVariant>{true, QStringLiteral("Data Send Fail: the scale refused it")}));
    // What the scale took of it: the header and the first packet.
    QVERIFY2(worker.scaleChanges().text().startsWith(QStringLiteral("label D1 was partly replaced: 2 of ")),
        qPrintable(worker.scaleChanges().text()));
    // Begun, then failed: never an end after the failure.
    QCOMPARE(steps.count(), 2);
    QCOMPARE(steps.at(1), (QList<QVariant>{-1, int(StepLabelD1)}));
    // Two packet reports: the header and the first bitmap packet, the ones the scale accepted.
    QCOMPARE(cur.count(), 2);
}

void TestLabelJobs::cancelEndsLabelSilently()
{
    fillLabel(m_host, 0);
    ZQCommucationProcess worker;
    QSignalSpy texts(&worker, &ZQCommucationProcess::updateStatus);
    QSignalSpy cur(&worker, &ZQCommucationProcess::updateCurPackage);
    // With DirectConnection, quit() runs inside the third packet report on the worker's own call,
    // so the stop takes effect before a fourth packet.
    connect(&worker, &ZQCommucationProcess::updateCurPackage, &worker, [&worker](int v) {
        if (v == 3)
            worker.quit();
    }, Qt::DirectConnection);
    int handle = 0;
    QCOMPARE(worker.entries().zqscaleConnect("127.0.0.2", 0, &handle), 0);
    // A cancelled download returns -1, the same as a failure.
    QCOMPARE(worker.downloadLabelD0(handle), -1);
    worker.entries().zqscaleDisConnect(handle);
    // Only three packet reports, and no status text below carries the error flag.
    QCOMPARE(cur.count(), 3);
    for (const QList<QVariant> &t : texts)
        QVERIFY(!t.at(0).toBool());
}

void TestLabelJobs::turnedPriceShift_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("font");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("shift");
    // Turned: the font's whole-number magnification times its line height.
    QTest::newRow("price, font 17, 90") << int(PartPrice) << 17 << 2 << 128;
    QTest::newRow("unit price, font 17, 270") << int(PartUnitPrice) << 17 << 3 << 128;
    QTest::newRow("price, font 7, 90") << int(PartPrice) << 7 << 2 << 96;
    QTest::newRow("price, font 3, 270") << int(PartPrice) << 3 << 3 << 72;
    // Not turned: the characters (unit price: three more) times their width.
    QTest::newRow("price, font 17, 0") << int(PartPrice) << 17 << 1 << 48;
    QTest::newRow("unit price, font 17, 0") << int(PartUnitPrice) << 17 << 1 << 144;
}

void TestLabelJobs::turnedPriceShift()
{
    QFETCH(int, field);
    QFETCH(int, font);
    QFETCH(int, direction);
    QFETCH(int, shift);
    DownLabelComponent b {};
    b.kind = 6;
    b.width = 448;
    b.height = 320;
    // Only the chosen part is set, with x 40 and the fifth value 0, so the entry's x comes back as
    // 40 plus that row's shift.
    b.parts[field] = TPart{1, 0, 40, 50, 0, 1, qint16(font), quint16(direction), 2};
    uint8_t p[256];
    ZQCommucationProcess::labelHeaderPayload(b, p);
    // Entries follow the eight-byte header, eight bytes each, indexed by the part constant.
    const uint8_t *entry = p + 8 + 8 * field;
    // x is a little-endian word in bytes 1 and 2. For example, price with font 3 at direction 3
    // gives 40 + 72 = 112.
    QCOMPARE(int(entry[1] | (entry[2] << 8)), 40 + shift);
    // The code byte stays 0 * 16 + 2 = 2 whatever the direction.
    QCOMPARE(int(entry[7]), 2);
}

void TestLabelJobs::tallLabel_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("result");
    // 1152 rows of 56 bytes are 64512 bytes, exactly 252 packets. 1200 rows are 67200 bytes, which
    // would need 263 packets.
    QTest::newRow("1152 rows: 252 packets") << 1152 << 0;
    QTest::newRow("1200 rows") << 1200 << -1;
}

// The packet number is one byte: a taller label would wrap onto its top.
void TestLabelJobs::tallLabel()
{
    QFETCH(int, height);
    QFETCH(int, result);
    fillLabel(m_host, 0);
    m_host.block[0].height = qint16(height);
    // Every row byte is 0x3C, so the last row can be found on the scale.
    m_host.bitmap[0] = QByteArray(40 * height, '\x3C');
    SimScale *scale = m_sim->scale(QStringLiteral("127.0.0.2"));
    // Label 6 is preset to 256 bytes of 0x11, so a refused download can be shown to leave it
    // untouched.
    scale->setLabel(6, QByteArray(256, '\x11'), QByteArray());
    const QByteArray before = scale->labelBytes(6);
    ZQCommucationProcess worker;
    QSignalSpy texts(&worker, &ZQCommucationProcess::updateStatus);
    QSignalSpy steps(&worker, &ZQCommucationProcess::updateStatusResult);
    int handle = 0;
    QCOMPARE(worker.entries().zqscaleConnect("127.0.0.2", 0, &handle), 0);
    QCOMPARE(worker.downloadLabelD0(handle), result);
    worker.entries().zqscaleDisConnect(handle);
    if (result == 0) {
        // Header, 252 bitmap packets and 4 QR packets: 257 * 256 bytes.
        QCOMPARE(scale->labelBytes(6).size(), 256 * (1 + 252 + 4));
        // Row 1151, the last, starts after the header at 256 + 1151 * 56 and holds its 40 bytes of
        // 0x3C. It did not wrap onto the top.
        QCOMPARE(scale->labelBytes(6).mid(256 + 1151 * 56, 40), QByteArray(40, '\x3C'));
    } else {
        QCOMPARE(texts.last(), (QList<QVariant>{true, QStringLiteral("The label is too large for the scale")}));
        // The refusal is reported as step result -1 for D0.
        QCOMPARE(steps.at(1), (QList<QVariant>{-1, int(StepLabelD0)}));
        QCOMPARE(scale->labelBytes(6), before);
    }
}

void TestLabelJobs::cashierPasswords()
{
    QJsonArray rows;
    {
        // The database handle lives only inside this block, so no copy remains when removeDatabase
        // runs below.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("cashiers"));
        db.setDatabaseName(m_dir.filePath(QStringLiteral("cashiers.db")));
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE venderInfo(ID INTEGER PRIMARY KEY,Name varchar(30),Password varchar(30))")));
        // The doubled quote stores the name Bo'b, so the read must pass a quote through unchanged.
        QVERIFY(q.exec(QStringLiteral("INSERT INTO venderInfo VALUES (1,'Ann','123'),(2,'Bo''b','0042')")));
        db.close(); // a closed connection is opened for the read
        QSqlError error;
        QVERIFY(ZQCommucationProcess::readVendorPasswords(db, &rows, &error));
        QVERIFY(!error.isValid());
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("cashiers"));
    // Each row becomes an object holding the Name column under "Vender" and the password as text,
    // with leading zeros kept, in the rows' order.
    QCOMPARE(rows, (QJsonArray{QJsonObject{{"Password", "123"}, {"Vender", "Ann"}},
                               QJsonObject{{"Password", "0042"}, {"Vender", "Bo'b"}}}));

    // The same job runs once with no passwords and once with both rows.
    for (bool empty : {true, false}) {
        ZQCommucationProcess worker;
        QSignalSpy texts(&worker, &ZQCommucationProcess::updateStatus);
        QSignalSpy steps(&worker, &ZQCommucationProcess::updateStatusResult);
        worker.setVendorPasswords(empty ? QJsonArray() : rows);
        // A TCP link to the protocol 1 scale, running the vendor-password job.
        worker.setParam(QStringLiteral("127.0.0.3"), QStringLiteral("0"), 1, StepVendorPasswords);
        worker.resetFlags();
        worker.start();
        // The passwords go in one call, none when there are none.
        QVERIFY(worker.wait(LinkPace::jobMs(1)));
        QCOMPARE(texts.last().at(1).toString(), QStringLiteral("Finish"));
        // The job reports a begun result (1) for StepDownloadAll.
        QVERIFY(steps.contains(QList<QVariant>{1, int(StepDownloadAll)}));
        // The emulator keeps the passwords it received under vendorPasswords in its state.
        const QJsonValue stored = m_sim->scale(QStringLiteral("127.0.0.3"))->state().value(QStringLiteral("vendorPasswords"));
        // When no passwords are sent, the key is absent or null.
        if (empty)
            QVERIFY(stored.isUndefined() || stored.isNull());
        else
            QCOMPARE(stored.toArray(), rows);
    }
}

// The tests need no GUI application object.
QTEST_GUILESS_MAIN(TestLabelJobs)
#include "tst_labeljobs.moc"

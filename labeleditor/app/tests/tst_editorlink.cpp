// The editor's label and font transfers against the emulator.
#include <QSignalSpy>
#include <QtTest>
#include <cstring>

#include "BinaryLabelFile.h"
#include "EditorLinkWorker.h"
#include "LabelFileContent.h"
#include "LabelFrames.h"
#include "LabelRecords.h"
#include "LinkPace.h"
#include "ScaleSim.h"
#include "SimScale.h"

using editor::ZQCommucationProcess;

namespace {
// What one worker run emitted: each status pair, each total, each current packet number, and
// whether updateFinish fired exactly once.
struct Run
{
    QList<QPair<bool, QString>> statuses;
    QList<int> totals;
    QList<int> steps;
    bool finished = false;
};

// Attaches spies before start so no early signal is missed, runs one transfer, and waits as long
// as LinkPace::jobMs allows for the frames the job needs. A download's frames come from the
// block's height, an upload's from the tallest label the frames carry, and a font job counts no
// frames.
Run runWorker(ZQCommucationProcess &worker, const QString &address, int mode)
{
    QSignalSpy status(&worker, &ZQCommucationProcess::updateStatus);
    QSignalSpy total(&worker, &ZQCommucationProcess::updateTotalPackage);
    QSignalSpy step(&worker, &ZQCommucationProcess::updateCurPackage);
    QSignalSpy finish(&worker, &ZQCommucationProcess::updateFinish);
    worker.setParam(address, QString(), 1, mode);
    worker.setFontInfo(QString(), false);
    worker.start();
    // A label goes frame by frame, a call each: a download the frames of its
    // height; an upload at most those of the tallest label the frames carry,
    // whatever the scale holds. A font here goes through stand-in calls.
    const int height = mode == ZQCommucationProcess::DownloadLabel ? worker.labelBlock().height
        : mode == ZQCommucationProcess::UploadLabel                 ? int(LabelFrames::MaxLabelRows)
                                                                    : 0;
    // bitmapPackets turns rows into packets and frameCount adds the frames around them; zero rows
    // give zero frames.
    const int frames = height > 0 ? LabelFrames::frameCount(LabelFrames::bitmapPackets(height)) : 0;
    worker.wait(LinkPace::jobMs(frames));
    Run r;
    for (const QList<QVariant> &s : status)
        r.statuses << qMakePair(s.at(0).toBool(), s.at(1).toString());
    for (const QList<QVariant> &s : total)
        r.totals << s.at(0).toInt();
    for (const QList<QVariant> &s : step)
        r.steps << s.at(0).toInt();
    r.finished = finish.count() == 1;
    return r;
}

// A 30 mm x 5 mm label whose every field survives the trip to the scale
// and back (no right-aligned fields, whose x the download advances).
DownLabelComponent sampleBlock(int kind)
{
    DownLabelComponent b;
    // Zeroed first so padding and unused records compare equal byte for byte after the round trip.
    std::memset(&b, 0, sizeof b);
    b.kind = uint8_t(kind);
    b.width = 240;
    b.height = 40;
    b.printDirection = 17;
    b.parts[1] = TPart{1, 0, 12, 3, 0, 0, 5, 0x02, 1};   // Name, left aligned
    b.parts[2] = TPart{1, 0, 100, 20, 7, 0, 3, 0x01, 1}; // Unit Price: code 0x71
    b.parts[6] = TPart{1, 0, 0x34, 9, 0, 2, 4, 0, 0};    // rows travel as the code byte
    return b;
}

// The marker, the cell width and a template filled with a pattern make any lost or shifted byte
// show in the comparison.
QRCodeBlock sampleQr()
{
    QRCodeBlock q;
    std::memset(&q, 0, sizeof q);
    q.marker[0] = 0xA1;
    q.marker[1] = 0xB2;
    q.cellWidth = 3;
    for (int i = 0; i < 768; ++i)
        q.qrTemplate[i] = uint8_t(i * 7);
    return q;
}

QByteArray sampleBitmap()
{
    // 30 bytes a row for the 240-dot width, 40 rows; the pattern varies byte by byte, so a row in
    // the wrong place is caught.
    QByteArray bits(30 * 40, '\0');
    for (int i = 0; i < bits.size(); ++i)
        bits[i] = char((i * 13) ^ (i >> 3));
    return bits;
}
}

// Each test talks to ScaleSim's scales over TCP; init zeroes the global label block, QR block and
// image, since an upload writes into them.
class TestEditorLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void downloadThenUpload_data();
    void downloadThenUpload();
    void headerBytes();
    void uploadRefused_data();
    void uploadRefused();
    void tallLabelDownload_data();
    void tallLabelDownload();
    void recordsOutOfRangeStayOffTheScale_data();
    void recordsOutOfRangeStayOffTheScale();
    void oddWidthUploadIsPadded();
    void connectFails();
    void failedFontDownloadIsReported();

private:
    QTemporaryDir m_dir;
    ScaleSim *m_sim = nullptr;
};

void TestEditorLink::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Two scales, at .2 and .3, with second arguments 0 and 1; the data rows call them short and
    // long. The worker finds the port through ZQSCALE_TCP_PORT.
    m_sim = new ScaleSim(m_dir.filePath(QStringLiteral("sim")));
    QVERIFY(m_sim->addTcpScale(QStringLiteral("127.0.0.2"), 0));
    QVERIFY(m_sim->addTcpScale(QStringLiteral("127.0.0.3"), 1));
    qputenv("ZQSCALE_TCP_PORT", QByteArray::number(m_sim->port()));
}

void TestEditorLink::cleanupTestCase()
{
    delete m_sim;
}

void TestEditorLink::init()
{
    std::memset(&theLabelBlock, 0, sizeof theLabelBlock);
    std::memset(&theQrBlock, 0, sizeof theQrBlock);
    theLabelImage = QImage();
}

void TestEditorLink::downloadThenUpload_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("rightAligned");
    QTest::newRow("D0 short") << "127.0.0.2" << 6 << false;
    QTest::newRow("D1 long") << "127.0.0.3" << 7 << false;
    QTest::newRow("A0 long") << "127.0.0.3" << 8 << false;
    QTest::newRow("C1 short") << "127.0.0.2" << 13 << false;
    QTest::newRow("E0 short") << "127.0.0.2" << 14 << false;
    QTest::newRow("E1 long") << "127.0.0.3" << 15 << false;
    QTest::newRow("D0 short, right-aligned") << "127.0.0.2" << 6 << true;
    QTest::newRow("B1 long, right-aligned") << "127.0.0.3" << 11 << true;
}

void TestEditorLink::downloadThenUpload()
{
    QFETCH(QString, address);
    QFETCH(int, kind);
    QFETCH(bool, rightAligned);
    DownLabelComponent block = sampleBlock(kind);
    if (rightAligned) {
        // The Name turned to "90" is one line of font 5 (24 dots) wide; the
        // Price in font 17 turned to "270" is the font's 128-dot line.
        block.parts[1].Black_Print = 2;
        block.parts[4] = TPart{1, 0, 60, 20, 0, 0, 17, 0x03, 2};
    }
    const QRCodeBlock qr = sampleQr();
    const QByteArray bits = sampleBitmap();

    ZQCommucationProcess down;
    QVERIFY(down.isLibraryLoaded());
    down.setLabel(block, qr, bits);
    const Run d = runWorker(down, address, ZQCommucationProcess::DownloadLabel);
    // On failure, the last status text is printed as the reason.
    QVERIFY2(d.finished, qPrintable(d.statuses.value(d.statuses.size() - 1).second));
    // 40 rows of 56 bytes: 9 bitmap packets, header and four QR packets.
    QCOMPARE(d.totals, QList<int>{14});
    QCOMPARE(d.steps.first(), 1);
    QCOMPARE(d.steps.last(), 14);
    QCOMPARE(d.steps.size(), 14);

    const QByteArray stored = m_sim->scale(address)->labelBytes(kind);
    // 14 frames of 256 bytes are stored.
    QCOMPARE(stored.size(), 256 * 14);
    // Header: kind byte, size, direction, then the Unit Price entry.
    QCOMPARE(uint8_t(stored[0]), uint8_t(kind >= 14 ? kind - 14 : kind));
    // Width 240 = 0xF0 and height 40 = 0x28, each as two little-endian bytes, then direction 17 =
    // 0x11.
    QCOMPARE(stored.mid(1, 5), QByteArray("\xF0\x00\x28\x00\x11", 5));
    // Each entry is placed, x and y as two bytes each, font, flags, then a code byte: here chars
    // << 4 | alignment = 7 << 4 | 1 = 0x71.
    QCOMPARE(stored.mid(8 + 16, 8), QByteArray("\x01\x64\x00\x14\x00\x03\x01\x71", 8));
    if (rightAligned) {
        // On the wire both fields stand advanced by their widths.
        QCOMPARE(stored.mid(8 + 8, 8), QByteArray("\x01\x24\x00\x03\x00\x05\x02\x02", 8));
        // Price: x 60 + 128 = 188 (0xBC).
        QCOMPARE(stored.mid(8 + 32, 8), QByteArray("\x01\xBC\x00\x14\x00\x11\x03\x02", 8));
    }
    // A bitmap row: 30 bytes of picture, 26 of padding.
    QCOMPARE(stored.mid(256 + 56, 30), bits.mid(30, 30));
    QCOMPARE(stored.mid(256 + 56 + 30, 26), QByteArray(26, '\0'));
    // The QR block fills the last four frames, from frame 10 on: 1024 bytes.
    QCOMPARE(stored.mid(256 * 10), QByteArray(reinterpret_cast<const char *>(&qr), 1024));

    // Back up into a label block that only names the kind.
    DownLabelComponent asked;
    std::memset(&asked, 0, sizeof asked);
    asked.kind = uint8_t(kind);
    ZQCommucationProcess up;
    up.setLabel(asked, QRCodeBlock {});
    const Run u = runWorker(up, address, ZQCommucationProcess::UploadLabel);
    QVERIFY(u.finished);
    // The upload's total is 13 while its steps end at 14; both values are checked as they stand.
    QCOMPARE(u.totals, QList<int>{13});
    QCOMPARE(u.steps.last(), 14);
    QVERIFY(up.takeOverUpload());
    // The first 504 bytes of the block and all 1024 of the QR block come back as sent.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&theLabelBlock), 504),
             QByteArray(reinterpret_cast<const char *>(&block), 504));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&theQrBlock), 1024),
             QByteArray(reinterpret_cast<const char *>(&qr), 1024));
    // unpackBitmapRows packs the image taken over back into 30-byte rows, equal to the picture
    // sent.
    QCOMPARE(up.unpackBitmapRows(240, 40), bits);
    QCOMPARE(theLabelImage.size(), QSize(240, 40));
    QCOMPARE(theLabelImage.format(), QImage::Format_Alpha8);
    // Byte 0 of the bitmap is 0x00, byte 1 is 0x0D: dots 12, 13 and 15 are set.
    QCOMPARE(theLabelImage.constScanLine(0)[12], uchar(255));
    QCOMPARE(theLabelImage.constScanLine(0)[14], uchar(0));
}

void TestEditorLink::headerBytes()
{
    DownLabelComponent b;
    std::memset(&b, 0, sizeof b);
    b.kind = 15;
    b.width = 448;
    b.height = 320;
    b.parts[1] = TPart{5, 0, 10, 4, 0, 0, 0x103, 0x1F2, 2}; // right aligned: x advanced
    b.parts[2] = TPart{1, 0, 30, 6, 9, 0, 1, 0, 2};         // code 0x92: x unchanged
    b.parts[0] = TPart{1, 0, -1, 2, 0, 0x3C, 2, 0, 0};
    uint8_t payload[256];
    // The callback gives each field's width for right alignment: 100 for field 1, 1000 for the
    // rest.
    LabelFrames::headerPayload(b, payload, [](int n) { return n == 1 ? 100 : 1000; });
    const QByteArray p(reinterpret_cast<const char *>(payload), 256);
    // Kind 15 goes as 1, width 448 = 0x1C0, height 320 = 0x140, direction 0.
    QCOMPARE(p.left(8), QByteArray("\x01\xC0\x01\x40\x01\x00\x00\x00", 8));
    // Field 0: x -1 as 0xFFFF, y 2, font 2, flags 0; its rows 0x3C travel as the code byte.
    QCOMPARE(p.mid(8, 8), QByteArray("\x01\xFF\xFF\x02\x00\x02\x00\x3C", 8));
    // placed 5 goes out as 1; x 10 + 100 = 110 = 0x6E; only the low bytes of font 0x103 and flags
    // 0x1F2 travel.
    QCOMPARE(p.mid(16, 8), QByteArray("\x01\x6E\x00\x04\x00\x03\xF2\x02", 8));
    // 9 << 4 | 2 = 0x92.
    QCOMPARE(p.mid(24, 8), QByteArray("\x01\x1E\x00\x06\x00\x01\x00\x92", 8));

    uint8_t frame[LabelFrames::FrameBufferSize];
    // A packet frame is 261 bytes, the 256-byte payload plus five more.
    QCOMPARE(LabelFrames::packetFrame(frame, 8, 3, payload, 0), 261);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(frame), 3), QByteArray("\x91\x02\x03", 3));
    // Header frames and upload requests are both 265 bytes.
    QCOMPARE(LabelFrames::headerFrame(frame, 15, payload, 1), 265);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(frame), 7), QByteArray("\xD2\x1F\x00\x01\x00\x00\x00", 7));
    QCOMPARE(LabelFrames::uploadRequest(frame, 14, 2, 1), 265);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(frame), 7), QByteArray("\xD2\x25\x00\x00\x02\x00\x00", 7));

    // Upload: a code above 3 splits into alignment and characters.
    DownLabelComponent back = b;
    // 0x52 splits into 5 characters and alignment 2.
    payload[8 + 16 + 7] = 0x52;
    // 0x03 is not above 3, so it becomes alignment 3 and chars stay at 6.
    payload[8 + 32 + 7] = 0x03;
    back.parts[4].chars = 6;
    LabelFrames::headerToLabelBlock(payload, back);
    QCOMPARE(int(back.parts[2].Black_Print), 2);
    QCOMPARE(int(back.parts[2].chars), 5);
    QCOMPARE(int(back.parts[4].Black_Print), 3);
    QCOMPARE(int(back.parts[4].chars), 6);
    // Field 1's font is read back as the payload's low byte, 3.
    QCOMPARE(int(back.parts[1].font), 3);
}

void TestEditorLink::uploadRefused_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("message");
    // Height -2 makes the test give the scale no label of this kind at all.
    QTest::newRow("no label") << 9 << 64 << -2 << "There is no label";
    // -1 written as two bytes is 0xFFFF.
    QTest::newRow("height 0xFFFF") << 10 << 64 << -1 << "There is no label";
    QTest::newRow("width 0xFFFF") << 12 << -1 << 40 << "There is no label";
    QTest::newRow("more rows than the frames carry") << 11 << 64 << 2049 << "The label on the scale is too large";
    QTest::newRow("more rows than the packet number reaches") << 11 << 64 << 1200
                                                               << "The label on the scale is too large";
    // 456 dots need 57 bytes a row, one over the 56 a frame row holds.
    QTest::newRow("wider than a frame row") << 8 << 456 << 40 << "The label on the scale is too large";
}

void TestEditorLink::tallLabelDownload_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("sent");
    // 1152 × 56 / 256 = 252 bitmap packets; with the header and four QR packets that is 257
    // frames.
    QTest::newRow("1152 rows: 252 packets") << 1152 << true;
    // One more row needs a 253rd bitmap packet, 258 frames in all.
    QTest::newRow("1153 rows") << 1153 << false;
    QTest::newRow("1200 rows") << 1200 << false;
}

// The packet number is one byte: a taller label would wrap onto its top.
void TestEditorLink::tallLabelDownload()
{
    QFETCH(int, height);
    QFETCH(bool, sent);
    const QString address = QStringLiteral("127.0.0.2");
    // Preset so a refused download can be shown to leave the stored label untouched.
    m_sim->scale(address)->setLabel(9, QByteArray(256, '\x11'), QByteArray());
    const QByteArray before = m_sim->scale(address)->labelBytes(9);
    DownLabelComponent block = sampleBlock(9);
    block.height = qint16(height);
    ZQCommucationProcess down;
    down.setLabel(block, sampleQr(), QByteArray(30 * height, '\x5A'));
    const Run d = runWorker(down, address, ZQCommucationProcess::DownloadLabel);
    QCOMPARE(d.finished, sent);
    if (sent) {
        QCOMPARE(d.totals, QList<int>{257});
        QCOMPARE(m_sim->scale(address)->labelBytes(9).size(), 256 * 257);
        // Row 1151, the last, lands at 256 + 1151 × 56, after the header frame.
        QCOMPARE(m_sim->scale(address)->labelBytes(9).mid(256 + 1151 * 56, 30), QByteArray(30, '\x5A'));
    } else {
        QCOMPARE(d.statuses.last(), qMakePair(true, QStringLiteral("The label is too large for the scale")));
        QCOMPARE(m_sim->scale(address)->labelBytes(9), before);
    }
}

void TestEditorLink::recordsOutOfRangeStayOffTheScale_data()
{
    QTest::addColumn<QByteArray>("name"); // the Name record
    QTest::addColumn<QString>("fault");
    // Copies a TPart's bytes so a data row can carry it.
    auto record = [](TPart p) { return QByteArray(reinterpret_cast<const char *>(&p), sizeof p); };
    const QString name = QStringLiteral("Data field 1 \"Name\": ");
    QTest::newRow("scale font 99") << record(TPart{1, 0, 12, 3, 0, 0, 99, 0x02, 1})
                                   << name + "scale font 99 is out of range (0..17).";
    QTest::newRow("x past the edge") << record(TPart{1, 0, 240, 3, 0, 0, 5, 0x02, 1})
                                     << name + "x 240 is out of range (0..239).";
    QTest::newRow("flags style 15") << record(TPart{1, 0, 12, 3, 0, 0, 5, 0xF2, 1})
                                    << name + "flags 0xf2 is out of range (0x00..0x03, 0x10..0x13).";
    QTest::newRow("alignment 9") << record(TPart{1, 0, 12, 3, 0, 0, 5, 0x02, 9})
                                 << name + "alignment 9 is out of range (0..2).";
}

// The download sends nothing of such a label; an upload of one from the
// scale leaves the open label as it was.
void TestEditorLink::recordsOutOfRangeStayOffTheScale()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, fault);
    const QString address = QStringLiteral("127.0.0.2");
    m_sim->scale(address)->setLabel(8, QByteArray(256, '\x11'), QByteArray());
    const QByteArray before = m_sim->scale(address)->labelBytes(8);
    DownLabelComponent block = sampleBlock(8);
    // Only the Name record is replaced by the row's record.
    std::memcpy(&block.parts[PartName], name.constData(), sizeof(TPart));
    ZQCommucationProcess down;
    down.setLabel(block, sampleQr(), sampleBitmap());
    const Run d = runWorker(down, address, ZQCommucationProcess::DownloadLabel);
    QVERIFY(!d.finished);
    QCOMPARE(d.statuses.last(), qMakePair(true, fault));
    QCOMPARE(m_sim->scale(address)->labelBytes(8), before);

    // The scale holds the same label as a header the frames can carry.
    uint8_t header[256];
    // Packs the same block, bad record included, with an empty width callback, so the scale holds
    // what the download refused.
    LabelFrames::headerPayload(block, header, {});
    // A 256-byte header followed by 9 × 256 bytes of zero rows.
    m_sim->scale(address)->setLabel(8, QByteArray(reinterpret_cast<const char *>(header), 256),
                                    QByteArray(9 * 256, '\0'));
    theLabelBlock = sampleBlock(8);
    const DownLabelComponent open = theLabelBlock;
    ZQCommucationProcess up;
    up.setLabel(theLabelBlock, theQrBlock);
    const Run u = runWorker(up, address, ZQCommucationProcess::UploadLabel);
    QVERIFY(!u.finished);
    QCOMPARE(u.statuses.last(), qMakePair(true, QStringLiteral("The label on the scale cannot be opened: ") + fault));
    QVERIFY(!up.takeOverUpload());
    // The refused upload leaves the open block byte for byte as it was.
    QCOMPARE(std::memcmp(&theLabelBlock, &open, sizeof open), 0);
}

// A scale's label 300 dots wide comes over 304 wide, the last byte of each
// row whole, and what is saved from it opens again.
void TestEditorLink::oddWidthUploadIsPadded()
{
    const QString address = QStringLiteral("127.0.0.3");
    QByteArray header(256, '\0');
    // Bytes 1 and 2 hold the width 300 little-endian, byte 3 the height 8.
    header[1] = char(300 & 0xFF);
    header[2] = char(300 >> 8);
    header[3] = 8;
    QByteArray rows(8 * 56, '\0');
    for (int r = 0; r < 8; ++r) {
        // 0x80 sets dot 0 of each row, read back below at (0, 7).
        rows[r * 56] = char(0x80);
        rows[r * 56 + 37] = char(0xF0); // dots 296..299
    }
    m_sim->scale(address)->setLabel(10, header, rows);
    theLabelBlock = sampleBlock(10);
    ZQCommucationProcess up;
    up.setLabel(theLabelBlock, theQrBlock);
    const Run u = runWorker(up, address, ZQCommucationProcess::UploadLabel);
    QVERIFY(u.finished);
    QVERIFY(up.takeOverUpload());
    // 300 rounds up to 304, the next multiple of 8: 38 whole bytes a row.
    QCOMPARE(int(theLabelBlock.width), 304);
    QCOMPARE(theLabelImage.size(), QSize(304, 8));
    QCOMPARE(theLabelImage.constScanLine(7)[299], uchar(255));
    QCOMPARE(theLabelImage.constScanLine(7)[300], uchar(0));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("uploaded.scr"));
    const QByteArray packed = up.unpackBitmapRows(theLabelBlock.width, theLabelBlock.height);
    // 38 bytes for each of the 8 rows.
    QCOMPARE(packed.size(), 38 * 8);
    QVERIFY(BinaryLabelFile::write(path, theLabelBlock, packed, theQrBlock));
    const LabelFileContent back = BinaryLabelFile::read(path);
    QVERIFY(back.ok());
    QCOMPARE(int(back.block.width), 304);
    QCOMPARE(qAlpha(back.picture.pixel(299, 7)), 255);
    QCOMPARE(qAlpha(back.picture.pixel(0, 7)), 255);
}

void TestEditorLink::uploadRefused()
{
    QFETCH(int, kind);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, message);
    const QString address = QStringLiteral("127.0.0.2");
    // Only when a height is given does the scale get a header, carrying the row's width and height
    // as little-endian 16-bit values.
    if (height != -2) {
        QByteArray header(256, '\0');
        header[1] = char(width & 0xFF);
        header[2] = char((width >> 8) & 0xFF);
        header[3] = char(height & 0xFF);
        header[4] = char((height >> 8) & 0xFF);
        m_sim->scale(address)->setLabel(kind, header, QByteArray());
    }
    theLabelBlock = sampleBlock(kind);
    const DownLabelComponent before = theLabelBlock;
    ZQCommucationProcess up;
    up.setLabel(theLabelBlock, theQrBlock);
    const Run r = runWorker(up, address, ZQCommucationProcess::UploadLabel);
    QVERIFY(!r.finished);
    QCOMPARE(r.statuses.last(), qMakePair(true, message));
    QVERIFY(!up.takeOverUpload());
    QCOMPARE(std::memcmp(&theLabelBlock, &before, sizeof before), 0);
    // A refused upload sets no image either.
    QVERIFY(theLabelImage.isNull());
}

void TestEditorLink::connectFails()
{
    ZQCommucationProcess worker;
    const Run r = runWorker(worker, QStringLiteral("127.0.0.9"), ZQCommucationProcess::DownloadLabel);
    QVERIFY(!r.finished);
    QCOMPARE(r.statuses.last(), qMakePair(true, QStringLiteral("Connect Fail: Connection refused")));
}

namespace {
// The calls the test's entry functions receive, in order.
QStringList fontCalls;
// Succeeds with handle 3 and is not recorded.
int fConnect(const char *, int, int *handle)
{
    *handle = 3;
    return 0;
}
int fDisConnect(int)
{
    fontCalls << "disconnect";
    return 0;
}
int fCreate(const char *, ZqFileProgressCallback)
{
    fontCalls << "create";
    return 0;
}
// Reports one step, 1 of 4, for font.bin before returning.
int fDownloadFont(int, ZqFileProgressCallback progress)
{
    fontCalls << "download";
    progress("font.bin", 1, 4);
    return 0;
}
}

void TestEditorLink::failedFontDownloadIsReported()
{
    // The worker is built from this table, filled with only the four functions above.
    ZqScaleEntries e;
    e.zqscaleConnect = fConnect;
    e.zqscaleDisConnect = fDisConnect;
    e.zqscaleCreateCustomFont = fCreate;
    e.zqscaleDownloadCustomFontFile = fDownloadFont;
    fontCalls.clear();
    ZQCommucationProcess worker(e);
    QSignalSpy progress(&worker, &ZQCommucationProcess::fontProgress);
    const Run r = runWorker(worker, QStringLiteral("127.0.0.2"), ZQCommucationProcess::DownloadFont);
    QVERIFY(!r.finished);
    QCOMPARE(r.statuses.last(), qMakePair(true, QStringLiteral("Download Font Fail")));
    // Without regenerate only the download runs.
    QCOMPARE(fontCalls, QStringList({"download", "disconnect"}));
    QCOMPARE(progress.count(), 1);
    // The progress text names the step and the file the callback passed.
    QCOMPARE(progress.first().at(0).toString(), QStringLiteral("download font[font.bin]"));
}

QTEST_MAIN(TestEditorLink)
#include "tst_editorlink.moc"

/*
 * Checks that label files written by the editor's binary (.scr) and XML (.qlx) writers come back
 * through LabelFileReader with the same label block, QR block and bitmap. Each test writes into a
 * QTemporaryDir and compares what is read byte for byte with what was written. The fixed block()
 * and bitmap() helpers serve most cases, while randomBlock() and randomBytes() drive forty seeded
 * runs that repeat identically. XML-only cases check which of several labels is read, that
 * alignment and barcode codes pass both the editor's reader and the manager's, and that both
 * readers refuse the same picture totals with the same message.
 */
#include <QtTest>
#include <QGraphicsScene>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstring>

#include "BinaryLabelFile.h"
#include "LabelBitmap.h"
#include "LabelBlockCheck.h"
#include "LabelFileLimits.h"
#include "LabelFileReader.h"
#include "LabelPictureCodec.h"
#include "LabelRecords.h"
#include "XmlLabelFile.h"
#include "ZQRectGraphicsItem.h"

// Label files written by the editor, read by the manager's reader.
class TestLabelFileCompat : public QObject
{
    Q_OBJECT
private:
    static QByteArray randomBytes(QRandomGenerator &rng, int size)
    {
        // Each byte is drawn from 0..255, so a given seed always yields the same bytes.
        QByteArray bytes(size, '\0');
        for (char &b : bytes)
            b = char(rng.bounded(256));
        return bytes;
    }
    // Copies the whole object, padding included, so a QCOMPARE of two results fails on any byte
    // that differs.
    static QByteArray raw(const void *data, int size)
    {
        return QByteArray(static_cast<const char *>(data), size);
    }
    // A label block the editor may write: random bytes where no reader
    // looks, placed records within their ranges.
    static DownLabelComponent randomBlock(QRandomGenerator &rng, int widthDots, int heightDots)
    {
        DownLabelComponent b;
        // The block is first filled with random bytes, so fields no reader checks hold arbitrary
        // values that must still come back unchanged.
        std::memcpy(&b, randomBytes(rng, sizeof b).constData(), sizeof b);
        b.kind = uint8_t(LabelBlockCheck::kMinKind + rng.bounded(10));
        b.width = qint16(widthDots);
        b.height = qint16(heightDots);
        b.printDirection = uint8_t(rng.bounded(2) ? 0 : 16 + rng.bounded(5));
        // All parts start unplaced, so the check in the next loop judges only the parts placed so
        // far.
        for (TPart &part : b.parts)
            part.placed = 0;
        for (TPart &part : b.parts) {
            part.placed = uint8_t(rng.bounded(2));
            part.x = qint16(rng.bounded(widthDots));
            part.y = qint16(rng.bounded(heightDots));
            part.font = qint16(rng.bounded(3));
            part.flags = uint16_t(rng.bounded(3));
            part.chars = qint16(rng.bounded(11));
            part.rows = qint16(1 + rng.bounded(16));
            part.Black_Print = qint16(rng.bounded(3));
            // A part that makes the block fail LabelBlockCheck is unplaced again but keeps its
            // random coordinates, so earlier parts stay valid as later ones are added.
            if (!LabelBlockCheck::check(b).ok())
                part.placed = 0;
        }
        // Set after the loop and its checks, matching the values block() uses.
        b.parts[0].chars = 233;
        b.parts[0].rows = 110;
        return b;
    }

    DownLabelComponent block() const
    {
        DownLabelComponent b;
        // Zeroing first makes padding and unused parts compare equal across two calls.
        std::memset(&b, 0, sizeof b);
        b.kind = 7;
        b.width = 448;
        b.height = 320;
        b.parts[PartName].placed = 1;
        b.parts[PartName].x = 12;
        b.parts[PartName].y = 34;
        b.parts[PartName].chars = 8;
        b.parts[PartName].rows = 1;
        b.parts[PartName].font = 2;
        b.parts[PartName].flags = 1;
        b.parts[0].chars = 233;
        b.parts[0].rows = 110;
        b.printDirection = 16;
        return b;
    }
    QByteArray bitmap() const
    {
        // One bit per dot: 448 * 320 / 8 = 17920 bytes. Every 97th byte takes the low byte of its
        // index, for example byte 291 holds 35, so a shifted or cut bitmap fails the comparison.
        QByteArray bits(448 * 320 / 8, '\0');
        for (int i = 0; i < bits.size(); i += 97)
            bits[i] = char(i);
        return bits;
    }

private slots:
    void binaryFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("label.scr");
        QRCodeBlock qr = defaultQrBlock();
        qr.cellWidth = 4;
        QVERIFY(BinaryLabelFile::write(path, block(), bitmap(), qr));
        LabelPayload payload;
        QCOMPARE(int(LabelFileReader::read(path, &payload)), int(LabelFileReader::Ok));
        const DownLabelComponent expected = block();
        // Only the first 504 bytes of the block and 1024 bytes of the QR block are compared here.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&payload.block), 504),
            QByteArray(reinterpret_cast<const char *>(&expected), 504));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&payload.qr), 1024),
            QByteArray(reinterpret_cast<const char *>(&qr), 1024));
        QCOMPARE(payload.bitmap, bitmap());
    }

    void xmlFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("label.qlx");
        QGraphicsScene scene;
        // The scene takes ownership of the item once it is added.
        auto *rect = new ZQRectGraphicsItem(QRectF(1, 2, 30, 40));
        rect->m_shape = Rect;
        scene.addItem(rect);
        const QRCodeBlock qr = defaultQrBlock();
        // 56 by 40 matches the block's 448 by 320 dots at 8 dots per unit.
        QVERIFY(XmlLabelFile::write(path, XmlLabelFile::buildDocument(&scene, 56, 40, QByteArray(448 * 320 / 8, '\0'),
            block(), qr, bitmap())));
        LabelPayload payload;
        QCOMPARE(int(LabelFileReader::read(path, &payload)), int(LabelFileReader::Ok));
        QCOMPARE(int(payload.block.width), 448);
        QCOMPARE(int(payload.block.parts[PartName].x), 12);
        QCOMPARE(int(payload.block.parts[PartName].font), 2);
        // 0xA1 is the first marker byte of defaultQrBlock(), showing the QR block arrived.
        QCOMPARE(int(payload.qr.marker[0]), 0xA1);
        QCOMPARE(payload.bitmap, bitmap());
    }

    // Random labels the editor writes, as both kinds of file, reach the
    // manager as written: the block, the QR block and the base map.
    void randomLabelsReadAsWritten()
    {
        QTemporaryDir dir;
        for (quint32 seed = 1; seed <= 40; ++seed) {
            QRandomGenerator rng(seed);
            // bounded(n) returns 0..n-1, so the width is a multiple of 8 between 8 and the limit,
            // which keeps widthDots * heightDots / 8 a whole byte count.
            const int widthDots = 8 * (1 + rng.bounded(LabelSize::kMaxWidthDots / 8));
            const int heightDots = 8 * (1 + rng.bounded(LabelSize::kMaxHeightDots / 8));
            const DownLabelComponent written = randomBlock(rng, widthDots, heightDots);
            QRCodeBlock qr;
            std::memcpy(&qr, randomBytes(rng, sizeof qr).constData(), sizeof qr);
            const QByteArray baseMap = randomBytes(rng, widthDots * heightDots / 8);
            const QString tag = QStringLiteral("seed %1").arg(seed);

            const QString scr = dir.filePath(tag + ".scr");
            QVERIFY(BinaryLabelFile::write(scr, written, baseMap, qr));
            LabelPayload binary;
            QString fault;
            QCOMPARE(int(LabelFileReader::read(scr, &binary, &fault)), int(LabelFileReader::Ok));
            DownLabelComponent expected = written;
            // The .scr comparison zeroes reserved, while the XML comparison below uses the block
            // unchanged, so only the XML file must carry it.
            expected.reserved = 0;  // not written to a .scr file
            QCOMPARE(raw(&binary.block, sizeof binary.block), raw(&expected, sizeof expected));
            QCOMPARE(raw(&binary.qr, sizeof binary.qr), raw(&qr, sizeof qr));
            QCOMPARE(binary.bitmap, baseMap);

            const QString qlx = dir.filePath(tag + ".qlx");
            // A second random array is passed in the fourth position while the reader must return
            // baseMap from the seventh, so mixing the two up fails the test.
            QVERIFY(XmlLabelFile::write(qlx, XmlLabelFile::buildDocument(nullptr, widthDots / 8, heightDots / 8,
                randomBytes(rng, widthDots * heightDots / 8), written, qr, baseMap)));
            LabelPayload xml;
            QCOMPARE(int(LabelFileReader::read(qlx, &xml, &fault)), int(LabelFileReader::Ok));
            QCOMPARE(raw(&xml.block, sizeof xml.block), raw(&written, sizeof written));
            QCOMPARE(raw(&xml.qr, sizeof xml.qr), raw(&qr, sizeof qr));
            QCOMPARE(xml.bitmap, baseMap);
        }
    }

    // Of several labels the first is sent, the one the editor opens.
    void severalLabelsSendTheFirst()
    {
        DownLabelComponent first = block();
        DownLabelComponent second = block();
        second.width = 160;
        second.height = 80;
        second.parts[PartName].x = 99;
        const auto label = [](int w, int h, const DownLabelComponent &b) {
            // Each label holds its block as base64 in one Components element followed by a second
            // Components with empty data.
            return "<Label LabelWidth=\"" + QByteArray::number(w) + "\" LabelHeight=\"" + QByteArray::number(h)
                + "\"><Components><Component data=\"" + QByteArray(reinterpret_cast<const char *>(&b), sizeof b).toBase64()
                + "\"/></Components><Components><Component data=\"\"/></Components></Label>";
        };
        LabelPayload payload;
        QCOMPARE(int(LabelFileReader::readXml("<Labels>" + label(56, 40, first) + label(20, 10, second) + "</Labels>",
                     &payload)),
            int(LabelFileReader::Ok));
        QCOMPARE(int(payload.block.parts[PartName].x), 12);
        // 56 * 40 * 8 = 17920 bytes comes from the first label's size; the second label's 20 by 10
        // would give 1600.
        QCOMPARE(payload.bitmap.size(), 56 * 40 * 8);
    }

    // Alignments and the barcode format survive a save and open, in the
    // editor's reader as in the manager's.
    void xmlKeepsAlignmentAndFormat_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("code");
        QTest::newRow("name left") << int(PartName) << 1;
        QTest::newRow("name right") << int(PartName) << 2;
        QTest::newRow("unit price left") << int(PartUnitPrice) << 1;
        QTest::newRow("unit price right") << int(PartUnitPrice) << 2;
        QTest::newRow("price left") << int(PartPrice) << 1;
        QTest::newRow("price right") << int(PartPrice) << 2;
        QTest::newRow("barcode Int25") << int(PartBarCode) << 1;
    }
    void xmlKeepsAlignmentAndFormat()
    {
        QFETCH(int, field);
        QFETCH(int, code);
        DownLabelComponent saved = block();
        saved.parts[field].placed = 1;
        saved.parts[field].x = 40;
        saved.parts[field].Black_Print = int16_t(code);
        // A value outside the alignment field must also survive, since whole blocks are compared
        // below.
        saved.parts[PartName].reserved = 5;
        QTemporaryDir dir;
        const QString path = dir.filePath("label.qlx");
        QVERIFY(XmlLabelFile::write(path, XmlLabelFile::buildDocument(nullptr, 56, 40, QByteArray(448 * 320 / 8, '\0'),
            saved, defaultQrBlock(), bitmap())));
        const QByteArray expected(reinterpret_cast<const char *>(&saved), sizeof saved);

        const LabelFileContent editor = XmlLabelFile::read(path);
        QVERIFY(editor.ok());
        QCOMPARE(int(editor.block.parts[field].Black_Print), code);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&editor.block), sizeof editor.block), expected);

        LabelPayload manager;
        QCOMPARE(int(LabelFileReader::read(path, &manager)), int(LabelFileReader::Ok));
        QCOMPARE(int(manager.block.parts[field].Black_Print), code);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&manager.block), sizeof manager.block), expected);
    }

    // Every picture of a file counts against one bound, wherever it stands,
    // before anything is decoded: the editor opens and the manager sends the
    // same files, and both refuse the same ones.
    void onePictureBoundForBoth_data()
    {
        QTest::addColumn<QByteArray>("background");
        QTest::addColumn<QByteArray>("more");  // after the first label
        QTest::addColumn<bool>("refused");
        const auto picture = [](int w, int h) {
            return "<Pixmap left=\"0\" top=\"0\" pixmap=\""
                + LabelPictureCodec::imageToText(QImage(w, h, QImage::Format_Mono)).toLatin1() + "\"/>";
        };
        const auto lifted = [](int w, int h) {
            return "<Shape type=\"SelectBlock\" left=\"0\" top=\"0\" width=\"8\" height=\"8\" image=\""
                + LabelPictureCodec::imageToText(QImage(w, h, QImage::Format_Mono)).toLatin1() + "\"/>";
        };
        const int side = LabelFileLimits::MaxPictureSide;
        // Integer division gives the number of side-wide rows that fit within MaxPlacedDots.
        const int full = int(LabelFileLimits::MaxPlacedDots / side);
        // The label's own picture and base map (56 x 40 mm) leave this much room.
        const qint64 room = LabelFileLimits::MaxPictureDots - LabelFileLimits::MaxPlacedDots - 2 * 448 * 320;
        QTest::newRow("a picture at the bound") << picture(side, full) << QByteArray() << false;
        QTest::newRow("and four lifted blocks") << picture(side, full) + lifted(400, 400).repeated(4) << QByteArray()
                                                << false;
        QTest::newRow("a lifted block a row past")
            << picture(side, full) + lifted(side, int(room / side) + 1) << QByteArray() << true;
        // Three lifted blocks with no placed picture still exceed the bound.
        QTest::newRow("lifted blocks alone") << lifted(side, 700).repeated(3) << QByteArray() << true;
        QTest::newRow("pictures of a second label")
            << picture(side, full) << "<Label><Background>" + picture(side, 64) + "</Background></Label>" << true;
    }
    void onePictureBoundForBoth()
    {
        QFETCH(QByteArray, background);
        QFETCH(QByteArray, more);
        QFETCH(bool, refused);
        QDomDocument document = XmlLabelFile::buildDocument(nullptr, 56, 40, QByteArray(448 * 320 / 8, '\0'), block(),
            defaultQrBlock(), bitmap());
        QByteArray bytes = XmlLabelFile::toBytes(document);
        // Depends on buildDocument writing the empty Background element in exactly this form; the
        // pictures are put inside it.
        bytes.replace("<Background name=\"Background\"/>",
            "<Background name=\"Background\">" + background + "</Background>");
        // Inserted before the closing tag, so the extra label follows the first one.
        bytes.replace("</Labels>", more + "</Labels>");
        const LabelFileContent editor = XmlLabelFile::decode(bytes);
        LabelPayload manager;
        QString fault;
        const LabelFileReader::Result sent = LabelFileReader::readXml(bytes, &manager, &fault);
        if (!refused) {
            QVERIFY2(editor.ok(), qPrintable(editor.message()));
            QCOMPARE(int(sent), int(LabelFileReader::Ok));
            return;
        }
        // Both readers must report the same text, since the editor's message and the manager's
        // fault are compared with it.
        const QString why = QString("its pictures hold more than %1 dots").arg(LabelFileLimits::MaxPictureDots);
        QCOMPARE(int(editor.status), int(LabelFileContent::TooLarge));
        QCOMPARE(editor.message(), why);
        QCOMPARE(int(sent), int(LabelFileReader::TooLarge));
        QCOMPARE(fault, why);
    }
};

QTEST_MAIN(TestLabelFileCompat)
#include "tst_labelfilecompat.moc"

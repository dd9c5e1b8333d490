/*
 * Writes label files with the editor's BinaryLabelFile and XmlLabelFile and reads them back with
 * the manager's LabelFileReader, checking that the block, the QR block and the bitmap arrive
 * unchanged. block() and bitmap() rebuild one fixed label on each call, so each test can compare
 * what was read against a fresh copy of what was written. The data-driven test also reads the XML
 * file with the editor's own reader, so both readers must agree with the saved struct byte for
 * byte.
 */
#include <QtTest>
#include <QGraphicsScene>
#include <QTemporaryDir>
#include <cstring>

#include "BinaryLabelFile.h"
#include "LabelFileReader.h"
#include "LabelRecords.h"
#include "XmlLabelFile.h"
#include "ZQRectGraphicsItem.h"

// Label files written by the editor, read by the manager's reader.
class TestLabelFileCompat : public QObject
{
    Q_OBJECT
private:
    DownLabelComponent block() const
    {
        DownLabelComponent b;
        // Zeroing the whole struct, padding included, makes the byte-wise comparisons below depend
        // only on the fields set here.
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
        // 448 × 320 dots at one bit each give 17920 bytes. Every 97th byte is set to the low byte
        // of its offset, so a shifted or cut bitmap shows.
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
        // A QR field differs from the default, so the comparison shows that the written QR block
        // came back, not a default one.
        qr.cellWidth = 4;
        QVERIFY(BinaryLabelFile::write(path, block(), bitmap(), qr));
        LabelPayload payload;
        QCOMPARE(int(LabelFileReader::read(path, &payload)), int(LabelFileReader::Ok));
        const DownLabelComponent expected = block();
        // The first 504 bytes of the block and the first 1024 of the QR block are compared byte
        // for byte.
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
        // 56 and 40 are the block's 448 and 320 divided by 8. Of the two bitmap arguments, the
        // zero-filled one is passed first and bitmap() last, and only bitmap() is expected back in
        // payload.bitmap.
        QVERIFY(XmlLabelFile::write(path, XmlLabelFile::buildDocument(&scene, 56, 40, QByteArray(448 * 320 / 8, '\0'),
            block(), qr, bitmap())));
        LabelPayload payload;
        QCOMPARE(int(LabelFileReader::read(path, &payload)), int(LabelFileReader::Ok));
        QCOMPARE(int(payload.block.width), 448);
        QCOMPARE(int(payload.block.parts[PartName].x), 12);
        QCOMPARE(int(payload.block.parts[PartName].font), 2);
        // The default QR block is checked only by its first marker byte.
        QCOMPARE(int(payload.qr.marker[0]), 0xA1);
        QCOMPARE(payload.bitmap, bitmap());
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
        // reserved and Black_Print are set beyond what block() holds, and the whole struct is
        // compared after each read, so a reader that drops either field fails.
        saved.parts[PartName].reserved = 5;
        QTemporaryDir dir;
        const QString path = dir.filePath("label.qlx");
        QVERIFY(XmlLabelFile::write(path, XmlLabelFile::buildDocument(nullptr, 56, 40, QByteArray(448 * 320 / 8, '\0'),
            saved, defaultQrBlock(), bitmap())));
        const QByteArray expected(reinterpret_cast<const char *>(&saved), sizeof saved);

        const LabelFileContent editor = XmlLabelFile::read(path);
        QVERIFY(editor.ok());
        QCOMPARE(int(editor.block.parts[field].Black_Print), code);
        // The editor's reader must give back the saved struct exactly, as the manager's reader
        // must below.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&editor.block), sizeof editor.block), expected);

        LabelPayload manager;
        QCOMPARE(int(LabelFileReader::read(path, &manager)), int(LabelFileReader::Ok));
        QCOMPARE(int(manager.block.parts[field].Black_Print), code);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&manager.block), sizeof manager.block), expected);
    }
};

QTEST_MAIN(TestLabelFileCompat)
#include "tst_labelfilecompat.moc"

/*
 * Checks how pictures become packed one-bit bitmaps. A dot prints black when its grey level is
 * below 160, and each row fills whole bytes with its leftmost dot in the high bit. The tests run
 * from the raw threshold step, through uniform, hand-set and empty images, to the weight
 * candidates and seeds used when colour is turned to grey. They end with a scene of label items
 * rendered by LabelPictureRenderer and then converted. The two helpers below make test images and
 * read single dots back from a bitmap.
 */
#include <QtTest>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <cstring>

#include "LabelPictureRenderer.h"
#include "LabelRecords.h"
#include "MonoBitmap.h"
#include "ZQGraphicsScene.h"
#include "ZQPixmapGraphicsItem.h"
#include "ZQRectGraphicsItem.h"
#include "ZQTextGraphicsItem.h"

namespace {
// Returns a 32-bit ARGB image of the given size with every pixel set to one colour, the starting
// canvas for the tests below.
QImage filled(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

bool bit(const QByteArray &bitmap, int bytesPerRow, int x, int y)
{
    // Rows lie bytesPerRow bytes apart and dot x sits in byte x / 8 under mask 0x80 >> (x % 8);
    // for x = 30, y = 8 and 20 bytes a row that is byte 163, mask 0x02.
    return uchar(bitmap.at(y * bytesPerRow + x / 8)) & (0x80 >> (x % 8));
}
}

class TestMonoBitmap : public QObject
{
    Q_OBJECT
private slots:
    void threshold()
    {
        // Sixteen grey levels fill the two bytes, high bit first. The values 0, 159, 100, 159 and
        // 158 are below 160 and set their bits, which gives 1100 1011. The seven 255s and the
        // final 1 set only the last bit of the second byte.
        uint8_t grey[16] = {0, 159, 160, 255, 100, 200, 159, 158, 255, 255, 255, 255, 255, 255, 255, 1};
        uint8_t bitmap[2] = {0, 0};
        MonoBitmap::thresholdToMono(grey, bitmap, 2, 1);
        QCOMPARE(int(bitmap[0]), 0xCB);  // 1100 1011
        QCOMPARE(int(bitmap[1]), 0x01);
    }

    // The two grey rows straddle the threshold: 159 is the brightest grey that still prints black,
    // and 160 the darkest that stays white.
    void uniformPictures_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("byte");
        QTest::newRow("white") << QColor(Qt::white) << 0x00;
        QTest::newRow("black") << QColor(Qt::black) << 0xFF;
        QTest::newRow("grey 159") << QColor(159, 159, 159) << 0xFF;
        QTest::newRow("grey 160") << QColor(160, 160, 160) << 0x00;
    }
    void uniformPictures()
    {
        QFETCH(QColor, colour);
        QFETCH(int, byte);
        // A 16 by 3 image packs into two bytes per row, six in all, and every one must equal the
        // expected byte.
        const QByteArray bitmap = MonoBitmap::toMonoBitmap(filled(16, 3, colour));
        QCOMPARE(bitmap, QByteArray(6, char(byte)));
    }

    void handMadePicture()
    {
        QImage image = filled(10, 2, Qt::white);
        for (int x = 0; x < 8; ++x)
            image.setPixelColor(x, 0, Qt::black);
        // Grey 40 is well below the threshold, so each even dot of row 1 prints.
        for (int x = 0; x < 10; x += 2)
            image.setPixelColor(x, 1, QColor(40, 40, 40));
        // Dot 9 lands in bit 0x40 of the second byte, so row 0 gives ff40; row 1's even dots give
        // aa, then 80 from dot 8.
        image.setPixelColor(9, 0, Qt::black);
        // Rows of 10 dots take 2 bytes; the padding stays white.
        QCOMPARE(MonoBitmap::toMonoBitmap(image), QByteArray::fromHex("ff40" "aa80"));
    }

    void emptyPicture()
    {
        // Both a null image and one of zero width yield an empty array, even though the second has
        // five rows.
        QVERIFY(MonoBitmap::toMonoBitmap(QImage()).isEmpty());
        QVERIFY(MonoBitmap::toMonoBitmap(QImage(0, 5, QImage::Format_ARGB32)).isEmpty());
    }

    void candidateWeights_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("wb");
        QTest::addColumn<int>("wg");
        QTest::addColumn<int>("wr");
        // Each row gives the three weights for candidate k scaled by 1000. They sum to 1000,
        // except in the truncated rows, where 0.7 and 0.9 become 699 and 899 and the sum is 999.
        QTest::newRow("0") << 0 << 0 << 0 << 1000;
        QTest::newRow("10") << 10 << 0 << 1000 << 0;
        QTest::newRow("36 fallback") << 36 << 300 << 600 << 100;
        QTest::newRow("56 truncated 0.7") << 56 << 699 << 0 << 300;
        QTest::newRow("63 truncated 0.9") << 63 << 899 << 0 << 100;
        QTest::newRow("65") << 65 << 1000 << 0 << 0;
    }
    void candidateWeights()
    {
        QFETCH(int, k);
        int wb, wg, wr;
        // The weights come back through the three references, then each is checked against the
        // data column of the same name with QTEST.
        MonoBitmap::candidateWeights(k, wb, wg, wr);
        QTEST(wb, "wb");
        QTEST(wg, "wg");
        QTEST(wr, "wr");
    }

    void strongContrastKept()
    {
        // Pure red beside pure green: the chosen weights must tell them apart
        // (the fallback weights would print both black).
        QImage image = filled(64, 32, Qt::red);
        for (int y = 0; y < 32; ++y)
            for (int x = 32; x < 64; ++x)
                image.setPixelColor(x, y, Qt::green);
        // Each of three seeds, from 1 to 86399, must keep red and green more than 200 grey levels
        // apart.
        for (qint64 seed : {1, 4242, 86399}) {
            QVector<uint32_t> rgb(64 * 32);
            // Packs each pixel row by row as 0xRRGGBB, masking off the alpha byte.
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 64; ++x)
                    rgb[y * 64 + x] = image.pixel(x, y) & 0xFFFFFF;
            QVector<uint8_t> grey(64 * 32);
            MonoBitmap::decolorize(32, 64, rgb.constData(), grey.data(), seed);
            // Index 0 is the red dot at the left end of row 0, and index 63 the green dot at its
            // right end.
            QVERIFY(qAbs(int(grey[0]) - int(grey[63])) > 200);
        }
        const QByteArray bitmap = MonoBitmap::toMonoBitmap(image);
        // With 8 bytes a row, byte 0 covers red dots 0 to 7 and byte 4 covers green dots 32 to 39,
        // so the two halves must threshold differently.
        QVERIFY(bitmap.at(0) != bitmap.at(4));
    }

    void labelRendersToBaseMap()
    {
        // Starts from an all-zero label block with a 160 by 80 size, the same size later passed to
        // render.
        std::memset(&theLabelBlock, 0, sizeof theLabelBlock);
        theLabelBlock.width = 160;
        theLabelBlock.height = 80;
        ZQGraphicsScene scene;
        auto *frame = new ZQRectGraphicsItem(QRectF(8, 8, 40, 24));
        frame->setPen(QPen(Qt::black, 2));
        scene.addItem(frame);
        QPixmap block(16, 8);
        block.fill(Qt::black);
        auto *picture = new ZQPixmapGraphicsItem(block);
        picture->setPos(128, 64);
        scene.addItem(picture);
        auto *text = new ZQTextGraphicsItem;
        text->setStartPoint(QPointF(60, 4));
        text->setText(QStringLiteral("Hi"));
        scene.addItem(text);

        // Data fields are left out of the base map.
        currentLayer = 1;
        // With layer 1 current and the component tool chosen, a left press and release at one
        // point creates each data field: the weight field at (64, 40) and the barcode at (0, 40).
        scene.setCursorToolActive(false);
        scene.setCurrentShape(Component);
        for (TPartName field : {PartWeight, PartBarCode}) {
            scene.setPartName(field);
            QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
            press.setScenePos(field == PartWeight ? QPointF(64, 40) : QPointF(0, 40));
            press.setButton(Qt::LeftButton);
            press.setButtons(Qt::LeftButton);
            QCoreApplication::sendEvent(&scene, &press);
            QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
            release.setScenePos(press.scenePos());
            release.setButton(Qt::LeftButton);
            QCoreApplication::sendEvent(&scene, &release);
        }
        QVERIFY(scene.componentItem(PartWeight) && scene.componentItem(PartBarCode));
        // Layer 0 is restored before anything is rendered.
        currentLayer = 0;

        const QImage rendered = LabelPictureRenderer::render(&scene, QSize(160, 80), LabelPictureRenderer::BaseMapPicture);
        QCOMPARE(rendered.size(), QSize(160, 80));
        // Rendering the base map must leave the data field visible again afterwards.
        QVERIFY(scene.componentItem(PartWeight)->isVisible());
        const QByteArray map = MonoBitmap::toMonoBitmap(rendered);
        // 160 dots make 20 bytes a row, and 80 rows make 1600 bytes; the picture at x 128 starts
        // in byte 128 / 8 = 16.
        QCOMPARE(map.size(), 160 * 80 / 8);
        // The picture: bytes 16 and 17 of rows 64..71 are black.
        for (int y = 64; y < 72; ++y)
            QCOMPARE(map.mid(y * 20 + 16, 2), QByteArray(2, char(0xFF)));
        QVERIFY(bit(map, 20, 8, 20));    // left edge of the frame
        QVERIFY(bit(map, 20, 30, 8));    // top edge
        QVERIFY(!bit(map, 20, 30, 20));  // inside the frame
        int textDots = 0;
        for (int y = 4; y < 30; ++y)
            for (int x = 60; x < 100; ++x)
                textDots += bit(map, 20, x, y);
        // The text starting at (60, 4) must put a few dots inside the box from x 60 to 99 and y 4
        // to 29; the bound stays loose because glyph shapes depend on the font.
        QVERIFY(textDots > 5);
        // Where the data fields lie (away from the drawn items) nothing prints.
        for (int y = 42; y < 62; ++y)
            for (int x = 66; x < 120; ++x)
                QVERIFY(!bit(map, 20, x, y));
        for (int y = 42; y < 80; ++y)
            for (int x = 0; x < 60; ++x)
                QVERIFY(!bit(map, 20, x, y));

        // The label picture keeps only the canvas: here, nothing at all.
        const QImage background = LabelPictureRenderer::render(&scene, QSize(160, 80),
            LabelPictureRenderer::BackgroundPicture);
        // The background render must print no dot at all, and afterwards the frame and the picture
        // must still be visible.
        QCOMPARE(MonoBitmap::toMonoBitmap(background), QByteArray(160 * 80 / 8, '\0'));
        QVERIFY(frame->isVisible() && picture->isVisible());
    }
};

// Supplies main(), which creates the application object that the scene and pixmaps need and runs
// each private slot as a test.
QTEST_MAIN(TestMonoBitmap)
#include "tst_monobitmap.moc"

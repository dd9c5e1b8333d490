/*
 * Tests the data-field layout, the scene's component items, barcode painting, and the picture and
 * block items' XML. The tests share the global label block theLabelBlock, the QR block theQrBlock
 * and the settings object appSettings. resetBlock zeroes the label block and sets its size.
 * useSettings writes a settings file into a temporary folder and loads it. cleanup frees the
 * settings and restores the layer and cursor tool after each test. reread passes an element
 * through text and back, so a test sees what a saved file would hold.
 */
#include <QtTest>
#include <QGraphicsSceneMouseEvent>
#include <QBuffer>
#include <QImageReader>
#include <QDomDocument>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <cstring>

#include "DataFieldLayout.h"
#include "ScaleFont.h"
#include "EditorSettings.h"
#include "SettingsFile.h"
#include "LabelPictureCodec.h"
#include "LabelRecords.h"
#include "ZQBarcodeGraphicsItem.h"
#include "ZQCanvasGraphicsItem.h"
#include "ZQComponGraphicsItem.h"
#include "ZQGraphicsScene.h"
#include "ZQPixmapGraphicsItem.h"
#include "ZQSelectRectGraphicsItem.h"
#include "ZintVectorRenderer.h"

namespace {
void resetBlock(int width, int height)
{
    // Every part record starts at zero, so any field a test does not set reads as 0; the QR block
    // is reset to its defaults as well.
    std::memset(&theLabelBlock, 0, sizeof theLabelBlock);
    theLabelBlock.kind = 6;
    theLabelBlock.width = qint16(width);
    theLabelBlock.height = qint16(height);
    theQrBlock = defaultQrBlock();
}

// Counts pixels darker than mid-grey, a rough measure of how much a painter drew on a white image.
int blackPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++count;
    return count;
}

QDomElement reread(const QDomElement &element)
{
    // The element is appended to its own document, written to text and parsed into a new document.
    // Its attributes therefore come back exactly as a file would hold them; for example, a
    // position of 30 reads back as "30".
    QDomDocument document = element.ownerDocument();
    document.appendChild(element);
    QDomDocument copy;
    copy.setContent(document.toString());
    return copy.documentElement();
}
}

class TestDataFields : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    // A failed QVERIFY here returns from this helper only; the calling test goes on.
    void useSettings(const QByteArray &content)
    {
        QFile file(m_dir.filePath("SYSTEM.CFG"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        delete appSettings;
        // The earlier settings object is deleted first, so only one object is ever held in
        // appSettings.
        appSettings = new SettingsFile(file.fileName());
    }

private slots:
    // Runs after every test, so a test that changed the layer, the tool or the settings leaves
    // nothing behind.
    void cleanup()
    {
        delete appSettings;
        appSettings = nullptr;
        currentLayer = 0;
        cursorToolActive = true;
    }

    // Each row gives a part record before layout and the expected size in dots, together with the
    // chars, rows and font the layout leaves in the record afterwards.
    void fieldSizes_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("font");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("chars");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("labelHeight");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("charsAfter");
        QTest::addColumn<int>("rowsAfter");
        QTest::addColumn<int>("fontAfter");
        // label 480 dots wide, weight unit printed
        QTest::newRow("weight font 2") << 3 << 2 << 1 << 8 << 1 << 320 << 128 << 32 << 8 << 1 << 2;
        QTest::newRow("name third of label") << 1 << 0 << 1 << 8 << 1 << 320 << 160 << 16 << 8 << 1 << 0;
        // A message width of -1 is replaced by 60 characters, and the field spans the whole
        // 480-dot label.
        QTest::newRow("message chars -1") << 7 << 0 << 1 << -1 << 1 << 320 << 480 << 16 << 60 << 1 << 0;
        QTest::newRow("unit price + unit") << 2 << 2 << 1 << 9 << 1 << 320 << 192 << 32 << 9 << 1 << 2;
        QTest::newRow("unit price turned") << 2 << 2 << 2 << 9 << 1 << 320 << 32 << 192 << 9 << 1 << 2;
        QTest::newRow("message turned") << 8 << 0 << 3 << 10 << 2 << 320 << 32 << 320 << 10 << 2 << 0;
        QTest::newRow("font 17 turned") << 5 << 17 << 2 << 8 << 1 << 320 << 256 << 192 << 8 << 1 << 17;
        // The scale shifts a turned price by one 128-dot line of font 17.
        QTest::newRow("price font 17 turned") << 4 << 17 << 2 << 9 << 1 << 320 << 128 << 216 << 9 << 1 << 17;
        QTest::newRow("name turned") << 1 << 0 << 2 << 8 << 1 << 320 << 16 << 16 << 8 << 10 << 0;
        QTest::newRow("barcode") << 0 << 3 << 0 << 233 << 110 << 320 << 233 << 88 << 233 << 110 << 3;
        // A barcode's font field picks its height from the table checked in barcodeHeights. Here 9
        // and -4 are out of range, are written back as 0, and give height 71; in the turned row
        // that 71 becomes the width.
        QTest::newRow("barcode turned bad index") << 0 << 9 << 1 << 233 << 110 << 320 << 71 << 233 << 233 << 110 << 0;
        QTest::newRow("barcode negative index") << 0 << -4 << 0 << 233 << 110 << 320 << 233 << 71 << 233 << 110 << 0;
        QTest::newRow("qr cell 1") << 29 << 0 << 1 << 12 << 6 << 320 << 96 << 96 << 12 << 6 << 0;
        QTest::newRow("nutrition") << 20 << 1 << 1 << -1 << 1 << 320 << 480 << 72 << 60 << 1 << 1;
        // An unknown font id is kept in the record as it is, and the field expects 8 dots wide and
        // 1 high.
        QTest::newRow("unknown font id") << 3 << 40 << 1 << 8 << 1 << 320 << 8 << 1 << 8 << 1 << 40;
        // Zero rows give a height of 0, and the record is raised to 1 row.
        QTest::newRow("zero rows") << 9 << 0 << 1 << 10 << 0 << 320 << 80 << 0 << 10 << 1 << 0;
        // With a negative label height, the record's rows are set to 0.
        QTest::newRow("negative label height") << 1 << 0 << 2 << 8 << 1 << -8 << 144 << 144 << 8 << 0 << 0;
    }
    void fieldSizes()
    {
        QFETCH(int, field);
        QFETCH(int, font);
        QFETCH(int, direction);
        QFETCH(int, chars);
        QFETCH(int, rows);
        QFETCH(int, labelHeight);
        resetBlock(480, labelHeight);
        TPart &part = theLabelBlock.parts[field];
        part.font = qint16(font);
        part.flags = quint16(direction);
        part.chars = qint16(chars);
        part.rows = qint16(rows);
        // The layout works on the record in place, so the after-values are read from the same
        // part.
        DataFieldLayout layout(theLabelBlock, theQrBlock.cellWidth, true);
        QTEST(layout.fieldWidthDots(field), "width");
        QTEST(layout.fieldHeightDots(field), "height");
        // These three checks cover what the layout wrote back into the record.
        QTEST(int(part.chars), "charsAfter");
        QTEST(int(part.rows), "rowsAfter");
        QTEST(int(part.font), "fontAfter");
    }

    void qrSteps()
    {
        resetBlock(480, 320);
        theQrBlock.cellWidth = 4;
        theLabelBlock.parts[29].chars = 12;  // laid out for another cell width
        DataFieldLayout layout(theLabelBlock, theQrBlock.cellWidth, true);
        // The width is the one the record now holds, not the one it held.
        QCOMPARE(layout.fieldWidthDots(PartTraceImage), 29 * ScaleFont::charWidth(theLabelBlock.parts[29].font));
        // Called for its effect only: it rewrites the record to 29 chars and 15 rows for a cell
        // width of 4.
        layout.fieldHeightDots(PartTraceImage);
        QCOMPARE(int(theLabelBlock.parts[29].chars), 29);
        QCOMPARE(int(theLabelBlock.parts[29].rows), 15);
        // These steps match the cell-1 row of fieldSizes, which holds 12 chars and 6 rows.
        QCOMPARE(DataFieldLayout::qrCharsStep(200), 12);
        QCOMPARE(DataFieldLayout::qrRowsStep(-1), 6);
        // The free function and the layout must agree on the QR field's width.
        QCOMPARE(componentWidth(PartTraceImage), fieldWidthDots(PartTraceImage));
    }

    void barcodeHeights()
    {
        // Index 7 repeats the 71 of index 0.
        const int heights[] = {71, 53, 35, 88, 106, 124, 142, 71};
        for (int i = 0; i < 8; ++i)
            QCOMPARE(DataFieldLayout::barcodeHeightDots(i), heights[i]);
    }

    void priceSample_data()
    {
        QTest::addColumn<int>("chars");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("right 2 decimals") << 10 << "/kg" << 2 << 2 << "       X.XX/kg";
        QTest::newRow("no decimals") << 9 << "/kg" << 0 << 0 << "XXX/kg";
        QTest::newRow("left 1 decimal") << 10 << "" << 1 << 1 << "X.X";
        // A field too narrow for the decimal point drops it: 2 chars give "XX", and 3 chars keep
        // "X.X" with a single decimal.
        QTest::newRow("too narrow") << 2 << "" << 0 << 2 << "XX";
        QTest::newRow("one left") << 3 << "" << 0 << 2 << "X.X";
        // An alignment of 3 or a negative width gives empty text.
        QTest::newRow("bad alignment") << 9 << "" << 3 << 0 << "";
        QTest::newRow("negative chars") << -1 << "" << 0 << 0 << "";
    }
    void priceSample()
    {
        QFETCH(int, chars);
        QFETCH(QString, unit);
        QFETCH(int, alignment);
        QFETCH(int, decimals);
        QTEST(DataFieldLayout::priceSampleText(chars, unit, alignment, decimals), "text");
    }

    void settingsDriveDefaultsAndSamples()
    {
        // The expected effect is 2 price decimals from the WJB1000 position and no printed weight
        // unit from the Default key.
        useSettings("[WJB1000]\nPosition=2\n[Default]\nPrint%20weight%20unit%20of%20unit%20price=false\n");
        resetBlock(480, 320);
        ZQGraphicsScene scene;
        QCOMPARE(scene.priceDecimals(), 2);
        QVERIFY(!printWeightUnit);
        QCOMPARE(int(theLabelBlock.parts[PartUnitPrice].chars), 10);
        QCOMPARE(int(theLabelBlock.parts[PartRebate].chars), 10);
        QCOMPARE(scene.sampleText(PartRebate), QStringLiteral("1234567.89"));
        // A second reset must leave the price at 10 chars rather than change it again.
        scene.resetComponentBlock();
        scene.resetComponentBlock();
        QCOMPARE(int(theLabelBlock.parts[PartPrice].chars), 10);

        // On the data-field layer, with the cursor tool off and the Component shape chosen, a left
        // press places the chosen field at the press point.
        currentLayer = 1;
        scene.setCursorToolActive(false);
        scene.setCurrentShape(Component);
        scene.setPartName(PartUnitPrice);
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setScenePos(QPointF(16, 24));
        press.setButton(Qt::LeftButton);
        press.setButtons(Qt::LeftButton);
        QCoreApplication::sendEvent(&scene, &press);
        auto *item = static_cast<ZQComponGraphicsItem *>(scene.componentItem(PartUnitPrice));
        QVERIFY(item);
        // Two decimals give the sample "X.XX".
        QCOMPARE(item->m_text, QStringLiteral("X.XX"));
        // A 10-character unit price is 160 dots wide, 16 dots a character.
        QCOMPARE(item->m_width, 10.0 * 16);

        // Position 7 gives no decimals, and without the Default key the weight unit is printed
        // again, so the unit price is 9 chars.
        useSettings("[WJB1000]\nPosition=7\n");
        scene.resetComponentBlock();
        QCOMPARE(scene.priceDecimals(), 0);
        QVERIFY(printWeightUnit);
        QCOMPARE(int(theLabelBlock.parts[PartUnitPrice].chars), 9);
    }

    void layoutAndRebuild()
    {
        resetBlock(480, 320);
        ZQGraphicsScene scene;
        QSignalSpy added(&scene, &ZQGraphicsScene::addComponent);
        // Fields 0, 1, 29 and 20 are placed at these points; each is expected to give one
        // addComponent signal.
        const struct { int n; int x; int y; } fields[] = {{0, 10, 20}, {1, 30, 40}, {29, 200, 100}, {20, 0, 200}};
        for (const auto &f : fields) {
            DataFieldLayout::placeRecord(theLabelBlock.parts[f.n], f.n, f.x, f.y, scene.priceDecimals());
            theLabelBlock.parts[f.n].placed = 1;
        }
        // Record direction 1 comes out as item rotation 270, and direction 3 as 90, as the checks
        // below expect.
        theLabelBlock.parts[0].flags = 1;        // barcode turned "90"
        theLabelBlock.parts[0].Black_Print = 1;  // Int25
        theLabelBlock.parts[1].flags = 3;        // Name "270"
        scene.rebuildComponentItems();
        QCOMPARE(added.count(), 4);
        QCOMPARE(int(scene.currentShape()), int(Component));

        auto *barcode = static_cast<ZQBarcodeGraphicsItem *>(scene.componentItem(PartBarCode));
        QVERIFY(barcode);
        QCOMPARE(barcode->pos(), QPointF(10, 20));
        QCOMPARE(barcode->m_rotation, 270);
        QCOMPARE(barcode->m_symbology, 7);
        // The turned barcode swaps its sizes: the 233-dot width and 71-dot height of the record
        // come out as 71 wide and 233 high.
        QCOMPARE(barcode->m_width, 71.0);
        QCOMPARE(barcode->m_height, 233.0);
        auto *name = static_cast<ZQComponGraphicsItem *>(scene.componentItem(PartName));
        QCOMPARE(name->m_rotation, 90);
        QCOMPARE(name->m_text, QStringLiteral("PLU Name"));
        auto *qr = static_cast<ZQBarcodeGraphicsItem *>(scene.componentItem(PartTraceImage));
        QCOMPARE(qr->m_symbology, 58);
        QCOMPARE(qr->m_height, 96.0);
        QVERIFY(scene.componentItem(PartTemporaryInformation));

        // The fractional arguments end as the whole record coordinates 20 and 24.
        scene.moveComponentItem(PartName, 2.5, 3.06);
        QCOMPARE(int(theLabelBlock.parts[1].x), 20);
        QCOMPARE(int(theLabelBlock.parts[1].y), 24);
        QCOMPARE(name->pos(), QPointF(20, 24)); // where the record says
        // Selecting one field must clear the selection of the others.
        scene.selectComponentItem(PartName);
        QVERIFY(name->m_selected);
        QVERIFY(!barcode->m_selected);
    }

    void fieldItemsPaint()
    {
        QImage image(240, 160, QImage::Format_ARGB32);
        // Each symbology gets sample text it can encode, is painted with a null option, and must
        // paint without error and cover more than 2000 dark pixels of the 240 x 160 image.
        for (int symbology : {13, 7, 58}) {
            image.fill(Qt::white);
            ZQBarcodeGraphicsItem item;
            item.m_symbology = symbology;
            item.m_text = symbology == 7 ? QStringLiteral("2222222222222222220")
                : symbology == 58 ? QStringLiteral("Welcome to WJB series label scale") : QStringLiteral("501234567890");
            item.m_width = 200;
            item.m_height = 120;
            QPainter painter(&image);
            item.paint(&painter, nullptr, nullptr);
            painter.end();
            QVERIFY2(item.m_zint.lastError().isEmpty(), qPrintable(item.m_zint.lastError()));
            QVERIFY(blackPixels(image) > 2000);
        }
        ZintVectorRenderer renderer;
        renderer.setSymbol(13);
        // The test expects symbology 13 to refuse non-digit text, so render returns false and sets
        // an error.
        renderer.setText(QStringLiteral("not digits"));
        image.fill(Qt::white);
        QPainter painter(&image);
        QVERIFY(!renderer.render(&painter, QRectF(0, 0, 200, 100)));
        QVERIFY(!renderer.lastError().isEmpty());

        // Turning by 90 puts the target above the origin, and turning by 270 puts it to the left;
        // both swap width and height. At 0 the target stays as given.
        QCOMPARE(ZQBarcodeGraphicsItem::turnedTarget(90, 50, 20), QRectF(0, -50, 20, 50));
        QCOMPARE(ZQBarcodeGraphicsItem::turnedTarget(270, 50, 20), QRectF(-20, 0, 20, 50));
        QCOMPARE(ZQBarcodeGraphicsItem::turnedTarget(0, 50, 20), QRectF(0, 0, 50, 20));
    }

    void nutritionHeader()
    {
        ZQComponGraphicsItem item;
        item.setObjectName("Component20");
        // A wide item pads the header with extra spaces; a narrow one gets the single-spaced form.
        item.m_width = 2000;
        QVERIFY(item.nutritionHeader().contains(QStringLiteral("Project  ")));
        item.m_width = 10;
        QCOMPARE(item.nutritionHeader(), QStringLiteral("Project Content per 100g NRV%"));
    }

    void pictureItemXml()
    {
        QPixmap pixmap(4, 3);
        pixmap.fill(Qt::red);
        ZQPixmapGraphicsItem item(pixmap);
        item.setPos(30, 40);
        QDomDocument document;
        // Saved and passed through text, so the attributes are checked as a file would hold them.
        const QDomElement element = reread(item.saveXml(document));
        QCOMPARE(element.tagName(), QStringLiteral("Pixmap"));
        QCOMPARE(element.attribute("type"), QStringLiteral("Pixmap"));
        QCOMPARE(element.attribute("left"), QStringLiteral("30"));
        QCOMPARE(element.attribute("top"), QStringLiteral("40"));
        ZQPixmapGraphicsItem loaded;
        loaded.loadXml(element);
        QCOMPARE(loaded.pos(), QPointF(30, 40));
        QCOMPARE(loaded.picture().pixelColor(3, 2), QColor(Qt::red));

        // A picture read from a file is written back as the file held it,
        // in its own format, not encoded again.
        QBuffer bmp;
        bmp.open(QIODevice::WriteOnly);
        bmp.write(QByteArray("\0\0\0\1", 4));  // the stream's marker of a picture
        QVERIFY(QImage(5, 2, QImage::Format_RGB32).save(&bmp, "BMP"));
        QDomElement held = document.createElement("Pixmap");
        held.setAttribute("pixmap", QString::fromLatin1(bmp.data().toBase64()));
        loaded.loadXml(held);
        QCOMPARE(loaded.picture().size(), QSize(5, 2));
        // The saved text must match the text that was loaded, byte for byte.
        QCOMPARE(loaded.saveXml(document).attribute("pixmap"), held.attribute("pixmap"));

        ZQPixmapGraphicsItem empty;
        const QDomElement emptyElement = empty.saveXml(document);
        // An item with no picture still writes picture text, and loading that text gives a null
        // picture.
        QCOMPARE(emptyElement.attribute("pixmap"), QStringLiteral("AAAAAA=="));
        loaded.loadXml(emptyElement);
        QVERIFY(loaded.picture().isNull());
    }

    void badPictureText_data()
    {
        QTest::addColumn<QString>("text");
        // Cases: a picture marker followed by junk, too few bytes, a PNG that stops inside its
        // header, and text that is not Base64.
        QTest::newRow("garbage") << QString::fromLatin1(QByteArray("\x00\x00\x00\x01garbage", 11).toBase64());
        QTest::newRow("short") << "AAA=";
        QTest::newRow("png cut short") << QString::fromLatin1(
            QByteArray::fromHex("000000018950 4e470d0a1a0a0000000d49484452").toBase64());
        QTest::newRow("not base64") << "%%%";
    }
    void badPictureText()
    {
        QFETCH(QString, text);
        // Both the codec and the block's loadXml must end with a null image.
        QVERIFY(LabelPictureCodec::textToImage(text).isNull());
        QDomDocument document;
        QDomElement element = document.createElement("Shape");
        element.setAttribute("image", text);
        ZQSelectRectGraphicsItem block;
        block.loadXml(element);
        QVERIFY(block.m_image.isNull());
    }

    void oversizedPictureRefused()
    {
        // A PNG whose header claims 20000 x 20000 pixels: refused before decoding.
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QImage(2, 2, QImage::Format_ARGB32).save(&buffer, "PNG");
        }
        // The IHDR chunk starts at offset 12, after the 8-byte PNG signature and the 4-byte chunk
        // length. Within the slice, width and height fill bytes 4 to 11.
        QByteArray ihdr = png.mid(12, 17);  // "IHDR" + 13 data bytes
        const uchar side[4] = {0x00, 0x00, 0x4E, 0x20};
        ihdr.replace(4, 4, reinterpret_cast<const char *>(side), 4);
        ihdr.replace(8, 4, reinterpret_cast<const char *>(side), 4);
        // PNG's CRC-32 over the chunk type and data is computed again, so the reader accepts the
        // changed header and reports its size.
        quint32 crc = 0xFFFFFFFFu;
        for (char c : ihdr) {
            crc ^= uchar(c);
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        crc ^= 0xFFFFFFFFu;
        png.replace(12, 17, ihdr);
        const char crcBytes[4] = {char(crc >> 24), char(crc >> 16), char(crc >> 8), char(crc)};
        // The CRC follows the 17 chunk bytes, at offset 12 + 17 = 29.
        png.replace(29, 4, crcBytes, 4);
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::ReadOnly);
            QCOMPARE(QImageReader(&buffer).size(), QSize(20000, 20000));
        }
        // decodeChecked must refuse the picture from its header size alone.
        QVERIFY(LabelPictureCodec::decodeChecked(png).isNull());

        QTemporaryDir dir;
        QFile big(dir.filePath("big.png"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        big.write(png);
        big.close();
        QImage small(5, 4, QImage::Format_ARGB32);
        small.fill(Qt::black);
        QVERIFY(small.save(dir.filePath("small.png")));
        resetBlock(480, 320);
        ZQGraphicsScene scene;
        // The oversized file and the missing file each add nothing.
        scene.addPixmapFile(big.fileName(), QPointF(50, 50));
        scene.addPixmapFile(dir.filePath("none.png"));
        QCOMPARE(scene.items().size(), 0);
        scene.addPixmapFile(dir.filePath("small.png"), QPointF(50, 50));
        QCOMPARE(scene.items().size(), 1);
        QCOMPARE(scene.items().first()->type(), int(PixmapItemType));
        // The test expects the picture at (0, 0), although (50, 50) was passed.
        QCOMPARE(scene.items().first()->pos(), QPointF(0, 0));

        // The label's pictures together stay within what a label file may
        // carry: a second picture of 4096 x 4096 dots would pass it.
        QImage square(4096, 4096, QImage::Format_Mono);
        square.fill(0);
        QVERIFY(square.save(dir.filePath("square.png")));
        scene.addPixmapFile(dir.filePath("square.png"));
        QCOMPARE(scene.items().size(), 2);
        // The second copy of the 4096 x 4096 picture is refused, so the count stays at 2.
        scene.addPixmapFile(dir.filePath("square.png"));
        QCOMPARE(scene.items().size(), 2);
    }

    void selectBlockXml()
    {
        ZQSelectRectGraphicsItem block(QRectF(10.5, 20, 8, 6));
        QCOMPARE(block.m_image.size(), QSize(8, 6));
        block.m_image.fill(Qt::blue);
        block.setPos(2, 3);
        QDomDocument document;
        // The saved left and top add the item position (2, 3) to the rectangle, so 10.5 and 20
        // become 12.5 and 23.
        const QDomElement element = reread(block.saveXml(document));
        QCOMPARE(element.attribute("type"), QStringLiteral("SelectBlock"));
        QCOMPARE(element.attribute("left"), QStringLiteral("12.5"));
        QCOMPARE(element.attribute("top"), QStringLiteral("23"));
        ZQSelectRectGraphicsItem loaded;
        loaded.loadXml(element);
        // The loaded block holds the shifted rectangle in m_rect, together with the image.
        QCOMPARE(loaded.m_rect, QRectF(12.5, 23, 8, 6));
        QCOMPARE(loaded.m_image.size(), QSize(8, 6));
        QCOMPARE(loaded.m_image.pixelColor(0, 0), QColor(Qt::blue));
    }

    void canvasShowsLabelSizedPart()
    {
        QPixmap picture(100, 100);
        picture.fill(Qt::black);
        ZQCanvasGraphicsItem canvas(picture);
        // The label size cuts the 100 x 100 picture to a 40 x 30 bounding box.
        canvas.setLabelSize(40, 30);
        QCOMPARE(canvas.boundingRect(), QRectF(0, 0, 40, 30));
        QImage image(60, 60, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        canvas.paint(&painter, nullptr, nullptr);
        painter.end();
        // Black stops at (39, 29); just past the label's right or bottom edge the image stays
        // white.
        QCOMPARE(image.pixelColor(39, 29), QColor(Qt::black));
        QCOMPARE(image.pixelColor(41, 10), QColor(Qt::white));
        QCOMPARE(image.pixelColor(10, 31), QColor(Qt::white));
    }
};

QTEST_MAIN(TestDataFields)
#include "tst_datafields.moc"

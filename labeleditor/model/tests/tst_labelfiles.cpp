/*
 * Tests the binary (.scr) and XML (.qlx) label readers and writers against each other. The binary
 * tests cover the current layout at fixed byte offsets, the older layouts, and the reasons given
 * for refusing short, malformed or out-of-range input. The XML tests cover round trips of the
 * label block, QR block, bitmaps and drawn scene items, along with the exact text form of the
 * output. Helpers in the anonymous namespace build fixed blocks, seeded random blocks and scenes,
 * and files as the editor writes them. notKeptOf reads a file as Open does, rebuilds what a save
 * would write, and returns the LabelFileDiff phrases naming what would be lost. Each _data slot
 * fills the table that its same-named slot fetches by column name, so names and types must match.
 */
#include <QtTest>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QGraphicsScene>
#include <QXmlStreamReader>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>

#include "BinaryLabelFile.h"
#include "BoundedFile.h"
#include "LabelBitmap.h"
#include "LabelBlockCheck.h"
#include "LabelFileDiff.h"
#include "LabelPictureCodec.h"
#include "LabelRecords.h"
#include "LabelPictureRenderer.h"
#include "LabelShape.h"
#include "LabelXmlEdit.h"
#include "MonoBitmap.h"
#include "XmlLabelFile.h"
#include "ZQCanvasGraphicsItem.h"
#include "ZQComponGraphicsItem.h"
#include "ZQEllipseGraphicsItem.h"
#include "ZQLineGraphicsItem.h"
#include "ZQPathGraphicsItem.h"
#include "ZQPixmapGraphicsItem.h"
#include "ZQRectGraphicsItem.h"
#include "ZQRoundedRectGraphicsItem.h"
#include "ZQSelectRectGraphicsItem.h"
#include "ZQTextGraphicsItem.h"

namespace {
// Builds a fixed 504-byte block that binaryBytes checks at set offsets: kind 7, the given size in
// dots, each record's default chars and rows, a placed Price record at (100, 60) and print
// direction 17.
DownLabelComponent sampleBlock(int widthDots, int heightDots)
{
    DownLabelComponent block;
    // Zeroing the whole struct first, padding included, is what lets tests compare blocks as raw
    // bytes and see every unset byte as zero.
    std::memset(&block, 0, sizeof block);
    block.kind = 7;
    block.width = qint16(widthDots);
    block.height = qint16(heightDots);
    for (int i = 0; i < kPartRecordCount; ++i) {
        block.parts[i].chars = qint16(defaultPartChars(i));
        block.parts[i].rows = qint16(defaultPartRows(i));
    }
    // These x, y, font, flags and Black_Print values are the ones binaryBytes expects at offset 74
    // and the readers must hand back unchanged.
    TPart &price = block.parts[PartPrice];
    price.placed = 1;
    price.x = 100;
    price.y = 60;
    price.font = 3;
    price.flags = 1;
    price.Black_Print = 2;
    // Record 0 is given 328 chars here. Tests that read this block back expect 233 there instead,
    // the value readBlock puts in place.
    block.parts[0].chars = 328;
    block.printDirection = 17;
    return block;
}

// Fills byte i with i * 7 + 1, truncated to a char. Byte 0 is 0x01 (only its eighth dot black, as
// binaryRoundTrip checks) and neighbouring bytes differ, so a shifted or cut copy shows up in a
// byte comparison.
QByteArray bitmapOf(int size)
{
    QByteArray bitmap(size, '\0');
    for (int i = 0; i < size; ++i)
        bitmap[i] = char(i * 7 + 1);
    return bitmap;
}

// Copies an object's bytes, padding included, so tests compare structs byte for byte rather than
// field by field.
QByteArray raw(const void *data, int size)
{
    return QByteArray(static_cast<const char *>(data), size);
}

// Draws size bytes, each in 0..255, from the caller's generator. With a fixed seed the same bytes
// come out on every run.
QByteArray randomBytes(QRandomGenerator &rng, int size)
{
    QByteArray bytes(size, '\0');
    for (char &b : bytes)
        b = char(rng.bounded(256));
    return bytes;
}

// A label block as the editor may hold one: any bytes where no reader
// looks, the rest within the ranges the readers check.
DownLabelComponent randomBlock(QRandomGenerator &rng, int widthDots, int heightDots)
{
    DownLabelComponent block;
    // Every byte starts random, including fields and padding no reader checks, so a round trip
    // must carry those bytes through unchanged.
    const QByteArray bytes = randomBytes(rng, sizeof block);
    std::memcpy(&block, bytes.constData(), sizeof block);
    // Kind, size and direction are then forced into accepted ranges. Kind spans kMinKind to
    // kMinKind + 9, and direction is one of the six listed values.
    block.kind = uint8_t(LabelBlockCheck::kMinKind + rng.bounded(10));
    block.width = qint16(widthDots);
    block.height = qint16(heightDots);
    const int directions[] = {0, 16, 17, 18, 19, 20};
    block.printDirection = uint8_t(directions[rng.bounded(6)]);
    // All records are unplaced first. The check made after each record below then sees only
    // records already accepted plus the current one, never a random placed flag further on.
    for (TPart &part : block.parts)
        part.placed = 0;
    for (int i = 0; i < kPartRecordCount; ++i) {
        TPart &part = block.parts[i];
        part.placed = uint8_t(rng.bounded(2));
        part.x = qint16(rng.bounded(widthDots));
        part.y = qint16(rng.bounded(heightDots));
        part.font = qint16(rng.bounded(3));
        // The flags come out as 0x00..0x02 or 0x10..0x12: bounded(2) * 16 picks the upper group
        // and bounded(3) the low bits.
        part.flags = uint16_t(rng.bounded(2) * 16 + rng.bounded(3));
        part.chars = qint16(rng.bounded(11));
        part.rows = qint16(1 + rng.bounded(16));
        part.Black_Print = qint16(rng.bounded(3));
        // A placed record that makes the whole block fail the check is unplaced again, so the
        // finished block passes LabelBlockCheck.
        if (!LabelBlockCheck::check(block).ok())
            part.placed = 0;
    }
    // Record 0 gets the chars and rows a read leaves, so the written block and the read block can
    // agree byte for byte.
    block.parts[0].chars = 233;
    block.parts[0].rows = 110;
    return block;
}

// Builds 0 to 29 draws from a pool that holds XML-special characters, whitespace, accented and CJK
// characters, and two characters stored as surrogate pairs.
QString randomText(QRandomGenerator &rng)
{
    // Letters, CJK, characters beyond U+FFFF, tabs and line breaks.
    const QString pool = QStringLiteral("aZ09 <>&\"'\t\n\r\u00e9\u4e2d\u6587\U0001F600\U00020000");
    QString text;
    const int length = rng.bounded(30);
    for (int i = 0; i < length; ++i) {
        const int at = rng.bounded(pool.size());
        // A draw that lands on the low half of a pair is skipped, and a draw on the high half
        // appends both halves. The text therefore never holds a lone surrogate, which the XML
        // writer refuses.
        if (pool.at(at).isLowSurrogate())
            continue;
        text += pool.at(at);
        if (pool.at(at).isHighSurrogate())
            text += pool.at(at + 1);
    }
    return text;
}

QImage randomPicture(QRandomGenerator &rng)
{
    // A picture 1 to 20 dots on each side. Each pixel is opaque, with alpha forced to 0xFF and a
    // random 24-bit colour.
    QImage image(1 + rng.bounded(20), 1 + rng.bounded(20), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, 0xFF000000u | rng.bounded(0x1000000u));
    return image;
}

// Drawn items of every kind the editor makes, with random properties.
void addRandomItems(QRandomGenerator &rng, QGraphicsScene *scene)
{
    // Adds 0 to 11 items, each with a random rectangle and one of nine kinds.
    const int count = rng.bounded(12);
    for (int n = 0; n < count; ++n) {
        // Halving integer draws gives half-dot coordinates: x in 0..199.5, y in 0..399.5, and
        // width and height in 0..149.5.
        const QRectF rect(rng.bounded(400) / 2.0, rng.bounded(800) / 2.0, rng.bounded(300) / 2.0,
            rng.bounded(300) / 2.0);
        const int kind = rng.bounded(9);
        // Kind 8 is a picture item. It is added straight away and skips the shape, font, pen and
        // brush settings that the movable items below receive.
        if (kind == 8) {
            auto *picture = new ZQPixmapGraphicsItem(QPixmap::fromImage(randomPicture(rng)));
            picture->setPos(rect.topLeft());
            scene->addItem(picture);
            continue;
        }
        ZQMovableGraphicsItem *item = nullptr;
        switch (kind) {
        case 0:
            item = new ZQRectGraphicsItem(rect);
            item->m_shape = rng.bounded(2) ? Rect : RectFill;
            break;
        case 1:
            item = new ZQEllipseGraphicsItem(rect);
            item->m_shape = rng.bounded(2) ? Ellipse : EllipseFill;
            break;
        case 2: {
            auto *rounded = new ZQRoundedRectGraphicsItem(rect);
            rounded->m_radius = rng.bounded(40);
            item = rounded;
            item->m_shape = rng.bounded(2) ? RoundedRect : RoundedRectFill;
            break;
        }
        case 3:
            item = new ZQLineGraphicsItem(QLineF(rect.topLeft(), rect.bottomRight()));
            item->m_shape = Line;
            break;
        case 4:
        // Kinds 4 and 5 build the same path and differ only in the shape written: a drawn path for
        // 4, an eraser for 5.
        case 5: {
            QPainterPath path(rect.topLeft());
            path.lineTo(rect.bottomRight());
            path.cubicTo(rect.topRight(), rect.bottomLeft(), rect.center());
            item = new ZQPathGraphicsItem(path);
            item->m_shape = kind == 4 ? Path : Eraser;
            break;
        }
        case 6: {
            auto *text = new ZQTextGraphicsItem;
            text->setText(randomText(rng));
            text->setStartPoint(rect.topLeft());
            text->setEndPoint(rect.bottomRight());
            item = text;
            item->m_shape = Text;
            break;
        }
        // Kind 7 is a select block that carries its own random picture.
        default: {
            auto *block = new ZQSelectRectGraphicsItem(rect);
            block->m_image = randomPicture(rng);
            item = block;
            item->m_shape = SelectBlock;
            break;
        }
        }
        // The family, a pixel size of 8..71 and each style flag are random, so the writer's font
        // attributes take both of their values across seeds.
        QFont font(rng.bounded(2) ? QStringLiteral("Arial") : QStringLiteral("Noto Sans CJK SC"));
        font.setPixelSize(8 + rng.bounded(64));
        font.setBold(rng.bounded(2));
        font.setItalic(rng.bounded(2));
        font.setUnderline(rng.bounded(2));
        font.setStrikeOut(rng.bounded(2));
        item->m_font = font;
        // The pen colour takes a random alpha in its top byte and random RGB below it; the pen
        // width is 0..9.
        item->setPen(QPen(QColor::fromRgb(rng.bounded(0x1000000u) | (uint(rng.bounded(256)) << 24)),
            rng.bounded(10)));
        // The brush style is any value from 0 up to DiagCrossPattern, the range that
        // bounded(DiagCrossPattern + 1) covers.
        item->setBrush(QBrush(Qt::black, Qt::BrushStyle(rng.bounded(Qt::DiagCrossPattern + 1))));
        scene->addItem(item);
    }
}

// What Open names of a file: read, its drawn items loaded, compared with
// what a save of it would write.
QStringList notKeptOf(const QByteArray &xml, QVector<LabelFileDiff::Difference> *differences = nullptr)
{
    // The document is filled by decode so that loadItems can read the drawn items out of it
    // afterwards.
    QDomDocument document;
    const LabelFileContent content = XmlLabelFile::decode(xml, &document);
    // A file that cannot be read yields one "not read" phrase, so callers expecting an empty list
    // see the failure and its message.
    if (!content.ok())
        return {"not read: " + content.message()};
    QGraphicsScene scene;
    XmlLabelFile::loadItems(document, &scene);
    // The label picture as a save writes it: the canvas rendered.
    auto *canvas = new ZQCanvasGraphicsItem(QPixmap::fromImage(content.picture));
    canvas->setLabelSize(content.picture.width(), content.picture.height());
    canvas->setZValue(-1);
    scene.addItem(canvas);
    // The scene rendered in BackgroundPicture mode is packed into a 1-bit bitmap, the background
    // argument that the rebuilt document and notKept both take.
    const QByteArray background = MonoBitmap::toMonoBitmap(LabelPictureRenderer::render(&scene,
        content.picture.size(), LabelPictureRenderer::BackgroundPicture));
    // Differences are gathered only when a vector is given, from a document rebuilt with an empty
    // base map. The phrases returned come from notKept given the same inputs.
    if (differences)
        *differences = XmlLabelFile::dropped(xml, XmlLabelFile::buildDocument(&scene, content.widthMm,
            content.heightMm, background, content.block, content.qr, QByteArray()));
    return XmlLabelFile::notKept(xml, &scene, content.widthMm, content.heightMm, background, content.block,
        content.qr);
}

// The label block as a read leaves it: its barcode's count and rows.
DownLabelComponent readBlock()
{
    // A 240 x 120 dot sample with record 0's chars and rows set as a read sets them, so a save of
    // it changes nothing in that record.
    DownLabelComponent block = sampleBlock(240, 120);
    block.parts[0].chars = 233;
    block.parts[0].rows = 110;
    return block;
}

// A file the editor wrote, with one drawn item of every kind it draws.
QByteArray editorFile(const DownLabelComponent &block = readBlock())
{
    QGraphicsScene scene;
    const QRectF rect(10, 10, 50, 30);
    // z counts down from 0, so each item lies below the ones added before it. Since the file lists
    // the topmost item first, items appear in the order they are added here.
    int z = 0;
    const auto add = [&scene, &z](ZQMovableGraphicsItem *item, SHAPE shape) {
        item->m_shape = shape;
        item->setZValue(z--);
        scene.addItem(item);
    };
    // Each loop adds one item per shape value, so every shape of one item class appears once.
    for (SHAPE shape : {Rect, RectFill})
        add(new ZQRectGraphicsItem(rect), shape);
    for (SHAPE shape : {Path, Eraser}) {
        QPainterPath path(rect.topLeft());
        path.lineTo(rect.bottomRight());
        add(new ZQPathGraphicsItem(path), shape);
    }
    for (SHAPE shape : {Ellipse, EllipseFill})
        add(new ZQEllipseGraphicsItem(rect), shape);
    add(new ZQLineGraphicsItem(QLineF(rect.topLeft(), rect.bottomRight())), Line);
    for (SHAPE shape : {RoundedRect, RoundedRectFill})
        add(new ZQRoundedRectGraphicsItem(rect), shape);
    // The select block's picture is 4 x 4 black, the size bmpPictureFile rebuilds as a BMP.
    auto *select = new ZQSelectRectGraphicsItem(rect);
    QImage selected(4, 4, QImage::Format_ARGB32);
    selected.fill(Qt::black);
    select->m_image = selected;
    add(select, SelectBlock);
    auto *text = new ZQTextGraphicsItem;
    text->setText("a");
    add(text, Text);
    // The picture item is added by hand rather than through add, which takes a
    // ZQMovableGraphicsItem and sets its shape. It still takes the next z value.
    QPixmap pixmap(3, 3);
    pixmap.fill(Qt::black);
    auto *picture = new ZQPixmapGraphicsItem(pixmap);
    picture->setPos(100, 20);
    picture->setZValue(z--);
    scene.addItem(picture);
    // The label is 30 x 15 mm, so both bitmaps are 30 * 15 * 8 = 3600 bytes, the 240 x 120 dots at
    // one bit each.
    return XmlLabelFile::toBytes(XmlLabelFile::buildDocument(&scene, 30, 15, bitmapOf(30 * 15 * 8), block,
        defaultQrBlock(), bitmapOf(30 * 15 * 8)));
}

// The editor's file with its label block spelled by another writer: the
// base64 broken into lines and the zeros at its end left out (spelled),
// or without the mark that has it read whole (changed by the reader).
QByteArray blockFile(bool spelled)
{
    DownLabelComponent block = readBlock();
    block.parts[PartName].reserved = 1;  // a byte a field-by-field read leaves zero
    // This base64 of the whole block is the text buildDocument writes into the data attribute, so
    // it is the text replaced below.
    const QByteArray written = raw(&block, sizeof block).toBase64();
    QByteArray file = editorFile(block);
    // Removing the VerType attribute makes the reader take the block field by field. That read
    // zeroes the reserved byte set to 1 above, so notKept names the data value as changed.
    if (!spelled)
        return file.replace("VerType=\"19524\" ", "");
    QByteArray bytes = raw(&block, sizeof block);
    // Trailing zero bytes are dropped. The base64 of what is left is then broken into 60-character
    // lines: each inserted newline moves the next break one place, hence the step of 61.
    while (bytes.endsWith('\0'))
        bytes.chop(1);
    QByteArray lines = bytes.toBase64();
    for (int i = 60; i < lines.size(); i += 61)
        lines.insert(i, '\n');
    return file.replace(written, lines);
}

// A picture's text with a BMP file in place of the PNG file the editor writes.
QByteArray bmpText(const QImage &image)
{
    // Saves the image as a BMP file into memory, then places a 32-bit 1 written by QDataStream
    // before it and base64-encodes the pair.
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    QByteArray stream;
    QDataStream out(&stream, QIODevice::WriteOnly);
    out << quint32(1);
    return (stream + bmp).toBase64();
}

// The editor's file whose picture (of the picture item, or of the select
// block) is a BMP file of the same dots.
QByteArray bmpPictureFile(const QByteArray &attribute)
{
    // The name "pixmap" picks the 3 x 3 picture item and any other name picks the 4 x 4 select
    // block, matching the sizes editorFile gives them.
    QImage image(attribute == "pixmap" ? 3 : 4, attribute == "pixmap" ? 3 : 4, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QByteArray file = editorFile();
    // at is the first character of the first such attribute's value. The text searched for is a
    // space, the name, an equals sign and a quote, which is the name's length plus 3.
    const int at = file.indexOf(" " + attribute + "=\"") + attribute.size() + 3;
    // The value, up to its closing quote, is replaced with the BMP text of an image with the same
    // dots.
    return file.replace(at, file.indexOf('"', at) - at, bmpText(image));
}
}

// QTest runs each private slot as a test. A slot with a matching _data slot runs once per row of
// that table, with the row's name shown on failure.
class TestLabelFiles : public QObject
{
    Q_OBJECT
private slots:
    void binaryBytes()
    {
        const DownLabelComponent block = sampleBlock(240, 120);
        const QRCodeBlock qr = defaultQrBlock();
        // n = 240 * 120 / 8 = 3600 bitmap bytes.
        const int n = 240 * 120 / 8;
        const QByteArray bitmap = bitmapOf(n);
        const QByteArray bytes = BinaryLabelFile::encode(block, bitmap, qr);
        // The file holds 1540 bytes besides the bitmap: a 4-byte header, the 504-byte block, 8
        // zero bytes, and then the 1024-byte QR block that starts after the bitmap at 516 + n.
        QCOMPARE(bytes.size(), 1540 + n);
        QCOMPARE(bytes.left(4), QByteArray::fromHex("424c0202"));
        // Block bytes 0..5 are kind 7, a zero byte, then width 240 and height 120 as little-endian
        // 16-bit values.
        QCOMPARE(bytes.mid(4, 6), QByteArray::fromHex("0700f0007800"));
        // Price record (4) at 4 + 6 + 64.
        QCOMPARE(bytes.mid(74, 16), QByteArray::fromHex("01006400" "3c000900" "01000300" "01000200"));
        // Print direction 17 (0x11) sits at offset 506, block offset 502, just before the 8 zero
        // bytes.
        QCOMPARE(bytes.mid(506, 2), QByteArray::fromHex("1100"));
        QCOMPARE(bytes.mid(508, 8), QByteArray(8, '\0'));
        QCOMPARE(bytes.mid(516, n), bitmap);
        QCOMPARE(bytes.mid(516 + n), raw(&qr, sizeof qr));
        // A short bitmap is padded, a long one cut.
        QCOMPARE(BinaryLabelFile::encode(block, bitmap.left(5), qr).size(), 1540 + n);
        QCOMPARE(BinaryLabelFile::encode(block, bitmap + bitmap, qr).size(), 1540 + n);
        // At 448 x 320 dots the file is 1540 + 448 * 320 / 8 = 1540 + 17920 = 19460 bytes, with an
        // empty bitmap padded to its full size.
        QCOMPARE(BinaryLabelFile::encode(sampleBlock(448, 320), QByteArray(), qr).size(), 19460);
    }

    void binaryRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("label.scr");
        const DownLabelComponent block = sampleBlock(240, 120);
        const QByteArray bitmap = bitmapOf(3600);
        QVERIFY(BinaryLabelFile::write(path, block, bitmap, defaultQrBlock()));
        const LabelFileContent content = BinaryLabelFile::read(path);
        QCOMPARE(int(content.status), int(LabelFileContent::Ok));
        QCOMPARE(int(content.block.kind), 7);
        QCOMPARE(int(content.block.parts[PartPrice].x), 100);
        // Taken whole, as the manager reads it: a save writes back the alignment it read.
        QCOMPARE(int(content.block.parts[PartPrice].Black_Print), 2);
        // The read block equals the written one except record 0, whose chars and rows come back as
        // 233 and 110.
        DownLabelComponent expected = block;
        expected.parts[0].chars = 233;
        expected.parts[0].rows = 110;
        QCOMPARE(raw(&content.block, sizeof content.block), raw(&expected, sizeof expected));
        QCOMPARE(int(content.block.parts[0].chars), 233);
        QCOMPARE(int(content.block.parts[0].rows), 110);
        QCOMPARE(int(content.block.printDirection), 17);
        // defaultQrBlock() was written, and the test expects its bytes to match theQrBlock.
        QCOMPARE(raw(&content.qr, sizeof content.qr), raw(&theQrBlock, sizeof theQrBlock));
        QVERIFY(content.hasPicture);
        QCOMPARE(content.picture.size(), QSize(240, 120));
        // The bitmap comes back as a 240 x 120 Alpha8 image with one dot per bit: alpha 255 where
        // the bit is set, 0 where it is clear.
        QCOMPARE(content.picture.format(), QImage::Format_Alpha8);
        // First byte 0x01: only the eighth dot is black.
        QCOMPARE(qAlpha(content.picture.pixel(7, 0)), 255);
        QCOMPARE(qAlpha(content.picture.pixel(6, 0)), 0);

        // Writing into a directory that does not exist fails. Reading a missing path gives
        // LoadFailed with its reason, while both readers report an empty path as Ignored.
        QVERIFY(!BinaryLabelFile::write(dir.filePath("missing/label.scr"), block, bitmap, theQrBlock));
        QCOMPARE(int(BinaryLabelFile::read(dir.filePath("none.scr")).status), int(LabelFileContent::LoadFailed));
        QCOMPARE(BinaryLabelFile::read(dir.filePath("none.scr")).message(), QStringLiteral("it does not exist"));
        QCOMPARE(int(BinaryLabelFile::read(QString()).status), int(LabelFileContent::Ignored));
        QCOMPARE(int(XmlLabelFile::read(dir.filePath("none.qlx")).status), int(LabelFileContent::LoadFailed));
        QCOMPARE(int(XmlLabelFile::read(QString()).status), int(LabelFileContent::Ignored));
    }

    void olderLayouts()
    {
        const DownLabelComponent block = sampleBlock(240, 120);
        const QRCodeBlock qr = defaultQrBlock();
        const QByteArray bitmap = bitmapOf(3600);

        // A current file with its first two bytes changed to "DL" reads like the "BL" one. The
        // block is taken whole, and record 0's chars are still replaced.
        QByteArray dl = BinaryLabelFile::encode(block, bitmap, qr);
        dl[1] = 'L';
        dl[0] = 'D';
        LabelFileContent content = BinaryLabelFile::decode(dl);
        QVERIFY(content.ok());
        QCOMPARE(int(content.block.parts[PartPrice].Black_Print), 2);  // taken whole
        QCOMPARE(int(content.block.parts[0].chars), 233);

        // "AL": the block at offset 2, no header length.
        QByteArray al = QByteArray("AL") + raw(&block, sizeof block) + QByteArray(8, '\0') + bitmap
            + raw(&qr, sizeof qr);
        content = BinaryLabelFile::decode(al);
        QVERIFY(content.ok());
        QCOMPARE(int(content.block.parts[PartPrice].y), 60);
        QCOMPARE(int(content.qr.marker[0]), 0xA1);
        // Dropping the file's last byte still leaves a readable label.
        content = BinaryLabelFile::decode(al.left(al.size() - 1));
        QVERIFY(content.ok());
        QCOMPARE(int(content.qr.marker[0]), 0);  // too short for the QR block

        // "BL" with the older 967-byte block: selector = kind + 256 x low byte of width.
        QByteArray old(967, '\0');
        old[0] = 9;
        old[1] = char(0xF0);  // width 240
        old[3] = 120;         // height 120
        // The Price record is copied in raw from the sample, including its Black_Print of 2.
        std::memcpy(old.data() + 5 + 16 * PartPrice, &block.parts[PartPrice], 16);
        old[965] = 19;
        QByteArray bl = QByteArray("BL") + QByteArray::fromHex("0202") + old + QByteArray(8, '\0') + bitmap
            + raw(&qr, sizeof qr);
        content = BinaryLabelFile::decode(bl);
        QVERIFY(content.ok());
        QCOMPARE(int(content.block.kind), 9);
        QCOMPARE(int(content.block.width), 240);
        QCOMPARE(int(content.block.parts[PartPrice].x), 100);
        // The older block does not carry Black_Print over: the copied record held 2, yet 0 is
        // read.
        QCOMPARE(int(content.block.parts[PartPrice].Black_Print), 0);
        QCOMPARE(int(content.block.printDirection), 19);
        QCOMPARE(qAlpha(content.picture.pixel(7, 0)), 255);  // bitmap from offset 979
        QCOMPARE(int(content.qr.marker[1]), 0xB2);
    }

    // An older block 256 dots wide: the width's low byte is 0, so its
    // selector is just the kind; the file's length shows the layout.
    void olderBlockWholeWidth_data()
    {
        // Rows vary the magic and whether the 1024-byte QR block follows the bitmap. Each row's
        // file length differs, and each must still be recognised as the older layout.
        QTest::addColumn<QByteArray>("magic");
        QTest::addColumn<bool>("withQr");
        QTest::newRow("BL with QR block") << QByteArray("BL\x02\x02", 4) << true;
        QTest::newRow("BL without QR block") << QByteArray("BL\x02\x02", 4) << false;
        QTest::newRow("AL with QR block") << QByteArray("AL") << true;
    }
    void olderBlockWholeWidth()
    {
        QFETCH(QByteArray, magic);
        QFETCH(bool, withQr);
        const DownLabelComponent block = sampleBlock(256, 120);
        const QRCodeBlock qr = defaultQrBlock();
        const QByteArray bitmap = bitmapOf(256 * 120 / 8);
        QByteArray old(967, '\0');
        // Kind 6 with width bytes 0x00, 0x01: the width is 256 and its low byte is 0, so the
        // selector equals the kind alone.
        old[0] = 6;
        old[2] = 1;    // width 256
        old[3] = 120;  // height 120
        std::memcpy(old.data() + 5 + 16 * PartPrice, &block.parts[PartPrice], 16);
        old[965] = 18;
        // The header, the 967-byte older block, 8 zero bytes and the 256 * 120 / 8 = 3840 bitmap
        // bytes, followed by the QR block only in the rows that ask for it.
        QByteArray bytes = magic + old + QByteArray(8, '\0') + bitmap;
        if (withQr)
            bytes += raw(&qr, sizeof qr);
        const LabelFileContent content = BinaryLabelFile::decode(bytes);
        QVERIFY(content.ok());
        QCOMPARE(int(content.block.kind), 6);
        QCOMPARE(int(content.block.width), 256);
        QCOMPARE(int(content.block.height), 120);
        QCOMPARE(int(content.block.parts[PartPrice].x), 100);
        QCOMPARE(int(content.block.parts[PartPrice].y), 60);
        QCOMPARE(int(content.block.printDirection), 18);
        QCOMPARE(content.picture.size(), QSize(256, 120));
        QCOMPARE(qAlpha(content.picture.pixel(7, 0)), 255);
        // Without a QR block the marker reads as 0; with one it reads as the default block's first
        // marker byte.
        QCOMPARE(int(content.qr.marker[0]), withQr ? 0xA1 : 0);

        // A current file of the same size still reads as one.
        const LabelFileContent current = BinaryLabelFile::decode(BinaryLabelFile::encode(block, bitmap, qr));
        QVERIFY(current.ok());
        QCOMPARE(int(current.block.width), 256);
        QCOMPARE(int(current.block.parts[PartPrice].x), 100);
    }

    // A file too short for a label block holds no label: it is refused, not
    // opened as an empty 0 x 0 label a Save would then write over it.
    void shortFileHoldsNoLabel_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason"); // what the message says after "could not be resolved: "
        const QString notLabel = "it is not a label file: it does not begin with DL, BL or AL as a .scr label does";
        QTest::newRow("empty") << QByteArray() << "the file is empty";
        QTest::newRow("one byte") << QByteArray("B") << notLabel;
        // Two bytes that are only the magic are refused for their length, with the byte count in
        // the reason.
        QTest::newRow("magic only") << QByteArray("BL")
                                    << "it is cut short: 2 bytes, fewer than a label file's header and label block take";
        // 513 bytes without a known magic are refused as not a label, not for being short.
        QTest::newRow("513 bytes") << QByteArray(513, 'x') << notLabel;
        // 4 header bytes and 509 zero bytes make 513, still too few behind a valid header, so the
        // length is reported.
        QTest::newRow("513 bytes after BL") << QByteArray("BL\x02\x02", 4) + QByteArray(509, '\0')
                                            << "it is cut short: 513 bytes, fewer than a label file's header and "
                                               "label block take";
    }
    void shortFileHoldsNoLabel()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const LabelFileContent content = BinaryLabelFile::decode(bytes);
        // A refused file hands over no picture, so nothing could be saved back over it.
        QCOMPARE(int(content.status), int(LabelFileContent::Unresolved));
        QVERIFY(!content.hasPicture);
        QCOMPARE(content.message(), "The file could not be resolved: " + reason);
    }

    void badBinaryFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray good = BinaryLabelFile::encode(sampleBlock(240, 120), bitmapOf(3600), defaultQrBlock());
        // The reason for a size no scale prints, with the width and height read from the file.
        const auto size = [](int w, int h) {
            return QString("its label of %1 x %2 dots is not one a scale prints (a width of whole bytes, at most "
                           "448 x 1152 dots)").arg(w).arg(h);
        };
        QByteArray unknown = good;
        unknown[0] = 'X';
        QTest::newRow("unknown magic") << unknown
                                       << "it is not a label file: it does not begin with DL, BL or AL as a .scr "
                                          "label does";
        // 4 + 504 + 8 bytes before the 240 x 120 / 8 = 3600 of the bitmap.
        QTest::newRow("bitmap cut short") << good.left(516 + 3000) << "it is cut short: 3516 bytes, where its label needs 4116";
        QByteArray wide = good;
        // Bytes 6 and 7 are the width, low byte first.
        wide[6] = char(0xC8);  // width 456 = 0x01C8
        wide[7] = 0x01;
        QTest::newRow("wider than the frames") << wide << size(456, 120);
        QByteArray negative = good;
        // Byte 9 is the height's high byte. 0xFF78 read as a signed 16-bit value is 0xFF78 -
        // 0x10000 = -136.
        negative[9] = char(0xFF);  // height negative
        QTest::newRow("negative height") << negative << size(240, -136);
        QByteArray odd = good;
        // 244 is not a multiple of 8, so the rows would not be whole bytes.
        odd[6] = char(0xF4);  // width 244
        QTest::newRow("width not whole bytes") << odd << size(244, 120);
        // 600 bytes after a BL header make 606 in all, against the 971 that its 4-byte header and
        // 967-byte older block need.
        QByteArray oldShort = QByteArray("BL") + QByteArray::fromHex("0202") + QByteArray::fromHex("1fff")
            + QByteArray(600, '\0');
        QTest::newRow("older block cut short") << oldShort << "it is cut short: 606 bytes, where its label needs 971";
    }
    void badBinaryFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const LabelFileContent content = BinaryLabelFile::decode(bytes);
        QCOMPARE(int(content.status), int(LabelFileContent::Unresolved));
        QCOMPARE(content.message(), "The file could not be resolved: " + reason);
    }

    // Records out of their ranges are refused by both readers with a message
    // naming the field, and nothing of the file is handed over.
    void outOfRangeRecords_data()
    {
        QTest::addColumn<QByteArray>("record");  // the Name record's 16 bytes
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        // Builds a placed Name record in which only x, y, font and flags vary, so each row breaks
        // one field at a time.
        auto name = [](int x, int y, int font, int flags) {
            TPart part {1, 0, qint16(x), qint16(y), 8, 1, qint16(font), quint16(flags), 0};
            return raw(&part, sizeof part);
        };
        const QString field = QStringLiteral("Data field 1 \"Name\": ");
        // The x and y ranges follow the 240 x 120 dot block: x runs to 239 and y to 119.
        QTest::newRow("x -5000") << name(-5000, 8, 2, 1) << 7 << field + "x -5000 is out of range (0..239).";
        QTest::newRow("y 30000") << name(8, 30000, 2, 1) << 7 << field + "y 30000 is out of range (0..119).";
        QTest::newRow("scale font 99") << name(8, 8, 99, 1) << 7 << field + "scale font 99 is out of range (0..17).";
        QTest::newRow("flags 0xFFFF") << name(8, 8, 2, 0xFFFF) << 7
                                      << field + "flags 0xffff is out of range (0x00..0x03, 0x10..0x13).";
        // The kind row keeps a valid record, so only the label's kind is out of range.
        QTest::newRow("kind 16") << name(8, 8, 2, 1) << 16 << "The label's kind 16 is out of range (6..15).";
    }
    void outOfRangeRecords()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, kind);
        QFETCH(QString, message);
        DownLabelComponent block = sampleBlock(240, 120);
        block.kind = quint8(kind);
        // The row's 16 bytes replace the Name record.
        std::memcpy(&block.parts[PartName], record.constData(), sizeof(TPart));
        const QByteArray bitmap = bitmapOf(3600);

        const LabelFileContent binary = BinaryLabelFile::decode(BinaryLabelFile::encode(block, bitmap, theQrBlock));
        QCOMPARE(int(binary.status), int(LabelFileContent::OutOfRange));
        QCOMPARE(binary.message(), message);
        QVERIFY(!binary.hasPicture);
        // On refusal the block handed back is 504 zero bytes, so no value from the file leaks
        // through.
        QCOMPARE(raw(&binary.block, sizeof binary.block), QByteArray(504, '\0'));

        // The XML reader must refuse the same block both ways: with VerType the block is taken
        // whole, without it field by field.
        for (const bool whole : {true, false}) {
            QTemporaryDir dir;
            const QString path = dir.filePath("x.qlx");
            QDomDocument document = XmlLabelFile::buildDocument(nullptr, 30, 15, bitmap, block, theQrBlock, bitmap);
            // Dropping VerType from the first Component element switches the reader to the
            // field-by-field path.
            if (!whole)
                document.elementsByTagName("Component").at(0).toElement().removeAttribute("VerType");
            QVERIFY(XmlLabelFile::write(path, document));
            const LabelFileContent xml = XmlLabelFile::read(path);
            QCOMPARE(int(xml.status), int(LabelFileContent::OutOfRange));
            QCOMPARE(xml.message(), message);
            QVERIFY(!xml.hasLabel);
            QVERIFY(!xml.hasPicture);
        }

        // In range again, both read.
        block.kind = 7;
        // The upper ends that still pass: x 239, y 119, font 17 and flags 0x13.
        block.parts[PartName] = TPart {1, 0, 239, 119, 8, 1, 17, 0x13, 2};
        QVERIFY(BinaryLabelFile::decode(BinaryLabelFile::encode(block, bitmap, theQrBlock)).ok());
        QVERIFY(XmlLabelFile::parse(
            XmlLabelFile::buildDocument(nullptr, 30, 15, bitmap, block, theQrBlock, bitmap)).ok());
    }

    // A file that is not there, or that another program writes while it is
    // read, is refused with the reason, never read half old and half new.
    void unreadFileSaysWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("changing");
        QTest::addColumn<QString>("message");
        // The message for a file that changes during its read comes from BoundedFile itself, so
        // the rows do not spell it out.
        const QString changed = BoundedFile::changedWhileRead();
        QTest::newRow("scr written while read") << "a.scr" << true << true << changed;
        QTest::newRow("qlx written while read") << "a.qlx" << true << true << changed;
        QTest::newRow("scr missing") << "b.scr" << false << false << "it does not exist";
        QTest::newRow("qlx missing") << "b.qlx" << false << false << "it does not exist";
    }
    void unreadFileSaysWhy()
    {
        QFETCH(QString, name);
        QFETCH(bool, written);
        QFETCH(bool, changing);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const bool xml = name.endsWith(QLatin1String(".qlx"));
        if (written) {
            if (xml) {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                // A small XML file that is valid as far as the hook lets it be read.
                file.write("<Labels><Label width=\"56\" height=\"40\"/></Labels>\n");
            } else {
                QVERIFY(BinaryLabelFile::write(path, sampleBlock(240, 120), bitmapOf(3600), defaultQrBlock()));
            }
        }
        // A lambda that captures nothing can still reach this static, which names the file the
        // hook grows. It is empty for the rows where nothing changes.
        static QString changed;
        changed = changing ? path : QString();
        // When handed the chosen file, the hook appends four bytes to it, so the file no longer
        // matches what the reader began with.
        BoundedFile::setReadHook([](const QString &file) {
            QFile f(file);
            if (file == changed && f.open(QIODevice::Append))
                f.write("more");
        });
        const LabelFileContent content = xml ? XmlLabelFile::read(path) : BinaryLabelFile::read(path);
        // The hook is cleared right after the read so that later reads in the test run without it.
        BoundedFile::setReadHook(nullptr);
        QVERIFY(!content.ok());
        QCOMPARE(content.message(), message);
    }

    void writerRefusesASizeNoReaderTakes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("huge.scr");
        QString error;
        // 32760 x 32760 dots is refused before any file is created, and the error names the path
        // and the size.
        QVERIFY(!BinaryLabelFile::write(path, sampleBlock(32760, 32760), QByteArray(), defaultQrBlock(), &error));
        QVERIFY(!QFile::exists(path));
        QVERIFY2(error.startsWith(QStringLiteral("Cannot write the file %1: its label of 32760 x 32760 dots").arg(path)),
            qPrintable(error));
        // 448 x 1120 dots is accepted: 1540 + 448 * 1120 / 8 = 1540 + 62720 = 64260 bytes.
        QVERIFY(BinaryLabelFile::write(path, sampleBlock(448, 1120), QByteArray(), defaultQrBlock()));
        QCOMPARE(QFileInfo(path).size(), qint64(1540 + 448 * 1120 / 8));
    }

    void convertOldBlockIgnoresNull()
    {
        // The call with a null source must return and leave the zeroed destination as it was; the
        // call with a null destination must simply return.
        DownLabelComponent block = {};
        BinaryLabelFile::convertOldLabelBlock(nullptr, &block);
        const uint8_t old[967] = {6};
        BinaryLabelFile::convertOldLabelBlock(old, nullptr);
        QCOMPARE(int(block.kind), 0);
    }

    void xmlDocumentForm()
    {
        QGraphicsScene scene;
        auto *rect = new ZQRectGraphicsItem(QRectF(10, 10, 50, 30));
        rect->m_shape = Rect;
        scene.addItem(rect);
        // An eraser is a path item with a white 6-dot pen; it is added after the rectangle at the
        // same z.
        auto *eraser = new ZQPathGraphicsItem(QPainterPath(QPointF(5, 5)));
        eraser->m_path.lineTo(40, 40);
        eraser->m_shape = Eraser;
        eraser->setPen(QPen(Qt::white, 6));
        scene.addItem(eraser);  // later: above the rectangle
        // A field item named Component3 is in the scene, and the output is checked not to contain
        // that name.
        auto *field = new ZQComponGraphicsItem;
        field->setObjectName("Component3");
        scene.addItem(field);
        auto *text = new ZQTextGraphicsItem;
        text->setText(QStringLiteral("a < b\nsecond"));
        text->m_shape = Text;
        scene.addItem(text);
        text->setZValue(-0.5);  // bottom

        const DownLabelComponent block = sampleBlock(240, 120);
        // Background bytes of 0x0F and base map bytes of 0xF0 keep the two bitmaps apart when
        // their base64 is looked for in the output.
        const QDomDocument document = XmlLabelFile::buildDocument(&scene, 30, 15, QByteArray(450, char(0x0F)),
            block, defaultQrBlock(), QByteArray(450, char(0xF0)));
        const QByteArray bytes = XmlLabelFile::toBytes(document);
        // The text form is fixed: a UTF-8 declaration line, two spaces of indentation per level,
        // and attributes in alphabetical order (LabelHeight before LabelWidth, brushStyle first in
        // a Shape).
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Labels company="));
        QVERIFY(bytes.contains("\n  <Label LabelHeight=\"15\" LabelWidth=\"30\" backgroundPic=\""));
        QVERIFY(bytes.contains("\n    <Background name=\"Background\">\n      <Shape "));
        // The block is written whole as base64, with VerType marking it to be read whole.
        QVERIFY(bytes.contains("<Component VerType=\"19524\" data=\"" + raw(&block, sizeof block).toBase64()
            + "\" name=\"Component\"/>"));
        QVERIFY(bytes.contains("<QRData data=\"" + raw(&theQrBlock, sizeof theQrBlock).toBase64() + "\" name=\"QR\"/>"));
        QVERIFY(bytes.contains("<BaseMap data=\"" + QByteArray(450, char(0xF0)).toBase64() + "\" name=\"baseMap\"/>"));
        QVERIFY(bytes.contains("<Shape brushStyle=\"0\" fontBold="));
        // The field item does not appear among the drawn items.
        QVERIFY(!bytes.contains("Component3"));
        const int eraserAt = bytes.indexOf("type=\"Eraser\"");
        const int rectAt = bytes.indexOf("type=\"Rect\"");
        const int textAt = bytes.indexOf("type=\"Text\"");
        QVERIFY(eraserAt > 0 && eraserAt < rectAt && rectAt < textAt);  // topmost first
    }

    // Both index methods are tried, so the stacking order read back cannot come from the scene's
    // index.
    void xmlRoundTrip_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("indexed scene") << int(QGraphicsScene::BspTreeIndex);
        QTest::newRow("scene without index") << int(QGraphicsScene::NoIndex);
    }
    void xmlRoundTrip()
    {
        QFETCH(int, index);
        QGraphicsScene scene;
        scene.setItemIndexMethod(QGraphicsScene::ItemIndexMethod(index));
        auto *rect = new ZQRectGraphicsItem(QRectF(10, 10, 50, 30));
        rect->m_shape = RectFill;
        rect->setBrush(QBrush(Qt::black, Qt::Dense3Pattern));
        scene.addItem(rect);
        auto *eraser = new ZQPathGraphicsItem(QPainterPath(QPointF(5, 5)));
        eraser->m_path.lineTo(40, 40);
        eraser->m_shape = Eraser;
        scene.addItem(eraser);
        QPixmap pixmap(3, 3);
        pixmap.fill(Qt::black);
        auto *picture = new ZQPixmapGraphicsItem(pixmap);
        picture->setPos(100, 20);
        scene.addItem(picture);
        auto *text = new ZQTextGraphicsItem;
        text->setText(QStringLiteral("line one\nline two"));
        text->m_shape = Text;
        scene.addItem(text);

        // Its barcode as a read leaves it, so a save over it changes nothing.
        const DownLabelComponent block = readBlock();
        // Only the first dot of the background is set. The read picture shows dot (0, 0) black and
        // dot (1, 0) clear.
        QByteArray background(450, '\0');
        background[0] = char(0x80);
        QTemporaryDir dir;
        const QString path = dir.filePath("label.qlx");
        QVERIFY(XmlLabelFile::write(path, XmlLabelFile::buildDocument(&scene, 30, 15, background, block,
            defaultQrBlock(), QByteArray())));

        QDomDocument document;
        const LabelFileContent content = XmlLabelFile::read(path, &document);
        QVERIFY(content.ok());
        QVERIFY(content.hasLabel);
        QCOMPARE(content.widthMm, 30);
        QCOMPARE(content.heightMm, 15);
        QCOMPARE(content.picture.size(), QSize(240, 120));
        QCOMPARE(qAlpha(content.picture.pixel(0, 0)), 255);
        QCOMPARE(qAlpha(content.picture.pixel(1, 0)), 0);
        QCOMPARE(int(content.block.parts[PartPrice].x), 100);
        // Black_Print comes back as written because the writer adds VerType.
        QCOMPARE(int(content.block.parts[PartPrice].Black_Print), 2);  // the writer marks the block whole
        QCOMPARE(int(content.block.parts[0].chars), 233);
        QCOMPARE(int(content.qr.cellWidth), 1);

        QGraphicsScene reread;
        reread.setItemIndexMethod(QGraphicsScene::ItemIndexMethod(index));
        // loadItems returns how many items it added: four here.
        QCOMPARE(XmlLabelFile::loadItems(document, &reread), 4);
        const QList<QGraphicsItem *> bottomUp = itemsBottomUp(&reread);
        // itemsBottomUp reversed gives topmost first: the text added last, then the picture, the
        // eraser and the rectangle.
        const QList<QGraphicsItem *> order(bottomUp.crbegin(), bottomUp.crend());
        QCOMPARE(order.size(), 4);
        QCOMPARE(order[0]->type(), int(TextItemType));
        QCOMPARE(order[1]->type(), int(PixmapItemType));
        auto *path2 = dynamic_cast<ZQPathGraphicsItem *>(order[2]);
        QVERIFY(path2);
        QCOMPARE(int(path2->m_shape), int(Eraser));  // still above what it erased
        auto *rect2 = dynamic_cast<ZQRectGraphicsItem *>(order[3]);
        QVERIFY(rect2);
        QCOMPARE(rect2->m_rect, QRectF(10, 10, 50, 30));
        QCOMPARE(rect2->brush().style(), Qt::Dense3Pattern);
        QCOMPARE(static_cast<ZQTextGraphicsItem *>(order[0])->text(), QStringLiteral("line one\nline two"));
        // The picture item keeps the position it was given.
        QCOMPARE(order[1]->pos(), QPointF(100, 20));
        // The editor's own file holds nothing it would drop.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(notKeptOf(file.readAll()), QStringList());
    }


    // Random labels within what the editor holds: written, read back,
    // equal; the .qlx written again from what was read is the same file.
    void writersRoundTripRandomLabels()
    {
        QTemporaryDir dir;
        // Forty fixed seeds make a failing label rerun identically, and the tag names its seed.
        for (quint32 seed = 1; seed <= 40; ++seed) {
            QRandomGenerator rng(seed);
            // Sizes are whole millimetres of 8 dots each, from 1 mm up to the largest label the
            // limits allow.
            const int widthMm = 1 + rng.bounded(LabelSize::kMaxWidthDots / 8);
            const int heightMm = 1 + rng.bounded(LabelSize::kMaxHeightDots / 8);
            const int widthDots = widthMm * 8;
            const int heightDots = heightMm * 8;
            const DownLabelComponent block = randomBlock(rng, widthDots, heightDots);
            QRCodeBlock qr;
            // The QR block is fully random, since no reader range-checks it.
            std::memcpy(&qr, randomBytes(rng, sizeof qr).constData(), sizeof qr);
            const QByteArray background = randomBytes(rng, widthDots * heightDots / 8);
            const QByteArray baseMap = randomBytes(rng, widthDots * heightDots / 8);
            const QString tag = QStringLiteral("seed %1").arg(seed);

            const QString scr = dir.filePath(QStringLiteral("%1.scr").arg(seed));
            // The binary form stores the base map as the label picture.
            QVERIFY2(BinaryLabelFile::write(scr, block, baseMap, qr), qPrintable(tag));
            const LabelFileContent binary = BinaryLabelFile::read(scr);
            QVERIFY2(binary.ok(), qPrintable(tag + binary.message()));
            DownLabelComponent expected = block;
            expected.reserved = 0;  // the byte "BL" readers take for the older block's width
            QCOMPARE(raw(&binary.block, sizeof binary.block), raw(&expected, sizeof expected));
            QCOMPARE(raw(&binary.qr, sizeof binary.qr), raw(&qr, sizeof qr));
            // The picture read back equals the Alpha8 image that LabelBitmap builds from the same
            // bytes.
            QCOMPARE(binary.picture, LabelBitmap::alphaImage(baseMap, widthDots, heightDots));

            QGraphicsScene scene;
            addRandomItems(rng, &scene);
            const QString qlx = dir.filePath(QStringLiteral("%1.qlx").arg(seed));
            QString error;
            // The XML form stores the background as the label picture and the base map separately.
            QVERIFY2(XmlLabelFile::write(qlx, XmlLabelFile::buildDocument(&scene, widthMm, heightMm, background,
                                             block, qr, baseMap), &error),
                qPrintable(tag + error));
            QDomDocument document;
            const LabelFileContent xml = XmlLabelFile::read(qlx, &document);
            QVERIFY2(xml.ok(), qPrintable(tag + xml.message()));
            QCOMPARE(xml.widthMm, widthMm);
            QCOMPARE(xml.heightMm, heightMm);
            // Unlike the binary read, the XML read keeps the whole block, reserved byte included.
            QCOMPARE(raw(&xml.block, sizeof xml.block), raw(&block, sizeof block));
            QCOMPARE(raw(&xml.qr, sizeof xml.qr), raw(&qr, sizeof qr));
            QCOMPARE(xml.picture, LabelBitmap::alphaImage(background, widthDots, heightDots));
            QGraphicsScene reread;
            // The reread scene gets as many items as the written scene had drawn items.
            QCOMPARE(XmlLabelFile::loadItems(document, &reread), XmlLabelFile::drawnItems(&scene).size());
            QFile first(qlx);
            QVERIFY(first.open(QIODevice::ReadOnly));
            const QByteArray written = first.readAll();
            // Writing again from what was read, with the same bitmaps, must give back exactly the
            // bytes first written.
            QCOMPARE(XmlLabelFile::toBytes(XmlLabelFile::buildDocument(&reread, xml.widthMm, xml.heightMm,
                         background, xml.block, xml.qr, baseMap)),
                written);
            // The editor's own file names nothing that a save would drop.
            QCOMPARE(notKeptOf(written), QStringList());
        }
    }

    // What the readers would not take back is not written: the old file stays.
    void xmlWriterRefusesWhatNoReaderTakes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        // Each row puts text into a Text item that the reader could not read back, and names the
        // first character that makes it so.
        QTest::newRow("control character") << QStringLiteral("ab\x01")
                                           << "the text \"ab\x01\" of a <Text> holds U+0001, which a label file "
                                              "cannot hold";
        QTest::newRow("half a surrogate pair") << QString(QChar(0xD83D)) + "x"
                                               << QString("the text \"%1x\" of a <Text> holds U+D83D, which a label "
                                                          "file cannot hold").arg(QChar(0xD83D));
        QTest::newRow("U+FFFF") << QString(QChar(0xFFFF)) << QString("the text \"%1\" of a <Text> holds U+FFFF, which "
                                                                     "a label file cannot hold").arg(QChar(0xFFFF));
    }
    void xmlWriterRefusesWhatNoReaderTakes()
    {
        QFETCH(QString, text);
        QGraphicsScene scene;
        auto *item = new ZQTextGraphicsItem;
        item->setText(text);
        item->m_shape = Text;
        scene.addItem(item);
        QTemporaryDir dir;
        const QString path = dir.filePath("label.qlx");
        // A file with known contents stands at the path; a refused write must leave it as it was.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("kept");
        old.close();
        QString error;
        QVERIFY(!XmlLabelFile::write(path, XmlLabelFile::buildDocument(&scene, 30, 15, QByteArray(),
            sampleBlock(240, 120), defaultQrBlock(), QByteArray()), &error));
        QFETCH(QString, reason);
        QCOMPARE(error, "Cannot write the file " + path + ": " + reason);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("kept"));
    }

    // One label of several is opened whole: the first one's size, records and drawn items.
    void severalLabelsOpenTheFirst()
    {
        DownLabelComponent first = readBlock();
        // The second label differs in size, kind and Price x, so a value taken from it would show
        // in the checks below.
        DownLabelComponent second = sampleBlock(160, 80);
        second.kind = 9;
        second.parts[PartPrice].x = 7;
        const auto label = [](int w, int h, const DownLabelComponent &block, const QByteArray &items) {
            return "<Label LabelWidth=\"" + QByteArray::number(w) + "\" LabelHeight=\"" + QByteArray::number(h)
                + "\"><Background>" + items + "</Background><Components><Component VerType=\"19524\" data=\""
                + raw(&block, sizeof block).toBase64() + "\"/></Components></Label>";
        };
        const QByteArray xml = "<Labels>"
            + label(30, 15, first, "<Shape type=\"Rect\" left=\"1\" top=\"2\" width=\"3\" height=\"4\"/>")
            + label(20, 10, second, "<Text text=\"b\"/><Shape type=\"Line\"/>") + "</Labels>";
        QDomDocument document;
        const LabelFileContent content = XmlLabelFile::decode(xml, &document);
        QVERIFY(content.ok());
        QCOMPARE(content.widthMm, 30);
        QCOMPARE(content.heightMm, 15);
        QCOMPARE(int(content.block.kind), 7);
        QCOMPARE(int(content.block.parts[PartPrice].x), 100);
        QCOMPARE(content.picture.size(), QSize(240, 120));
        QGraphicsScene scene;
        // Only the first label's rectangle becomes an item.
        QCOMPARE(XmlLabelFile::loadItems(document, &scene), 1);
        QVERIFY(dynamic_cast<ZQRectGraphicsItem *>(scene.items().first()));
        // The whole second label is named once as "Label 2".
        QCOMPARE(notKeptOf(xml), QStringList{"Label 2"});
    }

    // A picture it cannot decode makes no item, so no save writes an empty one in its place.
    void undecodablePictureMakesNoItem()
    {
        QImage small(2, 2, QImage::Format_RGB32);
        small.fill(Qt::black);
        // Of the three pictures only the 2 x 2 one is loaded. The short first text and the picture
        // one dot wider than kMaxSide make no item.
        const QByteArray xml = "<Labels><Label LabelWidth=\"30\" LabelHeight=\"15\"><Background>"
                               "<Pixmap pixmap=\"AAAAAQ==\"/><Pixmap pixmap=\""
            + LabelPictureCodec::imageToText(QImage(LabelPictureCodec::kMaxSide + 1, 1, QImage::Format_Mono)).toLatin1()
            + "\"/><Pixmap pixmap=\"" + LabelPictureCodec::imageToText(small).toLatin1()
            + "\"/></Background></Label></Labels>";
        QDomDocument document;
        QVERIFY(XmlLabelFile::decode(xml, &document).ok());
        QGraphicsScene scene;
        QCOMPARE(XmlLabelFile::loadItems(document, &scene), 1);
        QCOMPARE(static_cast<ZQPixmapGraphicsItem *>(scene.items().first())->picture().size(), QSize(2, 2));
    }

    // The editor's own file, with one drawn item of every kind, names nothing.
    void editorFileNamesNothing()
    {
        QCOMPARE(notKeptOf(editorFile()), QStringList());
    }

    // Into every element the editor reads, a child, an attribute, a text or
    // a comment: each is named, once, where it stands.
    void everyElementNamesWhatItHolds_data()
    {
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<int>("kind");
        const QByteArray file = editorFile();
        // The editor file's start elements are walked, and occurrences are counted per tag so that
        // each row targets one element.
        QXmlStreamReader reader(file);
        QHash<QByteArray, int> seen;
        QSet<QString> types;
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QByteArray tag = reader.name().toLatin1();
            const int occurrence = seen[tag]++;
            const QString type = reader.attributes().value("type").toString();
            types << type;
            // A row's name is the tag, the type attribute if there is one, and the occurrence
            // number, followed by the kind of thing injected.
            const QByteArray name = tag + (type.isEmpty() ? QByteArray() : " " + type.toLatin1()) + " "
                + QByteArray::number(occurrence);
            QTest::newRow(name + " child") << tag << occurrence << int(LabelFileDiff::Element);
            QTest::newRow(name + " attribute") << tag << occurrence << int(LabelFileDiff::Attribute);
            QTest::newRow(name + " text") << tag << occurrence << int(LabelFileDiff::Text);
            QTest::newRow(name + " comment") << tag << occurrence << int(LabelFileDiff::Comment);
        }
        // Every kind of drawn item is in the file.
        for (const char *type : {"Rect", "RectFill", "Path", "Eraser", "Ellipse", "EllipseFill", "Line", "RoundedRect",
                 "RoundedRectFill", "SelectBlock", "Text", "Pixmap"})
            QVERIFY2(types.contains(type), type);
        for (const char *tag : {"Labels", "Label", "Background", "Components", "Component", "QRData", "BaseMap"})
            QVERIFY2(seen.contains(tag), tag);
    }
    void everyElementNamesWhatItHolds()
    {
        QFETCH(QByteArray, tag);
        QFETCH(int, occurrence);
        QFETCH(int, kind);
        // One piece per kind: a child element, an attribute, a text node or a comment.
        const QByteArray inner = kind == LabelFileDiff::Element ? "<Extra v=\"1\"/>"
            : kind == LabelFileDiff::Attribute                  ? "zz=\"1\""
            : kind == LabelFileDiff::Text                       ? "a note"
                                                                : "<!-- a note -->";
        // The final argument is true only for the attribute row.
        const QByteArray xml = injectIntoElement(editorFile(), tag, occurrence, inner, kind == LabelFileDiff::Attribute);
        QVector<LabelFileDiff::Difference> differences;
        const QStringList phrases = notKeptOf(xml, &differences);
        // Exactly one difference must be found, of the kind injected.
        QCOMPARE(differences.size(), 1);
        QCOMPARE(int(differences[0].kind), kind);
        const QString path = differences[0].path;
        if (kind == LabelFileDiff::Element)
            QVERIFY2(path.endsWith("Extra"), qPrintable(path));
        // Paths start below the root, as "Label > ...", so a child added to Labels is the one case
        // whose path need not contain its tag.
        if (tag != "Labels" || kind != LabelFileDiff::Element)
            QVERIFY2(path.contains(QString::fromLatin1(tag)), qPrintable(path));
        // The single phrase returned is the description of that difference.
        QCOMPARE(phrases, QStringList{LabelFileDiff::describe(differences[0])});
    }

    // What is named, and what is the same value in another spelling.
    void namedInWords_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QStringList>("notKept");
        const QByteArray file = editorFile();
        // The file with the first `from` in it replaced.
        const auto replaced = [&file](const QByteArray &from, const QByteArray &to) {
            // The lambda copies the file before replacing, so each row starts from the unchanged
            // file.
            return QByteArray(file).replace(file.indexOf(from), from.size(), to);
        };
        QTest::newRow("a child of a rectangle")
            << injectIntoElement(file, "Shape", 0, "<Gradient stop=\"0.5\"/>", false)
            << QStringList{"Label > Background > Shape 1 (Rect) > Gradient"};
        QTest::newRow("a child of the label block")
            << injectIntoElement(file, "Component", 0, "<Extra v=\"1\"/>", false)
            << QStringList{"Label > Components > Component > Extra"};
        QTest::newRow("a drawn item it has no tool for")
            << injectIntoElement(file, "Background", 0, "<Shape type=\"Polygon\"/><Arc/><Arc/>", false)
            << QStringList{"Label > Background > Shape 1 (Polygon)", "Label > Background > Arc 1",
                   "Label > Background > Arc 2"};
        // Several additions are made; only the first three are named, and the rest, here two, are
        // summed up as "2 more".
        QTest::newRow("many of one, and the rest counted")
            << injectIntoElement(injectIntoElement(file, "Shape", 0, "<G/><G/><G/>", false), "Shape", 1, "<H/>", false)
                    .replace("<Labels ", "<Labels xmlns:x=\"urn:x\" ")
            << QStringList{"Label > Background > Shape 1 (Rect) > G 1", "Label > Background > Shape 1 (Rect) > G 2",
                   "Label > Background > Shape 1 (Rect) > G 3", "2 more"};
        QTest::newRow("more labels") << injectIntoElement(file, "Labels", 0, "<Label LabelWidth=\"20\" LabelHeight=\"10\"/>", false)
                                     << QStringList{"Label 2"};
        QTest::newRow("outside the root")
            << QByteArray(file).replace("<Labels ", "<!-- made by hand --><?app v=\"2\"?><Labels ")
            << QStringList{"outside the label's elements, comment", "outside the label's elements, <?app v=\"2\"?>"};
        // The value 0.5 is not one the reader takes for fontBold, so the attribute's value is
        // named.
        QTest::newRow("a value the reader does not take")
            << replaced("fontBold=\"0\"", "fontBold=\"0.5\"") << QStringList{"Label > Background > Shape 1 (Rect), value of fontBold"};
        // A Text element read for its attribute has no place for a text node, so CDATA inside it
        // is named.
        QTest::newRow("a text item with text") << injectIntoElement(file, "Text", 0, "<![CDATA[x]]>", false)
                                              << QStringList{"Label > Background > Text, text"};
        QTest::newRow("a block the reader changes") << blockFile(false) << QStringList{"Label > Components > Component, value of data"};
        // The same values in other spellings.
        QTest::newRow("spelling: declaration, order, whitespace")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\n")
                + replaced("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "")
                      .replace("\n", "\r\n   ")
                      .replace("LabelHeight=\"15\" LabelWidth=\"30\"", "LabelWidth='30'\tLabelHeight=\"15\"")
            << QStringList();
        // "+0" and "10.000" read as the same numbers that were written.
        QTest::newRow("spelling: numbers") << replaced("fontBold=\"0\"", "fontBold=\"+0\"")
                                                  .replace("left=\"10\"", "left=\"10.000\"")
                                           << QStringList();
        QTest::newRow("spelling: base64 broken into lines, block cut short of its zeros")
            << blockFile(true) << QStringList();
        QTest::newRow("spelling: a picture kept as it was read") << bmpPictureFile("pixmap") << QStringList();
        QTest::newRow("spelling: a picture packed anew, of the same dots") << bmpPictureFile("image")
                                                                           << QStringList();
        // The base map keeps its size: one of another size is refused.
        QByteArray otherMaker = replaced("company=\"" + XmlLabelFile::kCompany.toLatin1() + "\"", "company=\"Other\"");
        otherMaker.replace(otherMaker.indexOf("<BaseMap data=\"") + 15, 4, "AQID");
        QTest::newRow("spelling: another maker's name and base map") << otherMaker << QStringList();
    }
    void namedInWords()
    {
        QFETCH(QByteArray, xml);
        QTEST(notKeptOf(xml), "notKept");
    }

    void sameValue_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("same");
        QImage black(2, 2, QImage::Format_RGB32);
        black.fill(Qt::black);
        QImage dotted = black;
        dotted.setPixel(1, 1, qRgb(255, 255, 255));
        const QString png = LabelPictureCodec::imageToText(black);
        // Numbers are compared as numbers, so 1.0 and 1, or 1e1 and 10, are the same.
        QTest::newRow("1.0 and 1") << "1.0" << "1" << true;
        QTest::newRow("1e1 and 10") << "1e1" << "10" << true;
        // Rounding to six decimals changes the value, so a save that rounds would lose it.
        QTest::newRow("0.1234567 rounded") << "0.1234567" << "0.123457" << false;
        QTest::newRow("a word") << "Arial Black" << "Arial" << false;
        // Line breaks inside base64 are ignored.
        QTest::newRow("base64 in lines") << "AQID\nBAUG" << "AQIDBAUG" << true;
        // Zero bytes at the end of the saved value count as absent from the original.
        QTest::newRow("zeros left out") << "AQID" << "AQIDAAAA" << true;
        QTest::newRow("more than zeros") << "AQID" << "AQIDAAAB" << false;
        // A BMP and a PNG with the same dots are the same picture; one different dot makes
        // another.
        QTest::newRow("picture as BMP") << QString(bmpText(black)) << png << true;
        QTest::newRow("another picture") << QString(bmpText(dotted)) << png << false;
        QTest::newRow("a picture from nothing") << "" << png << false;
    }
    void sameValue()
    {
        QFETCH(QString, original);
        QFETCH(QString, saved);
        QTEST(LabelFileDiff::sameValue(original, saved), "same");
    }

    void xmlRecordsAndBadInput_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("blackPrint");
        QTest::addColumn<int>("items");
        DownLabelComponent block = sampleBlock(240, 120);
        // Kind 2 is written, and the test below expects a whole-block read to hand back kind 6.
        block.kind = 2;
        const QByteArray data = raw(&block, sizeof block).toBase64();
        QTest::newRow("whole block") << "<Labels><Label LabelWidth=\"30\" LabelHeight=\"15\"><Components>"
                "<Component VerType=\"19524\" data=\"" + data + "\"/></Components></Label></Labels>"
            << int(LabelFileContent::Ok) << 2 << 0;
        // Without VerType the block is read field by field and Black_Print comes back 0.
        QTest::newRow("no VerType") << "<Labels><Label LabelWidth=\"30\" LabelHeight=\"15\"><Components>"
                "<Component data=\"" + data + "\"/></Components></Label></Labels>"
            << int(LabelFileContent::Ok) << 0 << 0;
        // Of eight Shape elements only the Line is loaded. Unknown types, a missing type, and
        // types such as Text that are not read from Shape make no item.
        QTest::newRow("unknown shapes") << QByteArray("<Labels><Label><Background>"
                "<Shape type=\"Polygon\"/><Shape type=\"Arrows\"/><Shape type=\"Text\"/><Shape type=\"Component\"/>"
                "<Shape type=\"Cursor\"/><Shape type=\"Oval\"/><Shape/><Shape type=\"Line\"/>"
                "</Background></Label></Labels>")
            << int(LabelFileContent::Ok) << 0 << 1;
        QTest::newRow("too large") << QByteArray("<Labels><Label LabelWidth=\"57\" LabelHeight=\"15\"/></Labels>")
            << int(LabelFileContent::Unresolved) << 0 << 0;
        QTest::newRow("negative") << QByteArray("<Labels><Label LabelWidth=\"30\" LabelHeight=\"-1\"/></Labels>")
            << int(LabelFileContent::Unresolved) << 0 << 0;
        // 536870922 is 2^29 + 10, so times 8 it is 2^32 + 80, which wraps to 80 dots in 32-bit
        // arithmetic. The reader must refuse it rather than take it as 10 mm.
        QTest::newRow("width wraps times 8") << QByteArray("<Labels><Label LabelWidth=\"536870922\" LabelHeight=\"15\"/></Labels>")
            << int(LabelFileContent::Unresolved) << 0 << 0;
        // A block shorter than its struct, with a QR block that is likewise short, in a Label
        // without a size.
        QTest::newRow("short data") << QByteArray("<Labels><Label><Components><Component data=\"AQID\"/>"
                "<QRData data=\"oQ==\"/></Components></Label></Labels>")
            << int(LabelFileContent::Unresolved) << 0 << 0;
        QTest::newRow("other root") << QByteArray("<Label><Label LabelWidth=\"30\"/></Label>")
            << int(LabelFileContent::Unresolved) << 0 << 0;
        QTest::newRow("no Label element") << QByteArray("<Labels><Components/></Labels>")
            << int(LabelFileContent::Unresolved) << 0 << 0;
        QTest::newRow("empty root") << QByteArray("<Labels/>") << int(LabelFileContent::Unresolved) << 0 << 0;
        QTest::newRow("malformed") << QByteArray("<Labels><Label>") << int(LabelFileContent::Unresolved) << 0 << 0;
        QTest::newRow("empty file") << QByteArray() << int(LabelFileContent::Unresolved) << 0 << 0;
        // A binary file given to the XML reader is refused.
        QTest::newRow("binary label bytes") << BinaryLabelFile::encode(sampleBlock(240, 120), bitmapOf(3600),
                                                   defaultQrBlock())
                                            << int(LabelFileContent::Unresolved) << 0 << 0;
        // 30000 nested levels, far deeper than the reader allows.
        QTest::newRow("nested too deep") << QByteArray("<Labels><Label><Background>")
                + QByteArray("<a>").repeated(30000) + QByteArray("</a>").repeated(30000)
                + QByteArray("</Background></Label></Labels>")
            << int(LabelFileContent::Unresolved) << 0 << 0;
        // A whole block whose size disagrees with the Label element's 30 x 15 mm.
        DownLabelComponent huge = sampleBlock(32760, 32760);
        QTest::newRow("block larger than label") << "<Labels><Label LabelWidth=\"30\" LabelHeight=\"15\"><Components>"
                "<Component VerType=\"19524\" data=\"" + raw(&huge, sizeof huge).toBase64() + "\"/></Components></Label></Labels>"
            << int(LabelFileContent::Unresolved) << 0 << 0;
    }
    // A file without a label says why: empty, cut short, not a label, a size no scale prints.
    void xmlReasons_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << QByteArray() << "the file is empty";
        // Whitespace alone counts as empty.
        QTest::newRow("blanks only") << QByteArray(" \n\t") << "the file is empty";
        // An XML file whose Label is never closed is reported as cut short at the line where the
        // text ends.
        QTest::newRow("cut short") << QByteArray("<Labels>\n<Label LabelWidth=\"30\">")
                                   << "it is cut short: its XML ends at line 2 before the label does";
        QTest::newRow("not xml") << QByteArray("label,width\n30,15\n")
                                 << "it is not a label file: Start tag expected. (line 1, column 1)";
        QTest::newRow("other root") << QByteArray("<Label><Label LabelWidth=\"30\"/></Label>")
                                    << "it is not a label file: its root element is <Label>, not <Labels>";
        QTest::newRow("no Label element") << QByteArray("<Labels><Components/></Labels>")
                                          << "it holds no <Label> element";
        // 57 mm is one millimetre past the 56 mm width limit.
        QTest::newRow("too wide") << QByteArray("<Labels><Label LabelWidth=\"57\" LabelHeight=\"15\"/></Labels>")
                                  << "its label of 57 x 15 mm is not one a scale prints (at most 56 x 144 mm)";
        // 300 levels exceed the 256 the reader allows.
        QTest::newRow("nested too deep") << QByteArray("<Labels><Label><Background>")
                + QByteArray("<a>").repeated(300) + QByteArray("</a>").repeated(300)
                + QByteArray("</Background></Label></Labels>")
                                         << "its elements are nested deeper than 256 levels";
        // The first 40 bytes of a binary label, given to the XML reader, fail as incorrectly
        // encoded content at its first position.
        QTest::newRow("binary label") << BinaryLabelFile::encode(sampleBlock(240, 120), bitmapOf(3600),
                                             defaultQrBlock()).left(40)
                                      << "it is not a label file: Encountered incorrectly encoded content. (line 1, "
                                         "column 1)";
    }
    void xmlReasons()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, reason);
        const LabelFileContent content = XmlLabelFile::decode(xml);
        QCOMPARE(int(content.status), int(LabelFileContent::Unresolved));
        QCOMPARE(content.message(), "The file could not be resolved: " + reason);
    }

    void xmlRecordsAndBadInput()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, status);
        QTemporaryDir dir;
        // The bytes go to a file so that the path through read is tested, not just decode.
        QFile file(dir.filePath("x.qlx"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(xml);
        file.close();
        QDomDocument document;
        const LabelFileContent content = XmlLabelFile::read(file.fileName(), &document);
        QCOMPARE(int(content.status), status);
        // Black_Print is checked even for refused files, where the rows expect 0.
        QTEST(int(content.block.parts[PartPrice].Black_Print), "blackPrint");
        QGraphicsScene scene;
        // Items are loaded only from a file that was read.
        if (content.ok())
            QTEST(XmlLabelFile::loadItems(document, &scene), "items");
        if (QTest::currentDataTag() == QLatin1String("whole block"))
            QCOMPARE(int(content.block.kind), 6);
        // A block whose size is not the Label element's is refused naming both
        // (a short one: 01 02 03 then zeros, 3 dots wide).
        if (QTest::currentDataTag() == QLatin1String("block larger than label"))
            QVERIFY2(content.message().contains("the <Label> element says 30 x 15 mm (240 x 120 dots), its label "
                                                "block (<Component>) says 32760 x 32760 dots"),
                qPrintable(content.message()));
        if (QTest::currentDataTag() == QLatin1String("short data"))
            QVERIFY2(content.message().contains("says 0 x 0 mm (0 x 0 dots), its label block (<Component>) says 3 x 0 dots"),
                qPrintable(content.message()));
    }
};

// QTEST_MAIN generates main() and runs every slot. The moc output included below is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestLabelFiles)
#include "tst_labelfiles.moc"

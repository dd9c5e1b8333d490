/*
 * Tests the label drawing items against the behaviour the editor relies on. It covers the size
 * checks that decide whether a drawn shape is kept, parsing and formatting of colour text, the
 * mapping between shape names and values, and XML save/load for rectangle-like, line, path and
 * text items. Most tests set an item's fields directly and pass it through roundTrip. They then
 * check the saved attributes and load a fresh item from the same element. Each data-driven pair
 * declares its columns and rows in the _data slot, and the matching slot reads them with QFETCH.
 */
#include <QtTest>
#include <QDomDocument>
#include <QPainter>

#include "LabelShape.h"
#include "ZQEllipseGraphicsItem.h"
#include "ZQLineGraphicsItem.h"
#include "ZQPathGraphicsItem.h"
#include "ZQRectGraphicsItem.h"
#include "ZQRoundedRectGraphicsItem.h"
#include "ZQTextGraphicsItem.h"

namespace {
// Saves an item into a document and returns its element read back from text.
QDomElement roundTrip(ZQMovableGraphicsItem &item)
{
    // Writing the element out as text and parsing it again means every attribute is checked as the
    // string a saved file would hold, not as an in-memory value.
    QDomDocument document;
    // saveXml only builds the element, so it must be appended to become the document element that
    // toString writes out.
    document.appendChild(item.saveXml(document));
    QDomDocument reread;
    // The result of setContent is not checked; if parsing failed, documentElement would be null
    // and the attribute checks in the caller would fail.
    reread.setContent(document.toString());
    return reread.documentElement();
}
}

class TestLabelItems : public QObject
{
    Q_OBJECT
private slots:
    // The rows fit a squared-length rule with a threshold of 100: 9²+4² = 97 is rejected, while
    // 10² = 100 is kept in either direction. Because 9.9 and 4.9 are expected to fail, the
    // fractions must be dropped before squaring; kept, they would give about 122. A click has
    // length zero.
    void sizeTest_data()
    {
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("end");
        QTest::addColumn<bool>("valid");
        QTest::newRow("97 short") << QPointF(100, 100) << QPointF(109, 104) << false;
        QTest::newRow("100 kept") << QPointF(100, 100) << QPointF(110, 100) << true;
        QTest::newRow("backwards") << QPointF(110, 100) << QPointF(100, 100) << true;
        QTest::newRow("fractions truncated") << QPointF(0, 0) << QPointF(9.9, 4.9) << false;
        QTest::newRow("click") << QPointF(5, 5) << QPointF(5, 5) << false;
    }
    void sizeTest()
    {
        QFETCH(QPointF, start);
        QFETCH(QPointF, end);
        QFETCH(bool, valid);
        // A default-constructed item gets its geometry only from the two points set next, the same
        // order the scene uses while a shape is dragged out.
        ZQRectGraphicsItem item;
        item.setStartPoint(start);
        item.setEndPoint(end);
        QCOMPARE(item.hasValidSize(), valid);
    }

    // A path whose extent is 3x3 is expected to be discarded, while 3x4 and a flat 5x0 path are
    // kept, so a zero height alone does not make a path too small.
    void pathSizeTest_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<bool>("valid");
        QTest::newRow("3x4 stays") << QSizeF(3, 4) << true;
        QTest::newRow("3x3 discarded") << QSizeF(3, 3) << false;
        QTest::newRow("5x0 stays") << QSizeF(5, 0) << true;
    }
    void pathSizeTest()
    {
        QFETCH(QSizeF, size);
        QFETCH(bool, valid);
        // A single segment from (10, 10) makes the path's extent exactly the row's size.
        QPainterPath path(QPointF(10, 10));
        path.lineTo(10 + size.width(), 10 + size.height());
        ZQPathGraphicsItem item(path);
        QCOMPARE(item.hasValidSize(), valid);
    }

    // Each row pairs input text with its expected validity and colour. Text before the parenthesis
    // is ignored, a missing fourth part leaves alpha at 0 rather than 255, a non-numeric part
    // reads as 0, and empty text yields an invalid colour.
    void colourText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("opaque black") << "rgba(0,0,0,255)" << true << QColor(0, 0, 0, 255);
        QTest::newRow("three parts") << "rgb(1,2,3)" << true << QColor(1, 2, 3, 0);
        QTest::newRow("prefix ignored") << "xyz(10,20,30,40)" << true << QColor(10, 20, 30, 40);
        QTest::newRow("bad part") << "rgba(a,2,3,4)" << true << QColor(0, 2, 3, 4);
        QTest::newRow("empty") << "" << false << QColor();
    }
    void colourText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QColor, colour);
        const QColor read = rgbaTextToColor(text);
        QCOMPARE(read.isValid(), valid);
        // rgba() is compared only for valid results, because an invalid colour has no meaningful
        // components to compare.
        if (valid)
            QCOMPARE(read.rgba(), colour.rgba());
        // Formatting always writes all four parts, so an opaque colour comes out with alpha 255.
        // These two checks do not depend on the row and repeat for each one.
        QCOMPARE(colorToRgbaText(QColor(255, 255, 255)), QStringLiteral("rgba(255,255,255,255)"));
        QCOMPARE(colorToRgbaText(QColor(7, 0, 12, 128)), QStringLiteral("rgba(7,0,12,128)"));
    }

    // Values outside the table, whether 18 or negative, are expected to name "Undefine". The loop
    // then checks that readShapeType inverts shapeName for every value from 0 to 17.
    void shapeNames()
    {
        QCOMPARE(shapeName(RoundedRectFill), QStringLiteral("RoundedRectFill"));
        QCOMPARE(shapeName(Delete), QStringLiteral("Delete"));
        QCOMPARE(shapeName(SHAPE(18)), QStringLiteral("Undefine"));
        QCOMPARE(shapeName(SHAPE(-1)), QStringLiteral("Undefine"));
        QDomDocument document;
        QDomElement element = document.createElement("Shape");
        for (int value = 0; value <= 17; ++value) {
            element.setAttribute("type", shapeName(SHAPE(value)));
            // Component and Delete are the two names that do not read back as themselves; both are
            // expected to read as Cursor.
            const SHAPE expected = (value == Component || value == Delete) ? Cursor : SHAPE(value);
            QCOMPARE(int(readShapeType(element)), int(expected));
        }
        element.setAttribute("type", "rect");  // case-sensitive
        QCOMPARE(int(readShapeType(element)), int(Cursor));
        // A missing type attribute falls back to Cursor, the same as an unknown name.
        element.removeAttribute("type");
        QCOMPARE(int(readShapeType(element)), int(Cursor));
    }

    // A weight of 63 is saved as fontBold "1" and reloads as QFont::Bold, so only the bold flag
    // survives and not the exact weight. An empty family is expected to be saved as "Arial", and
    // the brush style is stored as its integer enum value.
    void commonAttributes()
    {
        ZQRectGraphicsItem item(QRectF(1, 2, 3, 4));
        item.m_shape = RectFill;
        QFont font;
        font.setFamily(QString());
        font.setWeight(63);
        font.setItalic(true);
        font.setStrikeOut(true);
        font.setPixelSize(21);
        item.m_font = font;
        item.setPen(QPen(QColor(10, 20, 30), 3));
        item.setBrush(QBrush(Qt::black, Qt::Dense4Pattern));
        const QDomElement element = roundTrip(item);
        QCOMPARE(element.tagName(), QStringLiteral("Shape"));
        QCOMPARE(element.attribute("type"), QStringLiteral("RectFill"));
        QCOMPARE(element.attribute("fontBold"), QStringLiteral("1"));
        QCOMPARE(element.attribute("fontItalic"), QStringLiteral("1"));
        QCOMPARE(element.attribute("fontUnderline"), QStringLiteral("0"));
        QCOMPARE(element.attribute("fontStrikeout"), QStringLiteral("1"));
        QCOMPARE(element.attribute("fontFamily"), QStringLiteral("Arial"));
        QCOMPARE(element.attribute("fontSize"), QStringLiteral("21"));
        QCOMPARE(element.attribute("penWidth"), QStringLiteral("3"));
        QCOMPARE(element.attribute("penColor"), QStringLiteral("rgba(10,20,30,255)"));
        QCOMPARE(element.attribute("brushStyle"), QString::number(int(Qt::Dense4Pattern)));

        ZQRectGraphicsItem loaded;
        loaded.loadXml(element);
        QCOMPARE(loaded.m_font.weight(), int(QFont::Bold));
        QVERIFY(loaded.m_font.italic());
        QVERIFY(loaded.m_font.strikeOut());
        QVERIFY(!loaded.m_font.underline());
        QCOMPARE(loaded.m_font.pixelSize(), 21);
        QCOMPARE(loaded.pen().width(), 3);
        QCOMPARE(loaded.pen().color(), QColor(10, 20, 30));
        QCOMPARE(loaded.brush().style(), Qt::Dense4Pattern);
        QCOMPARE(loaded.brush().color(), QColor(Qt::black));

        // A bare element reads normal font, pen width 0, invalid colour, no brush.
        QDomDocument document;
        ZQRectGraphicsItem bare;
        bare.loadXml(document.createElement("Shape"));
        QCOMPARE(bare.m_font.weight(), int(QFont::Normal));
        QCOMPARE(bare.pen().width(), 0);
        // Either result for the pen colour is accepted, so the test holds whichever way a pen with
        // no stored colour resolves.
        QVERIFY(!bare.pen().color().isValid() || bare.pen().color() == QColor(Qt::black));
        QCOMPARE(bare.brush().style(), Qt::NoBrush);
    }

    // The same expectations are run for all three rectangle-like kinds, so their shared geometry
    // and save code is checked once for each.
    void rectangleLikeGeometry_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("rect") << 0;
        QTest::newRow("ellipse") << 1;
        QTest::newRow("rounded") << 2;
    }
    void rectangleLikeGeometry()
    {
        QFETCH(int, kind);
        QScopedPointer<ZQMovableGraphicsItem> item;
        const QRectF rect(20, 10, 30, 50);  // drawn from (50, 60) to (20, 10)
        if (kind == 0)
            item.reset(new ZQRectGraphicsItem(rect));
        else if (kind == 1)
            item.reset(new ZQEllipseGraphicsItem(rect));
        else
            item.reset(new ZQRoundedRectGraphicsItem(rect));
        // The bounding rectangle keeps the top-left at (20, 10) and adds 8 to the width and
        // height: 30 becomes 38 and 50 becomes 58. The margin therefore extends only to the right
        // and bottom.
        QCOMPARE(item->boundingRect(), QRectF(20, 10, 38, 58));
        item->setPos(5, 7);  // dragged
        // Saving folds the item's position into the coordinates: left is 20+5 = 25 and top is 10+7
        // = 17, while width and height stay 30 and 50.
        const QDomElement element = roundTrip(*item);
        QCOMPARE(element.attribute("top"), QStringLiteral("17"));
        QCOMPARE(element.attribute("left"), QStringLiteral("25"));
        QCOMPARE(element.attribute("width"), QStringLiteral("30"));
        QCOMPARE(element.attribute("height"), QStringLiteral("50"));

        QScopedPointer<ZQMovableGraphicsItem> loaded;
        // The placeholder rectangle checks that loadXml replaces the geometry rather than merging
        // with it.
        if (kind == 0)
            loaded.reset(new ZQRectGraphicsItem(QRectF(1, 1, 1, 1)));
        else if (kind == 1)
            loaded.reset(new ZQEllipseGraphicsItem(QRectF(1, 1, 1, 1)));
        else
            loaded.reset(new ZQRoundedRectGraphicsItem(QRectF(1, 1, 1, 1)));
        loaded->loadXml(element);
        // A loaded item sits at position zero with the saved offset already in its rectangle, so
        // its bounding rectangle starts at (25, 17).
        QCOMPARE(loaded->pos(), QPointF(0, 0));
        QCOMPARE(loaded->boundingRect(), QRectF(25, 17, 38, 58));
    }

    // A 40x40 rectangle starts with radius 10 and saves it. An element without a radius attribute
    // is expected to reset the radius to 0, and the fractional left and width must load as reals,
    // not integers.
    void roundedRectRadius()
    {
        ZQRoundedRectGraphicsItem item(QRectF(0, 0, 40, 40));
        QCOMPARE(item.m_radius, 10);
        QCOMPARE(roundTrip(item).attribute("radius"), QStringLiteral("10"));
        QDomDocument document;
        QDomElement element = document.createElement("Shape");
        element.setAttribute("left", "1.25");
        element.setAttribute("top", "2");
        element.setAttribute("width", "3.5");
        element.setAttribute("height", "4");
        item.loadXml(element);
        QCOMPARE(item.m_radius, 0);
        QCOMPARE(item.m_rect, QRectF(1.25, 2, 3.5, 4));
    }

    void lineGeometry()
    {
        ZQLineGraphicsItem item(QLineF(1, 2, 3, 4));
        // The constructor argument does not set m_line; the line stays at zero until it is
        // assigned.
        QCOMPARE(item.m_line, QLineF(0, 0, 0, 0));
        item.m_line = QLineF(30, 40, 10, 45.5);
        // Bounds run from the smaller endpoint coordinates (10, 40). The width is |30−10| + 8 + 1
        // = 29 and the height is 5.5 + 8 + 1 = 14.5, so the fractional end Y is not rounded.
        QCOMPARE(item.boundingRect(), QRectF(10, 40, 20 + 8 + 1, 5.5 + 8 + 1));
        item.setPos(1, 1);
        const QDomElement element = roundTrip(item);
        // Saving adds the position (1, 1) to both endpoints, giving (31, 41) and (11, 46.5), and
        // loading restores exactly these values.
        QCOMPARE(element.attribute("startX"), QStringLiteral("31"));
        QCOMPARE(element.attribute("startY"), QStringLiteral("41"));
        QCOMPARE(element.attribute("endX"), QStringLiteral("11"));
        QCOMPARE(element.attribute("endY"), QStringLiteral("46.5"));
        ZQLineGraphicsItem loaded;
        loaded.loadXml(element);
        QCOMPARE(loaded.m_line, QLineF(31, 41, 11, 46.5));
    }

    // The Eraser shape is saved by name along with its white pen. The loaded path equals the
    // original translated by the position (100, 0), because the offset is folded into the stored
    // path.
    void pathAndEraser()
    {
        QPainterPath path(QPointF(1, 2));
        path.lineTo(10, 20);
        path.cubicTo(11, 21, 12, 22, 13, 23);
        ZQPathGraphicsItem item(path);
        item.m_shape = Eraser;
        item.setPen(QPen(Qt::white, 4));
        item.setPos(100, 0);
        const QDomElement element = roundTrip(item);
        QCOMPARE(element.attribute("type"), QStringLiteral("Eraser"));
        QCOMPARE(element.attribute("penColor"), QStringLiteral("rgba(255,255,255,255)"));
        ZQPathGraphicsItem loaded;
        loaded.loadXml(element);
        QCOMPARE(loaded.m_path, path.translated(100, 0));

        // An empty path is the count 0 alone.
        ZQPathGraphicsItem empty;
        // The PainterPath attribute is base64 of the serialized path; an empty path must encode as
        // four zero bytes.
        QCOMPARE(QByteArray::fromBase64(roundTrip(empty).attribute("PainterPath").toLatin1()),
            QByteArray::fromHex("00000000"));
    }

    // Each row is a malformed PainterPath payload, labelled by the problem it has. Loading any of
    // them must leave the path empty rather than partly built.
    void badPathText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("huge count") << QByteArray::fromHex("7fffffff");
        QTest::newRow("truncated element") << QByteArray::fromHex("0000000100000000");
        QTest::newRow("bad element type") << QByteArray::fromHex(
            "00000001" "00000009" "0000000000000000" "0000000000000000" "00000000" "00000000");
        QTest::newRow("element type 7") << QByteArray::fromHex(
            "00000001" "00000007" "0000000000000000" "0000000000000000" "00000000" "00000000");
        QTest::newRow("coordinate not finite") << QByteArray::fromHex(
            "00000001" "00000000" "7ff8000000000000" "0000000000000000" "00000000" "00000000");
        QTest::newRow("curve without data") << QByteArray::fromHex(
            "00000002" "00000000" "0000000000000000" "0000000000000000"
            "00000002" "0000000000000000" "0000000000000000" "00000000" "00000000");
        QTest::newRow("not base64") << QByteArray("!!!");
    }
    void badPathText()
    {
        QFETCH(QByteArray, bytes);
        QDomDocument document;
        QDomElement element = document.createElement("Shape");
        element.setAttribute("PainterPath", QString::fromLatin1(bytes.toBase64()));
        ZQPathGraphicsItem item;
        item.loadXml(element);
        // A rejected payload must leave no elements behind, not a partial path.
        QVERIFY(item.m_path.elementCount() == 0);
        QImage image(20, 20, QImage::Format_ARGB32);
        QPainter painter(&image);
        // Painting with the rejected path is part of the test: paint must run on it without
        // failing, even with a null option and widget.
        item.paint(&painter, nullptr, nullptr);
    }

    void textItem()
    {
        // The constructor's string is not used as the text, which starts empty. The type 65539 is
        // QGraphicsItem::UserType plus 3.
        ZQTextGraphicsItem item(QStringLiteral("ignored"));
        QCOMPARE(item.text(), QString());
        QCOMPARE(item.type(), 65539);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(20);
        item.m_font = font;
        item.setStartPoint(QPointF(40, 30));
        item.setEndPoint(QPointF(10, 50));
        const QFontMetrics metrics(font);
        const int space = metrics.horizontalAdvance(' ');
        item.setText(QStringLiteral("Hello"));
        // The box starts at (10, 30), taking the smaller x and y of the two points. Its width is
        // the text advance plus ten spaces and its height is the line height plus 14, so the end
        // point does not affect the size.
        QCOMPARE(item.boundingRect(), QRectF(10, 30, metrics.horizontalAdvance("Hello") + 10 * space,
            metrics.height() + 14));
        item.setText(QStringLiteral("ab\nwider line"));
        // For multi-line text, the width follows the widest line and the height adds one line
        // height for each line.
        QCOMPARE(item.boundingRect().width(), qreal(metrics.horizontalAdvance("wider line") + 10 * space));
        QCOMPARE(item.boundingRect().height(), qreal(metrics.height() * 2 + 14));

        const QDomElement element = roundTrip(item);
        QCOMPARE(element.tagName(), QStringLiteral("Text"));
        QCOMPARE(element.attribute("type"), QStringLiteral("Text"));
        QCOMPARE(element.attribute("left"), QStringLiteral("10"));
        QCOMPARE(element.attribute("top"), QStringLiteral("30"));
        ZQTextGraphicsItem loaded;
        loaded.loadXml(element);
        QCOMPARE(loaded.text(), QStringLiteral("ab\nwider line"));
        QCOMPARE(loaded.startPoint(), QPointF(10, 30));
        // Only the start point and text are restored; the loaded end point is recomputed as the
        // start plus the bounding size.
        QCOMPARE(loaded.endPoint(), QPointF(10, 30) + QPointF(item.boundingRect().width(), item.boundingRect().height()));
    }
};

QTEST_MAIN(TestLabelItems)
#include "tst_labelitems.moc"

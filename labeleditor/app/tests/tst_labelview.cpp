/*
 * Tests the label view on its own. It checks that the view is sized to the label at 8 dots per mm,
 * and that it keeps a separate picture that brush fills paint over and scene items are drawn on
 * top of. It also checks that a font set on the view reaches its scene, and that deleting the view
 * deletes its scene and the scene's items.
 */
#include <QtTest>

#include <QGraphicsRectItem>
#include <QPointer>
#include <QTextEdit>

#include "ZQGraphicsScene.h"
#include "ZQLabelGraphicsView.h"

namespace {

// Stops at the first pixel of another colour. An empty image passes.
bool allPixels(const QImage &image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != colour)
                return false;
    return true;
}

// Counts only pure black pixels, so grey edges do not count.
int blackPixelsInRow(const QImage &image, int y)
{
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += image.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
    return count;
}

} // namespace

// The label view: one pixel per dot, sized to the label, its own picture behind the items.
class TestLabelView : public QObject
{
    Q_OBJECT
private slots:
    void startsAt56By40WithAWhitePictureAndTheScene()
    {
        ZQLabelGraphicsView view;
        // The default is 448 x 320 dots, which is 56 x 40 mm at 8 dots per mm.
        QCOMPARE(view.geometry(), QRect(0, 0, 448, 320));
        QCOMPARE(view.viewport()->minimumSize(), QSize(448, 320));
        QCOMPARE(view.viewport()->maximumSize(), QSize(448, 320));
        QCOMPARE(view.styleSheet(), QString("padding:0px;border:0px"));
        // 1 is the value of Qt::SolidPattern.
        QCOMPARE(view.currentBrushStyle(), 1);

        ZQGraphicsScene *scene = view.labelScene();
        QVERIFY(scene);
        QCOMPARE(view.scene(), scene);
        // The scene has no parent, yet the destruction test shows that the view still deletes it.
        QVERIFY(!scene->parent());
        QCOMPARE(scene->sceneRect(), QRectF(0, 0, 448, 320));
        auto *editor = view.findChild<QTextEdit *>();
        QVERIFY(editor);
        QVERIFY(editor->isHidden());

        // The picture is 1024 dots wider and taller than the view: 448 + 1024 by 320 + 1024.
        QCOMPARE(view.image().size(), QSize(1472, 1344));
        QCOMPARE(view.image().format(), QImage::Format_ARGB32);
        QVERIFY(allPixels(view.image(), qRgb(255, 255, 255)));
    }

    void labelSize_data()
    {
        QTest::addColumn<int>("widthMm");
        QTest::addColumn<int>("heightMm");
        QTest::newRow("default label") << 56 << 40;
        QTest::newRow("narrow and tall") << 30 << 140;
        QTest::newRow("smallest") << 30 << 15;
    }
    void labelSize()
    {
        QFETCH(int, widthMm);
        QFETCH(int, heightMm);
        ZQLabelGraphicsView view;
        view.setLabelSize(widthMm, heightMm);
        const QSize dots(widthMm * 8, heightMm * 8);
        QCOMPARE(view.geometry(), QRect(QPoint(0, 0), dots));
        QCOMPARE(view.viewport()->minimumSize(), dots);
        QCOMPARE(view.viewport()->maximumSize(), dots);
        QCOMPARE(view.labelScene()->sceneRect(), QRectF(QPointF(0, 0), QSizeF(dots)));
        // The picture keeps the size it was made with.
        QCOMPARE(view.image().size(), QSize(1472, 1344));
    }

    void pictureIsMadeFromTheViewSizeAtThatTime()
    {
        ZQLabelGraphicsView view;
        view.setLabelSize(30, 140);
        view.resetLabelImage();
        // 30 x 140 mm is 240 x 1120 dots, and adding 1024 to each gives 1264 x 2144.
        QCOMPARE(view.image().size(), QSize(1264, 2144));
        // A later size leaves the picture alone.
        view.setLabelSize(56, 40);
        QCOMPARE(view.image().size(), QSize(1264, 2144));
    }

    void fillPaintsOverClearWipes()
    {
        ZQLabelGraphicsView view;
        view.setBrushStyle(Qt::VerPattern);
        view.fillLabelImage();
        const QImage vertical = view.image();
        QVERIFY(blackPixelsInRow(vertical, 1) > 0);
        QVERIFY(blackPixelsInRow(vertical, 1) < vertical.width());

        // Horizontal lines go over the vertical ones without clearing them.
        view.setBrushStyle(Qt::HorPattern);
        view.fillLabelImage();
        const QImage both = view.image();
        int fullRows = 0;
        // In the first 16 rows, a row the horizontal pattern fills is black from edge to edge.
        // Every other row must keep exactly the black count the vertical pattern gave it.
        for (int y = 0; y < 16; ++y) {
            const int black = blackPixelsInRow(both, y);
            if (black == both.width())
                ++fullRows;
            else
                QCOMPARE(black, blackPixelsInRow(vertical, y));
        }
        QVERIFY(fullRows > 0);
        QVERIFY(fullRows < 16);

        // NoBrush wipes the picture to white instead of painting nothing.
        view.setBrushStyle(Qt::NoBrush);
        view.fillLabelImage();
        QVERIFY(allPixels(view.image(), qRgb(255, 255, 255)));

        view.setBrushStyle(Qt::SolidPattern);
        view.fillLabelImage();
        QVERIFY(allPixels(view.image(), qRgb(0, 0, 0)));
    }

    void pictureIsPaintedBehindTheItems()
    {
        ZQLabelGraphicsView view;
        view.setLabelSize(56, 40);
        view.setBrushStyle(Qt::SolidPattern);
        view.fillLabelImage();
        auto *item = new QGraphicsRectItem(0, 0, 40, 40);
        item->setBrush(Qt::white);
        item->setPen(Qt::NoPen);
        view.labelScene()->addItem(item);
        const QImage shown = view.viewport()->grab().toImage();
        QCOMPARE(shown.size(), QSize(448, 320));
        // The white item covers only (0, 0) to (40, 40). Elsewhere the black picture shows
        // through, so it is painted behind the items.
        QCOMPARE(QColor(shown.pixel(200, 200)), QColor(Qt::black));
        QCOMPARE(QColor(shown.pixel(10, 10)), QColor(Qt::white));
    }

    void textFontReachesTheScene()
    {
        ZQLabelGraphicsView view;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(23);
        font.setItalic(true);
        view.setTextFont(font);
        QCOMPARE(view.textFont(), font);
        QCOMPARE(view.labelScene()->textFont(), font);
    }

    void destructionTakesTheSceneAndItsItems()
    {
        auto *view = new ZQLabelGraphicsView;
        // QPointer becomes null when the scene is destroyed, which shows the view's deletion took
        // it.
        QPointer<ZQGraphicsScene> scene = view->labelScene();
        auto *group = new QGraphicsRectItem(0, 0, 10, 10);
        new QGraphicsRectItem(0, 0, 5, 5, group); // a child goes with its parent
        scene->addItem(group);
        scene->addRect(20, 20, 10, 10);
        delete view;
        QVERIFY(scene.isNull());
    }
};

QTEST_MAIN(TestLabelView)
#include "tst_labelview.moc"

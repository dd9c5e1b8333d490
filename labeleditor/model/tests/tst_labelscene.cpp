/*
 * Drives ZQGraphicsScene with synthetic mouse, double-click and wheel events. It checks the
 * drawing tools, dragging with the cursor, the delete tool, undo and redo, placing data fields in
 * theLabelBlock, editing text through an attached QTextEdit, and cutting a block out of the
 * canvas. The scene reads the globals theLabelBlock, theQrBlock, theLabelImage, currentLayer and
 * cursorToolActive, and QTest runs init before each test so that every test starts from the same
 * block on layer 0. Tools are chosen with setCurrentShape together with setCursorToolActive; on
 * layer 1, clicks place data fields instead of acting on drawn items.
 */
#include <QtTest>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QTextEdit>
#include <QUndoStack>
#include <cstring>

#include "LabelRecords.h"
#include "ZQCanvasGraphicsItem.h"
#include "ZQComponGraphicsItem.h"
#include "ZQGraphicsScene.h"
#include "ZQPixmapGraphicsItem.h"
#include "ZQRectGraphicsItem.h"
#include "ZQSelectRectGraphicsItem.h"
#include "ZQTextGraphicsItem.h"

namespace {
// Builds a single scene mouse event and sends it synchronously. A move carries no button but keeps
// it held, and a release holds nothing. Any negative last.x means the last position equals point,
// and accepted is cleared so the scene's handlers decide on it.
void mouse(QGraphicsScene &scene, QEvent::Type type, QPointF point, Qt::MouseButton button,
    QPointF last = QPointF(-1, -1))
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(point);
    event.setLastScenePos(last.x() < 0 ? point : last);
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
    Qt::MouseButtons held = type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button);
    event.setButtons(held);
    event.setButtonDownScenePos(button, point);
    event.setAccepted(false);
    QCoreApplication::sendEvent(&scene, &event);
}

// A left-button gesture from `from` to `to` through the middle.
void drag(QGraphicsScene &scene, QPointF from, QPointF to)
{
    mouse(scene, QEvent::GraphicsSceneMousePress, from, Qt::LeftButton);
    // Moving in two steps through the midpoint chains each move's last position to the one before
    // it, so handlers that use the difference between events see a continuous drag.
    const QPointF middle = (from + to) / 2;
    mouse(scene, QEvent::GraphicsSceneMouseMove, middle, Qt::LeftButton, from);
    mouse(scene, QEvent::GraphicsSceneMouseMove, to, Qt::LeftButton, middle);
    // The release is at the final point, where the scene decides whether the drawn shape is kept.
    mouse(scene, QEvent::GraphicsSceneMouseRelease, to, Qt::LeftButton, to);
}

template <typename T>
QList<T *> itemsOf(QGraphicsScene &scene, int type)
{
    // The cast is unchecked, so type must be one that among the scene's items only T returns.
    QList<T *> found;
    for (QGraphicsItem *item : scene.items())
        if (item->type() == type)
            found.append(static_cast<T *>(item));
    return found;
}
}

class TestLabelScene : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The globals hold across test functions, so they are reset here; otherwise block fields,
        // the layer or the tool left by one test would change the next.
        std::memset(&theLabelBlock, 0, sizeof theLabelBlock);
        theLabelBlock.kind = 6;
        theLabelBlock.width = 480;
        theLabelBlock.height = 320;
        theQrBlock = defaultQrBlock();
        theLabelImage = QImage();
        currentLayer = 0;
        cursorToolActive = true;
    }

    // Each drag starts at (100, 100). The rectangle rows repeat the squared-length limit of 100,
    // and the path rows repeat the 3x3 limit: a 4x3 extent is kept and 3x3 is not. A text click
    // with no size is still kept.
    void drawnShapeKeptOnlyPastSizeTest_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<bool>("kept");
        QTest::newRow("rect click") << int(Rect) << QPointF(100, 100) << false;
        QTest::newRow("rect short") << int(Rect) << QPointF(109, 104) << false;
        QTest::newRow("rect") << int(Rect) << QPointF(110, 100) << true;
        QTest::newRow("ellipse") << int(EllipseFill) << QPointF(150, 160) << true;
        QTest::newRow("line") << int(Line) << QPointF(150, 160) << true;
        QTest::newRow("rounded") << int(RoundedRect) << QPointF(50, 60) << true;
        QTest::newRow("path") << int(Path) << QPointF(104, 103) << true;
        QTest::newRow("tiny path") << int(Path) << QPointF(103, 103) << false;
        QTest::newRow("text click") << int(Text) << QPointF(100, 100) << true;
    }
    void drawnShapeKeptOnlyPastSizeTest()
    {
        QFETCH(int, tool);
        QFETCH(QPointF, to);
        QFETCH(bool, kept);
        ZQGraphicsScene scene;
        scene.setCurrentShape(SHAPE(tool));
        // With the cursor tool off, a left press starts drawing the current shape instead of
        // selecting.
        scene.setCursorToolActive(false);
        drag(scene, QPointF(100, 100), to);
        QCOMPARE(scene.items().size(), kept ? 1 : 0);
        // Only a kept shape pushes an undo command; a discarded one leaves neither an item nor a
        // command.
        QCOMPARE(scene.undoStack()->count(), kept ? 1 : 0);
        QVERIFY(!scene.drawingItem());
        if (kept) {
            auto *item = static_cast<ZQMovableGraphicsItem *>(scene.items().first());
            QCOMPARE(int(item->m_shape), tool);
            QVERIFY(item->m_selected);
            // A newly kept shape is selected at once, both by its own flag and as the scene's
            // selected item.
            QCOMPARE(scene.selectedItem(), static_cast<QGraphicsItem *>(item));
        }
    }

    void rectangleGeometryAndFill()
    {
        ZQGraphicsScene scene;
        scene.setPenWidth(3);
        scene.setBrushStyle(Qt::Dense2Pattern);
        scene.setCurrentShape(RectFill);
        scene.setCursorToolActive(false);
        // Dragging backwards still produces a normalized rectangle from (20, 10) with size 30x50.
        // The pen width and brush style come from the scene's settings at the time of drawing.
        drag(scene, QPointF(50, 60), QPointF(20, 10));
        auto rects = itemsOf<ZQRectGraphicsItem>(scene, MovableItemType);
        QCOMPARE(rects.size(), 1);
        QCOMPARE(rects[0]->m_rect, QRectF(20, 10, 30, 50));
        QCOMPARE(rects[0]->pen().width(), 3);
        QCOMPARE(rects[0]->brush().style(), Qt::Dense2Pattern);
        QCOMPARE(rects[0]->zValue(), 0.0);
    }

    void rightPressDiscardsDrawing()
    {
        ZQGraphicsScene scene;
        scene.setCurrentShape(Rect);
        scene.setCursorToolActive(false);
        mouse(scene, QEvent::GraphicsSceneMousePress, QPointF(10, 10), Qt::LeftButton);
        mouse(scene, QEvent::GraphicsSceneMouseMove, QPointF(80, 80), Qt::LeftButton);
        // The shape is in the scene while it is being dragged, before any release.
        QCOMPARE(scene.items().size(), 1);
        // A right press during drawing removes the unfinished item, so the later left release has
        // nothing to keep and pushes no command.
        mouse(scene, QEvent::GraphicsSceneMousePress, QPointF(80, 80), Qt::RightButton);
        QCOMPARE(scene.items().size(), 0);
        mouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(80, 80), Qt::LeftButton);
        QCOMPARE(scene.undoStack()->count(), 0);
    }

    void cursorDragsItemOfCurrentLayerOnly()
    {
        ZQGraphicsScene scene;
        QSignalSpy resized(&scene, &ZQGraphicsScene::itemResized);
        QSignalSpy selected(&scene, &ZQGraphicsScene::selectItemChanged);
        scene.setCurrentShape(Rect);
        scene.setCursorToolActive(false);
        drag(scene, QPointF(10, 10), QPointF(60, 60));
        auto *item = scene.items().first();
        scene.setCurrentShape(Cursor);
        scene.setCursorToolActive(true);
        // The press at (30, 30) hits the rectangle drawn from 10 to 60, and the drag moves it by
        // exactly (5, 7). Only the drawing layer allows this.
        drag(scene, QPointF(30, 30), QPointF(35, 37));
        QCOMPARE(item->pos(), QPointF(5, 7));
        QVERIFY(resized.count() > 0);
        QCOMPARE(selected.count(), 1);

        currentLayer = 1;  // data-field layer: the drawn item neither moves nor gets selected
        drag(scene, QPointF(30, 30), QPointF(40, 40));
        QCOMPARE(item->pos(), QPointF(5, 7));
        // On layer 1, a press on the drawn item neither moves it nor changes the selection, and no
        // new selection signal is sent.
        QCOMPARE(selected.count(), 1);
        QVERIFY(!scene.selectedItem());
    }

    void undoRedoDrawnItem()
    {
        ZQGraphicsScene scene;
        scene.setCurrentShape(Rect);
        scene.setCursorToolActive(false);
        drag(scene, QPointF(10, 10), QPointF(60, 60));
        QGraphicsItem *item = scene.items().first();
        scene.setCurrentShape(Cursor);
        scene.setCursorToolActive(true);
        drag(scene, QPointF(30, 30), QPointF(40, 40));
        QCOMPARE(item->pos(), QPointF(10, 10));
        // A single undo already removes the item, so the cursor drag did not push its own command
        // ahead of the drawing.
        scene.undoStack()->undo();
        QCOMPARE(scene.items().size(), 0);
        scene.undoStack()->redo();
        QCOMPARE(scene.items().size(), 1);
        // Redo puts the item back at the position it had when drawn, not where it was dragged.
        QCOMPARE(item->pos(), QPointF(0, 0));  // back where it was drawn
    }

    void deleteToolAndUndoAfterDeletion()
    {
        ZQGraphicsScene scene;
        scene.setCursorToolActive(false);
        scene.setCurrentShape(Rect);
        drag(scene, QPointF(10, 10), QPointF(60, 60));
        scene.setCurrentShape(Ellipse);
        drag(scene, QPointF(200, 200), QPointF(260, 260));
        QCOMPARE(scene.undoStack()->count(), 2);

        scene.setCurrentShape(Delete);
        // With the delete tool, a press on the rectangle removes it and pushes a third command.
        mouse(scene, QEvent::GraphicsSceneMousePress, QPointF(30, 30), Qt::LeftButton);
        mouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(30, 30), Qt::LeftButton);
        QCOMPARE(scene.items().size(), 1);
        QCOMPARE(scene.undoStack()->count(), 3);
        scene.undoStack()->undo();  // the delete step: the item stays deleted
        QCOMPARE(scene.items().size(), 1);
        scene.undoStack()->undo();  // the ellipse
        QCOMPARE(scene.items().size(), 0);
        // Undoing the rectangle's creation after it was deleted must cope with the missing item
        // and change nothing.
        scene.undoStack()->undo();  // the deleted rectangle: nothing to touch
        QCOMPARE(scene.items().size(), 0);
        scene.undoStack()->redo();
        // Redo of the rectangle's creation likewise leaves it deleted, and the next redo brings
        // only the ellipse back.
        QCOMPARE(scene.items().size(), 0);
        scene.undoStack()->redo();
        QCOMPARE(scene.items().size(), 1);
    }

    void undoAfterSceneCleared()
    {
        ZQGraphicsScene scene;
        scene.setCursorToolActive(false);
        scene.setCurrentShape(Line);
        drag(scene, QPointF(10, 10), QPointF(60, 60));
        drag(scene, QPointF(100, 10), QPointF(160, 60));
        scene.undoStack()->undo();  // one line held only by its command
        scene.clear();              // New: the other line is deleted with the label
        // This undo targets the line that clear() deleted and must not touch it. Redo then skips
        // that line and restores the one undone earlier, which only its command was holding.
        scene.undoStack()->undo();
        QCOMPARE(scene.items().size(), 0);
        scene.undoStack()->redo();
        scene.undoStack()->redo();  // the undone line comes back into the label shown
        QCOMPARE(scene.items().size(), 1);
    }

    void deleteToolSparesFieldsAndCanvas()
    {
        ZQGraphicsScene scene;
        auto *canvas = new ZQCanvasGraphicsItem;
        canvas->setLabelSize(480, 320);
        // The canvas sits below the drawn items at z −1, and the delete presses below must leave
        // it in place.
        canvas->setZValue(-1);
        scene.addItem(canvas);
        currentLayer = 1;
        scene.setPartName(PartWeight);
        scene.setCurrentShape(Component);
        scene.setCursorToolActive(false);
        // A zero-length drag on layer 1 with the Component tool places the weight field at (40,
        // 50).
        drag(scene, QPointF(40, 50), QPointF(40, 50));
        QVERIFY(scene.componentItem(PartWeight));
        scene.setCurrentShape(Delete);
        mouse(scene, QEvent::GraphicsSceneMousePress, QPointF(45, 55), Qt::LeftButton);
        // Delete presses on a data field and on the canvas remove neither and push no command.
        mouse(scene, QEvent::GraphicsSceneMousePress, QPointF(400, 300), Qt::LeftButton);
        QVERIFY(scene.componentItem(PartWeight));
        QVERIFY(scene.canvasItem());
        QCOMPARE(scene.undoStack()->count(), 0);

        auto *picture = new ZQPixmapGraphicsItem(QPixmap(20, 20));
        scene.addItem(picture);
        picture->setPos(300, 10);
        // Even on layer 1, a picture item under a delete press is removed.
        mouse(scene, QEvent::GraphicsSceneMousePress, QPointF(305, 15), Qt::LeftButton);
        QVERIFY(!scene.items().contains(picture));
    }

    void placingDataFields()
    {
        ZQGraphicsScene scene;
        QSignalSpy added(&scene, &ZQGraphicsScene::addComponent);
        QSignalSpy removed(&scene, &ZQGraphicsScene::delComponent);
        QSignalSpy recovered(&scene, &ZQGraphicsScene::cursorRecovery);
        currentLayer = 1;
        scene.setCursorToolActive(false);
        scene.setCurrentShape(Component);
        scene.setPartName(PartWeight);
        // Placement truncates the position from (40.7, 50.2) to (40, 50) and writes it into
        // theLabelBlock along with the field's default font, flags and character count.
        drag(scene, QPointF(40.7, 50.2), QPointF(41, 51));
        const TPart &weight = theLabelBlock.parts[PartWeight];
        QCOMPARE(int(weight.placed), 1);
        QCOMPARE(int(weight.x), 40);
        QCOMPARE(int(weight.y), 50);
        QCOMPARE(int(weight.font), 2);
        QCOMPARE(int(weight.flags), 1);
        QCOMPARE(int(weight.chars), 8);
        QCOMPARE(added.count(), 1);
        QCOMPARE(recovered.count(), 1);
        // Placing a data field sends addComponent and cursorRecovery once each but pushes no undo
        // command.
        QCOMPARE(scene.undoStack()->count(), 0);
        auto *item = static_cast<ZQComponGraphicsItem *>(scene.componentItem(PartWeight));
        QVERIFY(item);
        QCOMPARE(item->objectName(), QStringLiteral("Component3"));
        QCOMPARE(item->pos(), QPointF(40, 50));
        QCOMPARE(item->zValue(), 5.0);
        QCOMPARE(item->m_text, QStringLiteral("12345kg"));
        // The width is the character count times the font's width: 8 × fontCharWidth(2) = 8 × 16 =
        // 128.
        QCOMPARE(item->m_width, 8.0 * 16);  // 8 characters of font 2
        QCOMPARE(item->m_height, 32.0);

        // Placing it again does nothing.
        drag(scene, QPointF(100, 100), QPointF(100, 100));
        QCOMPARE(added.count(), 1);

        // A right press while placing leaves the field free to place again.
        scene.setPartName(PartMessage1);
        // The left press alone marks the field as placed, before any release.
        mouse(scene, QEvent::GraphicsSceneMousePress, QPointF(70, 90), Qt::LeftButton);
        QCOMPARE(int(theLabelBlock.parts[PartMessage1].placed), 1);
        QCOMPARE(int(theLabelBlock.parts[PartMessage1].x), 0);  // chars -1 starts at x 0
        // A right press before release undoes the placement: placed goes back to 0, the item is
        // removed and delComponent is sent.
        mouse(scene, QEvent::GraphicsSceneMousePress, QPointF(70, 90), Qt::RightButton);
        QCOMPARE(int(theLabelBlock.parts[PartMessage1].placed), 0);
        QVERIFY(!scene.componentItem(PartMessage1));
        QCOMPARE(removed.count(), 1);
        drag(scene, QPointF(70, 90), QPointF(70, 90));
        QCOMPARE(int(theLabelBlock.parts[PartMessage1].placed), 1);

        // Removing the item also clears placed in theLabelBlock.
        scene.removeComponentItem(PartWeight);
        QCOMPARE(int(weight.placed), 0);
        QVERIFY(!scene.componentItem(PartWeight));
    }

    void toolChangeRemovesEmptyTexts()
    {
        ZQGraphicsScene scene;
        QTextEdit editor;
        scene.setTextEditor(&editor);
        scene.setCursorToolActive(false);
        scene.setCurrentShape(Text);
        // A click with the text tool creates an empty text item and shows the editor; editing the
        // editor then writes into that item.
        drag(scene, QPointF(10, 10), QPointF(10, 10));
        QCOMPARE(itemsOf<ZQTextGraphicsItem>(scene, TextItemType).size(), 1);
        QVERIFY(editor.isVisibleTo(nullptr) || !editor.isHidden());
        editor.setPlainText(QStringLiteral("Hi"));
        QCOMPARE(itemsOf<ZQTextGraphicsItem>(scene, TextItemType).first()->text(), QStringLiteral("Hi"));
        drag(scene, QPointF(100, 100), QPointF(100, 100));
        QCOMPARE(itemsOf<ZQTextGraphicsItem>(scene, TextItemType).size(), 2);
        // Changing the tool removes every text item whose text is still empty, so only the one
        // holding "Hi" remains.
        scene.setCurrentShape(Rect);
        const auto texts = itemsOf<ZQTextGraphicsItem>(scene, TextItemType);
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts.first()->text(), QStringLiteral("Hi"));
        // The test relies on this edit reaching no item, since the empty item it was attached to
        // has been deleted.
        editor.setPlainText(QStringLiteral("after"));  // the removed item is no longer edited
    }

    void textEditingStickAndZoom()
    {
        ZQGraphicsScene scene;
        QWidget host;
        QTextEdit editor(&host);
        scene.setTextEditor(&editor);
        // Attaching the editor hides it until a text item is double-clicked.
        QVERIFY(editor.isHidden());
        auto *text = new ZQTextGraphicsItem;
        text->setStartPoint(QPointF(40, 30));
        text->setText(QStringLiteral("abc"));
        scene.addItem(text);

        currentLayer = 1;  // data-field layer: a double click does not edit
        QGraphicsSceneMouseEvent twice(QEvent::GraphicsSceneMouseDoubleClick);
        twice.setScenePos(QPointF(45, 35));
        twice.setButton(Qt::LeftButton);
        twice.setButtons(Qt::LeftButton);
        QCoreApplication::sendEvent(&scene, &twice);
        QVERIFY(editor.isHidden());

        currentLayer = 0;
        // The same event object is sent again, so its accepted flag is cleared so that the scene
        // handles it as new.
        twice.setAccepted(false);
        QCoreApplication::sendEvent(&scene, &twice);
        QVERIFY(!editor.isHidden());
        const QRectF rect = text->sceneBoundingRect();
        // The editor is placed 4 pixels left of and above the text start (40, 30) and sized to the
        // text's scene bounding rectangle.
        QCOMPARE(editor.pos(), QPoint(36, 26));
        QCOMPARE(editor.size(), QSize(int(rect.width()), int(rect.height())));
        QCOMPARE(editor.toPlainText(), QStringLiteral("abc"));
        editor.setPlainText(QStringLiteral("abcd"));
        QCOMPARE(text->text(), QStringLiteral("abcd"));
        scene.deselectAllItems();
        // Deselecting hides the editor and detaches it, so later edits no longer reach the item.
        QVERIFY(editor.isHidden());
        editor.setPlainText(QStringLiteral("not copied"));
        QCOMPARE(text->text(), QStringLiteral("abcd"));

        // Click selects it; stick brings it forward; the wheel zooms it.
        mouse(scene, QEvent::GraphicsSceneMousePress, QPointF(45, 35), Qt::LeftButton);
        QCOMPARE(scene.selectedItem(), static_cast<QGraphicsItem *>(text));
        scene.stickItem();
        scene.stickItem();
        // Each stickItem call raises the selected item by one, so two calls take it from 0 to 2.
        QCOMPARE(text->zValue(), 2.0);
        QGraphicsSceneWheelEvent wheel(QEvent::GraphicsSceneWheel);
        wheel.setDelta(120);
        QCoreApplication::sendEvent(&scene, &wheel);
        // Each wheel notch of 120 changes the selected item's scale by 0.02: one notch up gives
        // 1.02, and two down from there give 0.98.
        QCOMPARE(text->scale(), 1.02);
        wheel.setDelta(-120);
        QCoreApplication::sendEvent(&scene, &wheel);
        QCoreApplication::sendEvent(&scene, &wheel);
        QCOMPARE(text->scale(), 0.98);
    }

    void selectBlockLeavesWhiteHole()
    {
        ZQGraphicsScene scene;
        QSignalSpy switched(&scene, &ZQGraphicsScene::switchOnSelectItem);
        QPixmap picture(480, 320);
        picture.fill(Qt::black);
        auto *canvas = new ZQCanvasGraphicsItem(picture);
        canvas->setLabelSize(480, 320);
        scene.addItem(canvas);
        scene.setCurrentShape(SelectBlock);
        scene.setCursorToolActive(false);
        // Dragging from (10, 20) to (50, 40) cuts a 40x20 image out of the black canvas. The
        // canvas fills that area with white, so (15, 25) inside it turns white while (5, 25)
        // outside stays black.
        drag(scene, QPointF(10, 20), QPointF(50, 40));
        const auto blocks = itemsOf<ZQSelectRectGraphicsItem>(scene, MovableItemType);
        QCOMPARE(blocks.size(), 1);
        QCOMPARE(blocks[0]->m_image.size(), QSize(40, 20));
        QCOMPARE(blocks[0]->m_image.pixelColor(5, 5), QColor(Qt::black));
        const QImage hole = canvas->m_pixmap.toImage();
        QCOMPARE(hole.pixelColor(15, 25), QColor(Qt::white));
        QCOMPARE(hole.pixelColor(5, 25), QColor(Qt::black));
        // After the cut, the scene switches back to the cursor tool, sets the global
        // cursorToolActive, and sends switchOnSelectItem once.
        QCOMPARE(int(scene.currentShape()), int(Cursor));
        QVERIFY(cursorToolActive);
        QCOMPARE(switched.count(), 1);
    }
};

QTEST_MAIN(TestLabelScene)
#include "tst_labelscene.moc"

#pragma once
#include <QColor>
#include <QList>
#include <QString>

class QDomElement;
class QGraphicsItem;
class QGraphicsScene;

// Drawing tools of the editor and the kind of item each one makes.
enum SHAPE : int {
    Rect = 0,
    RectFill = 1,
    Polygon = 2,
    Path = 3,
    Ellipse = 4,
    EllipseFill = 5,
    Line = 6,
    RoundedRect = 7,
    RoundedRectFill = 8,
    Arrows = 9,
    Text = 10,
    Pixmap = 11,
    Barcode = 12,
    Component = 13,
    Eraser = 14,
    Cursor = 15,
    SelectBlock = 16,
    Delete = 17,
};

// Item type values; 65537..65539 form the "shape" family.
enum LabelItemType {
    ShapeItemType = 65537,
    MovableItemType = 65538,
    TextItemType = 65539,
    PixmapItemType = 65541,
    CanvasItemType = 65547,
};

inline bool isShapeFamily(int type) { return type >= ShapeItemType && type <= TextItemType; }

// Editing state owned by the main window and read by the items' mouse handlers.
extern int currentLayer;       // 0 background layer, 1 data-field layer
extern bool cursorToolActive;  // true while the Cursor tool is active

QString shapeName(SHAPE shape);
// Reads the "type" attribute; anything unknown reads as Cursor.
SHAPE readShapeType(const QDomElement &element);
QString colorToRgbaText(const QColor &color);
QColor rgbaTextToColor(const QString &text);
// The scene's items from the bottom of the stack to its top, whatever index
// the scene uses: items of equal z stack in the order they were added.
QList<QGraphicsItem *> itemsBottomUp(const QGraphicsScene *scene);

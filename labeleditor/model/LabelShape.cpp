/*
 * Maps drawing tools to and from the names stored in label files, converts colours to and from
 * "rgba(r,g,b,a)" text, and lists a scene's items in stacking order. It also defines the two
 * editing globals the header declares. shapeName and readShapeType share the kShapeNames table,
 * which is indexed by SHAPE value, so the table's order must match the enum.
 */
#include "LabelShape.h"

#include <QDomElement>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <vector>

// Starts on the background layer with the Cursor tool active.
int currentLayer = 0;
bool cursorToolActive = true;

namespace {
// Entry 0 is Rect and entry 17 is Delete, so a new tool's name must go in at its enum position.
const char *const kShapeNames[] = {
    "Rect", "RectFill", "Polygon", "Path", "Ellipse", "EllipseFill", "Line",
    "RoundedRect", "RoundedRectFill", "Arrows", "Text", "Pixmap", "Barcode",
    "Component", "Eraser", "Cursor", "SelectBlock", "Delete"};
}

QString shapeName(SHAPE shape)
{
    const int value = int(shape);
    // A value outside the table, such as a number cast from a file, gives "Undefine" instead of
    // reading past the end.
    if (value < 0 || value >= int(sizeof kShapeNames / sizeof kShapeNames[0]))
        return QStringLiteral("Undefine");
    return QString::fromLatin1(kShapeNames[value]);
}

SHAPE readShapeType(const QDomElement &element)
{
    const QString type = element.attribute(QStringLiteral("type"), QStringLiteral("Undefine"));
    // Only these tools come back from a file: Component, Cursor and Delete are never matched, and
    // a missing attribute defaults to "Undefine", which matches nothing.
    static const SHAPE readable[] = {Rect, RectFill, Polygon, Path, Ellipse, EllipseFill, Line,
        RoundedRect, RoundedRectFill, Arrows, Text, Pixmap, Barcode, Eraser, SelectBlock};
    for (SHAPE shape : readable) {
        if (type == shapeName(shape))
            return shape;
    }
    return Cursor;
}

QString colorToRgbaText(const QColor &color)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

QColor rgbaTextToColor(const QString &text)
{
    if (text.isEmpty())
        return QColor();
    // Accepts the text with or without the "rgba(" prefix and closing parenthesis. Example:
    // "rgba(300, 10, x)" splits into "300", " 10" and " x", giving red 255, green 10 and blue 0,
    // and alpha 0 because the missing fourth part stays 0.
    const int open = text.indexOf(QLatin1Char('('));
    QString inner = open >= 0 ? text.mid(open + 1) : text;
    const int close = inner.indexOf(QLatin1Char(')'));
    if (close >= 0)
        inner.truncate(close);
    const QStringList parts = inner.split(QLatin1Char(','));
    int values[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4 && i < parts.size(); ++i) {
        bool ok = false;
        const int v = parts.at(i).trimmed().toInt(&ok);
        values[i] = ok ? qBound(0, v, 255) : 0;
    }
    return QColor(values[0], values[1], values[2], values[3]);
}

QList<QGraphicsItem *> itemsBottomUp(const QGraphicsScene *scene)
{
    if (!scene)
        return {};
    // A scene without an index hands out its items in no set order, whatever
    // order is asked for; only the query by area sorts them as they are
    // painted. It leaves out items not shown: those go on top of their level.
    const QRectF everywhere = scene->itemsBoundingRect().united(scene->sceneRect()).adjusted(-1, -1, 1, 1);
    const QList<QGraphicsItem *> painted = scene->items(everywhere, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder);
    QHash<const QGraphicsItem *, int> rank;
    for (int i = 0; i < painted.size(); ++i)
        rank.insert(painted.at(i), i);
    const QList<QGraphicsItem *> listed = scene->items();
    std::vector<QGraphicsItem *> items(listed.cbegin(), listed.cend());
    std::stable_sort(items.begin(), items.end(), [&rank](const QGraphicsItem *a, const QGraphicsItem *b) {
        // The top-level item's z decides, so a child sorts with its parent's level and not by its
        // own z.
        const qreal za = a->topLevelItem()->zValue();
        const qreal zb = b->topLevelItem()->zValue();
        if (za != zb)
            return za < zb;
        // Items absent from the painted list rank INT_MAX, so they sort after every painted item
        // of the same z, and stable_sort keeps their scene order among themselves.
        return rank.value(a, INT_MAX) < rank.value(b, INT_MAX);
    });
    return QList<QGraphicsItem *>(items.cbegin(), items.cend());
}

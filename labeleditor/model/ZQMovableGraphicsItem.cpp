/*
 * Base for movable label items. It keeps the start and end points of a drawing gesture and reads
 * and writes the font, pen and brush attributes in XML; derived items call loadXml and saveXml
 * first and then add their own attributes. It also handles dragging with the cursor tool. A press
 * records where the item stood and where the pointer was, and each move builds the target from
 * those two points. Each move passes the target through the scene's heldOnLabel and then reports
 * the move through notifyItemResized.
 */
#include "ZQMovableGraphicsItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include "ZQGraphicsScene.h"

namespace {
// A font without a family is saved as Arial.
QString savedFamily(const QString &family)
{
    return family.isEmpty() ? QStringLiteral("Arial") : family;
}
}

ZQMovableGraphicsItem::ZQMovableGraphicsItem(QGraphicsItem *parent)
    : ZQShapeGraphicsItem(parent)
{
    setAcceptHoverEvents(true);
}

void ZQMovableGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    ZQShapeGraphicsItem::paint(painter, option, widget);
    // Runs after the base paint, so whatever a derived paint draws next, such as the line, uses
    // the red pen.
    if (m_selected && m_layer == currentLayer && m_shape != Eraser) {
        QPen marked = painter->pen();
        marked.setColor(QColor(QStringLiteral("red")));
        painter->setPen(marked);
    }
}

bool ZQMovableGraphicsItem::hasValidSize() const
{
    const int dx = int(m_startPoint.x() - m_endPoint.x());
    const int dy = int(m_startPoint.y() - m_endPoint.y());
    // Squared length of the truncated difference, kept in qint64 so that large coordinates cannot
    // overflow. For example, (0, 0)-(6, 8) gives 100 and is valid, while (0, 0)-(7, 7) gives 98
    // and is not.
    return qint64(dx) * dx + qint64(dy) * dy > 99;
}

int ZQMovableGraphicsItem::type() const
{
    return m_itemType;
}

QPointF ZQMovableGraphicsItem::startPoint() const
{
    return m_startPoint;
}

QPointF ZQMovableGraphicsItem::endPoint() const
{
    return m_endPoint;
}

double ZQMovableGraphicsItem::geometry(const QDomElement &element, const QString &name)
{
    bool ok = false;
    const double value = element.attribute(name).toDouble(&ok);
    // A missing, unparsable, infinite or NaN attribute reads as 0.
    return ok && qIsFinite(value) ? value : 0.0;
}

int ZQMovableGraphicsItem::integer(const QDomElement &element, const QString &name)
{
    bool ok = false;
    const int value = element.attribute(name).toInt(&ok);
    // A missing or unparsable attribute reads as 0.
    return ok ? value : 0;
}

void ZQMovableGraphicsItem::loadXml(const QDomElement &element)
{
    QFont font;
    // Any nonzero value counts as bold.
    font.setWeight(integer(element, QStringLiteral("fontBold")) ? QFont::Bold : QFont::Normal);
    font.setItalic(integer(element, QStringLiteral("fontItalic")) != 0);
    font.setUnderline(integer(element, QStringLiteral("fontUnderline")) != 0);
    font.setStrikeOut(integer(element, QStringLiteral("fontStrikeout")) != 0);
    // Read as a save writes it, so the item shows the font it will have.
    font.setFamily(savedFamily(element.attribute(QStringLiteral("fontFamily"))));
    const int size = integer(element, QStringLiteral("fontSize"));
    // A size of zero or less keeps the default font size.
    if (size > 0)
        font.setPixelSize(size);
    m_font = font;

    QPen pen(Qt::SolidLine);
    // A negative width is clamped to 0.
    pen.setWidth(qMax(0, integer(element, QStringLiteral("penWidth"))));
    pen.setColor(rgbaTextToColor(element.attribute(QStringLiteral("penColor"))));
    setPen(pen);
    const int style = integer(element, QStringLiteral("brushStyle"));
    const bool known = style >= Qt::NoBrush && style <= Qt::DiagCrossPattern;
    // The brush colour is always black; a style outside NoBrush..DiagCrossPattern falls back to
    // NoBrush.
    setBrush(QBrush(Qt::black, known ? Qt::BrushStyle(style) : Qt::NoBrush));
}

QDomElement ZQMovableGraphicsItem::saveXml(QDomDocument &document)
{
    // Text items are written as a "Text" element and every other item as "Shape".
    QDomElement element = document.createElement(
        m_itemType == TextItemType ? QStringLiteral("Text") : QStringLiteral("Shape"));
    element.setAttribute(QStringLiteral("type"), shapeName(m_shape));
    // Any weight above 57 is written as 1, which loadXml turns back into QFont::Bold.
    element.setAttribute(QStringLiteral("fontBold"), m_font.weight() > 57 ? 1 : 0);
    // Italic and oblique are both written as 1.
    element.setAttribute(QStringLiteral("fontItalic"), m_font.style() != QFont::StyleNormal ? 1 : 0);
    element.setAttribute(QStringLiteral("fontUnderline"), m_font.underline() ? 1 : 0);
    element.setAttribute(QStringLiteral("fontStrikeout"), m_font.strikeOut() ? 1 : 0);
    element.setAttribute(QStringLiteral("fontFamily"),
        savedFamily(m_font.family()));
    // pixelSize is -1 for a font sized in points, and loadXml then keeps the default size.
    element.setAttribute(QStringLiteral("fontSize"), m_font.pixelSize());
    element.setAttribute(QStringLiteral("penWidth"), pen().width());
    element.setAttribute(QStringLiteral("penColor"), colorToRgbaText(pen().color()));
    element.setAttribute(QStringLiteral("brushStyle"), int(brush().style()));
    return element;
}

bool ZQMovableGraphicsItem::hitTest(const QPointF &) const
{
    return true;
}

void ZQMovableGraphicsItem::setStartPoint(const QPointF &point)
{
    m_startPoint = point;
    // The end is collapsed onto the start, so a new drawing has zero size and fails hasValidSize
    // until the pointer moves.
    m_endPoint = point;
}

void ZQMovableGraphicsItem::setEndPoint(const QPointF &point)
{
    m_endPoint = point;
}

void ZQMovableGraphicsItem::endDrawing(const QPointF &point)
{
    m_endPoint = point;
    // A finished drawing is left selected.
    m_selected = true;
}

void ZQMovableGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Only items on the current layer hand the press over while a drawing tool is active. Items on
    // other layers, or any item under the cursor tool, go on below.
    if (!cursorToolActive && m_layer == currentLayer) {
        // A drawing tool is active: leave the press to the scene.
        QGraphicsItem::mousePressEvent(event);
        return;
    }
    // A press that misses still selects the item but records no drag origin.
    if (!hitTest(event->scenePos())) {
        m_selected = true;
        return;
    }
    // Ignoring the press on other layers lets it pass to the items or scene beneath.
    event->setAccepted(m_layer == currentLayer);
    m_selected = true;
    // Both points are kept so that mouseMoveEvent can measure the drag from the press.
    m_dragOrigin = pos();
    m_dragStart = event->scenePos();
}

void ZQMovableGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (!cursorToolActive && m_layer == currentLayer) {
        QGraphicsItem::mouseReleaseEvent(event);
        return;
    }
    if (!hitTest(event->scenePos()))
        return;
    // As with the press, only the current layer consumes the release.
    event->setAccepted(m_layer == currentLayer);
}

void ZQMovableGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!cursorToolActive && m_layer == currentLayer) {
        QGraphicsItem::mouseMoveEvent(event);
        return;
    }
    // Items on other layers are never dragged.
    if (!hitTest(event->scenePos()) || m_layer != currentLayer)
        return;
    event->accept();
    // From where the press found the item, so an item held at an edge
    // follows the pointer again only once the pointer is back.
    QPointF target = m_dragOrigin + (event->scenePos() - m_dragStart);
    auto *labelScene = qobject_cast<ZQGraphicsScene *>(scene());
    if (labelScene)
        target = labelScene->heldOnLabel(this, target);
    setPos(target);
    if (labelScene) {
        // Reported on every step, not only at release, and followed by a repaint of the scene.
        labelScene->notifyItemResized(this);
        labelScene->update();
    }
}

/*
 * Draws and stores a straight line item. The ends live in m_line in item coordinates and are
 * painted over the base item's drawing, unless all four are zero. Saving writes them mapped to
 * scene coordinates; loading reads those attributes straight back into m_line.
 */
#include "ZQLineGraphicsItem.h"

#include <QPainter>
#include <QtMath>

#include "ZQGraphicsScene.h"

// The line argument is not used, so m_line starts at (0, 0, 0, 0), which paint treats as nothing
// to draw until m_line is set.
ZQLineGraphicsItem::ZQLineGraphicsItem(const QLineF &, QGraphicsItem *parent)
    : ZQMovableGraphicsItem(parent), m_line(0, 0, 0, 0)
{
}

QRectF ZQLineGraphicsItem::boundingRect() const
{
    // The margin follows the scene's current pen width, not the line's own.
    const auto *labelScene = qobject_cast<const ZQGraphicsScene *>(scene());
    const int penMargin = labelScene ? labelScene->penWidth() : 1;
    // The margin is added to the width and height only, on top of a fixed 8. For example, (10,
    // 20)-(40, 25) with pen width 2 gives the rect (10, 20, 40, 15).
    return QRectF(qMin(m_line.x1(), m_line.x2()), qMin(m_line.y1(), m_line.y2()),
        qAbs(m_line.x2() - m_line.x1()) + 8 + penMargin,
        qAbs(m_line.y2() - m_line.y1()) + 8 + penMargin);
}

void ZQLineGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    ZQMovableGraphicsItem::paint(painter, option, widget);
    // An all-zero line, as left by the constructor, draws only what the base paint drew.
    if (m_line.x1() == 0 && m_line.y1() == 0 && m_line.x2() == 0 && m_line.y2() == 0)
        return;
    painter->drawLine(m_line);
}

void ZQLineGraphicsItem::loadXml(const QDomElement &element)
{
    ZQMovableGraphicsItem::loadXml(element);
    m_line = QLineF(geometry(element, QStringLiteral("startX")), geometry(element, QStringLiteral("startY")),
        geometry(element, QStringLiteral("endX")), geometry(element, QStringLiteral("endY")));
}

QDomElement ZQLineGraphicsItem::saveXml(QDomDocument &document)
{
    QDomElement element = ZQMovableGraphicsItem::saveXml(document);
    // Includes the item's position: with pos (5, 5), a p1 of (0, 0) is saved as (5, 5).
    const QPointF start = mapToScene(m_line.p1());
    const QPointF end = mapToScene(m_line.p2());
    element.setAttribute(QStringLiteral("startX"), start.x());
    element.setAttribute(QStringLiteral("startY"), start.y());
    element.setAttribute(QStringLiteral("endX"), end.x());
    element.setAttribute(QStringLiteral("endY"), end.y());
    return element;
}

/*
 * Draws a rectangle kept in item coordinates in m_rect, using the pen and brush that the base
 * paint sets. It saves as the base element plus the rectangle geometry, which RectGeometryXml
 * writes and reads.
 */
#include "ZQRectGraphicsItem.h"

#include <QPainter>

#include "RectGeometryXml.h"

ZQRectGraphicsItem::ZQRectGraphicsItem(const QRectF &rect, QGraphicsItem *parent)
    : ZQMovableGraphicsItem(parent), m_rect(rect)
{
}

QRectF ZQRectGraphicsItem::boundingRect() const
{
    // The margin lies only to the right and below.
    return QRectF(m_rect.x(), m_rect.y(), m_rect.width() + 8, m_rect.height() + 8);
}

void ZQRectGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // The base paint sets antialiasing, pen, brush and font, so it must run before the rectangle
    // is drawn.
    ZQMovableGraphicsItem::paint(painter, option, widget);
    painter->drawRect(m_rect);
}

void ZQRectGraphicsItem::loadXml(const QDomElement &element)
{
    ZQMovableGraphicsItem::loadXml(element);
    // The base fields are read first; only then does read fill m_rect from the same element.
    RectGeometryXml::read(element, m_rect);
}

QDomElement ZQRectGraphicsItem::saveXml(QDomDocument &document)
{
    QDomElement element = ZQMovableGraphicsItem::saveXml(document);
    // The base element comes first, and the geometry attributes are added to it.
    RectGeometryXml::write(element, this, m_rect);
    return element;
}

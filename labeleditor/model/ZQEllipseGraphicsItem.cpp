/*
 * An ellipse item whose geometry is m_rect: it paints the ellipse inscribed there and passes the
 * rectangle through RectGeometryXml for loading and saving.
 */
#include "ZQEllipseGraphicsItem.h"

#include <QPainter>

#include "RectGeometryXml.h"

ZQEllipseGraphicsItem::ZQEllipseGraphicsItem(const QRectF &rect, QGraphicsItem *parent)
    : ZQMovableGraphicsItem(parent), m_rect(rect)
{
}

QRectF ZQEllipseGraphicsItem::boundingRect() const
{
    // The margin lies only to the right and below.
    return QRectF(m_rect.x(), m_rect.y(), m_rect.width() + 8, m_rect.height() + 8);
}

void ZQEllipseGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    ZQMovableGraphicsItem::paint(painter, option, widget);
    painter->drawEllipse(m_rect);
}

void ZQEllipseGraphicsItem::loadXml(const QDomElement &element)
{
    // The base reads its own attributes first; the rectangle then comes from the same element.
    ZQMovableGraphicsItem::loadXml(element);
    RectGeometryXml::read(element, m_rect);
}

QDomElement ZQEllipseGraphicsItem::saveXml(QDomDocument &document)
{
    // The base creates the element, and the rectangle's attributes are added to it.
    QDomElement element = ZQMovableGraphicsItem::saveXml(document);
    RectGeometryXml::write(element, this, m_rect);
    return element;
}

/*
 * Draws a rectangle whose corners are rounded by a radius measured in dots, and saves it the way
 * the plain rectangle does, plus a radius attribute.
 */
#include "ZQRoundedRectGraphicsItem.h"

#include <QPainter>

#include "RectGeometryXml.h"

ZQRoundedRectGraphicsItem::ZQRoundedRectGraphicsItem(const QRectF &rect, QGraphicsItem *parent)
    : ZQMovableGraphicsItem(parent), m_rect(rect)
{
    // Sets the same 10 that the field's own initializer gives.
    m_radius = 10;
}

QRectF ZQRoundedRectGraphicsItem::boundingRect() const
{
    // The margin lies only to the right and below.
    return QRectF(m_rect.x(), m_rect.y(), m_rect.width() + 8, m_rect.height() + 8);
}

void ZQRoundedRectGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    ZQMovableGraphicsItem::paint(painter, option, widget);
    // With Qt::AbsoluteSize the radius counts in item units, not as a percentage of the
    // rectangle's sides, so a radius of 10 rounds small and large rectangles alike.
    painter->drawRoundedRect(m_rect, m_radius, m_radius, Qt::AbsoluteSize);
}

void ZQRoundedRectGraphicsItem::loadXml(const QDomElement &element)
{
    ZQMovableGraphicsItem::loadXml(element);
    RectGeometryXml::read(element, m_rect);
    // The file's radius replaces the default of 10 whatever the element holds.
    m_radius = integer(element, QStringLiteral("radius"));
}

QDomElement ZQRoundedRectGraphicsItem::saveXml(QDomDocument &document)
{
    QDomElement element = ZQMovableGraphicsItem::saveXml(document);
    RectGeometryXml::write(element, this, m_rect);
    element.setAttribute(QStringLiteral("radius"), m_radius);
    return element;
}

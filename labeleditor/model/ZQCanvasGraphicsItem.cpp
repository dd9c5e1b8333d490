/*
 * Shows the label picture at the label size, clipping it rather than scaling it.
 */
#include "ZQCanvasGraphicsItem.h"

#include <QPainter>

ZQCanvasGraphicsItem::ZQCanvasGraphicsItem(const QPixmap &pixmap, QGraphicsItem *parent)
    : ZQShapeGraphicsItem(parent), m_pixmap(pixmap)
{
}

QRectF ZQCanvasGraphicsItem::boundingRect() const
{
    return QRectF(0, 0, m_width, m_height);
}

void ZQCanvasGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QRectF area(0, 0, m_width, m_height);
    // The source and target rectangles are the same, so the pixmap is cut, not scaled: a 400×300
    // picture on a 320×240 label shows only its top-left 320×240.
    painter->drawPixmap(area, m_pixmap, area);
}

int ZQCanvasGraphicsItem::type() const
{
    return CanvasItemType;
}

void ZQCanvasGraphicsItem::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    update();
}

void ZQCanvasGraphicsItem::setLabelSize(double width, double height)
{
    // boundingRect reads m_width and m_height, so the scene must be told before they change.
    prepareGeometryChange();
    m_width = width;
    m_height = height;
}

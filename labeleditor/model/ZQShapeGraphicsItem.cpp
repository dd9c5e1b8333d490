/*
 * Supplies the base of the shape items: an empty bounding box, a size test that always passes, and
 * a paint that only prepares the painter for a subclass to draw with. That paint turns on
 * antialiasing and sets the item's brush, its pen and its font.
 */
#include "ZQShapeGraphicsItem.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

ZQShapeGraphicsItem::ZQShapeGraphicsItem(QGraphicsItem *parent)
    : QAbstractGraphicsShapeItem(parent)
{
}

QRectF ZQShapeGraphicsItem::boundingRect() const
{
    return QRectF();
}

void ZQShapeGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    // Subclasses call this first and draw with whatever it leaves on the painter.
    painter->setRenderHint(QPainter::Antialiasing, true);
    // The pen is a copy, so the red lasts only for this paint and the item's own pen stays as it
    // is. option may be null, and the check reads it only when it is not.
    QPen itemPen = pen();
    // A data field under the mouse shows red while the data-field layer is edited.
    if (option && (option->state & QStyle::State_MouseOver) && m_layer == 1 && currentLayer == 1
        && m_shape != Eraser)
        itemPen.setColor(QColor(Qt::red));
    // The brush is set before the pen, and the font last, so that each subclass finds all three
    // ready.
    painter->setBrush(brush());
    painter->setPen(itemPen);
    painter->setFont(m_font);
}

bool ZQShapeGraphicsItem::hasValidSize() const
{
    return true;
}

int ZQShapeGraphicsItem::type() const
{
    return ShapeItemType;
}

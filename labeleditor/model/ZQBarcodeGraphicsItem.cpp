/*
 * Draws a barcode or QR data field: zint renders m_text in symbology m_symbology into the item's
 * width-by-height box, turned by m_rotation, and a frame is then drawn over it unturned.
 */
#include "ZQBarcodeGraphicsItem.h"

#include <QPainter>

ZQBarcodeGraphicsItem::ZQBarcodeGraphicsItem(QGraphicsItem *parent)
    : ZQMovableGraphicsItem(parent)
{
    // zint's whitespace and border are set to 0. The size, symbology and text are set later by the
    // scene's createComponentItem and updateComponentItems.
    m_zint.setWhitespace(0);
    m_zint.setBorderType(0);
    m_zint.setTextShowPosition(1);
    m_layer = 1;
    m_rotation = 0;
    m_symbology = 13;
    m_text = QStringLiteral("501234567890");
}

QRectF ZQBarcodeGraphicsItem::boundingRect() const
{
    return QRectF(0, 0, m_width, m_height);
}

QRectF ZQBarcodeGraphicsItem::turnedTarget(int rotation, double width, double height)
{
    // Example: width 100, height 40 and rotation 90 give (0, -100, 40, 100), which the 90-degree
    // turn maps back onto the item's (0, 0, 100, 40) box. 270 is the mirror case, and any other
    // rotation gets the unturned box.
    if (rotation == 90)
        return QRectF(0, -width, height, width);
    if (rotation == 270)
        return QRectF(-height, 0, height, width);
    return QRectF(0, 0, width, height);
}

void ZQBarcodeGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    ZQMovableGraphicsItem::paint(painter, option, widget);
    const QPen framePen = painter->pen();
    painter->save();
    painter->rotate(m_rotation);
    // Symbol and text are handed to zint on every paint, so a changed m_symbology or m_text shows
    // at the next update.
    m_zint.setSymbol(m_symbology);
    m_zint.setText(m_text);
    m_zint.render(painter, turnedTarget(m_rotation, m_width, m_height), m_aspectMode);
    painter->restore();
    painter->setPen(framePen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(boundingRect());
}

#pragma once
#include "ZQMovableGraphicsItem.h"
#include "ZintVectorRenderer.h"

// The barcode and QR code data fields, drawn by zint.
class ZQBarcodeGraphicsItem : public ZQMovableGraphicsItem
{
public:
    explicit ZQBarcodeGraphicsItem(QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // The rectangle the symbol fills in a painter turned by `rotation` degrees.
    static QRectF turnedTarget(int rotation, double width, double height);

    ZintVectorRenderer m_zint;
    int m_aspectMode = 0;
};

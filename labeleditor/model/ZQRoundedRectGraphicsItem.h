#pragma once
#include <QRectF>

#include "ZQMovableGraphicsItem.h"

// A rectangle with rounded corners, outlined or filled.
class ZQRoundedRectGraphicsItem : public ZQMovableGraphicsItem
{
    Q_OBJECT
public:
    explicit ZQRoundedRectGraphicsItem(const QRectF &rect = QRectF(), QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void loadXml(const QDomElement &element) override;
    QDomElement saveXml(QDomDocument &document) override;

    QRectF m_rect;
    int m_radius = 10;  // corner radius in dots
};

/*
 * Declares the rectangle item: a movable item whose geometry is the public m_rect, painted and
 * saved by the overrides below.
 */
#pragma once
#include <QRectF>

#include "ZQMovableGraphicsItem.h"

// A rectangle, outlined or filled by its brush.
class ZQRectGraphicsItem : public ZQMovableGraphicsItem
{
    Q_OBJECT
public:
    explicit ZQRectGraphicsItem(const QRectF &rect = QRectF(), QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void loadXml(const QDomElement &element) override;
    QDomElement saveXml(QDomDocument &document) override;

    // Held in item coordinates. Code outside the item should call geometryChanging before changing
    // it, because boundingRect is built from it.
    QRectF m_rect;
};

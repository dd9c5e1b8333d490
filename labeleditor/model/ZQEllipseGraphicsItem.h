/*
 * Declares the ellipse item, whose rectangle m_rect drives its bounding box, its painting and its
 * XML load and save.
 */
#pragma once
#include <QRectF>

#include "ZQMovableGraphicsItem.h"

// An ellipse inscribed in its rectangle, outlined or filled.
class ZQEllipseGraphicsItem : public ZQMovableGraphicsItem
{
    Q_OBJECT
public:
    explicit ZQEllipseGraphicsItem(const QRectF &rect = QRectF(), QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void loadXml(const QDomElement &element) override;
    QDomElement saveXml(QDomDocument &document) override;

    // Held in item coordinates; the scene's updateDrawing sets it to the normalized drag
    // rectangle.
    QRectF m_rect;
};

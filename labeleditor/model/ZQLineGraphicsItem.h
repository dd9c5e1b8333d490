/*
 * A line item whose two ends other code reads and sets directly.
 */
#pragma once
#include <QLineF>

#include "ZQMovableGraphicsItem.h"

// A straight line.
class ZQLineGraphicsItem : public ZQMovableGraphicsItem
{
    Q_OBJECT
public:
    explicit ZQLineGraphicsItem(const QLineF &line = QLineF(), QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void loadXml(const QDomElement &element) override;
    QDomElement saveXml(QDomDocument &document) override;

    // In item coordinates; all four ends at zero means no line is drawn.
    QLineF m_line;
};

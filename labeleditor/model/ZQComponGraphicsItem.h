#pragma once
#include "ZQMovableGraphicsItem.h"

// A framed data-field box with its sample text; field 20 adds the nutrition header.
class ZQComponGraphicsItem : public ZQMovableGraphicsItem
{
    Q_OBJECT
public:
    explicit ZQComponGraphicsItem(QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // The nutrition-table header fitted to the item's width.
    QString nutritionHeader() const;
};

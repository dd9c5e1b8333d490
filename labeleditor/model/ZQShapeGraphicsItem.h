#pragma once
#include <QAbstractGraphicsShapeItem>
#include <QFont>

#include "LabelShape.h"
#include "ZQGraphicsProperty.h"

// Base of the items that carry pen, brush, font and the tool that made them.
class ZQShapeGraphicsItem : public ZQGraphicsProperty, public QAbstractGraphicsShapeItem
{
    Q_OBJECT
public:
    explicit ZQShapeGraphicsItem(QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    virtual bool hasValidSize() const;
    int type() const override;

    QFont m_font;
    SHAPE m_shape = Cursor;
};

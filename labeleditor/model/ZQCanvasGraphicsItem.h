#pragma once
#include <QPixmap>

#include "ZQShapeGraphicsItem.h"

// The label picture under everything else, cut to the label size.
class ZQCanvasGraphicsItem : public ZQShapeGraphicsItem
{
    Q_OBJECT
public:
    explicit ZQCanvasGraphicsItem(const QPixmap &pixmap = QPixmap(), QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override;

    void setPixmap(const QPixmap &pixmap);
    // Sets the label size in dots.
    void setLabelSize(double width, double height);

    QPixmap m_pixmap;
};

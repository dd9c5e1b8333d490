#pragma once
#include <QImage>
#include <QRectF>

#include "ZQMovableGraphicsItem.h"

// A block lifted out of the label picture by the SelectBlock tool.
class ZQSelectRectGraphicsItem : public ZQMovableGraphicsItem
{
    Q_OBJECT
public:
    explicit ZQSelectRectGraphicsItem(const QRectF &rect = QRectF(), QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void loadXml(const QDomElement &element) override;
    QDomElement saveXml(QDomDocument &document) override;

    // The rectangle truncated to whole dots.
    QRect wholeRect() const;

    QRectF m_rect;
    QImage m_image;
    int m_lastWidth = 0;
    int m_lastHeight = 0;
};

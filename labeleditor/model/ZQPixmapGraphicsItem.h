#pragma once
#include <QDomDocument>
#include <QDomElement>
#include <QGraphicsPixmapItem>

#include "ZQGraphicsProperty.h"

// A picture loaded from a file, dragged around on the background layer.
class ZQPixmapGraphicsItem : public ZQGraphicsProperty, public QGraphicsPixmapItem
{
    Q_OBJECT
public:
    explicit ZQPixmapGraphicsItem(const QPixmap &pixmap = QPixmap(), QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override;

    void loadXml(const QDomElement &element);
    QDomElement saveXml(QDomDocument &document);

    QPixmap m_pixmap;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

private:
    // The text the picture was read from, written back while the picture
    // is that one: a save keeps it as it was, and nothing is packed anew.
    QString m_readText;
    qint64 m_readKey = 0;
};

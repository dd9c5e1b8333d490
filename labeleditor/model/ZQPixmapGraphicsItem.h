#pragma once
#include <QDomDocument>
#include <QDomElement>
#include <QGraphicsItem>
#include <QImage>
#include <QPixmap>

#include "ZQGraphicsProperty.h"

// A picture loaded from a file, dragged around on the background layer.
// The picture is held as it was decoded (a 1-bit picture stays 1 bit a dot)
// and drawn from there, and a picture read from a label file keeps its text,
// so a save writes it back as it was without encoding it again.
class ZQPixmapGraphicsItem : public ZQGraphicsProperty, public QGraphicsItem
{
    Q_OBJECT
public:
    explicit ZQPixmapGraphicsItem(const QPixmap &pixmap = QPixmap(), QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override;

    const QImage &picture() const { return m_picture; }
    void setPicture(const QImage &picture);

    void loadXml(const QDomElement &element);
    QDomElement saveXml(QDomDocument &document);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QImage m_picture;
    // The picture's text as the file held it; empty once the picture is set anew.
    QString m_pictureText;
};

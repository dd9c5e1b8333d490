#include "ZQPixmapGraphicsItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include "LabelPictureCodec.h"
#include "LabelShape.h"

ZQPixmapGraphicsItem::ZQPixmapGraphicsItem(const QPixmap &pixmap, QGraphicsItem *parent)
    : QGraphicsPixmapItem(pixmap, parent), m_pixmap(pixmap)
{
}

QRectF ZQPixmapGraphicsItem::boundingRect() const
{
    return QGraphicsPixmapItem::boundingRect();
}

void ZQPixmapGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    QGraphicsPixmapItem::paint(painter, option, widget);
    if (m_selected && m_layer == currentLayer) {
        QPen framePen = painter->pen();
        framePen.setColor(QColor(QStringLiteral("red")));
        painter->setPen(framePen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(boundingRect());
    }
}

int ZQPixmapGraphicsItem::type() const
{
    return PixmapItemType;
}

void ZQPixmapGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    m_selected = true;
    event->accept();
}

void ZQPixmapGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_selected = false;
    event->accept();
    update();
}

void ZQPixmapGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    setPos(pos() + (event->scenePos() - event->lastScenePos()));
}

void ZQPixmapGraphicsItem::loadXml(const QDomElement &element)
{
    bool okX = false, okY = false;
    double left = element.attribute(QStringLiteral("left")).toDouble(&okX);
    double top = element.attribute(QStringLiteral("top")).toDouble(&okY);
    setPos(okX && qIsFinite(left) ? left : 0.0, okY && qIsFinite(top) ? top : 0.0);
    m_readText = element.attribute(QStringLiteral("pixmap"));
    m_pixmap = LabelPictureCodec::textToPixmap(m_readText);
    m_readKey = m_pixmap.cacheKey();
    setPixmap(m_pixmap);
}

QDomElement ZQPixmapGraphicsItem::saveXml(QDomDocument &document)
{
    QDomElement element = document.createElement(QStringLiteral("Pixmap"));
    element.setAttribute(QStringLiteral("type"), QStringLiteral("Pixmap"));
    element.setAttribute(QStringLiteral("left"), pos().x());
    element.setAttribute(QStringLiteral("top"), pos().y());
    const bool asRead = !m_pixmap.isNull() && m_pixmap.cacheKey() == m_readKey;
    element.setAttribute(QStringLiteral("pixmap"), asRead ? m_readText : LabelPictureCodec::pixmapToText(m_pixmap));
    return element;
}

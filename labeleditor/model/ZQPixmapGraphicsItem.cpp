/*
 * Holds a picture as a QImage, draws it at the item origin, and draws a red frame while the item
 * is pressed on the current layer. Each mouse move shifts the item by the scene distance of that
 * move. In XML the position is kept as left and top, and the picture as LabelPictureCodec text.
 * Text read from a file is kept beside the decoded image and written back unchanged until
 * setPicture replaces the picture.
 */
#include "ZQPixmapGraphicsItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include "LabelPictureCodec.h"
#include "LabelShape.h"

ZQPixmapGraphicsItem::ZQPixmapGraphicsItem(const QPixmap &pixmap, QGraphicsItem *parent)
    : QGraphicsItem(parent), m_picture(pixmap.toImage())
{
}

QRectF ZQPixmapGraphicsItem::boundingRect() const
{
    return QRectF(QPointF(0, 0), QSizeF(m_picture.size()));
}

void ZQPixmapGraphicsItem::setPicture(const QImage &picture)
{
    prepareGeometryChange();
    m_picture = picture;
    // Dropping the file text makes the next save encode the new picture instead of writing the old
    // text.
    m_pictureText.clear();
    update();
}

void ZQPixmapGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // Drawn straight from the decoded picture: only the part in view is
    // touched, and no copy of it at 32 bits a dot is made.
    if (!m_picture.isNull())
        painter->drawImage(QPointF(0, 0), m_picture);
    // m_selected is set by a press and cleared by the release, so the frame shows only while the
    // mouse button is held.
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
    // Adds the scene distance between this event and the previous one, so the picture keeps its
    // offset from wherever it was grabbed.
    setPos(pos() + (event->scenePos() - event->lastScenePos()));
}

void ZQPixmapGraphicsItem::loadXml(const QDomElement &element)
{
    bool okX = false, okY = false;
    double left = element.attribute(QStringLiteral("left")).toDouble(&okX);
    double top = element.attribute(QStringLiteral("top")).toDouble(&okY);
    // A coordinate that is missing, not a number or infinite reads as 0.
    setPos(okX && qIsFinite(left) ? left : 0.0, okY && qIsFinite(top) ? top : 0.0);
    const QString text = element.attribute(QStringLiteral("pixmap"));
    // setPicture clears m_pictureText, so the text is stored after it. The text is kept only when
    // it decoded to a picture, so text that gave nothing is not carried into the next save.
    setPicture(LabelPictureCodec::textToImage(text));
    if (!m_picture.isNull())
        m_pictureText = text;
}

QDomElement ZQPixmapGraphicsItem::saveXml(QDomDocument &document)
{
    QDomElement element = document.createElement(QStringLiteral("Pixmap"));
    element.setAttribute(QStringLiteral("type"), QStringLiteral("Pixmap"));
    element.setAttribute(QStringLiteral("left"), pos().x());
    element.setAttribute(QStringLiteral("top"), pos().y());
    element.setAttribute(QStringLiteral("pixmap"),
        m_pictureText.isEmpty() ? LabelPictureCodec::imageToText(m_picture) : m_pictureText);
    return element;
}

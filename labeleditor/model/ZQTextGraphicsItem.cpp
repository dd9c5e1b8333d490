/*
 * Free text whose box is anchored at the smaller corner of the start and end points and sized by
 * the text and font. The drawing gesture selects the item at its start and hands it to the scene's
 * text editor at its end; a double-click on the current layer opens the same editor. In XML the
 * points are read from left, top, width and height. On save, the box computed from the text is
 * written in their place.
 */
#include "ZQTextGraphicsItem.h"

#include <QFontMetrics>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QTextOption>

#include "RectGeometryXml.h"
#include "ZQGraphicsScene.h"

// The text argument is not stored; the text stays empty until setText or loadXml sets it.
ZQTextGraphicsItem::ZQTextGraphicsItem(const QString &, QGraphicsItem *parent)
    : ZQMovableGraphicsItem(parent)
{
    m_itemType = TextItemType;
    m_shape = Text;
}

void ZQTextGraphicsItem::setText(const QString &text)
{
    prepareGeometryChange();
    m_itemText = text;
    update();
}

QRectF ZQTextGraphicsItem::boundingRect() const
{
    const QFontMetrics metrics(m_font);
    const int space = metrics.horizontalAdvance(QLatin1Char(' '));
    const int feeds = m_itemText.count(QLatin1Char('\n'));
    int width = 0;
    if (feeds > 0) {
        for (const QString &line : m_itemText.split(QLatin1Char('\n')))
            width = qMax(width, metrics.horizontalAdvance(line));
    } else {
        width = metrics.horizontalAdvance(m_itemText);
    }
    width += 10 * space;
    const int height = metrics.height() * (feeds + 1) + 14;
    return QRectF(qMin(m_startPoint.x(), m_endPoint.x()), qMin(m_startPoint.y(), m_endPoint.y()), width, height);
}

void ZQTextGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    ZQMovableGraphicsItem::paint(painter, option, widget);
    // The text keeps its own colour while selected; the editor shows the editing.
    painter->setPen(pen());
    // The text is laid out in the same computed box, so the painted area and the bounding box
    // always agree.
    painter->drawText(boundingRect(), m_itemText, QTextOption());
}

void ZQTextGraphicsItem::loadXml(const QDomElement &element)
{
    ZQMovableGraphicsItem::loadXml(element);
    const double left = geometry(element, QStringLiteral("left"));
    const double top = geometry(element, QStringLiteral("top"));
    // The box follows the points, so the scene is told before they change.
    prepareGeometryChange();
    m_startPoint = QPointF(left, top);
    // A missing width or height reads as 0, which puts the end point on the start point.
    m_endPoint = QPointF(left + geometry(element, QStringLiteral("width")),
        top + geometry(element, QStringLiteral("height")));
    m_itemText = element.attribute(QStringLiteral("text"));
}

QDomElement ZQTextGraphicsItem::saveXml(QDomDocument &document)
{
    QDomElement element = ZQMovableGraphicsItem::saveXml(document);
    // Writes the computed box, so the saved width and height follow the text and font rather than
    // the stored end point.
    RectGeometryXml::write(element, this, boundingRect());
    element.setAttribute(QStringLiteral("text"), m_itemText);
    return element;
}

void ZQTextGraphicsItem::setStartPoint(const QPointF &point)
{
    // Starting a drawing gesture selects the item straight away.
    m_selected = true;
    prepareGeometryChange();
    ZQMovableGraphicsItem::setStartPoint(point);
}

void ZQTextGraphicsItem::endDrawing(const QPointF &point)
{
    prepareGeometryChange();
    ZQMovableGraphicsItem::endDrawing(point);
    // Only a ZQGraphicsScene has the editor; in any other scene the gesture simply ends.
    if (auto *labelScene = qobject_cast<ZQGraphicsScene *>(scene()))
        labelScene->editTextItem(this);
}

void ZQTextGraphicsItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_layer == currentLayer) {
        if (auto *labelScene = qobject_cast<ZQGraphicsScene *>(scene()))
            labelScene->editTextItem(this);
    }
    event->accept();
}

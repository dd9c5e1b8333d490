#include "ZQPathGraphicsItem.h"

#include <QDataStream>
#include <QPainter>

ZQPathGraphicsItem::ZQPathGraphicsItem(const QPainterPath &path, QGraphicsItem *parent)
    : ZQMovableGraphicsItem(parent), m_path(path)
{
}

namespace {
// Rebuilds a path read from a file through the public builders, so element
// types or curve runs that a file got wrong never reach the painter.
QPainterPath rebuilt(const QPainterPath &raw)
{
    QPainterPath path;
    path.setFillRule(raw.fillRule());
    const int count = raw.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = raw.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            path.moveTo(e.x, e.y);
            break;
        case QPainterPath::LineToElement:
            path.lineTo(e.x, e.y);
            break;
        case QPainterPath::CurveToElement:
            if (i + 2 >= count || raw.elementAt(i + 1).type != QPainterPath::CurveToDataElement
                || raw.elementAt(i + 2).type != QPainterPath::CurveToDataElement)
                return QPainterPath();
            path.cubicTo(e.x, e.y, raw.elementAt(i + 1).x, raw.elementAt(i + 1).y,
                raw.elementAt(i + 2).x, raw.elementAt(i + 2).y);
            i += 2;
            break;
        default:
            return QPainterPath();
        }
    }
    return path;
}
}

QRectF ZQPathGraphicsItem::boundingRect() const
{
    return m_path.controlPointRect();
}

void ZQPathGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    ZQMovableGraphicsItem::paint(painter, option, widget);
    painter->drawPath(m_path);
}

bool ZQPathGraphicsItem::hasValidSize() const
{
    const QRectF bounds = m_path.controlPointRect();
    const int w = int(bounds.width());
    const int h = int(bounds.height());
    return qint64(w) * w + qint64(h) * h > 24;
}

void ZQPathGraphicsItem::loadXml(const QDomElement &element)
{
    ZQMovableGraphicsItem::loadXml(element);
    const QByteArray bytes = QByteArray::fromBase64(element.attribute(QStringLiteral("PainterPath")).toLatin1());
    QPainterPath path;
    QDataStream stream(bytes);
    // The stream form starts with its element count: refuse counts the bytes cannot hold.
    qint32 count = 0;
    {
        QDataStream peek(bytes);
        peek >> count;
    }
    const qint64 elementBytes = 4 + 8 + 8;
    if (bytes.size() >= 4 && count >= 0 && qint64(count) * elementBytes <= bytes.size() - 4) {
        QPainterPath raw;
        stream >> raw;
        if (stream.status() == QDataStream::Ok)
            path = rebuilt(raw);
    }
    prepareGeometryChange();
    m_path = path;
}

QDomElement ZQPathGraphicsItem::saveXml(QDomDocument &document)
{
    QDomElement element = ZQMovableGraphicsItem::saveXml(document);
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << mapToScene(m_path);
    element.setAttribute(QStringLiteral("PainterPath"), QString::fromLatin1(bytes.toBase64()));
    return element;
}

/*
 * Writes and reads the four geometry attributes of rectangle-like items. The top-left corner goes
 * through the item's scene mapping, while the size is written unmapped.
 */
#include "RectGeometryXml.h"

namespace {
double number(const QDomElement &element, const char *name)
{
    bool ok = false;
    const double value = element.attribute(QLatin1String(name)).toDouble(&ok);
    // A missing, unparsable or infinite value reads as 0.
    return ok && qIsFinite(value) ? value : 0.0;
}
}

void RectGeometryXml::write(QDomElement &element, const QGraphicsItem *item, const QRectF &rect)
{
    const QPointF topLeft = item->mapToScene(rect.topLeft());
    element.setAttribute(QStringLiteral("top"), topLeft.y());
    element.setAttribute(QStringLiteral("left"), topLeft.x());
    element.setAttribute(QStringLiteral("width"), rect.width());
    element.setAttribute(QStringLiteral("height"), rect.height());
}

void RectGeometryXml::read(const QDomElement &element, QRectF &rect)
{
    // setTop and setLeft keep the old bottom and right, so the size is set after them.
    rect.setTop(number(element, "top"));
    rect.setLeft(number(element, "left"));
    rect.setWidth(number(element, "width"));
    rect.setHeight(number(element, "height"));
}

#pragma once
#include <QDomElement>
#include <QGraphicsItem>
#include <QRectF>

// The "top", "left", "width", "height" attributes shared by the rectangle-like
// items: written in scene dots, read into item coordinates.
class RectGeometryXml
{
public:
    static void write(QDomElement &element, const QGraphicsItem *item, const QRectF &rect);
    static void read(const QDomElement &element, QRectF &rect);
};

#pragma once
#include <QPainterPath>

#include "ZQMovableGraphicsItem.h"

// A free pen stroke; the Eraser makes the same item in white.
class ZQPathGraphicsItem : public ZQMovableGraphicsItem
{
    Q_OBJECT
public:
    explicit ZQPathGraphicsItem(const QPainterPath &path = QPainterPath(), QGraphicsItem *parent = nullptr);

    // Whether the text of a PainterPath attribute holds a path (or nothing);
    // one that does not is left empty by loadXml.
    static bool readable(const QString &text);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    bool hasValidSize() const override;
    void loadXml(const QDomElement &element) override;
    QDomElement saveXml(QDomDocument &document) override;

    QPainterPath m_path;
};

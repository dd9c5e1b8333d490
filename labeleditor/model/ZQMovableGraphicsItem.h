#pragma once
#include <QDomDocument>
#include <QDomElement>
#include <QPointF>

#include "ZQShapeGraphicsItem.h"

class QGraphicsSceneMouseEvent;

// Base of every drawn and data-field item: drawing gesture points, selection
// mark, dragging with the Cursor tool, the size test and the common XML part.
class ZQMovableGraphicsItem : public ZQShapeGraphicsItem
{
    Q_OBJECT
public:
    explicit ZQMovableGraphicsItem(QGraphicsItem *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    bool hasValidSize() const override;
    int type() const override;

    virtual QPointF startPoint() const;
    virtual QPointF endPoint() const;
    virtual void loadXml(const QDomElement &element);
    virtual QDomElement saveXml(QDomDocument &document);
    virtual bool hitTest(const QPointF &scenePos) const;
    virtual void setStartPoint(const QPointF &point);
    virtual void setEndPoint(const QPointF &point);
    virtual void endDrawing(const QPointF &point);
    // Call before changing the geometry fields from outside the item.
    void geometryChanging() { prepareGeometryChange(); }

    QPointF m_startPoint;
    QPointF m_endPoint;
    int m_itemType = MovableItemType;
    QPointF m_dragOrigin; // where the item stood when the press that drags it came
    QPointF m_dragStart;  // and where that press was

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

    // Reads a geometry number (fraction kept; missing or bad reads 0).
    static double geometry(const QDomElement &element, const QString &name);
    static int integer(const QDomElement &element, const QString &name);
};

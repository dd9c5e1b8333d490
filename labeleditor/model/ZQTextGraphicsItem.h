/*
 * Declares the text item: a movable item holding its text in the public m_itemText. It overrides
 * the start and end of the drawing gesture to work with the scene's editor, and takes
 * double-clicks to open that editor.
 */
#pragma once
#include "ZQMovableGraphicsItem.h"

// Free text of the background layer, typed in the scene's floating editor.
class ZQTextGraphicsItem : public ZQMovableGraphicsItem
{
    Q_OBJECT
public:
    explicit ZQTextGraphicsItem(const QString &text = QString(), QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void loadXml(const QDomElement &element) override;
    QDomElement saveXml(QDomDocument &document) override;
    void setStartPoint(const QPointF &point) override;
    void endDrawing(const QPointF &point) override;

    QString text() const { return m_itemText; }
    // Goes through prepareGeometryChange, because the bounding box grows and shrinks with the
    // text.
    void setText(const QString &text);

    // Code that writes this field directly skips the geometry notice that setText gives.
    QString m_itemText;

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
};

#pragma once
#include <QPainterPath>
#include <QRect>
#include <QVector>

// Where the parts of a key cell go, for the editor and for print.
// x, y are the cell's top-left, W its right minus left and H its bottom minus top.
class KeyCellGeometry
{
public:
    enum Field { Name1, Price1, Name2, Price2, Picture };
    struct Box
    {
        Field field;
        QRect rect;
        int alignment; // Qt::Alignment of the text; 0 for the picture
        bool operator==(const Box &other) const
        {
            return field == other.field && rect == other.rect && alignment == other.alignment;
        }
    };

    // The numbers every drawing rule starts from.
    struct Metrics
    {
        qreal x, y, W, H, mid;
    };
    static Metrics metrics(const QRect &cell);

    // The rounded key outline.
    static QPainterPath outline(const QRect &cell);
    // The y of the divider between the pages.
    static qreal middle(const QRect &cell);
    // The boxes in drawing order; empty for flags outside 0..3.
    static QVector<Box> editorBoxes(int flags, const QRect &cell);
    static QVector<Box> printBoxes(int flags, const QRect &cell);
};

class QPainter;
struct ItemData;

// Draws the captions, prices and picture of a key into their boxes.
void paintKeyBoxes(QPainter *painter, const QVector<KeyCellGeometry::Box> &boxes, const ItemData &data);

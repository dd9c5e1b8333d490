/*
 * Works out where each part of a key cell goes. It takes metrics from the cell rect, builds a
 * rounded outline from them, and gives per-flag lists of text and picture boxes for the editor and
 * for print. Both painters pass those lists to paintKeyBoxes, which draws each field in list order
 * with its page's font. Later boxes therefore draw over earlier ones.
 */
#include "KeyCellGeometry.h"

namespace {
constexpr int Centred = Qt::AlignCenter;
constexpr int Left = Qt::AlignLeft | Qt::AlignVCenter;

// Rounds the real-valued box to whole pixels.
QRect box(qreal left, qreal top, qreal width, qreal height)
{
    return QRectF(left, top, width, height).toRect();
}
}

KeyCellGeometry::Metrics KeyCellGeometry::metrics(const QRect &cell)
{
    // QRect's right and bottom are inclusive, so a 72 x 62 cell at (0,0) gives W 71, H 61 and mid
    // 30.5.
    const qreal H = cell.bottom() - cell.top();
    return {qreal(cell.left()), qreal(cell.top()), qreal(cell.right() - cell.left()), H, cell.top() + H / 2};
}

QPainterPath KeyCellGeometry::outline(const QRect &cell)
{
    const auto [x, y, W, H, mid] = metrics(cell);
    Q_UNUSED(mid);
    QPainterPath path;
    // Each corner is a 7-pixel quadratic curve whose control point is the sharp corner. The path
    // goes round the cell from the top edge and back to its start.
    path.moveTo(x + W - 7, y);
    path.lineTo(x + 7, y);
    path.quadTo(x, y, x, y + 7);
    path.lineTo(x, y + H - 7);
    path.quadTo(x, y + H, x + 7, y + H);
    path.lineTo(x + W - 7, y + H);
    path.quadTo(x + W, y + H, x + W, y + H - 7);
    path.lineTo(x + W, y + 7);
    path.quadTo(x + W, y, x + W - 7, y);
    return path;
}

qreal KeyCellGeometry::middle(const QRect &cell)
{
    return metrics(cell).mid;
}

QVector<KeyCellGeometry::Box> KeyCellGeometry::editorBoxes(int flags, const QRect &cell)
{
    const auto [x, y, W, H, mid] = metrics(cell);
    Q_UNUSED(mid);
    switch (flags) {
    case 0:
        // Picture first, so the name in the top 50 pixels is drawn over it.
        return {{Picture, box(x + 1, y + 1, W - 2, H - 2), 0}, {Name1, box(x, y, W, 50), Centred}};
    case 1:
        // For a 72 x 62 cell at (0,0), the price box is (0, 31, 51, 20), which is 30 above the
        // bottom and 20 short of the right.
        return {{Name1, box(x, y, W, 30), Centred}, {Price1, box(x, y + H - 30, W - 20, 20), Centred}};
    case 2:
        return {{Name1, box(x + 10, y + 2, W - 10, 30), Left}, {Name2, box(x + 10, y + H - 30, W - 10, 30), Left}};
    case 3:
        // At (0,0) with H 61, the boxes start at y 0, 13, 30 and 46, so page 2's name sits between
        // page 1's name and price.
        return {{Name1, box(x + 10, y, W - 10, 20), Left}, {Price1, box(x + 10, y + H - 48, W - 10, 20), Left},
            {Name2, box(x + 10, y + 30, W - 10, 20), Left}, {Price2, box(x + 10, y + H - 15, W - 10, 20), Left}};
    default:
        return {};
    }
}

QVector<KeyCellGeometry::Box> KeyCellGeometry::printBoxes(int flags, const QRect &cell)
{
    const auto [x, y, W, H, mid] = metrics(cell);
    switch (flags) {
    case 0:
        // Print lists the name before the picture, so there the picture is drawn over the name.
        return {{Name1, box(x + 8, y + 5, W, 50), Left}, {Picture, box(x + 1, y + 1, W - 2, H - 2), 0}};
    case 1:
        return {{Name1, box(x + 10, y + 10, W - 5, 30), Left}, {Price1, box(x + 10, y + H - 15, W - 5, 20), Left}};
    case 2:
        return {{Name1, box(x + 5, y, W - 1, 24), Left}, {Name2, box(x + 6, y + H - 23, W - 1, 25), Left}};
    case 3:
        // The prices sit 20 above and 8 below mid. With mid 30.5 they start at y 10.5 and 38.5
        // before rounding.
        return {{Name1, box(x + 10, y, W - 5, 10), Left}, {Price1, box(x + 10, mid - 20, W - 5, 25), Left},
            {Name2, box(x + 10, y + H - 25, W - 5, 10), Left}, {Price2, box(x + 10, mid + 8, W - 5, 25), Left}};
    default:
        return {};
    }
}

#include "ItemData.h"

#include <QPainter>

void paintKeyBoxes(QPainter *painter, const QVector<KeyCellGeometry::Box> &boxes, const ItemData &data)
{
    painter->setPen(Qt::black);
    for (const KeyCellGeometry::Box &b : boxes) {
        // Every text box word-wraps; only the alignment comes from the box.
        const int flags = b.alignment | Qt::TextWordWrap;
        switch (b.field) {
        case KeyCellGeometry::Picture:
            // A null pixmap is skipped, so a key without a picture shows only its text.
            if (!data.picture.isNull())
                painter->drawPixmap(b.rect, data.picture);
            break;
        case KeyCellGeometry::Name1:
            painter->setFont(data.font1);
            // Page-1 fields use font1 and page-2 fields use font2, all with the black pen set
            // above.
            painter->drawText(b.rect, flags, data.name1);
            break;
        case KeyCellGeometry::Price1:
            painter->setFont(data.font1);
            painter->drawText(b.rect, flags, data.price1);
            break;
        case KeyCellGeometry::Name2:
            painter->setFont(data.font2);
            painter->drawText(b.rect, flags, data.name2);
            break;
        case KeyCellGeometry::Price2:
            painter->setFont(data.font2);
            painter->drawText(b.rect, flags, data.price2);
            break;
        }
    }
}

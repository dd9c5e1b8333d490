/*
 * Paints one key cell from the model's flags and ItemData. It draws the rounded outline, then the
 * page colours, then a border whose pen and fill show selection or hover, and last the texts and
 * picture in the editor boxes.
 */
#include "ItemDelegate.h"

#include "ItemData.h"
#include "KeyCellGeometry.h"

#include <QPainter>

ItemDelegate::ItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QSize ItemDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // Every cell asks for the same 72 x 62 size, whatever it holds.
    return QSize(72, 62);
}

void ItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !index.model())
        return;
    // Flags 0 or 1 paint one colour over the whole key, and 2 or 3 split it into two pages; other
    // values get no colour fill.
    const int flags = index.data(KeyRole::Flags).toInt();
    const ItemData data = index.data(KeyRole::Data).value<ItemData>();
    const QRect cell = option.rect;
    const auto [x, y, W, H, mid] = KeyCellGeometry::metrics(cell);

    painter->save();
    QPainterPath path = KeyCellGeometry::outline(cell);
    painter->setBrush(Qt::white);
    painter->drawPath(path);

    if (flags == 0 || flags == 1) {
        painter->fillPath(path, data.color1);
    } else if (flags == 2 || flags == 3) {
        // Adding the divider to the path makes the later border stroke draw the line across the
        // middle too.
        path.moveTo(x, mid);
        path.lineTo(x + W, mid);
        painter->setPen(data.color1);
        painter->setBrush(data.color1);
        // For a 62-pixel-high cell, metrics gives H 61, so each half is 30.5 high before rounding
        // to whole pixels.
        painter->drawRoundedRect(QRectF(x, y, W, H / 2).toRect(), 25, 25, Qt::RelativeSize);
        painter->setPen(data.color2);
        painter->setBrush(data.color2);
        painter->drawRoundedRect(QRectF(x, mid, W, H / 2).toRect(), 25, 25, Qt::RelativeSize);
    }

    if (option.state & QStyle::State_Selected) {
        painter->setPen(Qt::black);
        painter->setBrush(QColor(229, 241, 255));
    } else if (option.state & QStyle::State_MouseOver) {
        painter->setPen(Qt::blue);
        painter->setBrush(Qt::NoBrush);
    } else {
        painter->setPen(Qt::darkGreen);
        painter->setBrush(Qt::NoBrush);
    }
    // Selection fills the path with a pale blue over the page colours, while hover and the plain
    // state only stroke it.
    painter->drawPath(path);

    // Texts come last so they stay readable over the selection fill.
    paintKeyBoxes(painter, KeyCellGeometry::editorBoxes(flags, cell), data);
    painter->restore();
}

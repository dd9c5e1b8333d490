/*
 * Paints each hotkey cell for the print preview, reading the key's flags and ItemData from the
 * model roles and taking its shapes from KeyCellGeometry. Cell size and the dashed sheet frame
 * come from per-type tables indexed by the shared currentSheetType, which
 * ZqSetHotKey::prepareSheet sets from the setting. Types outside 0..4 fall back to the first cell
 * size and draw no frame.
 */
#include "PrintItemDelegate.h"

#include "HotkeySheetType.h"
#include "ItemData.h"
#include "KeyCellGeometry.h"

#include <QPainter>

namespace {
// Indexed by sheet type; both tables must keep five entries to match knownType's 0..4 range.
const QSize cellSizes[] = {{54, 52}, {52, 48}, {62, 60}, {55, 52}, {53, 52}};
const QPoint frameCorners[] = {{781, 439}, {366, 414}, {641, 414}, {396, 429}, {436, 309}};

bool knownType(int type)
{
    return type >= 0 && type <= 4;
}
}

PrintItemDelegate::PrintItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QSize PrintItemDelegate::cellSize(int sheetType)
{
    return cellSizes[knownType(sheetType) ? sheetType : 0];
}

QPoint PrintItemDelegate::frameCorner(int sheetType)
{
    return knownType(sheetType) ? frameCorners[sheetType] : QPoint();
}

QSize PrintItemDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return cellSize(currentSheetType);
}

void PrintItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
    const QModelIndex &index) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !index.model())
        return;
    const int flags = index.data(KeyRole::Flags).toInt();
    const ItemData data = index.data(KeyRole::Data).value<ItemData>();
    const QRect cell = option.rect;
    const auto [x, y, W, H, mid] = KeyCellGeometry::metrics(cell);

    // save and restore keep the pen, brush and render hints set here from leaking into the next
    // cell's paint.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);

    if (knownType(currentSheetType)) {
        QPen frame(Qt::black, 1, Qt::DashLine);
        painter->setPen(frame);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRect(QPoint(0, 0), frameCorner(currentSheetType)));
    }

    const QPainterPath path = KeyCellGeometry::outline(cell);
    // Flags 0 and 1 fill one outline in color1. Flags 2 and 3 split the cell at mid into a color1
    // top and a color2 bottom, rounded by 25 percent in Qt's relative sizing, with a black line
    // between them. Any other flag value draws only the key boxes.
    if (flags == 0 || flags == 1) {
        painter->setPen(Qt::white);
        painter->setBrush(data.color1);
        painter->drawPath(path);
    } else if (flags == 2 || flags == 3) {
        painter->setPen(Qt::black);
        painter->drawLine(QPointF(x, mid), QPointF(x + W, mid));
        painter->setPen(data.color1);
        painter->setBrush(data.color1);
        // The top half ends at H / 2 - 1 and the bottom half starts at mid + 1, so the black
        // divider drawn first stays visible between them.
        painter->drawRoundedRect(QRectF(x, y, W, H / 2 - 1).toRect(), 25, 25, Qt::RelativeSize);
        painter->setPen(data.color2);
        painter->setBrush(data.color2);
        painter->drawRoundedRect(QRectF(x, mid + 1, W, H / 2).toRect(), 25, 25, Qt::RelativeSize);
    }
    paintKeyBoxes(painter, KeyCellGeometry::printBoxes(flags, cell), data);
    painter->restore();
}

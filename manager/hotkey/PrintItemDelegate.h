#pragma once
#include <QStyledItemDelegate>

// Draws a key cell for print, sized by the current sheet type, with the
// sheet's dashed frame.
class PrintItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit PrintItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Cell size and far frame corner of a sheet type; types outside 0..4
    // use the 112-key sheet's cell and get no frame.
    static QSize cellSize(int sheetType);
    static QPoint frameCorner(int sheetType);
};

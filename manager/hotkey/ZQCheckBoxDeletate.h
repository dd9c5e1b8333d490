#pragma once
#include <QStyledItemDelegate>

// Draws a check box over a cell and toggles the cell's Qt::UserRole value
// on a mouse press.
class ZQCheckBoxDeletate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ZQCheckBoxDeletate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;
};

/*
 * A list delegate that paints the cell normally, minus its focus frame, then a style check box
 * over the whole cell showing its Qt::UserRole bool, and flips that bool on a mouse press inside
 * the cell.
 */
#include "ZQCheckBoxDeletate.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyle>

ZQCheckBoxDeletate::ZQCheckBoxDeletate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void ZQCheckBoxDeletate::paint(QPainter *painter, const QStyleOptionViewItem &option,
    const QModelIndex &index) const
{
    QStyleOptionViewItem viewOption(option);
    initStyleOption(&viewOption, index);
    viewOption.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, viewOption, index);

    QStyleOptionButton box;
    box.rect = option.rect;
    box.iconSize = QSize(20, 20);
    box.state = QStyle::State_Enabled
        | (index.data(Qt::UserRole).toBool() ? QStyle::State_On : QStyle::State_Off);
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter);
}

bool ZQCheckBoxDeletate::editorEvent(QEvent *event, QAbstractItemModel *model,
    const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonPress && model) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Only items whose flags include Qt::ItemIsDragEnabled toggle; the event reaches the base
        // class either way.
        if (option.rect.contains(mouse->pos()) && (model->flags(index) & Qt::ItemIsDragEnabled))
            model->setData(index, !index.data(Qt::UserRole).toBool(), Qt::UserRole);
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

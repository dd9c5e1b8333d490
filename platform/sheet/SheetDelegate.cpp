#include "SheetDelegate.h"
#include "GridSheet.h"

#include <QComboBox>
#include <QPainter>
#include <QSpinBox>

QWidget *SheetDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
    const QModelIndex &index) const
{
    switch (index.data(GridSheet::KindRole).toInt()) {
    case GridCell::Spin: {
        auto *spin = new QSpinBox(parent);
        spin->setFrame(false);
        spin->setRange(index.data(GridSheet::SpinMinRole).toInt(), index.data(GridSheet::SpinMaxRole).toInt());
        spin->setSingleStep(index.data(GridSheet::SpinStepRole).toInt());
        return spin;
    }
    case GridCell::Combo: {
        auto *combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->addItems(index.data(GridSheet::ComboItemsRole).toStringList());
        return combo;
    }
    default:
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
}

void SheetDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
        spin->setValue(text.toInt());
        return;
    }
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        combo->setCurrentText(text);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void SheetDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
        spin->interpretText();
        model->setData(index, QString::number(spin->value()), Qt::EditRole);
        return;
    }
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        model->setData(index, combo->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

void SheetDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.data(GridSheet::WrapRole).toBool())
        option->features |= QStyleOptionViewItem::WrapText;
}

void SheetDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QVariantList borders = index.data(GridSheet::BorderRole).toList();
    if (borders.size() != 8)
        return;
    const QRect r = option.rect;
    painter->save();
    for (int side = 0; side < 4; ++side) {
        const int style = borders.at(side * 2).toInt();
        if (style == 0)
            continue;
        QColor color = borders.at(side * 2 + 1).value<QColor>();
        if (!color.isValid())
            color = Qt::black;
        const int width = style == 5 ? 3 : style == 2 ? 2 : 1;
        QPen pen(color, width);
        painter->setPen(pen);
        switch (side) {
        case GridCell::Left:
            painter->drawLine(r.topLeft(), r.bottomLeft());
            break;
        case GridCell::Top:
            painter->drawLine(r.topLeft(), r.topRight());
            break;
        case GridCell::Right:
            painter->drawLine(r.topRight(), r.bottomRight());
            break;
        default:
            painter->drawLine(r.bottomLeft(), r.bottomRight());
            break;
        }
    }
    painter->restore();
}

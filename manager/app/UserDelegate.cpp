#include "UserDelegate.h"

#include <QLineEdit>

QWidget *UserDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *editor = new QLineEdit(parent);
    editor->setMaxLength(MaxNameLength);
    return editor;
}

void UserDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *edit = static_cast<QLineEdit *>(editor);
    const QString name = index.data(Qt::EditRole).toString();
    // The limit applies to typing: a longer stored name is not cut by
    // opening its cell.
    edit->setMaxLength(qMax(MaxNameLength, name.size()));
    edit->setText(name);
}

void UserDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const QString typed = static_cast<QLineEdit *>(editor)->text();
    if (typed == index.data(Qt::EditRole).toString())
        return;
    if (typed.size() > MaxNameLength) {
        emit refused(tr("A cashier name is at most %1 characters, as the scale holds it. What was typed was not "
                        "taken; the cell keeps its name.")
                         .arg(MaxNameLength));
        return;
    }
    model->setData(index, typed, Qt::EditRole);
}

void UserDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
    const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

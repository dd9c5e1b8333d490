#include "UserDelegate.h"
#include "TextLengthGuard.h"

#include <QLineEdit>

QWidget *UserDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    auto *editor = new QLineEdit(parent);
    // A name typed or pasted past the limit is refused whole, with a message,
    // never cut to it unseen.
    TextLengthGuard::guard(editor, MaxNameLength, tr("The cashier name of row %1").arg(index.row() + 1));
    return editor;
}

void UserDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // A longer stored name is shown whole: opening its cell cuts nothing.
    static_cast<QLineEdit *>(editor)->setText(index.data(Qt::EditRole).toString());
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

/*
 * Gives every line-edit cell editor a TextLengthGuard holding this delegate's bound and the name
 * cellName gives for that cell; an editor of any other kind is returned just as created.
 */
#include "BoundedItemDelegate.h"
#include "TextLengthGuard.h"

#include <QLineEdit>

BoundedItemDelegate::BoundedItemDelegate(int most, std::function<QString(const QModelIndex &)> cellName,
    QObject *parent)
    : QStyledItemDelegate(parent)
    , m_most(most)
    , m_cellName(std::move(cellName))
{
}

QWidget *BoundedItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
    const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        TextLengthGuard::guard(line, m_most, m_cellName(index));
    return editor;
}

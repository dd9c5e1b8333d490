#pragma once
#include <QStyledItemDelegate>

#include <functional>

// A table's cell editors under TextLengthGuard's rule: a text longer than
// the cell may hold is refused whole, with a message naming the cell.
class BoundedItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // cellName names the cell in the message, as the window names its cells.
    BoundedItemDelegate(int most, std::function<QString(const QModelIndex &)> cellName, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;

private:
    int m_most;
    std::function<QString(const QModelIndex &)> m_cellName;
};

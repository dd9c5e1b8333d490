#pragma once
#include <QItemDelegate>

// Cashier names: typed in a line edit of at most 20 characters, the length
// a scale holds. A longer name stored before is shown whole and stays as it
// is until it is typed anew; a typed name past the limit is refused whole,
// with a message.
class UserDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    using QItemDelegate::QItemDelegate;

    static constexpr int MaxNameLength = 20;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;

signals:
    // What was typed was not taken; the message says why.
    void refused(const QString &message) const;
};

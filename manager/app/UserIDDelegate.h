#pragma once
#include <QItemDelegate>

// Cashier passwords: up to six digits, typed and shown masked. A typed
// text that is no such password is refused whole, with a message; a stored
// one left untouched stays as it is.
class UserIDDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    using QItemDelegate::QItemDelegate;

    static constexpr int MaxPasswordLength = 6;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;

    static bool isPassword(const QString &text);

signals:
    // What was typed was not taken; the message says why without showing it.
    void refused(const QString &message) const;
};

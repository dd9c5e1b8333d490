#pragma once
#include <QStyledItemDelegate>

// Draws and edits sheet cells: wrapped text, borders, and spin or combo
// editors for the cells of those kinds.
class SheetDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    // A spin cell's editor held a text that is no whole number from min to
    // max; the cell was left as it was.
    void entryRefused(const QModelIndex &index, const QString &typed, int min, int max);

protected:
    void paintWrapped(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

#pragma once
#include <QStyledItemDelegate>

class QLineEdit;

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

    // The most characters a cell's editor takes, typed or pasted
    // (TextLengthGuard); 0 for no bound.
    void setMaxTextLength(int length) { m_maxText = length; }
    int maxTextLength() const { return m_maxText; }

signals:
    // A spin cell's editor held a text that is no whole number from min to
    // max; the cell was left as it was.
    void entryRefused(const QModelIndex &index, const QString &typed, int min, int max);
    // A text of given characters, pasted or typed into a cell's editor, was
    // longer than max; the editor kept its text.
    void pasteRefused(const QModelIndex &index, int given, int max);

protected:
    void paintWrapped(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintPlain(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    void guardLength(QLineEdit *line, const QModelIndex &index) const;

    int m_maxText = 0;
};

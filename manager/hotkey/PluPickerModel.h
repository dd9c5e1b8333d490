#pragma once
#include "TPLU.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QVector>

// The PLU picker's table: a check, the name, the LF code and the unit price
// of each PLU, in list order. The texts a lookup reads are made once, with a
// case-folded copy, so a letter typed costs one pass over plain strings
// rather than a walk over item objects.
class PluPickerModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Check, Name, Code, Price, ColumnCount };

    // Unit prices shown with the given price decimals.
    PluPickerModel(const QList<TPLU> &plus, int decimals, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Only the check (Qt::UserRole of column Check) changes.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The shown text of a row's name or LF code.
    QString text(int row, int column) const;
    // Rows whose name or LF code contains the text, ignoring case, in row
    // order; of those, the rows whose text equals it go to equal instead.
    void lookup(int column, const QString &text, QVector<int> *containing, QVector<int> *equal) const;

    bool isChecked(int row) const { return row >= 0 && row < m_checked.size() && m_checked.at(row); }
    // Every check off.
    void clearChecks();

    // The text with each character folded as a comparison that ignores case
    // folds it.
    static QString folded(const QString &text);

private:
    const QVector<QString> &texts(int column) const { return column == Code ? m_codes : m_names; }
    const QVector<QString> &foldedTexts(int column) const { return column == Code ? m_codes : m_foldedNames; }

    QVector<QString> m_names;
    QVector<QString> m_foldedNames;
    // Digits and a sign: their folded copy is themselves.
    QVector<QString> m_codes;
    QVector<qint32> m_prices;
    QVector<bool> m_checked;
    int m_decimals = 2;
};

#pragma once
#include <QAbstractListModel>
#include <QString>
#include <QVector>

class PluPickerModel;

// The entries of the picker's lookup box: the typed text first, then the
// names or LF codes that hold it, read from the picker's table by row. A
// new lookup replaces the entries in two steps, not one entry at a time.
class PluLookupList : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit PluLookupList(const PluPickerModel *table, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The typed text and the table rows whose text in column it shows after it.
    void show(const QString &typed, int column, const QVector<int> &rows);

private:
    const PluPickerModel *m_table;
    QString m_typed;
    bool m_hasTyped = false;
    int m_column = 0;
    QVector<int> m_rows;
};

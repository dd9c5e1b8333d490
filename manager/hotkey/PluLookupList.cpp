/*
 * Holds the lookup box's entries: the typed text as row 0, then picker-table rows. Each
 * suggestion's text is read from the table on request, in the column last given to show.
 */
#include "PluLookupList.h"

#include "PluPickerModel.h"

PluLookupList::PluLookupList(const PluPickerModel *table, QObject *parent)
    : QAbstractListModel(parent)
    , m_table(table)
{
}

int PluLookupList::rowCount(const QModelIndex &parent) const
{
    // Before the first show there is no typed entry, so the list has no rows at all.
    return parent.isValid() ? 0 : int(m_hasTyped) + m_rows.size();
}

QVariant PluLookupList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    // Steps past the typed entry, so model row 3 reads suggestion 2.
    const int row = index.row() - int(m_hasTyped);
    if (row < 0)
        return m_typed;
    return row < m_rows.size() ? m_table->text(m_rows.at(row), m_column) : QVariant();
}

void PluLookupList::show(const QString &typed, int column, const QVector<int> &rows)
{
    // The typed entry stays the box's current one throughout: the
    // suggestions after it go and come as two blocks.
    const int first = int(m_hasTyped);
    if (!m_rows.isEmpty()) {
        // The old suggestions go as one removal of rows 1 to n.
        beginRemoveRows(QModelIndex(), first, first + m_rows.size() - 1);
        m_rows.clear();
        endRemoveRows();
    }
    if (!m_hasTyped) {
        beginInsertRows(QModelIndex(), 0, 0);
        m_hasTyped = true;
        m_typed = typed;
        endInsertRows();
    } else if (m_typed != typed) {
        m_typed = typed;
        // A changed typed text updates row 0 in place rather than removing and inserting it.
        emit dataChanged(index(0), index(0));
    }
    m_column = column;
    if (!rows.isEmpty()) {
        // Rows 1 to rows.size() are right here because the typed entry always exists by this
        // point.
        beginInsertRows(QModelIndex(), 1, rows.size());
        m_rows = rows;
        endInsertRows();
    }
}

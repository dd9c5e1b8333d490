/*
 * Keeps the scale table as a fixed grid of QStandardItems whose cells mirror the fields of one
 * scale-list file line. The constructor builds each row with makeRow and blanks it with clearRow.
 * fillRow loads a parsed line, and rowTexts turns a row back into the 12 fields to write. setData
 * guards edits in two ways: text that does not fit a field is refused in file-name columns and
 * rewritten elsewhere, and an edit that would push the row's line past ScaleListFile::MaxLineBytes
 * is refused; a signal reports each case.
 */
#include "ScaleListModel.h"

#include "ScaleListFile.h"

ScaleListModel::ScaleListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(ColumnCount);
    const QStringList headers = {
        tr("Selected"), tr("Name of Department"), tr("Selected"), tr("Name of scale"), tr("Remarks"),
        tr("Scale No./Scale IP"), tr("Label(D0)"), tr("Label(D1)"), tr("PLU file"), tr("PLU update file"),
        tr("Hotkey file"),
    };
    for (int c = 0; c < ColumnCount; ++c)
        setHeaderData(c, Qt::Horizontal, headers.at(c), Qt::EditRole);
    // appendRow puts the new row at index r, so clearRow(r) reaches the items just made.
    for (int r = 0; r < RowCount; ++r) {
        appendRow(makeRow());
        clearRow(r);
    }
}

QList<QStandardItem *> ScaleListModel::makeRow()
{
    QList<QStandardItem *> items;
    for (int c = 0; c < ColumnCount; ++c)
        items << new QStandardItem;
    items[0]->setCheckable(true);
    items[0]->setCheckState(Qt::Unchecked);
    items[0]->setEditable(false);
    return items;
}

void ScaleListModel::clearRow(int row)
{
    for (int c = 0; c < ColumnCount; ++c) {
        if (QStandardItem *it = item(row, c))
            it->setText(QString());
    }
    if (QStandardItem *it = item(row, ColAddress))
        it->setEditable(false);
    if (QStandardItem *it = item(row, ColSelected))
        it->setCheckState(Qt::Unchecked);
}

void ScaleListModel::clearAll()
{
    for (int r = 0; r < rowCount(); ++r)
        clearRow(r);
}

void ScaleListModel::fillRow(int row, const QStringList &fields)
{
    // Fields past ColumnCount, such as the twelfth save-time field of a file line, are dropped;
    // columns past fields.size() keep their old text.
    const int n = qMin(fields.size(), ColumnCount);
    for (int i = 0; i < n; ++i) {
        QStandardItem *it = item(row, i);
        if (!it)
            continue;
        // Only "Y" or "y" checks the box; "N", an empty field or anything else leaves it
        // unchecked.
        if (i == ColSelected)
            it->setCheckState(fields.at(i).compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0
                    ? Qt::Checked : Qt::Unchecked);
        else
            it->setText(fields.at(i));
    }
}

QStringList ScaleListModel::rowTexts(int row, const QDateTime &savedAt) const
{
    QStringList fields;
    fields << (isChecked(row) ? QStringLiteral("Y") : QStringLiteral("N"));
    for (int c = 1; c < ColumnCount; ++c)
        fields << cellText(row, c);
    fields << savedAt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return fields;
}

bool ScaleListModel::isChecked(int row) const
{
    const QStandardItem *it = item(row, ColSelected);
    return it && it->checkState() == Qt::Checked;
}

QString ScaleListModel::cellText(int row, int column) const
{
    const QVariant v = data(index(row, column), Qt::DisplayRole);
    // An item never given text has no display data, so this yields an empty string.
    return v.type() == QVariant::String ? v.toString() : QString();
}

bool ScaleListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Check-state changes and non-text values go straight to the base class, past the checks
    // below.
    if ((role != Qt::EditRole && role != Qt::DisplayRole) || value.type() != QVariant::String)
        return QStandardItemModel::setData(index, value, role);
    const QString given = value.toString();
    const bool fits = ScaleListFile::fitsAField(given);
    if (!fits && isFileColumn(index.column())) {
        emit unfitText(index, given, false);
        return false;
    }
    const QString text = fits ? given : ScaleListFile::fieldText(given);
    // The row's line is read back only within its bound.
    if (index.isValid() && index.column() > ColSelected && index.column() < ColumnCount) {
        // The row is rebuilt with the new text in its column and a null QDateTime for the save
        // time, so the bound is judged on the line as it would be after the edit.
        QStringList fields = rowTexts(index.row(), QDateTime());
        fields[index.column()] = text;
        const qint64 bytes = ScaleListFile::rowLineBytes(fields);
        if (bytes > ScaleListFile::MaxLineBytes) {
            emit lineTooLong(index, bytes);
            return false;
        }
    }
    const bool taken = QStandardItemModel::setData(index, text, role);
    if (taken && !fits)
        emit unfitText(index, given, true);
    return taken;
}

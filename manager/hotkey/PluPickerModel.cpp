/*
 * Builds the picker's table once from the PLU list: names, their case-folded copies, LF code texts
 * and raw unit prices, plus one check per row. Views read the display texts, and read the check
 * under Qt::UserRole. Only the check can change afterwards. lookup scans the prepared column
 * texts, and price text is made only when a price cell is shown.
 */
#include "PluPickerModel.h"

#include "HotkeySheetModel.h"

#include <QCoreApplication>

PluPickerModel::PluPickerModel(const QList<TPLU> &plus, int decimals, QObject *parent)
    : QAbstractTableModel(parent)
    , m_decimals(decimals)
{
    const int n = plus.size();
    m_names.reserve(n);
    m_foldedNames.reserve(n);
    m_codes.reserve(n);
    m_prices.reserve(n);
    for (const TPLU &plu : plus) {
        const QString name = HotkeySheetModel::pluName(plu);
        m_names.append(name);
        m_foldedNames.append(folded(name));
        m_codes.append(QString::number(plu.LFCode));
        m_prices.append(plu.UnitPrice);
    }
    // Every row starts unchecked, with one flag per PLU.
    m_checked.fill(false, n);
}

QString PluPickerModel::folded(const QString &text)
{
    // Character by character, as QString's comparisons that ignore case
    // fold them; a name that folds to itself is shared, not copied.
    QString out = text;
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        // A surrogate pair is folded as one code point and written back as a pair, and both halves
        // are stepped over. A lone surrogate falls through and is folded as a single unit.
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            const uint code = QChar::surrogateToUcs4(c, text.at(i + 1));
            const uint fold = QChar::toCaseFolded(code);
            if (fold != code) {
                out[i] = QChar(QChar::highSurrogate(fold));
                out[i + 1] = QChar(QChar::lowSurrogate(fold));
            }
            ++i;
            continue;
        }
        const QChar fold = c.toCaseFolded();
        if (fold != c)
            out[i] = fold;
    }
    return out;
}

int PluPickerModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_names.size();
}

int PluPickerModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString PluPickerModel::text(int row, int column) const
{
    const QVector<QString> &column_ = texts(column);
    // Any column but Code reads the names, and a row out of range gives an empty string.
    return row >= 0 && row < column_.size() ? column_.at(row) : QString();
}

QVariant PluPickerModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_names.size())
        return QVariant();
    const int row = index.row();
    // The check column answers only Qt::UserRole and shows no display text.
    if (index.column() == Check)
        return role == Qt::UserRole ? QVariant(m_checked.at(row)) : QVariant();
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (index.column()) {
    case Name:
        return m_names.at(row);
    case Code:
        return m_codes.at(row);
    case Price:
        // The text is made from the stored price on every display request.
        return HotkeySheetModel::priceText(m_prices.at(row), m_decimals);
    default:
        return QVariant();
    }
}

bool PluPickerModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != Check || role != Qt::UserRole || index.row() >= m_checked.size())
        return false;
    // Read as the check was always read: a number above 0, or true.
    const bool on = value.type() == QVariant::Bool ? value.toBool() : value.toInt() > 0;
    // Notifies only on a real change, but returns true either way.
    if (m_checked.at(index.row()) != on) {
        m_checked[index.row()] = on;
        emit dataChanged(index, index, {Qt::UserRole});
    }
    return true;
}

void PluPickerModel::clearChecks()
{
    if (m_checked.isEmpty())
        return;
    // One notice covers the whole check column, and it is sent even when every check was already
    // off.
    m_checked.fill(false);
    emit dataChanged(index(0, Check), index(m_checked.size() - 1, Check), {Qt::UserRole});
}

Qt::ItemFlags PluPickerModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The check delegate toggles a cell that may be dragged.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QVariant PluPickerModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Check:
        // The header texts are translated in the load-PLU dialog's context, so they share its
        // translations.
        return QCoreApplication::translate("ZqsethotkeyLoadPLUdialog", "Select");
    case Name:
        return QCoreApplication::translate("ZqsethotkeyLoadPLUdialog", "PLU name");
    case Code:
        return QCoreApplication::translate("ZqsethotkeyLoadPLUdialog", "LF Code");
    case Price:
        return QCoreApplication::translate("ZqsethotkeyLoadPLUdialog", "Unit Price");
    default:
        return QVariant();
    }
}

void PluPickerModel::lookup(int column, const QString &text, QVector<int> *containing, QVector<int> *equal) const
{
    containing->clear();
    equal->clear();
    const QString needle = folded(text);
    const QVector<QString> &haystack = foldedTexts(column);
    const int n = haystack.size();
    for (int row = 0; row < n; ++row) {
        const QString &cell = haystack.at(row);
        // A cell shorter than the needle cannot hold it, so it is skipped before any comparison.
        if (cell.size() < needle.size())
            continue;
        // With needle "ab", "ab" goes to equal and "cab" to containing. An empty text puts empty
        // cells in equal and every other cell in containing.
        if (cell.size() == needle.size() ? cell == needle : cell.contains(needle))
            (cell.size() == needle.size() ? equal : containing)->append(row);
    }
}

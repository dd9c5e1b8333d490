/*
 * Stores one sheet's cells in a hash keyed by column in the high 32 bits and row in the low 32, so
 * only cells that were set or referenced take an entry, and shows the non-fixed cells as a table
 * model shifted by one in each direction. Setters keep to the sheet's size and report single cells
 * through cellChanged, while looks and layout are reported as layoutSettingsChanged through
 * settingsChanged. Between beginUpdate and endUpdate these signals, and the resets of setSize and
 * clearCells, are held back. The outermost endUpdate then resets the model and announces the
 * layout once.
 */
#include "GridSheet.h"
#include "CellName.h"
#include "SheetFormat.h"

#include <QBrush>
#include <QGuiApplication>
#include <QPalette>

namespace {
// A cell counts as filled by a formula or by a value whose text is not empty; an empty string
// value, or a cell with only a format, colour or border, does not.
bool isFilled(const GridCell &c)
{
    return !c.formula.isEmpty() || (c.value.isValid() && !c.value.toString().isEmpty());
}
}

GridSheet::GridSheet(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void GridSheet::setSize(int cols, int rows)
{
    // The size never drops below 1 x 1, which holds only the headings and leaves the model with no
    // rows or columns.
    cols = qMax(1, cols);
    rows = qMax(1, rows);
    if (cols == m_cols && rows == m_rows)
        return;
    // Inside beginUpdate/endUpdate the outermost endUpdate resets the model, so no nested reset is
    // started here.
    if (!m_updating)
        beginResetModel();
    m_cols = cols;
    m_rows = rows;
    // Cells beyond the new size are dropped, so growing the sheet again brings them back empty.
    // Example: going from 10 x 10 to 5 x 10 erases the cell (7, 3), whose key is 7 << 32 | 3.
    for (auto it = m_cells.begin(); it != m_cells.end();) {
        const int c = int(it.key() >> 32);
        const int r = int(it.key() & 0xffffffffu);
        if (c >= m_cols || r >= m_rows)
            it = m_cells.erase(it);
        else
            ++it;
    }
    if (!m_updating) {
        endResetModel();
        emit layoutSettingsChanged();
    }
}

bool GridSheet::hasCell(int col, int row) const
{
    return m_cells.contains(key(col, row));
}

GridCell GridSheet::cell(int col, int row) const
{
    // QHash::value gives a default GridCell for a missing key without inserting one, so reading
    // never creates cells.
    return m_cells.value(key(col, row));
}

GridCell &GridSheet::cellRef(int col, int row)
{
    // Callers change the cell through the reference; views learn of it at endUpdate.
    return m_cells[key(col, row)];
}

void GridSheet::setCell(int col, int row, const GridCell &c)
{
    // Coordinates outside 0 to size - 1 are ignored; a heading cell in column or row 0 is stored,
    // but cellChanged reports nothing for it.
    if (col < 0 || row < 0 || col >= m_cols || row >= m_rows)
        return;
    m_cells[key(col, row)] = c;
    cellChanged(col, row);
}

void GridSheet::clearCells()
{
    if (!m_updating)
        beginResetModel();
    m_cells.clear();
    if (!m_updating)
        endResetModel();
}

bool GridSheet::hasFormulas() const
{
    // Only keys inside the current size count, since cellRef can hold entries beyond it.
    for (auto it = m_cells.constBegin(); it != m_cells.constEnd(); ++it)
        if (!it->formula.isEmpty() && int(it.key() >> 32) < m_cols && int(it.key() & 0xFFFFFFFF) < m_rows)
            return true;
    return false;
}

int GridSheet::filledCellsOutside(int cols, int rows) const
{
    int n = 0;
    for (auto it = m_cells.constBegin(); it != m_cells.constEnd(); ++it) {
        const int c = int(it.key() >> 32);
        const int r = int(it.key() & 0xffffffffu);
        const bool filled = isFilled(*it);
        // A cell counts when it lies past cols or rows yet inside the present size. Example: on a
        // 10 x 10 sheet, filledCellsOutside(5, 10) counts a filled (7, 3) but not (3, 7).
        if (filled && (c >= cols || r >= rows) && c < m_cols && r < m_rows)
            ++n;
    }
    return n;
}

int GridSheet::filledRowsFrom(int row) const
{
    // A set, so two filled cells in one row count that row once.
    QSet<int> rows;
    for (auto it = m_cells.constBegin(); it != m_cells.constEnd(); ++it) {
        const int c = int(it.key() >> 32);
        const int r = int(it.key() & 0xffffffffu);
        const bool filled = isFilled(*it);
        if (filled && r >= row && c < m_cols && r < m_rows)
            rows.insert(r);
    }
    return rows.size();
}

void GridSheet::setValue(int col, int row, const QVariant &v)
{
    if (col < 0 || row < 0 || col >= m_cols || row >= m_rows)
        return;
    // operator[] creates the cell when it is missing; its format and looks stay, and only its
    // value and formula change.
    GridCell &c = m_cells[key(col, row)];
    c.value = v;
    c.formula.clear();
    cellChanged(col, row);
}

void GridSheet::setText(int col, int row, const QString &text)
{
    // The text is parsed against the cell's present format, which is the default empty format for
    // a cell never set.
    setValue(col, row, SheetFormat::parseInput(text, cell(col, row).format));
}

QString GridSheet::displayText(int col, int row) const
{
    const auto it = m_cells.constFind(key(col, row));
    // A cell never set shows nothing rather than a formatted invalid value.
    if (it == m_cells.constEnd())
        return QString();
    return SheetFormat::display(it->value, it->format);
}

void GridSheet::setFormat(int col, int row, const QString &format)
{
    if (col < 0 || row < 0 || col >= m_cols || row >= m_rows)
        return;
    m_cells[key(col, row)].format = format;
    cellChanged(col, row);
}

void GridSheet::setBackground(int col, int row, const QColor &color)
{
    if (col < 0 || row < 0 || col >= m_cols || row >= m_rows)
        return;
    m_cells[key(col, row)].background = color;
    cellChanged(col, row);
}

void GridSheet::cellsChanged(const QRect &area)
{
    if (m_updating || area.isEmpty())
        return;
    // The rect (1, 1, cols - 1, rows - 1) holds exactly the non-fixed cells. Example: on a 5 x 4
    // sheet it spans columns 1 to 4 and rows 1 to 3, so an area from (0, 0) to (2, 2) is cut to
    // (1, 1)-(2, 2) and reported as model rows 0 to 1, columns 0 to 1.
    const QRect cells = area.intersected(QRect(1, 1, m_cols - 1, m_rows - 1));
    if (cells.isEmpty())
        return;
    emit dataChanged(index(cells.top() - 1, cells.left() - 1), index(cells.bottom() - 1, cells.right() - 1));
}

void GridSheet::merge(int col1, int row1, int col2, int row2)
{
    const QRect area = QRect(QPoint(col1, row1), QPoint(col2, row2)).normalized();
    // A single cell is not a merge.
    if (area.width() == 1 && area.height() == 1)
        return;
    // An area that overlaps an existing one replaces it.
    for (int i = m_merges.size() - 1; i >= 0; --i) {
        // The walk runs backwards so that removing entry i leaves the entries still to be checked
        // at their indices.
        if (m_merges.at(i).intersects(area))
            m_merges.remove(i);
    }
    // Overlapping areas were removed first, so stored areas do not overlap, and mergedAreaAt finds
    // at most one area holding a given cell.
    m_merges.append(area);
    settingsChanged();
}

void GridSheet::clearMerges()
{
    m_merges.clear();
    settingsChanged();
}

QRect GridSheet::mergedAreaAt(int col, int row) const
{
    for (const QRect &r : m_merges) {
        if (r.contains(col, row))
            return r;
    }
    return QRect();
}

int GridSheet::colWidth(int col) const
{
    // A column never given a width has the default width.
    return m_colWidths.value(col, m_defaultColWidth);
}

int GridSheet::rowHeight(int row) const
{
    return m_rowHeights.value(row, m_defaultRowHeight);
}

void GridSheet::setColWidth(int col, int width)
{
    // A negative width is stored as 0.
    m_colWidths[col] = qMax(0, width);
    settingsChanged();
}

void GridSheet::setRowHeight(int row, int height)
{
    m_rowHeights[row] = qMax(0, height);
    settingsChanged();
}

void GridSheet::setColHidden(int col, bool hidden)
{
    if (hidden)
        m_hiddenCols.insert(col);
    else
        m_hiddenCols.remove(col);
    settingsChanged();
}

void GridSheet::setFont(const QFont &font)
{
    m_font = font;
    settingsChanged();
}

QFont GridSheet::cellFont(int col, int row) const
{
    const auto it = m_cells.constFind(key(col, row));
    // A cell's own font wins; a missing cell, or one without a font, gets the sheet's font.
    if (it != m_cells.constEnd() && it->font)
        return *it->font;
    return m_font;
}

void GridSheet::setLockedView(int col, int row)
{
    m_lockCol = col;
    m_lockRow = row;
    settingsChanged();
}

void GridSheet::beginUpdate()
{
    // A counter lets updates nest: only the first beginUpdate starts a reset, and only the
    // matching last endUpdate ends it.
    if (m_updating++ == 0)
        beginResetModel();
}

void GridSheet::endUpdate()
{
    // An endUpdate without a beginUpdate is ignored, so the counter never goes negative.
    if (m_updating == 0)
        return;
    if (--m_updating == 0) {
        endResetModel();
        emit layoutSettingsChanged();
    }
}

void GridSheet::cellChanged(int col, int row)
{
    // Heading cells have no model index, and while updating, the final reset covers every change.
    if (m_updating || col < 1 || row < 1)
        return;
    const QModelIndex i = index(row - 1, col - 1);
    emit dataChanged(i, i);
}

void GridSheet::settingsChanged()
{
    if (!m_updating)
        emit layoutSettingsChanged();
}

int GridSheet::rowCount(const QModelIndex &parent) const
{
    // The count leaves out the heading row; qMax keeps it at 0 for a sheet still at its initial
    // size of 0.
    return parent.isValid() ? 0 : qMax(0, m_rows - 1);
}

int GridSheet::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : qMax(0, m_cols - 1);
}

QVariant GridSheet::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int col = colOf(index);
    const int row = rowOf(index);
    const auto it = m_cells.constFind(key(col, row));
    // A cell never set answers every role from a default GridCell.
    const GridCell c = it == m_cells.constEnd() ? GridCell() : *it;
    switch (role) {
    case Qt::DisplayRole:
        return SheetFormat::display(c.value, c.format);
    case Qt::EditRole:
        // For editing, a formula shows as "=" followed by its text, except in a hidden cell of a
        // protected sheet, which falls through to its last result.
        if (!c.formula.isEmpty() && !(m_protected && c.hidden))
            return QStringLiteral("=") + c.formula;
        // A number is edited in the general format, whatever display format the cell has.
        if (c.value.type() == QVariant::Double)
            return SheetFormat::general(c.value.toDouble());
        return c.value.toString();
    case Qt::BackgroundRole:
        return c.background.isValid() ? QBrush(c.background) : QVariant();
    case Qt::ForegroundRole:
        return c.fontColor.isValid() ? QBrush(c.fontColor) : QVariant();
    case Qt::FontRole:
        return c.font ? *c.font : m_font;
    case Qt::TextAlignmentRole:
        return int(c.hAlign | c.vAlign);
    case KindRole:
        return int(c.kind);
    case SpinMinRole:
        return c.spinMin;
    case SpinMaxRole:
        return c.spinMax;
    case SpinStepRole:
        return c.spinStep;
    case ComboItemsRole:
        return c.comboItems;
    case WrapRole:
        return c.wrap;
    case BorderRole: {
        // The list has eight entries: style, then colour, for Left, Top, Right and Bottom in that
        // order. A painter reads the entries for a side at side * 2.
        QVariantList list;
        for (const CellBorder &b : c.borders)
            list << b.style << b.color;
        return list;
    }
    default:
        return QVariant();
    }
}

bool GridSheet::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // A locked cell of a protected sheet refuses edits even when they come from outside a view.
    if (!(flags(index) & Qt::ItemIsEditable))
        return false;
    // An editor left with the text it showed changes nothing: a formula
    // stays, a number keeps its digits past the 15 shown, a text its kind.
    if (value.toString() == data(index, Qt::EditRole).toString())
        return true;
    setText(colOf(index), rowOf(index), value.toString());
    return true;
}

Qt::ItemFlags GridSheet::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (!isEditable(colOf(index), rowOf(index)))
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QString GridSheet::columnLetters(int col)
{
    return CellName::column(col);
}

QVariant GridSheet::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal)
        return columnLetters(section + 1);
    return QString::number(section + 1);
}

#include "CellsPastBound.h"

#include "XlsCellRecords.h"
#include "XlsError.h"

namespace {
const int kShownColumns = 256;
quint32 key(int column, int row) { return quint32(row) * kShownColumns + quint32(column); }
}

TCellsPastBound::TCellsPastBound() = default;

TCellsPastBound::~TCellsPastBound() = default;

void TCellsPastBound::extend(int row, int firstColumn, int lastColumn)
{
    if (!m_any) {
        m_firstRow = m_lastRow = row;
        m_firstColumn = firstColumn;
        m_lastColumn = lastColumn;
        m_any = true;
        return;
    }
    m_firstRow = qMin(m_firstRow, row);
    m_lastRow = qMax(m_lastRow, row);
    m_firstColumn = qMin(m_firstColumn, firstColumn);
    m_lastColumn = qMax(m_lastColumn, lastColumn);
}

void TCellsPastBound::noteRow(int row, int firstColumn, int lastColumn)
{
    if (row < 0)
        return;
    if (size_t(row) >= m_rowRecords.size())
        m_rowRecords.resize(size_t(row) + 1);
    if (m_rowRecords[size_t(row)])
        throw XlsError::duplicateRow();
    m_rowRecords[size_t(row)] = true;
    extend(row, firstColumn, qMax(firstColumn, lastColumn));
}

void TCellsPastBound::setFilled(int column, int row, bool filled)
{
    if (!m_counted || column < 0 || column >= kShownColumns || row < 0)
        return;
    m_formulas.erase(key(column, row));
    if (size_t(row) >= m_filled.size()) {
        if (!filled)
            return;
        m_filled.resize(size_t(row) + 1);
    }
    m_filled[size_t(row)].set(size_t(column), filled);
}

void TCellsPastBound::noteCell(int column, int row, bool filled)
{
    extend(row, column, column);
    setFilled(column, row, filled);
}

void TCellsPastBound::noteFormula(std::unique_ptr<TFormulaRecord> formula)
{
    const int column = formula->column(), row = formula->row();
    noteCell(column, row, false);
    if (m_counted && column < kShownColumns)
        m_formulas[key(column, row)] = std::move(formula);
}

void TCellsPastBound::settleFormulas(const std::function<QString(const TFormulaRecord &)> &formulaText)
{
    std::map<quint32, std::unique_ptr<TFormulaRecord>> formulas;
    formulas.swap(m_formulas);
    for (const auto &f : formulas)
        if (!formulaText(*f.second).isEmpty())
            setFilled(f.second->column(), f.second->row(), true);
}

void TCellsPastBound::forRowsWithin(int firstColumn, int firstRow, int lastColumn, int lastRow,
    const std::function<void(size_t filled)> &count) const
{
    std::bitset<kShownColumns> columns;
    for (int c = qMax(0, firstColumn); c <= qMin(lastColumn, kShownColumns - 1); ++c)
        columns.set(size_t(c));
    for (int r = qMax(0, firstRow); r <= lastRow && size_t(r) < m_filled.size(); ++r)
        count((m_filled[size_t(r)] & columns).count());
}

int TCellsPastBound::filledWithin(int firstColumn, int firstRow, int lastColumn, int lastRow) const
{
    int n = 0;
    forRowsWithin(firstColumn, firstRow, lastColumn, lastRow, [&n](size_t filled) { n += int(filled); });
    return n;
}

int TCellsPastBound::filledRowsWithin(int firstColumn, int firstRow, int lastColumn, int lastRow) const
{
    int n = 0;
    forRowsWithin(firstColumn, firstRow, lastColumn, lastRow, [&n](size_t filled) { n += filled > 0 ? 1 : 0; });
    return n;
}

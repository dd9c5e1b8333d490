#pragma once
#include <QString>
#include <bitset>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class TFormulaRecord;

// The cells a load keeps of a worksheet: those in a row below rows and a
// column below columns.
struct TCellBound
{
    int rows = 65536;
    int columns = 65536;
    // Whether the filled cells left out are counted (filledWithin).
    bool counted = true;

    bool keepsAll() const { return rows >= 65536 && columns >= 65536; }
    bool holds(int column, int row) const { return row < rows && column < columns; }
};

// What a bounded load left out of a worksheet, summed up instead of kept:
// the area its ROW records and cells span, and which positions hold a
// filled cell (one that shows a value, or a formula), each position as the
// last record there left it.
class TCellsPastBound
{
public:
    TCellsPastBound();
    ~TCellsPastBound();
    TCellsPastBound(const TCellsPastBound &) = delete;
    TCellsPastBound &operator=(const TCellsPastBound &) = delete;

    void setCounted(bool counted) { m_counted = counted; }
    bool any() const { return m_any; }
    int firstRow() const { return m_firstRow; }
    int lastRow() const { return m_lastRow; }
    int firstColumn() const { return m_firstColumn; }
    int lastColumn() const { return m_lastColumn; }

    // A ROW record left out; a second one for a row raises as a kept one does.
    void noteRow(int row, int firstColumn, int lastColumn);
    void noteCell(int column, int row, bool filled);
    // A formula cell whose result shows nothing: whether it counts as
    // filled depends on its formula text, known once the sheet is read.
    void noteFormula(std::unique_ptr<TFormulaRecord> formula);
    // Decides the formulas noted by their text and lets them go.
    void settleFormulas(const std::function<QString(const TFormulaRecord &)> &formulaText);
    // Filled cells left out in the area, edges inclusive, and the rows of
    // the area that hold one.
    int filledWithin(int firstColumn, int firstRow, int lastColumn, int lastRow) const;
    int filledRowsWithin(int firstColumn, int firstRow, int lastColumn, int lastRow) const;

private:
    void extend(int row, int firstColumn, int lastColumn);
    // Calls count with each row's filled cells in the area.
    void forRowsWithin(int firstColumn, int firstRow, int lastColumn, int lastRow,
        const std::function<void(size_t filled)> &count) const;
    void setFilled(int column, int row, bool filled);

    bool m_counted = true;
    bool m_any = false;
    int m_firstRow = 0, m_lastRow = -1, m_firstColumn = 0, m_lastColumn = -1;
    // By row; a sheet shows no column past 255, so those are never counted.
    std::vector<std::bitset<256>> m_filled;
    std::vector<bool> m_rowRecords;
    // By row * 256 + column.
    std::map<quint32, std::unique_ptr<TFormulaRecord>> m_formulas;
};

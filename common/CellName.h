#pragma once
#include <QString>

// Cells named as spreadsheets and the PLU sheet tool name them: columns A
// to Z, AA, AB, ..., rows from 1 ("B6").
class CellName
{
public:
    // The letters of column col (1 for A); empty for none.
    static QString column(int col);
    // The cell at column col and row row, both from 1.
    static QString of(int col, int row);
};

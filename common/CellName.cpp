/*
 * Converts 1-based column numbers to spreadsheet letters, which it joins with a row number.
 */
#include "CellName.h"

QString CellName::column(int col)
{
    QString out;
    while (col > 0) {
        // Subtracting one first makes 26 give Z instead of A0; 28 gives B, then 1 gives A: "AB".
        const int rem = (col - 1) % 26;
        out.prepend(QChar('A' + rem));
        col = (col - 1) / 26;
    }
    return out;
}

QString CellName::of(int col, int row)
{
    return column(col) + QString::number(row);
}

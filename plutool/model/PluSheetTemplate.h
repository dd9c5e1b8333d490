#pragma once
#include <QString>

class GridSheet;

// The fixed layout of every PLU sheet: business name rows, headings, 265
// PLU rows with their labels, column widths, formats, spin and combo cells
// and merges. Laid over a sheet without clearing its contents.
class PluSheetTemplate
{
public:
    static constexpr int Cols = 9;   // 0 to 8
    static constexpr int Rows = 269; // 0 to 268

    struct Params
    {
        bool prsMode = false;
        QString capacity = QStringLiteral("15");
        // Fresh formats give the tare column one format; otherwise each PLU
        // row's tare format follows its unit.
        bool freshFormats = true;
        QString fontName = QStringLiteral("Arial");
        int fontSize = 12;
    };

    static void apply(GridSheet &sheet, const Params &params);
    // Filled cells whose value or formula apply() replaces with its own
    // text: "Business Name" at A1, the headings of row 3 and the row labels
    // of column A (the labels of either kind of scale count as its own).
    static int replacedCells(const GridSheet &sheet);
    static int hotkeyRows(bool prsMode) { return prsMode ? 55 : 5; }
    static QString rowLabel(int row, bool prsMode);
};

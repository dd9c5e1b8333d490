#pragma once
#include "SheetExtras.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class GridSheet;

// Excel 97 workbooks for the PLU sheet window. The window calls these for
// Open and for Save under a ".xls" name; the workbook reader and writer
// implement them and one implementation is installed at program start.
//
// Failures are thrown as exceptions derived from std::exception whose what()
// is the message for the user (UTF-8); the window shows it in a box.
class PluWorkbookFiles
{
public:
    virtual ~PluWorkbookFiles() = default;

    // Reads the workbook's first three worksheets at most. For each one it
    // calls addSheet() for a new empty sheet of the sheet control, fills it
    // (values, formats, looks, merges, column widths, row heights, locked
    // view) and names it after the worksheet (GridSheet::setName). Sheets
    // made before a failure stay in the control. Answers the number of
    // worksheets the workbook holds, read or not.
    virtual int loadFromExcel(const QString &fileName, const std::function<GridSheet *()> &addSheet) = 0;

    // What Open asks of loadTable, and what it is told.
    struct TableOpen
    {
        // The sheets receive only the cells in columns below cols and rows
        // below rows (the sheet's own coordinates, headings counted).
        int cols = 0;
        int rows = 0;
        // Called now and then while the workbook is read, with how much of
        // it is done (0 to 1000); answering false stops the read, which
        // then fails.
        std::function<bool(int permille)> progress;
        // Set: the filled cells past the table, counted instead of read,
        // and the rows below the table that hold one.
        int cellsPast = 0;
        int rowsPast = 0;
        // Set: for each sheet read after the first, in order, the filled
        // cells outside the same columns and rows, counted instead of read.
        std::vector<int> otherCellsPast;
        // Set: what the first sheet holds besides its cells (notes,
        // drawings, merged areas, ...) and the workbook's names, none of
        // which a save writes but the merged areas the sheet keeps.
        TSheetExtras extras;
        // Set: for each sheet read, in order, the TRUE/FALSE and error
        // cells it held, which the sheets do not show.
        std::vector<int> boolErrCells;
        // Set: the names of the workbook's worksheets, read or not, in
        // order (left empty by an implementation that does not know them).
        QStringList sheetNames;
    };

    // Open for the PLU table: as loadFromExcel, within the bounds of open.
    // This one reads everything and counts none.
    virtual int loadTable(const QString &fileName, const std::function<GridSheet *()> &addSheet, TableOpen &open)
    {
        open.cellsPast = 0;
        open.rowsPast = 0;
        open.otherCellsPast.clear();
        open.extras = TSheetExtras();
        open.boolErrCells.clear();
        open.sheetNames.clear();
        return loadFromExcel(fileName, addSheet);
    }

    // Writes the sheet's cells without its fixed row and column as a
    // workbook with one worksheet named sheetName. A failed save leaves an
    // existing file whole.
    virtual void saveToExcel(const QString &fileName, const GridSheet &sheet, const QString &sheetName) = 0;

    // The implementation the window uses; null until one is installed. The
    // installer keeps ownership.
    static PluWorkbookFiles *installed();
    static void install(PluWorkbookFiles *files);
};

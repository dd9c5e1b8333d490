/*
 * Forwards the PLU workbook's Excel loads and saves to SheetExcel. loadTable passes the caller's
 * row and column limits in a SheetExcel::TableBound and wraps its progress callback. After the
 * load, it copies back what was counted past those limits and the sheet names into the TableOpen.
 */
#include "ExcelWorkbookFiles.h"

#include "SheetExcel.h"

int ExcelWorkbookFiles::loadFromExcel(const QString &fileName, const std::function<GridSheet *()> &addSheet)
{
    return SheetExcel::LoadFromExcel(fileName, addSheet);
}

int ExcelWorkbookFiles::loadTable(const QString &fileName, const std::function<GridSheet *()> &addSheet, TableOpen &open)
{
    SheetExcel::TableBound table;
    table.cols = open.cols;
    table.rows = open.rows;
    if (open.progress)
        table.progress = [&open](qint64 done, qint64 total) {
            // Scales done/total to thousandths clamped to 0..1000, e.g. done 250 of total 1000
            // gives 250; a total of zero or less reports 1000.
            return open.progress(total > 0 ? int(qBound<qint64>(0, done * 1000 / total, 1000)) : 1000);
        };
    const int sheets = SheetExcel::LoadFromExcel(fileName, addSheet, &table);
    open.cellsPast = table.cellsPast;
    open.rowsPast = table.rowsPast;
    open.otherCellsPast = table.otherCellsPast;
    open.extras = table.extras;
    open.boolErrCells = table.boolErrCells;
    open.sheetNames.clear();
    for (const QString &name : table.sheetNames)
        open.sheetNames << name;
    return sheets;
}

void ExcelWorkbookFiles::saveToExcel(const QString &fileName, const GridSheet &sheet, const QString &sheetName)
{
    SheetExcel::SaveToExcel(sheet, fileName, sheetName);
}

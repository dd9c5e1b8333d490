/*
 * Forwards to SheetExcel. Loading returns its result as it is, and saving passes the sheet before
 * the file name, in SheetExcel's order.
 */
#include "ExcelWorkbookFiles.h"

#include "SheetExcel.h"

int ExcelWorkbookFiles::loadFromExcel(const QString &fileName, const std::function<GridSheet *()> &addSheet)
{
    return SheetExcel::LoadFromExcel(fileName, addSheet);
}

void ExcelWorkbookFiles::saveToExcel(const QString &fileName, const GridSheet &sheet, const QString &sheetName)
{
    SheetExcel::SaveToExcel(sheet, fileName, sheetName);
}

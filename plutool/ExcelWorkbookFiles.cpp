#include "ExcelWorkbookFiles.h"

#include "SheetExcel.h"

void ExcelWorkbookFiles::loadFromExcel(const QString &fileName, const std::function<GridSheet *()> &addSheet)
{
    SheetExcel::LoadFromExcel(fileName, addSheet);
}

void ExcelWorkbookFiles::saveToExcel(const QString &fileName, const GridSheet &sheet, const QString &sheetName)
{
    SheetExcel::SaveToExcel(sheet, fileName, sheetName);
}

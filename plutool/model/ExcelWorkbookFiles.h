#pragma once
#include "PluWorkbookFiles.h"

// The PLU sheet window's workbook files, read and written as Excel 97.
class ExcelWorkbookFiles : public PluWorkbookFiles
{
public:
    int loadFromExcel(const QString &fileName, const std::function<GridSheet *()> &addSheet) override;
    int loadTable(const QString &fileName, const std::function<GridSheet *()> &addSheet, TableOpen &open) override;
    void saveToExcel(const QString &fileName, const GridSheet &sheet, const QString &sheetName) override;
};

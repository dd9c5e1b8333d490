/*
 * Counts what a workbook holds that a save of the PLU sheet drops. read() loads the workbook
 * within the template's bounds, and of() counts from the first sheet as it was read. The template
 * is then laid over that sheet, and afterTemplate() counts formulas and lost merges. The order
 * matters: of() must see the sheet before apply() rewrites its headings and labels, and
 * afterTemplate() must see it after.
 */
#include "PluWorkbookHoldings.h"

#include "GridSheet.h"
#include "PluSheetTemplate.h"

#include <memory>
#include <vector>

PluWorkbookHoldings PluWorkbookHoldings::of(const GridSheet &pluSheet, const PluWorkbookFiles::TableOpen &table,
    int fileSheets, int sheetsRead)
{
    PluWorkbookHoldings h;
    // mid(1) drops the first name, which is the PLU sheet's own; an empty list stays empty.
    h.otherSheets = table.sheetNames.mid(1);
    h.unopenedSheets = qMax(0, fileSheets - sheetsRead);
    h.cellsOutside = table.cellsPast + pluSheet.filledCellsOutside(PluSheetTemplate::Cols, PluSheetTemplate::Rows);
    h.cellsReplaced = PluSheetTemplate::replacedCells(pluSheet);
    // Only the first sheet's count is used: counts of {3, 7} give 3.
    h.boolErrCells = table.boolErrCells.empty() ? 0 : table.boolErrCells.front();
    h.extras = table.extras;
    h.extras.merges.clear();
    return h;
}

void PluWorkbookHoldings::afterTemplate(const GridSheet &pluSheet, const PluWorkbookFiles::TableOpen &table)
{
    formulas = pluSheet.hasFormulas();
    // A save writes the merged areas the sheet holds, the template's own
    // among them; every other one of the file is lost.
    const QVector<QRect> kept = pluSheet.merges();
    // The cells a save writes are columns 1 to 8 and rows 1 to 268; the fixed row and column are
    // left out.
    const QRect written(QPoint(1, 1), QPoint(PluSheetTemplate::Cols - 1, PluSheetTemplate::Rows - 1));
    mergedAreas = 0;
    for (const QRect &area : table.extras.merges)
        if (!kept.contains(area) || !written.contains(area))
            ++mergedAreas;
}

bool PluWorkbookHoldings::read(PluWorkbookFiles &files, const QString &fileName, PluWorkbookHoldings *holdings,
    QString *why, const std::function<bool(int permille)> &progress)
{
    std::vector<std::unique_ptr<GridSheet>> sheets;
    PluWorkbookFiles::TableOpen table;
    table.cols = PluSheetTemplate::Cols;
    table.rows = PluSheetTemplate::Rows;
    table.progress = progress;
    int fileSheets = 0;
    try {
        fileSheets = files.loadTable(fileName, [&sheets] {
            sheets.push_back(std::make_unique<GridSheet>());
            return sheets.back().get();
        }, table);
    } catch (const std::exception &e) {
        if (why)
            *why = QString::fromUtf8(e.what());
        return false;
    }
    if (sheets.empty()) {
        // No worksheet: nothing of it is kept by the sheets, nothing to count.
        *holdings = PluWorkbookHoldings();
        holdings->otherSheets = table.sheetNames;
        holdings->extras.names = table.extras.names;
        return true;
    }
    GridSheet &plu = *sheets.front();
    *holdings = of(plu, table, fileSheets, int(sheets.size()));
    PluSheetTemplate::apply(plu, PluSheetTemplate::Params());
    holdings->afterTemplate(plu, table);
    return true;
}

#pragma once
#include "PluWorkbookFiles.h"

#include <QString>
#include <QStringList>
#include <functional>

class GridSheet;

// What a workbook holds that a save of the PLU sheet alone does not write
// back, counted as Open counts it: its worksheets after the first, the
// filled cells of the first outside the PLU table and in the headings and
// row labels the template writes, its TRUE/FALSE and error cells, which
// the sheet shows empty, and formulas, which a save writes as values.
class PluWorkbookHoldings
{
public:
    // The names of the worksheets after the first, in order.
    QStringList otherSheets;
    // Of those, the ones Open does not read (the fourth on).
    int unopenedSheets = 0;
    int cellsOutside = 0;
    int cellsReplaced = 0;
    int boolErrCells = 0;
    // In the PLU table, once the template went over it.
    bool formulas = false;
    // What the PLU sheet holds besides its cells and the workbook's names;
    // its merges are left empty, mergedAreas counts those the sheet lost
    // once the template went over it.
    TSheetExtras extras;
    int mergedAreas = 0;

    // Counted from what Open read: pluSheet is the first sheet as read,
    // before the template went over it; sheetsRead the sheets made. The
    // formulas and merged areas are counted by afterTemplate.
    static PluWorkbookHoldings of(const GridSheet &pluSheet, const PluWorkbookFiles::TableOpen &table,
        int fileSheets, int sheetsRead);
    // Once the template went over the PLU sheet: its formulas, and the
    // merged areas of the file it does not hold, which a save drops.
    void afterTemplate(const GridSheet &pluSheet, const PluWorkbookFiles::TableOpen &table);
    // The workbook at fileName as it is now, read again within Open's
    // bounds; false with the reason when it cannot be read. progress is
    // told how far the read is, as Open's is (0 to 1000), and answering
    // false stops it: false then too.
    static bool read(PluWorkbookFiles &files, const QString &fileName, PluWorkbookHoldings *holdings,
        QString *why, const std::function<bool(int permille)> &progress = {});
};

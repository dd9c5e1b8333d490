#pragma once
#include "PluWorkbookFiles.h"

#include <QString>
#include <QStringList>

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

    // Counted from what Open read: pluSheet is the first sheet as read,
    // before the template went over it; sheetsRead the sheets made. The
    // formulas are the caller's to set, after the template.
    static PluWorkbookHoldings of(const GridSheet &pluSheet, const PluWorkbookFiles::TableOpen &table,
        int fileSheets, int sheetsRead);
    // The workbook at fileName as it is now, read again within Open's
    // bounds; false with the reason when it cannot be read.
    static bool read(PluWorkbookFiles &files, const QString &fileName, PluWorkbookHoldings *holdings,
        QString *why);
};

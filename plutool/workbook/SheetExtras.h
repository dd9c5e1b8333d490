#pragma once
#include <QRect>
#include <QVector>

// What a worksheet holds besides its cells and their looks, which the PLU
// sheet's save never writes: counted as the sheet is read, so what a save
// would drop can be named. The names are the workbook's.
struct TSheetExtras
{
    // NOTE records: the notes (comments) of cells.
    int notes = 0;
    // OBJ records other than those of notes: pictures, charts, shapes.
    int drawings = 0;
    // HLINK records.
    int hyperlinks = 0;
    // DV records: the validations of cell ranges.
    int validations = 0;
    // CONDFMT and CONDFMT12 records: the conditional formats.
    int conditionalFormats = 0;
    // NAME records of the workbook: its defined names.
    int names = 0;
    // Every merged area of the sheet, in the grid's coordinates (the
    // sheet's first cell at (1, 1)), edges inclusive; those the sheet does
    // not hold once read are dropped by a save.
    QVector<QRect> merges;
};

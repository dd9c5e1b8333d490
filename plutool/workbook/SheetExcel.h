#pragma once
#include "EjWorkbook.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QRect>
#include <functional>
#include <memory>
#include <optional>

class GridSheet;
struct GridCell;
class CompoundFileReader;
class QIODevice;

// What an XF record is made from.
struct CellFormat
{
    QFont font;
    QColor fontColor;
    QColor background;
    int horzAlign = 0;
    int vertAlign = 1;
    int borderStyle[6] = {0, 0, 0, 0, 0, 0};
    QColor borderColor[6];
    int format = 0;
    bool locked = false;
    bool hidden = false;
    bool wrap = false;
    bool shrink = false;
    int indent = 0;
};

// Moves sheet content between grid sheets and the workbook model. Errors of
// the reader and writer reach the caller as XlsError.
class IEjGridExcelHelper
{
public:
    virtual ~IEjGridExcelHelper() = default;
    // 0 on success, else a failure code (count and name then stay empty).
    virtual int SheetCount(int &count) = 0;
    virtual int SheetNameAt(int index, QString &name) = 0;
    virtual void SaveWorkbookFile(const QString &fileName) = 0;
    virtual void LoadWorkbookFile(const QString &fileName) = 0;
    virtual void SaveWorkbookStream(QIODevice *stream) = 0;
    virtual void LoadWorkbookStream(QIODevice *stream) = 0;
    virtual void LoadWorkbookStorage(CompoundFileReader &storage) = 0;
    // The cells the next load keeps of each worksheet, in their order; the
    // rest are read and checked, and summed up instead of kept.
    virtual void SetCellBounds(const std::vector<TCellBound> &sheets, const TCellBound &rest) = 0;
    // Filled cells of a worksheet that its bound left out and that an
    // import would have placed in the grid; the rows from fromRow on (the
    // sheet's own numbering) that hold such a cell.
    virtual int CellsLeftOut(int index) = 0;
    virtual int RowsLeftOut(int index, int fromRow) = 0;
    // TRUE/FALSE and error cells of a worksheet, which a load drops.
    virtual int BoolErrCells(int index) = 0;
    // What a worksheet holds besides cells (its notes, drawings, merged
    // areas, ...) and the workbook's names, as read.
    virtual TSheetExtras Extras(int index) = 0;
    // Told now and then how far a load or an import is; false stops it
    // with an XlsError.
    virtual void SetProgress(const TXlsReader::Progress &progress) = 0;
    virtual int FindSheet(const QString &name) = 0;
    // rect in grid coordinates, edges inclusive; fixed colours invalid when not given.
    virtual void ExportRange(const QString &sheetName, const GridSheet &grid, const QRect &rect, int colOffset,
        int rowOffset, bool border, const QColor &fixedColColor, const QColor &fixedRowColor) = 0;
    virtual void ExportGrid(const QString &sheetName, const GridSheet &grid, bool border) = 0;
    virtual void ImportSheet(GridSheet &grid, int index, int fixedCols, int fixedRows) = 0;
    // -1 as target: the first non-fixed column or row.
    virtual void ImportSheetAt(GridSheet &grid, int index, int targetCol, int targetRow) = 0;
    virtual void ImportSheetByName(GridSheet &grid, const QString &name) = 0;
};

std::shared_ptr<IEjGridExcelHelper> CreateExcelHelper();

class TEjunGridExcelHelper : public IEjGridExcelHelper
{
public:
    TEjunGridExcelHelper();
    int SheetCount(int &count) override;
    int SheetNameAt(int index, QString &name) override;
    void SaveWorkbookFile(const QString &fileName) override;
    void LoadWorkbookFile(const QString &fileName) override;
    void SaveWorkbookStream(QIODevice *stream) override;
    void LoadWorkbookStream(QIODevice *stream) override;
    void LoadWorkbookStorage(CompoundFileReader &storage) override;
    void SetCellBounds(const std::vector<TCellBound> &sheets, const TCellBound &rest) override;
    int CellsLeftOut(int index) override;
    int RowsLeftOut(int index, int fromRow) override;
    int BoolErrCells(int index) override;
    TSheetExtras Extras(int index) override;
    void SetProgress(const TXlsReader::Progress &progress) override;
    int FindSheet(const QString &name) override;
    void ExportRange(const QString &sheetName, const GridSheet &grid, const QRect &rect, int colOffset, int rowOffset,
        bool border, const QColor &fixedColColor, const QColor &fixedRowColor) override;
    void ExportGrid(const QString &sheetName, const GridSheet &grid, bool border) override;
    void ImportSheet(GridSheet &grid, int index, int fixedCols, int fixedRows) override;
    void ImportSheetAt(GridSheet &grid, int index, int targetCol, int targetRow) override;
    void ImportSheetByName(GridSheet &grid, const QString &name) override;

    TEjWorkbook &workbook() { return m_workbook; }
    int AddCellFormat(const CellFormat &format);

private:
    void fillCellFormat(CellFormat &f, const GridCell &cell, const GridSheet &grid, bool border);
    void importCell(GridSheet &grid, const TWorkSheet &sheet, int col, int row, const TCellRecord &record);
    QFont fontOf(int number, const GridSheet &grid);
    struct Used { int firstRow = 0, lastRow = -1, firstCol = 0, lastCol = -1; };
    Used usedRange(TWorkSheet &sheet) const;
    void importRange(GridSheet &grid, TWorkSheet &sheet, int colOffset, int rowOffset, bool layout);

    TEjWorkbook m_workbook;
    TXlsReader::Progress m_progress;
    QHash<int, GridCell> m_cellCache;
    QHash<int, std::optional<QFont>> m_fontCache;
};

// Reads a workbook into grid sheets.
class TZcGridExcelRW
{
public:
    TZcGridExcelRW() : m_helper(CreateExcelHelper()) {}
    void OpenWorkbook(const QString &fileName) { m_helper->LoadWorkbookFile(fileName); }
    void SetCellBounds(const std::vector<TCellBound> &sheets, const TCellBound &rest)
    {
        m_helper->SetCellBounds(sheets, rest);
    }
    int CellsLeftOut(int index) { return m_helper->CellsLeftOut(index); }
    int RowsLeftOut(int index, int fromRow) { return m_helper->RowsLeftOut(index, fromRow); }
    int BoolErrCells(int index) { return m_helper->BoolErrCells(index); }
    TSheetExtras Extras(int index) { return m_helper->Extras(index); }
    void SetProgress(const TXlsReader::Progress &progress) { m_helper->SetProgress(progress); }
    int CountSheets();
    QString SheetCaption(int index);
    // Clears the sheet and fills it from worksheet index.
    void ReadSheet(GridSheet &grid, int index, int fixedCols, int fixedRows);

private:
    std::shared_ptr<IEjGridExcelHelper> m_helper;
};

namespace SheetExcel {

// The part of the worksheets shown that a load keeps: columns below cols
// and rows below rows of the grid, its heading column and row counted (0:
// no bound).
struct TableBound
{
    int cols = 0;
    int rows = 0;
    // Told now and then how far the open is; false stops it with an XlsError.
    TXlsReader::Progress progress;
    // Set by the load: the filled cells past the bound, counted, not read,
    // and the rows below it that hold one.
    int cellsPast = 0;
    int rowsPast = 0;
    // Set by the load: for each sheet read after the first, in order, its
    // filled cells past the bound, counted, not read.
    std::vector<int> otherCellsPast;
    // Set by the load: what the first worksheet holds besides its cells,
    // and the workbook's names.
    TSheetExtras extras;
    // Set by the load: for each sheet read, in order, its TRUE/FALSE and
    // error cells, dropped by the reader (in the table and past it alike).
    std::vector<int> boolErrCells;
    // Set by the load: the name of every worksheet, read or not, in order.
    std::vector<QString> sheetNames;
};

// The grid's non-fixed area as a one-sheet workbook.
void SaveToExcel(const GridSheet &grid, const QString &fileName, const QString &sheetName);
// Reads the workbook's first three worksheets: for each one addSheet gives
// a new sheet, which is filled and named after the worksheet. Sheets made
// before a failure stay where addSheet put them. Answers the number of
// worksheets in the workbook. With a table, the sheets receive only the
// cells within it; the others are read and checked, and counted.
int LoadFromExcel(const QString &fileName, const std::function<GridSheet *()> &addSheet, TableBound *table = nullptr);

} // namespace SheetExcel

#pragma once
#include "Workbook.h"
#include "XlsTextLayout.h"

class CompoundFileReader;
class QIODevice;

// One worksheet as the grid export fills it: each cell also keeps its row's
// ROW record (created on demand, widened to the cell's column).
class TEjWorksheet
{
public:
    TEjWorksheet(TWorkSheet *sheet, int charWidth) : m_sheet(sheet), m_charWidth(charWidth) {}
    TWorkSheet *sheet() const { return m_sheet; }

    int DefaultColWidthPixels() const;
    QString Name() const { return m_sheet->name(); }
    void SetName(const QString &name) { m_sheet->setName(name); }
    // Refuses a range that overlaps one already there; false then.
    bool AddMergedRange(int column, int row, int lastRow, int lastColumn);
    void SetDefaultRowHeight(int pixels);
    void SetRowHeight(int row, int pixels);
    void AddNumber(int column, int row, int xf, double value);
    // Empty text gives a BLANK record, one that fits a record a LABEL
    // record, a longer one a shared string (split over CONTINUE records).
    // Text past the format's limit raises.
    void AddText(int column, int row, int xf, const QString &text);
    TColInfo &ColumnInfo(int column) { return m_sheet->columns().Get(column); }

    // What one LABEL record can hold, what a cell can, and where the format ends.
    static const int kMaxLabelText = XlsTextLayout::kMaxLabelText;
    static const int kMaxText = XlsTextLayout::kMaxText;
    static const int kMaxRows = 65536;
    static const int kMaxColumns = 256;

private:
    void touchRow(int column, int row);
    TWorkSheet *m_sheet;
    int m_charWidth;
};

// The workbook as the PLU sheet tool keeps it on disk: the record model in
// the "Workbook" stream of a compound file, with the standard fonts, cell
// formats, styles and number formats every written workbook starts with.
class TEjWorkbook
{
public:
    TEjWorkbook();
    ~TEjWorkbook();

    TWorkbook &workbook() { return *m_workbook; }
    int charWidth() const { return m_workbook->charWidth(); }

    // Adds the standard content once.
    void ApplyStandardContent();

    // Writes a new file and replaces an existing one only when all went well.
    void SaveFile(const QString &fileName);
    void SaveStream(QIODevice *stream);
    void LoadFile(const QString &fileName);
    void LoadStorage(CompoundFileReader &storage);
    void LoadStream(QIODevice *stream);
    // The cells the loads keep of each worksheet (TWorkbook::setCellBounds).
    void SetCellBounds(const std::vector<TCellBound> &sheets, const TCellBound &rest);
    // Told how far a load is; false stops it (TXlsReader::setProgress).
    void SetProgress(const TXlsReader::Progress &progress) { m_progress = progress; }

    int Count() const { return m_workbook->sheetCount(); }
    TWorkSheet *Item(int index) const { return m_workbook->sheet(index); }
    TWorkSheet *AddSheet(int index = -1) { return m_workbook->AddSheet(index); }

private:
    std::unique_ptr<TWorkbook> m_workbook;
    bool m_standardApplied = false;
    std::vector<TCellBound> m_bounds;
    TCellBound m_restBound;
    TXlsReader::Progress m_progress;
};

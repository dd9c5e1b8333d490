#pragma once
#include "SheetExtras.h"
#include "XlsLists.h"
#include "XlsReader.h"

#include <QString>
#include <memory>
#include <vector>

class QIODevice;
class TXlsWriter;
class TWorkbook;

class TBaseStream
{
public:
    virtual ~TBaseStream() = default;
    virtual void ReadFrom(TXlsReader &reader) = 0;
    virtual void WriteTo(TXlsWriter &writer) = 0;
    void LoadFromStream(QIODevice *stream, const TXlsReader::Progress &progress = TXlsReader::Progress());
    void SaveToStream(QIODevice *stream);
};

class TWorkbookGlobals : public TBaseStream
{
public:
    explicit TWorkbookGlobals(TWorkbook *workbook);
    void ReadFrom(TXlsReader &reader) override;
    void WriteTo(TXlsWriter &writer) override;

    TFontList &fonts() { return m_fonts; }
    TFormatList &formats() { return m_formats; }
    TShareStrList &strings() { return m_strings; }
    TXFList &xfs() { return m_xfs; }
    TStyleList &styles() { return m_styles; }
    TBoundSheetList &sheets() { return m_sheets; }
    // NAME records read: the workbook's defined names, which are not kept.
    int names() const { return m_names; }
    TPaletteRecord &Palette();
    bool hasPalette() const { return bool(m_palette); }

private:
    TWorkbook *m_workbook;
    std::unique_ptr<TWindow1Record> m_window1;
    TFontList m_fonts;
    TFormatList m_formats;
    TShareStrList m_strings;
    TXFList m_xfs;
    TStyleList m_styles;
    std::unique_ptr<TPaletteRecord> m_palette;
    TBoundSheetList m_sheets;
    std::unique_ptr<TEOFRecord> m_eof;
    std::unique_ptr<TBOFRecord> m_bof;
    int m_names = 0;
};

class TWorkSheet : public TBaseStream
{
public:
    explicit TWorkSheet(TWorkbook *workbook);
    ~TWorkSheet() override;
    void ReadFrom(TXlsReader &reader) override;
    void WriteTo(TXlsWriter &writer) override;

    TWorkbook *workbook() const { return m_workbook; }
    TCells &cells() { return m_cells; }
    const TCells &cells() const { return m_cells; }
    TColInfoList &columns() { return m_columns; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    TDefaultRowHeightRecord *defaultRowHeight() const { return m_defaultRowHeight.get(); }
    TDefaultColWidthRecord *defColWidth() const { return m_defColWidth.get(); }
    TDimensionsRecord *dimensions() const { return m_dimensions.get(); }
    TWindow2Record *window2() const { return m_window2.get(); }
    TPaneRecord *pane() const { return m_pane.get(); }
    TIndexRecord *index() const { return m_index.get(); }
    const std::vector<std::unique_ptr<TShrFmlaRecord>> &sharedFormulas() const { return m_shared; }
    bool IsProtected() const;
    // BOOLERR records (TRUE/FALSE and error cells) the read dropped.
    int boolErrCells() const { return m_boolErrCells; }
    // Notes, drawings, hyperlinks, validations and conditional formats
    // read, which are not kept (names and merges are left empty).
    const TSheetExtras &extras() const { return m_extras; }
    // Text of the first shared formula whose range holds the cell; empty when none.
    QString SharedFormulaText(int column, int row) const;
    // A formula cell's text: its own tokens, or the shared formula it refers to.
    QString CellFormulaText(const TFormulaRecord &formula) const;

private:
    void writeRowBlocks(TXlsWriter &writer);

    TWorkbook *m_workbook;
    TCells m_cells;
    std::unique_ptr<TEOFRecord> m_eof;
    std::unique_ptr<TBOFRecord> m_bof;
    TColInfoList m_columns;
    std::unique_ptr<TIndexRecord> m_index;
    std::unique_ptr<TDefaultRowHeightRecord> m_defaultRowHeight;
    std::unique_ptr<TDefaultColWidthRecord> m_defColWidth;
    std::unique_ptr<TStandardWidthRecord> m_standardWidth;
    std::unique_ptr<TDimensionsRecord> m_dimensions;
    std::unique_ptr<TWindow2Record> m_window2;
    std::unique_ptr<TPaneRecord> m_pane;
    QString m_name;
    std::vector<std::unique_ptr<TShrFmlaRecord>> m_shared;
    std::unique_ptr<TProtectRecord> m_protect;
    qint64 m_bofPosition = -1;
    int m_boolErrCells = 0;
    TSheetExtras m_extras;
    friend class TWorkbook;
};

class TWorkbook : public TBaseStream
{
public:
    TWorkbook();
    ~TWorkbook() override;
    void ReadFrom(TXlsReader &reader) override;
    void WriteTo(TXlsWriter &writer) override;

    TWorkbookGlobals &globals() { return *m_globals; }
    int sheetCount() const { return int(m_sheets.size()); }
    TWorkSheet *sheet(int i) const { return i >= 0 && i < sheetCount() ? m_sheets[size_t(i)].get() : nullptr; }
    TWorkSheet *AddSheet(int index = -1);
    // The cells the next load keeps of each worksheet, in the order they
    // come; the worksheets past the list get rest.
    void setCellBounds(const std::vector<TCellBound> &sheets, const TCellBound &rest);

    int charWidth() const { return m_charWidth; }
    // Width of "0" in font 0 at screen resolution; never 0.
    void measureCharWidth();

    // What a read may hold in memory, estimated from what it keeps (record
    // bodies and their objects, worksheets, shared strings): a workbook
    // within the file bound that would take more is refused. Reads
    // within the PLU table's bounds keep a few MB of a 64 MiB workbook.
    static constexpr qint64 MaxHeldBytes = 256LL * 1024 * 1024;
    // A read keeps bytes more; raises XlsError past MaxHeldBytes. Only a
    // read counts.
    void hold(qint64 bytes);
    qint64 heldBytes() const { return m_held; }
    // What a record and its CONTINUE records take once kept.
    static qint64 heldBy(const TXlsRecord &record);

    QString SheetName(int kind, int index) const;
    QString FormulaText(const TFormulaRecord &formula) const;

private:
    std::unique_ptr<TWorkbookGlobals> m_globals;
    std::vector<std::unique_ptr<TWorkSheet>> m_sheets;
    int m_charWidth = 8;
    std::vector<TCellBound> m_bounds;
    TCellBound m_restBound;
    qint64 m_held = 0;
    bool m_reading = false;
};

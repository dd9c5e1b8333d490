/*
 * Converts between GridSheet grids and a workbook held in m_workbook. Export goes ExportGrid to
 * ExportRange, which turns each cell's look into font and XF records through AddCellFormat,
 * deduplicated by AddUnique. Import goes ImportSheet or ImportSheetAt to importRange, which sizes
 * the grid from usedRange and then fills cells through importCell. importCell caches looks by XF
 * number in m_cellCache, and fontOf caches fonts by font number in m_fontCache. LoadFromExcel
 * loads up to three sheets, bounded to the caller's table, and reports what the bound left out.
 */
#include "SheetExcel.h"

#include "CompoundFileReader.h"
#include "GridSheet.h"
#include "ScreenMetrics.h"
#include "XlsError.h"
#include "XlsNumber.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// An invalid colour counts as the window colour. Only the RGB bits are compared, so alpha is
// ignored.
bool isWindowColour(const QColor &c)
{
    return !c.isValid() || (c.rgb() & 0xFFFFFF) == (ScreenMetrics::windowColor().rgb() & 0xFFFFFF);
}

// Centre is checked before right and justify, so a mix of flags takes the first match. Left, or no
// horizontal flag at all, becomes 1.
int toXlsHorz(Qt::Alignment a)
{
    if (a & Qt::AlignHCenter)
        return 2;
    if (a & Qt::AlignRight)
        return 3;
    if (a & Qt::AlignJustify)
        return 5;
    return 1;
}

// Codes 2 and 6 both read as centre. A code of 6 is therefore written back as 2, and unknown codes
// become left.
Qt::Alignment fromXlsHorz(int a)
{
    switch (a) {
    case 2:
    case 6: return Qt::AlignHCenter;
    case 3: return Qt::AlignRight;
    case 5: return Qt::AlignJustify;
    default: return Qt::AlignLeft;
    }
}

// Top gives 0, bottom gives 2, and anything else, including no vertical flag, gives 1, which
// fromXlsVert reads as vertical centre.
int toXlsVert(Qt::Alignment a)
{
    if (a & Qt::AlignTop)
        return 0;
    if (a & Qt::AlignBottom)
        return 2;
    return 1;
}

Qt::Alignment fromXlsVert(int a)
{
    switch (a) {
    case 0: return Qt::AlignTop;
    case 2: return Qt::AlignBottom;
    default: return Qt::AlignVCenter;
    }
}

// A pixel-sized font is scaled by 1440/ppi, so 16 px at 96 ppi gives 240 twips. A point-sized font
// uses 20 twips per point, so 12 pt also gives 240.
int fontTwips(const QFont &f)
{
    if (f.pixelSize() > 0)
        return XlsNumber::mulDiv(f.pixelSize(), 1440, ScreenMetrics::pixelsPerInch());
    return qRound(f.pointSizeF() * 20);
}

// Fonts count as equal on family, size in twips and four style flags only. Other font properties
// are ignored.
bool sameFont(const QFont &a, const QFont &b)
{
    return a.family() == b.family() && fontTwips(a) == fontTwips(b) && a.bold() == b.bold()
        && a.italic() == b.italic() && a.underline() == b.underline() && a.strikeOut() == b.strikeOut();
}

} // namespace

std::shared_ptr<IEjGridExcelHelper> CreateExcelHelper()
{
    return std::make_shared<TEjunGridExcelHelper>();
}

TEjunGridExcelHelper::TEjunGridExcelHelper() = default;

int TEjunGridExcelHelper::SheetCount(int &count)
{
    count = m_workbook.Count();
    return 0;
}

// Returns 1 with an empty name when the index has no sheet, and 0 otherwise.
int TEjunGridExcelHelper::SheetNameAt(int index, QString &name)
{
    name.clear();
    TWorkSheet *s = m_workbook.Item(index);
    if (!s)
        return 1;
    name = s->name();
    return 0;
}

void TEjunGridExcelHelper::SaveWorkbookFile(const QString &fileName) { m_workbook.SaveFile(fileName); }
void TEjunGridExcelHelper::LoadWorkbookFile(const QString &fileName) { m_workbook.LoadFile(fileName); }
void TEjunGridExcelHelper::SaveWorkbookStream(QIODevice *stream) { m_workbook.SaveStream(stream); }
void TEjunGridExcelHelper::LoadWorkbookStream(QIODevice *stream) { m_workbook.LoadStream(stream); }
void TEjunGridExcelHelper::LoadWorkbookStorage(CompoundFileReader &storage) { m_workbook.LoadStorage(storage); }

void TEjunGridExcelHelper::SetCellBounds(const std::vector<TCellBound> &sheets, const TCellBound &rest)
{
    m_workbook.SetCellBounds(sheets, rest);
}

void TEjunGridExcelHelper::SetProgress(const TXlsReader::Progress &progress)
{
    m_progress = progress;
    m_workbook.SetProgress(progress);
}

// Counts the cells a bounded load recorded past its bound, limited to the sheet's used range. A
// missing sheet gives 0.
int TEjunGridExcelHelper::CellsLeftOut(int index)
{
    TWorkSheet *sheet = m_workbook.Item(index);
    if (!sheet)
        return 0;
    const Used used = usedRange(*sheet);
    return sheet->cells().past().filledWithin(used.firstCol, used.firstRow, used.lastCol, used.lastRow);
}

// Counts rows like CellsLeftOut, but starts at fromRow when that is later than the first used row.
int TEjunGridExcelHelper::RowsLeftOut(int index, int fromRow)
{
    TWorkSheet *sheet = m_workbook.Item(index);
    if (!sheet)
        return 0;
    const Used used = usedRange(*sheet);
    return sheet->cells().past().filledRowsWithin(used.firstCol, qMax(used.firstRow, fromRow), used.lastCol,
        used.lastRow);
}

int TEjunGridExcelHelper::BoolErrCells(int index)
{
    const TWorkSheet *sheet = m_workbook.Item(index);
    return sheet ? sheet->boolErrCells() : 0;
}

// Adds the workbook's defined names and the sheet's merges, shifted into grid coordinates. For
// example, merge (col 0, row 0)-(1, 2) becomes the rect from (1, 1) to (2, 3).
TSheetExtras TEjunGridExcelHelper::Extras(int index)
{
    const TWorkSheet *sheet = m_workbook.Item(index);
    if (!sheet)
        return TSheetExtras();
    TSheetExtras extras = sheet->extras();
    extras.names = m_workbook.workbook().globals().names();
    // Grid cell (1, 1) is the sheet's first cell.
    const TMergedCellsRecord &merged = sheet->cells().merged();
    for (int i = 0; i < merged.count(); ++i) {
        const TCellRange m = merged.range(i);
        extras.merges.append(QRect(QPoint(m.firstCol + 1, m.firstRow + 1), QPoint(m.lastCol + 1, m.lastRow + 1)));
    }
    return extras;
}

// The match is case-insensitive and the first match wins. Returns -1 when no sheet has the name.
int TEjunGridExcelHelper::FindSheet(const QString &name)
{
    for (int i = 0; i < m_workbook.Count(); ++i)
        if (m_workbook.Item(i)->name().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Builds a font record and an XF record from f and adds each only if no equal one exists. Returns
// the XF number to use for a cell or column. An invalid font colour becomes the window text
// colour.
int TEjunGridExcelHelper::AddCellFormat(const CellFormat &f)
{
    TWorkbookGlobals &g = m_workbook.workbook().globals();
    TPaletteRecord &palette = g.Palette();

    auto font = std::make_unique<TFontRecord>(f.font.family(), fontTwips(f.font),
        quint16(palette.IndexOf(f.fontColor.isValid() ? f.fontColor : ScreenMetrics::windowTextColor())), 134);
    font->setStyleFlags((f.font.bold() ? TFontRecord::Bold : 0) | (f.font.italic() ? TFontRecord::Italic : 0)
        | (f.font.strikeOut() ? TFontRecord::StrikeOut : 0));
    font->setUnderline(f.font.underline() ? 1 : 0);
    const int fontNumber = g.fonts().AddUnique(std::move(font));

    auto xf = std::make_unique<TXFRecord>(quint16(fontNumber), f.horzAlign, f.vertAlign);
    // A background matching the window gets fill pattern 0 with fill colour 64. Any other
    // background gets pattern 1 and its palette index.
    if (isWindowColour(f.background)) {
        xf->setFillColour(64);
        xf->setFillPattern(0);
    } else {
        xf->setFillPattern(1);
        xf->setFillColour(palette.IndexOf(f.background));
    }
    for (int i = 0; i < 6; ++i) {
        const QColor &c = f.borderColor[i];
        // An invalid or pure black border colour is written as index 64, and any other colour as
        // its palette index.
        const bool black = !c.isValid() || (c.rgb() & 0xFFFFFF) == 0;
        xf->setBorder(i, f.borderStyle[i], black ? 64 : palette.IndexOf(c));
    }
    xf->setFormat(quint16(f.format));
    xf->SetProtection(f.locked, f.hidden, f.wrap, f.indent, false);
    return g.xfs().AddUnique(std::move(xf));
}

// A cell without its own font takes the grid font. Only the first four border entries are filled
// in. When border is set, a border of style 0 becomes style 1. The format string is turned into
// its number through the workbook's format table.
void TEjunGridExcelHelper::fillCellFormat(CellFormat &f, const GridCell &cell, const GridSheet &grid, bool border)
{
    f.font = cell.font ? *cell.font : grid.font();
    f.fontColor = cell.fontColor;
    f.background = cell.background;
    f.horzAlign = toXlsHorz(cell.hAlign);
    f.vertAlign = toXlsVert(cell.vAlign);
    for (int i = 0; i < 4; ++i) {
        f.borderStyle[i] = cell.borders[i].style == 0 && border ? 1 : cell.borders[i].style;
        f.borderColor[i] = cell.borders[i].color;
    }
    f.format = m_workbook.workbook().globals().formats().NumberOf(cell.format);
    f.wrap = cell.wrap;
    f.locked = cell.locked;
    f.hidden = cell.hidden;
}

// Adds one new sheet and writes the rect's cells to it shifted by the offsets. With rect starting
// at (1, 1) and both offsets 0, grid cell (1, 1) becomes sheet cell (0, 0). Column widths and
// formats for every column in the rect follow, then only the row heights that differ from the
// default.
void TEjunGridExcelHelper::ExportRange(const QString &sheetName, const GridSheet &grid, const QRect &rect,
    int colOffset, int rowOffset, bool border, const QColor &fixedColColor, const QColor &fixedRowColor)
{
    m_workbook.ApplyStandardContent();
    TEjWorksheet sheet(m_workbook.AddSheet(), m_workbook.charWidth());
    sheet.SetName(sheetName.isEmpty() ? QStringLiteral("Sheet") : sheetName);
    sheet.SetDefaultRowHeight(grid.defaultRowHeight());
    const int fixedCols = 1, fixedRows = 1; // the grid's heading column and row

    for (int i = rect.top(); i <= rect.bottom(); ++i) {
        for (int j = rect.left(); j <= rect.right(); ++j) {
            if (!grid.hasCell(j, i))
                continue;
            const GridCell cell = grid.cell(j, i);
            const bool noValue = !cell.value.isValid()
                || (cell.value.type() == QVariant::String && cell.value.toString().isEmpty());
            // A cell is skipped only when it both looks default and holds nothing, that is an
            // invalid value or an empty string.
            if (cell.isDefaultLook() && noValue)
                continue;
            const int r = i - rect.top() + rowOffset, c = j - rect.left() + colOffset;
            CellFormat f;
            fillCellFormat(f, cell, grid, border);
            // In a corner cell, the heading row colour wins over the heading column colour.
            if (i < fixedRows && fixedRowColor.isValid())
                f.background = fixedRowColor;
            else if (j < fixedCols && fixedColColor.isValid())
                f.background = fixedColColor;
            // Each exported cell calls AddCellFormat, and identical formats collapse to one XF
            // number.
            const int xf = AddCellFormat(f);
            // An invalid value is written as empty text so that its format is still kept. Numeric
            // types are written as numbers and strings as text. Any other type writes no cell.
            switch (cell.value.type()) {
            case QVariant::Invalid: sheet.AddText(c, r, xf, QString()); break;
            case QVariant::Double:
            case QVariant::Int:
            case QVariant::LongLong:
            case QVariant::UInt: sheet.AddNumber(c, r, xf, cell.value.toDouble()); break;
            case QVariant::String: sheet.AddText(c, r, xf, cell.value.toString()); break;
            default: break;
            }
            const QRect area = grid.mergedAreaAt(j, i);
            // Only the area's first exported cell adds the range: an
            // overlapping range would make the file invalid.
            if (area.isValid() && (area.width() > 1 || area.height() > 1))
                sheet.AddMergedRange(c, r, r + area.height() - 1, c + area.width() - 1);
        }
    }
    for (int j = rect.left(); j <= rect.right(); ++j) {
        // Each column in the rect gets its width, its hidden flag and the format of an empty cell
        // without forced borders.
        TColInfo &info = sheet.ColumnInfo(j - rect.left() + colOffset);
        info.widthPixels = grid.colWidth(j);
        info.Hidden(grid.colHidden(j));
        CellFormat f;
        fillCellFormat(f, GridCell(), grid, false);
        info.xf = quint16(AddCellFormat(f));
    }
    for (int i = rect.top(); i <= rect.bottom(); ++i)
        if (grid.rowHeight(i) != grid.defaultRowHeight())
            sheet.SetRowHeight(i - rect.top() + rowOffset, grid.rowHeight(i));
}

// Exports everything but the heading column and row, placed at the sheet's origin. A grid of 5
// columns and 4 rows sends grid columns 1..4 and rows 1..3 to A1:D3.
void TEjunGridExcelHelper::ExportGrid(const QString &sheetName, const GridSheet &grid, bool border)
{
    const QRect all(QPoint(1, 1), QPoint(grid.colCount() - 1, grid.rowCount() - 1));
    ExportRange(sheetName, grid, all, 0, 0, border, QColor(), QColor());
}

// Builds the box covering row records, stored cells and the cells left past a bound. It clamps the
// last column to kMaxColumns-1 and keeps firstCol no greater than lastCol. A well-formed
// DIMENSIONS then gives the first row and column, with its ends capped by that box. A sheet with
// nothing returns Used().
TEjunGridExcelHelper::Used TEjunGridExcelHelper::usedRange(TWorkSheet &sheet) const
{
    // What the sheet really holds, so a damaged DIMENSIONS cannot blow up the grid.
    Used held;
    bool any = false;
    const TRowRecordList &rows = sheet.cells().rows();
    const TBaseColRowList &cells = sheet.cells().cells();
    // The first call seeds the box, and each later call only widens it.
    auto take = [&](int r, int c1, int c2) {
        if (!any) {
            held = {r, r, c1, c2};
            any = true;
        }
        held.firstRow = qMin(held.firstRow, r);
        held.lastRow = qMax(held.lastRow, r);
        held.firstCol = qMin(held.firstCol, c1);
        held.lastCol = qMax(held.lastCol, c2);
    };
    for (int r = 0; r < rows.count(); ++r)
        if (const TRowRecord *row = rows.Get(r))
            take(r, row->firstColumn(), qMax(row->firstColumn(), row->lastColumn()));
    for (int r = 0; r < cells.count(); ++r)
        if (const TRow *row = cells.row(r))
            if (!row->cells().empty())
                take(r, row->cells().begin()->first, row->cells().rbegin()->first);
    // What a bounded load left out spans the sheet as it did when kept.
    const TCellsPastBound &past = sheet.cells().past();
    if (past.any()) {
        take(past.firstRow(), past.firstColumn(), past.lastColumn());
        take(past.lastRow(), past.firstColumn(), past.lastColumn());
    }
    if (!any)
        return Used();
    held.lastCol = qMin(held.lastCol, TEjWorksheet::kMaxColumns - 1);
    held.firstCol = qMin(held.firstCol, held.lastCol);
    if (const TDimensionsRecord *d = sheet.dimensions()) {
        // DIMENSIONS holds the row after the last one: rows 0..9 are stored as first 0 and after
        // 10, giving lastRow 9. The clamps keep rows within 0..65535.
        Used u{int(qMin<quint32>(d->firstRow(), 65535)), int(qMin<quint32>(d->rowAfter(), 65536)) - 1,
            d->firstColumn(), d->columnAfter() - 1};
        // An inverted DIMENSIONS range is ignored, and the box from the held data is returned
        // instead.
        if (u.lastRow >= u.firstRow && u.lastCol >= u.firstCol)
            return {u.firstRow, qMin(u.lastRow, held.lastRow), u.firstCol, qMin(u.lastCol, held.lastCol)};
    }
    return held;
}

// Caches each font number, including one with no record, so every number is looked up only once. A
// missing record yields the grid font. Height 240 twips at 96 ppi gives 240*96/1440 = 16 pixels,
// never below 1.
QFont TEjunGridExcelHelper::fontOf(int number, const GridSheet &grid)
{
    auto it = m_fontCache.constFind(number);
    if (it != m_fontCache.constEnd())
        return it->value_or(grid.font());
    const TFontRecord *rec = m_workbook.workbook().globals().fonts().ByNumber(number);
    std::optional<QFont> font;
    if (rec) {
        QFont f(rec->name());
        f.setPixelSize(qMax(1, XlsNumber::mulDiv(rec->height(), ScreenMetrics::pixelsPerInch(), 1440)));
        const int style = rec->styleFlags();
        f.setBold(style & TFontRecord::Bold);
        f.setItalic(style & TFontRecord::Italic);
        f.setStrikeOut(style & TFontRecord::StrikeOut);
        f.setUnderline(rec->underline() != 0);
        font = f;
    }
    m_fontCache.insert(number, font);
    return font.value_or(grid.font());
}

// Starts from the grid's existing cell. The first cell using an XF number computes the look and
// stores it in m_cellCache. Later cells with that XF copy the cached look. With no XF record, the
// cell keeps its current look. The formula and value are then always set from the record.
void TEjunGridExcelHelper::importCell(GridSheet &grid, const TWorkSheet &sheet, int col, int row, const TCellRecord &record)
{
    GridCell cell = grid.cell(col, row);
    const int xfNumber = record.xf();
    auto cached = m_cellCache.constFind(xfNumber);
    if (cached != m_cellCache.constEnd()) {
        const QVariant keep = cell.value;
        cell = *cached;
        cell.value = keep;
    } else if (const TXFRecord *xf = m_workbook.workbook().globals().xfs().Get(xfNumber)) {
        TPaletteRecord &palette = m_workbook.workbook().globals().Palette();
        const int fill = xf->fillColour();
        // Fill colour 8 or pattern 0 means the window colour. Any background equal to the window
        // colour is stored as an invalid colour, meaning no background.
        const QColor bg = fill == 8 || xf->fillPattern() == 0 ? ScreenMetrics::windowColor() : palette.ColorOf(fill);
        cell.background = isWindowColour(bg) ? QColor() : bg;
        const QString format = m_workbook.workbook().globals().formats().StringOf(xf->format());
        cell.format = format == QLatin1String("General") ? QString() : format;
        for (int i = 0; i < 4; ++i) {
            cell.borders[i].style = xf->borderStyle(i);
            const int c = xf->borderColour(i);
            // Border colour indices 64 and 0x7F are stored as an invalid colour.
            cell.borders[i].color = c == 64 || c == 0x7F ? QColor() : palette.ColorOf(c);
        }
        const QFont font = fontOf(xf->font(), grid);
        // A font equal to the grid's is dropped so the cell follows the grid font.
        if (sameFont(font, grid.font()))
            cell.font.reset();
        else
            cell.font = font;
        if (const TFontRecord *rec = m_workbook.workbook().globals().fonts().ByNumber(xf->font())) {
            const QColor fc = palette.ColorOf(rec->colourIndex());
            // A font colour equal to the window text colour is stored as invalid, meaning the
            // default.
            cell.fontColor = (fc.rgb() & 0xFFFFFF) == (ScreenMetrics::windowTextColor().rgb() & 0xFFFFFF) ? QColor() : fc;
        }
        cell.hAlign = fromXlsHorz(xf->horzAlign());
        cell.vAlign = fromXlsVert(xf->vertAlign());
        cell.wrap = xf->wrap();
        cell.shrink = xf->shrink();
        cell.locked = xf->locked();
        cell.hidden = xf->hidden();
        m_cellCache.insert(xfNumber, cell);
    }
    // A formula cell holds its text and shows the result the file cached for it.
    cell.formula.clear();
    if (const auto *formula = dynamic_cast<const TFormulaRecord *>(&record))
        cell.formula = sheet.CellFormulaText(*formula);
    // Empty gives an invalid QVariant and Number gives a double. Every other kind is taken as
    // text.
    switch (record.ValueKind()) {
    case TCellRecord::Empty: cell.value = QVariant(); break;
    case TCellRecord::Number: cell.value = record.AsNumber(); break;
    default: cell.value = record.AsText(); break;
    }
    grid.setCell(col, row, cell);
}

// Sizes the grid first, then applies row heights and column widths if layout is set, then cells,
// then merges, then the locked view and protection. The End guard calls endUpdate even when
// XlsError::stopped is thrown.
void TEjunGridExcelHelper::importRange(GridSheet &grid, TWorkSheet &sheet, int colOffset, int rowOffset, bool layout)
{
    const Used used = usedRange(sheet);
    grid.beginUpdate();
    struct End { GridSheet &g; ~End() { g.endUpdate(); } } end{grid};

    // The size the sheet's content asks for. A sheet read within a bound
    // holds no cells past it, so the grid ends there (a view lays out every
    // row the grid has); column widths and merged areas are still placed
    // as in the grid the whole sheet would fill.
    int wholeCols = grid.colCount(), wholeRows = grid.rowCount();
    // Skipped when the used range is empty, so the grid keeps its size.
    if (used.lastRow >= used.firstRow) {
        wholeCols = qMax(wholeCols, qMax(0, used.lastCol + colOffset) + 1);
        wholeRows = qMax(wholeRows, qMax(0, used.lastRow + rowOffset) + 1);
        const TCellBound &bound = sheet.cells().bound();
        // The grid never shrinks. With a used lastRow of 9999, rowOffset 1 and bound.rows 99,
        // wholeRows is 10000, but the grid only grows to min(10000, 100) = 100 rows.
        grid.setSize(qMax(grid.colCount(), qMin(wholeCols, colOffset + bound.columns)),
            qMax(grid.rowCount(), qMin(wholeRows, rowOffset + bound.rows)));
    }
    if (layout) {
        const TRowRecordList &rows = sheet.cells().rows();
        for (int r = 0; r < rows.count(); ++r)
            if (const TRowRecord *row = rows.Get(r))
                if (row->height() != 0)
                    grid.setRowHeight(rowOffset + r,
                        XlsNumber::mulDiv(row->height(), ScreenMetrics::pixelsPerInch(), 1440));
        TColInfoList &cols = sheet.columns();
        for (int i = 0; i < cols.count(); ++i) {
            const TColInfo &info = cols.at(i);
            // Columns past the whole sheet's width are skipped.
            if (colOffset + info.column >= wholeCols)
                continue;
            grid.setColWidth(colOffset + info.column, info.widthPixels);
            grid.setColHidden(colOffset + info.column, info.hidden());
        }
    }
    const TBaseColRowList &cells = sheet.cells().cells();
    for (int r = used.firstRow; r <= used.lastRow && r < cells.count(); ++r) {
        // A large sheet takes a while: the whole workbook is read by now.
        if (m_progress && r % 256 == 0 && !m_progress(1, 1))
            throw XlsError::stopped();
        if (const TRow *row = cells.row(r))
            for (const auto &c : row->cells())
                if (c.first >= used.firstCol && c.first <= used.lastCol && c.second)
                    importCell(grid, sheet, colOffset + c.first, rowOffset + r, *c.second);
    }
    const TMergedCellsRecord &merged = sheet.cells().merged();
    for (int i = 0; i < merged.count(); ++i) {
        const TCellRange m = merged.range(i);
        // Inverted ranges are skipped, as are ranges reaching past the whole sheet's extent.
        if (m.firstRow > m.lastRow || m.firstCol > m.lastCol || colOffset + m.lastCol >= wholeCols
            || rowOffset + m.lastRow >= wholeRows)
            continue;
        grid.merge(colOffset + m.firstCol, rowOffset + m.firstRow, colOffset + m.lastCol, rowOffset + m.lastRow);
    }
    if (layout) {
        const TWindow2Record *w2 = sheet.window2();
        const TPaneRecord *pane = sheet.pane();
        // The pane split becomes the locked view only when window option bit 0x08 is set and a
        // pane record exists. The split is shifted by the offsets.
        if (w2 && pane && (w2->options() & 0x08))
            grid.setLockedView(colOffset + pane->vertSplit(), rowOffset + pane->horzSplit());
        grid.setProtected(sheet.IsProtected());
    }
}

// The fixed counts are ignored, and sheet cells always start at grid (1, 1).
void TEjunGridExcelHelper::ImportSheet(GridSheet &grid, int index, int fixedCols, int fixedRows)
{
    TWorkSheet *sheet = m_workbook.Item(index);
    if (!sheet)
        return;
    // The grid always has one heading column and row: sheet cell (0, 0) is grid cell (1, 1).
    Q_UNUSED(fixedCols)
    Q_UNUSED(fixedRows)
    importRange(grid, *sheet, 1, 1, true);
}

// Places the sheet's first used cell at the target, where a negative target means 1. With first
// used column 2 and row 3, target (5, 5) gives offsets 3 and 2. No layout is applied: no heights,
// widths, locked view or protection.
void TEjunGridExcelHelper::ImportSheetAt(GridSheet &grid, int index, int targetCol, int targetRow)
{
    TWorkSheet *sheet = m_workbook.Item(index);
    if (!sheet)
        return;
    const Used used = usedRange(*sheet);
    const int col = targetCol < 0 ? 1 : targetCol, row = targetRow < 0 ? 1 : targetRow;
    importRange(grid, *sheet, col - used.firstCol, row - used.firstRow, false);
}

void TEjunGridExcelHelper::ImportSheetByName(GridSheet &grid, const QString &name)
{
    // An unknown name imports nothing.
    const int index = FindSheet(name);
    if (index >= 0)
        ImportSheet(grid, index, 0, 0);
}

int TZcGridExcelRW::CountSheets()
{
    int count = 0;
    // Reports 0 sheets when the helper returns a nonzero status.
    return m_helper->SheetCount(count) == 0 ? count : 0;
}

QString TZcGridExcelRW::SheetCaption(int index)
{
    QString name;
    m_helper->SheetNameAt(index, name);
    return name;
}

void TZcGridExcelRW::ReadSheet(GridSheet &grid, int index, int fixedCols, int fixedRows)
{
    // Clears old cells and merges first so earlier content does not mix with the import.
    grid.clearCells();
    grid.clearMerges();
    m_helper->ImportSheet(grid, index, fixedCols, fixedRows);
}

namespace SheetExcel {

// Writes the whole grid as a single sheet without forced borders.
void SaveToExcel(const GridSheet &grid, const QString &fileName, const QString &sheetName)
{
    std::shared_ptr<IEjGridExcelHelper> helper = CreateExcelHelper();
    helper->ExportGrid(sheetName, grid, false);
    helper->SaveWorkbookFile(fileName);
}

// Reads the workbook, fills up to three grids created by addSheet, and returns the total sheet
// count. With a table, each shown sheet is bounded to the table size less its heading. A table of
// 50 columns and 1000 rows gives bounds of 49 and 999. The counts of left-out cells, the first
// sheet's extras and every sheet's name are then filled into the table.
int LoadFromExcel(const QString &fileName, const std::function<GridSheet *()> &addSheet, TableBound *table)
{
    const int shown = 3;
    // What a read took is given back to the system once it is over, also
    // when it failed or was stopped, so it does not stay with the program.
    struct GiveBack
    {
        ~GiveBack()
        {
#ifdef __GLIBC__
            // On glibc, returns freed heap memory to the system.
            malloc_trim(0);
#endif
        }
    } giveBack;
    TZcGridExcelRW rw;
    std::vector<TCellBound> bounds(shown);
    if (table) {
        // The grid's heading column and row hold no cells of the sheet.
        // Every sheet shown is kept within the table: a sheet's memory is
        // what the window shows of it, the rest is counted.
        for (TCellBound &bound : bounds) {
            // Table sizes of zero or below leave that bound at its default.
            if (table->cols > 0)
                bound.columns = table->cols - 1;
            if (table->rows > 0)
                bound.rows = table->rows - 1;
        }
    }
    // Worksheets past the ones shown are read and checked; nothing of them is kept.
    rw.SetCellBounds(bounds, TCellBound{0, 0, false});
    if (table)
        rw.SetProgress(table->progress);
    rw.OpenWorkbook(fileName);
    const int count = rw.CountSheets();
    for (int i = 0; i < shown && i < count; ++i) {
        GridSheet *grid = addSheet();
        rw.ReadSheet(*grid, i, 0, 0);
        grid->setName(rw.SheetCaption(i));
    }
    if (table) {
        table->cellsPast = rw.CellsLeftOut(0);
        // Counts filled rows from row bounds[0].rows onward, with sheet rows starting at 0.
        table->rowsPast = rw.RowsLeftOut(0, bounds[0].rows);
        table->otherCellsPast.clear();
        for (int i = 1; i < shown && i < count; ++i)
            table->otherCellsPast.push_back(rw.CellsLeftOut(i));
        table->extras = rw.Extras(0);
        table->boolErrCells.clear();
        for (int i = 0; i < shown && i < count; ++i)
            table->boolErrCells.push_back(rw.BoolErrCells(i));
        table->sheetNames.clear();
        // Names cover every sheet, including ones that were not loaded.
        for (int i = 0; i < count; ++i)
            table->sheetNames.push_back(rw.SheetCaption(i));
    }
    return count;
}

} // namespace SheetExcel

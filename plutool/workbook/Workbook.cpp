/*
 * Reads an .xls record stream into a workbook model and writes the model back out.
 * TWorkbook::ReadFrom walks the top-level substreams by their BOF type: it hands the globals to
 * TWorkbookGlobals and each worksheet to a new TWorkSheet, then names the sheets and settles the
 * formulas left out. While a read runs, each record kept is charged to the workbook through hold,
 * which throws past MaxHeldBytes. Writing emits the globals first, then each sheet. The writer
 * patches the BOUNDSHEET body positions, and each sheet's INDEX slots, once the real offsets are
 * known.
 */
#include "Workbook.h"

#include "FormulaDecoder.h"
#include "ScreenMetrics.h"
#include "XlsError.h"
#include "XlsNumber.h"
#include "XlsReader.h"
#include "XlsWriter.h"

#include <QBuffer>

// ---- TBaseStream

void TBaseStream::LoadFromStream(QIODevice *stream, const TXlsReader::Progress &progress)
{
    // The reader carries the progress callback, so the subclass's ReadFrom reports through it as
    // it consumes records.
    TXlsReader reader(stream);
    reader.setProgress(progress);
    ReadFrom(reader);
}

void TBaseStream::SaveToStream(QIODevice *stream)
{
    TXlsWriter writer(stream);
    WriteTo(writer);
}

// ---- small helpers

namespace {

// Hands a read record over as its concrete type. The cast is unchecked, so the caller must already
// have matched the id; r is left empty.
template <typename T>
std::unique_ptr<T> take(std::unique_ptr<TXlsRecord> &r)
{
    return std::unique_ptr<T>(static_cast<T *>(r.release()));
}

void writeSimple(TXlsWriter &w, quint16 id, const QByteArray &body)
{
    TXlsRecord r(id);
    r.setData(body);
    w.WriteRecord(r);
}

// Little-endian 16-bit value: 0x04C1 gives the bytes C1 04.
QByteArray word(quint16 v)
{
    return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char(v >> 8));
}

// Skips a nested substream (a chart) up to and including its EOF.
void skipSubstream(TXlsReader &reader)
{
    // depth counts open BOFs, starting at 1 for the one the caller already read. A nested BOF
    // raises it and each EOF lowers it, so the loop ends at the EOF that matches the opening BOF.
    // The loop also stops when the stream runs out.
    int depth = 1;
    while (depth > 0) {
        std::unique_ptr<TXlsRecord> r = reader.ReadRecord(XlsError::badFile().message());
        if (r->id() == 0x0809)
            ++depth;
        else if (r->id() == 0x000A)
            --depth;
        if (reader.AtEnd())
            return;
    }
}

} // namespace

// ---- TWorkbookGlobals

TWorkbookGlobals::TWorkbookGlobals(TWorkbook *workbook) : m_workbook(workbook) {}

TPaletteRecord &TWorkbookGlobals::Palette()
{
    // Created on demand, so callers get a palette even when the file had none.
    if (!m_palette)
        m_palette = std::make_unique<TPaletteRecord>();
    return *m_palette;
}

void TWorkbookGlobals::ReadFrom(TXlsReader &reader)
{
    const QString bad = XlsError::badFile().message();
    // Reads until the globals' EOF; record kinds not handled below are dropped after being read.
    for (;;) {
        std::unique_ptr<TXlsRecord> r = reader.ReadRecord(bad);
        const quint16 id = r->id();
        // What is kept below counts against the read's memory.
        if (id == 0x00E0 || id == 0x0031 || id == 0x041E || id == 0x0092 || id == 0x0085)
            m_workbook->hold(TWorkbook::heldBy(*r));
        if (id == 0x00E0) {
            m_xfs.Add(take<TXFRecord>(r));
        } else if (id == 0x0031) {
            m_fonts.Add(take<TFontRecord>(r));
        } else if (id == 0x041E) {
            m_formats.Add(take<TFormatRecord>(r));
        } else if (id == 0x00FC) {
            // Measured before the move, since Load takes ownership of the record.
            const qint64 bytes = TWorkbook::heldBy(*r);
            // The tick lets progress advance while a large string table is parsed.
            m_strings.Load(std::move(r), [&reader] { reader.tick(); });
            // Each string is found by its place in the records.
            m_workbook->hold(bytes + 8 * qint64(m_strings.count()));
        } else if (id == 0x0018) {
            // Defined names are only counted, never kept.
            ++m_names;
        } else if (id == 0x0092) {
            m_palette = take<TPaletteRecord>(r);
        } else if (id == 0x0809) {
            // A BOF before the globals' EOF would open a substream inside the globals, so the file
            // is refused.
            throw XlsError::badFile();
        } else if (id == 0x000A) {
            m_eof = take<TEOFRecord>(r);
            break;
        } else if (id == 0x0085) {
            m_sheets.Add(take<TBoundSheetRecord>(r));
        }
    }
    // Every read ends with a palette, so hasPalette is true after it.
    if (!m_palette)
        Palette();
}

void TWorkbookGlobals::WriteTo(TXlsWriter &w)
{
    // Records go out in a fixed order: BOF, fixed settings, window, fonts, formats, XFs, styles,
    // the palette when changed, BOUNDSHEETs, shared strings, EOF.
    m_bof = std::make_unique<TBOFRecord>(quint16(5));
    w.WriteRecord(*m_bof);
    writeSimple(w, 0x00E1, word(1200));
    writeSimple(w, 0x00C1, word(0));
    writeSimple(w, 0x00E2, QByteArray());
    m_window1 = std::make_unique<TWindow1Record>();
    m_window1->setData(QByteArray::fromHex("E0014B008B29A02338000000000001005802"));
    w.WriteRecord(*m_window1);
    m_fonts.WriteTo(w);
    m_formats.WriteTo(w);
    m_xfs.WriteTo(w);
    m_styles.WriteTo(w);
    // A palette is written only once something has modified it.
    if (m_palette && m_palette->modified())
        m_palette->WriteTo(w);
    // The BOUNDSHEET body positions are still unknown here; TWorkbook::WriteTo patches them as
    // each sheet starts.
    m_sheets.WriteTo(w);
    m_strings.WriteTo(w);
    m_eof = std::make_unique<TEOFRecord>();
    w.WriteRecord(*m_eof);
}

// ---- TWorkSheet

TWorkSheet::TWorkSheet(TWorkbook *workbook)
    : m_workbook(workbook), m_cells(this), m_columns(workbook ? workbook->charWidth() : 8),
      m_defaultRowHeight(std::make_unique<TDefaultRowHeightRecord>(0, 285))
{
}

TWorkSheet::~TWorkSheet() = default;

bool TWorkSheet::IsProtected() const
{
    // Only a PROTECT record whose first word is non-zero makes the sheet protected; with no record
    // it is unprotected.
    return m_protect && m_protect->wordAt(0) != 0;
}

QString TWorkSheet::SharedFormulaText(int column, int row) const
{
    // Ranges are tried in the order the SHRFMLA records were read, and the first one holding the
    // cell wins. For example, a cell at column 2, row 5 matches a formula over rows 3–10, columns
    // 1–4.
    for (const auto &f : m_shared) {
        if (row >= f->firstRow() && row <= f->lastRow() && column >= f->firstColumn() && column <= f->lastColumn())
            return DecodeFormula(6, f->tokens(), f->extra(),
                [this](int kind, int index) { return m_workbook->SheetName(kind, index); }, row, column);
    }
    return QString();
}

QString TWorkSheet::CellFormulaText(const TFormulaRecord &formula) const
{
    const QByteArray tokens = formula.tokens();
    // A formula counts as shared only when its options have bit 0x08 and its first token byte is
    // 0x01. Any other formula is decoded from its own tokens by the workbook.
    const bool shared = (formula.options() & 0x08) && !tokens.isEmpty() && quint8(tokens.at(0)) == 0x01;
    return shared ? SharedFormulaText(formula.column(), formula.row()) : m_workbook->FormulaText(formula);
}

void TWorkSheet::ReadFrom(TXlsReader &reader)
{
    const QString bad = XlsError::badFile().message();
    // LABELSST cells are linked to the workbook's shared string list instead of holding their
    // text.
    TShareStrList &strings = m_workbook->globals().strings();
    for (;;) {
        std::unique_ptr<TXlsRecord> r = reader.ReadRecord(bad);
        const quint16 id = r->id();
        switch (id) {
        case 0x000A:
            m_eof = take<TEOFRecord>(r);
            return;
        case 0x0809:
            // An embedded chart: its records belong to it, not to this sheet.
            skipSubstream(reader);
            // A chart that runs to the stream's end leaves no EOF for this sheet, so the read ends
            // here.
            if (reader.AtEnd())
                return;
            break;
        case 0x00FD:
            static_cast<TLabelSSTRecord *>(r.get())->setStrings(&strings);
            m_cells.Add(std::move(r));
            break;
        // Cell records go to the cell store as read; the store holds the bound TWorkbook::ReadFrom
        // set before this read.
        case 0x0201: case 0x0203: case 0x027E: case 0x0002: case 0x0204: case 0x0006:
        case 0x0208: case 0x00BD: case 0x00BE:
            m_cells.Add(std::move(r));
            break;
        case 0x00E5:
            // Writers split long lists over several records: keep them all.
            m_workbook->hold(r->size());
            m_cells.addMerged(*static_cast<TMergedCellsRecord *>(r.get()));
            break;
        // What the sheet holds besides cells is counted, not kept.
        case 0x001C: ++m_extras.notes; break;
        case 0x005D:
            // A note's own object (a comment, type 0x19) is counted as the note.
            if (r->size() < 6 || r->wordAt(4) != 0x19)
                ++m_extras.drawings;
            break;
        case 0x01B8: ++m_extras.hyperlinks; break;
        case 0x01BE: ++m_extras.validations; break;
        case 0x01B0: case 0x0879: ++m_extras.conditionalFormats; break;
        case 0x007D:
            // Column info is merged into the column list, not stored as records.
            m_columns.Apply(take<TColInfoRecord>(r));
            break;
        // Each of these replaces any default or earlier record of its kind, so the last one read
        // wins.
        case 0x0225: m_defaultRowHeight = take<TDefaultRowHeightRecord>(r); break;
        case 0x0055: m_defColWidth = take<TDefaultColWidthRecord>(r); break;
        case 0x0099: m_standardWidth = take<TStandardWidthRecord>(r); break;
        case 0x0200: m_dimensions = take<TDimensionsRecord>(r); break;
        case 0x0041: m_pane = take<TPaneRecord>(r); break;
        case 0x023E: m_window2 = take<TWindow2Record>(r); break;
        case 0x0012: m_protect = take<TProtectRecord>(r); break;
        case 0x04BC:
            // Shared formulas are kept so formula text can be decoded, and they are charged to the
            // read's memory.
            m_workbook->hold(TWorkbook::heldBy(*r));
            m_shared.push_back(take<TShrFmlaRecord>(r));
            break;
        case 0x0205:
            // A TRUE/FALSE or error cell is dropped, so the sheet shows it
            // empty; counted, so the loss can be said before it is final.
            ++m_boolErrCells;
            break;
        // Any other record is dropped without being kept.
        default:
            break;
        }
    }
}

void TWorkSheet::WriteTo(TXlsWriter &w)
{
    const TRowRecordList &rows = m_cells.rows();
    const TBaseColRowList &cells = m_cells.cells();

    // Used range and the number of row blocks, counted as the writer forms them.
    int firstRow = -1, rowAfter = 0, firstCol = -1, colAfter = 0, blocks = 0, inBlock = 0;
    // Walks the ROW records. firstRow and rowAfter span the rows that have one, and firstCol and
    // colAfter span the union of their columns. blocks counts one per 32 such rows: 70 ROW records
    // give 3 blocks (32, 32, 6).
    for (int r = 0; r < rows.count(); ++r) {
        const TRowRecord *row = rows.Get(r);
        if (!row)
            continue;
        if (firstRow < 0)
            firstRow = r;
        rowAfter = r + 1;
        if (firstCol < 0 || row->firstColumn() < firstCol)
            firstCol = row->firstColumn();
        colAfter = qMax(colAfter, row->lastColumn() + 1);
        if (inBlock == 0)
            ++blocks;
        inBlock = (inBlock + 1) % 32;
    }
    // With no ROW record the used range collapses to 0, and rowAfter and colAfter stay 0.
    if (firstRow < 0)
        firstRow = firstCol = 0;
    // Finds the last row holding a cell. writeRowBlocks stops after the last ROW record, so a cell
    // below it would never be written; it is refused here instead.
    int highestCellRow = -1;
    for (int r = cells.count() - 1; r >= 0; --r)
        if (cells.row(r) && !cells.row(r)->cells().empty()) {
            highestCellRow = r;
            break;
        }
    if (highestCellRow >= rowAfter)
        throw XlsError(XlsError::tr("The ROW records do not match the rows of cells."));

    m_bof = std::make_unique<TBOFRecord>(quint16(0x10));
    // The sheet's start is recorded on write as it is on read.
    m_bofPosition = w.Position();
    w.WriteRecord(*m_bof);
    // INDEX is written right after BOF with empty slots; DEFCOLWIDTH and each DBCELL patch their
    // positions into it later.
    m_index = std::make_unique<TIndexRecord>(quint32(firstRow), quint32(rowAfter), blocks);
    m_index->WriteTo(w);
    writeSimple(w, 0x000D, word(1));
    writeSimple(w, 0x000C, word(100));
    writeSimple(w, 0x000F, word(1));
    writeSimple(w, 0x0011, word(0));
    writeSimple(w, 0x0010, QByteArray::fromHex("FCA9F1D24D62503F"));
    writeSimple(w, 0x005F, word(1));
    writeSimple(w, 0x002A, word(0));
    writeSimple(w, 0x002B, word(0));
    writeSimple(w, 0x0082, word(1));
    writeSimple(w, 0x0080, QByteArray(8, '\0'));
    // A sheet without a DEFAULTROWHEIGHT gets the same one the constructor makes.
    if (!m_defaultRowHeight)
        m_defaultRowHeight = std::make_unique<TDefaultRowHeightRecord>(0, 285);
    w.WriteRecord(*m_defaultRowHeight);
    writeSimple(w, 0x0081, word(0x04C1));
    // Without a DEFCOLWIDTH from the read, a width of 8 is written.
    if (!m_defColWidth) {
        m_defColWidth = std::make_unique<TDefaultColWidthRecord>();
        m_defColWidth->setData(word(8));
    }
    // The INDEX slot gets the offset at which DEFCOLWIDTH is about to start.
    w.PatchDWord(quint32(w.Position()), m_index->defColWidthSlot());
    w.WriteRecord(*m_defColWidth);

    // COLINFO: runs of neighbouring columns that look the same.
    const int charWidth = m_columns.charWidth() > 0 ? m_columns.charWidth() : 8;
    // Each pass writes one COLINFO for columns i to j-1: consecutive numbers with equal width, XF
    // and options. For example, columns 2, 3, 4 alike and column 5 wider give records for 2–4 and
    // for 5.
    for (int i = 0; i < m_columns.count();) {
        const TColInfo &open = m_columns.at(i);
        int j = i + 1;
        while (j < m_columns.count()) {
            const TColInfo &c = m_columns.at(j);
            if (c.column != m_columns.at(j - 1).column + 1 || c.widthPixels != open.widthPixels
                || c.xf != open.xf || c.options != open.options)
                break;
            ++j;
        }
        TColInfoRecord rec;
        rec.Init(0x007D, 12);
        rec.setWord(0, quint16(open.column));
        rec.setWord(2, quint16(m_columns.at(j - 1).column));
        // Pixels become 1/256 character units, clamped to 16 bits: 64 pixels at char width 8 give
        // 64·256/8 = 2048.
        rec.setWord(4, quint16(qBound(0, XlsNumber::mulDiv(open.widthPixels, 256, charWidth), 0xFFFF)));
        rec.setWord(6, open.xf);
        rec.setWord(8, open.options);
        w.WriteRecord(rec);
        i = j;
    }

    // DIMENSIONS repeats the range counted above, with exclusive row and column ends.
    m_dimensions = std::make_unique<TDimensionsRecord>(quint32(firstRow), quint32(rowAfter), quint16(firstCol),
        quint16(colAfter));
    w.WriteRecord(*m_dimensions);

    // Cells go between DIMENSIONS and WINDOW2, in blocks whose DBCELL positions fill the INDEX.
    writeRowBlocks(w);

    if (!m_window2) {
        m_window2 = std::make_unique<TWindow2Record>();
        m_window2->setData(QByteArray::fromHex("B60600000000400000000000000000000000"));
    }
    w.WriteRecord(*m_window2);

    // At most 1027 ranges fit one record; longer lists go into several.
    const TMergedCellsRecord &merged = m_cells.merged();
    const int total = merged.count();
    int done = 0;
    // 2500 ranges go out as records of 1027, 1027 and 446.
    do {
        const int n = qMin(1027, total - done);
        TMergedCellsRecord part;
        for (int i = 0; i < n; ++i)
            part.addRange(merged.range(done + i));
        w.WriteRecord(part);
        done += n;
    } while (done < total);

    writeSimple(w, 0x001D, QByteArray::fromHex("030000000000000100000000000000"));
    writeSimple(w, 0x00EF, QByteArray::fromHex("060037000000"));
    m_eof = std::make_unique<TEOFRecord>();
    w.WriteRecord(*m_eof);
}

void TWorkSheet::writeRowBlocks(TXlsWriter &w)
{
    TRowRecordList &rows = m_cells.rows();
    TBaseColRowList &cells = m_cells.cells();
    int next = 0, block = 0;
    // Each block covers consecutive rows up to the 32nd one that has a ROW record, including rows
    // between them that have none.
    while (next < rows.count()) {
        // Rows of this block: up to 32 that have a ROW record.
        int end = next, withRow = 0;
        while (end < rows.count() && withRow < 32) {
            if (rows.Get(end))
                ++withRow;
            ++end;
        }
        // Only rows without ROW records remain. WriteTo has already refused any cell there, so
        // nothing is dropped.
        if (withRow == 0)
            break;
        // blockStart is where the block's first ROW record begins; the DBCELL's first field
        // measures back to it.
        const qint64 blockStart = w.Position();
        qint64 afterFirst = -1;
        // All ROW records of the block come first, then the cells of every row in its span.
        for (int r = next; r < end; ++r) {
            if (TRowRecord *row = rows.Get(r)) {
                row->WriteTo(w);
                // afterFirst marks the end of the first ROW record, the point the first cell
                // offset is measured from.
                if (afterFirst < 0)
                    afterFirst = w.Position();
            }
        }
        QVector<qint64> offsets;
        for (int r = next; r < end; ++r) {
            if (rows.Get(r))
                offsets.append(w.Position() - afterFirst);
            if (TRow *cellRow = cells.row(r))
                cellRow->WriteTo(w);
        }
        const qint64 dbcell = w.Position();
        TDBCellRecord rec;
        rec.Init(0x00D7, 4 + 2 * offsets.size());
        rec.setDWord(0, quint32(dbcell - blockStart));
        // The offsets are 16-bit hints; readers find cells without them.
        for (int i = 0; i < offsets.size(); ++i)
            rec.setWord(4 + 2 * i, quint16(qMin<qint64>(0xFFFF, i == 0 ? offsets[0] : offsets[i] - offsets[i - 1])));
        w.WriteRecord(rec);
        // The INDEX has one 4-byte slot per block, in order. This loop forms blocks exactly as
        // WriteTo counted them, so block never exceeds the slots made.
        w.PatchDWord(quint32(dbcell), m_index->firstBlockSlot() + 4 * block);
        ++block;
        next = end;
    }
}

// ---- TWorkbook

TWorkbook::TWorkbook() : m_globals(std::make_unique<TWorkbookGlobals>(this)) {}

TWorkbook::~TWorkbook() = default;

TWorkSheet *TWorkbook::AddSheet(int index)
{
    auto sheet = std::make_unique<TWorkSheet>(this);
    TWorkSheet *raw = sheet.get();
    // An index of -1 or past the end appends; otherwise the sheet goes before the one now at
    // index. The workbook owns the sheet, and the returned pointer stays valid while the workbook
    // keeps it.
    if (index < 0 || index >= sheetCount())
        m_sheets.push_back(std::move(sheet));
    else
        m_sheets.insert(m_sheets.begin() + index, std::move(sheet));
    return raw;
}

void TWorkbook::setCellBounds(const std::vector<TCellBound> &sheets, const TCellBound &rest)
{
    // Applies to the next read: worksheet n takes sheets[n] when the list has it, else rest.
    m_bounds = sheets;
    m_restBound = rest;
}

qint64 TWorkbook::heldBy(const TXlsRecord &record)
{
    // An object, its buffer's header and what the allocator adds to each.
    const qint64 perRecord = 96;
    qint64 bytes = 0;
    // CONTINUE records count too: a 100-byte body with one 50-byte continuation costs 96+100+96+50
    // = 342.
    for (const TXlsRecord *r = &record; r; r = r->continuation())
        bytes += perRecord + qMax(0, r->size());
    return bytes;
}

void TWorkbook::hold(qint64 bytes)
{
    // What the program itself puts into a workbook is the sheet's, bounded by it.
    if (!m_reading)
        return;
    m_held += bytes;
    if (m_held > MaxHeldBytes)
        throw XlsError(XlsError::tr("Reading it would take more than %1 MB of memory, more than this program "
                                    "allows a workbook.")
                           .arg(MaxHeldBytes / (1024 * 1024)));
}

void TWorkbook::measureCharWidth()
{
    // Font 0 sets the width; with no fonts read, a default font at height 200 is measured.
    const TFontRecord *font = m_globals->fonts().Get(0);
    m_charWidth = font ? ScreenMetrics::charWidth(font->name(), font->height()) : ScreenMetrics::charWidth(QString(), 200);
    if (m_charWidth <= 0)
        m_charWidth = 8;
    // Sheets made earlier take the new width; sheets made later get it from their constructor.
    for (auto &s : m_sheets)
        s->columns().setCharWidth(m_charWidth);
}

QString TWorkbook::SheetName(int kind, int index) const
{
    // Only kind 1 with an existing sheet index resolves; anything else decodes as #NAME?.
    if (kind == 1 && sheet(index))
        return sheet(index)->name();
    return QStringLiteral("#NAME?");
}

QString TWorkbook::FormulaText(const TFormulaRecord &formula) const
{
    return DecodeFormula(6, formula.tokens(), formula.extra(),
        [this](int kind, int index) { return SheetName(kind, index); }, formula.row(), formula.column());
}

void TWorkbook::ReadFrom(TXlsReader &reader)
{
    const QString bad = XlsError::badFile().message();
    m_reading = true;
    // Done clears m_reading on every exit, including an XlsError thrown midway, so later writes
    // and edits are not charged.
    struct Done { bool &reading; ~Done() { reading = false; } } done{m_reading};
    std::vector<qint64> sheetPositions;
    // Each top-level record must be a BOF. The loop ends at a record whose id is 0 or at the
    // stream's end.
    std::unique_ptr<TXlsRecord> r = reader.ReadRecord(bad);
    while (r->id() != 0) {
        if (r->id() != 0x0809)
            throw XlsError::badFile();
        // Where this BOF began, kept so the BOUNDSHEET that points here can name the sheet.
        const qint64 bofAt = reader.lastHeaderPosition();
        const quint16 type = static_cast<TBOFRecord *>(r.get())->type();
        // Type 5 is read as the globals and 0x10 as a worksheet; any type other than these and
        // 0x20 is refused.
        if (type == 5) {
            m_globals->ReadFrom(reader);
            // Measured right after the globals, so worksheets made afterwards start with this
            // width.
            measureCharWidth();
        } else if (type == 0x10) {
            // A worksheet's objects take some hundred bytes even empty.
            hold(qint64(sizeof(TWorkSheet)) + 512);
            TWorkSheet *sheet = AddSheet(-1);
            sheet->m_bofPosition = bofAt;
            const size_t index = size_t(sheetCount() - 1);
            // With two bounds set, the third worksheet gets the rest bound.
            sheet->cells().setBound(index < m_bounds.size() ? m_bounds[index] : m_restBound);
            sheet->ReadFrom(reader);
        } else if (type == 0x20) {
            // A chart sheet: skipped whole.
            skipSubstream(reader);
        } else {
            throw XlsError::badFile();
        }
        if (reader.AtEnd())
            break;
        r = reader.ReadRecord(bad);
    }
    // Names by the BOUNDSHEET that points at the sheet's BOF; by order otherwise.
    TBoundSheetList &bound = m_globals->sheets();
    // A sheet whose BOF no BOUNDSHEET points at takes the BOUNDSHEET at its own index. If there is
    // none, it keeps an empty name.
    for (int i = 0; i < sheetCount(); ++i) {
        const TBoundSheetRecord *byPos = nullptr;
        for (int k = 0; k < bound.count(); ++k)
            if (bound.Get(k) && qint64(bound.Get(k)->dwordAt(0)) == m_sheets[size_t(i)]->m_bofPosition) {
                byPos = bound.Get(k);
                break;
            }
        if (byPos)
            m_sheets[size_t(i)]->setName(byPos->name());
        else if (i < bound.count() && bound.Get(i))
            m_sheets[size_t(i)]->setName(bound.Get(i)->name());
    }
    // Formula texts can name sheets, so the formulas left out are decided last.
    for (auto &s : m_sheets) {
        const TWorkSheet *sheet = s.get();
        s->cells().past().settleFormulas([sheet](const TFormulaRecord &f) { return sheet->CellFormulaText(f); });
    }
}

void TWorkbook::WriteTo(TXlsWriter &w)
{
    TBoundSheetList &bound = m_globals->sheets();
    // BOUNDSHEET entries are rebuilt from the sheets in their current order, with zero positions
    // until patched.
    bound.clear();
    for (auto &s : m_sheets)
        bound.AddSheet(s->name(), 0, 0);
    m_globals->WriteTo(w);
    for (int i = 0; i < sheetCount(); ++i) {
        // Each BOUNDSHEET's body position is patched with the point where its sheet's BOF is about
        // to be written.
        w.PatchDWord(quint32(w.Position()), bound.Get(i)->bodyPosition());
        m_sheets[size_t(i)]->WriteTo(w);
    }
    // Four zero bytes follow the last sheet.
    w.WriteDWord(0);
}

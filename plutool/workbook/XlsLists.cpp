#include "XlsLists.h"

#include "Workbook.h"

#include "XlsError.h"
#include "XlsNumber.h"
#include "XlsTextLayout.h"
#include "XlsWriter.h"

#include <QtEndian>

#include <algorithm>

// The built-in number formats a cell may name without a FORMAT record.
// 0 to 22 and 37 to 49 are the published ones. 23 to 36 and 50 to 58 depend
// on the writer's locale; this tool's workbooks come from Chinese systems, so
// they hold that locale's dates and times (other readers show their own short
// date or time for them), and 23 to 26, unused there, stay General.
static const char *const kBuiltInFormats[59] = {
    "General", "0", "0.00", "#,##0", "#,##0.00",
    "\"$\"#,##0_);(\"$\"#,##0)", "\"$\"#,##0_);[Red](\"$\"#,##0)",
    "\"$\"#,##0.00_);(\"$\"#,##0.00)", "\"$\"#,##0.00_);[Red](\"$\"#,##0.00)",
    "0%", "0.00%", "0.00E+00", "# ?/?", "# ??/??", "M/D/YY", "D-MMM-YY", "D-MMM", "MMM-YY",
    "h:mm AM/PM", "h:mm:ss AM/PM", "h:mm", "h:mm:ss", "M/D/YY h:mm",
    "", "", "", "", // 23 to 26
    "yyyy\"年\"m\"月\"", "m\"月\"d\"日\"", "m\"月\"d\"日\"", "m-d-yy", "yyyy\"年\"m\"月\"d\"日\"",
    "h\"时\"mm\"分\"", "h\"时\"mm\"分\"ss\"秒\"", "上午/下午h\"时\"mm\"分\"", "上午/下午h\"时\"mm\"分\"ss\"秒\"",
    "yyyy\"年\"m\"月\"", // 36
    "#,##0_);(#,##0)", "#,##0_);[Red](#,##0)", "#,##0.00_);(#,##0.00)", "#,##0.00_);[Red](#,##0.00)",
    "_(* #,##0_);_(* (#,##0);_(* \"-\"_);_(@_)",
    "_(\"$\"* #,##0_);_(\"$\"* (#,##0);_(\"$\"* \"-\"_);_(@_)",
    "_(* #,##0.00_);_(* (#,##0.00);_(* \"-\"??_);_(@_)",
    "_(\"$\"* #,##0.00_);_(\"$\"* (#,##0.00);_(\"$\"* \"-\"??_);_(@_)",
    "mm:ss", "[h]:mm:ss", "mm:ss.0", "##0.0E+0", "@",
    "yyyy\"年\"m\"月\"", "m\"月\"d\"日\"", "yyyy\"年\"m\"月\"", "m\"月\"d\"日\"", "m\"月\"d\"日\"", // 50 to 54
    "上午/下午h\"时\"mm\"分\"", "上午/下午h\"时\"mm\"分\"ss\"秒\"", // 55, 56
    "yyyy\"年\"m\"月\"", "m\"月\"d\"日\"", // 57, 58
};

QString TXlsString::Text() const
{
    if (IsWide())
        return wide;
    QString s;
    s.reserve(narrow.size());
    for (char c : narrow)
        s.append(QChar(ushort(uchar(c))));
    return s;
}

TXlsString TXlsString::read(TChainCursor &cursor)
{
    TXlsString s;
    s.count = cursor.u16();
    s.options = cursor.u8();
    if (s.options & 0x08)
        s.runCount = cursor.u16();
    if (s.options & 0x04)
        s.extSize = cursor.u32();
    bool anyWide = false;
    const QString text = cursor.chars(s.count, s.options, &anyWide);
    // A string whose characters turned wide part-way is held as wide.
    if (anyWide) {
        s.options |= 1;
        s.wide = text;
    } else {
        s.narrow = text.toLatin1();
    }
    s.runs = cursor.bytes(quint32(s.runCount) * 4);
    s.ext = cursor.bytes(s.extSize);
    return s;
}

quint16 TXlsString::skip(TChainCursor &cursor)
{
    const quint16 count = cursor.u16();
    const quint8 options = cursor.u8();
    quint16 runCount = 0;
    quint32 extSize = 0;
    if (options & 0x08)
        runCount = cursor.u16();
    if (options & 0x04)
        extSize = cursor.u32();
    cursor.skipChars(count, options);
    cursor.skip(quint32(runCount) * 4);
    cursor.skip(extSize);
    return count;
}

void TShareStrList::clear()
{
    m_where.clear();
    m_chain.clear();
    m_sst.reset();
    m_added.clear();
    m_addedIndex.clear();
    m_references = 0;
}

void TShareStrList::Load(std::unique_ptr<TXlsRecord> sst, const std::function<void()> &tick)
{
    clear();
    if (sst->size() < 8)
        throw XlsError::invalidRecord(sst->id());
    m_sst = std::move(sst);
    for (const TXlsRecord *r = m_sst.get(); r; r = r->continuation())
        m_chain.push_back(r);
    const quint32 unique = m_sst->dwordAt(4);
    TChainCursor cursor(m_sst.get(), 8);
    quint32 record = 0;
    // Each string needs at least 3 bytes, so a huge count runs out of bytes
    // and raises long before memory does.
    for (quint32 i = 0; i < unique; ++i) {
        if (tick && i % 4096 == 4095)
            tick();
        while (m_chain[record] != cursor.record())
            ++record;
        m_where.push_back({record, quint16(cursor.offset()), 0});
        m_where.back().count = TXlsString::skip(cursor);
    }
}

TXlsString TShareStrList::at(int i) const
{
    const Where &w = m_where[size_t(i)];
    TChainCursor cursor(m_chain[w.record], w.offset);
    return TXlsString::read(cursor);
}

QString TShareStrList::text(quint32 i) const
{
    if (i < m_where.size())
        return at(int(i)).Text();
    const quint32 added = i - quint32(m_where.size());
    return added < quint32(m_added.size()) ? m_added.at(int(added)) : QString();
}

bool TShareStrList::isEmptyText(quint32 i) const
{
    if (i < m_where.size())
        return m_where[i].count == 0;
    const quint32 added = i - quint32(m_where.size());
    return added >= quint32(m_added.size()) || m_added.at(int(added)).isEmpty();
}

quint32 TShareStrList::Add(const QString &text)
{
    ++m_references;
    const auto known = m_addedIndex.constFind(text);
    if (known != m_addedIndex.constEnd())
        return *known;
    const quint32 index = quint32(count());
    m_added.append(text);
    m_addedIndex.insert(text, index);
    return index;
}

void TShareStrList::WriteTo(TXlsWriter &writer) const
{
    const auto put16 = [](QByteArray &to, quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        to.append(b, 2);
    };
    const auto put32 = [](QByteArray &to, quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        to.append(b, 4);
    };
    const quint32 unique = quint32(count());
    // As Excel buckets them: at least 8 strings a bucket, at most 128 buckets.
    const quint32 perBucket = qMax<quint32>(8, unique / 128 + 1);
    QByteArray ext;
    put16(ext, quint16(perBucket));

    const int limit = XlsTextLayout::kMaxBody;
    quint16 id = 0x00FC;
    QByteArray body;
    // The body waits here until it is full, so the record starts at the
    // writer's position.
    const auto flush = [&] {
        TXlsRecord record(id);
        record.setData(body);
        writer.WriteRecord(record);
        id = 0x003C;
        body.clear();
    };
    put32(body, (m_sst ? m_sst->dwordAt(0) : 0) + m_references);
    put32(body, unique);
    for (quint32 i = 0; i < unique; ++i) {
        const QString s = text(i);
        // A string's count and flags stay in one record with its first
        // character; readers differ on a flag byte before characters that
        // all start in the next record.
        if (body.size() + XlsTextLayout::startBytes(s) > limit)
            flush();
        if (i % perBucket == 0) {
            // Where the string starts: in the stream, and in its record
            // counted from the record's header.
            put32(ext, quint32(writer.Position() + 4 + body.size()));
            put16(ext, quint16(4 + body.size()));
            put16(ext, 0);
        }
        put16(body, quint16(s.size()));
        body.append(char(1));
        int done = 0;
        while (done < s.size()) {
            const int n = XlsTextLayout::unitsThatFit(s, done, limit - body.size());
            if (n == 0) {
                // The rest goes on in a CONTINUE record, after its own flag byte.
                flush();
                body.append(char(1));
                continue;
            }
            for (int k = done; k < done + n; ++k)
                put16(body, s.at(k).unicode());
            done += n;
        }
    }
    flush();
    TXlsRecord extSst(0x00FF);
    extSst.setData(ext);
    writer.WriteRecord(extSst);
}

int TFormatList::NumberOf(const QString &format)
{
    if (format.isEmpty())
        return 0;
    for (int i = 0; i < count(); ++i)
        if (Get(i) && Get(i)->format() == format)
            return Get(i)->number();
    // A new number: the count of FORMAT records, moved past numbers in use so
    // a new format never shadows one of the workbook's own.
    int number = count();
    auto used = [this](int n) {
        for (int i = 0; i < count(); ++i)
            if (Get(i) && Get(i)->number() == n)
                return true;
        return false;
    };
    while (used(number))
        ++number;
    Add(std::make_unique<TFormatRecord>(quint16(number), format));
    return number;
}

QString TFormatList::StringOf(int number) const
{
    for (int i = 0; i < count(); ++i)
        if (Get(i) && Get(i)->number() == number)
            return Get(i)->format();
    if (number >= 0 && number <= 58)
        return QString::fromUtf8(kBuiltInFormats[number]);
    return QString();
}

void TRowRecordList::AddRow(std::unique_ptr<TRowRecord> r)
{
    const int row = r->row();
    if (Get(row))
        throw XlsError::duplicateRow();
    Put(row, std::move(r));
}

TCellRecord *TRow::Get(int column) const
{
    auto it = m_cells.find(column);
    return it == m_cells.end() ? nullptr : it->second.get();
}

void TRow::Put(int column, std::unique_ptr<TCellRecord> cell)
{
    m_cells[column] = std::move(cell);
}

void TRow::WriteTo(TXlsWriter &writer)
{
    for (auto &c : m_cells)
        if (c.second)
            c.second->WriteTo(writer);
}

TCellRecord *TBaseColRowList::Get(int column, int row) const
{
    TRow *r = this->row(row);
    return r ? r->Get(column) : nullptr;
}

void TBaseColRowList::Put(int column, int row, std::unique_ptr<TCellRecord> cell)
{
    if (row < 0)
        return;
    if (row >= count())
        m_rows.resize(size_t(row) + 1);
    if (!m_rows[size_t(row)])
        m_rows[size_t(row)] = std::make_unique<TRow>();
    m_rows[size_t(row)]->Put(column, std::move(cell));
}

TCells::TCells(TWorkSheet *sheet) : m_sheet(sheet), m_merged(std::make_unique<TMergedCellsRecord>()) {}

void TCells::addMerged(const TMergedCellsRecord &record)
{
    for (int i = 0; i < record.count(); ++i)
        m_merged->addRange(record.range(i));
}

void TCells::setBound(const TCellBound &bound)
{
    m_bound = bound;
    m_past.setCounted(bound.counted);
}

void TCells::Add(std::unique_ptr<TXlsRecord> record)
{
    TXlsRecord *raw = record.get();
    if (auto *row = dynamic_cast<TRowRecord *>(raw)) {
        record.release();
        std::unique_ptr<TRowRecord> owned(row);
        if (row->row() < m_bound.rows)
            m_rows.AddRow(std::move(owned));
        else
            m_past.noteRow(row->row(), row->firstColumn(), row->lastColumn());
    } else if (auto *cell = dynamic_cast<TCellRecord *>(raw)) {
        record.release();
        std::unique_ptr<TCellRecord> owned(cell);
        const int column = cell->column(), r = cell->row();
        if (m_bound.holds(column, r)) {
            hold(*owned);
            m_cells.Put(column, r, std::move(owned));
        } else {
            addPast(std::move(owned));
        }
    } else if (auto *merged = dynamic_cast<TMergedCellsRecord *>(raw)) {
        record.release();
        m_merged.reset(merged);
    } else if (auto *multi = dynamic_cast<TMultipleValueRecord *>(raw)) {
        // An RK value always shows; a blank never does.
        const bool filled = multi->id() == 0x00BD;
        for (int c = multi->firstColumn(); c <= multi->lastColumn(); ++c) {
            if (!m_bound.holds(c, multi->row()))
                m_past.noteCell(c, multi->row(), filled);
            else if (auto cell = multi->CellAt(c)) {
                hold(*cell);
                m_cells.Put(c, multi->row(), std::move(cell));
            }
        }
    }
}

void TCells::hold(const TXlsRecord &record)
{
    if (m_sheet && m_sheet->workbook())
        m_sheet->workbook()->hold(TWorkbook::heldBy(record));
}

void TCells::addPast(std::unique_ptr<TCellRecord> cell)
{
    if (cell->IsFormula() && !cell->HasValue()) {
        // Kept until the sheet's formulas can be decided.
        if (m_bound.counted && cell->column() < 256)
            hold(*cell);
        m_past.noteFormula(std::unique_ptr<TFormulaRecord>(static_cast<TFormulaRecord *>(cell.release())));
    } else {
        m_past.noteCell(cell->column(), cell->row(), cell->HasValue());
    }
}

void TColInfoList::sort() const
{
    if (m_sorted)
        return;
    std::stable_sort(m_items.begin(), m_items.end(),
        [](const TColInfo &a, const TColInfo &b) { return a.column < b.column; });
    m_sorted = true;
}

int TColInfoList::Find(int column) const
{
    sort();
    auto it = std::lower_bound(m_items.begin(), m_items.end(), column,
        [](const TColInfo &a, int c) { return a.column < c; });
    return it != m_items.end() && it->column == column ? int(it - m_items.begin()) : -1;
}

TColInfo &TColInfoList::Get(int column)
{
    sort();
    auto it = std::lower_bound(m_items.begin(), m_items.end(), column,
        [](const TColInfo &a, int c) { return a.column < c; });
    if (it != m_items.end() && it->column == column)
        return *it;
    TColInfo info;
    info.column = column;
    return *m_items.insert(it, info);
}

void TColInfoList::Apply(std::unique_ptr<TColInfoRecord> record)
{
    // The format has 256 columns; a wider span from a damaged file is cut.
    const int last = qMin<int>(record->lastColumn(), 255);
    for (int c = record->firstColumn(); c <= last; ++c) {
        TColInfo &info = Get(c);
        info.width = record->width();
        info.widthPixels = XlsNumber::mulDiv(record->width(), m_charWidth, 256);
        info.xf = record->xf();
        info.options = record->options();
    }
}

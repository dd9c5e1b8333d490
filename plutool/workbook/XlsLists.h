#pragma once
#include "CellsPastBound.h"
#include "XlsCellRecords.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class TXlsWriter;
class TWorkSheet;

// One shared string as stored in the SST.
class TXlsString
{
public:
    quint8 lengthWidth = 2;
    quint16 count = 0;
    quint8 options = 0;
    QString wide;
    QByteArray narrow;
    quint16 runCount = 0;
    QByteArray runs;
    quint32 extSize = 0;
    QByteArray ext;

    bool IsWide() const { return options & 1; }
    QString Text() const;
    // Reads one string at the cursor (count, options, runs, extension).
    static TXlsString read(TChainCursor &cursor);
    // Passes over one string with the checks of read; answers its
    // character count.
    static quint16 skip(TChainCursor &cursor);
};

// An owning list of records that may hold empty slots.
template <typename T>
class TRecordList
{
public:
    virtual ~TRecordList() = default;
    int count() const { return int(m_items.size()); }
    void EnsureCount(int n)
    {
        if (n > count())
            m_items.resize(size_t(n));
    }
    T *Get(int i) const { return i >= 0 && i < count() ? m_items[size_t(i)].get() : nullptr; }
    void Put(int i, std::unique_ptr<T> r)
    {
        if (i < 0)
            return;
        EnsureCount(i + 1);
        m_items[size_t(i)] = std::move(r);
    }
    int Add(std::unique_ptr<T> r)
    {
        m_items.push_back(std::move(r));
        return count() - 1;
    }
    void clear() { m_items.clear(); }
    virtual void WriteTo(TXlsWriter &writer)
    {
        for (auto &r : m_items)
            if (r)
                r->WriteTo(writer);
    }
    // Index of the first record whose body starts with the new one's body,
    // else the new record is appended.
    virtual int AddUnique(std::unique_ptr<T> r)
    {
        for (int i = 0; i < count(); ++i)
            if (m_items[size_t(i)] && r->SameData(*m_items[size_t(i)]))
                return i;
        return Add(std::move(r));
    }

protected:
    std::vector<std::unique_ptr<T>> m_items;
};

class TFontList : public TRecordList<TFontRecord>
{
public:
    // The format has no font number 4: indexes above 3 are numbered one up.
    int AddUnique(std::unique_ptr<TFontRecord> r) override
    {
        const int i = TRecordList::AddUnique(std::move(r));
        return i > 3 ? i + 1 : i;
    }
    // The record a font number refers to, or nothing.
    TFontRecord *ByNumber(int number) const { return number == 4 ? nullptr : Get(number > 4 ? number - 1 : number); }
};

class TFormatList : public TRecordList<TFormatRecord>
{
public:
    int NumberOf(const QString &format);
    QString StringOf(int number) const;
};

using TXFList = TRecordList<TXFRecord>;
using TStyleList = TRecordList<TStyleRecord>;

class TBoundSheetList : public TRecordList<TBoundSheetRecord>
{
public:
    void AddSheet(const QString &name, quint8 type, quint8 visibility)
    {
        Add(std::make_unique<TBoundSheetRecord>(name, type, visibility));
    }
};

// The shared strings. The SST record is kept as it was read and each
// string is decoded when a cell asks for it: a workbook holds far more
// strings than the cells a load keeps refer to. The writer adds the texts
// too long for a LABEL record; they follow the strings read.
class TShareStrList
{
public:
    int count() const { return int(m_where.size() + size_t(m_added.size())); }
    // Decoded from the SST; i must be below the count of strings read.
    TXlsString at(int i) const;
    // Text of string i; empty for an index beyond the list.
    QString text(quint32 i) const;
    bool isEmptyText(quint32 i) const;
    void clear();
    // Takes the SST record with its CONTINUE chain: checks every one of its
    // strings (a damaged one raises) and notes where each starts.
    // tick is called now and then while the strings are found, which for
    // a large list takes a while.
    void Load(std::unique_ptr<TXlsRecord> sst, const std::function<void()> &tick = {});
    // A text for one more cell; the same text is stored once. Its index.
    quint32 Add(const QString &text);
    // The SST record, its CONTINUE records for what one record cannot
    // hold, and the EXTSST record that points at every eighth string or so.
    void WriteTo(TXlsWriter &writer) const;

private:
    struct Where
    {
        quint32 record;  // in m_chain
        quint16 offset;
        quint16 count;   // characters
    };
    std::unique_ptr<TXlsRecord> m_sst;
    std::vector<const TXlsRecord *> m_chain;
    std::vector<Where> m_where;
    QStringList m_added;
    QHash<QString, quint32> m_addedIndex;
    // Cells that refer to a string: the SST's total count.
    quint32 m_references = 0;
};

class TRowRecordList : public TRecordList<TRowRecord>
{
public:
    // Raises an error for a second ROW record of one row.
    void AddRow(std::unique_ptr<TRowRecord> r);
};

// Cells of one row by column; sparse, so a stray column number costs nothing.
class TRow
{
public:
    TCellRecord *Get(int column) const;
    void Put(int column, std::unique_ptr<TCellRecord> cell);
    const std::map<int, std::unique_ptr<TCellRecord>> &cells() const { return m_cells; }
    void WriteTo(TXlsWriter &writer);

private:
    std::map<int, std::unique_ptr<TCellRecord>> m_cells;
};

class TBaseColRowList
{
public:
    int count() const { return int(m_rows.size()); }
    TRow *row(int r) const { return r >= 0 && r < count() ? m_rows[size_t(r)].get() : nullptr; }
    TCellRecord *Get(int column, int row) const;
    void Put(int column, int row, std::unique_ptr<TCellRecord> cell);

private:
    std::vector<std::unique_ptr<TRow>> m_rows;
};

class TCells
{
public:
    explicit TCells(TWorkSheet *sheet);
    // Files a record by its class; takes ownership. A ROW record or cell
    // outside the bound is summed up in past() and let go.
    void Add(std::unique_ptr<TXlsRecord> record);
    const TCellBound &bound() const { return m_bound; }
    void setBound(const TCellBound &bound);
    TCellsPastBound &past() { return m_past; }
    const TCellsPastBound &past() const { return m_past; }
    TCellRecord *CellAt(int column, int row) const { return m_cells.Get(column, row); }

    TRowRecordList &rows() { return m_rows; }
    const TRowRecordList &rows() const { return m_rows; }
    TBaseColRowList &cells() { return m_cells; }
    const TBaseColRowList &cells() const { return m_cells; }
    TMergedCellsRecord &merged() { return *m_merged; }
    const TMergedCellsRecord &merged() const { return *m_merged; }
    // Ranges of a further MERGEDCELLS record are added to the ones read so far.
    void addMerged(const TMergedCellsRecord &record);

private:
    void addPast(std::unique_ptr<TCellRecord> cell);
    // A record kept counts against the workbook's memory.
    void hold(const TXlsRecord &record);

    TWorkSheet *m_sheet;
    TRowRecordList m_rows;
    TBaseColRowList m_cells;
    std::unique_ptr<TMergedCellsRecord> m_merged;
    TCellBound m_bound;
    TCellsPastBound m_past;
};

struct TColInfo
{
    qint32 column = 0;
    quint16 xf = 0;
    qint32 widthPixels = 0;
    quint16 width = 0; // 1/256 of a character
    quint16 options = 0;
    bool hidden() const { return options & 1; }
    void Hidden(bool on) { options = quint16(on ? (options | 1) : (options & ~1)); }
};

class TColInfoList
{
public:
    explicit TColInfoList(int charWidth = 8) : m_charWidth(charWidth) {}
    int charWidth() const { return m_charWidth; }
    void setCharWidth(int w) { m_charWidth = w; }
    int count() const { return int(m_items.size()); }
    const TColInfo &at(int i) const { return m_items[size_t(i)]; }
    // Index of the column's entry, or -1.
    int Find(int column) const;
    TColInfo &Get(int column);
    void Apply(std::unique_ptr<TColInfoRecord> record);

private:
    void sort() const;
    mutable std::vector<TColInfo> m_items;
    mutable bool m_sorted = true;
    int m_charWidth;
};

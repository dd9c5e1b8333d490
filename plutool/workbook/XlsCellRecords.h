/*
 * Declares the cell record classes: a base with row, column and XF at fixed offsets, and one
 * subclass per stored value form (double, RK, integer word, inline text, shared-string index,
 * formula result, blank). Two multi-cell records expand into single-cell ones on demand. Callers
 * read values through the virtual AsNumber, AsText, GetValue, ValueKind and HasValue, so sheet
 * code need not know the record kind. Labels and formulas only hold their value once Loaded has
 * run on the body read from a file.
 */
#pragma once
#include "XlsRecords.h"

#include <QVariant>
#include <memory>

class TShareStrList;

class TBaseRowColRecord : public TXlsRecord
{
public:
    using TXlsRecord::TXlsRecord;
    // A cell record from a file must at least hold row, column and XF.
    void Loaded() override;
    quint16 row() const { return wordAt(0); }
    quint16 column() const { return wordAt(2); }
};

class TCellRecord : public TBaseRowColRecord
{
public:
    // These are the values that ValueKind returns. In the shown code, Boolean comes only from
    // formula results.
    enum Kind { Empty = 0, Number = 1, Text = 2, Boolean = 3 };
    TCellRecord(quint16 id, int size, quint16 row, quint16 column, quint16 xf);
    explicit TCellRecord(quint16 id) : TBaseRowColRecord(id) {}

    quint16 xf() const { return wordAt(4); }
    // The base does nothing, so a kind without an override keeps its stored value.
    virtual void SetValue(const QVariant &value);
    virtual QVariant GetValue() const;
    virtual double AsNumber() const { return 0; }
    virtual QString AsText() const { return QString(); }
    // Returns an int rather than a Kind so that TFormulaRecord can hand back its stored m_kind.
    virtual int ValueKind() const { return Empty; }
    virtual bool IsFormula() const { return false; }
    // Whether the cell shows something: a number, a truth value or a text
    // that is not empty.
    virtual bool HasValue() const;
};

class TBlankRecord : public TCellRecord
{
public:
    TBlankRecord() : TCellRecord(0x0201) {}
    // A 6-byte body with no value; the base Empty kind makes HasValue false.
    TBlankRecord(quint16 row, quint16 column, quint16 xf) : TCellRecord(0x0201, 6, row, column, xf) {}
};

class TNumberRecord : public TCellRecord
{
public:
    TNumberRecord() : TCellRecord(0x0203) {}
    TNumberRecord(quint16 row, quint16 column, quint16 xf, double value);
    void Loaded() override;
    void SetValue(const QVariant &value) override { setDouble(6, value.toDouble()); }
    double AsNumber() const override { return doubleAt(6); }
    QString AsText() const override;
    int ValueKind() const override { return Number; }
};

class TRKRecord : public TCellRecord
{
public:
    TRKRecord() : TCellRecord(0x027E) {}
    TRKRecord(quint16 row, quint16 column, quint16 xf, quint32 rk);
    void Loaded() override;
    // Raises when the number has no RK form.
    void SetValue(const QVariant &value) override;
    double AsNumber() const override;
    QString AsText() const override;
    int ValueKind() const override { return Number; }
};

class TIntegerRecord : public TCellRecord
{
public:
    TIntegerRecord() : TCellRecord(0x0002) {}
    void Loaded() override;
    // Reads the word at offset 7, not at 6 as the other kinds do.
    double AsNumber() const override { return wordAt(7); }
    QString AsText() const override;
    int ValueKind() const override { return Number; }
};

class TLabelRecord : public TCellRecord
{
public:
    TLabelRecord() : TCellRecord(0x0204) {}
    TLabelRecord(quint16 row, quint16 column, quint16 xf, const QString &text);
    void Loaded() override;
    void SetValue(const QVariant &value) override;
    QString AsText() const override { return m_text; }
    int ValueKind() const override { return Text; }

private:
    // Filled by Loaded or SetValue; AsText returns it without reading the body.
    QString m_text;
};

class TLabelSSTRecord : public TCellRecord
{
public:
    TLabelSSTRecord() : TCellRecord(0x00FD) {}
    TLabelSSTRecord(quint16 row, quint16 column, quint16 xf, quint32 index, const TShareStrList *strings);
    void Loaded() override;
    // The list is not owned and must outlive this record. Without one, the record reports empty
    // text and no value.
    void setStrings(const TShareStrList *strings) { m_strings = strings; }
    quint32 index() const { return dwordAt(6); }
    // An index beyond the shared strings reads as empty text.
    QString AsText() const override;
    int ValueKind() const override { return Text; }
    // Told without decoding the string.
    bool HasValue() const override;

private:
    const TShareStrList *m_strings = nullptr;
};

class TFormulaRecord : public TCellRecord
{
public:
    TFormulaRecord() : TCellRecord(0x0006) {}
    ~TFormulaRecord() override;
    void Loaded() override;
    // Returns the stored result directly, so a Boolean result comes back as a bool rather than the
    // null the base gives.
    QVariant GetValue() const override { return m_value; }
    double AsNumber() const override;
    QString AsText() const override;
    int ValueKind() const override { return m_kind; }
    bool IsFormula() const override { return true; }

    quint16 options() const { return wordAt(14); }
    // True once Loaded finds a pending string result, and cleared again by setStringResult.
    bool followedByString() const { return m_wantsString; }
    void setStringResult(const QString &text);
    void attachTable(std::unique_ptr<TTableRecord> table);
    // A view of the table given to attachTable, which this record owns; null when none was
    // attached.
    TTableRecord *table() const { return m_table.get(); }
    QByteArray tokens() const;
    QByteArray extra() const;

private:
    QVariant m_value;
    // Number until Loaded decides otherwise.
    int m_kind = Number;
    bool m_wantsString = false;
    std::unique_ptr<TTableRecord> m_table;
};

class TMultipleValueRecord : public TXlsRecord
{
public:
    using TXlsRecord::TXlsRecord;
    quint16 row() const { return wordAt(0); }
    quint16 firstColumn() const { return wordAt(2); }
    // The last column sits in the final two bytes, after the variable run of entries, so its
    // offset moves with the body size.
    quint16 lastColumn() const { return wordAt(size() - 2); }
    // A new single-cell record for one column, or null when the column lies outside the entries.
    virtual std::unique_ptr<TCellRecord> CellAt(int column) const = 0;
};

class TMulRKRecord : public TMultipleValueRecord
{
public:
    TMulRKRecord() : TMultipleValueRecord(0x00BD) {}
    // The column span must match the entries the body really holds.
    void Loaded() override;
    std::unique_ptr<TCellRecord> CellAt(int column) const override;
};

class TMulBlankRecord : public TMultipleValueRecord
{
public:
    TMulBlankRecord() : TMultipleValueRecord(0x00BE) {}
    void Loaded() override;
    std::unique_ptr<TCellRecord> CellAt(int column) const override;
};

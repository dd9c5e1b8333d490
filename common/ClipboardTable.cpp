/*
 * Reads tab-separated clipboard text with quoted fields into rows of fields, and writes rows back
 * in the same form. parse cuts the text at each line end, treating CR LF as one, and passes every
 * line with its end to a Reader, whose state machine builds fields and records; endOfText then
 * saves a quoted field that is still open. Rows and fields past maxRows or maxCols are counted but
 * not kept, so the Block reports the full size while holding only what fits. write quotes a field
 * only when it holds a tab, a quote or a line end.
 */
#include "ClipboardTable.h"

#include <limits>

namespace {
// StartField follows a tab; QuoteInQuotedField follows a quote inside quotes; EatLineEnd lasts
// from a line end until the record is saved.
enum State { StartRecord, StartField, InField, InQuotedField, QuoteInQuotedField, EatLineEnd };

const QChar Tab = QLatin1Char('\t');
const QChar Quote = QLatin1Char('"');

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// Reads line by line as the text comes, each line with its own end: a
// quoted field that runs over a line end keeps the line end.
class Reader
{
public:
    Reader(int maxRows, int maxCols)
        : m_maxRows(maxRows)
        , m_maxCols(maxCols)
    {
    }

    // rows holds at most maxRows rows of at most maxCols fields, while rowCount and colCount count
    // everything read.
    ClipboardTable::Block block;

    void line(const QStringRef &line)
    {
        // A row past the place that quotes nothing (most of a column copied
        // whole): only its fields are counted, without a look at each
        // character on its own.
        if (block.rowCount >= m_maxRows && m_state == StartRecord && !line.contains(Quote)) {
            // For "a\tb\r\n" the end is 3, which gives one tab plus one, so two fields; a line
            // that is only a line end gives no fields.
            int end = line.size();
            while (end > 0 && isLineEnd(line.at(end - 1)))
                --end;
            m_fieldCount = end == 0 ? 0 : int(line.left(end).count(Tab)) + 1;
            // rowCount is already at maxRows, so saveRecord keeps nothing but still counts the row
            // and widens colCount.
            saveRecord();
            return;
        }
        for (const QChar c : line)
            take(c);
        // A quoted field still open here goes on into the next line, keeping the line end that
        // take added to it.
        endOfLine();
    }

    void endOfText()
    {
        // A quote never closed, or a field cut off without a line end.
        if (m_fieldBegun || m_state == InQuotedField) {
            // line() has already saved every other field, so only an open quote gets here: text
            // ending in "ab gives a last row holding ab.
            saveField();
            saveRecord();
        }
    }

private:
    void take(QChar c)
    {
        switch (m_state) {
        case StartRecord:
            if (isLineEnd(c)) {
                // A line that is only a line end becomes a row with no fields.
                m_state = EatLineEnd;
                return;
            }
            m_state = StartField;
            Q_FALLTHROUGH();
        case StartField:
            // A line end right after a tab ends an empty last field, so "a\t\n" gives the two
            // fields a and an empty one.
            if (isLineEnd(c)) {
                saveField();
                m_state = EatLineEnd;
            } else if (c == Quote) {
                // A quote opens quoting only at the start of a field; inside an unquoted field it
                // is kept as an ordinary character.
                m_state = InQuotedField;
            } else if (c == Tab) {
                saveField();
            } else {
                add(c);
                m_state = InField;
            }
            return;
        case InField:
            if (isLineEnd(c)) {
                saveField();
                m_state = EatLineEnd;
            } else if (c == Tab) {
                saveField();
                m_state = StartField;
            } else {
                add(c);
            }
            return;
        case InQuotedField:
            if (c == Quote)
                m_state = QuoteInQuotedField;
            else
                add(c);
            return;
        case QuoteInQuotedField:
            // Two quotes in a row inside quotes stand for one quote character.
            if (c == Quote) {
                add(c);
                m_state = InQuotedField;
            } else if (c == Tab) {
                saveField();
                m_state = StartField;
            } else if (isLineEnd(c)) {
                saveField();
                m_state = EatLineEnd;
            } else {
                // Text after a closing quote joins the same field unquoted, so "ab"c reads as abc.
                add(c);
                m_state = InField;
            }
            return;
        case EatLineEnd:
            // Lines end at their line end, so nothing follows it here.
            return;
        }
    }

    void endOfLine()
    {
        switch (m_state) {
        case StartRecord:
        case EatLineEnd:
            saveRecord();
            break;
        case StartField:
        case InField:
        case QuoteInQuotedField:
            saveField();
            saveRecord();
            break;
        case InQuotedField:
            break;
        }
    }

    // Whether the field being read is one that fits.
    bool keeping() const { return block.rowCount < m_maxRows && m_fieldCount < m_maxCols; }

    void add(QChar c)
    {
        m_fieldBegun = true;
        // A character past the bound still marks the field as begun but is not stored.
        if (keeping())
            m_field += c;
    }

    void saveField()
    {
        if (keeping())
            m_fields << m_field;
        // Counted even when not kept, so colCount reaches the true width of the widest row.
        ++m_fieldCount;
        m_field.clear();
        m_fieldBegun = false;
    }

    void saveRecord()
    {
        if (block.rowCount < m_maxRows)
            block.rows << m_fields;
        ++block.rowCount;
        block.colCount = qMax(block.colCount, m_fieldCount);
        m_fields.clear();
        m_fieldCount = 0;
        m_state = StartRecord;
    }

    const int m_maxRows;
    const int m_maxCols;
    bool m_fieldBegun = false;
    int m_fieldCount = 0;

    State m_state = StartRecord;
    QString m_field;
    QStringList m_fields;
};
}

QVector<QStringList> ClipboardTable::parse(const QString &text)
{
    // With no bounds, every row and field is kept.
    return parse(text, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()).rows;
}

ClipboardTable::Block ClipboardTable::parse(const QString &text, int maxRows, int maxCols)
{
    Reader reader(maxRows, maxCols);
    int start = 0;
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (!isLineEnd(c))
            continue;
        // CR LF counts as one line end, so this line ends after the LF; a CR on its own also ends
        // a line.
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        reader.line(text.midRef(start, i + 1 - start));
        start = i + 1;
    }
    // The last line, when the text has no final line end.
    if (start < n)
        reader.line(text.midRef(start));
    reader.endOfText();
    return reader.block;
}

QString ClipboardTable::write(const QVector<QStringList> &rows)
{
    QString out;
    for (const QStringList &row : rows) {
        // A row of one empty field would otherwise be written as a bare line end, which parse
        // reads as a row with no fields; writing "" keeps the single field.
        if (row.size() == 1 && row.first().isEmpty()) {
            out += QStringLiteral("\"\"\r\n");
            continue;
        }
        for (int i = 0; i < row.size(); ++i) {
            if (i > 0)
                out += Tab;
            out += field(row.at(i));
        }
        out += QStringLiteral("\r\n");
    }
    return out;
}

QString ClipboardTable::field(const QString &text)
{
    // a"b is written as "a""b", each quote doubled inside the enclosing quotes.
    const bool quoted = text.contains(Tab) || text.contains(Quote) || text.contains(QLatin1Char('\n'))
        || text.contains(QLatin1Char('\r'));
    if (!quoted)
        return text;
    QString doubled = text;
    doubled.replace(Quote, QStringLiteral("\"\""));
    return Quote + doubled + Quote;
}

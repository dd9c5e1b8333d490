#include "ClipboardTable.h"

namespace {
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
    QVector<QStringList> rows;

    void line(const QStringRef &line)
    {
        for (const QChar c : line)
            take(c);
        endOfLine();
    }

    void endOfText()
    {
        // A quote never closed, or a field cut off without a line end.
        if (!m_field.isEmpty() || m_state == InQuotedField) {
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
                m_state = EatLineEnd;
                return;
            }
            m_state = StartField;
            Q_FALLTHROUGH();
        case StartField:
            if (isLineEnd(c)) {
                saveField();
                m_state = EatLineEnd;
            } else if (c == Quote) {
                m_state = InQuotedField;
            } else if (c == Tab) {
                saveField();
            } else {
                m_field += c;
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
                m_field += c;
            }
            return;
        case InQuotedField:
            if (c == Quote)
                m_state = QuoteInQuotedField;
            else
                m_field += c;
            return;
        case QuoteInQuotedField:
            if (c == Quote) {
                m_field += c;
                m_state = InQuotedField;
            } else if (c == Tab) {
                saveField();
                m_state = StartField;
            } else if (isLineEnd(c)) {
                saveField();
                m_state = EatLineEnd;
            } else {
                m_field += c;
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

    void saveField()
    {
        m_fields << m_field;
        m_field.clear();
    }

    void saveRecord()
    {
        rows << m_fields;
        m_fields.clear();
        m_state = StartRecord;
    }

    State m_state = StartRecord;
    QString m_field;
    QStringList m_fields;
};
}

QVector<QStringList> ClipboardTable::parse(const QString &text)
{
    Reader reader;
    int start = 0;
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (!isLineEnd(c))
            continue;
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        reader.line(text.midRef(start, i + 1 - start));
        start = i + 1;
    }
    if (start < n)
        reader.line(text.midRef(start));
    reader.endOfText();
    return reader.rows;
}

QString ClipboardTable::write(const QVector<QStringList> &rows)
{
    QString out;
    for (const QStringList &row : rows) {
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
    const bool quoted = text.contains(Tab) || text.contains(Quote) || text.contains(QLatin1Char('\n'))
        || text.contains(QLatin1Char('\r'));
    if (!quoted)
        return text;
    QString doubled = text;
    doubled.replace(Quote, QStringLiteral("\"\""));
    return Quote + doubled + Quote;
}

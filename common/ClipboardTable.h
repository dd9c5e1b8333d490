#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

// Cells as spreadsheets put them on the clipboard: tab-separated fields,
// one line per row (CR LF, LF or CR). A field that begins with a double
// quote is quoted: it runs to the next lone quote and may hold tabs, line
// breaks and quotes written twice; characters after its closing quote are
// kept as they come. A quote inside an unquoted field is an ordinary
// character. Written the other way, a field that holds a tab, a line break
// or a quote is quoted, and a row of one empty field is written "".
class ClipboardTable
{
public:
    // The rows of the text; an empty line is a row without fields, a line
    // end after the last row starts no further row.
    static QVector<QStringList> parse(const QString &text);

    // The rows of a text read for a place of maxRows rows and maxCols
    // columns: rows and fields past those are counted, not kept, so the
    // work stays in proportion to what fits.
    struct Block
    {
        QVector<QStringList> rows; // at most maxRows, each at most maxCols fields
        int rowCount = 0;          // every row of the text
        int colCount = 0;          // fields of its longest row
    };
    static Block parse(const QString &text, int maxRows, int maxCols);
    // The rows as text, each line ended by CR LF.
    static QString write(const QVector<QStringList> &rows);
    // One field as write puts it: quoted when it holds a tab, a line break
    // or a quote.
    static QString field(const QString &text);
};

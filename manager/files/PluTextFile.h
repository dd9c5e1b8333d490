#pragma once
#include <QList>
#include <QStringList>

#include "TPLU.h"

// PLU text files (.txp, .TXT, .PLU): one TAB-separated record per line,
// columns 0 to 25, local 8-bit text.
class PluTextFile
{
public:
    static constexpr int ColumnCount = 27; // column 26 is read and ignored
    // Far more PLUs than a label scale holds, and the bytes of that many lines.
    static constexpr int MaxRecords = 100000;
    static constexpr qint64 MaxBytes = qint64(MaxRecords) * 160;
    // One record from the fields of a line.
    static TPLU parseLine(const QStringList &fields);
    // False when the file cannot be opened or is larger than any PLU file
    // (*why then names it); *records is then untouched.
    static bool read(const QString &path, QList<TPLU> *records, QString *why = nullptr);
    // Copies text into a fixed byte field, cut at a character boundary when
    // it is too long; the rest of the field stays zero.
    static void copyText(const QString &text, char *field, int size);
    // The text of a fixed byte field (at most size bytes, up to the first zero).
    static QString fieldText(const char *field, int size);
};

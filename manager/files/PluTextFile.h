#pragma once
#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include "TPLU.h"

// PLU text files (.txp, .TXT, .PLU): one TAB-separated record per line,
// columns 0 to 25, local 8-bit text. A file with a number column that holds
// no number of its kind, a line without an LF code, a last line without a
// line end or a file that changed while it was read is refused as a whole,
// with the line and the field named: no scale gets a price or an LF code
// of 0 in place of what the file says. Empty fields read as 0; blank lines
// hold no PLU.
class PluTextFile
{
    Q_DECLARE_TR_FUNCTIONS(PluTextFile)

public:
    static constexpr int ColumnCount = 27; // column 26 is read and ignored
    // Far more PLUs than a label scale holds, and the bytes of that many lines.
    static constexpr int MaxRecords = 100000;
    static constexpr qint64 MaxBytes = qint64(MaxRecords) * 160;
    // One record from the fields of a line; false with the field and why
    // when a number column holds no number of its kind or the LF code is
    // missing.
    static bool parseLine(const QStringList &fields, TPLU *record, QString *why = nullptr);
    // A line of blank fields only: no record, and no fault.
    static bool isBlank(const QStringList &fields);
    // False when the file is missing, cannot be read, or is refused as above
    // or for being larger than any PLU file (*why then says why, but for a
    // missing file); *records is then untouched.
    static bool read(const QString &path, QList<TPLU> *records, QString *why = nullptr);
    // Copies text into a fixed byte field, cut at a character boundary when
    // it is too long; the rest of the field stays zero.
    static void copyText(const QString &text, char *field, int size);
    // The text of a fixed byte field (at most size bytes, up to the first zero).
    static QString fieldText(const char *field, int size);
};

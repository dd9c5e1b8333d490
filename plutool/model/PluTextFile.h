#pragma once
#include <QString>

class GridSheet;

// The sheet as a tab-separated text file: one line per row without the
// fixed row, the shown texts of the columns without the fixed column joined
// by TAB, CR LF between lines and none after the last, in the local 8-bit
// encoding, no byte-order mark. A text holding a tab, a line break or a
// double quote is quoted as spreadsheets quote it on the clipboard
// (ClipboardTable).
class PluTextFile
{
public:
    // False with a message when the file cannot be written, or when a cell
    // shows what the file cannot hold (see unwritable); an existing file is
    // then left as it was.
    static bool save(const QString &fileName, const GridSheet &sheet, QString *error);
    // The first cell, row by row, whose shown text the file cannot hold as
    // it is: a NUL, or a character the local encoding has no bytes for (half
    // a surrogate pair). The message names the cell and the character; empty
    // when every cell reads back as it shows.
    static QString unwritable(const GridSheet &sheet);
    static QByteArray content(const GridSheet &sheet);
};

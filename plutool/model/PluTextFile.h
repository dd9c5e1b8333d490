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
    // False with a message when the file cannot be written; an existing
    // file is then left as it was.
    static bool save(const QString &fileName, const GridSheet &sheet, QString *error);
    static QByteArray content(const GridSheet &sheet);
};

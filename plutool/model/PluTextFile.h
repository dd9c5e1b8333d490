#pragma once
#include <QCoreApplication>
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
    Q_DECLARE_TR_FUNCTIONS(PluTextFile)
public:
    // False with a message when the file cannot be written, or a cell holds
    // a character the locale's encoding cannot write (the message names the
    // cell); an existing file is then left as it was.
    static bool save(const QString &fileName, const GridSheet &sheet, QString *error);
    static QByteArray content(const GridSheet &sheet);
};

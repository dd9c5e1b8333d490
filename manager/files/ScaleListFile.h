#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class ScaleListModel;

// The scale-list file (.WJB): 98 lines in the local 8-bit encoding, each
// ended by CR LF, 12 TAB-separated fields per line (Y/N, the texts of table
// columns 1 to 10, the moment of saving).
class ScaleListFile
{
public:
    // The file's bytes for the table as it stands.
    static QByteArray encode(const ScaleListModel &model, const QDateTime &savedAt = QDateTime::currentDateTime());
    // Writes through SafeFileWriter, so a failed save leaves the old file
    // whole. A row whose line would be longer than MaxLineBytes is refused
    // before anything is written, the error naming it and the bound.
    static bool write(const QString &path, const ScaleListModel &model, QString *error = nullptr,
        const QDateTime &savedAt = QDateTime::currentDateTime());
    // The longest line, its break included, that the reader takes and the
    // writer and the table's cells give. A row's twelve fields, names of
    // files among them, take far less.
    static constexpr qint64 MaxLineBytes = 8 * 1024;
    // The bytes of the line a row's twelve fields are written as, its break
    // included.
    static qint64 lineBytes(const QStringList &fields);
    // The same for the row a line's fields fill (columns 1 to 10 of the
    // table; the check field and the time take their written length).
    static qint64 rowLineBytes(const QStringList &fields);
    // The first row (from 0) whose line would be longer than MaxLineBytes,
    // or -1.
    static int tooLongRow(const ScaleListModel &model);
    // The reason given for a row past the bound.
    static QString tooLongRowText(int row, qint64 bytes);
    // What a file holds that the table does not take: lines past its rows
    // other than empty rows, and lines with text in a field past the twelfth.
    struct Beyond {
        int lines = 0;
        // Lines past the rows were not all looked at (too many, or too long).
        bool moreLines = false;
        int linesWithMoreFields = 0;
        // Cells of the rows that hold a carriage return, which no cell can
        // hold: taken with a blank in its place in a text column, left
        // empty in a file name column (the name would lead elsewhere).
        int cellsChanged = 0;
        bool any() const { return lines > 0 || moreLines || linesWithMoreFields > 0 || cellsChanged > 0; }
    };
    // Reads at most maxLines lines (CR LF or LF), split at TAB with empty
    // fields kept, each field as a cell of the table holds it (see
    // Beyond::cellsChanged); lines past them are only looked at for beyond.
    // Returns false, with the reason in why, when the file cannot be opened
    // or holds no scale list: it is empty, holds a zero byte, has a line
    // longer than MaxLineBytes (as read, or as its row would be written) or
    // whose first field is not Y, N or empty, or has no line starting with
    // Y or N, or when it changed while it was read. lines is empty then.
    static bool read(const QString &path, QList<QStringList> *lines, int maxLines = 98, QString *why = nullptr,
        Beyond *beyond = nullptr);
    // A cell text made safe for one field: TAB, CR, LF and the zero
    // character (which no scale list may hold) become blanks (OneLineText).
    static QString fieldText(const QString &text);
    static bool fitsAField(const QString &text) { return fieldText(text) == text; }
};

#include "PluTextFile.h"
#include "ClipboardTable.h"
#include "GridSheet.h"
#include "LocalText.h"

#include "SafeFileWriter.h"

#include <QCoreApplication>

namespace {

// The index of the first character of text the file cannot hold, or -1:
// a NUL, which the format does not quote, or one the local encoding has no
// bytes for (half a surrogate pair among them).
int firstUnwritable(const QString &text)
{
    const int nul = text.indexOf(QChar(0));
    QByteArray bytes;
    const int unencodable = LocalText::encode(text, &bytes);
    if (nul < 0 || unencodable < 0)
        return qMax(nul, unencodable);
    return qMin(nul, unencodable);
}

} // namespace

QByteArray PluTextFile::content(const GridSheet &sheet)
{
    QVector<QStringList> rows;
    for (int row = 1; row < sheet.rowCount(); ++row) {
        QStringList fields;
        for (int col = 1; col < sheet.colCount(); ++col)
            fields << sheet.displayText(col, row);
        rows << fields;
    }
    // Written as the clipboard is, so a cell holding a tab, a line break or
    // a quote stays one field and each line is one row; the last row has no
    // line end.
    QString text = ClipboardTable::write(rows);
    text.chop(2);
    return LocalText::toBytes(text);
}

QString PluTextFile::unwritable(const GridSheet &sheet)
{
    for (int row = 1; row < sheet.rowCount(); ++row)
        for (int col = 1; col < sheet.colCount(); ++col) {
            const QString text = sheet.displayText(col, row);
            const int at = firstUnwritable(text);
            if (at < 0)
                continue;
            const QString code = QStringLiteral("U+%1").arg(text.at(at).unicode(), 4, 16, QLatin1Char('0')).toUpper();
            return QCoreApplication::translate("PluTextFile",
                "Cell %1 holds a character a text file cannot hold (%2, character %3 of its text). "
                "Change the cell, or save the sheet as an Excel workbook.")
                .arg(GridSheet::columnLetters(col) + QString::number(row), code)
                .arg(at + 1);
        }
    return QString();
}

bool PluTextFile::save(const QString &fileName, const GridSheet &sheet, QString *error)
{
    // Refused before anything is written: the file would not read back as
    // the sheet shows.
    const QString why = unwritable(sheet);
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return false;
    }
    return SafeFileWriter::write(fileName, content(sheet), error);
}

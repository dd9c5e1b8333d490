#include "PluTextFile.h"
#include "ClipboardTable.h"
#include "GridSheet.h"
#include "LocalText.h"

#include "SafeFileWriter.h"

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

bool PluTextFile::save(const QString &fileName, const GridSheet &sheet, QString *error)
{
    // No cell is written with '?' in place of what the encoding lacks.
    for (int row = 1; row < sheet.rowCount(); ++row) {
        for (int col = 1; col < sheet.colCount(); ++col) {
            const QString text = sheet.displayText(col, row);
            QByteArray bytes;
            const int bad = LocalText::encode(text, &bytes);
            if (bad >= 0) {
                if (error) {
                    *error = tr("The file %1 was not saved: the cell in row %2, column %3: %4")
                                 .arg(fileName)
                                 .arg(row)
                                 .arg(col)
                                 .arg(LocalText::unencodable(text, bad));
                }
                return false;
            }
        }
    }
    return SafeFileWriter::write(fileName, content(sheet), error);
}

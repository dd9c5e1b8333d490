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
    return SafeFileWriter::write(fileName, content(sheet), error);
}

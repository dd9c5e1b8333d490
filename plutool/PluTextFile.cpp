/*
 * Writes a sheet as tab-separated text in the local encoding, skipping row 0 and column 0, with
 * CRLF between rows but none after the last. save passes that text to SafeFileWriter.
 */
#include "PluTextFile.h"
#include "GridSheet.h"
#include "LocalText.h"

#include "SafeFileWriter.h"

QByteArray PluTextFile::content(const GridSheet &sheet)
{
    QByteArray out;
    for (int row = 1; row < sheet.rowCount(); ++row) {
        QString line;
        for (int col = 1; col < sheet.colCount(); ++col) {
            if (col > 1)
                line += QLatin1Char('\t');
            line += sheet.displayText(col, row);
        }
        out += LocalText::toBytes(line);
        if (row < sheet.rowCount() - 1)
            out += LocalText::crlf();
    }
    return out;
}

bool PluTextFile::save(const QString &fileName, const GridSheet &sheet, QString *error)
{
    return SafeFileWriter::write(fileName, content(sheet), error);
}

#include "PluTextFile.h"
#include "ClipboardTable.h"
#include "GridSheet.h"
#include "LocalText.h"

#include "SafeFileWriter.h"

#include <QCoreApplication>
#include <QTextCodec>

namespace {

// The index of the first character of text the file cannot hold, or -1.
// An encoder keeps half a pair at the end of a text for more to come, so
// halves are looked for here, not left to it.
int firstUnwritable(const QString &text)
{
    QTextCodec *codec = LocalText::isUtf8() ? nullptr : QTextCodec::codecForLocale();
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isNull())
            return i;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            if (codec && !codec->canEncode(text.mid(i, 2)))
                return i;
            ++i;
        } else if (c.isSurrogate() || (codec && !codec->canEncode(c))) {
            return i;
        }
    }
    return -1;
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

/*
 * Forwards the engine's cell reads and writes to whatever GridSheet pluSheet() returns at the
 * moment of each call; with no sheet, reads give empty text and writes do nothing.
 */
#include "PluGridHost.h"
#include "GridSheet.h"
#include "SheetFormat.h"

QString PluGridHost::shownText(int col, int row) const
{
    const GridSheet *sheet = pluSheet();
    return sheet ? sheet->displayText(col, row) : QString();
}

QString PluGridHost::valueText(int col, int row) const
{
    const GridSheet *sheet = pluSheet();
    if (!sheet)
        return QString();
    const QVariant value = sheet->value(col, row);
    // Numbers go through SheetFormat::general rather than the cell's own format, so the text
    // carries no display rounding.
    return value.type() == QVariant::Double ? SheetFormat::general(value.toDouble()) : value.toString();
}

void PluGridHost::setCellText(int col, int row, const QString &text)
{
    if (GridSheet *sheet = pluSheet())
        sheet->setText(col, row, text);
}

void PluGridHost::setCellFormat(int col, int row, const QString &format)
{
    if (GridSheet *sheet = pluSheet())
        sheet->setFormat(col, row, format);
}

void PluGridHost::markRow(int row, int lastCol)
{
    if (GridSheet *sheet = pluSheet()) {
        for (int col = 1; col <= lastCol; ++col)
            sheet->setBackground(col, row, QColor(255, 255, 0));
    }
}

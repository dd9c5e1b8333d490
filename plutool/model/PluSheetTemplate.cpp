/*
 * Lays the PLU layout over a GridSheet: size, font, column widths, row heights, fixed label and
 * heading texts, cell formats and editors, and the business name merges, all within one
 * beginUpdate/endUpdate pair. replacedCells counts the template's own label cells that now hold
 * something else, which apply would overwrite. Tare formats follow the capacity and, unless
 * freshFormats is set, each row's current unit.
 */
#include "PluSheetTemplate.h"
#include "GridSheet.h"
#include "PluRules.h"

QString PluSheetTemplate::rowLabel(int row, bool prsMode)
{
    // Row 4 is PLU 1: it reads "M1" when 1 is within hotkeyRows(prsMode), else "1".
    const int n = row - 3;
    return n <= hotkeyRows(prsMode) ? QStringLiteral("M%1").arg(n) : QString::number(n);
}

namespace {
// Indexed by column; entry 0 is never used as a heading.
const char *const kHeadings[] = {"", "Addr.", "Product Name", "Ingredients", "Life", "Unit", "Unit Price", "Tare",
                                 "Item Code"};
}

int PluSheetTemplate::replacedCells(const GridSheet &sheet)
{
    const auto replaced = [&sheet](int col, int row, const QString &own, const QString &alsoOwn) {
        if (!sheet.hasCell(col, row))
            return false;
        const GridCell c = sheet.cell(col, row);
        // A formula always counts, even one yielding the template's own text; an absent or empty
        // cell never does.
        if (!c.formula.isEmpty())
            return true;
        const QString text = c.value.isValid() ? c.value.toString() : QString();
        return !text.isEmpty() && text != own && text != alsoOwn;
    };
    const QString business = QStringLiteral("Business Name");
    int n = replaced(1, 1, business, business);
    for (int col = 1; col < Cols; ++col) {
        const QString heading = QString::fromLatin1(kHeadings[col]);
        n += replaced(col, 3, heading, heading);
    }
    for (int row = 4; row < Rows; ++row)
        n += replaced(1, row, rowLabel(row, false), rowLabel(row, true));
    return n;
}

void PluSheetTemplate::apply(GridSheet &sheet, const Params &p)
{
    const int lastRow = Rows - 1;
    // A fixed text replaces what the cell held, a formula included.
    const auto put = [&sheet](int col, int row, const QString &text) {
        GridCell &c = sheet.cellRef(col, row);
        c.value = text;
        c.formula.clear();
    };
    sheet.beginUpdate();
    QFont font(p.fontName);
    // A size of 0 or less falls back to 12 points.
    font.setPointSize(p.fontSize > 0 ? p.fontSize : 12);
    sheet.setFont(font);
    sheet.setSize(Cols, Rows);

    for (int col = 1; col < Cols; ++col) {
        for (int row = 1; row <= lastRow; ++row) {
            GridCell &c = sheet.cellRef(col, row);
            c.hAlign = Qt::AlignHCenter;
            // Resetting the background clears yellow rows left by markRow.
            c.background = QColor();
        }
    }
    sheet.setLockedView(2, 4);

    static const int widths[] = {0, 50, 220, 600, 60, 60, 100, 100, 100};
    for (int col = 1; col < Cols; ++col)
        sheet.setColWidth(col, widths[col]);
    for (int row = 1; row <= 3; ++row)
        sheet.setRowHeight(row, 30);
    for (int row = 4; row <= lastRow; ++row) {
        sheet.setRowHeight(row, 50);
        put(1, row, rowLabel(row, p.prsMode));
        for (int col = 2; col <= 5; ++col)
            sheet.cellRef(col, row).wrap = true;
    }

    put(1, 1, QStringLiteral("Business Name"));
    for (int col = 1; col < Cols; ++col)
        put(col, 3, QString::fromLatin1(kHeadings[col]));

    for (int row = 1; row <= lastRow; ++row) {
        for (int col = 1; col <= 3; ++col)
            sheet.cellRef(col, row).format = QStringLiteral("@");
        sheet.cellRef(4, row).format = QStringLiteral("0");
        sheet.cellRef(6, row).format = QStringLiteral(".00");
        sheet.cellRef(8, row).format = QStringLiteral("00000");
        if (p.freshFormats)
            sheet.cellRef(7, row).format = PluRules::freshTareFormat(p.capacity);
        else if (row >= 4)
            sheet.cellRef(7, row).format = PluRules::tareFormat(p.capacity, sheet.displayText(5, row).trimmed());
    }

    for (int row = 1; row <= lastRow; ++row) {
        GridCell &life = sheet.cellRef(4, row);
        GridCell &unit = sheet.cellRef(5, row);
        // Rows 1 to 3 lose any spin or list editor; PLU rows get a life spin from 0 to 999 and a
        // kg, lb or oz list.
        if (row <= 3) {
            life.kind = GridCell::Plain;
            unit.kind = GridCell::Plain;
        } else {
            life.kind = GridCell::Spin;
            life.spinMin = 0;
            life.spinMax = 999;
            life.spinStep = 1;
            unit.kind = GridCell::Combo;
            unit.comboItems = QStringList{QStringLiteral("kg"), QStringLiteral("lb"), QStringLiteral("oz")};
        }
        unit.format = QStringLiteral("@");
    }

    // Columns 1-2 of rows 1-2 form the label block, and columns 3 to 8 of row 1 and of row 2 each
    // become one cell.
    sheet.merge(1, 1, 2, 2);
    sheet.merge(3, 2, 8, 2);
    sheet.merge(3, 1, 8, 1);
    sheet.endUpdate();
}

/*
 * Writes one border line into the cells of a sheet area according to a preset: outer edges, lines
 * between cells, a single edge, or clearing. Each cell is reached through cellRef, which creates
 * cells that are missing, and views are told once at the end.
 */
#include "SheetBorders.h"
#include "GridSheet.h"

void SheetBorders::apply(GridSheet &sheet, const QRect &area, int preset, int lineStyle, const QColor &color)
{
    if (area.isEmpty())
        return;
    const CellBorder line{lineStyle, color};
    const bool outline = preset == Outline || preset == All;
    const bool innerH = preset == Inner || preset == InnerHorizontal || preset == All;
    const bool innerV = preset == Inner || preset == InnerVertical || preset == All;
    // A line between two cells is stored on both of them, and sides a preset does not name keep
    // what they had. Example: Inner on a 2 x 2 area sets the right and bottom sides of its
    // top-left cell and the left and top sides of its bottom-right cell.
    for (int row = area.top(); row <= area.bottom(); ++row) {
        for (int col = area.left(); col <= area.right(); ++col) {
            GridCell &c = sheet.cellRef(col, row);
            if (preset == NoBorders) {
                // NoBorders clears all four sides of every cell in the area, inner and outer
                // alike.
                for (CellBorder &b : c.borders)
                    b = CellBorder();
                continue;
            }
            const bool left = col == area.left();
            const bool right = col == area.right();
            const bool top = row == area.top();
            const bool bottom = row == area.bottom();
            if ((outline || preset == LeftEdge) && left)
                c.borders[GridCell::Left] = line;
            if ((outline || preset == RightEdge) && right)
                c.borders[GridCell::Right] = line;
            if ((outline || preset == TopEdge) && top)
                c.borders[GridCell::Top] = line;
            if ((outline || preset == BottomEdge) && bottom)
                c.borders[GridCell::Bottom] = line;
            if (innerH) {
                if (!top)
                    c.borders[GridCell::Top] = line;
                if (!bottom)
                    c.borders[GridCell::Bottom] = line;
            }
            if (innerV) {
                if (!left)
                    c.borders[GridCell::Left] = line;
                if (!right)
                    c.borders[GridCell::Right] = line;
            }
        }
    }
    sheet.cellsChanged(area);
}

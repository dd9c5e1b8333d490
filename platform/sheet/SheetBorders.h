#pragma once
#include <QColor>
#include <QRect>

class GridSheet;

// Border presets applied to an area of sheet cells (edges inclusive).
class SheetBorders
{
public:
    enum Preset {
        Outline = 0,
        Inner = 1,
        InnerHorizontal = 2,
        InnerVertical = 3,
        TopEdge = 4,
        BottomEdge = 5,
        LeftEdge = 6,
        RightEdge = 7,
        NoBorders = 8,
        All = 15,
    };
    static void apply(GridSheet &sheet, const QRect &area, int preset, int lineStyle, const QColor &color);
};

#pragma once
#include <QColor>
#include <QFont>
#include <QStringList>
#include <QVariant>
#include <optional>

// One border of a cell: a line style in the workbook numbering (0 none,
// 1 thin, 2 medium, 5 thick, ...) and its colour (invalid: black).
struct CellBorder
{
    int style = 0;
    QColor color;
    bool operator==(const CellBorder &o) const { return style == o.style && color == o.color; }
};

// Content and look of one sheet cell.
struct GridCell
{
    enum Kind { Plain, Spin, Combo };
    enum Side { Left, Top, Right, Bottom };

    QVariant value;               // invalid: empty; double: number; QString: text
    QString formula;              // a formula cell's text without "="; value holds its last result
    QString format;               // display format (SheetFormat)
    QColor background;            // invalid: the system window colour
    std::optional<QFont> font;    // none: the sheet's font
    QColor fontColor;             // invalid: the window text colour
    Qt::Alignment hAlign = Qt::AlignLeft;
    Qt::Alignment vAlign = Qt::AlignVCenter;
    bool wrap = false;
    bool shrink = false;
    bool locked = false;          // read-only while the sheet is protected
    bool hidden = false;          // formula not shown while the sheet is protected
    CellBorder borders[4];
    Kind kind = Plain;
    int spinMin = 0;
    int spinMax = 100;
    int spinStep = 1;
    QStringList comboItems;

    bool isDefaultLook() const
    {
        return format.isEmpty() && !background.isValid() && !font && !fontColor.isValid()
            && hAlign == Qt::AlignLeft && vAlign == Qt::AlignVCenter && !wrap && !shrink && !locked && !hidden && kind == Plain
            && borders[0].style == 0 && borders[1].style == 0 && borders[2].style == 0 && borders[3].style == 0;
    }
};

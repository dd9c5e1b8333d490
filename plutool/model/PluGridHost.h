#pragma once
#include "PluSheetHost.h"

class GridSheet;

// The cell side of PluSheetHost over a GridSheet; the window side is left
// to the class that owns the sheet.
class PluGridHost : public PluSheetHost
{
public:
    // The sheet the template is laid over and the transfers read and fill,
    // whichever sheet the user looks at.
    virtual GridSheet *pluSheet() const = 0;

    QString shownText(int col, int row) const override;
    QString valueText(int col, int row) const override;
    void setCellText(int col, int row, const QString &text) override;
    void setCellFormat(int col, int row, const QString &format) override;
    void markRow(int row, int lastCol) override;
};

#pragma once
#include <QColor>
#include <QString>

// Screen facts the workbook code converts with. Tests pin them so byte
// layouts do not depend on the display.
class ScreenMetrics
{
public:
    static int pixelsPerInch();
    // Width in pixels of "0" in the named font of the given height in twips.
    static int charWidth(const QString &fontName, int heightTwips);
    static QColor windowColor();
    static QColor windowTextColor();

    // 0 restores the measured values.
    static void setPixelsPerInch(int ppi);
    static void setCharWidth(int pixels);
};

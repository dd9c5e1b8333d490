/*
 * Supplies the pixel density, the width of a "0" digit, and the window background and text colours
 * that the workbook code converts with. Without a GUI application it falls back to fixed values:
 * 96 ppi, 8 pixels, white and black. A value above zero set through either setter is returned
 * ahead of any measurement.
 */
#include "ScreenMetrics.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

// Zero or below means the value is measured. Each setter writes one of these, and both getters
// read them first.
static int g_ppi = 0;
static int g_charWidth = 0;

int ScreenMetrics::pixelsPerInch()
{
    if (g_ppi > 0)
        return g_ppi;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) && QGuiApplication::primaryScreen()) {
        const int ppi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
        if (ppi > 0)
            return ppi;
    }
    return 96;
}

int ScreenMetrics::charWidth(const QString &fontName, int heightTwips)
{
    if (g_charWidth > 0)
        return g_charWidth;
    int width = 0;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QFont font(fontName);
        // Twips are 1/1440 inch, so 200 twips at 96 ppi gives 200*96/1440 = 13 pixels with integer
        // division. The result is never below 1.
        font.setPixelSize(qMax(1, heightTwips * pixelsPerInch() / 1440));
        width = QFontMetrics(font).horizontalAdvance(QLatin1Char('0'));
    }
    // Without a usable font every width conversion would divide by zero.
    return width > 0 ? width : 8;
}

QColor ScreenMetrics::windowColor()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QGuiApplication::palette().color(QPalette::Base);
    return Qt::white;
}

QColor ScreenMetrics::windowTextColor()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QGuiApplication::palette().color(QPalette::Text);
    return Qt::black;
}

void ScreenMetrics::setPixelsPerInch(int ppi) { g_ppi = ppi; }
void ScreenMetrics::setCharWidth(int pixels) { g_charWidth = pixels; }

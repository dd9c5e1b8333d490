#include "WindowTitleRoom.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

int WindowTitleRoom::width(const QWidget *window)
{
    // Window managers draw titles in the title font, often bold; the icon
    // and the close, minimise and maximise buttons take about a title bar's
    // height each, with a margin at either end.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const int text = QFontMetrics(font).horizontalAdvance(window->windowTitle());
    const int bar = qMax(window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window), 24);
    return text + 5 * bar;
}

#pragma once

class QWidget;

// The width a window needs for its title bar to show its whole title: the
// title in the title font, and room for the window's icon and its buttons.
// A small dialog sized by its controls alone has its title cut short.
class WindowTitleRoom
{
public:
    static int width(const QWidget *window);
};

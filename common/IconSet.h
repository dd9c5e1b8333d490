#pragma once

#include <QIcon>
#include <QString>

// The programs' icons, looked up by the picture file a form names
// ("Images/NewBtn.bmp", "./images/fill0.bmp"). Where a freedesktop icon name
// fits, the desktop theme's icon is used so the programs match the desktop;
// otherwise, and when the theme has none, the icon compiled into the programs.
class IconSet
{
public:
    static QIcon icon(const QString &name);
    // Path of the compiled-in picture for a form's file name; empty when none.
    static QString resourcePath(const QString &name);
    // The freedesktop name that stands for a form's picture; empty when none fits.
    static QString themeName(const QString &name);
};

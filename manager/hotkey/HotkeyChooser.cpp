/*
 * Sends each colour or font request to a handler kept in a function-local static when one is set,
 * and otherwise to the modal Qt dialog. A handler stays in force for every later call until it is
 * replaced.
 */
#include "HotkeyChooser.h"

#include <QColorDialog>
#include <QFontDialog>

namespace {
HotkeyChooser::ColorHandler &colorHandler()
{
    static HotkeyChooser::ColorHandler handler;
    return handler;
}
HotkeyChooser::FontHandler &fontHandler()
{
    static HotkeyChooser::FontHandler handler;
    return handler;
}
}

QColor HotkeyChooser::color(const QColor &initial, QWidget *parent, const QString &title)
{
    // Setting an empty handler brings the dialog back.
    if (colorHandler())
        return colorHandler()(initial, title);
    return QColorDialog::getColor(initial, parent, title);
}

QFont HotkeyChooser::font(bool *ok, const QFont &initial)
{
    if (fontHandler())
        return fontHandler()(ok, initial);
    return QFontDialog::getFont(ok, initial);
}

void HotkeyChooser::setColorHandler(ColorHandler handler)
{
    colorHandler() = std::move(handler);
}

void HotkeyChooser::setFontHandler(FontHandler handler)
{
    fontHandler() = std::move(handler);
}

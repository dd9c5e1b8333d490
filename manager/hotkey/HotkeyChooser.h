#pragma once
#include <QColor>
#include <QFont>
#include <functional>

class QWidget;

// The colour and font choosers of the hotkey sheet; tests answer them
// through handlers instead of a modal dialog.
class HotkeyChooser
{
public:
    using ColorHandler = std::function<QColor(const QColor &initial, const QString &title)>;
    using FontHandler = std::function<QFont(bool *ok, const QFont &initial)>;

    // An invalid colour when cancelled.
    static QColor color(const QColor &initial, QWidget *parent, const QString &title);
    static QFont font(bool *ok, const QFont &initial);

    static void setColorHandler(ColorHandler handler);
    static void setFontHandler(FontHandler handler);
};

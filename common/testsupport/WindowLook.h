#pragma once
// Checks that no button of a window is blank: every tool-bar action paints a
// picture at its tool bar's icon size, and every tool button says what it does
// (tool tip or text). The answer is the list of faults, empty when all is well.

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

namespace WindowLook {

// At least a twentieth of the picture must be drawn.
inline bool paintsVisiblePixels(const QIcon &icon, const QSize &size)
{
    if (icon.isNull())
        return false;
    const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return false;
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 32)
                ++drawn;
    return drawn * 20 >= size.width() * size.height();
}

inline QString nameOf(const QObject *o, const QString &fallback)
{
    return o->objectName().isEmpty() ? fallback : o->objectName();
}

inline QStringList blankButtons(QWidget *window)
{
    QStringList faults;
    for (QToolBar *bar : window->findChildren<QToolBar *>()) {
        for (QAction *action : bar->actions()) {
            auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action));
            if (action->isSeparator() || !action->isVisible() || !button)
                continue;
            // A button put on the bar as a widget carries its own picture.
            const bool own = button->defaultAction() == action;
            const QString name = own ? nameOf(action, action->text()) : nameOf(button, button->text());
            if (!paintsVisiblePixels(own ? action->icon() : button->icon(), bar->iconSize()))
                faults << name + QStringLiteral(": no picture");
            if (button->toolTip().isEmpty() && button->text().isEmpty())
                faults << name + QStringLiteral(": no tool tip");
        }
    }
    for (QToolButton *button : window->findChildren<QToolButton *>()) {
        // Tool-bar buttons are checked above, Qt's own (extension, tab scrolling) have arrows,
        // buttons in drop-down panels belong to their popup.
        if (qobject_cast<QToolBar *>(button->parentWidget()) || qobject_cast<QTabBar *>(button->parentWidget())
            || button->objectName().startsWith(QLatin1String("qt_")) || button->window() != window
            || !button->isVisibleTo(window))
            continue;
        const QString name = nameOf(button, button->text());
        if (button->toolTip().isEmpty() && button->text().isEmpty())
            faults << name + QStringLiteral(": no tool tip");
        // Without a picture a tool button shows its text; a picture that is set must draw.
        if (button->icon().isNull() ? button->text().isEmpty()
                                    : button->toolButtonStyle() != Qt::ToolButtonTextOnly
                    && !paintsVisiblePixels(button->icon(), button->iconSize()))
            faults << name + QStringLiteral(": no picture");
    }
    return faults;
}

} // namespace WindowLook

/*
 * Gives a main window an F10 shortcut that opens the first menu of its menu bar that can be
 * opened; the arrows then move on from there.
 */
#include "MenuBarKeys.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>

void MenuBarKeys::install(QMainWindow *window)
{
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    f10->setObjectName(QStringLiteral("menuBarKey"));
    QObject::connect(f10, &QShortcut::activated, window, [window]() {
        QMenuBar *bar = window->menuBar();
        for (QAction *menu : bar->actions()) {
            // Entries that are hidden, disabled or carry no menu are skipped; when none is left,
            // F10 does nothing.
            if (menu->isVisible() && menu->isEnabled() && menu->menu()) {
                bar->setActiveAction(menu);
                return;
            }
        }
    });
}

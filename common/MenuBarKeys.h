#pragma once

class QMainWindow;

// The keys that reach a main window's menus without the mouse: Alt and the
// letter marked with & in a menu's title opens that menu (the menu bar's own
// work), and F10 opens the first menu, from where the arrows reach the rest,
// as in the desktop's other programs.
class MenuBarKeys
{
public:
    static void install(QMainWindow *window);
};

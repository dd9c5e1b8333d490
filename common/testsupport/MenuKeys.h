#pragma once
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QToolBar>
#include <QtTest>

// Checks that a main window's commands are reached without the mouse: every
// menu of its menu bar has a letter of its own marked with &, Alt and that
// letter opens it, F10 opens the first menu, and every command of a tool bar
// is in a menu too or has a shortcut. The window is shown and made active.
namespace MenuKeys {
inline void collect(const QMenu *menu, QSet<const QAction *> *into)
{
    for (QAction *a : menu->actions()) {
        into->insert(a);
        if (a->menu())
            collect(a->menu(), into);
    }
}

// Leaves the menus as Escape does, the menu bar too.
inline void closePopups(QMenuBar *bar, QWidget *window)
{
    while (QWidget *popup = QApplication::activePopupWidget())
        QTest::keyClick(popup, Qt::Key_Escape);
    if (bar->activeAction())
        QTest::keyClick(bar, Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor([bar] { return !QApplication::activePopupWidget() && !bar->activeAction(); }));
    // The offscreen platform leaves the closed menu the active window,
    // where a window system gives it back to the window.
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

inline void check(QMainWindow *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QMenuBar *bar = window->menuBar();
    QSet<const QAction *> inMenus;
    QSet<QString> letters;
    QMenu *first = nullptr;
    for (QAction *title : bar->actions()) {
        QMenu *menu = title->menu();
        if (!menu || !title->isVisible())
            continue;
        if (!first)
            first = menu;
        collect(menu, &inMenus);
        const QKeySequence mnemonic = QKeySequence::mnemonic(title->text());
        QVERIFY2(!mnemonic.isEmpty(), qPrintable("no & in the menu " + title->text()));
        QVERIFY2(!letters.contains(mnemonic.toString()), qPrintable("a second menu on " + mnemonic.toString()));
        letters.insert(mnemonic.toString());
        const int key = mnemonic[0] & ~Qt::KeyboardModifierMask;
        QTest::keyClick(window, Qt::Key(key), Qt::AltModifier);
        QVERIFY2(QTest::qWaitFor([menu] { return QApplication::activePopupWidget() == menu; }),
            qPrintable("Alt+" + QKeySequence(key).toString() + " did not open " + title->text()));
        closePopups(bar, window);
    }
    QVERIFY(first);
    QTest::keyClick(window, Qt::Key_F10);
    QVERIFY2(QTest::qWaitFor([first] { return QApplication::activePopupWidget() == first; }), "F10 opened no menu");
    closePopups(bar, window);
    for (QToolBar *tools : window->findChildren<QToolBar *>()) {
        for (QAction *a : tools->actions()) {
            if (a->isSeparator() || !a->isVisible() || a->text().isEmpty())
                continue;
            QVERIFY2(inMenus.contains(a) || !a->shortcut().isEmpty(),
                qPrintable("the tool bar's " + a->text() + " is in no menu and has no shortcut"));
        }
    }
}
}

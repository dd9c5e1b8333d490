#pragma once
// Checks that no button of a window is blank: every tool-bar action paints a
// picture at its tool bar's icon size, and every tool button says what it does
// (tool tip or text). The answer is the list of faults, empty when all is well.

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextDocument>
#include <QStringList>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <QWidgetAction>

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

// The text as it is drawn: without the mnemonic's "&".
inline QString shownText(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Texts a window cuts short: every shown label (a wrapped one at the width
// it has), check box, radio button,
// push button and group box title must be as wide as its text needs and as
// high as the text's ink, in the widget's own font; a tab bar must be shown
// as high as it needs. The answer is one line
// per fault.
inline QStringList clippedTexts(QWidget *window)
{
    QStringList faults;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window || !w->isVisibleTo(window))
            continue;
        const QFontMetrics fm(w->font());
        QString text;
        const QSize room = w->size();
        QSize need(0, 0);
        if (auto *label = qobject_cast<QLabel *>(w)) {
            text = label->text();
            // Rich texts lay themselves out.
            if (text.isEmpty() || Qt::mightBeRichText(text) || !label->pixmap(Qt::ReturnByValue).isNull())
                continue;
            // A wrapped text needs its longest word's width and the height
            // of its lines at the width it has.
            if (label->wordWrap()) {
                const int needWidth = label->minimumSizeHint().width();
                const int needHeight = label->heightForWidth(room.width());
                if (room.width() < needWidth || room.height() < needHeight)
                    faults << QStringLiteral("%1 \"%2\": %3x%4, needs %5x%6 (wrapped)")
                                  .arg(nameOf(w, QStringLiteral("QLabel")), text)
                                  .arg(room.width())
                                  .arg(room.height())
                                  .arg(needWidth)
                                  .arg(needHeight);
                continue;
            }
            need.setWidth(label->sizeHint().width());
        } else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
            text = static_cast<QAbstractButton *>(w)->text();
            if (text.isEmpty())
                continue;
            need.setWidth(w->sizeHint().width());
        } else if (auto *button = qobject_cast<QPushButton *>(w)) {
            text = shownText(button->text());
            if (text.isEmpty())
                continue;
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            need.setWidth(fm.horizontalAdvance(text) + icon + 8);
        } else if (auto *bar = qobject_cast<QTabBar *>(w)) {
            // A tab bar shows what its parent leaves of it.
            if (bar->count() == 0 || !bar->parentWidget())
                continue;
            text = bar->tabText(0);
            const QRect shown = bar->geometry().intersected(bar->parentWidget()->rect());
            if (shown.height() < bar->sizeHint().height())
                faults << QStringLiteral("%1 \"%2\": %3 high, needs %4")
                              .arg(nameOf(w, QStringLiteral("QTabBar")), text)
                              .arg(shown.height())
                              .arg(bar->sizeHint().height());
            continue;
        } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
            text = shownText(group->title());
            if (text.isEmpty())
                continue;
            need.setWidth(fm.horizontalAdvance(text) + 16);
        } else {
            continue;
        }
        if (!qobject_cast<QGroupBox *>(w))
            need.setHeight(fm.tightBoundingRect(shownText(text)).height() + 2);
        if (room.width() < need.width() || room.height() < need.height())
            faults << QStringLiteral("%1 \"%2\": %3x%4, needs %5x%6")
                          .arg(nameOf(w, QString::fromLatin1(w->metaObject()->className())), text)
                          .arg(room.width())
                          .arg(room.height())
                          .arg(need.width())
                          .arg(need.height());
    }
    return faults;
}

// clippedTexts on every page of the window's tab widgets and stacked
// widgets, the window shown.
inline QStringList clippedTextsOnEveryPage(QWidget *window)
{
    window->show();
    QCoreApplication::processEvents();
    QStringList faults = clippedTexts(window);
    for (QStackedWidget *pages : window->findChildren<QStackedWidget *>()) {
        const int shown = pages->currentIndex();
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            QCoreApplication::processEvents();
            for (const QString &fault : clippedTexts(window)) {
                if (!faults.contains(fault))
                    faults << fault;
            }
        }
        pages->setCurrentIndex(shown);
    }
    return faults;
}

// Whether anything but Qt's own menus, tool buttons and groups listens to
// one of the object's signals (QObject tells it only in its connection dump).
inline bool handled(const QObject *o, const QStringList &signalNames)
{
    static QStringList *sink = nullptr;
    QStringList lines;
    sink = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &text) { *sink << text.split(QLatin1Char('\n')); });
    o->dumpObjectInfo();
    qInstallMessageHandler(previous);
    sink = nullptr;
    bool inSignal = false;
    for (const QString &line : qAsConst(lines)) {
        const QString l = line.trimmed();
        if (l.startsWith(QLatin1String("signal:"))) {
            inSignal = signalNames.contains(l.mid(7).trimmed());
        } else if (l.startsWith(QLatin1String("SIGNALS IN"))) {
            inSignal = false;
        } else if (inSignal && (l.startsWith(QLatin1String("-->")) || l.startsWith(QLatin1String("<functor")))
            && !l.contains(QLatin1String(" _q_"))) {
            return true;
        }
    }
    return false;
}

// Menu entries that are offered and do nothing: enabled and visible, no
// submenu, and nothing of the program's connected to being triggered or
// toggled, neither the entry nor its action group.
inline QStringList idleMenuEntries(QWidget *window)
{
    const QStringList actionSignals{QStringLiteral("triggered(bool)"), QStringLiteral("toggled(bool)")};
    QStringList idle;
    for (QMenu *menu : window->findChildren<QMenu *>()) {
        for (QAction *action : menu->actions()) {
            // A widget in a menu (a colour box) answers through its own widgets.
            if (action->isSeparator() || action->menu() || !action->isEnabled() || !action->isVisible()
                || qobject_cast<QWidgetAction *>(action))
                continue;
            if (handled(action, actionSignals)
                || (action->actionGroup() && handled(action->actionGroup(), {QStringLiteral("triggered(QAction*)")})))
                continue;
            const QString name = nameOf(action, shownText(action->text()));
            if (!idle.contains(name))
                idle << name;
        }
    }
    return idle;
}

} // namespace WindowLook

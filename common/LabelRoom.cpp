#include "LabelRoom.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScopeGuard>
#include <QWindow>

LabelRoom::LabelRoom(QLabel *label)
    : QObject(label)
    , m_label(label)
{
}

void LabelRoom::keepWhole(QLabel *label)
{
    label->setWordWrap(true);
    auto *room = new LabelRoom(label);
    // A new text asks its parent's layout for room, and that one its
    // parent's, up to the window: each of them is heard.
    label->installEventFilter(room);
    for (QWidget *w = label->parentWidget(); w; w = w->parentWidget()) {
        w->installEventFilter(room);
        if (w->isWindow())
            break;
    }
}

bool LabelRoom::showsWhole(const QLabel *label)
{
    if (!label->wordWrap())
        return label->width() >= label->sizeHint().width() && label->height() >= label->sizeHint().height();
    return label->width() >= label->minimumSizeHint().width()
        && label->height() >= label->heightForWidth(label->width());
}

void LabelRoom::fit()
{
    QWidget *window = m_label->window();
    // Growing the window resizes the label again.
    if (m_fitting || !m_label->isVisibleTo(window))
        return;
    m_fitting = true;
    const auto done = qScopeGuard([this] { m_fitting = false; });
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const int most = screen ? screen->availableGeometry().height() : QWIDGETSIZE_MAX;
    // Each round gives the window what the label lacks; the layout may share
    // some of it among the other rows, so a few rounds may be needed.
    for (int round = 0; round < 8; ++round) {
        // Inner layouts first, so the window's sees the label's new needs.
        for (QWidget *w = m_label->parentWidget(); w; w = w->parentWidget()) {
            if (QLayout *layout = w->layout())
                layout->activate();
            if (w == window)
                break;
        }
        const int need = m_label->heightForWidth(m_label->width());
        const int lacking = need - m_label->height();
        if (lacking <= 0 || window->height() >= most)
            return;
        window->resize(window->width(), qMin(most, window->height() + lacking));
    }
}

bool LabelRoom::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched != m_label && event->type() == QEvent::LayoutRequest)
        || (watched == m_label && (event->type() == QEvent::Show || event->type() == QEvent::Resize)))
        fit();
    return QObject::eventFilter(watched, event);
}

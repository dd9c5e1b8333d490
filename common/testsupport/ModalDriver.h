#pragma once
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <functional>

// Answers the modal dialogs a command opens: every few milliseconds the
// handler sees the innermost modal dialog and may act on it. A dialog still
// open after the deadline is rejected, so a test can fail but never hang.
class ModalDriver : public QObject
{
public:
    using Handler = std::function<void(QDialog *modal)>;

    explicit ModalDriver(Handler handler, int deadlineMs = 20000)
        : m_handler(std::move(handler))
        , m_deadlineMs(deadlineMs)
    {
        m_clock.start();
        connect(&m_timer, &QTimer::timeout, this, &ModalDriver::tick);
        m_timer.start(10);
    }

    bool timedOut() const { return m_timedOut; }

private:
    // The handler runs from a posted call, not from the timer: a click that
    // opens a nested modal loop would otherwise keep this timer from firing.
    void tick()
    {
        if (m_pending || !QApplication::activeModalWidget())
            return;
        m_pending = true;
        QMetaObject::invokeMethod(this, [this] {
            m_pending = false;
            auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!modal)
                return;
            if (m_clock.elapsed() > m_deadlineMs) {
                m_timedOut = true;
                modal->reject();
                return;
            }
            m_handler(modal);
        }, Qt::QueuedConnection);
    }

    Handler m_handler;
    int m_deadlineMs;
    QElapsedTimer m_clock;
    QTimer m_timer;
    bool m_timedOut = false;
    bool m_pending = false;
};

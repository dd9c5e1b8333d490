#pragma once

#include <QObject>
#include <QTimer>

// Leaks one block of 77 bytes in a slot that the event loop reaches, so that
// the sanitizer build can show such a leak is reported: from a timer's
// timeout, from a queued signal, or (mode "none") not at all.
class LeakProbe : public QObject
{
    Q_OBJECT
public:
    explicit LeakProbe(QObject *parent = nullptr);
    // False for an unknown mode.
    bool start(const QString &mode);

signals:
    void queued();

private slots:
    void leakInTimerSlot();
    void leakInQueuedSlot();

private:
    QTimer m_timer;
};

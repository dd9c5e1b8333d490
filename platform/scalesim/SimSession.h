#pragma once
#include <QByteArray>
#include <QObject>

#include <functional>

class SimScale;

// One byte stream to a scale: cuts requests out of the stream, lets the
// scale answer them one at a time and sends the answers, late when the
// scale has a delay, or only on release while the scale holds its answers.
class SimSession : public QObject
{
    Q_OBJECT
public:
    using Writer = std::function<void(const QByteArray &)>;

    // resync: skip garbage up to the next request (serial); otherwise a
    // garbled request ends the session (TCP).
    SimSession(SimScale *scale, Writer writer, bool resync, QObject *parent = nullptr);
    // A TCP session ends with its connection: a link still open is dropped.
    ~SimSession() override;

    void feed(const QByteArray &bytes);
    // Sends a held answer; true when there was one.
    bool releaseHeld();
    bool isHeld() const { return m_held; }

signals:
    void garbled();
    // The scale closed the link on purpose (a fault knob).
    void dropped();

private:
    void pump();
    void send(const QByteArray &answer);

    SimScale *m_scale;
    Writer m_writer;
    bool m_resync;
    QByteArray m_in;
    QByteArray m_heldAnswer;
    bool m_busy = false;
    bool m_held = false;
    // Said hello and not yet goodbye.
    bool m_linkOpen = false;
};

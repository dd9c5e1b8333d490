/*
 * Cuts requests out of a byte stream, passes each to SimScale::handle and writes the framed answer
 * through the writer, one request at a time. pump() loops while no answer is pending and a whole
 * header is buffered. m_busy stays set while an answer waits on a delay or a hold, so later
 * requests stay queued in m_in until send() clears it and schedules pump() again. A bad header
 * either ends the stream with a bare answer header (no resync) or is skipped up to the next
 * request magic (resync). Hello and goodbye set m_linkOpen, so the destructor can report a link
 * that vanished.
 */
#include "SimSession.h"

#include "SimScale.h"
#include "ZqScaleApi.h"
#include "ZqWire.h"

#include <QPointer>
#include <QTimer>

SimSession::SimSession(SimScale *scale, Writer writer, bool resync, QObject *parent)
    : QObject(parent)
    , m_scale(scale)
    , m_writer(std::move(writer))
    , m_resync(resync)
{
}

SimSession::~SimSession()
{
    // A session destroyed between a successful hello and its goodbye tells the scale, so the
    // scale's count of open links drops.
    if (m_linkOpen)
        m_scale->linkDropped();
}

void SimSession::feed(const QByteArray &bytes)
{
    m_in.append(bytes);
    pump();
}

bool SimSession::releaseHeld()
{
    if (!m_held)
        return false;
    m_held = false;
    // send() clears m_busy and reschedules pump(), so requests that arrived while the answer was
    // held are handled next.
    send(m_heldAnswer);
    m_heldAnswer.clear();
    return true;
}

void SimSession::send(const QByteArray &answer)
{
    m_writer(answer);
    m_busy = false;
    // The next request may already be waiting.
    QTimer::singleShot(0, this, &SimSession::pump);
}

void SimSession::pump()
{
    while (!m_busy && m_in.size() >= zqwire::HeaderSize) {
        const bool magicOk = m_in.startsWith(QByteArray(zqwire::RequestMagic, 4));
        // The length is read from bytes 8 to 11 before the magic is judged. Either check failing
        // makes the header unusable.
        const uint32_t length = zqwire::getU32(m_in.constData() + 8);
        if (!magicOk || length > zqwire::MaxPayload) {
            if (!m_resync) {
                const std::string answer = zqwire::answerHeader(ZqScaleProtocol, 0);
                m_writer(QByteArray(answer.data(), int(answer.size())));
                m_in.clear();
                emit garbled();
                return;
            }
            // The search starts at 1 so the magic at offset 0, whose length was bad, is passed
            // over.
            const int next = m_in.indexOf(QByteArray(zqwire::RequestMagic, 4), 1);
            // With no magic found, the last 3 bytes are kept because a 4-byte magic split across
            // two feeds may begin there.
            m_in = next < 0 ? m_in.right(3) : m_in.mid(next);
            continue;
        }
        // The payload is incomplete. The header stays in m_in and the check is repeated on the
        // next feed.
        if (uint32_t(m_in.size()) < zqwire::HeaderSize + length)
            return;
        // The op is little-endian in bytes 4 and 5. For example, bytes 0x01 0x02 give op 0x0201.
        const uint16_t op = uint16_t(uint8_t(m_in[4]) | (uint8_t(m_in[5]) << 8));
        const std::string payload(m_in.constData() + zqwire::HeaderSize, length);
        m_in.remove(0, int(zqwire::HeaderSize + length));

        const SimScale::Reply reply = m_scale->handle(op, payload);
        // A dropped link also discards every request still buffered behind this one.
        if (reply.drop) {
            m_in.clear();
            emit dropped();
            return;
        }
        // Only a hello that succeeded opens the link. A goodbye closes it whatever its result.
        if (op == zqwire::OpHello && reply.result == 0)
            m_linkOpen = true;
        else if (op == zqwire::OpBye)
            m_linkOpen = false;
        const std::string header = zqwire::answerHeader(reply.result, uint32_t(reply.payload.size()));
        const QByteArray answer = QByteArray(header.data(), int(header.size()))
            + QByteArray(reply.payload.data(), int(reply.payload.size()));
        m_busy = true;
        // holding() is asked after handle(), so a holdFrom() countdown that fires on this request
        // already holds this request's answer.
        if (m_scale->holding()) {
            m_held = true;
            m_heldAnswer = answer;
            return;
        }
        const int delay = m_scale->delayMs();
        if (delay > 0) {
            // If the session is deleted before the delay passes, the QPointer becomes null and the
            // answer is not sent.
            QPointer<SimSession> self(this);
            QTimer::singleShot(delay, this, [self, answer]() {
                if (self)
                    self->send(answer);
            });
            return;
        }
        // With no delay and no hold, the answer is written at once and the loop goes on to the
        // next buffered request.
        m_writer(answer);
        m_busy = false;
    }
}

/*
 * Binds one SimScale to a transport on the emulator thread and turns bytes arriving on it into
 * SimSession input. The TCP form keeps a server that wraps each accepted socket in its own
 * session; the serial form owns both ends of a pseudo-terminal and one session fed from the master
 * side. Output to the terminal goes through m_out and a write notifier that is armed only while
 * bytes remain. A timer mirrors the scale's state to disk every 200 ms, and the destructor writes
 * it once more after the transports are closed.
 */
#include "SimEndpoint.h"

#include "SimScale.h"
#include "SimSession.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

SimEndpoint::SimEndpoint(SimScale *scale)
    : m_scale(scale)
{
    // state.json follows the scale's state a little behind, never per request.
    m_stateTimer = new QTimer(this);
    m_stateTimer->setInterval(200);
    // writeState returns at once when nothing changed, so the timer does no disk work while the
    // scale is idle.
    connect(m_stateTimer, &QTimer::timeout, this, [this]() { m_scale->writeState(); });
    m_stateTimer->start();
}

SimEndpoint::~SimEndpoint()
{
    // Entries whose session is already destroyed read null through the QPointer, and deleting null
    // does nothing.
    for (const QPointer<SimSession> &s : m_sessions)
        delete s.data();
    if (m_server)
        m_server->close();
    // The notifiers have no parent and watch m_master, so they go before the descriptor is closed.
    delete m_readNotifier;
    delete m_writeNotifier;
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    // The published link is removed so serialDir does not keep pointing at a terminal that is
    // gone.
    if (!m_linkPath.isEmpty())
        QFile::remove(m_linkPath);
    m_scale->writeState();
}

SimEndpoint *SimEndpoint::listenTcp(SimScale *scale, const QHostAddress &address, quint16 port, QString *error)
{
    auto *endpoint = new SimEndpoint(scale);
    // The server is a child of the endpoint, so deleting the endpoint on a failed listen frees the
    // server as well.
    endpoint->m_server = new QTcpServer(endpoint);
    if (!endpoint->m_server->listen(address, port)) {
        if (error)
            *error = endpoint->m_server->errorString();
        delete endpoint;
        return nullptr;
    }
    connect(endpoint->m_server, &QTcpServer::newConnection, endpoint, &SimEndpoint::acceptConnections);
    return endpoint;
}

quint16 SimEndpoint::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

void SimEndpoint::acceptConnections()
{
    // Drains every pending connection, as one newConnection signal can stand for several.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        // The socket is reparented to the endpoint and handed to its session; m_sessions holds
        // QPointers, so an entry reads null once its session is destroyed.
        socket->setParent(this);
        QPointer<QTcpSocket> guard(socket);
        // The writer checks the guarded pointer because a session may still answer after its
        // socket was deleted; such bytes are dropped.
        auto *session = new SimSession(m_scale, [guard](const QByteArray &bytes) {
            if (guard)
                guard->write(bytes);
        }, false, socket);
        m_sessions << session;
        connect(socket, &QTcpSocket::readyRead, session, [socket, session]() { session->feed(socket->readAll()); });
        // A garbled stream or a deliberate drop closes the connection, and disconnected then
        // schedules the socket for deletion.
        connect(session, &SimSession::garbled, socket, [socket]() { socket->disconnectFromHost(); });
        connect(session, &SimSession::dropped, socket, [socket]() { socket->disconnectFromHost(); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

SimEndpoint *SimEndpoint::openSerial(SimScale *scale, const QString &portName, const QString &serialDir,
                                     QString *error)
{
    auto fail = [error](const QString &why) -> SimEndpoint * {
        if (error)
            *error = why;
        return nullptr;
    };
    // The master is non-blocking so readSerial and flushSerial can loop until the kernel has
    // nothing more to give or take.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (master < 0)
        return fail(QStringLiteral("no pseudo-terminal"));
    if (::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        ::close(master);
        return fail(QStringLiteral("pseudo-terminal not usable"));
    }
    char name[128] = {0};
    if (::ptsname_r(master, name, sizeof name) != 0) {
        ::close(master);
        return fail(QStringLiteral("pseudo-terminal has no name"));
    }
    // Keeping the slave open ourselves spares the master a hang-up whenever
    // the library closes its side.
    const int slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave < 0) {
        ::close(master);
        return fail(QStringLiteral("cannot open %1").arg(QString::fromLocal8Bit(name)));
    }
    termios tio{};
    tcgetattr(slave, &tio);
    // Raw mode passes every byte through unchanged, with no echo, line buffering or character
    // translation.
    cfmakeraw(&tio);
    tcsetattr(slave, TCSANOW, &tio);

    auto *endpoint = new SimEndpoint(scale);
    endpoint->m_master = master;
    endpoint->m_slave = slave;
    endpoint->m_devicePath = QString::fromLocal8Bit(name);
    if (!serialDir.isEmpty()) {
        QDir().mkpath(serialDir);
        const QString link = QDir(serialDir).filePath(portName);
        // A link left from an earlier run is removed first, because QFile::link fails when the
        // link name already exists.
        QFile::remove(link);
        if (!QFile::link(endpoint->m_devicePath, link)) {
            // Both descriptors are already stored in the endpoint, so deleting it closes them.
            delete endpoint;
            return fail(QStringLiteral("cannot publish %1").arg(link));
        }
        endpoint->m_linkPath = link;
    }
    // A serial endpoint keeps exactly one session, which writes through writeSerial.
    auto *session = new SimSession(scale, [endpoint](const QByteArray &bytes) { endpoint->writeSerial(bytes); },
                                   true, endpoint);
    endpoint->m_sessions << session;
    endpoint->m_readNotifier = new QSocketNotifier(master, QSocketNotifier::Read);
    connect(endpoint->m_readNotifier, &QSocketNotifier::activated, endpoint, &SimEndpoint::readSerial);
    endpoint->m_writeNotifier = new QSocketNotifier(master, QSocketNotifier::Write);
    // The write notifier stays off while m_out is empty; otherwise it would fire without pause, as
    // the master is nearly always writable.
    endpoint->m_writeNotifier->setEnabled(false);
    connect(endpoint->m_writeNotifier, &QSocketNotifier::activated, endpoint, &SimEndpoint::flushSerial);
    return endpoint;
}

void SimEndpoint::readSerial()
{
    char buf[65536];
    QByteArray got;
    // Reads until read returns zero or fails, as it does with EAGAIN once the master is drained,
    // so a burst reaches the session as one feed call.
    for (;;) {
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n > 0) {
            got.append(buf, int(n));
            continue;
        }
        break;
    }
    if (!got.isEmpty() && !m_sessions.isEmpty() && m_sessions.first())
        m_sessions.first()->feed(got);
}

void SimEndpoint::writeSerial(const QByteArray &bytes)
{
    // Bytes are queued first so that anything the kernel cannot take now keeps its place behind
    // what is already waiting.
    m_out.append(bytes);
    flushSerial();
}

void SimEndpoint::flushSerial()
{
    while (!m_out.isEmpty()) {
        // Partial writes are normal: with 300 bytes queued and 256 accepted, those 256 are
        // removed, the next write would block, 44 stay queued and the write notifier is armed to
        // call this again.
        const ssize_t n = ::write(m_master, m_out.constData(), size_t(m_out.size()));
        if (n > 0) {
            m_out.remove(0, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    m_writeNotifier->setEnabled(!m_out.isEmpty());
}

int SimEndpoint::releaseHeld()
{
    int released = 0;
    for (const QPointer<SimSession> &s : m_sessions) {
        // Null entries are skipped, and the count is of sessions, not of answers.
        if (s && s->releaseHeld())
            ++released;
    }
    return released;
}

int SimEndpoint::heldCount() const
{
    int held = 0;
    for (const QPointer<SimSession> &s : m_sessions) {
        if (s && s->isHeld())
            ++held;
    }
    return held;
}

/*
 * Runs every emulated scale's endpoint on one worker thread and keeps two maps keyed by scale
 * name: the scales, held by shared pointer, and their endpoints. Endpoints are created, queried
 * and deleted only inside blocking invocations on m_context, so they belong to the worker thread
 * while the calling thread waits; scales are used directly from the caller's thread and lock their
 * own mutex. A scale enters both maps only once its endpoint is serving and its files are open.
 * Callers must not run on the worker thread, where a blocking invocation would wait on itself.
 */
#include "ScaleSim.h"

#include "SimEndpoint.h"
#include "SimScale.h"

#include <QHostAddress>
#include <QMetaObject>
#include <QThread>

ScaleSim::ScaleSim(const QString &dataDir)
    : m_dataDir(dataDir)
{
    // The thread and the context object have no parent; the destructor tears both down by hand.
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("scalesim"));
    m_context = new QObject;
    // Anything created inside an invocation on m_context is created on this thread, which gives
    // the endpoints their thread affinity.
    m_context->moveToThread(m_thread);
    m_thread->start();
}

ScaleSim::~ScaleSim()
{
    // Endpoints are deleted on the thread that owns their sockets and notifiers, and each writes
    // its scale's state as it goes, which is why m_scales is cleared only after the thread has
    // stopped.
    QMetaObject::invokeMethod(m_context, [this]() {
        qDeleteAll(m_endpoints);
        m_endpoints.clear();
        delete m_context;
    }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
    m_scales.clear();
}

void ScaleSim::setPort(quint16 port)
{
    m_port = port;
}

bool ScaleSim::addTcpScale(const QString &address, int protocol, QString *error)
{
    QHostAddress host;
    if (!host.setAddress(address) || host.protocol() != QAbstractSocket::IPv4Protocol) {
        if (error)
            *error = QStringLiteral("not an IPv4 address: %1").arg(address);
        return false;
    }
    if (m_scales.contains(address)) {
        if (error)
            *error = QStringLiteral("scale %1 exists").arg(address);
        return false;
    }
    auto scale = makeScale(address, protocol, error);
    if (!scale)
        return false;
    // The lambdas below capture these locals by reference; the blocking call keeps them alive
    // until it returns.
    SimEndpoint *endpoint = nullptr;
    QString why;
    // The port first: an emulator whose port is taken leaves the files of
    // the one serving it alone. No connection is served before the files
    // are open, as this thread serves them.
    QMetaObject::invokeMethod(m_context, [&]() {
        endpoint = SimEndpoint::listenTcp(scale.get(), host, m_port, &why);
        if (endpoint && !scale->openFiles()) {
            why = scale->fileError();
            delete endpoint;
            endpoint = nullptr;
        }
    }, Qt::BlockingQueuedConnection);
    if (!endpoint) {
        if (error)
            *error = why;
        return false;
    }
    if (m_port == 0)
        m_port = endpoint->port();
    m_scales.insert(address, scale);
    m_endpoints.insert(address, endpoint);
    return true;
}

QString ScaleSim::addSerialScale(const QString &portName, int protocol, const QString &serialDir, QString *error)
{
    // The name becomes a link name in serialDir and a folder under dataDir, so it may not be empty
    // or hold a slash; it also shares one map with TCP addresses.
    if (portName.isEmpty() || portName.contains(QLatin1Char('/')) || m_scales.contains(portName)) {
        if (error)
            *error = QStringLiteral("bad or used port name: %1").arg(portName);
        return QString();
    }
    auto scale = makeScale(portName, protocol, error);
    if (!scale)
        return QString();
    SimEndpoint *endpoint = nullptr;
    QString why;
    QMetaObject::invokeMethod(m_context, [&]() {
        endpoint = SimEndpoint::openSerial(scale.get(), portName, serialDir, &why);
        if (endpoint && !scale->openFiles()) {
            why = scale->fileError();
            delete endpoint;
            endpoint = nullptr;
        }
    }, Qt::BlockingQueuedConnection);
    if (!endpoint) {
        if (error)
            *error = why;
        return QString();
    }
    m_scales.insert(portName, scale);
    m_endpoints.insert(portName, endpoint);
    return endpoint->devicePath();
}

std::shared_ptr<SimScale> ScaleSim::makeScale(const QString &name, int protocol, QString *error) const
{
    Q_UNUSED(error)
    // Its files are opened once its port is had; a scale that cannot keep
    // what reaches it is not served.
    return std::make_shared<SimScale>(name, protocol, m_dataDir);
}

SimScale *ScaleSim::scale(const QString &name) const
{
    // An unknown name yields a default shared pointer, hence null.
    return m_scales.value(name).get();
}

int ScaleSim::release(const QString &name)
{
    SimEndpoint *endpoint = m_endpoints.value(name);
    if (!endpoint)
        return 0;
    // The hold flag is cleared on the calling thread under the scale's mutex before the held
    // answers are sent on the worker thread; the count returned is of sessions whose releaseHeld
    // reported true.
    endpoint->scale()->setHold(false);
    int released = 0;
    QMetaObject::invokeMethod(m_context, [&]() { released = endpoint->releaseHeld(); },
                              Qt::BlockingQueuedConnection);
    return released;
}

int ScaleSim::heldCount(const QString &name) const
{
    SimEndpoint *endpoint = m_endpoints.value(name);
    if (!endpoint)
        return 0;
    int held = 0;
    QMetaObject::invokeMethod(m_context, [&]() { held = endpoint->heldCount(); }, Qt::BlockingQueuedConnection);
    return held;
}

void ScaleSim::flush()
{
    // Runs on the calling thread; each writeState takes its scale's mutex and skips scales with
    // nothing new.
    for (const auto &s : qAsConst(m_scales))
        s->writeState();
}

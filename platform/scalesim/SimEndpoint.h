#pragma once
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QSocketNotifier;
class QTcpServer;
class QTimer;
class SimScale;
class SimSession;

// Where a scale listens: a TCP server on its loopback address, or the
// master side of a raw pseudo-terminal whose slave is published under a
// port name. Lives on the emulator's thread.
class SimEndpoint : public QObject
{
    Q_OBJECT
public:
    ~SimEndpoint() override;

    static SimEndpoint *listenTcp(SimScale *scale, const QHostAddress &address, quint16 port, QString *error);
    // Publishes the slave as serialDir/portName (a symbolic link).
    static SimEndpoint *openSerial(SimScale *scale, const QString &portName, const QString &serialDir,
                                   QString *error);

    SimScale *scale() const { return m_scale; }
    quint16 port() const;
    QString devicePath() const { return m_devicePath; }
    // Sends every held answer; returns how many.
    int releaseHeld();
    int heldCount() const;

private:
    explicit SimEndpoint(SimScale *scale);
    void acceptConnections();
    void readSerial();
    void writeSerial(const QByteArray &bytes);
    void flushSerial();

    SimScale *m_scale;
    QTcpServer *m_server = nullptr;
    QList<QPointer<SimSession>> m_sessions;
    QTimer *m_stateTimer = nullptr;
    // Serial side.
    int m_master = -1;
    int m_slave = -1;
    QString m_devicePath;
    QString m_linkPath;
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
    QByteArray m_out;
};

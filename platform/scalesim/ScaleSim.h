#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class QObject;
class QThread;
class SimEndpoint;
class SimScale;

// The scale emulator: serves several scales on loopback addresses (TCP) or
// raw pseudo-terminals (serial) from a thread of its own, so a test can
// drive the library against it from its own thread. Scales are named by
// their address ("127.0.0.2") or serial port name ("ttyZQ1"); each keeps
// events.jsonl and state.json in dataDir/<name>/; a scale whose folder
// cannot be created or written is refused.
class ScaleSim
{
public:
    explicit ScaleSim(const QString &dataDir);
    ~ScaleSim();
    ScaleSim(const ScaleSim &) = delete;
    ScaleSim &operator=(const ScaleSim &) = delete;

    // Port of every TCP scale; 0 (the default) takes a free one when the
    // first TCP scale is added.
    void setPort(quint16 port);
    quint16 port() const { return m_port; }

    bool addTcpScale(const QString &address, int protocol, QString *error = nullptr);
    // Returns the pseudo-terminal's device path, empty on failure. The port
    // name is published in serialDir (what ZQSCALE_SERIAL_DIR names).
    QString addSerialScale(const QString &portName, int protocol, const QString &serialDir,
                           QString *error = nullptr);
    QStringList scales() const { return m_scales.keys(); }
    // The scale itself (seeds, knobs, state); null for an unknown name.
    SimScale *scale(const QString &name) const;

    // Sends every held answer of a scale and stops holding.
    int release(const QString &name);
    // Answers a scale holds back right now.
    int heldCount(const QString &name) const;
    // Writes every state.json now.
    void flush();

private:
    std::shared_ptr<SimScale> makeScale(const QString &name, int protocol, QString *error) const;

    QString m_dataDir;
    quint16 m_port = 0;
    QThread *m_thread = nullptr;
    QObject *m_context = nullptr;
    QMap<QString, std::shared_ptr<SimScale>> m_scales;
    QMap<QString, SimEndpoint *> m_endpoints;
};

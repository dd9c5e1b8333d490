#pragma once
#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QTimer>

#include "SerialChunker.h"

// The PLU sheet tool's serial port: one port with fixed line settings and
// XON/XOFF flow control, whose received bytes are handed on as whole replies.
//
// Bytes that arrive with gaps shorter than the inter-character time-out are
// gathered into one chunk, so a reply that the line splits into several reads
// is still delivered once. A chunk ends at each CR ETX (the end of every
// frame), so two replies that arrive together are two chunks; it also ends
// at the largest chunk size, and the rest goes after the time-out of silence.
//
// Chunks are handed on from the event loop, never from inside the port's
// readyRead: the port does not signal readyRead again while that signal is
// still being handled, so a receiver that opens a message box would
// otherwise leave every later reply unread until the box closes.
class SerialComm : public QObject
{
    Q_OBJECT
public:
    struct Settings
    {
        QString portName = QStringLiteral("COM2");
        qint32 baudRate = 9600;
        QSerialPort::DataBits byteSize = QSerialPort::Data8;
        QSerialPort::Parity parity = QSerialPort::NoParity;
        QSerialPort::StopBits stopBits = QSerialPort::OneStop;
        bool xonXoff = true;
        bool dtr = true;
        bool rts = true;
        int readIntervalMs = 100;
    };

    static constexpr int MaxChunk = SerialChunker::MaxChunk;

    explicit SerialComm(QObject *parent = nullptr);
    ~SerialComm() override;

    Settings settings() const { return m_settings; }
    void setSettings(const Settings &settings) { m_settings = settings; }

    // Opens the port. On failure the port stays closed and errorString()
    // holds the message for the user.
    bool start();
    void stop();
    bool isOpen() const;
    qint64 write(const QByteArray &bytes);
    // Drops everything received and not yet handed on: the port's buffers and
    // the chunk being gathered. Opening the port does this too.
    void discardInput();
    QString errorString() const { return m_error; }

    static QString openErrorText();

signals:
    void receiveData(const QByteArray &chunk);

private:
    void onReadyRead();
    // Hands on the finished chunks; with atSilence also what is left.
    void deliver(bool atSilence);

    Settings m_settings;
    QSerialPort m_port;
    QTimer m_gap;
    QTimer m_ready;
    SerialChunker m_chunker;
    // Changes when the port closes or input is discarded, so a delivery
    // under way stops with the stale rest.
    quint32 m_session = 0;
    QString m_error;
};

#pragma once
#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QTimer>

// The PLU sheet tool's serial port: one port with fixed line settings and
// XON/XOFF flow control, whose received bytes are handed on as whole replies.
//
// Bytes that arrive with gaps shorter than the inter-character time-out are
// gathered into one chunk, so a reply that the line splits into several reads
// is still delivered once. A chunk ends after the time-out of silence, or at
// once when it ends with CR ETX (the end of every frame), or when it reaches
// the largest chunk size.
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

    static constexpr int MaxChunk = 4096;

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
    QString errorString() const { return m_error; }

    static QString openErrorText();

signals:
    void receiveData(const QByteArray &chunk);

private:
    void onReadyRead();
    void flush();

    Settings m_settings;
    QSerialPort m_port;
    QTimer m_gap;
    QByteArray m_buffer;
    QString m_error;
};

/*
 * Reads the port into a SerialChunker and emits receiveData from timers, not from readyRead.
 * m_ready, with a zero interval, fires once a whole frame or MaxChunk bytes are waiting. m_gap
 * restarts on each read and flushes the rest after readIntervalMs of silence. stop and
 * discardInput bump m_session, which ends any delivery under way.
 */
#include "SerialComm.h"

SerialComm::SerialComm(QObject *parent)
    : QObject(parent)
{
    m_gap.setSingleShot(true);
    connect(&m_gap, &QTimer::timeout, this, [this] { deliver(true); });
    m_ready.setSingleShot(true);
    m_ready.setInterval(0);
    connect(&m_ready, &QTimer::timeout, this, [this] { deliver(false); });
    connect(&m_port, &QSerialPort::readyRead, this, &SerialComm::onReadyRead);
}

SerialComm::~SerialComm()
{
    stop();
}

QString SerialComm::openErrorText()
{
    return tr("Open the serial port error\r\nThis serial does not exist or occupied");
}

bool SerialComm::start()
{
    // Reopening closes the port first, which also drops gathered input and bumps the session.
    stop();
    m_error.clear();
    m_port.setPortName(m_settings.portName);
    if (m_settings.portName.isEmpty() || !m_port.open(QIODevice::ReadWrite)) {
        m_error = openErrorText();
        return false;
    }
    const bool lineOk = m_port.setBaudRate(m_settings.baudRate)
        && m_port.setDataBits(m_settings.byteSize)
        && m_port.setParity(m_settings.parity)
        && m_port.setStopBits(m_settings.stopBits)
        && m_port.setFlowControl(m_settings.xonXoff ? QSerialPort::SoftwareControl : QSerialPort::NoFlowControl);
    if (!lineOk) {
        m_port.close();
        m_error = openErrorText();
        return false;
    }
    // Pseudo-terminals and some adapters refuse the modem lines; the link
    // works without them, so a refusal is not an error.
    m_port.setDataTerminalReady(m_settings.dtr);
    m_port.setRequestToSend(m_settings.rts);
    // What the line held before this opening answers nothing asked now.
    discardInput();
    m_port.clearError();
    return true;
}

void SerialComm::stop()
{
    ++m_session;
    m_gap.stop();
    m_ready.stop();
    m_chunker.clear();
    if (m_port.isOpen())
        m_port.close();
}

void SerialComm::discardInput()
{
    ++m_session;
    m_gap.stop();
    m_ready.stop();
    m_chunker.clear();
    if (m_port.isOpen())
        m_port.clear(QSerialPort::Input);
}

bool SerialComm::isOpen() const
{
    return m_port.isOpen();
}

qint64 SerialComm::write(const QByteArray &bytes)
{
    if (!m_port.isOpen())
        return -1;
    return m_port.write(bytes);
}

void SerialComm::onReadyRead()
{
    if (m_chunker.append(m_port.readAll()))
        m_ready.start();
    if (!m_chunker.isEmpty())
        m_gap.start(m_settings.readIntervalMs);
}

void SerialComm::deliver(bool atSilence)
{
    // A receiver may stop the port or discard input from inside receiveData; the changed session
    // ends this loop instead of emitting the bytes that followed.
    const quint32 session = m_session;
    while (session == m_session) {
        const QByteArray chunk = m_chunker.take(atSilence);
        if (chunk.isEmpty())
            break;
        emit receiveData(chunk);
    }
    // Bytes left over without a frame end keep the gap timer running, so they go out at silence.
    if (m_chunker.isEmpty() && session == m_session)
        m_gap.stop();
}

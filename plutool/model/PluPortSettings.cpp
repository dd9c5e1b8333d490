/*
 * Holds the port dialog's three choice lists and their indexes, turns the selected entries into
 * SerialComm settings, and steps through them for the link's search. refreshPorts and
 * dropFailedTypedPort keep ports and listedPorts in step, the latter telling system ports from
 * typed paths.
 */
#include "PluPortSettings.h"

#include <QSerialPortInfo>

// These names stay until refreshPorts finds ports; with baudIndex 3 the first try is com1 at 9600,
// 8N1.
PluPortSettings::PluPortSettings()
    : ports({QStringLiteral("com1"), QStringLiteral("com3"), QStringLiteral("com4"), QStringLiteral("com2")})
    , listedPorts(ports)
    , bauds({QStringLiteral("1200"), QStringLiteral("2400"), QStringLiteral("4800"), QStringLiteral("9600"),
             QStringLiteral("19200")})
    , dataFormats({QStringLiteral("8N1")})
{
}

QString PluPortSettings::at(const QStringList &list, int index)
{
    // An out-of-range index gives empty text, which commSettings turns into an empty port name and
    // baud 0.
    return index >= 0 && index < list.size() ? list.at(index) : QString();
}

QString PluPortSettings::portText() const { return at(ports, portIndex); }
QString PluPortSettings::baudText() const { return at(bauds, baudIndex); }
QString PluPortSettings::dataText() const { return at(dataFormats, dataIndex); }

QString PluPortSettings::statusText() const
{
    return portText() + QLatin1Char(',') + baudText() + QLatin1Char(',') + dataText();
}

void PluPortSettings::step()
{
    // With the single 8N1 format every call moves the baud rate: com1 at 19200 steps to com3 at
    // 1200, and 20 calls bring the default lists back to their start.
    if (dataIndex + 1 < dataFormats.size()) {
        ++dataIndex;
        return;
    }
    dataIndex = 0;
    if (baudIndex + 1 < bauds.size()) {
        ++baudIndex;
        return;
    }
    baudIndex = 0;
    if (portIndex + 1 < ports.size())
        ++portIndex;
    else
        portIndex = 0;
}

SerialComm::Settings PluPortSettings::commSettings() const
{
    SerialComm::Settings s;
    s.portName = portText();
    s.baudRate = baudText().toInt();
    const QString data = dataText();
    if (data == QLatin1String("8N1")) {
        s.byteSize = QSerialPort::Data8;
        s.parity = QSerialPort::NoParity;
    } else if (data == QLatin1String("7E1")) {
        s.byteSize = QSerialPort::Data7;
        s.parity = QSerialPort::EvenParity;
    } else {
        s.byteSize = QSerialPort::Data7;
        s.parity = QSerialPort::OddParity;
    }
    s.stopBits = QSerialPort::OneStop;
    return s;
}

QStringList PluPortSettings::listSerialPorts()
{
    QStringList names;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names << info.portName();
    std::sort(names.begin(), names.end(),
        [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

void PluPortSettings::refreshPorts()
{
    const QStringList found = listSerialPorts();
    if (found.isEmpty())
        return;
    // Typed paths are lost here, and the index keeps its number rather than its port, going back
    // to 0 only when out of range.
    ports = found;
    listedPorts = found;
    if (portIndex >= ports.size())
        portIndex = 0;
}

bool PluPortSettings::dropFailedTypedPort()
{
    const QString name = portText();
    if (name.isEmpty() || listedPorts.contains(name))
        return false;
    // The entry after the dropped one moves into portIndex.
    ports.removeAt(portIndex);
    if (portIndex >= ports.size())
        portIndex = 0;
    return true;
}

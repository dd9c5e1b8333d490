#include "SerialPortList.h"

#include <QDir>
#include <QSerialPortInfo>

#include "SerialAddress.h"

bool SerialPortList::isPortName(const QString &name)
{
    if (name.isEmpty() || name.trimmed() != name)
        return false;
    const QString address = name + QStringLiteral("/9600");
    return SerialAddress::isSerial(address) && SerialAddress::portName(address) == name;
}

QStringList SerialPortList::inFolder(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    // The emulator publishes its ports as links to pseudo-terminals; a link
    // whose terminal is gone is listed too, as the library would try it.
    return QDir(folder).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList SerialPortList::available()
{
    QStringList names;
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports)
        names << info.portName();
    for (const QString &name : inFolder(qEnvironmentVariable("ZQSCALE_SERIAL_DIR"))) {
        if (!names.contains(name))
            names << name;
    }
    QStringList usable;
    for (const QString &name : names) {
        if (isPortName(name))
            usable << name;
    }
    return usable;
}

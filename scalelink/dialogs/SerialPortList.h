#pragma once
#include <QString>
#include <QStringList>

// The serial ports a scale can be reached on from here: the ports the system
// lists, then the names the scale library finds in its serial folder
// (ZQSCALE_SERIAL_DIR). Only names that make a serial address are offered.
class SerialPortList
{
public:
    static QStringList available();
    // Names in a serial folder, sorted; files and links, no folders.
    static QStringList inFolder(const QString &folder);
    // The name can stand before "/baud" in a scale address and be read back
    // as the same port.
    static bool isPortName(const QString &name);
};

#pragma once
#include <QString>

// Decides whether a scale address names a serial link and splits it.
// A serial address contains "COM" in any letter case, or begins with "tty" or
// "/dev/"; port name and baud rate stand before and after the first "/"
// (for "/dev/..." the first "/" after the device path's last component).
class SerialAddress
{
public:
    static bool isSerial(const QString &address);
    // Port part of a serial address ("COM3/9600" -> "COM3", "/dev/ttyS0/9600" -> "/dev/ttyS0").
    static QString portName(const QString &address);
    // Baud part ("COM3/9600" -> "9600"); empty when there is none.
    static QString baudText(const QString &address);
};

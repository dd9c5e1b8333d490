#include "SerialAddress.h"

namespace {
// Index of the "/" that separates port and baud rate, or -1.
int splitIndex(const QString &address)
{
    if (address.startsWith(QLatin1String("/dev/"))) {
        // A device path carries slashes of its own, so the baud rate is the
        // number after the last "/" ("/dev/ttyS0/9600", "/dev/pts/3/9600");
        // "/dev/pts/3" alone is a device without a baud rate.
        const int last = address.lastIndexOf(QLatin1Char('/'));
        bool numeric = false;
        address.mid(last + 1).toInt(&numeric);
        if (!numeric || address.left(last) == QLatin1String("/dev/pts") || last < 5)
            return -1;
        return last;
    }
    return address.indexOf(QLatin1Char('/'));
}
}

bool SerialAddress::isSerial(const QString &address)
{
    return address.contains(QLatin1String("COM"), Qt::CaseInsensitive)
        || address.startsWith(QLatin1String("tty"))
        || address.startsWith(QLatin1String("/dev/"));
}

QString SerialAddress::portName(const QString &address)
{
    const int i = splitIndex(address);
    return i < 0 ? address : address.left(i);
}

QString SerialAddress::baudText(const QString &address)
{
    const int i = splitIndex(address);
    return i < 0 ? QString() : address.mid(i + 1);
}

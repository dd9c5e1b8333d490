#pragma once
#include "SerialComm.h"

#include <QStringList>

// The three selections of the port dialog (port, baud rate, data format) with
// their lists. The link steps through them like an odometer while no scale
// answers, and opens the port with what they select.
class PluPortSettings
{
public:
    PluPortSettings();

    QStringList ports;
    // The ports the system lists (or the stand-in names when it lists none);
    // any other entry of ports is a path the user typed.
    QStringList listedPorts;
    QStringList bauds;
    QStringList dataFormats;
    int portIndex = 0;
    int baudIndex = 3;
    int dataIndex = 0;

    QString portText() const;
    QString baudText() const;
    QString dataText() const;
    // "port,baud,data" as the status bar shows it.
    QString statusText() const;

    // Data format first; a wrap moves the baud rate on, and its wrap the port.
    void step();

    SerialComm::Settings commSettings() const;

    // The machine's serial ports, sorted as text without regard to case.
    static QStringList listSerialPorts();
    // Replaces the port list with the machine's ports; keeps it when there are none.
    void refreshPorts();
    // After the selected port failed to open: a typed path is dropped, so the
    // stepping never walks into it again. True when it was dropped.
    bool dropFailedTypedPort();

private:
    static QString at(const QStringList &list, int index);
};

/*
 * Drives a PluEngine through a test host the way a serial link would. The constructor ticks the
 * timer until the link frame goes out. receive feeds scale bytes and ticks once more, and replies
 * builds the scale's answers for each command.
 */
#include "PluSession.h"

#include <QDateTime>

#include "PluFrames.h"
#include "PluScaleEmulator.h"

PluSession::PluSession(int command)
    : m_engine(&m_host)
    , m_command(command)
{
    // The engine was built with &m_host, and here the host is given the engine in return.
    m_host.engine = &m_engine;
    // The tenth tick while unlinked sends the link frame.
    for (int i = 0; i < 10; ++i)
        m_engine.Timer1Timer();
}

void PluSession::receive(const QByteArray &chunk)
{
    m_engine.Comm1ReceiveData(chunk);
    // The command is asked for once only, on the first chunk after the engine reports a link.
    if (!m_asked && m_engine.connected()) {
        m_asked = true;
        // The clock command sends a fixed date and time, the same on every run.
        if (m_command == 1)
            m_engine.menuUpLoadClick();
        else if (m_command == 2)
            m_engine.menuStartClick();
        else if (m_command == 3)
            m_engine.sendDateTime(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    }
    m_engine.Timer1Timer();
}

QList<QByteArray> PluSession::replies(int command)
{
    // Every command's replies start with the link answer.
    QList<QByteArray> bodies = {"LLQZ1000 15"};
    if (command == 1) {
        // Two fields, each padded to 20 characters, make 40 bytes, followed by the CRC of those 40
        // bytes in hex.
        const QByteArray names =
            QByteArray("SUNNY MARKET").leftJustified(20, ' ') + QByteArray("MAIN ST 5").leftJustified(20, ' ');
        bodies << names + PluFrames::Crc16Hex(names, 40) << PluScaleEmulator::uploadRecord(1, "APPLE", "FRESH", 3, 1, 1250, 0, 101)
               << PluScaleEmulator::uploadRecord(2, "PEAR", "", 0, 0, 300, 5, 102) << "N003" << "UE";
    } else if (command == 2) {
        bodies << "BD" << "DO" << "DA" << "DE";
    } else if (command == 3) {
        bodies << "T";
    }
    QList<QByteArray> frames;
    for (const QByteArray &body : bodies)
        frames << PluFrames::envelope(body);
    return frames;
}

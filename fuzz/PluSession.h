#pragma once
#include <QByteArray>
#include <QList>

#include "PluEngine.h"
#include "TestPluHost.h"

// The PLU sheet tool's engine after it sent its link frame, for the targets
// that feed it a scale's replies. Once linked it asks what the command
// names: 0 nothing, 1 an upload, 2 a download, 3 the clock.
class PluSession
{
public:
    explicit PluSession(int command);
    // Hands one chunk to the engine as the serial port does, then lets the
    // link timer tick once.
    void receive(const QByteArray &chunk);

    // The frames a scale answers the command with, in order, each in its
    // envelope.
    static QList<QByteArray> replies(int command);

private:
    TestPluHost m_host;
    PluEngine m_engine;
    int m_command;
    bool m_asked = false;
};

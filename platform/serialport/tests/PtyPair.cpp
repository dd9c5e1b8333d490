#include "PtyPair.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

PtyPair::PtyPair()
{
    // Lock files of serial ports are named after the link's file name, so the
    // names carry the process id to keep parallel test runs apart.
    const QString stem = QStringLiteral("pty%1").arg(QCoreApplication::applicationPid());
    static int serial = 0;
    ++serial;
    m_a = m_dir.filePath(QStringLiteral("%1x%2a").arg(stem).arg(serial));
    m_b = m_dir.filePath(QStringLiteral("%1x%2b").arg(stem).arg(serial));
    m_socat.setProgram(QStringLiteral("socat"));
    m_socat.setArguments({QStringLiteral("pty,raw,echo=0,link=") + m_a,
                          QStringLiteral("pty,raw,echo=0,link=") + m_b});
    m_socat.start();
    if (!m_socat.waitForStarted(5000))
        return;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        if (QFileInfo::exists(m_a) && QFileInfo::exists(m_b)) {
            m_ready = true;
            return;
        }
        QThread::msleep(10);
    }
}

PtyPair::~PtyPair()
{
    if (m_socat.state() != QProcess::NotRunning) {
        m_socat.terminate();
        if (!m_socat.waitForFinished(3000)) {
            m_socat.kill();
            m_socat.waitForFinished(3000);
        }
    }
}

#pragma once
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Two connected pseudo-terminals made by socat, for tests that need a serial
// line: what is written to one end is read from the other.
class PtyPair
{
public:
    PtyPair();
    ~PtyPair();
    // False when socat is missing or did not make the links in time.
    bool isReady() const { return m_ready; }
    QString endA() const { return m_a; }
    QString endB() const { return m_b; }

private:
    QTemporaryDir m_dir;
    QProcess m_socat;
    QString m_a;
    QString m_b;
    bool m_ready = false;
};

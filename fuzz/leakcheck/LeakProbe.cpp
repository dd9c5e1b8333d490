#include "LeakProbe.h"

#include <QCoreApplication>
#include <cstring>

namespace {
// Keeps the compiler from dropping the allocation; cleared at once so that
// nothing points at the block when the leak check runs.
char *volatile sink = nullptr;

void leak()
{
    char *block = new char[77];
    std::memset(block, 'L', 77);
    sink = block;
    sink = nullptr;
}
}

LeakProbe::LeakProbe(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &LeakProbe::leakInTimerSlot);
    connect(this, &LeakProbe::queued, this, &LeakProbe::leakInQueuedSlot, Qt::QueuedConnection);
}

bool LeakProbe::start(const QString &mode)
{
    if (mode == QLatin1String("timer"))
        m_timer.start(0);
    else if (mode == QLatin1String("queued"))
        emit queued();
    else if (mode == QLatin1String("none"))
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    else
        return false;
    return true;
}

void LeakProbe::leakInTimerSlot()
{
    leak();
    QCoreApplication::quit();
}

void LeakProbe::leakInQueuedSlot()
{
    leak();
    QCoreApplication::quit();
}

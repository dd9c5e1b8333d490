#pragma once
// What the window benchmarks measure beside time: the memory an action adds
// at its peak and the longest the event loop went without turning.
#include "PeakMemory.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace BenchMeters {

using MemoryMeter = PeakMemory;

// The longest the event loop went without serving a 5 ms timer.
class StallMeter
{
public:
    StallMeter()
    {
        m_clock.start();
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, m_clock.nsecsElapsed() - m_last);
            m_last = m_clock.nsecsElapsed();
        });
        m_timer.start(5);
    }
    double longestMs() const { return m_longest / 1e6; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// Runs the event loop until `done` holds.
inline void waitFor(const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done())
            loop.quit();
    });
    poll.start(1);
    if (!done())
        loop.exec();
}

// Runs the action from the event loop, so a stall meter sees it; its time in ms.
inline double fromLoop(const std::function<void()> &action)
{
    QElapsedTimer clock;
    double ms = 0;
    bool done = false;
    QTimer::singleShot(0, [&] {
        clock.start();
        action();
        ms = clock.nsecsElapsed() / 1e6;
        done = true;
    });
    waitFor([&] { return done; });
    return ms;
}

} // namespace BenchMeters

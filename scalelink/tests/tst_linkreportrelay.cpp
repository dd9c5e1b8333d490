#include <QElapsedTimer>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <thread>

#include "LinkReportRelay.h"
#include "StepType.h"

// Reports made on another thread reach the relay's thread in order, with
// progress folded and handed over at a pace set by time, not by reports.
class TestLinkReportRelay : public QObject
{
    Q_OBJECT
    struct Seen {
        bool isProgress;
        int first;
        int second;
        QString text;
    };
    QList<Seen> m_seen;

    void listen(LinkReportRelay &relay)
    {
        m_seen.clear();
        connect(&relay, &LinkReportRelay::progress, this,
            [this](int cur, int total) { m_seen.append({true, cur, total, QString()}); });
        connect(&relay, &LinkReportRelay::stepResult, this,
            [this](int result, int step) { m_seen.append({false, result, step, QString()}); });
        connect(&relay, &LinkReportRelay::status, this,
            [this](bool isError, const QString &text) { m_seen.append({false, isError, -1, text}); });
    }
    bool seenStep(int result, int step) const
    {
        for (const Seen &s : m_seen) {
            if (!s.isProgress && s.first == result && s.second == step)
                return true;
        }
        return false;
    }

private slots:
    // Three steps of different sizes from a worker thread: every step report
    // arrives, in order, and the progress shown just before a step's end is
    // that step's full count.
    void stepsInOrderWithTheirLastCount()
    {
        LinkReportRelay relay;
        listen(relay);
        static const int sizes[] = {5000, 20000, 7};
        std::thread worker([&relay] {
            for (int step = 0; step < 3; ++step) {
                relay.takeStepResult(StepBegun, step);
                relay.takeTotal(sizes[step]);
                for (int i = 1; i <= sizes[step]; ++i)
                    relay.takeCurrent(i);
                relay.takeStepResult(StepEnded, step);
            }
        });
        worker.join();
        QTRY_VERIFY(seenStep(StepEnded, 2));

        QList<Seen> steps;
        for (const Seen &s : qAsConst(m_seen)) {
            if (!s.isProgress)
                steps.append(s);
        }
        QCOMPARE(steps.size(), 6);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(steps.at(i).first, i % 2 ? int(StepEnded) : int(StepBegun));
            QCOMPARE(steps.at(i).second, i / 2);
        }
        for (int i = 1; i < m_seen.size(); ++i) {
            const Seen &s = m_seen.at(i);
            if (s.isProgress || s.first != StepEnded)
                continue;
            const Seen &before = m_seen.at(i - 1);
            QVERIFY(before.isProgress);
            QCOMPARE(before.first, sizes[s.second]);
            QCOMPARE(before.second, sizes[s.second]);
        }
    }

    // Progress made far faster than a slow receiver can show it: what is
    // shown grows with the time taken, never with the number of reports.
    void progressPacedByTime()
    {
        LinkReportRelay relay;
        listen(relay);
        connect(&relay, &LinkReportRelay::progress, this, [] { QThread::msleep(2); });
        constexpr int reports = 100000;
        std::atomic<bool> done {false};
        QElapsedTimer elapsed;
        elapsed.start();
        std::thread worker([&relay, &done] {
            relay.takeTotal(reports);
            for (int i = 1; i <= reports; ++i) {
                relay.takeCurrent(i);
                if (i % 200 == 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done && !m_seen.isEmpty() && m_seen.last().first == reports, 60000);
        worker.join();
        const qint64 ms = elapsed.elapsed();
        QVERIFY2(relay.progressDeliveries() <= ms / LinkReportRelay::ProgressIntervalMs + 3,
            qPrintable(QStringLiteral("%1 in %2 ms").arg(relay.progressDeliveries()).arg(ms)));
        QCOMPARE(relay.progressDeliveries(), m_seen.size());
        for (int i = 1; i < m_seen.size(); ++i)
            QVERIFY(m_seen.at(i).first > m_seen.at(i - 1).first);
    }

    // A step report or a status text is not held back by the progress
    // pace, and the progress made before it comes first; deliver() hands
    // over at once.
    void stepReportAtOnce()
    {
        LinkReportRelay relay;
        listen(relay);
        relay.takeTotal(10);
        relay.takeCurrent(3);
        relay.deliver();
        QCOMPARE(m_seen.size(), 1);
        relay.takeCurrent(4);
        relay.takeStatus(true, QStringLiteral("Download Plu Error: the scale closed the link"));
        relay.takeStepResult(StepFailed, StepPluUpdate);
        QCoreApplication::processEvents();
        QCOMPARE(m_seen.size(), 4);
        QVERIFY(m_seen.at(1).isProgress);
        QCOMPARE(m_seen.at(1).first, 4);
        QCOMPARE(m_seen.at(1).second, 10);
        QCOMPARE(m_seen.at(2).text, QStringLiteral("Download Plu Error: the scale closed the link"));
        QCOMPARE(m_seen.at(2).first, 1);
        QVERIFY(!m_seen.at(3).isProgress);
        QCOMPARE(m_seen.at(3).first, int(StepFailed));

        // A new run starts from nothing.
        relay.resetProgress();
        relay.takeTotal(2);
        relay.deliver();
        QCOMPARE(m_seen.last().first, 0);
        QCOMPARE(m_seen.last().second, 2);
    }
};

QTEST_MAIN(TestLinkReportRelay)
#include "tst_linkreportrelay.moc"

#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <deque>
#include <mutex>

class ZQCommucationProcess;

// Carries a link worker's progress, step reports and status texts to the
// thread that shows them, in the order they were made. Reports are taken on the thread
// that makes them (the worker, or a library callback on it) without waiting
// on the receiving thread; progress reports in a row fold into one, and
// progress alone is handed over at most once per ProgressIntervalMs. A step
// report or a status text is handed over at once, after the progress made
// before it.
//
// The relay lives on the receiving thread; its signals are emitted there.
class LinkReportRelay : public QObject
{
    Q_OBJECT
public:
    static constexpr int ProgressIntervalMs = 200;

    explicit LinkReportRelay(QObject *parent = nullptr);
    ~LinkReportRelay() override;

    // Takes the worker's progress, step reports and status texts on the
    // worker's thread.
    void listenTo(ZQCommucationProcess *worker);

    // Thread-safe: called where the report is made.
    void takeTotal(int total);
    void takeCurrent(int current);
    void takeStepResult(int result, int stepType);
    void takeStatus(bool isError, const QString &text);

    // On the relay's thread: hands over everything taken so far, now.
    void deliver();
    // The next progress starts from 0 of 0 (before a worker is started).
    void resetProgress();
    // How many times progress was handed over since the relay was made.
    int progressDeliveries() const { return m_progressDeliveries; }

signals:
    void progress(int current, int total);
    void stepResult(int result, int stepType);
    void status(bool isError, const QString &text);

private:
    struct Report {
        enum Kind { Progress, Step, Status } kind;
        int first;
        int second;
        QString text;
    };
    // Queues a step report or status text; wakes the receiver unless a wake is pending.
    void takeReport(Report report);
    // Sets the count and queues progress with the latest values.
    void takeProgress(int LinkReportRelay::*value, int reported);
    // Under the lock: queues progress; true when a wake is to be posted.
    bool queueProgress();
    void wake();

    std::mutex m_mutex;
    std::deque<Report> m_reports;
    int m_current = 0;
    int m_total = 0;
    bool m_wakePending = false;
    bool m_timerArmed = false;
    // Used on the relay's thread only.
    QTimer m_timer;
    QElapsedTimer m_sinceProgress;
    int m_progressDeliveries = 0;
};

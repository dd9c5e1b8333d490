#include "LinkReportRelay.h"

#include "ZQCommucationProcess.h"

LinkReportRelay::LinkReportRelay(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    // A coarse timer may fire early, which would show progress more often.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &LinkReportRelay::deliver);
}

LinkReportRelay::~LinkReportRelay() = default;

void LinkReportRelay::listenTo(ZQCommucationProcess *worker)
{
    connect(worker, &ZQCommucationProcess::updateTotalPackage, this, &LinkReportRelay::takeTotal, Qt::DirectConnection);
    connect(worker, &ZQCommucationProcess::updateCurPackage, this, &LinkReportRelay::takeCurrent, Qt::DirectConnection);
    connect(worker, &ZQCommucationProcess::updateStatusResult, this, &LinkReportRelay::takeStepResult,
        Qt::DirectConnection);
    connect(worker, &ZQCommucationProcess::updateStatus, this, &LinkReportRelay::takeStatus, Qt::DirectConnection);
}

bool LinkReportRelay::queueProgress()
{
    if (!m_reports.empty() && m_reports.back().kind == Report::Progress) {
        m_reports.back().first = m_current;
        m_reports.back().second = m_total;
    } else {
        m_reports.push_back({Report::Progress, m_current, m_total, QString()});
    }
    // While the timer is armed it hands the progress over; no wake is needed.
    if (m_wakePending || m_timerArmed)
        return false;
    m_wakePending = true;
    return true;
}

void LinkReportRelay::takeProgress(int LinkReportRelay::*value, int reported)
{
    bool post;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        this->*value = reported;
        post = queueProgress();
    }
    if (post)
        QMetaObject::invokeMethod(this, &LinkReportRelay::wake, Qt::QueuedConnection);
}

void LinkReportRelay::takeTotal(int total)
{
    takeProgress(&LinkReportRelay::m_total, total);
}

void LinkReportRelay::takeCurrent(int current)
{
    takeProgress(&LinkReportRelay::m_current, current);
}

void LinkReportRelay::takeStepResult(int result, int stepType)
{
    takeReport({Report::Step, result, stepType, QString()});
}

void LinkReportRelay::takeStatus(bool isError, const QString &text)
{
    takeReport({Report::Status, isError, 0, text});
}

void LinkReportRelay::takeReport(Report report)
{
    bool post = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reports.push_back(std::move(report));
        if (!m_wakePending) {
            m_wakePending = true;
            post = true;
        }
    }
    if (post)
        QMetaObject::invokeMethod(this, &LinkReportRelay::wake, Qt::QueuedConnection);
}

void LinkReportRelay::wake()
{
    int wait = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_wakePending = false;
        if (m_reports.empty())
            return;
        // Progress alone waits for its turn; the timer then hands over
        // whatever has arrived by then.
        const bool progressOnly = m_reports.size() == 1 && m_reports.front().kind == Report::Progress;
        if (progressOnly && m_sinceProgress.isValid() && m_sinceProgress.elapsed() < ProgressIntervalMs) {
            if (m_timerArmed)
                return;
            m_timerArmed = true;
            wait = ProgressIntervalMs - int(m_sinceProgress.elapsed());
        }
    }
    if (wait > 0)
        m_timer.start(wait);
    else
        deliver();
}

void LinkReportRelay::deliver()
{
    m_timer.stop();
    // What arrives meanwhile waits for its own turn (its taker has posted a
    // wake); taken here, a worker faster than the receivers would keep
    // this loop going. One report at a time: a receiver that turns the
    // event loop may make this run again, and the order still holds.
    size_t count;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_timerArmed = false;
        count = m_reports.size();
    }
    for (; count > 0; --count) {
        Report report;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_reports.empty())
                return;
            report = m_reports.front();
            m_reports.pop_front();
        }
        switch (report.kind) {
        case Report::Progress:
            m_sinceProgress.start();
            ++m_progressDeliveries;
            emit progress(report.first, report.second);
            break;
        case Report::Step:
            emit stepResult(report.first, report.second);
            break;
        case Report::Status:
            emit status(report.first != 0, report.text);
            break;
        }
    }
}

void LinkReportRelay::resetProgress()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_current = 0;
    m_total = 0;
}

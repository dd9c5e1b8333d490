// The automatic schedule: a 1-second tick turns the schedule settings into
// job codes in the task queue, a 500 ms pump hands them to the batch runner.
#include "MainWindow.h"
#include "SalesDatabase.h"

#include "HotkeyFile.h"
#include "ScaleListModel.h"
#include "StepType.h"
#include "ZQConfig.h"
#include "ZQtestconnectionDialog.h"

namespace {
// A tick that comes later than this after the previous one only catches a
// daily time in its own second: a clock set forward or a wake from sleep
// does not start yesterday's or an hours-old job.
constexpr qint64 kMaxCatchUpMs = 5 * 60 * 1000;

// One cyclic task: counts ticks, queues when the limit is reached.
bool countTick(int &counter, int limit)
{
    ++counter;
    if (counter >= limit) {
        counter = 0;
        return true;
    }
    return false;
}
}

void MainWindow::setScheduleClock(std::function<QDateTime()> clock)
{
    m_scheduleClock = std::move(clock);
    m_lastScheduleTick = QDateTime();
}

bool MainWindow::queueTask(int job)
{
    QMutexLocker lock(&m_taskMutex);
    if (m_taskQueue.contains(job))
        return false;
    m_taskQueue.append(job);
    return true;
}

void MainWindow::queueScheduled(int job)
{
    if (!queueTask(job) || !m_batchRunner)
        return;
    // The job waits its turn; the log of the batch it waits for, or of its
    // own batch when a single-scale job holds a link, says so.
    QString running;
    if (m_batchRunner->isBatchActive())
        running = jobName(m_batchRunner->jobType());
    else if (m_singleScaleJobRunning)
        running = tr("a job on one scale");
    else if (m_fontCreationRunning)
        running = tr("the font creation");
    if (!running.isEmpty())
        m_batchRunner->note(tr("Scheduled \"%1\" waits until \"%2\" has ended").arg(jobName(job), running));
}

QList<int> MainWindow::queuedTasks()
{
    QMutexLocker lock(&m_taskMutex);
    return m_taskQueue;
}

bool MainWindow::dailyTimeReached(const QString &timeText, const QDateTime &now) const
{
    const QTime time = QTime::fromString(timeText, QStringLiteral("hh:mm"));
    if (!time.isValid())
        return false;
    // Ticks are not exact: the time counts when it fell between the previous
    // tick and this one (today or, just past midnight, yesterday), so a tick
    // that skips its second misses nothing and two ticks in it queue once.
    const QDateTime last = m_lastScheduleTick;
    if (last.isValid() && last < now && last.msecsTo(now) <= kMaxCatchUpMs) {
        for (const QDate &day : {now.date(), now.date().addDays(-1)}) {
            const QDateTime moment(day, time, now.timeSpec());
            if (last < moment && moment <= now)
                return true;
        }
        return false;
    }
    return time.hour() == now.time().hour() && time.minute() == now.time().minute() && now.time().second() == 0;
}

void MainWindow::resetPluUpdateBaselines()
{
    for (int row = 0; row < ScaleListModel::RowCount && row < m_pluUpdateFiles.size(); ++row)
        m_pluUpdateFiles[row] = QFileInfo(HotkeyFile::pathInWorkDir(appWorkDir,
            m_scaleModel->cellText(row, ScaleListModel::ColPluUpdateFile)));
}

// A baseline takes its file's modification time the first time it is
// compared (QFileInfo caches it then), so a file that changed while its row
// was unchecked, or before a scale list was opened, queues nothing.
bool MainWindow::watchPluUpdateFiles()
{
    bool changed = false;
    for (int row = 0; row < ScaleListModel::RowCount && row < m_pluUpdateFiles.size(); ++row) {
        const QStandardItem *check = m_scaleModel->item(row, ScaleListModel::ColSelected);
        if (!check)
            continue;
        const QString name = m_scaleModel->cellText(row, ScaleListModel::ColPluUpdateFile);
        QFileInfo info(HotkeyFile::pathInWorkDir(appWorkDir, name));
        if (check->checkState() != Qt::Checked) {
            m_pluUpdateFiles[row] = info;
            continue;
        }
        if (!info.exists() || name.isEmpty()) {
            m_pluUpdateFiles[row] = info;
            continue;
        }
        QFileInfo &baseline = m_pluUpdateFiles[row];
        if (baseline.absoluteFilePath() == info.absoluteFilePath()) {
            if (baseline.lastModified() != info.lastModified()) {
                baseline = info;
                changed = true;
            }
        } else {
            baseline = info;
            changed = true;
        }
    }
    return changed;
}

void MainWindow::on_AutoUpdateTimer()
{
    const QDateTime now = m_scheduleClock ? m_scheduleClock() : QDateTime::currentDateTime();

    if (ZQConfig::isCycUploadSales()) {
        if (countTick(m_scheduleSeconds[0], ZQConfig::cycUploadInterval() * 60))
            queueScheduled(StepSalesUpload);
    } else if (ZQConfig::isUploadSales() && dailyTimeReached(ZQConfig::uploadSalesTime(), now)) {
        queueScheduled(StepSalesUpload);
    } else {
        m_scheduleSeconds[0] = 0;
    }

    if (ZQConfig::isCycUpdatePrice()) {
        if (countTick(m_scheduleSeconds[1], ZQConfig::cycUpdatePriceMin() * 60 + ZQConfig::cycUpdatePriceSec()))
            queueScheduled(StepPriceUpdate);
    } else if (ZQConfig::isUpdatePrice() && dailyTimeReached(ZQConfig::updatePriceTime(), now)) {
        queueScheduled(StepPriceUpdate);
    } else {
        m_scheduleSeconds[1] = 0;
    }

    if (ZQConfig::isCycDownloadPLU()) {
        if (countTick(m_scheduleSeconds[2], ZQConfig::cycDownloadPLUInterval() * 60))
            queueScheduled(StepPluDownload);
    } else if (ZQConfig::isDownloadPLU() && dailyTimeReached(ZQConfig::downloadPluTime(), now)) {
        queueScheduled(StepPluDownload);
    } else {
        m_scheduleSeconds[2] = 0;
    }

    if (ZQConfig::isAutoUpdatePLU()) {
        if (watchPluUpdateFiles())
            queueScheduled(StepPluUpdate);
    } else if (ZQConfig::isCycUpdatePLU()) {
        if (countTick(m_scheduleSeconds[3], ZQConfig::cycUpdatePLUMin() * 60 + ZQConfig::cycUpdatePLUSec()))
            queueScheduled(StepPluUpdate);
    } else if (ZQConfig::isUpdatePLU() && dailyTimeReached(ZQConfig::updatePluTime(), now)) {
        queueScheduled(StepPluUpdate);
    } else {
        m_scheduleSeconds[3] = 0;
        resetPluUpdateBaselines();
    }

    m_lastScheduleTick = now;
}

void MainWindow::on_StartUpdateTimer()
{
    // One link at a time: no batch while a single-scale job or a font
    // creation holds a worker of its own.
    if (m_taskQueue.isEmpty() || !m_batchRunner || m_batchRunner->isBatchActive() || isSingleJobOrFontRunning())
        return;
    // A scheduled sales upload waits while the sales database is prepared.
    if (m_taskQueue.first() == StepSalesUpload && SalesDatabase::isPreparing())
        return;
    int job;
    {
        QMutexLocker lock(&m_taskMutex);
        job = m_taskQueue.takeFirst();
    }
    if (startBatch(job))
        m_batchRunner->show();
}

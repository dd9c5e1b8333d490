// Menu commands that run one job on every checked scale through the batch runner.
#include "MainWindow.h"

#include "MainWindowForm.h"
#include "Prompt.h"
#include "StepType.h"
#include "ZQtestconnectionDialog.h"

// Gives each job the text of the menu action that starts it, so warnings name it as the menus do.
// The three function-setting and password jobs have no action here and get fixed text, and any
// other code reads "job N", for example "job 99". Every case that sets no action returns, so the
// action is never null at the final line.
QString MainWindow::jobName(int job) const
{
    const QAction *action = nullptr;
    switch (job) {
    case StepSalesUpload: action = m_ui->actionUpload_sales_records; break;
    case StepLink: action = m_ui->actionScale_connection_test; break;
    case StepPluUpdate: action = m_ui->actionUpdate_plu; break;
    case StepPriceUpdate: action = m_ui->actionUpdate_Price; break;
    case StepPluDownload: action = m_ui->actionDownload_plu; break;
    case StepHotkeys: action = m_ui->actionDownload_hotkey; break;
    case StepDownloadAll: action = m_ui->actionDownload_data; break;
    case StepFirmwareUpgrade: action = m_ui->actionFirmware_upgrade; break;
    case StepParamsUp: return tr("Upload (scale function settings)");
    case StepParamsDown: return tr("Download (scale function settings)");
    case StepVendorPasswords: return tr("Download (cashier passwords)");
    default: return tr("job %1").arg(job);
    }
    return action->text();
}

// Returns false when there is no runner or its batch is not active. Otherwise it names both the
// asked command and the running one, taken from the runner's own job type, and returns true.
bool MainWindow::refuseWhileBatchRuns(const QString &asked)
{
    if (!m_batchRunner || !m_batchRunner->isBatchActive())
        return false;
    // The main window is hidden while the runner shows: the box needs no parent.
    Prompt::warning(nullptr, tr("Warning"),
        tr("\"%1\" cannot start now: \"%2\" is running on the scales. Give it again when that has ended.")
            .arg(asked, jobName(m_batchRunner->jobType())));
    return true;
}

// Checks come before anything is set on the runner, so a refused command leaves the running
// batch's job and firmware file untouched. The result is the runner's start(), so callers show the
// runner only on a real start.
bool MainWindow::startBatch(int job, const QString &firmwareFile)
{
    if (!m_batchRunner || refuseWhileBatchRuns(jobName(job)))
        return false;
    // The records a scale hands over would find no database to take them.
    if (job == StepSalesUpload && refuseWhileDatabasePrepares(jobName(job)))
        return false;
    m_batchRunner->setJobType(job);
    m_batchRunner->setCommType(1);
    // Only the upgrade passes a firmware file; the other jobs never set one here.
    if (job == StepFirmwareUpgrade)
        m_batchRunner->setFirmwareFile(firmwareFile);
    return m_batchRunner->start();
}

bool MainWindow::startAskedBatch(int job, const QString &firmwareFile)
{
    // The edit is committed even when startBatch then refuses.
    commitTableEdit();
    return startBatch(job, firmwareFile);
}

void MainWindow::on_actionUpload_sales_records_triggered()
{
    // A running upload reads the department list: it is not reloaded under it.
    if (refuseWhileBatchRuns(jobName(StepSalesUpload)))
        return;
    loadDeptSet();
    if (startAskedBatch(StepSalesUpload))
        m_batchRunner->show();
}

// This and the handlers below show the runner only after a successful start; a refusal has already
// said why.
void MainWindow::on_actionScale_connection_test_triggered()
{
    if (startAskedBatch(StepLink))
        m_batchRunner->show();
}

void MainWindow::on_actionUpdate_plu_triggered()
{
    if (startAskedBatch(StepPluUpdate))
        m_batchRunner->show();
}

void MainWindow::on_actionUpdate_Price_triggered()
{
    if (startAskedBatch(StepPriceUpdate))
        m_batchRunner->show();
}

void MainWindow::on_actionDownload_plu_triggered()
{
    if (startAskedBatch(StepPluDownload))
        m_batchRunner->show();
}

void MainWindow::on_actionDownload_hotkey_triggered()
{
    if (startAskedBatch(StepHotkeys))
        m_batchRunner->show();
}

// Commands that choose a scale's link and run one job on one scale.
#include "MainWindow.h"

#include "LabelRecords.h"
#include "Prompt.h"
#include "SalesDatabase.h"
#include "ScaleListModel.h"
#include "StepType.h"
#include "UploadDownDlg.h"
#include "ZQCommunicationConfig.h"
#include "ZQConfig.h"

namespace {
// Group "Comm" lives in the program's settings store.
void useProgramStore()
{
    ZQCommunicationConfig::setStore({
        [](const QString &group, const QString &key, const QVariant &defaultValue) {
            return appConfig ? appConfig->value(group, key, defaultValue) : defaultValue;
        },
        [](const QString &group, const QString &key, const QVariant &value) {
            if (appConfig)
                appConfig->setValue(group, key, value);
        },
        [](QString *why) { return !appConfig || appConfig->commit(why); },
    });
}
}

bool MainWindow::runSingleScaleJob(int job, bool *settingsTaken)
{
    if (settingsTaken)
        *settingsTaken = false;
    // A scale serves one link at a time, and the batch may be serving the
    // very scale this job would link to.
    if (refuseWhileBatchRuns(jobName(job)))
        return false;
    useProgramStore();
    ZQCommunicationConfig dialog;
    dialog.setMode(job);
    dialog.setTransferRunner([this, settingsTaken](const QString &address, const QString &portOrBaud, int commType, int mode) {
        if (refuseWhileBatchRuns(jobName(mode)))
            return int(QDialog::Rejected);
        UploadDownDlg::Prepare prepare;
        if (mode == StepVendorPasswords) {
            // The rows belong to this thread's connection: read them here and
            // hand the worker a copy before it starts. Without the database,
            // or with a table that cannot be read (locked, damaged), there
            // are no rows to send: said, and nothing sent.
            QJsonArray rows;
            QSqlError error;
            if (!SalesDatabase::openIfClosed(m_database)
                || !ZQCommucationProcess::readVendorPasswords(m_database, &rows, &error)) {
                Prompt::warning(nullptr, tr("Warning"), SalesDatabase::unreadableText(m_database, error));
                return int(QDialog::Rejected);
            }
            prepare = [rows](ZQCommucationProcess &worker) { worker.setVendorPasswords(rows); };
        }
        UploadDownDlg transfer(address, portOrBaud, commType, mode, nullptr, prepare);
        const int result = transfer.exec();
        if (settingsTaken && transfer.worker() && transfer.worker()->settingsTaken())
            *settingsTaken = true;
        return result;
    });
    // The schedule's pump starts no batch while this job may hold a link.
    m_singleScaleJobRunning = true;
    const bool accepted = dialog.exec() == QDialog::Accepted;
    m_singleScaleJobRunning = false;
    if (accepted)
        Prompt::information(nullptr, tr("Info"), tr("Communication End"), QMessageBox::Ok);
    return true;
}

void MainWindow::on_actionSet_communication_port_triggered()
{
    useProgramStore();
    ZQCommunicationConfig dialog;
    dialog.exec();
}

// A double click on an address cell edits the address in the dialog.
void MainWindow::editAddressCell(const QModelIndex &index)
{
    useProgramStore();
    ZQCommunicationConfig dialog;
    dialog.setMode(ZQCommunicationConfig::ConnectionTextMode);
    dialog.setConnectionString(index.data().toString());
    if (dialog.exec() == QDialog::Accepted)
        m_scaleModel->setData(index, dialog.connectionString());
}

SettingsStore *MainWindow::settings() const
{
    return appConfig;
}

int MainWindow::exchangeRate() const
{
    return ZQConfig::exchangeRate();
}

bool MainWindow::labelWeightUnit() const
{
    return printWeightUnit;
}

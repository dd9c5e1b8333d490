// Menu commands that open a dialog for one use.
#include "MainWindow.h"

#include "FirmwareFile.h"
#include "MainWindowForm.h"
#include "Prompt.h"
#include "SaleDetailQueryDialog.h"
#include "SetpwdDialog.h"
#include "StepType.h"
#include "ZQAboutDialog.h"
#include "ZQCashier_passwordDialog.h"
#include "ZQConfig.h"
#include "ZQtestconnectionDialog.h"

QString MainWindow::aboutText(const QString &key, const QString &defaultValue)
{
    // Reads the "Version" group of the settings when they exist; without them the text comes from
    // ZQAboutDialog's own source with the same key and default.
    if (appConfig)
        return appConfig->stringValue(QStringLiteral("Version"), key, defaultValue);
    return ZQAboutDialog::programFileText(key, defaultValue);
}

void MainWindow::on_actionAbout_triggered()
{
    ZQAboutDialog dialog(nullptr, ZQAboutDialog::Manager, &MainWindow::aboutText);
    dialog.exec();
}

void MainWindow::on_actionSale_detail_query_triggered()
{
    // This dialog, like the cashier-password one below, waits while the sales database prepares;
    // the system-password dialog does not check.
    if (refuseWhileDatabasePrepares(m_ui->actionSale_detail_query->text()))
        return;
    SaleDetailQueryDialog dialog;
    dialog.exec();
}

void MainWindow::on_actionChange_system_password_triggered()
{
    SetpwdDialog dialog;
    dialog.exec();
}

void MainWindow::on_actionCashier_password_setting_triggered()
{
    if (refuseWhileDatabasePrepares(m_ui->actionCashier_password_setting->text()))
        return;
    ZQCashier_passwordDialog dialog;
    dialog.exec();
}

void MainWindow::on_actionFirmware_upgrade_triggered()
{
    // Refused before the file dialog, so no file is chosen for nothing. startBatch checks again
    // for a batch the schedule started while the dialog was open.
    if (refuseWhileBatchRuns(jobName(StepFirmwareUpgrade)))
        return;
    const QString file = Prompt::openFileName(this, tr("Select File"), QString(), tr("Files (*.Hex)"));
    if (file.isEmpty())
        return;
    // The library would send any file to every checked scale.
    const QString problem = FirmwareFile::problemText(file);
    // A non-empty problem text stops the command before any scale is linked.
    if (!problem.isEmpty()) {
        Prompt::warning(this, tr("Warning"), problem);
        return;
    }
    if (startAskedBatch(StepFirmwareUpgrade, file))
        m_batchRunner->show();
}

// Menu and tool-bar commands of the main window, and the schedule's timers.
#include "MainWindow.h"

#include <QApplication>

#include "ScaleListModel.h"
#include "ZQtestconnectionDialog.h"

void MainWindow::on_TABLEVW_SHOW_doubleClicked(const QModelIndex &index)
{
    if (index.column() == ScaleListModel::ColHotkeyFile)
        openHotkeyCell(index);
}

void MainWindow::on_actionExit_triggered()
{
    qApp->quit();
}

void MainWindow::on_actionAbout_triggered() {}
void MainWindow::on_actionSet_communication_port_triggered() {}
void MainWindow::on_actionScale_set_function_triggered() {}
void MainWindow::on_actionFirmware_upgrade_triggered() {}
void MainWindow::on_actionSale_detail_query_triggered() {}
void MainWindow::on_actionLabel_editor_triggered() {}
void MainWindow::on_actionPlU_manager_triggered() {}
void MainWindow::on_actionChange_system_password_triggered() {}
void MainWindow::on_actionCashier_password_setting_triggered() {}
void MainWindow::runSingleScaleJob(int) {}
void MainWindow::on_AutoUpdateTimer() {}
void MainWindow::on_StartUpdateTimer() {}

void MainWindow::on_actionUpload_sales_records_triggered()
{
    loadDeptSet();
    startBatch(14);
}

void MainWindow::on_actionScale_connection_test_triggered()
{
    startBatch(15);
}

void MainWindow::on_actionUpdate_plu_triggered()
{
    startBatch(3);
}

void MainWindow::on_actionUpdate_Price_triggered()
{
    startBatch(16);
}

void MainWindow::on_actionDownload_plu_triggered()
{
    startBatch(4);
}

void MainWindow::on_actionDownload_hotkey_triggered()
{
    startBatch(8);
}

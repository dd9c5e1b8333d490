// Menu and tool-bar commands of the main window, and the schedule's timers.
#include "MainWindow.h"

#include <QApplication>

#include "ScaleListModel.h"
#include "ZQtestconnectionDialog.h"

void MainWindow::on_actionExit_triggered()
{
    qApp->quit();
}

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

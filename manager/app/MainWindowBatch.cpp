// Menu commands that run one job on every checked scale through the batch runner.
#include "MainWindow.h"

#include "StepType.h"
#include "ZQtestconnectionDialog.h"

void MainWindow::startBatch(int job)
{
    m_batchRunner->setJobType(job);
    m_batchRunner->setCommType(1);
    m_batchRunner->start();
    m_batchRunner->show();
}

void MainWindow::on_actionUpload_sales_records_triggered()
{
    loadDeptSet();
    startBatch(StepSalesUpload);
}

void MainWindow::on_actionScale_connection_test_triggered()
{
    startBatch(StepLink);
}

void MainWindow::on_actionUpdate_plu_triggered()
{
    startBatch(StepPluUpdate);
}

void MainWindow::on_actionUpdate_Price_triggered()
{
    startBatch(StepPriceUpdate);
}

void MainWindow::on_actionDownload_plu_triggered()
{
    startBatch(StepPluDownload);
}

void MainWindow::on_actionDownload_hotkey_triggered()
{
    startBatch(StepHotkeys);
}

// The main window's sales database.
#include "MainWindow.h"
#include "SalesDatabase.h"

void MainWindow::initSalesDatabase()
{
    SalesDatabase::init(m_database);
}

void MainWindow::openDatabaseIfClosed()
{
    SalesDatabase::openIfClosed(m_database);
}

void MainWindow::applyHotkeyFunDetail(QStringList &list)
{
    SalesDatabase::applyHotkeyFunDetail(m_database, list);
}

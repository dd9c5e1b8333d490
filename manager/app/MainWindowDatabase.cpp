// The main window's sales database.
#include "MainWindow.h"

void MainWindow::initSalesDatabase() {}

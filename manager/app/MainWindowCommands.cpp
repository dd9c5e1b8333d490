// Menu and tool-bar commands of the main window.
#include "MainWindow.h"

#include <QApplication>

#include "ScaleListModel.h"

void MainWindow::on_actionExit_triggered()
{
    qApp->quit();
}


// The scale function settings command of the main window.
#include "MainWindow.h"

#include "Scalefunsetting.h"

void MainWindow::on_actionScale_set_function_triggered()
{
    Scalefunsetting dialog;
    dialog.exec();
}

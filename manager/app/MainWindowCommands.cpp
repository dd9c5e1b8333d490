// Menu and tool-bar commands of the main window.
#include "MainWindow.h"

#include "ScaleListModel.h"

// The same way out as the window's close button: the save question first,
// then what closing stores. Closing the last window ends the event loop.
void MainWindow::on_actionExit_triggered()
{
    close();
}


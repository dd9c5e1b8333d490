// The editor's About box.
#include "MainWindow.h"

#include "ZQAboutDialog.h"

void MainWindow::onActionAbout()
{
    ZQAboutDialog dialog(nullptr, ZQAboutDialog::LabelEditor);
    dialog.exec();
}

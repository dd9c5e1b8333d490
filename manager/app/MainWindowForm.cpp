/*
 * Builds the manager main window's widgets, actions, menus and toolbar in code and gives each one
 * the object name its slot is matched by. setupUi makes every action once, parented to the window,
 * then places the same action objects in the menus and on the toolbar, so triggering, enabling or
 * checking one acts in both places. The central area is a horizontal splitter with the table view
 * first and the list view second. setupUi must run before retranslateUi, which dereferences every
 * pointer it sets; slots are connected only at the end, after every named object exists.
 */
#include "MainWindowForm.h"
#include "IconSet.h"
#include "MenuBarKeys.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QIcon>

namespace {
// Creates an action owned by the window so the window's child search for slot connection finds it;
// with no icon path it gets no icon and shows only its text.
QAction *makeAction(QMainWindow *w, const char *name, const char *icon = nullptr)
{
    auto *a = new QAction(w);
    a->setObjectName(QLatin1String(name));
    if (icon)
        a->setIcon(IconSet::icon(QLatin1String(icon)));
    return a;
}
// Menus are owned by the bar, which the window owns, so they are deleted with the window.
QMenu *makeMenu(QMenuBar *bar, const char *name)
{
    auto *m = new QMenu(bar);
    m->setObjectName(QLatin1String(name));
    return m;
}
}

void MainWindowForm::setupUi(QMainWindow *w)
{
    // A name the caller already set is kept; only an unnamed window becomes "MainWindow".
    if (w->objectName().isEmpty())
        w->setObjectName(QStringLiteral("MainWindow"));
    // Initial size in pixels; later layout or saved geometry can change it.
    w->resize(1166, 840);
    w->setWindowIcon(IconSet::icon(QStringLiteral("Images/WJB1000.ico")));

    actionNew = makeAction(w, "actionNew", "Images/NewBtn.bmp");
    actionOpen = makeAction(w, "actionOpen", "Images/OpenBtn.bmp");
    actionSave = makeAction(w, "actionSave", "Images/SaveBtn.bmp");
    actionSave_As = makeAction(w, "actionSave_As");
    actionPreferences = makeAction(w, "actionPreferences", "Images/PreferencesBtn.bmp");
    actionScale_set_function = makeAction(w, "actionScale_set_function", "Images/SetFunBtn.bmp");
    actionFont = makeAction(w, "actionFont");
    actionExit = makeAction(w, "actionExit", "Images/ExitButton.bmp");
    actionSet_communication_port = makeAction(w, "actionSet_communication_port", "Images/CommBtn.bmp");
    actionScale_connection_test = makeAction(w, "actionScale_connection_test", "Images/Testbtn.bmp");
    actionFirmware_upgrade = makeAction(w, "actionFirmware_upgrade");
    actionDownload_data = makeAction(w, "actionDownload_data", "Images/DownloadBtn.bmp");
    actionDownload_plu = makeAction(w, "actionDownload_plu");
    actionDownload_hotkey = makeAction(w, "actionDownload_hotkey");
    actionUpdate_plu = makeAction(w, "actionUpdate_plu");
    actionUpdate_Price = makeAction(w, "actionUpdate_Price");
    actionUpload_sales_records = makeAction(w, "actionUpload_sales_records");
    actionSale_detail_query = makeAction(w, "actionSale_detail_query");
    actionAbout = makeAction(w, "actionAbout");
    actionLabel_editor = makeAction(w, "actionLabel_editor", "Images/LabelBtn.bmp");
    actionPlU_manager = makeAction(w, "actionPlU_manager", "Images/PLUBtn.bmp");
    actionChange_system_password = makeAction(w, "actionChange_system_password");
    actionCashier_password_setting = makeAction(w, "actionCashier_password_setting");

    centralWidget = new QWidget(w);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    gridLayout = new QGridLayout(centralWidget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    splitter = new QSplitter(Qt::Horizontal, centralWidget);
    splitter->setObjectName(QStringLiteral("splitter"));
    TABLEVW_SHOW = new QTableView(splitter);
    TABLEVW_SHOW->setObjectName(QStringLiteral("TABLEVW_SHOW"));
    // Lets header sections shrink down to 25 pixels when columns are resized.
    TABLEVW_SHOW->horizontalHeader()->setMinimumSectionSize(25);
    listView = new QListView(splitter);
    listView->setObjectName(QStringLiteral("listView"));
    listView->setMinimumWidth(100);
    // Fixed resize mode keeps the list's item layout unchanged when the splitter resizes the view.
    listView->setResizeMode(QListView::Fixed);
    splitter->addWidget(TABLEVW_SHOW);
    splitter->addWidget(listView);
    gridLayout->addWidget(splitter, 0, 0);
    w->setCentralWidget(centralWidget);

    menuBar = new QMenuBar(w);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuFile = makeMenu(menuBar, "menuFile");
    menuNetwork_communication = makeMenu(menuBar, "menuNetwork_communication");
    menuDownload_update = makeMenu(menuBar, "menuDownload_update");
    menuReport = makeMenu(menuBar, "menuReport");
    menuProgram = makeMenu(menuBar, "menuProgram");
    menuOther = makeMenu(menuBar, "menuOther");
    menuHelp = makeMenu(menuBar, "menuHelp");
    w->setMenuBar(menuBar);
    mainToolBar = new QToolBar(w);
    mainToolBar->setObjectName(QStringLiteral("mainToolBar"));
    w->addToolBar(Qt::TopToolBarArea, mainToolBar);
    statusBar = new QStatusBar(w);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    w->setStatusBar(statusBar);

    // The menu bar shows the menus in the order of this list.
    for (QMenu *m : {menuFile, menuNetwork_communication, menuDownload_update, menuReport, menuProgram,
             menuOther, menuHelp})
        menuBar->addAction(m->menuAction());
    // Separators split each menu into groups; the File menu's last separator sits after Exit.
    menuFile->addActions({actionNew, actionOpen, actionSave, actionSave_As});
    menuFile->addSeparator();
    menuFile->addActions({actionPreferences, actionScale_set_function, actionChange_system_password});
    menuFile->addSeparator();
    menuFile->addActions({actionFont, actionExit});
    menuFile->addSeparator();
    menuNetwork_communication->addActions(
        {actionSet_communication_port, actionScale_connection_test, actionFirmware_upgrade});
    menuDownload_update->addActions({actionDownload_data, actionDownload_plu, actionDownload_hotkey});
    menuDownload_update->addSeparator();
    menuDownload_update->addActions({actionUpdate_plu, actionUpdate_Price});
    menuDownload_update->addSeparator();
    menuDownload_update->addAction(actionUpload_sales_records);
    menuReport->addAction(actionSale_detail_query);
    menuProgram->addActions({actionLabel_editor, actionPlU_manager});
    menuOther->addAction(actionCashier_password_setting);
    menuHelp->addAction(actionAbout);

    // These entries are the same objects as in the menus, so a slot connected to an action fires
    // from either place.
    mainToolBar->addActions({actionNew, actionOpen, actionSave, actionPreferences, actionSet_communication_port});
    mainToolBar->addSeparator();
    mainToolBar->addActions({actionScale_connection_test, actionDownload_data});
    mainToolBar->addSeparator();
    mainToolBar->addAction(actionScale_set_function);
    mainToolBar->addSeparator();
    mainToolBar->addActions({actionLabel_editor, actionPlU_manager, actionExit});

    MenuBarKeys::install(w);
    retranslateUi(w);
    // Connects each on_<objectName>_<signal> slot of the window to the child object of that name;
    // an action renamed above loses its slot with no compile error.
    QMetaObject::connectSlotsByName(w);
}

// Sets only texts, titles and shortcuts, so it can be called again to refresh them after the
// installed translation changes; texts are looked up in the MainWindow context declared in the
// header.
void MainWindowForm::retranslateUi(QMainWindow *w)
{
    w->setWindowTitle(tr("MainWindow"));
    actionNew->setText(tr("New"));
    // The shortcut text goes through tr so a translation can choose another key; QKeySequence
    // reads it as portable text, so "Ctrl+N" stays Ctrl+N on each platform.
    actionNew->setShortcut(QKeySequence(tr("Ctrl+N")));
    actionOpen->setText(tr("Open"));
    actionOpen->setShortcut(QKeySequence(tr("Ctrl+O")));
    actionSave->setText(tr("Save"));
    actionSave->setShortcut(QKeySequence(tr("Ctrl+S")));
    actionSave_As->setText(tr("Save As"));
    // Left unchanged, this text is shown in lower case.
    actionPreferences->setText(tr("preferences"));
    actionScale_set_function->setText(tr("Scale set function"));
    actionFont->setText(tr("Font"));
    actionExit->setText(tr("Exit"));
    actionSet_communication_port->setText(tr("Set communication port"));
    actionScale_connection_test->setText(tr("Scale connection test"));
    actionFirmware_upgrade->setText(tr("Firmware upgrade"));
    actionDownload_data->setText(tr("Download data"));
    actionDownload_plu->setText(tr("Download plu"));
    actionDownload_hotkey->setText(tr("Download hotkey"));
    actionUpdate_plu->setText(tr("Update plu"));
    actionUpdate_Price->setText(tr("Update Price"));
    actionUpload_sales_records->setText(tr("Upload sales records"));
    actionSale_detail_query->setText(tr("Sale detail query"));
    actionAbout->setText(tr("About"));
    actionLabel_editor->setText(tr("Label editor"));
    actionPlU_manager->setText(tr("PLU manager"));
    actionChange_system_password->setText(tr("Change system password"));
    actionCashier_password_setting->setText(tr("Cashier password setting"));
    // The ampersand marks the following letter as the menu's mnemonic, so Alt+F opens File.
    menuFile->setTitle(tr("&File"));
    menuNetwork_communication->setTitle(tr("&Communication"));
    menuDownload_update->setTitle(tr("&Download update"));
    menuReport->setTitle(tr("&Report"));
    menuProgram->setTitle(tr("&Program"));
    menuOther->setTitle(tr("&Other"));
    menuHelp->setTitle(tr("&Help"));
}

#pragma once
#include <QCoreApplication>
#include <QAction>
#include <QGridLayout>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>

// The manager main window's form, built in code with the object names the
// window's slots are connected by.
class MainWindowForm
{
    // The window's texts, looked up where the window looks them up.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    QAction *actionNew, *actionOpen, *actionSave, *actionSave_As, *actionPreferences,
        *actionScale_set_function, *actionFont, *actionExit, *actionSet_communication_port,
        *actionScale_connection_test, *actionFirmware_upgrade, *actionDownload_data, *actionDownload_plu,
        *actionDownload_hotkey, *actionUpdate_plu, *actionUpdate_Price, *actionUpload_sales_records,
        *actionSale_detail_query, *actionAbout, *actionLabel_editor, *actionPlU_manager,
        *actionChange_system_password, *actionCashier_password_setting;
    QWidget *centralWidget;
    QGridLayout *gridLayout;
    QSplitter *splitter;
    QTableView *TABLEVW_SHOW;
    QListView *listView;
    QMenuBar *menuBar;
    QMenu *menuFile, *menuNetwork_communication, *menuDownload_update, *menuReport, *menuProgram,
        *menuOther, *menuHelp;
    QToolBar *mainToolBar;
    QStatusBar *statusBar;

    void setupUi(QMainWindow *window);
    void retranslateUi(QMainWindow *window);
};

/*
 * Declares the form that the main label-editor window fills in: raw pointers to its actions,
 * central widgets, property frame, menus, tool bars and status bar, plus the two entry points
 * setupUi and retranslateUi. The private create helpers split that build into actions, the central
 * area, the property frame, and menus with tool bars. Only the createPropertyFrame helper takes no
 * window, so whatever parent it gives its widgets has to come from members already set.
 * Ui::MainWindow at the end only renames the form so a window can hold it under the usual
 * namespace.
 */
#pragma once
#include <QCoreApplication>

// Forward declarations are enough because only pointers are stored; a file that dereferences a
// member must include that class's own header. QCoreApplication is included for the
// Q_DECLARE_TR_FUNCTIONS macro.
class QAction;
class QComboBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QMainWindow;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QSpacerItem;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QWidget;
class ZQLabelGraphicsView;

// The editor window's form: builds, names and labels every action, menu, tool
// bar and widget. It owns nothing; the window's parent tree does.
class Ui_MainWindow
{
    // The window's texts, looked up where the window looks them up.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    // None of these pointers has an initializer, so each holds an indeterminate value until the
    // form assigns it, and nothing may read them before setupUi has run.
    QAction *actionNew;
    QAction *actionOpen;
    QAction *actionSave;
    QAction *actionSave_as;
    QAction *actionResize;
    QAction *actionExit;
    QAction *actionBarcode;
    QAction *actionName;
    QAction *actionUint_Price;
    QAction *actionWeight;
    QAction *actionPrice;
    QAction *actionValid_Date;
    QAction *actionPackage_Date;
    QAction *actionMessage1;
    QAction *actionMessage2;
    QAction *actionLFCode;
    QAction *actionHead;
    QAction *actionBottom;
    QAction *actionRebate;
    QAction *actionValid_Time;
    QAction *actionPackage_Time;
    QAction *actionShelf_life;
    QAction *actionfacture_Date;
    QAction *actionClerk_No;
    QAction *actionNet_wight;
    QAction *actionProduction_date;
    QAction *actionTrace_image;
    QAction *actionComponent_panel;
    QAction *actionComponent_property;
    QAction *actionPaint_tool;
    QAction *actionPaint_property;
    QAction *actionDownload_label;
    QAction *actionUpload_label;
    QAction *actionAbout;
    QAction *actionUintPriceRebate;
    QAction *actionCode;
    QAction *actionTraceability_Code;
    QAction *actionSale_number;
    QAction *actionSale_Date;
    QAction *actionTare;
    QAction *actionGross_weight;
    QAction *actionInfortep;
    QAction *actionPage_Number;
    QAction *actionNetWeight;
    QAction *actionBold;
    QAction *actionItalic;
    QAction *actionUnderLine;
    QAction *actionBackground_color;
    QAction *actionSelect_Tool;
    QAction *actionPen;
    QAction *actionText;
    QAction *actionLine;
    QAction *actionRectangle;
    QAction *actionRectangleFill;
    QAction *actionRoundedRectangle;
    QAction *actionRoundedRectangleFill;
    QAction *actionEllipse;
    QAction *actionEllipseFill;
    QAction *actionUndo;
    QAction *actionRedo;
    QAction *actionCopy;
    QAction *actionCut;
    QAction *actionPaste;
    QAction *actionPaste_form;
    QAction *actionEraser;
    QAction *actionRemove;
    QAction *actionSelectBlock;
    QAction *actionSupName;
    QAction *actionSupAddress;
    QAction *actionSupTele;
    QAction *actionCDName;
    QAction *actionPL;
    QAction *actionCCFS;
    QAction *actionWJY;
    QAction *actionUNIT;
    QAction *actionSYFS;

    // Widgets of the window body; they follow the same rule as the actions above and stay unset
    // until built.
    QWidget *centralWidget;
    QGridLayout *gridLayout;
    QHBoxLayout *horizontalLayout;
    QPushButton *BackgroundBtn;
    QPushButton *ComponentBtn;
    QTabWidget *tabWidget;
    QWidget *Background;
    QWidget *Component;
    QSpacerItem *horizontalSpacer;
    QHBoxLayout *horizontalLayout_2;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    // The label editing surface; its type is only forward declared here, so code calling its
    // methods includes ZQLabelGraphicsView.h itself.
    ZQLabelGraphicsView *graphicsView;
    // The property panel with its position, size, direction, format and font controls; it is the
    // part createPropertyFrame builds.
    QFrame *frame;
    QGridLayout *gridLayout_2;
    QPushButton *QRCodeConfigBtn;
    QComboBox *PrintDirectList;
    QLabel *PrintDirectLabel;
    QComboBox *PropertyNameList;
    QLineEdit *LeftPosEdit;
    QLabel *LeftPosLabel;
    QLineEdit *TopPosEdit;
    QLabel *TopPosLabel;
    QComboBox *BarcodeSizeList;
    QLabel *SizeLabel;
    QComboBox *DirctionList;
    QLabel *DirctionLabel;
    QComboBox *BarcodeFormatList;
    QLabel *FormatLabel;
    QLineEdit *WidthEdit;
    QLabel *RowLabel;
    QComboBox *RowPropList;
    QLabel *ColumnLabel;
    QComboBox *fontStyleList;
    QLabel *fontStyleLabel;
    QListWidget *fontsListWidget;

    QMenuBar *menuBar;
    QMenu *menu;
    QMenu *menuComponent;
    QMenu *menuEdit;
    QMenu *menuView;
    QMenu *menuCommunicate;
    QMenu *menuDraw;
    QMenu *menuHelp;
    QToolBar *mainToolBar;
    QToolBar *toolBar;
    QToolBar *toolBar_2;
    QToolBar *ComponentToolBar;
    QStatusBar *statusBar;

    // Creates and wires every member declared above against the given window; it must run once
    // before any member pointer is used.
    void setupUi(QMainWindow *MainWindow);
    // Sets the visible texts through tr, which the macro above ties to the MainWindow translation
    // context.
    void retranslateUi(QMainWindow *MainWindow);

private:
    void createActions(QMainWindow *MainWindow);
    void createCentralWidget(QMainWindow *MainWindow);
    void createPropertyFrame();
    void createMenusAndToolBars(QMainWindow *MainWindow);
};

namespace Ui {
// Adds nothing to Ui_MainWindow, so both names refer to the same members.
class MainWindow : public Ui_MainWindow
{
};
}

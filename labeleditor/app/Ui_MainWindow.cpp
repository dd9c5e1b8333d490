/*
 * Builds the editor's main window in code: actions, a central area with a two-tab bar above a
 * scrolled label view and a property frame, then menus, tool bars and a status bar. Every action
 * comes from the single table kActions, whose entries name the Ui_MainWindow member to fill
 * through a pointer to member, together with its texts, shortcut, icon and tool tip. createActions
 * and retranslateUi both walk that table. setupUi runs the builders so that actions exist before
 * menus and bars take them, applies every text, fixes the property frame's width once its labels
 * hold text, and lets Qt connect slots by object name last.
 */
#include "Ui_MainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

#include "MenuBarKeys.h"

#include "IconSet.h"
#include "ZQLabelGraphicsView.h"

namespace {

// One row of kActions. member is the Ui_MainWindow field that createActions fills, and name
// becomes the object name that connectSlotsByName matches slots against. The three strings are
// untranslated source texts that retranslateUi passes through tr; a null shortcut, icon or tool
// tip leaves that property unset.
struct ActionSpec
{
    QAction *Ui_MainWindow::*member;
    const char *name;
    const char *text;
    const char *shortcut;
    bool checkable;
    const char *icon;
    const char *toolTip;
    bool hidden; // made disabled and hidden; nothing turns them on
};

// Texts, shortcuts and tool tips come marked for translation.
#define ACTION(m, text, shortcut, chk, icon, tip) { &Ui_MainWindow::m, #m, text, shortcut, chk, icon, tip, false }
// #m turns the member's own name into the object name, so the two always agree. A hidden action
// gets no shortcut and is not checkable, and createActions disables and hides it.
#define HIDDEN_ACTION(m, text, icon, tip) { &Ui_MainWindow::m, #m, text, nullptr, false, icon, tip, true }

// In the order the form creates them.
const ActionSpec kActions[] = {
    ACTION(actionNew, QT_TRANSLATE_NOOP("MainWindow", "New"),
        QT_TRANSLATE_NOOP("MainWindow", "Ctrl+N"), false, "Images/new.png", nullptr),
    ACTION(actionOpen, QT_TRANSLATE_NOOP("MainWindow", "Open"),
        QT_TRANSLATE_NOOP("MainWindow", "Ctrl+O"), false, "Images/open.png", nullptr),
    ACTION(actionSave, QT_TRANSLATE_NOOP("MainWindow", "Save"),
        QT_TRANSLATE_NOOP("MainWindow", "Ctrl+S"), false, "Images/save.png", nullptr),
    ACTION(actionSave_as, QT_TRANSLATE_NOOP("MainWindow", "Save as"),
        QT_TRANSLATE_NOOP("MainWindow", "Ctrl+Shift+S"), false, "Images/saveAll.png", nullptr),
    ACTION(actionResize, QT_TRANSLATE_NOOP("MainWindow", "Resize"),
        nullptr, false, nullptr, nullptr),
    ACTION(actionExit, QT_TRANSLATE_NOOP("MainWindow", "Exit"),
        nullptr, false, nullptr, nullptr),
    ACTION(actionBarcode, QT_TRANSLATE_NOOP("MainWindow", "Barcode"),
        nullptr, false, "Images/comp1.bmp", nullptr),
    ACTION(actionName, QT_TRANSLATE_NOOP("MainWindow", "Name"),
        nullptr, false, "Images/comp2.bmp", nullptr),
    ACTION(actionUint_Price, QT_TRANSLATE_NOOP("MainWindow", "Uint Price"),
        nullptr, false, "Images/comp3.bmp", nullptr),
    ACTION(actionWeight, QT_TRANSLATE_NOOP("MainWindow", "Weight"),
        nullptr, false, "Images/comp4.bmp", nullptr),
    ACTION(actionPrice, QT_TRANSLATE_NOOP("MainWindow", "Price"),
        nullptr, false, "Images/comp5.bmp", nullptr),
    ACTION(actionValid_Date, QT_TRANSLATE_NOOP("MainWindow", "Valid Date"),
        nullptr, false, "Images/comp6.bmp", nullptr),
    ACTION(actionPackage_Date, QT_TRANSLATE_NOOP("MainWindow", "Package Date"),
        nullptr, false, "Images/comp7.bmp", nullptr),
    ACTION(actionMessage1, QT_TRANSLATE_NOOP("MainWindow", "Message1"),
        nullptr, false, "Images/comp8.bmp", nullptr),
    ACTION(actionMessage2, QT_TRANSLATE_NOOP("MainWindow", "Message2"),
        nullptr, false, "Images/comp9.bmp", nullptr),
    ACTION(actionLFCode, QT_TRANSLATE_NOOP("MainWindow", "LFCode"),
        nullptr, false, "Images/comp10.bmp", nullptr),
    ACTION(actionHead, QT_TRANSLATE_NOOP("MainWindow", "Head"),
        nullptr, false, "Images/comp11.bmp", nullptr),
    ACTION(actionBottom, QT_TRANSLATE_NOOP("MainWindow", "Bottom"),
        nullptr, false, "Images/comp12.bmp", nullptr),
    ACTION(actionRebate, QT_TRANSLATE_NOOP("MainWindow", "Rebate"),
        nullptr, false, "Images/comp13.bmp", nullptr),
    ACTION(actionValid_Time, QT_TRANSLATE_NOOP("MainWindow", "Valid Time"),
        nullptr, false, "Images/ValidTime1.bmp", nullptr),
    ACTION(actionPackage_Time, QT_TRANSLATE_NOOP("MainWindow", "Package Time"),
        nullptr, false, "Images/package_time.bmp", nullptr),
    ACTION(actionShelf_life, QT_TRANSLATE_NOOP("MainWindow", "Shelf life"),
        nullptr, false, "Images/comp10.bmp", nullptr),
    ACTION(actionfacture_Date, QT_TRANSLATE_NOOP("MainWindow", "Manufacture Date"),
        nullptr, false, "Images/comp7.bmp", nullptr),
    ACTION(actionClerk_No, QT_TRANSLATE_NOOP("MainWindow", "Clerk No"),
        nullptr, false, "Images/ClerkNo.bmp", nullptr),
    ACTION(actionNet_wight, QT_TRANSLATE_NOOP("MainWindow", "Net-wight"),
        nullptr, false, nullptr, nullptr),
    ACTION(actionProduction_date, QT_TRANSLATE_NOOP("MainWindow", "Production date"),
        nullptr, false, "Images/ProductionDate.bmp", nullptr),
    ACTION(actionTrace_image, QT_TRANSLATE_NOOP("MainWindow", "QR Code"),
        nullptr, false, "Images/qrcodebmp.bmp", nullptr),
    ACTION(actionComponent_panel, QT_TRANSLATE_NOOP("MainWindow", "Component panel"),
        nullptr, true, nullptr, nullptr),
    ACTION(actionComponent_property, QT_TRANSLATE_NOOP("MainWindow", "Component property"),
        nullptr, true, nullptr, nullptr),
    ACTION(actionPaint_tool, QT_TRANSLATE_NOOP("MainWindow", "Paint tool"),
        nullptr, false, nullptr, nullptr),
    ACTION(actionPaint_property, QT_TRANSLATE_NOOP("MainWindow", "Paint property"),
        nullptr, false, nullptr, nullptr),
    ACTION(actionDownload_label, QT_TRANSLATE_NOOP("MainWindow", "Download label"),
        nullptr, false, "Images/DownloadBtn.bmp", nullptr),
    ACTION(actionUpload_label, QT_TRANSLATE_NOOP("MainWindow", "Upload label"),
        nullptr, false, "Images/UploadBtn.bmp", nullptr),
    ACTION(actionAbout, QT_TRANSLATE_NOOP("MainWindow", "About..."),
        nullptr, false, nullptr, nullptr),
    ACTION(actionUintPriceRebate, QT_TRANSLATE_NOOP("MainWindow", "UintPriceRebate"),
        nullptr, true, "Images/comp14.bmp", nullptr),
    ACTION(actionCode, QT_TRANSLATE_NOOP("MainWindow", "Code"),
        nullptr, true, "Images/comp15.bmp", nullptr),
    ACTION(actionTraceability_Code, QT_TRANSLATE_NOOP("MainWindow", "Traceability Code"),
        nullptr, true, "Images/comp23.bmp", nullptr),
    ACTION(actionSale_number, QT_TRANSLATE_NOOP("MainWindow", "Sale number"),
        nullptr, true, "Images/SalesNum.bmp", nullptr),
    ACTION(actionSale_Date, QT_TRANSLATE_NOOP("MainWindow", "Sale Date"),
        nullptr, true, "Images/SalesDate.bmp", nullptr),
    ACTION(actionTare, QT_TRANSLATE_NOOP("MainWindow", "Tare"),
        nullptr, true, "Images/comp16.bmp", QT_TRANSLATE_NOOP("MainWindow", "Tare")),
    ACTION(actionGross_weight, QT_TRANSLATE_NOOP("MainWindow", "Gross weight"),
        nullptr, true, "Images/Gross_weight.bmp", QT_TRANSLATE_NOOP("MainWindow", "Gross weight")),
    ACTION(actionInfortep, QT_TRANSLATE_NOOP("MainWindow", "Nutrition information"),
        nullptr, true, "Images/Nutrition_info.bmp", QT_TRANSLATE_NOOP("MainWindow", "Nutrition information")),
    ACTION(actionPage_Number, QT_TRANSLATE_NOOP("MainWindow", "Page Number"),
        nullptr, true, "Images/comp22.bmp", QT_TRANSLATE_NOOP("MainWindow", "Page Number")),
    ACTION(actionNetWeight, QT_TRANSLATE_NOOP("MainWindow", "Ice Content"),
        nullptr, true, "Images/Ice_Content.bmp", QT_TRANSLATE_NOOP("MainWindow", "Ice Content")),
    ACTION(actionBold, QT_TRANSLATE_NOOP("MainWindow", "Bold"),
        nullptr, true, "Images/textbold.png", QT_TRANSLATE_NOOP("MainWindow", "Bold")),
    ACTION(actionItalic, QT_TRANSLATE_NOOP("MainWindow", "Italic"),
        nullptr, true, "Images/textitalic.png", QT_TRANSLATE_NOOP("MainWindow", "Italic")),
    ACTION(actionUnderLine, QT_TRANSLATE_NOOP("MainWindow", "UnderLine"),
        nullptr, true, "Images/textunder.png", QT_TRANSLATE_NOOP("MainWindow", "UnderLine")),
    ACTION(actionBackground_color, QT_TRANSLATE_NOOP("MainWindow", "Background color"),
        nullptr, false, "Images/backgroundColor.png", QT_TRANSLATE_NOOP("MainWindow", "Fill")),
    ACTION(actionSelect_Tool, QT_TRANSLATE_NOOP("MainWindow", "Select Tool"),
        nullptr, true, "Images/Select.png", QT_TRANSLATE_NOOP("MainWindow", "Select")),
    ACTION(actionPen, QT_TRANSLATE_NOOP("MainWindow", "Pen"),
        nullptr, true, "Images/pen1.png", QT_TRANSLATE_NOOP("MainWindow", "Pen")),
    ACTION(actionText, QT_TRANSLATE_NOOP("MainWindow", "Text"),
        nullptr, true, "Images/55.bmp", nullptr),
    ACTION(actionLine, QT_TRANSLATE_NOOP("MainWindow", "Line"),
        nullptr, true, "Images/line.png", QT_TRANSLATE_NOOP("MainWindow", "Line")),
    ACTION(actionRectangle, QT_TRANSLATE_NOOP("MainWindow", "rectangle"),
        nullptr, true, "Images/rectangle.png", QT_TRANSLATE_NOOP("MainWindow", "rectangle")),
    ACTION(actionRectangleFill, QT_TRANSLATE_NOOP("MainWindow", "rectangleFill"),
        nullptr, true, "Images/rectangleFill.png", QT_TRANSLATE_NOOP("MainWindow", "Rectangle Fill")),
    ACTION(actionRoundedRectangle, QT_TRANSLATE_NOOP("MainWindow", "roundedReactangle"),
        nullptr, true, "Images/roundedReactangle.png", QT_TRANSLATE_NOOP("MainWindow", "rounded Reactangle")),
    ACTION(actionRoundedRectangleFill, QT_TRANSLATE_NOOP("MainWindow", "roundedRectangleFill"),
        nullptr, true, "Images/roundedReactangleFill.png", QT_TRANSLATE_NOOP("MainWindow", "roundedRectangleFill")),
    ACTION(actionEllipse, QT_TRANSLATE_NOOP("MainWindow", "ellipse"),
        nullptr, true, "Images/ellipse.png", QT_TRANSLATE_NOOP("MainWindow", "ellipse")),
    ACTION(actionEllipseFill, QT_TRANSLATE_NOOP("MainWindow", "ellipseFill"),
        nullptr, true, "Images/ellipseFill.png", QT_TRANSLATE_NOOP("MainWindow", "ellipse Fill")),
    ACTION(actionUndo, QT_TRANSLATE_NOOP("MainWindow", "Undo"),
        QT_TRANSLATE_NOOP("MainWindow", "Ctrl+Z"), false, "Images/undo.png", nullptr),
    ACTION(actionRedo, QT_TRANSLATE_NOOP("MainWindow", "Redo"),
        QT_TRANSLATE_NOOP("MainWindow", "Ctrl+Y"), false, "Images/redo.png", nullptr),
    ACTION(actionCopy, QT_TRANSLATE_NOOP("MainWindow", "Copy"),
        QT_TRANSLATE_NOOP("MainWindow", "Ctrl+C"), false, "Images/copy.png", nullptr),
    ACTION(actionCut, QT_TRANSLATE_NOOP("MainWindow", "Cut"),
        QT_TRANSLATE_NOOP("MainWindow", "Ctrl+X"), false, "Images/cut.png", nullptr),
    ACTION(actionPaste, QT_TRANSLATE_NOOP("MainWindow", "Paste"),
        QT_TRANSLATE_NOOP("MainWindow", "Ctrl+V"), false, "Images/paste.png", nullptr),
    ACTION(actionPaste_form, QT_TRANSLATE_NOOP("MainWindow", "Paste form"),
        nullptr, false, nullptr, nullptr),
    ACTION(actionEraser, QT_TRANSLATE_NOOP("MainWindow", "Eraser"),
        nullptr, true, "Images/eraser.png", QT_TRANSLATE_NOOP("MainWindow", "Eraser")),
    ACTION(actionRemove, QT_TRANSLATE_NOOP("MainWindow", "Remove"),
        nullptr, true, "Images/remove.png", QT_TRANSLATE_NOOP("MainWindow", "Remove")),
    ACTION(actionSelectBlock, QT_TRANSLATE_NOOP("MainWindow", "SelectBlock"),
        nullptr, true, "Images/SelectBlock.png", nullptr),
    HIDDEN_ACTION(actionSupName, QT_TRANSLATE_NOOP("MainWindow", "SupName"),
        "Images/SuperName.png", nullptr),
    HIDDEN_ACTION(actionSupAddress, QT_TRANSLATE_NOOP("MainWindow", "SupAddress"),
        "Images/SuperAddress.png", nullptr),
    HIDDEN_ACTION(actionSupTele, QT_TRANSLATE_NOOP("MainWindow", "SupTele"),
        "Images/SuperTel.png", nullptr),
    HIDDEN_ACTION(actionCDName, QT_TRANSLATE_NOOP("MainWindow", "CDName"),
        "Images/CDName.png", nullptr),
    HIDDEN_ACTION(actionPL, QT_TRANSLATE_NOOP("MainWindow", "PL"),
        "Images/PL.png", nullptr),
    HIDDEN_ACTION(actionCCFS, QT_TRANSLATE_NOOP("MainWindow", "CCFS"),
        "Images/CCFS.png", nullptr),
    HIDDEN_ACTION(actionWJY, QT_TRANSLATE_NOOP("MainWindow", "WJY"),
        "Images/ClerkNo.bmp", nullptr),
    HIDDEN_ACTION(actionUNIT, QT_TRANSLATE_NOOP("MainWindow", "UNIT"),
        "Images/Unit.png", nullptr),
    HIDDEN_ACTION(actionSYFS, QT_TRANSLATE_NOOP("MainWindow", "SYFS"),
        "Images/HeatAndEat.png", QT_TRANSLATE_NOOP("MainWindow", "SYFS")),
};

#undef ACTION
#undef HIDDEN_ACTION


// Turns the table's path into a QString and leaves the loading to IconSet. Icons are set only when
// actions and buttons are created; retranslateUi does not touch them.
QIcon iconFromFile(const char *path)
{
    return IconSet::icon(QString::fromUtf8(path));
}

// Sets both bold and weight 75. The property frame's labels use this font, so setupUi measures the
// frame with their bold texts.
QFont boldFont()
{
    QFont font;
    font.setBold(true);
    font.setWeight(75);
    return font;
}

// The minimum height is 25 with no floor on width, so the grid cell decides the width. A caller
// may raise the minimum afterwards, as is done for PrintDirectList.
QComboBox *makeCombo(QWidget *parent, const char *name)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QString::fromUtf8(name));
    combo->setMinimumSize(QSize(0, 25));
    return combo;
}

// Uses the same 25-pixel minimum height as makeCombo, so edits and lists in the property grid get
// the same minimum height.
QLineEdit *makeLineEdit(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromUtf8(name));
    edit->setMinimumSize(QSize(0, 25));
    return edit;
}

// Labels get no text here; retranslateUi sets it.
QLabel *makeLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setFont(boldFont());
    return label;
}

// Clearing first keeps a repeated retranslateUi from appending a second set of entries. The list
// then starts again at its first entry, so a choice made earlier is lost.
void refill(QComboBox *combo, const QStringList &items)
{
    combo->clear();
    combo->addItems(items);
}

} // namespace

void Ui_MainWindow::setupUi(QMainWindow *MainWindow)
{
    // An object name the window already has is kept; only an unnamed window becomes "MainWindow".
    if (MainWindow->objectName().isEmpty())
        MainWindow->setObjectName(QString::fromUtf8("MainWindow"));
    MainWindow->resize(1100, 760);

    // Actions come first because createMenusAndToolBars adds the QAction pointers that
    // createActions stores; before that call those members are not yet set.
    createActions(MainWindow);
    createCentralWidget(MainWindow);
    createMenusAndToolBars(MainWindow);

    // Texts go in before the frame is measured, so the width below counts the translated bold
    // labels.
    retranslateUi(MainWindow);
    // The property frame is 400 wide, or what its labels need in the font
    // in use once they hold their texts.
    const int frameWidth = qMax(400, frame->minimumSizeHint().width());
    // The frame's list asks for 380 pixels and its grid adds 11-pixel margins on both sides, so
    // the hint is at least 402. Equal minimum and maximum fix the frame's width, so any extra
    // window width goes to the scroll area.
    frame->setMinimumWidth(frameWidth);
    frame->setMaximumWidth(frameWidth);
    // The Background tab is current at start.
    tabWidget->setCurrentIndex(0);
    // Runs last, once every action and widget has its object name. Qt connects the window's slots
    // that are named after an object's name and signal, so renaming an action's table entry
    // changes which slot it reaches.
    QMetaObject::connectSlotsByName(MainWindow);
}

void Ui_MainWindow::createActions(QMainWindow *MainWindow)
{
    for (const ActionSpec &spec : kActions) {
        // Each action is parented to the window, which deletes it. The pointer is stored through
        // the table's member pointer, so each member must appear at most once in the table; a
        // later entry would replace the earlier one.
        auto *action = new QAction(MainWindow);
        action->setObjectName(QString::fromUtf8(spec.name));
        // The checked state belongs to the action, so a checkable tool shows the same state in
        // every menu and bar that holds it.
        action->setCheckable(spec.checkable);
        if (spec.icon)
            action->setIcon(iconFromFile(spec.icon));
        // Disabled, invisible actions are still added to the Component tool bar and, by the loop
        // at the end of createMenusAndToolBars, to the Component menu, where they take no room.
        if (spec.hidden) {
            action->setEnabled(false);
            action->setVisible(false);
        }
        this->*spec.member = action;
    }
}

void Ui_MainWindow::createCentralWidget(QMainWindow *MainWindow)
{
    // The grid has one column and two rows, with the button and tab row on top and the view and
    // property frame below. Spacing 0 puts them edge to edge inside 9-pixel margins.
    centralWidget = new QWidget(MainWindow);
    centralWidget->setObjectName(QString::fromUtf8("centralWidget"));
    gridLayout = new QGridLayout(centralWidget);
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(9, 9, 9, 9);
    gridLayout->setObjectName(QString::fromUtf8("gridLayout"));

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setSpacing(6);
    horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
    // Two buttons, fixed at 150 by 30, open the row; retranslateUi sets their texts.
    BackgroundBtn = new QPushButton(centralWidget);
    BackgroundBtn->setObjectName(QString::fromUtf8("BackgroundBtn"));
    BackgroundBtn->setFixedSize(QSize(150, 30));
    horizontalLayout->addWidget(BackgroundBtn);
    ComponentBtn = new QPushButton(centralWidget);
    ComponentBtn->setObjectName(QString::fromUtf8("ComponentBtn"));
    ComponentBtn->setFixedSize(QSize(150, 30));
    horizontalLayout->addWidget(ComponentBtn);

    tabWidget = new QTabWidget(centralWidget);
    tabWidget->setObjectName(QString::fromUtf8("tabWidget"));
    // 16777215 is Qt's largest widget size, so the width is free. The height stays at 31 until
    // retranslateUi raises it to what the tab bar needs.
    tabWidget->setMaximumSize(QSize(16777215, 31));
    QFont tabFont;
    tabFont.setPointSize(18);
    tabFont.setBold(true);
    tabFont.setWeight(75);
    tabWidget->setFont(tabFont);
    tabWidget->setTabShape(QTabWidget::Rounded);
    tabWidget->setIconSize(QSize(100, 100));
    tabWidget->setElideMode(Qt::ElideLeft);
    tabWidget->setUsesScrollButtons(true);
    // The pages have no parent until addTab takes them. A 0 by 0 maximum keeps them from taking
    // room, so the widget shows only its tab bar.
    Background = new QWidget();
    Background->setObjectName(QString::fromUtf8("Background"));
    Background->setMaximumSize(QSize(0, 0));
    tabWidget->addTab(Background, QString());
    Component = new QWidget();
    Component->setObjectName(QString::fromUtf8("Component"));
    Component->setMaximumSize(QSize(0, 0));
    tabWidget->addTab(Component, QString());
    horizontalLayout->addWidget(tabWidget);
    // The expanding spacer takes the row's spare width, which keeps the buttons and tabs at the
    // left.
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    gridLayout->addLayout(horizontalLayout, 0, 0, 1, 1);

    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setObjectName(QString::fromUtf8("horizontalLayout_2"));
    scrollArea = new QScrollArea(centralWidget);
    scrollArea->setObjectName(QString::fromUtf8("scrollArea"));
    // The scroll area is at least 600 wide and gets whatever width the fixed-width frame leaves.
    // With setWidgetResizable, the contents widget follows the viewport's size where it can.
    scrollArea->setMinimumSize(QSize(600, 0));
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QString::fromUtf8("scrollAreaWidgetContents"));
    // The view places itself at the contents' top-left corner and sizes itself to the label.
    graphicsView = new ZQLabelGraphicsView(scrollAreaWidgetContents);
    graphicsView->setObjectName(QString::fromUtf8("graphicsView"));
    // The view's own scroll bars are off, so scrolling is left to the surrounding scroll area.
    graphicsView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    graphicsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    graphicsView->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    scrollArea->setWidget(scrollAreaWidgetContents);
    horizontalLayout_2->addWidget(scrollArea);

    frame = new QFrame(centralWidget);
    frame->setObjectName(QString::fromUtf8("frame"));
    // 400 is only a starting value; setupUi later fixes the frame at the larger of 400 and what
    // its contents ask for.
    frame->setMinimumSize(QSize(400, 0));
    frame->setMaximumSize(QSize(400, 16777215));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    createPropertyFrame();
    horizontalLayout_2->addWidget(frame);
    gridLayout->addLayout(horizontalLayout_2, 1, 0, 1, 1);

    // The window takes ownership of the central widget and everything under it.
    MainWindow->setCentralWidget(centralWidget);
}

void Ui_MainWindow::createPropertyFrame()
{
    // The grid has four columns. Most rows put an input in columns 0 and 1 and its label in
    // columns 2 and 3, while the name list and the fonts list span all four.
    gridLayout_2 = new QGridLayout(frame);
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(11, 11, 11, 11);
    gridLayout_2->setObjectName(QString::fromUtf8("gridLayout_2"));

    // The width is fixed at 120, with a 40-pixel minimum height, so the button stays within column
    // 0 of the row it shares with the print-direction list.
    QRCodeConfigBtn = new QPushButton(frame);
    QRCodeConfigBtn->setObjectName(QString::fromUtf8("QRCodeConfigBtn"));
    QRCodeConfigBtn->setMinimumSize(QSize(120, 40));
    QRCodeConfigBtn->setMaximumSize(QSize(120, 16777215));
    QRCodeConfigBtn->setIcon(iconFromFile("Images/qrcodebmp.bmp"));
    gridLayout_2->addWidget(QRCodeConfigBtn, 0, 0, 1, 1);
    PrintDirectList = makeCombo(frame, "PrintDirectList");
    // Raised to 150 wide, above makeCombo's zero minimum width.
    PrintDirectList->setMinimumSize(QSize(150, 25));
    gridLayout_2->addWidget(PrintDirectList, 0, 1, 1, 2);
    PrintDirectLabel = makeLabel(frame, "PrintDirectLabel");
    gridLayout_2->addWidget(PrintDirectLabel, 0, 3, 1, 1);

    PropertyNameList = makeCombo(frame, "PropertyNameList");
    gridLayout_2->addWidget(PropertyNameList, 1, 0, 1, 4);

    LeftPosEdit = makeLineEdit(frame, "LeftPosEdit");
    gridLayout_2->addWidget(LeftPosEdit, 2, 0, 1, 2);
    LeftPosLabel = makeLabel(frame, "LeftPosLabel");
    gridLayout_2->addWidget(LeftPosLabel, 2, 2, 1, 2);

    TopPosEdit = makeLineEdit(frame, "TopPosEdit");
    gridLayout_2->addWidget(TopPosEdit, 3, 0, 1, 2);
    TopPosLabel = makeLabel(frame, "TopPosLabel");
    gridLayout_2->addWidget(TopPosLabel, 3, 2, 1, 2);

    BarcodeSizeList = makeCombo(frame, "BarcodeSizeList");
    gridLayout_2->addWidget(BarcodeSizeList, 4, 0, 1, 2);
    SizeLabel = makeLabel(frame, "SizeLabel");
    gridLayout_2->addWidget(SizeLabel, 4, 2, 1, 2);

    DirctionList = makeCombo(frame, "DirctionList");
    gridLayout_2->addWidget(DirctionList, 5, 0, 1, 2);
    DirctionLabel = makeLabel(frame, "DirctionLabel");
    gridLayout_2->addWidget(DirctionLabel, 5, 2, 1, 2);

    BarcodeFormatList = makeCombo(frame, "BarcodeFormatList");
    gridLayout_2->addWidget(BarcodeFormatList, 6, 0, 1, 2);
    FormatLabel = makeLabel(frame, "FormatLabel");
    gridLayout_2->addWidget(FormatLabel, 6, 2, 1, 2);

    WidthEdit = makeLineEdit(frame, "WidthEdit");
    gridLayout_2->addWidget(WidthEdit, 7, 0, 1, 2);
    RowLabel = makeLabel(frame, "RowLabel");
    gridLayout_2->addWidget(RowLabel, 7, 2, 1, 2);

    RowPropList = makeCombo(frame, "RowPropList");
    gridLayout_2->addWidget(RowPropList, 8, 0, 1, 2);
    ColumnLabel = makeLabel(frame, "ColumnLabel");
    gridLayout_2->addWidget(ColumnLabel, 8, 2, 1, 2);

    fontStyleList = makeCombo(frame, "fontStyleList");
    gridLayout_2->addWidget(fontStyleList, 9, 0, 1, 2);
    fontStyleLabel = makeLabel(frame, "fontStyleLabel");
    // This label spans only column 2, which leaves column 3 of row 9 empty.
    gridLayout_2->addWidget(fontStyleLabel, 9, 2, 1, 1);

    fontsListWidget = new QListWidget(frame);
    fontsListWidget->setObjectName(QString::fromUtf8("fontsListWidget"));
    // The 380 by 180 minimum sets a floor for the frame, and it is counted in the size hint that
    // setupUi reads.
    fontsListWidget->setMinimumSize(QSize(380, 180));
    gridLayout_2->addWidget(fontsListWidget, 10, 0, 1, 4);
}

void Ui_MainWindow::createMenusAndToolBars(QMainWindow *MainWindow)
{
    menuBar = new QMenuBar(MainWindow);
    menuBar->setObjectName(QString::fromUtf8("menuBar"));
    // Menus are parented to the menu bar but appear in it only through their menuAction, added
    // below in bar order.
    auto makeMenu = [this](const char *name) {
        auto *m = new QMenu(menuBar);
        m->setObjectName(QString::fromUtf8(name));
        return m;
    };
    menu = makeMenu("menu");
    menuComponent = makeMenu("menuComponent");
    menuEdit = makeMenu("menuEdit");
    menuView = makeMenu("menuView");
    menuCommunicate = makeMenu("menuCommunicate");
    menuDraw = makeMenu("menuDraw");
    menuHelp = makeMenu("menuHelp");
    MainWindow->setMenuBar(menuBar);

    // A break before a bar starts a new row in the top area. The four bars therefore stack as four
    // rows: the main bar, the text-style bar, the drawing-tools bar and the component bar.
    auto makeToolBar = [MainWindow](const char *name, bool breakBefore) {
        auto *bar = new QToolBar(MainWindow);
        bar->setObjectName(QString::fromUtf8(name));
        if (breakBefore)
            MainWindow->addToolBarBreak(Qt::TopToolBarArea);
        MainWindow->addToolBar(Qt::TopToolBarArea, bar);
        return bar;
    };
    mainToolBar = makeToolBar("mainToolBar", false);
    toolBar = makeToolBar("toolBar", true);
    toolBar_2 = makeToolBar("toolBar_2", true);
    ComponentToolBar = makeToolBar("ComponentToolBar", true);

    statusBar = new QStatusBar(MainWindow);
    statusBar->setObjectName(QString::fromUtf8("statusBar"));
    MainWindow->setStatusBar(statusBar);

    // In the menu bar, the menus appear in this order: File, Component, Edit, View, Communicate,
    // Draw, Help.
    menuBar->addAction(menu->menuAction());
    menuBar->addAction(menuComponent->menuAction());
    menuBar->addAction(menuEdit->menuAction());
    menuBar->addAction(menuView->menuAction());
    menuBar->addAction(menuCommunicate->menuAction());
    menuBar->addAction(menuDraw->menuAction());
    menuBar->addAction(menuHelp->menuAction());

    // An action placed in both a menu and a tool bar is one QAction, so its text, shortcut,
    // checked state and enabling change in both at once.
    menu->addActions({actionNew, actionOpen, actionSave, actionSave_as, actionResize, actionExit});
    // This list has 21 fields. It includes actionfacture_Date and actionNet_wight, which the
    // component bar does not hold.
    menuComponent->addActions({actionBarcode, actionName, actionUint_Price, actionWeight, actionPrice,
        actionValid_Date, actionPackage_Date, actionMessage1, actionMessage2, actionLFCode, actionHead,
        actionBottom, actionRebate, actionValid_Time, actionPackage_Time, actionShelf_life, actionfacture_Date,
        actionClerk_No, actionNet_wight, actionProduction_date, actionTrace_image});
    menuEdit->addActions({actionUndo, actionRedo, actionCopy, actionCut, actionPaste, actionPaste_form});
    menuView->addActions({actionComponent_panel, actionComponent_property, actionPaint_tool,
        actionPaint_property});
    menuCommunicate->addActions({actionDownload_label, actionUpload_label});
    menuHelp->addAction(actionAbout);

    // The main bar repeats New, Open and Save from File and the two transfer actions from
    // Communicate.
    mainToolBar->addActions({actionNew, actionOpen, actionSave, actionDownload_label, actionUpload_label});
    toolBar->addActions({actionBold, actionItalic, actionUnderLine, actionBackground_color});
    toolBar_2->addActions({actionSelect_Tool, actionEraser, actionPen, actionText, actionLine, actionRectangle,
        actionRectangleFill, actionRoundedRectangle, actionRoundedRectangleFill, actionEllipse,
        actionEllipseFill, actionSelectBlock, actionRemove});
    // The component bar holds 35 actions: 19 also in the Component menu list above, 7 more visible
    // fields and the 9 hidden ones.
    ComponentToolBar->addActions({actionBarcode, actionName, actionUint_Price, actionWeight, actionPrice,
        actionValid_Date, actionPackage_Date, actionMessage1, actionMessage2, actionLFCode, actionHead,
        actionBottom, actionRebate, actionUintPriceRebate, actionCode, actionTare, actionGross_weight,
        actionInfortep, actionPage_Number, actionValid_Time, actionPackage_Time, actionShelf_life,
        actionClerk_No, actionNetWeight, actionProduction_date, actionTrace_image, actionSupName,
        actionSupAddress, actionSupTele, actionCDName, actionPL, actionCCFS, actionWJY, actionUNIT,
        actionSYFS});

    // Every command of a tool bar is in a menu too, where the keyboard
    // reaches it: the drawing tools and text styles in Draw, the fields the
    // Component menu did not list after its own.
    menuDraw->addActions(toolBar_2->actions());
    // The separator divides the drawing tools from toolBar's four text-style actions.
    menuDraw->addSeparator();
    menuDraw->addActions(toolBar->actions());
    // apart records whether the separator is already in, so one separator goes before the first
    // added field, and none if nothing is added. Traced: actionBarcode is skipped as already
    // listed, actionUintPriceRebate gets the separator and is added, and the rest follow, 16 in
    // all, 9 of them hidden.
    bool apart = false;
    for (QAction *field : ComponentToolBar->actions()) {
        // contains is checked against the menu as it grows, so an action listed twice on the bar
        // is still added only once.
        if (menuComponent->actions().contains(field))
            continue;
        if (!apart)
            menuComponent->addSeparator();
        apart = true;
        menuComponent->addAction(field);
    }
    // Installed last, when every menu already holds its actions.
    MenuBarKeys::install(MainWindow);
}

void Ui_MainWindow::retranslateUi(QMainWindow *MainWindow)
{
    MainWindow->setWindowTitle(tr("MainWindow"));
    // Each pass reads every table text through tr again, so calling retranslateUi after a language
    // change replaces texts, shortcuts and tool tips. Icons and checkable flags stay as
    // createActions set them.
    for (const ActionSpec &spec : kActions) {
        QAction *action = this->*spec.member;
        action->setText(tr(spec.text));
        if (spec.shortcut)
            action->setShortcut(QKeySequence(tr(spec.shortcut)));
        if (spec.toolTip)
            action->setToolTip(tr(spec.toolTip));
    }

    BackgroundBtn->setText(tr("Background"));
    ComponentBtn->setText(tr("Component"));
    // Tabs are found by their page, so these calls work whatever order the tabs are in.
    tabWidget->setTabText(tabWidget->indexOf(Background), tr("Background"));
    tabWidget->setTabText(tabWidget->indexOf(Component), tr("Component"));
    // Its pages are empty: the bar takes the height its texts need.
    tabWidget->setMaximumHeight(qMax(31, tabWidget->tabBar()->sizeHint().height()));

    // setupUi fixes the frame's width from these texts only once, so a later retranslateUi with
    // longer texts does not widen the frame.
    QRCodeConfigBtn->setText(tr("Set qrcode"));
    PrintDirectLabel->setText(tr("PrintDirection"));
    LeftPosLabel->setText(tr("Left(mm)"));
    TopPosLabel->setText(tr("Top(mm)"));
    SizeLabel->setText(tr("Size"));
    DirctionLabel->setText(tr("Direction"));
    FormatLabel->setText(tr("Format"));
    RowLabel->setText(tr("Row"));
    ColumnLabel->setText(tr("Column"));
    fontStyleLabel->setText(tr("Font style"));

    // The entry order is the index order the property slots rely on.
    refill(PrintDirectList, {tr("Not Set"), tr("Auto"), tr("0"), tr("90"), tr("180"), tr("270")});
    // 1.00 sits first, and 0.75 and 0.50 come before 1.25, so index order is not size order.
    refill(BarcodeSizeList, {tr("1.00Height"), tr("0.75Height"), tr("0.50Height"), tr("1.25Height"),
        tr("1.50Height"), tr("1.75Height"), tr("2.00Height")});
    // There are three directions here against the print-direction list's six: index 0 is 0, index
    // 1 is 90 and index 2 is 270.
    refill(DirctionList, {tr("0"), tr("90"), tr("270")});
    refill(BarcodeFormatList, {tr("Ean-13"), tr("Int25")});
    // Sixteen entries are built with arg: in English, index 0 is "1 Line" and index 15 is "16
    // Line". The "MainWindow" context is the same one the table's marks use.
    QStringList rows;
    for (int i = 1; i <= 16; ++i)
        rows << QCoreApplication::translate("MainWindow", "%1 Line").arg(i);
    refill(RowPropList, rows);
    refill(fontStyleList, {tr("Normal"), tr("Bold")});

    // The & marks the letter that Alt combines with to open each menu. Communicate uses m, which
    // leaves Alt+C to Component.
    menu->setTitle(tr("&File"));
    menuComponent->setTitle(tr("&Component"));
    menuEdit->setTitle(tr("&Edit"));
    menuView->setTitle(tr("&View"));
    menuCommunicate->setTitle(tr("Co&mmunicate"));
    menuDraw->setTitle(tr("&Draw"));
    menuHelp->setTitle(tr("&Help"));
    // The tool bar titles are what the window's tool bar context menu lists; the component bar's
    // title reads toolBar_3.
    toolBar->setWindowTitle(tr("toolBar"));
    toolBar_2->setWindowTitle(tr("toolBar_2"));
    ComponentToolBar->setWindowTitle(tr("toolBar_3"));
}

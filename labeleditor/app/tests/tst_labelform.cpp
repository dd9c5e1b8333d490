/*
 * Builds the editor's main window form once with Ui_MainWindow::setupUi and checks it object by
 * object. A data table gives each action's text, shortcut, checkable flag, tool tip and hidden
 * state; other tests check the order of entries in each menu and tool bar, the layouts and sizes
 * of the central area and the property frame, and the items of each combo box. All test functions
 * share the one window made in initTestCase, so each reads the form as setupUi left it. Only the
 * last test, which calls retranslateUi again, changes it, so it must stay last. Lookups by object
 * name go through child, which logs a missing name before the caller's QVERIFY fails.
 */
#include <QTabBar>
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

#include "MenuKeys.h"
#include "Ui_MainWindow.h"
#include "ZQLabelGraphicsView.h"

namespace {

// Lists the object names of the entries of a menu bar, menu or tool bar, in order. An entry that
// opens a submenu is named by its menu, so the menu bar reads as "menu", "menuComponent" and so
// on. An entry with no object name, such as a separator, gives an empty string.
QStringList actionNames(const QList<QAction *> &actions)
{
    QStringList names;
    for (QAction *action : actions)
        names << (action->menu() ? action->menu()->objectName() : action->objectName());
    return names;
}

// Reads a combo box's item texts in index order, so a missing, extra or reordered item all fail
// the comparison against the expected list.
QStringList comboItems(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

} // namespace

// The editor form: every object by its name, text and place.
class TestLabelForm : public QObject
{
    Q_OBJECT

    QMainWindow *window = nullptr;
    // Holds pointers to every named object setupUi created; they stay valid while window lives,
    // that is until cleanupTestCase.
    Ui_MainWindow ui;

    // Looks an object up by name anywhere under the window, since findChild searches recursively.
    // On a miss it logs the name and returns null, so the caller's QVERIFY fails with that name
    // already in the log.
    template<typename T>
    T *child(const QString &name)
    {
        T *object = window->findChild<T *>(name);
        if (!object)
            qWarning("missing %s", qPrintable(name));
        return object;
    }

private slots:
    // The window is built once for the whole class rather than per test, so every test function
    // sees the same objects and any change one makes.
    void initTestCase()
    {
        window = new QMainWindow;
        ui.setupUi(window);
    }
    // Deleting the window also deletes every object setupUi parented to it, so the ui pointers
    // dangle from here on.
    void cleanupTestCase() { delete window; }

    // Checks the form's own object name, its default size of 1100 by 760 and its title.
    void window_()
    {
        QCOMPARE(window->objectName(), QString("MainWindow"));
        QCOMPARE(window->size(), QSize(1100, 760));
        QCOMPARE(window->windowTitle(), QString("MainWindow"));
    }

    // One row per action, keyed by the action's object name, because the data tag doubles as the
    // name the test looks up. The lambda's defaults keep most rows short: no shortcut, not
    // checkable, no tool tip to check and shown.
    void actions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<QString>("toolTip"); // empty: none of its own
        QTest::addColumn<bool>("hidden");
        auto row = [](const char *name, const char *text, const char *shortcut = "", bool chk = false,
                       const char *tip = "", bool hidden = false) {
            QTest::newRow(name) << QString(text) << QString(shortcut) << chk << QString(tip) << hidden;
        };
        row("actionNew", "New", "Ctrl+N");
        row("actionOpen", "Open", "Ctrl+O");
        row("actionSave", "Save", "Ctrl+S");
        row("actionSave_as", "Save as", "Ctrl+Shift+S");
        row("actionResize", "Resize");
        row("actionExit", "Exit");
        row("actionBarcode", "Barcode");
        row("actionName", "Name");
        row("actionUint_Price", "Uint Price");
        row("actionWeight", "Weight");
        row("actionPrice", "Price");
        row("actionValid_Date", "Valid Date");
        row("actionPackage_Date", "Package Date");
        row("actionMessage1", "Message1");
        row("actionMessage2", "Message2");
        row("actionLFCode", "LFCode");
        row("actionHead", "Head");
        row("actionBottom", "Bottom");
        row("actionRebate", "Rebate");
        row("actionValid_Time", "Valid Time");
        row("actionPackage_Time", "Package Time");
        row("actionShelf_life", "Shelf life");
        row("actionfacture_Date", "Manufacture Date");
        row("actionClerk_No", "Clerk No");
        row("actionNet_wight", "Net-wight");
        row("actionProduction_date", "Production date");
        row("actionTrace_image", "QR Code");
        // From here most rows are checkable; the view panels, the extra data fields and the
        // drawing tools toggle, while Background color does not.
        row("actionComponent_panel", "Component panel", "", true);
        row("actionComponent_property", "Component property", "", true);
        row("actionPaint_tool", "Paint tool");
        row("actionPaint_property", "Paint property");
        row("actionDownload_label", "Download label");
        row("actionUpload_label", "Upload label");
        row("actionAbout", "About...");
        row("actionUintPriceRebate", "UintPriceRebate", "", true);
        row("actionCode", "Code", "", true);
        row("actionTraceability_Code", "Traceability Code", "", true);
        row("actionSale_number", "Sale number", "", true);
        row("actionSale_Date", "Sale Date", "", true);
        row("actionTare", "Tare", "", true, "Tare");
        row("actionGross_weight", "Gross weight", "", true, "Gross weight");
        row("actionInfortep", "Nutrition information", "", true, "Nutrition information");
        row("actionPage_Number", "Page Number", "", true, "Page Number");
        row("actionNetWeight", "Ice Content", "", true, "Ice Content");
        row("actionBold", "Bold", "", true, "Bold");
        row("actionItalic", "Italic", "", true, "Italic");
        row("actionUnderLine", "UnderLine", "", true, "UnderLine");
        row("actionBackground_color", "Background color", "", false, "Fill");
        row("actionSelect_Tool", "Select Tool", "", true, "Select");
        row("actionPen", "Pen", "", true, "Pen");
        row("actionText", "Text", "", true);
        row("actionLine", "Line", "", true, "Line");
        row("actionRectangle", "rectangle", "", true, "rectangle");
        row("actionRectangleFill", "rectangleFill", "", true, "Rectangle Fill");
        row("actionRoundedRectangle", "roundedReactangle", "", true, "rounded Reactangle");
        row("actionRoundedRectangleFill", "roundedRectangleFill", "", true, "roundedRectangleFill");
        row("actionEllipse", "ellipse", "", true, "ellipse");
        row("actionEllipseFill", "ellipseFill", "", true, "ellipse Fill");
        row("actionUndo", "Undo", "Ctrl+Z");
        row("actionRedo", "Redo", "Ctrl+Y");
        row("actionCopy", "Copy", "Ctrl+C");
        row("actionCut", "Cut", "Ctrl+X");
        row("actionPaste", "Paste", "Ctrl+V");
        row("actionPaste_form", "Paste form");
        row("actionEraser", "Eraser", "", true, "Eraser");
        row("actionRemove", "Remove", "", true, "Remove");
        row("actionSelectBlock", "SelectBlock", "", true);
        // The nine rows from here are the hidden data-field actions: neither visible nor enabled,
        // and only the last of them carries a tool tip to check.
        row("actionSupName", "SupName", "", false, "", true);
        row("actionSupAddress", "SupAddress", "", false, "", true);
        row("actionSupTele", "SupTele", "", false, "", true);
        row("actionCDName", "CDName", "", false, "", true);
        row("actionPL", "PL", "", false, "", true);
        row("actionCCFS", "CCFS", "", false, "", true);
        row("actionWJY", "WJY", "", false, "", true);
        row("actionUNIT", "UNIT", "", false, "", true);
        row("actionSYFS", "SYFS", "", false, "SYFS", true);
    }
    // Each row must name exactly one action, owned directly by the window rather than by a menu,
    // and it must start unchecked.
    void actions()
    {
        QFETCH(QString, text);
        QFETCH(QString, shortcut);
        QFETCH(bool, checkable);
        QFETCH(QString, toolTip);
        QFETCH(bool, hidden);
        // findChildren searches the whole tree, so a second object with the same name under a menu
        // or tool bar would break the count of one.
        const QList<QAction *> found = window->findChildren<QAction *>(QTest::currentDataTag());
        QCOMPARE(found.size(), 1);
        QAction *action = found.first();
        QCOMPARE(action->parent(), window);
        QCOMPARE(action->text(), text);
        // An empty string gives an empty QKeySequence, so a row without a shortcut demands that
        // the action has none.
        QCOMPARE(action->shortcut(), QKeySequence(shortcut));
        QCOMPARE(action->isCheckable(), checkable);
        QVERIFY(!action->isChecked());
        // With no tool tip in the row the check is skipped, because an action with no tool tip of
        // its own reports one made from its text.
        if (!toolTip.isEmpty())
            QCOMPARE(action->toolTip(), toolTip);
        // Hidden means both invisible and disabled, so the hidden data-field actions do nothing
        // from the Component menu and tool bar even though both list them.
        QCOMPARE(action->isVisible(), !hidden);
        QCOMPARE(action->isEnabled(), !hidden);
    }

    // Guards the table against drift: adding an action to the form without a row here, or removing
    // one, changes this count. Only direct children of the window whose names start with "action"
    // are counted.
    void everyActionIsInTheTable()
    {
        // 67 listed actions and the nine hidden data-field actions.
        int count = 0;
        for (QAction *action : window->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly))
            count += action->objectName().startsWith("action") ? 1 : 0;
        QCOMPARE(count, 76);
    }

    // Checks the menu bar's seven menus and their titles in order, then every menu's entries in
    // order, with separators as empty strings.
    void menus()
    {
        QCOMPARE(window->menuBar()->objectName(), QString("menuBar"));
        QCOMPARE(actionNames(window->menuBar()->actions()),
            QStringList({"menu", "menuComponent", "menuEdit", "menuView", "menuCommunicate", "menuDraw", "menuHelp"}));
        const QStringList titles = {"&File", "&Component", "&Edit", "&View", "Co&mmunicate", "&Draw", "&Help"};
        // Indexing by position is reached only after the name list above matched, since a failing
        // QCOMPARE returns from the test, so there are exactly seven entries to index.
        for (int i = 0; i < titles.size(); ++i)
            QCOMPARE(window->menuBar()->actions().at(i)->text(), titles.at(i));

        QCOMPARE(actionNames(ui.menu->actions()),
            QStringList({"actionNew", "actionOpen", "actionSave", "actionSave_as", "actionResize", "actionExit"}));
        // The Component menu has one separator after the QR Code entry and ends with the nine
        // hidden data-field actions. The three actions checked by unreachableActionsAreNowhere are
        // absent.
        QCOMPARE(actionNames(ui.menuComponent->actions()),
            QStringList({"actionBarcode", "actionName", "actionUint_Price", "actionWeight", "actionPrice",
                "actionValid_Date", "actionPackage_Date", "actionMessage1", "actionMessage2", "actionLFCode",
                "actionHead", "actionBottom", "actionRebate", "actionValid_Time", "actionPackage_Time",
                "actionShelf_life", "actionfacture_Date", "actionClerk_No", "actionNet_wight",
                "actionProduction_date", "actionTrace_image", "", "actionUintPriceRebate", "actionCode",
                "actionTare", "actionGross_weight", "actionInfortep", "actionPage_Number", "actionNetWeight",
                "actionSupName", "actionSupAddress", "actionSupTele", "actionCDName", "actionPL", "actionCCFS",
                "actionWJY", "actionUNIT", "actionSYFS"}));
        // The Draw menu repeats the drawing tool bar's thirteen tools in the same order, then a
        // separator and the four text-style commands of toolBar.
        QCOMPARE(actionNames(ui.menuDraw->actions()),
            QStringList({"actionSelect_Tool", "actionEraser", "actionPen", "actionText", "actionLine",
                "actionRectangle", "actionRectangleFill", "actionRoundedRectangle", "actionRoundedRectangleFill",
                "actionEllipse", "actionEllipseFill", "actionSelectBlock", "actionRemove", "", "actionBold",
                "actionItalic", "actionUnderLine", "actionBackground_color"}));
        QCOMPARE(actionNames(ui.menuEdit->actions()),
            QStringList({"actionUndo", "actionRedo", "actionCopy", "actionCut", "actionPaste", "actionPaste_form"}));
        QCOMPARE(actionNames(ui.menuView->actions()),
            QStringList({"actionComponent_panel", "actionComponent_property", "actionPaint_tool",
                "actionPaint_property"}));
        QCOMPARE(actionNames(ui.menuCommunicate->actions()),
            QStringList({"actionDownload_label", "actionUpload_label"}));
        QCOMPARE(actionNames(ui.menuHelp->actions()), QStringList({"actionAbout"}));
    }

    // Every menu opens by Alt and its letter and by F10; every command of a
    // tool bar is in a menu, the drawing tools and text styles in Draw.
    void menusByKeyboard() { MenuKeys::check(window); }

    // These three actions are checkable and listed in the action table, but no menu or tool bar
    // uses them and they have no shortcut, so the user has no way to reach them.
    void unreachableActionsAreNowhere()
    {
        for (const char *name : {"actionTraceability_Code", "actionSale_number", "actionSale_Date"}) {
            QAction *action = child<QAction>(name);
            QVERIFY(action);
            QVERIFY2(action->associatedWidgets().isEmpty(), name);
        }
    }

    // All four tool bars sit in the top area, and each one after the first starts a new row, which
    // toolBarBreak reports as true.
    void toolBars()
    {
        const QList<QToolBar *> bars = {ui.mainToolBar, ui.toolBar, ui.toolBar_2, ui.ComponentToolBar};
        const QStringList names = {"mainToolBar", "toolBar", "toolBar_2", "ComponentToolBar"};
        // The main tool bar's title is empty, and ComponentToolBar's title is "toolBar_3", not its
        // object name.
        const QStringList titles = {"", "toolBar", "toolBar_2", "toolBar_3"};
        for (int i = 0; i < bars.size(); ++i) {
            QCOMPARE(bars[i]->objectName(), names[i]);
            QCOMPARE(bars[i]->windowTitle(), titles[i]);
            QCOMPARE(window->toolBarArea(bars[i]), Qt::TopToolBarArea);
            QCOMPARE(window->toolBarBreak(bars[i]), i > 0);
        }
        QCOMPARE(actionNames(ui.mainToolBar->actions()),
            QStringList({"actionNew", "actionOpen", "actionSave", "actionDownload_label", "actionUpload_label"}));
        QCOMPARE(actionNames(ui.toolBar->actions()),
            QStringList({"actionBold", "actionItalic", "actionUnderLine", "actionBackground_color"}));
        QCOMPARE(actionNames(ui.toolBar_2->actions()),
            QStringList({"actionSelect_Tool", "actionEraser", "actionPen", "actionText", "actionLine",
                "actionRectangle", "actionRectangleFill", "actionRoundedRectangle", "actionRoundedRectangleFill",
                "actionEllipse", "actionEllipseFill", "actionSelectBlock", "actionRemove"}));
        // The component tool bar has no separators, and its order differs from the Component
        // menu's: UintPriceRebate through NetWeight are interleaved differently. The actions named
        // actionfacture_Date and actionNet_wight are absent.
        QCOMPARE(actionNames(ui.ComponentToolBar->actions()),
            QStringList({"actionBarcode", "actionName", "actionUint_Price", "actionWeight", "actionPrice",
                "actionValid_Date", "actionPackage_Date", "actionMessage1", "actionMessage2", "actionLFCode",
                "actionHead", "actionBottom", "actionRebate", "actionUintPriceRebate", "actionCode", "actionTare",
                "actionGross_weight", "actionInfortep", "actionPage_Number", "actionValid_Time",
                "actionPackage_Time", "actionShelf_life", "actionClerk_No", "actionNetWeight",
                "actionProduction_date", "actionTrace_image", "actionSupName", "actionSupAddress",
                "actionSupTele", "actionCDName", "actionPL", "actionCCFS", "actionWJY", "actionUNIT",
                "actionSYFS"}));
        // The status bar made by setupUi must be the one the window reports.
        QCOMPARE(ui.statusBar->objectName(), QString("statusBar"));
        QCOMPARE(window->statusBar(), ui.statusBar);
    }

    // Checks the two rows of the central area. The first row holds the two buttons, the tab widget
    // and a spacer; the second holds the scroll area with the label view and the property frame.
    void centralWidget()
    {
        QCOMPARE(window->centralWidget(), ui.centralWidget);
        QCOMPARE(ui.gridLayout->spacing(), 0);
        QCOMPARE(ui.gridLayout->contentsMargins(), QMargins(9, 9, 9, 9));
        QCOMPARE(ui.horizontalLayout->spacing(), 6);
        QCOMPARE(ui.horizontalLayout_2->spacing(), 0);
        QCOMPARE(ui.horizontalLayout->indexOf(ui.BackgroundBtn), 0);
        QCOMPARE(ui.horizontalLayout->indexOf(ui.ComponentBtn), 1);
        QCOMPARE(ui.horizontalLayout->indexOf(ui.tabWidget), 2);
        // Four items, with the spacer last, so any extra width goes past the tab widget.
        QCOMPARE(ui.horizontalLayout->count(), 4);
        QVERIFY(ui.horizontalLayout->itemAt(3)->spacerItem());
        QCOMPARE(ui.BackgroundBtn->text(), QString("Background"));
        QCOMPARE(ui.ComponentBtn->text(), QString("Component"));
        // Only the Background button's minimum and the Component button's maximum are pinned, both
        // at 150 by 30.
        QCOMPARE(ui.BackgroundBtn->minimumSize(), QSize(150, 30));
        QCOMPARE(ui.ComponentBtn->maximumSize(), QSize(150, 30));

        QTabWidget *tabs = child<QTabWidget>("tabWidget");
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QString("Background"));
        QCOMPARE(tabs->tabText(1), QString("Component"));
        QCOMPARE(tabs->widget(0)->objectName(), QString("Background"));
        QCOMPARE(tabs->widget(1)->objectName(), QString("Component"));
        QCOMPARE(tabs->widget(0)->maximumSize(), QSize(0, 0));
        QCOMPARE(tabs->currentIndex(), 0);
        // At least 31 high, and as high as its bar needs: the layer names are not cut.
        QCOMPARE(tabs->maximumHeight(), qMax(31, tabs->tabBar()->sizeHint().height()));
        QCOMPARE(tabs->font().pointSize(), 18);
        QVERIFY(tabs->font().bold());
        QCOMPARE(tabs->elideMode(), Qt::ElideLeft);
        QVERIFY(tabs->usesScrollButtons());

        QCOMPARE(ui.scrollArea->objectName(), QString("scrollArea"));
        QCOMPARE(ui.scrollArea->minimumWidth(), 600);
        // widgetResizable lets the contents widget, and the view inside it, follow the scroll
        // area's size.
        QVERIFY(ui.scrollArea->widgetResizable());
        QCOMPARE(ui.scrollArea->widget()->objectName(), QString("scrollAreaWidgetContents"));
        // The view is the editor's own ZQLabelGraphicsView. Both its scroll bars are off, and the
        // scene is anchored at the top left.
        auto *view = child<ZQLabelGraphicsView>("graphicsView");
        QVERIFY(view);
        QCOMPARE(view->parentWidget(), ui.scrollAreaWidgetContents);
        QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(view->alignment(), Qt::AlignLeft | Qt::AlignTop);

        // 400 wide, or wider when its labels need it in the font in use.
        QVERIFY(ui.frame->minimumWidth() >= 400);
        // For example, a minimum size hint 380 wide gives a frame 400 wide, while one 430 wide
        // gives 430. Equal minimum and maximum widths make the frame fixed-width.
        QCOMPARE(ui.frame->minimumWidth(), qMax(400, ui.frame->minimumSizeHint().width()));
        QCOMPARE(ui.frame->maximumWidth(), ui.frame->minimumWidth());
        QCOMPARE(ui.frame->frameShape(), QFrame::StyledPanel);
        QCOMPARE(ui.frame->frameShadow(), QFrame::Sunken);
        QCOMPARE(ui.horizontalLayout_2->indexOf(ui.scrollArea), 0);
        QCOMPARE(ui.horizontalLayout_2->indexOf(ui.frame), 1);
    }

    // One row per widget in the property frame's grid, keyed by object name: its row, first
    // column, column span and, for labels and buttons, its text.
    void propertyFrame_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("span");
        QTest::addColumn<QString>("text"); // labels and buttons
        QTest::newRow("QRCodeConfigBtn") << 0 << 0 << 1 << "Set qrcode";
        // Row 0 fills four columns: the button in column 0, the combo across columns 1 and 2, and
        // the label in column 3. Rows 1 and 10 span all four columns.
        QTest::newRow("PrintDirectList") << 0 << 1 << 2 << "";
        QTest::newRow("PrintDirectLabel") << 0 << 3 << 1 << "PrintDirection";
        QTest::newRow("PropertyNameList") << 1 << 0 << 4 << "";
        QTest::newRow("LeftPosEdit") << 2 << 0 << 2 << "";
        QTest::newRow("LeftPosLabel") << 2 << 2 << 2 << "Left(mm)";
        QTest::newRow("TopPosEdit") << 3 << 0 << 2 << "";
        QTest::newRow("TopPosLabel") << 3 << 2 << 2 << "Top(mm)";
        QTest::newRow("BarcodeSizeList") << 4 << 0 << 2 << "";
        QTest::newRow("SizeLabel") << 4 << 2 << 2 << "Size";
        QTest::newRow("DirctionList") << 5 << 0 << 2 << "";
        QTest::newRow("DirctionLabel") << 5 << 2 << 2 << "Direction";
        QTest::newRow("BarcodeFormatList") << 6 << 0 << 2 << "";
        QTest::newRow("FormatLabel") << 6 << 2 << 2 << "Format";
        QTest::newRow("WidthEdit") << 7 << 0 << 2 << "";
        QTest::newRow("RowLabel") << 7 << 2 << 2 << "Row";
        QTest::newRow("RowPropList") << 8 << 0 << 2 << "";
        QTest::newRow("ColumnLabel") << 8 << 2 << 2 << "Column";
        QTest::newRow("fontStyleList") << 9 << 0 << 2 << "";
        QTest::newRow("fontStyleLabel") << 9 << 2 << 1 << "Font style";
        QTest::newRow("fontsListWidget") << 10 << 0 << 4 << "";
    }
    // Each widget must be a direct child of the frame, placed by gridLayout_2 in the given cell
    // and one row high. Labels must also be bold and show the text, and buttons must show the
    // text. Combo boxes and line edits must be at least 25 high; any other widget gets only the
    // position check.
    void propertyFrame()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, span);
        QFETCH(QString, text);
        QWidget *widget = child<QWidget>(QTest::currentDataTag());
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget(), ui.frame);
        // indexOf returns -1 for a widget the layout does not manage, so this check fails before
        // getItemPosition is given a bad index.
        const int index = ui.gridLayout_2->indexOf(widget);
        QVERIFY(index >= 0);
        int r, c, rs, cs;
        ui.gridLayout_2->getItemPosition(index, &r, &c, &rs, &cs);
        QCOMPARE(r, row);
        QCOMPARE(c, column);
        QCOMPARE(cs, span);
        QCOMPARE(rs, 1);
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            QCOMPARE(label->text(), text);
            QVERIFY(label->font().bold());
        } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
            QCOMPARE(button->text(), text);
        } else if (qobject_cast<QComboBox *>(widget) || qobject_cast<QLineEdit *>(widget)) {
            QVERIFY(widget->minimumHeight() >= 25);
        }
    }

    // The button's width is fixed at 120, while its height and the print-direction combo's width
    // are only lower bounds. Both lists start empty.
    void propertyFrameSizes()
    {
        QCOMPARE(ui.gridLayout_2->spacing(), 6);
        QCOMPARE(ui.gridLayout_2->contentsMargins(), QMargins(11, 11, 11, 11));
        QCOMPARE(ui.QRCodeConfigBtn->minimumWidth(), 120);
        QCOMPARE(ui.QRCodeConfigBtn->maximumWidth(), 120);
        QVERIFY(ui.QRCodeConfigBtn->minimumHeight() >= 40);
        QVERIFY(ui.PrintDirectList->minimumWidth() >= 150);
        QCOMPARE(ui.fontsListWidget->minimumSize(), QSize(380, 180));
        QCOMPARE(ui.PropertyNameList->count(), 0);
        QCOMPARE(ui.fontsListWidget->count(), 0);
    }

    // Expected items of each combo box in index order, keyed by object name.
    void comboEntries_data()
    {
        QTest::addColumn<QStringList>("items");
        QStringList rows;
        // Builds "1 Line" to "16 Line" for the row-count combo.
        for (int i = 1; i <= 16; ++i)
            rows << QString("%1 Line").arg(i);
        QTest::newRow("PrintDirectList") << QStringList({"Not Set", "Auto", "0", "90", "180", "270"});
        // Not sorted: the index is the stored size code.
        QTest::newRow("BarcodeSizeList") << QStringList({"1.00Height", "0.75Height", "0.50Height", "1.25Height",
                                               "1.50Height", "1.75Height", "2.00Height"});
        QTest::newRow("DirctionList") << QStringList({"0", "90", "270"});
        QTest::newRow("BarcodeFormatList") << QStringList({"Ean-13", "Int25"});
        QTest::newRow("RowPropList") << rows;
        QTest::newRow("fontStyleList") << QStringList({"Normal", "Bold"});
    }
    void comboEntries()
    {
        QFETCH(QStringList, items);
        auto *combo = child<QComboBox>(QTest::currentDataTag());
        QVERIFY(combo);
        QCOMPARE(comboItems(combo), items);
    }

    // setupUi has already filled the combos once. Calling retranslateUi a second time must clear
    // and refill them, so the counts stay at 16 and 6 rather than doubling to 32 and 12. This
    // changes the shared form, and it stays harmless only because test functions run in
    // declaration order and this one is last.
    void retranslateRefillsInsteadOfAppending()
    {
        ui.retranslateUi(window);
        QCOMPARE(ui.RowPropList->count(), 16);
        QCOMPARE(ui.PrintDirectList->count(), 6);
        QCOMPARE(window->windowTitle(), QString("MainWindow"));
    }
};

// QTEST_MAIN creates the application object that the widgets need before any slot runs.
QTEST_MAIN(TestLabelForm)
#include "tst_labelform.moc"

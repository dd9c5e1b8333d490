/*
 * Drives the label editor's MainWindow through Qt Test. It checks the window's first start, its
 * tool bars, drawing tools and layer tabs, the label-kind and print-direction lists, the font
 * controls, where undo and redo keys go, and the scene's signals. Every slot runs between init,
 * which makes a fresh temporary directory, settings file and window, and cleanup, which removes
 * them again, so globals such as appSettings, theLabelBlock, currentLayer and cursorToolActive
 * start over each time. Slots that need other settings write them with setting() and then rebuild
 * the window with makeWindow(). Message boxes and modal dialogs are answered by Prompt's handler
 * and by ModalDriver, so no slot waits on a user.
 */
#include <QtTest>

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QUndoStack>
#include <memory>

#include "EditorSettings.h"
#include "SettingsFile.h"
#include "LabelRecords.h"
#include "LabelShape.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "Prompt.h"
#include "ZQCommunicationConfig.h"
#include "Ui_MainWindow.h"
#include "ZQShapeGraphicsItem.h"
#include "ZQTextGraphicsItem.h"
#include "ZQGraphicsScene.h"
#include "ZQLabelGraphicsView.h"

namespace {

// Counts its own undo and redo calls.
class CountingCommand : public QUndoCommand
{
public:
    // The int must outlive the command, because a QUndoStack keeps pushed commands until they are
    // dropped.
    explicit CountingCommand(int *value) : m_value(value) {}
    // Undo takes one off and redo adds one, so the int always shows how many of these commands are
    // currently applied.
    void undo() override { --*m_value; }
    // QUndoStack::push runs redo at once, so two pushes on a zero counter leave it at 2.
    void redo() override { ++*m_value; }

private:
    // Points at the test's counter and is not owned.
    int *m_value;
};

// Names each tool bar entry by its action's objectName. An unnamed entry gets the class name of
// its embedded widget, and an unnamed entry with no widget gets "action". This lets one list
// compare the order of designer actions and of widgets added at run time.
QStringList toolBarEntries(QToolBar *bar)
{
    QStringList entries;
    for (QAction *action : bar->actions()) {
        QWidget *widget = bar->widgetForAction(action);
        if (!action->objectName().isEmpty())
            entries << action->objectName();
        else if (widget)
            entries << QString::fromLatin1(widget->metaObject()->className());
        else
            entries << QStringLiteral("action");
    }
    return entries;
}

// Returns the application's override cursor, or BlankCursor when none is set. A test that expects
// ArrowCursor therefore also proves that an override cursor was set.
Qt::CursorShape pointer()
{
    return QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::BlankCursor;
}

} // namespace

// Lets Qt::CursorShape serve as a QTest data column and be read back with QFETCH in tools().
Q_DECLARE_METATYPE(Qt::CursorShape)

// The editor window: construction, tool bars and drawing tools.
class TestLabelWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Destroyed before appSettings in cleanup, so the window never outlives the settings it was
    // built from.
    std::unique_ptr<MainWindow> window;
    // Not owned. It is taken again from the window each time makeWindow builds one.
    Ui_MainWindow *ui = nullptr;

    // Deletes any earlier global settings object, then opens SYSTEM.CFG inside the temporary
    // directory, so every slot reads and writes only a throwaway file.
    void openSettings()
    {
        delete appSettings;
        appSettings = new SettingsFile(dir->filePath("SYSTEM.CFG"));
    }
    // Syncs right after writing so the value is in the file before a new window is built.
    void setting(const QString &group, const QString &key, const QVariant &value)
    {
        setSettingValue(group, key, value);
        appSettings->sync();
    }
    // Drops the old window before building the new one, so only one MainWindow exists at a time;
    // firstStartShowsAnEmptyDefaultLabel compares the global theMainWindow to it. Resetting
    // theLabelBlock first stops one slot's label from leaking into the next.
    void makeWindow()
    {
        window.reset();
        theLabelBlock = DownLabelComponent{};
        window = std::make_unique<MainWindow>();
        ui = window->form();
    }

private slots:
    // Runs before every slot. A directory that cannot be made fails the slot before any window
    // exists.
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        openSettings();
        makeWindow();
    }
    // Tears down in reverse order: the window first, while the settings still exist, then the
    // settings, then the directory that holds their file.
    void cleanup()
    {
        window.reset();
        delete appSettings;
        appSettings = nullptr;
        dir.reset();
    }

    void firstStartShowsAnEmptyDefaultLabel()
    {
        QCOMPARE(theMainWindow, window.get());
        QCOMPARE(window->windowTitle(), QString("Label editor"));
        // The 56 by 40 mm label becomes 448 by 320 units in the label block and in the viewport's
        // size limit, which is 8 units per millimetre: 56 × 8 = 448 and 40 × 8 = 320.
        QCOMPARE(window->labelWidth(), 56);
        QCOMPARE(window->labelHeight(), 40);
        QCOMPARE(int(theLabelBlock.kind), 6);
        QCOMPARE(int(theLabelBlock.width), 448);
        QCOMPARE(int(theLabelBlock.height), 320);
        QCOMPARE(window->sizeButton()->text(), QString("56X40mm"));
        QCOMPARE(window->labelView()->viewport()->maximumSize(), QSize(448, 320));
        QCOMPARE(window->fileName(), QString());
        QVERIFY(!window->isModified());
        QCOMPARE(window->currentPartName(), int(MainWindow::kNoPart));

        // The pen follows the fifth line width, "6pt".
        QCOMPARE(window->lineWidthCombo()->currentIndex(), 4);
        QCOMPARE(window->lineWidth(), 6);
        QCOMPARE(window->labelScene()->penWidth(), 6);

        QCOMPARE(window->fontSizeCombo()->currentText(), QString("12"));
        QCOMPARE(window->fontPixelSize(), 12);
        QCOMPARE(window->textFont().pixelSize(), 12);
        QCOMPARE(window->labelView()->textFont().pixelSize(), 12);
        QCOMPARE(window->labelScene()->textFont().pixelSize(), 12);
        QCOMPARE(window->fontWeightCombo()->currentText(), QString("Normal"));
        QCOMPARE(window->fontWeightCombo()->currentData().toInt(), 50);
        QCOMPARE(window->fillCombo()->currentText(), QString("Solid"));
        QCOMPARE(window->posLabel()->text(), QString("X: 0mm Y: 0mm"));
        QCOMPARE(window->posLabel()->width(), 200);
        // The built-in font list has 18 entries, from index 0 to 17.
        QCOMPARE(ui->fontsListWidget->count(), 18);
        QCOMPARE(ui->fontsListWidget->item(3)->text(), QString("24x72 Number Font"));
        QCOMPARE(ui->fontsListWidget->item(17)->text(), QString("64x192 Font"));
        QVERIFY(ui->fontStyleList->isHidden());
        QVERIFY(ui->fontStyleLabel->isHidden());
        QVERIFY(ui->BackgroundBtn->isHidden());
        QVERIFY(ui->ComponentBtn->isHidden());
        // With no IsMakeFont setting there is no download-font action at all;
        // settingsShapeTheWindow covers the case where it is turned on.
        QVERIFY(!window->downloadFontAction());

        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(ui->graphicsView->isVisible());
        // Counts every QAction child whose objectName starts with "action", so adding or removing
        // a named action changes this total.
        QCOMPARE(window->findChildren<QAction *>(QRegularExpression("^action")).size(), 76);
    }

    void startsOnTheDataFieldLayer()
    {
        // Tab 1 is the data-field layer, and the global currentLayer follows the tab index.
        QCOMPARE(currentLayer, 1);
        QCOMPARE(ui->tabWidget->currentIndex(), 1);
        QVERIFY(cursorToolActive);
        QCOMPARE(window->labelScene()->currentShape(), Cursor);
        QVERIFY(ui->actionSelect_Tool->isChecked());
        QCOMPARE(pointer(), Qt::ArrowCursor);
        QVERIFY(ui->menuComponent->menuAction()->isVisible());
        QVERIFY(!ui->menuEdit->menuAction()->isVisible());
        QVERIFY(ui->toolBar->isHidden());
        QVERIFY(ui->toolBar_2->isHidden());
        QVERIFY(!ui->ComponentToolBar->isHidden());
        QVERIFY(!ui->frame->isEnabled()); // no data field yet
        QVERIFY(ui->actionComponent_panel->isChecked());
        QVERIFY(ui->actionComponent_property->isChecked());
        // The paint panels cannot be toggled while the data-field layer is shown.
        QVERIFY(!ui->actionPaint_tool->isEnabled());
        QVERIFY(!ui->actionPaint_property->isEnabled());
    }

    void toolBarsHoldTheRunTimeWidgets()
    {
        // The font and combo boxes are widgets placed on the bar at run time between the
        // designer's actions. Index 5 is checked below to be the label-kind list.
        QCOMPARE(toolBarEntries(ui->mainToolBar),
            QStringList({"QFontComboBox", "QComboBox", "actionNew", "actionOpen", "actionSave", "QComboBox",
                "actionDownload_label", "actionUpload_label", "QPushButton"}));
        QCOMPARE(ui->mainToolBar->widgetForAction(ui->mainToolBar->actions().at(5)), window->labelKindCombo());
        QCOMPARE(toolBarEntries(ui->toolBar),
            QStringList({"QFontComboBox", "QComboBox", "QComboBox", "QComboBox", "actionBold", "actionItalic",
                "actionUnderLine", "actionBackground_color"}));
        QCOMPARE(ui->toolBar->widgetForAction(ui->toolBar->actions().at(1)), window->fontSizeCombo());
        QCOMPARE(ui->toolBar->widgetForAction(ui->toolBar->actions().at(2)), window->fillCombo());
        QCOMPARE(ui->toolBar->widgetForAction(ui->toolBar->actions().at(3)), window->lineWidthCombo());
        QCOMPARE(window->fontCombo()->toolTip(), QString("Font name"));
        QCOMPARE(window->fontSizeCombo()->toolTip(), QString("Font size"));
        // The size list has 67 entries, and the last one, index 66, carries 72 as its data.
        QCOMPARE(window->fontSizeCombo()->count(), 67);
        QCOMPARE(window->fontSizeCombo()->itemData(66).toInt(), 72);

        // The exclusive group has the same 13 tools as the rows of tools_data, running from Select
        // to Remove.
        const QList<QAction *> tools = window->toolGroup()->actions();
        QCOMPARE(tools.size(), 13);
        QVERIFY(window->toolGroup()->isExclusive());
        QCOMPARE(tools.first(), ui->actionSelect_Tool);
        QCOMPARE(tools.last(), ui->actionRemove);
    }

    void componentNames()
    {
        // An index in range gives the stored name. Index 30 and index 46 give empty strings that
        // are not null, while 47, 60 and -1 give null strings. isNull therefore tells an index
        // with no entry apart from an empty name.
        QCOMPARE(window->componentName(0), QString("BarCode"));
        QCOMPARE(window->componentName(23), QString("P-ackage Time"));
        QCOMPARE(window->componentName(29), QString("trace image"));
        QCOMPARE(window->componentName(39), QString("SYFS"));
        QVERIFY(window->componentName(30).isEmpty());
        QVERIFY(!window->componentName(46).isNull());
        QVERIFY(window->componentName(46).isEmpty());
        QVERIFY(window->componentName(47).isNull());
        QVERIFY(window->componentName(60).isNull());
        QVERIFY(window->componentName(-1).isNull());
    }

    void settingsShapeTheWindow()
    {
        // Another family than the one the list starts on.
        QFontComboBox probe;
        // Takes the last family the system offers and checks that it is not the combo's starting
        // choice, so a later match proves the setting was applied.
        const QString family = probe.itemText(probe.count() - 1);
        QVERIFY(family != probe.currentText());
        // A caption with a non-ASCII letter checks that text survives the trip through the
        // settings file.
        setting(EditorKeys::LabelGroup, EditorKeys::LabelCaption, QString::fromUtf8("Étiquettes"));
        setting(EditorKeys::FunctionGroup, EditorKeys::IsMakeFont, true);
        setting(EditorKeys::ScaleFontGroup, EditorKeys::SbcsName, family);
        makeWindow();
        QCOMPARE(window->windowTitle(), QString::fromUtf8("Étiquettes"));
        QCOMPARE(window->scaleFontCombo()->currentText(), family);
        QCOMPARE(window->scaleFontFamily(), family);
        QVERIFY(window->downloadFontAction());
        // With IsMakeFont set, the download-font action sits at index 2, which pushes actionNew
        // from index 2 to index 3 compared with toolBarsHoldTheRunTimeWidgets.
        QCOMPARE(ui->mainToolBar->actions().at(2), window->downloadFontAction());
        QCOMPARE(ui->mainToolBar->actions().at(3), ui->actionNew);
    }

    void unknownScaleFontKeepsTheListsOwnChoice()
    {
        QFontComboBox probe;
        setting(EditorKeys::ScaleFontGroup, EditorKeys::SbcsName, "No Such Family 42");
        setting(EditorKeys::FunctionGroup, EditorKeys::IsMakeFont, false);
        makeWindow();
        // A family that is not installed leaves the combo on its default choice, while
        // scaleFontFamily still reports the configured name.
        QCOMPARE(window->scaleFontCombo()->currentText(), probe.currentText());
        QCOMPARE(window->scaleFontFamily(), QString("No Such Family 42"));
        QVERIFY(!window->downloadFontAction());
        // Picking a family takes it.
        window->scaleFontCombo()->setCurrentIndex(window->scaleFontCombo()->count() - 1);
        QCOMPARE(window->scaleFontFamily(), window->scaleFontCombo()->currentFont().family());
        QCOMPARE(window->labelScene()->scaleFont().family(), window->scaleFontFamily());
    }

    void tools_data()
    {
        // One row for each tool of the exclusive group. The cursor column is the expected override
        // cursor, and cursorActive is the global flag, which is true only for the select tool.
        QTest::addColumn<QString>("action");
        QTest::addColumn<SHAPE>("shape");
        QTest::addColumn<Qt::CursorShape>("cursor");
        QTest::addColumn<bool>("cursorActive");
        QTest::newRow("select") << "actionSelect_Tool" << Cursor << Qt::ArrowCursor << true;
        QTest::newRow("eraser") << "actionEraser" << Eraser << Qt::SizeAllCursor << false;
        QTest::newRow("pen") << "actionPen" << Path << Qt::SizeAllCursor << false;
        QTest::newRow("text") << "actionText" << Text << Qt::IBeamCursor << false;
        QTest::newRow("line") << "actionLine" << Line << Qt::SizeAllCursor << false;
        QTest::newRow("rectangle") << "actionRectangle" << Rect << Qt::SizeAllCursor << false;
        QTest::newRow("rectangle fill") << "actionRectangleFill" << RectFill << Qt::SizeAllCursor << false;
        QTest::newRow("ellipse") << "actionEllipse" << Ellipse << Qt::SizeAllCursor << false;
        QTest::newRow("ellipse fill") << "actionEllipseFill" << EllipseFill << Qt::SizeAllCursor << false;
        QTest::newRow("rounded") << "actionRoundedRectangle" << RoundedRect << Qt::SizeAllCursor << false;
        QTest::newRow("rounded fill") << "actionRoundedRectangleFill" << RoundedRectFill << Qt::SizeAllCursor
                                      << false;
        QTest::newRow("select block") << "actionSelectBlock" << SelectBlock << Qt::SizeAllCursor << false;
        QTest::newRow("remove") << "actionRemove" << Delete << Qt::ArrowCursor << false;
    }
    void tools()
    {
        QFETCH(QString, action);
        QFETCH(SHAPE, shape);
        QFETCH(Qt::CursorShape, cursor);
        QFETCH(bool, cursorActive);
        // Every row runs on tab 0, the drawing layer.
        ui->tabWidget->setCurrentIndex(0);
        // Start from another tool so every row changes something.
        ui->actionText->trigger();
        window->setModified(false);

        // Finds the action by objectName, so a renamed action fails this check rather than being
        // skipped.
        QAction *tool = window->findChild<QAction *>(action);
        QVERIFY(tool);
        tool->trigger();
        QCOMPARE(window->labelScene()->currentShape(), shape);
        QCOMPARE(pointer(), cursor);
        QCOMPARE(cursorToolActive, cursorActive);
        QVERIFY(!window->isModified()); // choosing a tool edits nothing
        QVERIFY(tool->isChecked());
        // The exclusive group must leave exactly one tool checked after the trigger.
        int checked = 0;
        for (QAction *a : window->toolGroup()->actions())
            checked += a->isChecked() ? 1 : 0;
        QCOMPARE(checked, 1);
    }

    void unconnectedEntriesChangeNothing()
    {
        window->setModified(false);
        // Triggers Copy, Cut, Paste and Net_wight. The slot expects none of them to mark the label
        // changed or to move off the select tool.
        for (QAction *action : {ui->actionCopy, ui->actionCut, ui->actionPaste, ui->actionNet_wight})
            action->trigger();
        QVERIFY(!window->isModified());
        QCOMPARE(window->labelScene()->currentShape(), Cursor);
    }

    void layerSwitch()
    {
        // Tab 0 is the drawing layer. Its drawing tool bars show, and the component tool bar and
        // menu are hidden.
        ui->tabWidget->setCurrentIndex(0);
        QCOMPARE(currentLayer, 0);
        QVERIFY(!ui->BackgroundBtn->isEnabled());
        QVERIFY(ui->ComponentBtn->isEnabled());
        QVERIFY(!ui->frame->isEnabled());
        QVERIFY(!ui->menuComponent->menuAction()->isVisible());
        QVERIFY(ui->menuEdit->menuAction()->isVisible());
        QVERIFY(!ui->toolBar->isHidden());
        QVERIFY(!ui->toolBar_2->isHidden());
        QVERIFY(ui->ComponentToolBar->isHidden());
        QVERIFY(!ui->actionComponent_panel->isChecked());

        ui->actionPen->trigger();
        // Adding an entry to PropertyNameList is what lets the property frame become enabled on
        // the data-field layer below; compare the empty start in startsOnTheDataFieldLayer.
        ui->PropertyNameList->addItem("Name", 1);
        ui->tabWidget->setCurrentIndex(1);
        QCOMPARE(currentLayer, 1);
        QCOMPARE(window->labelScene()->currentShape(), Cursor); // the layer switch picks the select tool
        QVERIFY(ui->actionSelect_Tool->isChecked());
        QVERIFY(cursorToolActive);
        QVERIFY(ui->frame->isEnabled());
        QVERIFY(ui->toolBar->isHidden());
        QVERIFY(!ui->ComponentToolBar->isHidden());
        QVERIFY(ui->actionComponent_panel->isChecked());
        QVERIFY(ui->BackgroundBtn->isEnabled());
        QVERIFY(!ui->ComponentBtn->isEnabled());

        // The buttons do the same as the tabs.
        ui->BackgroundBtn->click();
        QCOMPARE(currentLayer, 0);
        QCOMPARE(ui->tabWidget->currentIndex(), 0);
    }

    void labelKind_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("kind");
        // Row i uses the name at index i and expects kind 6 + i, so "A0" at index 2 expects kind 8
        // and "E1" at index 9 expects kind 15.
        const QStringList names = {"D0", "D1", "A0", "A1", "B0", "B1", "C0", "C1", "E0", "E1"};
        for (int i = 0; i < names.size(); ++i)
            QTest::newRow(qPrintable(names[i])) << i << 6 + i;
    }
    void labelKind()
    {
        QFETCH(int, index);
        QFETCH(int, kind);
        // 9 - index never equals index for a whole number, so the final setCurrentIndex is always
        // a real change and its handler always runs.
        window->labelKindCombo()->setCurrentIndex(9 - index); // move away first
        window->labelKindCombo()->setCurrentIndex(index);
        QCOMPARE(window->labelKindCombo()->currentText(), QString(QTest::currentDataTag()));
        QCOMPARE(int(theLabelBlock.kind), kind);
        // Reads the block's first byte as raw memory, so the kind must be stored as a single byte
        // at offset 0.
        QCOMPARE(int(reinterpret_cast<const uint8_t *>(&theLabelBlock)[0]), kind);
        // The kind is part of the label: another one is a change to save;
        // back at the label's own kind (D0) there is nothing to save.
        QCOMPARE(window->isModified(), kind != 6);
    }

    void printDirection_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("byte");
        // Index 0, "Not Set", stores 0. Every other index stores 15 + index, so "90" at index 3
        // stores 18.
        QTest::newRow("Not Set") << 0 << 0;
        QTest::newRow("Auto") << 1 << 16;
        QTest::newRow("0") << 2 << 17;
        QTest::newRow("90") << 3 << 18;
        QTest::newRow("180") << 4 << 19;
        QTest::newRow("270") << 5 << 20;
    }
    void printDirection()
    {
        QFETCH(int, index);
        QFETCH(int, byte);
        // Puts a value no row expects into the field first, so each check proves the combo wrote
        // it.
        theLabelBlock.printDirection = 99;
        // The index set first is 4 or 5 and is never the row's own index, so the second call
        // always changes the selection.
        ui->PrintDirectList->setCurrentIndex(index == 5 ? 4 : 5);
        ui->PrintDirectList->setCurrentIndex(index);
        QCOMPARE(ui->PrintDirectList->currentText(), QString(QTest::currentDataTag()));
        // Reads the byte at offset 502 of the block as raw memory, the position where the test
        // expects the print direction.
        QCOMPARE(int(reinterpret_cast<const uint8_t *>(&theLabelBlock)[502]), byte);
        QCOMPARE(window->isModified(), byte != 0); // "Not Set" is what the label had
    }

    void lineWidthAndFill()
    {
        // Index i of the width list carries widths[i] points: index 4 is "6pt" and index 6 is
        // "17pt".
        const int widths[] = {1, 2, 3, 4, 6, 10, 17};
        for (int i = 0; i < 7; ++i) {
            window->lineWidthCombo()->setCurrentIndex(i);
            QCOMPARE(window->lineWidthCombo()->currentText(), QString("%1pt").arg(widths[i]));
            QCOMPARE(window->lineWidth(), widths[i]);
            QCOMPARE(window->labelScene()->penWidth(), widths[i]);
        }
        // Maps each fill index to a Qt::BrushStyle value: index 0, "Solid", is 1 (SolidPattern)
        // and index 1, "Clear", is 0 (NoBrush). The loop runs downwards from 7 so that index 0,
        // where the combo starts, is reached by a real change.
        const int styles[] = {1, 0, 9, 10, 13, 12, 11, 14};
        for (int i = 7; i >= 0; --i) {
            window->fillCombo()->setCurrentIndex(i);
            QCOMPARE(window->brushStyle(), styles[i]);
            QCOMPARE(window->labelView()->currentBrushStyle(), styles[i]);
            QCOMPARE(window->labelScene()->brushStyle(), styles[i]);
        }
        // Choosing a pen or a fill for later drawing does not mark the label changed.
        QVERIFY(!window->isModified());
    }

    void fillingTheBackground()
    {
        // A reference to the view's image, so the pixel reads below see each fill as it is made.
        const QImage &picture = window->labelView()->image();
        window->fillCombo()->setCurrentIndex(0); // Solid
        // With Solid, the fill paints the whole picture black, which is checked at an inner point
        // and at the far corner.
        ui->actionBackground_color->trigger();
        QCOMPARE(QColor(picture.pixel(10, 10)), QColor(Qt::black));
        QCOMPARE(QColor(picture.pixel(picture.width() - 1, picture.height() - 1)), QColor(Qt::black));
        window->fillCombo()->setCurrentIndex(1); // Clear wipes it white
        ui->actionBackground_color->trigger();
        QCOMPARE(QColor(picture.pixel(10, 10)), QColor(Qt::white));
        QCOMPARE(window->brushStyle(), 0);
        QVERIFY(window->isModified()); // the filled picture is saved with the label
    }

    void textFont()
    {
        ui->actionBold->trigger();
        // QFont weight 75 is Bold and 50 is Normal.
        QCOMPARE(window->textFont().weight(), 75);
        QCOMPARE(window->labelScene()->textFont().weight(), 75);
        ui->actionItalic->trigger();
        ui->actionUnderLine->trigger();
        QVERIFY(window->labelView()->textFont().italic());
        QVERIFY(window->labelView()->textFont().underline());
        QVERIFY(!window->isModified()); // the three style buttons leave the flag

        window->fontSizeCombo()->setCurrentIndex(window->fontSizeCombo()->findText("30"));
        QCOMPARE(window->fontPixelSize(), 30);
        QCOMPARE(window->labelScene()->textFont().pixelSize(), 30);
        QCOMPARE(window->labelScene()->textFont().weight(), 75);
        QVERIFY(!window->isModified()); // a font for the next text changes nothing drawn

        // Bold toggles, so a second trigger brings the weight back to 50 and keeps the 30-pixel
        // size.
        ui->actionBold->trigger();
        QCOMPARE(window->labelScene()->textFont().weight(), 50);
        QCOMPARE(window->labelScene()->textFont().pixelSize(), 30);

        window->setModified(false);
        window->fontCombo()->setCurrentIndex(window->fontCombo()->count() - 1);
        QCOMPARE(window->labelScene()->textFont().family(), window->fontCombo()->currentFont().family());
        QVERIFY(!window->isModified());
    }

    void typedFontSizes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("leave"); // the box left for another control instead of Return
        QTest::addColumn<QString>("shown"); // what the box shows afterwards
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("refused"); // said in one message
        // Only whole numbers from 1 to 999 are taken. Every refused entry shows the old 12 again
        // and is reported in a single message.
        QTest::newRow("new size") << "80" << false << "80" << 80 << false;
        QTest::newRow("a listed size") << "30" << false << "30" << 30 << false;
        QTest::newRow("new size, box left") << "80" << true << "80" << 80 << false;
        // What is no pixel count is refused as typed, never read as another one.
        QTest::newRow("letters") << "big" << false << "12" << 12 << true;
        QTest::newRow("zero") << "0" << false << "12" << 12 << true;
        QTest::newRow("four digits") << "1000" << false << "12" << 12 << true;
        QTest::newRow("digits between letters") << "2x4" << false << "12" << 12 << true;
        QTest::newRow("a decimal point") << "10.5" << false << "12" << 12 << true;
        QTest::newRow("a decimal point, box left") << "10.5" << true << "12" << 12 << true;
    }
    void typedFontSizes()
    {
        QFETCH(QString, typed);
        QFETCH(bool, leave);
        QFETCH(QString, shown);
        QFETCH(int, pixelSize);
        QFETCH(bool, refused);
        QStringList said;
        // Collects message texts instead of showing boxes, and answers Ok.
        Prompt::setMessageHandler([&said](Prompt::Kind, const QString &, const QString &text,
                                      QMessageBox::StandardButtons) {
            said << text;
            return QMessageBox::Ok;
        });
        // Puts the default handler back when the slot ends, even when a failed check returns
        // early.
        const auto restore = qScopeGuard([] { Prompt::setMessageHandler({}); });
        window->show();
        // The window must be active for the focus and key checks to mean anything.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        ui->tabWidget->setCurrentIndex(0); // the drawing layer's tool bar holds the list
        QComboBox *sizes = window->fontSizeCombo();
        sizes->setFocus();
        // Focusing the editable combo hands the focus to its line edit, which is where the keys
        // go.
        QVERIFY(sizes->lineEdit()->hasFocus());
        sizes->lineEdit()->clear();
        QTest::keyClicks(sizes->lineEdit(), typed);
        QCOMPARE(sizes->lineEdit()->text(), typed);
        // Moving the focus to another control finishes editing just as Return does.
        if (leave)
            window->fontCombo()->setFocus();
        else
            QTest::keyClick(sizes->lineEdit(), Qt::Key_Return);
        QCOMPARE(sizes->lineEdit()->text(), shown);
        QCOMPARE(window->fontPixelSize(), pixelSize);
        QCOMPARE(window->labelScene()->textFont().pixelSize(), pixelSize);
        QCOMPARE(said.size(), refused ? 1 : 0);
        if (refused)
            QCOMPARE(said.first(), QString("The font size \"%1\" is no whole number of pixels from 1 to 999; the "
                                           "text keeps its size of 12 pixels.").arg(typed));
        // The box finished once more says nothing again.
        emit sizes->lineEdit()->editingFinished();
        QCOMPARE(said.size(), refused ? 1 : 0);
    }

    void undoAndRedoThroughTheActions()
    {
        QUndoStack *stack = window->labelScene()->undoStack();
        int value = 0;
        // Each push runs redo, so after two pushes the value is 2, and setClean marks that point
        // as clean.
        stack->push(new CountingCommand(&value));
        stack->push(new CountingCommand(&value));
        stack->setClean();
        QCOMPARE(value, 2);

        // A clean stack is not undone, yet the label counts as changed.
        ui->actionUndo->trigger();
        QCOMPARE(value, 2);
        QVERIFY(window->isModified());

        stack->push(new CountingCommand(&value));
        QCOMPARE(value, 3);
        // Clears the flag so the check after the undo shows that this undo set it again.
        window->setModified(false);
        ui->actionUndo->trigger();
        QCOMPARE(value, 2);
        QVERIFY(window->isModified());
        // Back at the clean state: no further undo.
        ui->actionUndo->trigger();
        QCOMPARE(value, 2);

        window->setModified(false);
        ui->actionRedo->trigger();
        QCOMPARE(value, 3);
        QVERIFY(window->isModified());
        ui->actionRedo->trigger(); // nothing left to redo
        QCOMPARE(value, 3);
    }

    void drawingThroughTheTools()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        ZQGraphicsScene *scene = window->labelScene();
        // Keeps only items of MovableItemType, so helper items the scene adds do not count as
        // drawn shapes.
        auto drawn = [scene] {
            QList<QGraphicsItem *> found;
            for (QGraphicsItem *item : scene->items())
                if (item->type() == MovableItemType)
                    found << item;
            return found;
        };
        ui->tabWidget->setCurrentIndex(0);
        ui->actionRectangle->trigger();
        QWidget *viewport = window->labelView()->viewport();
        // A drag from (20,20) to (120,90) gives a rectangle whose scene bounds cover the inner
        // area from 21 to 119 across and 21 to 89 down, which is QRectF(21, 21, 98, 68).
        QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseMove(viewport, QPoint(70, 50));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(120, 90));
        QCOMPARE(drawn().size(), 1);
        QGraphicsItem *rect = drawn().first();
        QCOMPARE(ZQGraphicsScene::shapeOf(rect)->m_shape, Rect);
        QVERIFY(rect->sceneBoundingRect().contains(QRectF(21, 21, 98, 68)));
        // The drawn shape is recorded as exactly one undo step.
        QCOMPARE(scene->undoStack()->count(), 1);
        // A newly drawn item starts out marked as selected.
        QVERIFY(ZQGraphicsScene::propertyOf(rect)->m_selected);

        // The select tool takes the mark off the drawn items.
        ui->actionSelect_Tool->trigger();
        QVERIFY(!ZQGraphicsScene::propertyOf(rect)->m_selected);

        window->setModified(false);
        // Undo removes the shape and marks the label changed; redo brings it back.
        ui->actionUndo->trigger();
        QVERIFY(drawn().isEmpty());
        QVERIFY(window->isModified());
        ui->actionRedo->trigger();
        QCOMPARE(drawn().size(), 1);

        // A click without a drag leaves nothing behind.
        ui->actionEllipse->trigger();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(200, 200));
        QCOMPARE(drawn().size(), 1);
    }

    // Ctrl+Z and Ctrl+Y reach the label whatever had the keyboard: after
    // typing into a text item, with another tool picked, with a tool bar's
    // font list used and then the label clicked. Keys go in as the window
    // system delivers them.
    void undoAndRedoKeys_data()
    {
        QTest::addColumn<QString>("then"); // what the user does after typing
        QTest::newRow("select tool") << "select";
        QTest::newRow("rectangle tool") << "rectangle";
        QTest::newRow("font size typed, label clicked") << "font size";
        QTest::newRow("data-field layer") << "data fields";
    }
    void undoAndRedoKeys()
    {
        QFETCH(QString, then);
        window->show();
        // Makes the window active and waits for it, so keys sent to its window handle reach the
        // focused widget and the shortcuts.
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        ZQGraphicsScene *scene = window->labelScene();
        auto texts = [scene] {
            QStringList found;
            for (QGraphicsItem *item : scene->items())
                if (item->type() == TextItemType)
                    found << static_cast<ZQTextGraphicsItem *>(item)->text();
            return found;
        };
        ui->tabWidget->setCurrentIndex(0);
        ui->actionText->trigger();
        QWidget *viewport = window->labelView()->viewport();
        // A click with the text tool opens the scene's text editor. QTRY waits because the focus
        // may arrive a few events later.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(60, 60));
        QVERIFY(scene->textEditor()->isVisible());
        QTRY_VERIFY(scene->textEditor()->hasFocus());
        for (char c : {'A', 'B'})
            QTest::keyClick(window->windowHandle(), c);
        QCOMPARE(texts(), QStringList({"AB"}));

        if (then == "select") {
            ui->actionSelect_Tool->trigger();
        } else if (then == "rectangle") {
            ui->actionRectangle->trigger();
        } else if (then == "font size") {
            ui->actionSelect_Tool->trigger();
            window->fontSizeCombo()->setFocus();
            window->fontSizeCombo()->lineEdit()->selectAll();
            // Types the digits of 14 into the selected size box and enters them.
            for (char c : {'1', '4'})
                QTest::keyClick(window->windowHandle(), c);
            QTest::keyClick(window->windowHandle(), Qt::Key_Return);
            QTest::mouseClick(window->labelView()->viewport(), Qt::LeftButton, {}, QPoint(300, 300));
            QVERIFY(!window->fontSizeCombo()->hasFocus());
        } else if (then == "data fields") {
            ui->tabWidget->setCurrentIndex(1);
        }
        // Every branch must close the text editor, which leaves "AB" in the scene as a text item.
        QVERIFY(!scene->textEditor()->isVisible());

        // Ctrl+Z must remove the typed text from the label, and Ctrl+Y must bring it back,
        // whichever branch ran.
        QTest::keyClick(window->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(texts(), QStringList());
        QTest::keyClick(window->windowHandle(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(texts(), QStringList({"AB"}));
        QVERIFY(window->isModified());
    }

    // Typed into a text box of the window, the same keys undo and redo the
    // box's text, as in any program; the label keeps its drawing.
    void undoKeysInATextBox_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("layer"); // the tab that shows the box
        QTest::newRow("Left") << "LeftPosEdit" << 1;
        QTest::newRow("Top") << "TopPosEdit" << 1;
        QTest::newRow("characters") << "WidthEdit" << 1;
        QTest::newRow("font size list") << "font size" << 0;
        QTest::newRow("scale font list") << "scale font" << 1;
    }
    void undoKeysInATextBox()
    {
        QFETCH(QString, box);
        QFETCH(int, layer);
        // Answers any message silently, since a size typed into a box may be refused when the
        // focus leaves it.
        Prompt::setMessageHandler([](Prompt::Kind, const QString &, const QString &, QMessageBox::StandardButtons) {
            return QMessageBox::Ok;
        });
        const auto restore = qScopeGuard([] { Prompt::setMessageHandler({}); });
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        ZQGraphicsScene *scene = window->labelScene();
        QWidget *viewport = window->labelView()->viewport();
        ui->tabWidget->setCurrentIndex(0);
        // Draws a rectangle and places the Name data field, so the undo stack and item list are
        // not empty and any undo that reached the label would show in their counts.
        ui->actionRectangle->trigger();
        QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseMove(viewport, QPoint(70, 50));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(120, 90));
        ui->tabWidget->setCurrentIndex(1);
        ui->actionName->trigger();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(40, 160));
        QVERIFY(theLabelBlock.parts[PartName].placed);
        ui->tabWidget->setCurrentIndex(layer);
        // Records the undo index and item count, which both key presses must leave unchanged.
        const int steps = scene->undoStack()->index();
        const int items = scene->items().size();

        // The combos use their own line edits; the other rows find the named QLineEdit.
        QLineEdit *edit = box == "font size" ? window->fontSizeCombo()->lineEdit()
            : box == "scale font"            ? window->scaleFontCombo()->lineEdit()
                                             : window->findChild<QLineEdit *>(box);
        // A combo itself takes the focus and passes it to its line edit.
        QWidget *focus = box == "font size" ? window->fontSizeCombo()
            : box == "scale font"           ? static_cast<QWidget *>(window->scaleFontCombo())
                                            : edit;
        focus->setFocus();
        QTRY_VERIFY(focus->hasFocus());
        const QString before = edit->text();
        // Moves the cursor to the end without selecting, so '7' is added to the text instead of
        // replacing it.
        edit->end(false);
        QTest::keyClick(window->windowHandle(), '7');
        QCOMPARE(edit->text(), before + "7");

        QTest::keyClick(window->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), before);
        QCOMPARE(scene->undoStack()->index(), steps);
        QCOMPARE(scene->items().size(), items);
        QTest::keyClick(window->windowHandle(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(edit->text(), before + "7");
        QCOMPARE(scene->undoStack()->index(), steps);
        QCOMPARE(scene->items().size(), items);
    }

    // A family typed into a font list and not entered counts for the next
    // command: the font download makes the font the box shows.
    void typedFontFamilies_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("listed"); // a family of the list, or one that is none
        QTest::newRow("scale font, listed") << "scale font" << true;
        QTest::newRow("scale font, no such family") << "scale font" << false;
        QTest::newRow("text font, listed") << "text font" << true;
    }
    void typedFontFamilies()
    {
        QFETCH(QString, list);
        QFETCH(bool, listed);
        // IsMakeFont must be set before the window is built, or there is no download-font action
        // to trigger.
        setting(EditorKeys::FunctionGroup, EditorKeys::IsMakeFont, true);
        makeWindow();
        QStringList said;
        // Records message texts and answers No.
        Prompt::setMessageHandler([&said](Prompt::Kind, const QString &, const QString &text,
                                      QMessageBox::StandardButtons) {
            said << text;
            return QMessageBox::No;
        });
        QString family; // the family the link dialog was given
        QStringList dialogs;
        // Called with each modal dialog that opens. It records the dialog's objectName, reads the
        // font family from a ZQCommunicationConfig dialog, and rejects the dialog so its exec
        // returns.
        ModalDriver driver([&](QDialog *modal) {
            dialogs << modal->objectName();
            if (auto *link = qobject_cast<ZQCommunicationConfig *>(modal))
                family = link->fontFamily();
            modal->reject();
        });
        const auto restore = qScopeGuard([] { Prompt::setMessageHandler({}); });
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        ui->tabWidget->setCurrentIndex(0);
        QFontComboBox *fonts = list == "scale font" ? window->scaleFontCombo() : window->fontCombo();
        const QString before = fonts->itemText(fonts->currentIndex());
        // A listed family is the next item in the list, wrapping with the modulo: with 10 families
        // and item 9 current, the next is item 0.
        const QString typed = listed ? fonts->itemText((fonts->currentIndex() + 1) % fonts->count())
                                     : QStringLiteral("No Such Family");
        QVERIFY(typed != before);
        fonts->setFocus();
        QTRY_VERIFY(fonts->hasFocus());
        fonts->lineEdit()->selectAll();
        // The family is typed but never entered; the command triggered next must take it up.
        QTest::keyClicks(fonts->lineEdit(), typed);

        if (list == "scale font")
            window->downloadFontAction()->trigger();
        else
            ui->actionResize->trigger();
        QVERIFY(!driver.timedOut());
        // A family that is not installed is reported in one message naming the kept family. No
        // dialog opens, and both the selection and the box go back to the old family.
        if (!listed) {
            QCOMPARE(said, QStringList{"There is no font named \"No Such Family\". The scale font stays " + before
                                      + "."});
            QVERIFY(dialogs.isEmpty());
            QCOMPARE(fonts->itemText(fonts->currentIndex()), before);
            QCOMPARE(fonts->lineEdit()->text(), before);
            return;
        }
        // A listed family becomes the combo's selection, and its family is what the dialog or the
        // text font receives.
        QCOMPARE(fonts->itemText(fonts->currentIndex()), typed);
        const QString taken = fonts->currentFont().family();
        if (list == "scale font") {
            QCOMPARE(family, taken);
            QCOMPARE(window->scaleFontFamily(), taken);
        } else {
            QCOMPARE(window->textFont().family(), taken);
        }
    }

    void sidePanels()
    {
        // Each of the two panel actions is a toggle; a second trigger shows its panel again.
        ui->actionComponent_panel->trigger();
        QVERIFY(!ui->actionComponent_panel->isChecked());
        QVERIFY(ui->ComponentToolBar->isHidden());
        ui->actionComponent_panel->trigger();
        QVERIFY(!ui->ComponentToolBar->isHidden());
        ui->actionComponent_property->trigger();
        QVERIFY(ui->frame->isHidden());
        ui->actionComponent_property->trigger();
        QVERIFY(!ui->frame->isHidden());
    }

    void sceneSignals()
    {
        ZQGraphicsScene *scene = window->labelScene();
        // Scene units become millimetres at 8 units per millimetre: 100 / 8 = 12.5 and 36 / 8 =
        // 4.5, and 448 on y gives 56. A whole value is shown without decimals, as in "0mm".
        emit scene->mousePos(QPointF(100, 36));
        QCOMPARE(window->posLabel()->text(), QString("X: 12.5mm Y: 4.5mm"));
        emit scene->mousePos(QPointF(0, 448));
        QCOMPARE(window->posLabel()->text(), QString("X: 0mm Y: 56mm"));

        ui->tabWidget->setCurrentIndex(0);
        ui->actionLine->trigger();
        // cursorRecovery brings back the select tool, its flag and the arrow cursor.
        emit scene->cursorRecovery();
        QCOMPARE(scene->currentShape(), Cursor);
        QVERIFY(cursorToolActive);
        QCOMPARE(pointer(), Qt::ArrowCursor);

        ui->actionSelectBlock->trigger();
        // switchOnSelectItem checks the select action.
        emit scene->switchOnSelectItem();
        QVERIFY(ui->actionSelect_Tool->isChecked());
    }

    void fontProgressIsPassedOn()
    {
        QSignalSpy spy(window.get(), &MainWindow::CreateFontProcess);
        // The name and the two numbers must come out of the signal unchanged and in the same
        // order.
        window->emitCreateFontProcess("font.bin", 3, 9);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QString("font.bin"));
        QCOMPARE(spy.at(0).at(1).toInt(), 3);
        QCOMPARE(spy.at(0).at(2).toInt(), 9);
    }
};

// QTEST_MAIN supplies main and the application object. The moc include is needed because the
// Q_OBJECT test class is declared in this source file.
QTEST_MAIN(TestLabelWindow)
#include "tst_labelwindow.moc"

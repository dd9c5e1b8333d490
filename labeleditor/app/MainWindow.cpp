/*
 * Builds the label editor's main window around the designer form: it adds the tool-bar lists,
 * connects the form's actions and the label scene's signals to its slots, and keeps the shared
 * record theLabelBlock in step with the data-field property panel. Drawing tools choose a shape on
 * the scene; the panel's lists write into the selected field's TPart and then ask the scene to
 * redraw its field items. Modification is m_modified plus comparisons of the label and QR blocks
 * with snapshots. Slots that only show a record's values take an editState first and restore it
 * afterwards, so showing does not count as an edit.
 */
#include "MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDomDocument>
#include <QFileInfo>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QUndoStack>

#include "EditorSettings.h"
#include "IconSet.h"
#include "EditorStartup.h"
#include "LabelFrames.h"
#include "LabelRecords.h"
#include "LabelShape.h"
#include "NumberText.h"
#include "DataFieldRules.h"
#include "Prompt.h"
#include "QRCodeSetDialog.h"
#include "ZQCommunicationConfig.h"
#include "ScaleFont.h"
#include "TextLengthGuard.h"
#include "Ui_MainWindow.h"
#include "ZQCanvasGraphicsItem.h"
#include "ZQGraphicsScene.h"
#include "ZQLabelGraphicsView.h"
#include "ZQNewDialog.h"

// Set by each MainWindow constructor and cleared by the destructor only while it still points at
// the window being destroyed.
MainWindow *theMainWindow = nullptr;

namespace {

// Label sizes and field positions are kept in dots; at 8 dots per mm, the default 56 x 40 mm label
// is 448 x 320 dots.
constexpr int kDotsPerMm = 8;
// List index i above 0 is stored as code i + 15: index 3 becomes 18, and index 0 stays code 0.
constexpr int kPrintDirectionBase = 15; // "Auto" is 16
// Upper bound for a typed font size in enterFontSize; the list itself offers 6 to 72.
constexpr int kMaxFontPixels = 999;

// Pointer kinds of setToolCursor.
constexpr int kCursorIBeam = 0;
// One of the kinds setToolCursor turns into the four-way arrow pointer.
constexpr int kCursorSizeAll = 5;

// Indexed by part name; QT_TRANSLATE_NOOP only marks the texts for translation, and the
// constructor translates them under the "QObject" context.
const char *const kComponentNameTexts[40] = {
    QT_TRANSLATE_NOOP("QObject", "BarCode"),
    QT_TRANSLATE_NOOP("QObject", "Name"),
    QT_TRANSLATE_NOOP("QObject", "Unit Price"),
    QT_TRANSLATE_NOOP("QObject", "Weight"),
    QT_TRANSLATE_NOOP("QObject", "Price"),
    QT_TRANSLATE_NOOP("QObject", "Validity"),
    QT_TRANSLATE_NOOP("QObject", "Package"),
    QT_TRANSLATE_NOOP("QObject", "Message1"),
    QT_TRANSLATE_NOOP("QObject", "Message2"),
    QT_TRANSLATE_NOOP("QObject", "LFCode"),
    QT_TRANSLATE_NOOP("QObject", "Head"),
    QT_TRANSLATE_NOOP("QObject", "Bottom"),
    QT_TRANSLATE_NOOP("QObject", "Rebate"),
    QT_TRANSLATE_NOOP("QObject", "Unit Price Rebate"),
    QT_TRANSLATE_NOOP("QObject", "Goods Number"),
    QT_TRANSLATE_NOOP("QObject", "Ascend Number"),
    QT_TRANSLATE_NOOP("QObject", "Sale Number"),
    QT_TRANSLATE_NOOP("QObject", "Sale Date"),
    QT_TRANSLATE_NOOP("QObject", "Tare"),
    QT_TRANSLATE_NOOP("QObject", "Gross Weight"),
    QT_TRANSLATE_NOOP("QObject", "Temporary information"),
    QT_TRANSLATE_NOOP("QObject", "page Number"),
    QT_TRANSLATE_NOOP("QObject", "Valid Time"),
    QT_TRANSLATE_NOOP("QObject", "P-ackage Time"),
    QT_TRANSLATE_NOOP("QObject", "Shelf life"),
    QT_TRANSLATE_NOOP("QObject", "Fabricate date"),
    QT_TRANSLATE_NOOP("QObject", "Clerk No."),
    QT_TRANSLATE_NOOP("QObject", "Ice Content"),
    QT_TRANSLATE_NOOP("QObject", "Production Date"),
    QT_TRANSLATE_NOOP("QObject", "trace image"),
    "",
    QT_TRANSLATE_NOOP("QObject", "Super Name"),
    QT_TRANSLATE_NOOP("QObject", "Super Address"),
    QT_TRANSLATE_NOOP("QObject", "Super Telphone"),
    QT_TRANSLATE_NOOP("QObject", "CD Name"),
    QT_TRANSLATE_NOOP("QObject", "PL"),
    QT_TRANSLATE_NOOP("QObject", "CCFS"),
    QT_TRANSLATE_NOOP("QObject", "WJY"),
    QT_TRANSLATE_NOOP("QObject", "UNIT"),
    QT_TRANSLATE_NOOP("QObject", "SYFS"),
};
// The constructor fills componentNames up to this count.
constexpr int kTranslatedComponentNames = 47; // the 40 names, then seven empty ones

// Binds a tool action's object name to the scene shape it selects and the pointer shown while that
// tool is active.
struct ToolSpec
{
    const char *action;
    SHAPE shape;
    bool on;   // false: arrow pointer
    int kind;  // pointer kind when on
};

// Tested in this order against the sender's object name.
const ToolSpec kTools[] = {
    {"actionEraser", Eraser, true, kCursorSizeAll},
    {"actionPen", Path, true, kCursorSizeAll},
    {"actionLine", Line, true, kCursorSizeAll},
    {"actionRectangle", Rect, true, kCursorSizeAll},
    {"actionRectangleFill", RectFill, true, kCursorSizeAll},
    {"actionEllipse", Ellipse, true, kCursorSizeAll},
    {"actionEllipseFill", EllipseFill, true, kCursorSizeAll},
    {"actionRoundedRectangle", RoundedRect, true, kCursorSizeAll},
    {"actionRoundedRectangleFill", RoundedRectFill, true, kCursorSizeAll},
    {"actionText", Text, true, kCursorIBeam},
    {"actionSelect_Tool", Cursor, false, 0},
    {"actionRemove", Delete, false, 0},
    {"actionSelectBlock", SelectBlock, true, kCursorSizeAll},
};

// Deletes the object and nulls the caller's pointer, so a second call is harmless.
template<typename T>
void deleteAndClear(T *&pointer)
{
    delete pointer;
    pointer = nullptr;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_MainWindow)
{
    // Names are translated once, here, with whatever translator is installed when the window is
    // built.
    for (int i = 0; i < kTranslatedComponentNames; ++i) {
        const char *text = i < 40 ? kComponentNameTexts[i] : "";
        componentNames[i] = QCoreApplication::translate("QObject", text);
    }

    // The form's label view makes the label scene.
    ui->setupUi(this);
    // A position or width pasted is read whole or refused, never cut to
    // another number.
    for (const auto &box : {std::make_pair(ui->LeftPosEdit, ui->LeftPosLabel),
             std::make_pair(ui->TopPosEdit, ui->TopPosLabel), std::make_pair(ui->WidthEdit, ui->RowLabel)})
        TextLengthGuard::guard(box.first, box.first->maxLength(), TextLengthGuard::boxNamed(box.second->text()));
    // The file name is relative, so it is looked up from the working directory.
    setWindowIcon(IconSet::icon(QStringLiteral("./images/LabelBtn.bmp")));

    m_newDialog = nullptr;
    m_resizeDialog = nullptr;
    m_fillCombo = nullptr;
    m_commDialog = nullptr;
    theMainWindow = this;
    m_qrDialog = new QRCodeSetDialog;

    // The default 56 x 40 mm must be set before setupPanels, which writes the size button's text
    // from these two members.
    m_lineWidth = 1;
    m_modified = false;
    m_labelHeight = 40;
    m_labelWidth = 56;
    m_fileName = QString();

    // Only the tab bar shows: its pages take no room and the two buttons give way to it.
    ui->tabWidget->setIconSize(QSize(0, 0));
    ui->Background->setFixedSize(0, 0);
    ui->Component->setFixedSize(0, 0);
    ui->BackgroundBtn->hide();
    ui->ComponentBtn->hide();

    // An empty DOM document whose root-level name is ZQLabel.
    m_labelDocument = QSharedPointer<QDomDocument>::create(QStringLiteral("ZQLabel"));

    // setupPanels selects this family in the scale-font list only when an entry matches it
    // exactly.
    m_scaleFontFamily = settingValue(EditorKeys::ScaleFontGroup, EditorKeys::SbcsName, QString()).toString();
    m_labelCaption = settingValue(EditorKeys::LabelGroup, EditorKeys::LabelCaption,
        EditorKeys::DefaultLabelCaption).toString();
    setWindowTitle(m_labelCaption);

    // Creates the kind, font and size lists that the lines below read, so it has to run before
    // them.
    setupPanels();

    m_canvasItem = nullptr;
    // The QR block is reset, shown in its dialog, and then snapshotted, so its start state does
    // not count as a change.
    resetQrBlock();
    m_qrDialog->loadFromBlock();
    snapshotQrBlock();

    // Inverse of onLabelKindIndexChanged: list index 0 is kind FirstKind.
    theLabelBlock.kind = uint8_t(m_labelKindCombo->currentIndex() + LabelFrames::FirstKind);
    // Writes 448 x 320 dots into the label block and sizes the view and scroll area for the
    // default label.
    setLabelSize(m_labelWidth, m_labelHeight);

    m_textFont = m_fontCombo->currentFont();
    // Item data in the size list is the pixel size, so the default entry "12" gives 12 pixels.
    m_fontPixelSize = m_fontSizeCombo->currentData(Qt::UserRole).toInt();
    m_textFont.setPixelSize(m_fontPixelSize);
    ui->graphicsView->setFont(m_textFont);
    ui->graphicsView->setTextFont(m_textFont);

    // Both the view and its viewport are filtered, since mouse and paint events go to the viewport
    // rather than the view.
    ui->graphicsView->installEventFilter(this);
    ui->graphicsView->viewport()->installEventFilter(this);
    // Sees which widget would take the Undo and Redo keys from the label.
    qApp->installEventFilter(this);

    m_toolGroup = new QActionGroup(this);
    // Exclusive: checking one tool action unchecks the one before.
    m_toolGroup->setExclusive(true);
    for (QAction *action : {ui->actionSelect_Tool, ui->actionEraser, ui->actionPen, ui->actionText,
             ui->actionLine, ui->actionRectangle, ui->actionRectangleFill, ui->actionEllipse,
             ui->actionEllipseFill, ui->actionRoundedRectangle, ui->actionRoundedRectangleFill,
             ui->actionSelectBlock, ui->actionRemove})
        m_toolGroup->addAction(action);

    // Must follow the tool group's creation, because it connects every action in that group.
    connectSignals();

    // Runs the line-width slot, so the scene's pen follows the list.
    m_lineWidthCombo->setCurrentIndex(4);

    // The style list is hidden but still set by showComponentProperties.
    ui->fontStyleList->hide();
    ui->fontStyleLabel->hide();

    reopenLastLabelFile();
    // What the window starts with is what a save question compares with.
    if (m_fileName.isEmpty())
        setModified(false);
}

// Tear-down order: cut signal paths first, then delete the tool-bar widgets and dialogs, then the
// pixel buffers and the form.
MainWindow::~MainWindow()
{
    // Widgets going away (a box losing its focus finishes its edit) must not
    // reach the slots of a window half taken apart.
    qApp->removeEventFilter(this);
    for (QObject *child : findChildren<QObject *>())
        disconnect(child, nullptr, this, nullptr);
    // The label scene is reached through the view rather than as this window's child, so the loop
    // above does not cover it.
    disconnect(labelScene(), nullptr, this, nullptr);
    deleteAndClear(m_scaleFontCombo);
    deleteAndClear(m_fontCombo);
    deleteAndClear(m_fontSizeCombo);
    deleteAndClear(m_newDialog);
    deleteAndClear(m_resizeDialog);
    deleteAndClear(m_posLabel);
    deleteAndClear(m_fillCombo);
    deleteAndClear(m_labelKindCombo);
    deleteAndClear(m_sizeButton);
    deleteAndClear(m_lineWidthCombo);
    deleteAndClear(m_commDialog);
    deleteAndClear(m_qrDialog);
    // The two buffers are arrays and need delete[].
    delete[] m_packedBitmap;
    m_packedBitmap = nullptr;
    delete[] m_expandedBitmap;
    m_expandedBitmap = nullptr;
    delete ui;
    ui = nullptr;
    m_labelDocument.reset();
    // Pops every override pointer still stacked, so the application is not left with a tool's
    // pointer after the window is gone.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    if (theMainWindow == this)
        theMainWindow = nullptr;
}

ZQLabelGraphicsView *MainWindow::labelView() const
{
    return ui->graphicsView;
}

ZQGraphicsScene *MainWindow::labelScene() const
{
    return ui->graphicsView->labelScene();
}

const QString &MainWindow::componentName(int partName) const
{
    static const QString none;
    // An out-of-range part gets a reference to a function-static empty string, which stays valid
    // for the caller.
    if (partName < 0 || partName >= kComponentNameCount)
        return none;
    return componentNames[partName];
}

// Adds the lists and buttons the designer form lacks, placed before fixed actions in the two tool
// bars, and connects the property panel.
void MainWindow::setupPanels()
{
    m_scaleFontCombo = new QFontComboBox(ui->mainToolBar);
    m_scaleFontCombo->setEditable(true);
    connect(m_scaleFontCombo, &QFontComboBox::currentFontChanged, this, &MainWindow::onScaleFontChanged);
    ui->mainToolBar->insertWidget(ui->actionNew, m_scaleFontCombo);

    m_fontWeightCombo = new QComboBox(ui->mainToolBar);
    // Each entry pairs a name with the QFont weight number stored as item data; index 3, Normal
    // (50), is the default.
    const std::pair<const char *, int> weights[] = {
        {QT_TR_NOOP("Thin"), 0}, {QT_TR_NOOP("ExtraLight"), 12}, {QT_TR_NOOP("Light"), 25},
        {QT_TR_NOOP("Normal"), 50}, {QT_TR_NOOP("Medium"), 57}, {QT_TR_NOOP("DemiBold"), 63},
        {QT_TR_NOOP("Bold"), 75}, {QT_TR_NOOP("ExtraBold"), 81}, {QT_TR_NOOP("Black"), 87}};
    for (const auto &weight : weights)
        m_fontWeightCombo->addItem(tr(weight.first), weight.second);
    m_fontWeightCombo->setCurrentIndex(3);
    ui->mainToolBar->insertWidget(ui->actionNew, m_fontWeightCombo);

    // With the setting off, no font download action is created at all.
    if (settingValue(EditorKeys::FunctionGroup, EditorKeys::IsMakeFont, EditorKeys::DefaultIsMakeFont).toBool()) {
        m_downloadFontAction = new QAction(IconSet::icon(QStringLiteral("./Images/downloadfont.bmp")), QString(), this);
        m_downloadFontAction->setToolTip(tr("Download font"));
        ui->mainToolBar->insertAction(ui->actionNew, m_downloadFontAction);
        connect(m_downloadFontAction, &QAction::triggered, this, &MainWindow::onActionDownloadFnt_triggered);
    }

    const int familyIndex = m_scaleFontCombo->findText(m_scaleFontFamily, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // This change runs onScaleFontChanged, which was connected above, so the scene gets the stored
    // family as its scale font.
    if (familyIndex >= 0)
        m_scaleFontCombo->setCurrentIndex(familyIndex);

    m_fontCombo = new QFontComboBox(ui->toolBar);
    m_fontCombo->setEditable(true);
    m_fontCombo->setToolTip(tr("Font name"));
    m_fontCombo->setCurrentFont(QFont(QApplication::font().family()));
    ui->toolBar->insertWidget(ui->actionBold, m_fontCombo);

    m_fontSizeCombo = new QComboBox(ui->toolBar);
    m_fontSizeCombo->setEditable(true);
    m_fontSizeCombo->setToolTip(tr("Font size"));
    // Item data equals the number shown, for example the entry "12" holds 12.
    for (int size = 6; size <= 72; ++size)
        m_fontSizeCombo->addItem(QString::number(size), size);
    m_fontSizeCombo->setCurrentIndex(m_fontSizeCombo->findText(QStringLiteral("12")));
    // A typed size is taken when the box is left (Return or another control)
    // as typed, or refused with a message; never read as another number.
    m_fontSizeCombo->setInsertPolicy(QComboBox::NoInsert);
    connect(m_fontSizeCombo->lineEdit(), &QLineEdit::editingFinished, this, &MainWindow::onFontSizeTyped);
    ui->toolBar->insertWidget(ui->actionBold, m_fontSizeCombo);

    m_posLabel = new QLabel(ui->statusBar);
    m_posLabel->setFixedWidth(200);
    m_posLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_posLabel->setText(QStringLiteral("X: 0mm Y: 0mm"));
    ui->statusBar->addPermanentWidget(m_posLabel);

    m_fillCombo = new QComboBox(ui->toolBar);
    const std::pair<const char *, int> fills[] = {
        {QT_TR_NOOP("Solid"), Qt::SolidPattern}, {QT_TR_NOOP("Clear"), Qt::NoBrush},
        {QT_TR_NOOP("Horizontal"), Qt::HorPattern}, {QT_TR_NOOP("Vertical"), Qt::VerPattern},
        {QT_TR_NOOP("FDiagonal"), Qt::FDiagPattern}, {QT_TR_NOOP("BDiagonal"), Qt::BDiagPattern},
        {QT_TR_NOOP("Cross"), Qt::CrossPattern}, {QT_TR_NOOP("DiagCross"), Qt::DiagCrossPattern}};
    int fillIcon = 0;
    // Icons fill0.bmp to fill7.bmp follow the list order; item data is the Qt::BrushStyle value.
    for (const auto &fill : fills)
        m_fillCombo->addItem(IconSet::icon(QStringLiteral("./images/fill%1.bmp").arg(fillIcon++)), tr(fill.first),
            fill.second);
    ui->toolBar->insertWidget(ui->actionBold, m_fillCombo);

    m_labelKindCombo = new QComboBox(ui->mainToolBar);
    // Entry i stands for kind FirstKind + i.
    for (int kind = LabelFrames::FirstKind; kind <= LabelFrames::LastKind; ++kind)
        m_labelKindCombo->addItem(LabelFrames::kindName(kind));
    connect(m_labelKindCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &MainWindow::onLabelKindIndexChanged);
    ui->mainToolBar->insertWidget(ui->actionDownload_label, m_labelKindCombo);

    m_sizeButton = new QPushButton(ui->mainToolBar);
    m_sizeButton->setFixedWidth(200);
    m_sizeButton->setStyleSheet(QStringLiteral("color:blue;font-size:20px"));
    // Shown as width X height in mm, for example "56X40mm".
    m_sizeButton->setText(QStringLiteral("%1X%2mm").arg(m_labelWidth).arg(m_labelHeight));
    ui->mainToolBar->addWidget(m_sizeButton);

    m_lineWidthCombo = new QComboBox(ui->toolBar);
    // Item data is the pen width; the icon file name carries the same number, for example
    // line6pt.png.
    for (int width : {1, 2, 3, 4, 6, 10, 17})
        m_lineWidthCombo->addItem(IconSet::icon(QStringLiteral("./images/line%1pt.png").arg(width)),
            tr("%1pt").arg(width), width);
    ui->toolBar->insertWidget(ui->actionBold, m_lineWidthCombo);

    // The data-field property panel.
    for (int id = 0; id < ScaleFont::kCount; ++id)
        ui->fontsListWidget->addItem(ScaleFont::listText(id));
    connect(ui->RowPropList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &MainWindow::onRowPropCurrentIndexChanged);
    connect(ui->WidthEdit, &QLineEdit::editingFinished, this, &MainWindow::onComponentWidthEditingFinished);
    connect(ui->WidthEdit, &QLineEdit::returnPressed, this, &MainWindow::onComponentWidthEditReturnPressed);
    connect(ui->fontsListWidget, &QListWidget::currentRowChanged, this, &MainWindow::onfontsListCurrentRowChanged);
    connect(ui->PropertyNameList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &MainWindow::onComponentNameCurrentIndexChanged);
    for (QLineEdit *edit : {ui->LeftPosEdit, ui->TopPosEdit}) {
        connect(edit, &QLineEdit::editingFinished, this, &MainWindow::onComponentPosEditingFinished);
        connect(edit, &QLineEdit::returnPressed, this, &MainWindow::onComponentReturnPressed);
    }

    // The window opens on the component layer with the select tool chosen.
    onClickDrawComponent();
}

void MainWindow::connectSignals()
{
    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(ui->PrintDirectList, indexChanged, this, &MainWindow::onLabelPrintDirectIndexChanged);
    connect(ui->BarcodeSizeList, indexChanged, this, &MainWindow::onbarcodeSizeCurrentIndexChanged);
    connect(ui->DirctionList, indexChanged, this, &MainWindow::onDirectCurrentIndexChanged);
    connect(ui->BarcodeFormatList, indexChanged, this, &MainWindow::onBarcodeFormatCurrentIndexChanged);
    connect(ui->QRCodeConfigBtn, &QPushButton::clicked, this, &MainWindow::onClickQRCodeConfigBtn);

    ZQGraphicsScene *scene = labelScene();
    connect(scene, &ZQGraphicsScene::mousePos, this, &MainWindow::mousePos);
    connect(scene, &ZQGraphicsScene::addComponent, this, &MainWindow::onAddComponentList);
    connect(scene, &ZQGraphicsScene::delComponent, this, &MainWindow::onDelComponentList);
    connect(scene, &ZQGraphicsScene::cursorRecovery, this, &MainWindow::onCursorRecovery);
    connect(scene, &ZQGraphicsScene::switchOnSelectItem, this, &MainWindow::onSwitchOnSelectItem);
    connect(scene, &ZQGraphicsScene::updateComponentPosition, this, &MainWindow::onUpdateComponnentPosition);
    connect(scene, &ZQGraphicsScene::itemResized, this, &MainWindow::onItemResizing);
    connect(scene, &ZQGraphicsScene::selectItemChanged, this, &MainWindow::onSelectItemChanged);
    // Any scene edit only raises the flag; clearing it is left to setModified.
    connect(scene, &ZQGraphicsScene::edited, this, [this] { m_modified = true; });

    connect(ui->actionNew, &QAction::triggered, this, &MainWindow::onActionNewTriggered);
    connect(ui->actionOpen, &QAction::triggered, this, &MainWindow::onActionOpenTriggered);
    connect(ui->actionResize, &QAction::triggered, this, &MainWindow::onActionResizeTriggered);
    connect(ui->actionUndo, &QAction::triggered, this, &MainWindow::onActionUndoTriggered);
    connect(ui->actionRedo, &QAction::triggered, this, &MainWindow::onActionRedoTriggered);
    connect(ui->actionPaste_form, &QAction::triggered, this, &MainWindow::onActionLoadPicTriggered);
    connect(ui->actionExit, &QAction::triggered, this, &MainWindow::onActionExitTriggered);

    // All data-field actions share one slot.
    for (QAction *action : {ui->actionBarcode, ui->actionName, ui->actionUint_Price, ui->actionWeight,
             ui->actionPrice, ui->actionValid_Date, ui->actionPackage_Date, ui->actionMessage1,
             ui->actionMessage2, ui->actionLFCode, ui->actionHead, ui->actionBottom, ui->actionRebate,
             ui->actionUintPriceRebate, ui->actionCode, ui->actionTraceability_Code, ui->actionSale_number,
             ui->actionSale_Date, ui->actionTare, ui->actionGross_weight, ui->actionInfortep,
             ui->actionPage_Number, ui->actionValid_Time, ui->actionPackage_Time, ui->actionShelf_life,
             ui->actionfacture_Date, ui->actionClerk_No, ui->actionNetWeight, ui->actionProduction_date,
             ui->actionTrace_image, ui->actionSupName, ui->actionSupAddress, ui->actionSupTele,
             ui->actionCDName, ui->actionPL, ui->actionCCFS, ui->actionWJY, ui->actionUNIT, ui->actionSYFS})
        connect(action, &QAction::triggered, this, &MainWindow::onActionComponentConfig);

    // Checked to match the panels, which are visible at start.
    ui->actionComponent_panel->setChecked(true);
    connect(ui->actionComponent_panel, &QAction::triggered, this, &MainWindow::onActionComponetPanel);
    ui->actionComponent_property->setChecked(true);
    connect(ui->actionComponent_property, &QAction::triggered, this, &MainWindow::onActionComponetProperty);
    ui->actionPaint_tool->setEnabled(false);
    ui->actionPaint_property->setEnabled(false);
    // Entries the editor has no command for are offered disabled, so none
    // seems to do something and does nothing.
    for (QAction *action : {ui->actionCopy, ui->actionCut, ui->actionPaste, ui->actionNet_wight})
        action->setEnabled(false);
    connect(ui->actionBackground_color, &QAction::triggered, this, &MainWindow::onActionFillBackGround);

    // Each tool action goes to one slot, which tells the tools apart by the sender's object name.
    for (QAction *action : m_toolGroup->actions())
        connect(action, &QAction::triggered, this, &MainWindow::onActionDrawBackgroundInfo);

    connect(ui->BackgroundBtn, &QPushButton::clicked, this, &MainWindow::onClickDrawBackGround);
    connect(ui->ComponentBtn, &QPushButton::clicked, this, &MainWindow::onClickDrawComponent);
    connect(m_sizeButton, &QPushButton::clicked, this, &MainWindow::onActionResizeTriggered);

    connect(ui->actionSave, &QAction::triggered, this, &MainWindow::onActionSaveZQLabelFile);
    // Save and Save as share one slot.
    connect(ui->actionSave_as, &QAction::triggered, this, &MainWindow::onActionSaveZQLabelFile);
    connect(ui->actionUpload_label, &QAction::triggered, this, &MainWindow::onActonUploadLabel);
    connect(ui->actionDownload_label, &QAction::triggered, this, &MainWindow::onActionDownloadLabel);
    connect(ui->actionAbout, &QAction::triggered, this, &MainWindow::onActionAbout);

    connect(m_lineWidthCombo, indexChanged, this, &MainWindow::onLineWidthCurrentIndexChanged);
    connect(m_fillCombo, indexChanged, this, &MainWindow::onBrushStyleCurrentIndexChanged);
    connect(m_fontCombo, &QFontComboBox::currentFontChanged, this, &MainWindow::onCurrentFontChanged);
    connect(m_fontSizeCombo, indexChanged, this, &MainWindow::onFontSizeCurrentIndexChanged);

    for (QAction *action : {ui->actionBold, ui->actionItalic, ui->actionUnderLine})
        connect(action, &QAction::triggered, this, &MainWindow::onActionFontConfig);

    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &MainWindow::onTabWidgetCurrentChanged);
}

void MainWindow::reopenLastLabelFile()
{
    const QString path = settingValue(EditorKeys::LabelFileGroup, EditorKeys::FileName, QString()).toString();
    // A file gone since is passed over; one that no longer reads is said.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    openLabelFile(path);
}

// Stores the size in mm and, at 8 dots per mm, in the label block: 60 x 30 mm becomes 480 x 240
// dots.
void MainWindow::setLabelSize(int widthMm, int heightMm)
{
    m_labelWidth = widthMm;
    m_labelHeight = heightMm;
    theLabelBlock.width = int16_t(widthMm * kDotsPerMm);
    theLabelBlock.height = int16_t(heightMm * kDotsPerMm);
    // A zero width or height leaves the canvas item's size as it was and hides the view.
    if (m_canvasItem && widthMm != 0 && heightMm != 0)
        m_canvasItem->setLabelSize(widthMm * kDotsPerMm, heightMm * kDotsPerMm);
    m_sizeButton->setText(QStringLiteral("%1X%2mm").arg(widthMm).arg(heightMm));
    if (widthMm != 0 && heightMm != 0) {
        ui->graphicsView->show();
        // The view is sized in mm.
        ui->graphicsView->setLabelSize(widthMm, heightMm);
        // The scroll area's contents must be as large as the label, or a
        // label taller or wider than the window is cut off unreachably.
        ui->scrollAreaWidgetContents->setMinimumSize(ui->graphicsView->size());
    } else {
        ui->graphicsView->hide();
        ui->scrollAreaWidgetContents->setMinimumSize(0, 0);
    }
}

// ---- tools, layers and tool bars ----

void MainWindow::setToolCursor(bool on, int kind)
{
    Qt::CursorShape shape;
    // Off gives the arrow; on with the I-beam kind gives the text pointer.
    if (!on) {
        shape = Qt::ArrowCursor;
    } else if (kind == kCursorIBeam) {
        shape = Qt::IBeamCursor;
    } else if (kind == 5 || kind == 6 || kind == 10 || kind == 15 || (kind >= 17 && kind <= 20)) {
        shape = Qt::SizeAllCursor;
    } else {
        return;
    }
    // Replacing rather than pushing keeps this method to one override pointer on the application's
    // stack.
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(QCursor(shape));
    else
        QApplication::setOverrideCursor(QCursor(shape));
}

// Checks the select action, sets the scene to the cursor shape and drops every selection.
void MainWindow::selectCursorTool()
{
    setToolCursor(false, 0);
    ui->actionSelect_Tool->setChecked(true);
    cursorToolActive = true;
    labelScene()->setCurrentShape(Cursor);
    labelScene()->deselectAllItems();
}

void MainWindow::onActionDrawBackgroundInfo()
{
    cursorToolActive = false;
    const QString name = sender() ? sender()->objectName() : QString();
    // Names are tested in kTools order, and the first match wins; a sender with no match changes
    // nothing but cursorToolActive.
    for (const ToolSpec &tool : kTools) {
        if (name != QLatin1String(tool.action))
            continue;
        setToolCursor(tool.on, tool.kind);
        labelScene()->setCurrentShape(tool.shape);
        // The select tool also turns on the scene's cursor mode and deselects only the background
        // items.
        if (tool.shape == Cursor) {
            labelScene()->setCursorToolActive(true);
            labelScene()->deselectBackgroundItems();
        }
        break;
    }
    // Choosing a tool edits nothing yet; what it draws marks the change.
}

// Background layer: tab 0, layer 0, the field property frame disabled, the drawing tool bars shown
// and the component bar hidden.
void MainWindow::onClickDrawBackGround()
{
    ui->tabWidget->setCurrentIndex(0);
    ui->BackgroundBtn->setEnabled(false);
    ui->ComponentBtn->setEnabled(true);
    currentLayer = 0;
    ui->frame->setEnabled(false);
    ui->menuComponent->menuAction()->setVisible(false);
    ui->menuEdit->menuAction()->setVisible(true);
    ui->toolBar->show();
    ui->toolBar_2->show();
    ui->ComponentToolBar->hide();
    ui->actionComponent_panel->setChecked(false);
}

void MainWindow::onClickDrawComponent()
{
    ui->tabWidget->setCurrentIndex(1);
    selectCursorTool();
    currentLayer = 1;
    ui->menuComponent->menuAction()->setVisible(true);
    ui->menuEdit->menuAction()->setVisible(false);
    // The property frame is enabled only when the label has at least one field name in its list.
    ui->frame->setEnabled(ui->PropertyNameList->count() > 0);
    ui->toolBar->hide();
    ui->toolBar_2->hide();
    ui->ComponentToolBar->show();
    ui->actionComponent_panel->setChecked(true);
    ui->BackgroundBtn->setEnabled(true);
    ui->ComponentBtn->setEnabled(false);
    update();
}

void MainWindow::onTabWidgetCurrentChanged(int index)
{
    // Tab 1 is the component layer; any other index goes to the background.
    if (index == 1)
        onClickDrawComponent();
    else
        onClickDrawBackGround();
}

void MainWindow::onActionFillBackGround()
{
    // The fill takes the style currently shown in the list, not one set before.
    m_brushStyle = m_fillCombo->currentData(Qt::UserRole).toInt();
    ui->graphicsView->setBrushStyle(m_brushStyle);
    ui->graphicsView->fillLabelImage();
    // The filled picture is saved with the label.
    m_modified = true;
}

void MainWindow::onLineWidthCurrentIndexChanged(int index)
{
    // Index -1 comes with an emptied list and carries no width.
    if (index < 0)
        return;
    m_lineWidth = m_lineWidthCombo->itemData(index, Qt::UserRole).toInt();
    labelScene()->setPenWidth(m_lineWidth);
}

void MainWindow::onBrushStyleCurrentIndexChanged(int index)
{
    if (index < 0)
        return;
    m_brushStyle = m_fillCombo->itemData(index, Qt::UserRole).toInt();
    ui->graphicsView->setBrushStyle(m_brushStyle);
    labelScene()->setBrushStyle(m_brushStyle);
}

void MainWindow::onActionFontConfig()
{
    m_textFont = m_fontCombo->currentFont();
    // A size typed into the list has no value of its own: read its text, keep
    // the last good size when that is no positive number.
    const int index = m_fontSizeCombo->currentIndex();
    QVariant value = m_fontSizeCombo->itemData(index, Qt::UserRole);
    const int size = value.isValid() ? value.toInt() : m_fontSizeCombo->itemText(index).toInt();
    if (size > 0)
        m_fontPixelSize = size;
    m_textFont.setPixelSize(m_fontPixelSize);
    // 75 and 50 are the values stored for the Bold and Normal entries of the weight list.
    m_textFont.setWeight(ui->actionBold->isChecked() ? 75 : 50);
    m_textFont.setItalic(ui->actionItalic->isChecked());
    m_textFont.setUnderline(ui->actionUnderLine->isChecked());
    ui->graphicsView->setTextFont(m_textFont);
}

void MainWindow::onCurrentFontChanged(QFont)
{
    // A font applied to a drawn item is reported by the scene as an edit.
    onActionFontConfig();
}

void MainWindow::onFontSizeCurrentIndexChanged(int)
{
    // A font applied to a drawn item is reported by the scene as an edit.
    onActionFontConfig();
}

void MainWindow::onFontSizeTyped()
{
    enterFontSize();
}

// Reads the typed size when editing finishes and returns false only when it is refused. Example:
// "100" is added as a new entry and selected; "1000" and "0" are refused and the shown size comes
// back; an empty box shows the size again.
bool MainWindow::enterFontSize()
{
    QLineEdit *edit = m_fontSizeCombo->lineEdit();
    const QString typed = edit->text();
    const int shown = m_fontSizeCombo->currentIndex();
    const QString shownText = shown >= 0 ? m_fontSizeCombo->itemText(shown) : QString::number(m_fontPixelSize);
    // The list's own entry (also once a refusal put it back) is no new size;
    // an emptied box just shows the size again.
    if (typed == shownText || typed.trimmed().isEmpty()) {
        edit->setText(shownText);
        return true;
    }
    qint32 size = 0;
    if (!NumberText::toWhole(typed, &size) || size < 1 || size > kMaxFontPixels) {
        // The box shows the size again before the message takes its focus.
        edit->setText(shownText);
        Prompt::warning(this, tr("Warning"),
            tr("The font size \"%1\" is no whole number of pixels from 1 to %2; the text keeps its size of %3 "
               "pixels.")
                .arg(typed)
                .arg(kMaxFontPixels)
                .arg(m_fontPixelSize));
        return false;
    }
    // A new size is appended with its number as data, so findData finds it the next time.
    int index = m_fontSizeCombo->findData(size);
    if (index < 0) {
        m_fontSizeCombo->addItem(QString::number(size), size);
        index = m_fontSizeCombo->count() - 1;
    }
    // Text that differs from the shown entry but reads as the same size only gets the entry's own
    // text back; setCurrentIndex would emit nothing for the same index.
    if (index == shown)
        edit->setText(shownText);
    else
        m_fontSizeCombo->setCurrentIndex(index);
    return true;
}

void MainWindow::onScaleFontChanged(QFont font)
{
    labelScene()->setScaleFont(font);
    m_scaleFontFamily = font.family();
}

// Kind and print direction are part of the label block: another choice is a
// change the save question asks about; showing the label's own value is none.
void MainWindow::onLabelKindIndexChanged(int index)
{
    // The remainder keeps the value within uint8_t before FirstKind is added.
    if (index >= 0)
        theLabelBlock.kind = uint8_t(index % 256 + LabelFrames::FirstKind);
}

void MainWindow::onLabelPrintDirectIndexChanged(int index)
{
    if (index >= 0)
        theLabelBlock.printDirection = printDirectionCode(index);
}

// Index 0 gives code 0; index 1 gives 16 and index 2 gives 17.
uint8_t MainWindow::printDirectionCode(int index)
{
    return uint8_t(index > 0 ? index + kPrintDirectionBase : 0);
}

void MainWindow::showPrintDirection()
{
    // A code the list does not offer shows no entry and stays in the block.
    const int code = theLabelBlock.printDirection;
    const int last = ui->PrintDirectList->count() - 1;
    // Inverse of printDirectionCode: with four entries (last 3), code 18 shows index 3, while code
    // 5 or 20 shows no entry.
    const int index = code == 0 ? 0 : code > kPrintDirectionBase && code <= kPrintDirectionBase + last
            ? code - kPrintDirectionBase
            : -1;
    // The blocker stops the slot from writing the shown index back into the block.
    const QSignalBlocker quiet(ui->PrintDirectList);
    ui->PrintDirectList->setCurrentIndex(index);
}

void MainWindow::onActionUndoTriggered()
{
    QUndoStack *stack = labelScene()->undoStack();
    // Undo is skipped on a clean stack, but the window is marked modified in either case.
    if (!stack->isClean())
        stack->undo();
    m_modified = true;
}

void MainWindow::onActionRedoTriggered()
{
    labelScene()->undoStack()->redo();
    m_modified = true;
}

void MainWindow::onActionComponetPanel(bool checked)
{
    ui->ComponentToolBar->setVisible(checked);
}

void MainWindow::onActionComponetProperty(bool checked)
{
    ui->frame->setVisible(checked);
}

void MainWindow::onCursorRecovery()
{
    setToolCursor(false, 0);
    cursorToolActive = true;
    labelScene()->setCurrentShape(Cursor);
}

void MainWindow::onSwitchOnSelectItem()
{
    ui->actionSelect_Tool->setChecked(true);
}

void MainWindow::mousePos(QPointF pos)
{
    m_posLabel->setText(QStringLiteral("X: %1mm Y: %2mm").arg(pos.x() / kDotsPerMm).arg(pos.y() / kDotsPerMm));
}

void MainWindow::emitCreateFontProcess(const QString &fileName, int curPackage, int totalPackage)
{
    emit CreateFontProcess(fileName, curPackage, totalPackage);
}

// ---- data-field property panel ----

bool MainWindow::isModified() const
{
    // True when the scene reported an edit or either block differs from its last snapshot.
    return m_modified || labelBlockChanged() || qrBlockChanged();
}

void MainWindow::setModified(bool modified)
{
    m_modified = modified;
    // Only a false takes new snapshots of both blocks, so later comparisons start from the current
    // records.
    if (!modified) {
        snapshotLabelBlock();
        snapshotQrBlock();
    }
}

MainWindow::EditState MainWindow::editState() const
{
    return {m_modified, labelBlockChanged()};
}

// Restores the flag saved before showing; the label block is snapshotted again only if it was
// unchanged before, so writes made by showing are absorbed while earlier unsaved changes still
// count.
void MainWindow::endShowing(const EditState &before)
{
    m_modified = before.modified;
    if (!before.blockChanged)
        snapshotLabelBlock();
}

void MainWindow::setCurrentPartName(int partName)
{
    // Any value that is not a field record becomes kNoPart, so currentPart returns null for it.
    m_curPartName = DataFieldRules::isRecord(partName) ? partName : kNoPart;
}

TPart *MainWindow::currentPart() const
{
    // Only a placed field has a record the panel may write.
    if (!DataFieldRules::isRecord(m_curPartName) || !theLabelBlock.parts[m_curPartName].placed)
        return nullptr;
    return &theLabelBlock.parts[m_curPartName];
}

void MainWindow::showComponentPosition(const TPart &part)
{
    // Dots to mm with three decimals: x = 100 is shown as "12.500".
    ui->LeftPosEdit->setText(QString::number(part.x / double(kDotsPerMm), 'f', 3));
    ui->TopPosEdit->setText(QString::number(part.y / double(kDotsPerMm), 'f', 3));
}

void MainWindow::showComponentProperties()
{
    // Everything is disabled first; each branch below enables only what the current field uses.
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->BarcodeFormatList, ui->BarcodeSizeList,
             ui->LeftPosEdit, ui->TopPosEdit, ui->DirctionList, ui->WidthEdit, ui->RowPropList,
             ui->fontsListWidget})
        widget->setEnabled(false);
    TPart *part = currentPart();
    if (!part) {
        clearComponentProperties();
        return;
    }
    // Setting the lists runs their slots as a user's choice would, which
    // writes the shown values back; that is no edit to ask about.
    const auto shown = qScopeGuard([this, before = editState()] { endShowing(before); });
    const int n = m_curPartName;
    const int labelWidthDots = theLabelBlock.width;

    showComponentPosition(*part);
    ui->LeftPosEdit->setEnabled(DataFieldRules::enables(DataFieldRules::LeftPos, n));
    ui->TopPosEdit->setEnabled(true);
    // Each list is reset to -1 first, so the setCurrentIndex calls below emit even when the new
    // field has the same index as the last one; the slots return early on -1.
    ui->RowPropList->setCurrentIndex(-1);
    ui->fontsListWidget->setCurrentRow(-1);
    ui->BarcodeFormatList->setCurrentIndex(-1);
    ui->BarcodeSizeList->setCurrentIndex(-1);
    ui->DirctionList->setCurrentIndex(-1);
    ui->WidthEdit->clear();

    // Blocked, so clearing and refilling does not run the format slot with a passing index.
    auto refillFormats = [this](const QStringList &items) {
        const QSignalBlocker blocker(ui->BarcodeFormatList);
        ui->BarcodeFormatList->clear();
        ui->BarcodeFormatList->addItems(items);
    };
    if (n == PartName || n == PartUnitPrice || n == PartPrice) {
        if (n == PartName)
            refillFormats({tr("Middle"), tr("Left"), tr("Right")});
        else
            refillFormats({tr("Default"), tr("Left"), tr("Right")});
        // A name whose direction value in the low four bits is above 1 is shown by
        // showNameAlignment, which may reset its alignment.
        if (n == PartName && (part->flags & 0x0F) > 1) {
            showNameAlignment(*part);
        } else {
            ui->BarcodeFormatList->setEnabled(true);
            ui->BarcodeFormatList->setCurrentIndex(part->Black_Print);
        }
    } else if (n == PartBarCode) {
        refillFormats({QStringLiteral("Ean-13"), QStringLiteral("Int25")});
        ui->BarcodeFormatList->setEnabled(true);
        ui->BarcodeFormatList->setCurrentIndex(part->Black_Print);
        ui->BarcodeSizeList->setEnabled(true);
        ui->BarcodeSizeList->setCurrentIndex(part->font);
        ui->DirctionList->setEnabled(true);
        // For the barcode the direction list takes the raw low four bits of flags.
        ui->DirctionList->setCurrentIndex(part->flags & 0x0F);
    }

    if (n != PartBarCode) {
        ui->fontsListWidget->setEnabled(DataFieldRules::enables(DataFieldRules::ScaleFonts, n));
        // Selecting the row runs the scale-font slot as a user's choice would.
        showScaleFont(n, *part);
    }

    if (DataFieldRules::showsChars(n)) {
        ui->RowPropList->setEnabled(DataFieldRules::enables(DataFieldRules::Rows, n));
        ui->RowPropList->setCurrentIndex(part->rows - 1);
        ui->WidthEdit->setEnabled(true);
        // A count of -1 is filled in from the label width: with 448 dots and a char width of 12,
        // the field gets 37 characters.
        if (part->chars == -1)
            part->chars = int16_t(labelWidthDots / fontCharWidth(part->font));
        ui->WidthEdit->setText(QString::number(part->chars));
    }

    if (n != PartBarCode) {
        ui->DirctionList->setCurrentIndex(DataFieldRules::directionIndex(n, part->flags & 0x0F));
        ui->DirctionList->setEnabled(DataFieldRules::enables(DataFieldRules::Direction, n));
    }

    ui->fontStyleList->setEnabled(DataFieldRules::enables(DataFieldRules::FontStyle, n));
    // The style is the flags value shifted past its low four direction bits.
    ui->fontStyleList->setCurrentIndex(part->flags >> 4);
}

void MainWindow::showScaleFont(int n, const TPart &part)
{
    // A font the field may use selects its row, which runs the font slot; any other font shows no
    // row, with signals blocked.
    if (DataFieldRules::scaleFontAllowed(n, part.font)) {
        ui->fontsListWidget->setCurrentRow(part.font);
        return;
    }
    const QSignalBlocker quiet(ui->fontsListWidget);
    ui->fontsListWidget->setCurrentRow(-1);
}

void MainWindow::clearComponentProperties()
{
    // No field shown: nothing of a field before may stay in the boxes.
    for (QLineEdit *edit : {ui->LeftPosEdit, ui->TopPosEdit, ui->WidthEdit}) {
        const QSignalBlocker quiet(edit);
        edit->clear();
    }
    for (QComboBox *list : {ui->RowPropList, ui->BarcodeSizeList, ui->DirctionList, ui->BarcodeFormatList,
             ui->fontStyleList}) {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(-1);
    }
    const QSignalBlocker quiet(ui->fontsListWidget);
    ui->fontsListWidget->setCurrentRow(-1);
}

void MainWindow::showRowsAndChars(const TPart &part)
{
    // The layout sets some counts itself (the name's rows, the QR code's
    // steps): the boxes show what the record holds, without running their slots.
    const QSignalBlocker blocker(ui->RowPropList);
    // A row count outside 1 to the list's length shows no entry.
    ui->RowPropList->setCurrentIndex(part.rows >= 1 && part.rows <= ui->RowPropList->count() ? part.rows - 1 : -1);
    if (DataFieldRules::showsChars(m_curPartName))
        ui->WidthEdit->setText(QString::number(part.chars));
}

void MainWindow::showNameAlignment(TPart &part)
{
    if (m_curPartName != PartName)
        return;
    // A turned name is read back as "Middle" (its alignment is kept only
    // upright): the list shows that at once and offers nothing else, so what
    // is saved, sent and opened again is what the panel showed.
    const QSignalBlocker quiet(ui->BarcodeFormatList);
    // Direction values 0 and 1 count as upright.
    const bool upright = (part.flags & 0x0F) <= 1;
    if (!upright)
        part.Black_Print = 0;
    ui->BarcodeFormatList->setCurrentIndex(part.Black_Print);
    ui->BarcodeFormatList->setEnabled(upright);
}

void MainWindow::onRowPropCurrentIndexChanged(int index)
{
    TPart *part = currentPart();
    if (index < 0 || !part)
        return;
    // The maximum is checked only when the count changes, so showing a record's own count is never
    // refused.
    if (index + 1 != part->rows) {
        const int most = DataFieldRules::maxRows(m_curPartName, theLabelBlock, theQrBlock.cellWidth, printWeightUnit);
        // Example: choosing index 3 (4 rows) when at most 2 fit restores the list and shows
        // "between 1~2".
        if (index + 1 > most) {
            // The list shows the record's rows again before the message.
            showRowsAndChars(*part);
            Prompt::critical(nullptr, tr("Error"), tr("The number of rows can only be between 1~%1").arg(most));
            return;
        }
    }
    part->rows = int16_t(index + 1);
    labelScene()->updateComponentItems();
    showRowsAndChars(*part);
}

bool MainWindow::applyWidthEdit()
{
    TPart *part = currentPart();
    // A box disabled within the frame, or no placed field, means there is nothing to apply.
    if (!ui->WidthEdit->isEnabledTo(ui->frame) || !part)
        return true;
    const int n = m_curPartName;
    bool number = false;
    const int value = ui->WidthEdit->text().trimmed().toInt(&number);
    // Returning early on an unchanged value keeps the second call, from Return and then from
    // editing finished, silent.
    if (number && value == part->chars)
        return true;
    const int most = DataFieldRules::maxChars(n, theLabelBlock, theQrBlock.cellWidth, printWeightUnit);
    // Text that is no number, below 1 or above the field's maximum is refused, and the record
    // keeps its count.
    if (!number || value < 1 || value > most) {
        // The record keeps its count, and the box shows it again (before the
        // message: the box losing focus to it finishes the edit once more).
        ui->WidthEdit->setText(QString::number(part->chars));
        Prompt::critical(nullptr, tr("Error"), tr("The number of characters can only be between 1~%1").arg(most));
        ui->WidthEdit->selectAll();
        ui->WidthEdit->setFocus(Qt::OtherFocusReason);
        return false;
    }
    part->chars = int16_t(value);
    // For the name, the character count also sets its rows through nameRows.
    if (n == PartName)
        part->rows = int16_t(DataFieldRules::nameRows(value, theLabelBlock.width, part->font));
    // Selecting the new row count runs onRowPropCurrentIndexChanged with that count.
    ui->RowPropList->setCurrentIndex(part->rows - 1);
    labelScene()->updateComponentItems();
    showRowsAndChars(*part);
    return true;
}

void MainWindow::onComponentWidthEditingFinished()
{
    applyWidthEdit();
}

void MainWindow::onComponentWidthEditReturnPressed()
{
    applyWidthEdit();
}

// Tries the change on a copy of the label block, and applies it to the real record only if the
// field still fits; otherwise it warns with the size the field would take. The change is run twice
// on two records, so it must give the same result each time.
bool MainWindow::changeKeepsFieldOnLabel(const std::function<void(TPart &)> &change)
{
    const int n = m_curPartName;
    DownLabelComponent after = theLabelBlock;
    change(after.parts[n]);
    if (DataFieldRules::stillFits(n, theLabelBlock, after, theQrBlock.cellWidth, printWeightUnit)) {
        change(theLabelBlock.parts[n]);
        return true;
    }
    const QSize size = DataFieldRules::fieldSize(n, after, theQrBlock.cellWidth, printWeightUnit);
    Prompt::warning(nullptr, tr("Warning"),
        tr("%1 would be %2 x %3 dots, larger than the %4 x %5 dot label; it is left as it was.")
            .arg(componentName(n))
            .arg(size.width())
            .arg(size.height())
            .arg(theLabelBlock.width)
            .arg(theLabelBlock.height));
    return false;
}

void MainWindow::onDirectCurrentIndexChanged(int index)
{
    TPart *part = currentPart();
    if (index < 0 || !part)
        return;
    // Keeps bits 4 to 7 (the style) and replaces the low four bits with the direction code for the
    // chosen index.
    const uint16_t flags = uint16_t((part->flags & 0x00F0) + DataFieldRules::directionCode(m_curPartName, index));
    if (!changeKeepsFieldOnLabel([flags](TPart &p) { p.flags = flags; })) {
        // A refused direction puts the list back on the record's own direction without running
        // this slot again.
        const QSignalBlocker quiet(ui->DirctionList);
        ui->DirctionList->setCurrentIndex(DataFieldRules::directionIndex(m_curPartName, part->flags & 0x0F));
        return;
    }
    // A name turned from upright has its alignment reset to "Middle", so the format list is shown
    // again.
    showNameAlignment(*part);
    labelScene()->updateComponentItems();
}

void MainWindow::onbarcodeSizeCurrentIndexChanged(int index)
{
    TPart *part = currentPart();
    if (index < 0 || m_curPartName != PartBarCode || !part)
        return;
    // The barcode size is kept in the record's font field.
    if (!changeKeepsFieldOnLabel([index](TPart &p) { p.font = int16_t(index); })) {
        const QSignalBlocker quiet(ui->BarcodeSizeList);
        ui->BarcodeSizeList->setCurrentIndex(part->font);
        return;
    }
    labelScene()->updateComponentItems();
}

void MainWindow::onfontsListCurrentRowChanged(int currentRow)
{
    TPart *part = currentPart();
    if (currentRow < 0 || !ui->fontsListWidget->isEnabledTo(ui->frame) || !part)
        return;
    const int oldFont = part->font;
    // Three outcomes: a font the field may not use is refused with a warning, a font that makes
    // the field too large is refused by changeKeepsFieldOnLabel, and any other font is applied.
    if (!DataFieldRules::scaleFontAllowed(m_curPartName, currentRow)) {
        Prompt::warning(nullptr, tr("Warning"), tr("Valid Font"));
        // Back to the font the record keeps, or to no row for one the list
        // does not offer the field, without a second word.
        const QSignalBlocker quiet(ui->fontsListWidget);
        ui->fontsListWidget->setCurrentRow(DataFieldRules::scaleFontAllowed(m_curPartName, oldFont) ? oldFont : -1);
        return;
    }
    const bool name = m_curPartName == PartName;
    const bool taken = changeKeepsFieldOnLabel([currentRow, name](TPart &p) {
        // For the name, a new font also changes how many rows its characters need, so both are
        // tried together.
        p.font = int16_t(currentRow);
        if (name)
            p.rows = int16_t(DataFieldRules::nameRows(p.chars, theLabelBlock.width, currentRow));
    });
    if (!taken) {
        const QSignalBlocker quiet(ui->fontsListWidget);
        ui->fontsListWidget->setCurrentRow(oldFont);
        return;
    }
    labelScene()->updateComponentItems();
    showRowsAndChars(*part);
}

void MainWindow::onBarcodeFormatCurrentIndexChanged(int index)
{
    TPart *part = currentPart();
    if (index < 0 || !part)
        return;
    // The chosen index is stored as is in Black_Print.
    part->Black_Print = int16_t(index);
    if (m_curPartName == PartName)
        DataFieldRules::alignName(*part, index, theLabelBlock.width, theLabelBlock.height);
    else if (m_curPartName == PartBarCode)
        part->chars = int16_t(index == 0 ? DataFieldRules::kEan13Chars : DataFieldRules::kInt25Chars);
    labelScene()->updateComponentItems();
    // alignName can move the name, so the position boxes are refreshed.
    showComponentPosition(*part);
}

#include "TfrmMain.h"
#include "GridSheet.h"
#include "IconSet.h"
#include "MenuBarKeys.h"
#include "PluReadProgress.h"
#include "PluSheetTemplate.h"
#include "PluTextFile.h"
#include "PluWorkbookFiles.h"
#include "Prompt.h"
#include "SaveFileName.h"
#include "ScreenMetrics.h"
#include "SheetControl.h"
#include "SheetView.h"
#include "TfrmCommPort.h"
#include "TextLengthGuard.h"
#include "TfrmDateTime.h"
#include "XlsTextLayout.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QFontComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include <exception>
#include <memory>
#include <vector>

namespace {
// Each line-width entry is drawn as a line of its pen width, then its text.
class LineWidthDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        QStyledItemDelegate::paint(painter, opt, index);
        const int dpi = opt.widget ? opt.widget->logicalDpiX() : 96;
        const qreal width = qMax<qreal>(1, index.data(Qt::UserRole).toInt() * qreal(dpi) / 1152);
        const QRect r = option.rect.adjusted(4, 0, -4, 0);
        const int textWidth = option.fontMetrics.horizontalAdvance(text) + 4;
        painter->save();
        painter->setPen(QPen(option.palette.text().color(), width));
        const int y = r.center().y();
        painter->drawLine(r.left(), y, r.right() - textWidth, y);
        painter->drawText(QRect(r.right() - textWidth, r.top(), textWidth, r.height()),
            Qt::AlignRight | Qt::AlignVCenter, text);
        painter->restore();
    }
};

QIcon swatch(const QColor &color)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.fillRect(QRect(1, 11, 14, 4), color);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, 16, 11), Qt::AlignCenter, QStringLiteral("A"));
    return QIcon(pm);
}

QIcon presetIcon(int preset)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(QPen(Qt::lightGray, 1, Qt::DotLine));
    p.drawRect(1, 1, 13, 13);
    p.drawLine(8, 1, 8, 14);
    p.drawLine(1, 8, 14, 8);
    p.setPen(QPen(Qt::black, 2));
    const bool outline = preset == 0 || preset == 15;
    const bool innerH = preset == 1 || preset == 2 || preset == 15;
    const bool innerV = preset == 1 || preset == 3 || preset == 15;
    if (outline || preset == 4)
        p.drawLine(1, 1, 14, 1);
    if (outline || preset == 5)
        p.drawLine(1, 14, 14, 14);
    if (outline || preset == 6)
        p.drawLine(1, 1, 1, 14);
    if (outline || preset == 7)
        p.drawLine(14, 1, 14, 14);
    if (innerH)
        p.drawLine(1, 8, 14, 8);
    if (innerV)
        p.drawLine(8, 1, 8, 14);
    return QIcon(pm);
}

QString exceptionText(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}
}

TfrmMain::TfrmMain(QWidget *parent)
    : QMainWindow(parent)
    , m_engine(this)
{
    setObjectName(QStringLiteral("frmMain"));
    m_sheets = new SheetControl(this);
    setCentralWidget(m_sheets);
    buildMenus();
    buildToolBars();
    buildStatusBar();
    // The size it takes when not maximised: the sheet's header rows and a
    // screenful of PLU rows, within a 1366 x 768 screen.
    resize(1280, 680);
    connect(m_sheets, &SheetControl::currentCellChanged, this, &TfrmMain::onCurrentCellChanged);
    connect(m_sheets, &SheetControl::entryRefused, this, &TfrmMain::onEntryRefused);
    // A cell's editor takes no paste that a workbook cell could not hold.
    m_sheets->setMaxTextLength(XlsTextLayout::kMaxText);
    connect(m_sheets, &SheetControl::pasteRefused, this, &TfrmMain::onPasteRefused);
    connect(m_sheets, &SheetControl::contentsChanged, this, [this] { m_edited = true; });

    // Form creation.
    startEmptyBook();
    ApplySheetTemplate(true);
    focusSheet();
    setCommandStates(m_engine.commandStates());
    m_engine.startLinkTimer();
}

void TfrmMain::setDialogs(TfrmCommPort *port, TfrmDateTime *dateTime)
{
    m_portDialog = port;
    m_dateTimeDialog = dateTime;
}

QAction *TfrmMain::action(const QString &objectName) const
{
    return findChild<QAction *>(objectName);
}

GridSheet *TfrmMain::activeSheet() const
{
    return m_sheets->activeSheet();
}

GridSheet *TfrmMain::pluSheet() const
{
    return m_sheets->sheet(0);
}

SheetView *TfrmMain::activeView() const
{
    return m_sheets->activeView();
}

SheetView *TfrmMain::committedView()
{
    SheetView *view = activeView();
    return view && m_sheets->commitEdits() ? view : nullptr;
}

template <typename F> void TfrmMain::guarded(F command)
{
    try {
        command();
    } catch (const std::exception &e) {
        Prompt::critical(this, QStringLiteral("LQZ515"), exceptionText(e));
    } catch (...) {
        Prompt::critical(this, QStringLiteral("LQZ515"), tr("An unexpected error occurred."));
    }
}

void TfrmMain::buildMenus()
{
    const auto make = [this](QMenu *menu, const QString &name, const char *text, const QKeySequence &key,
                          void (TfrmMain::*slot)()) {
        QAction *a = menu->addAction(tr(text));
        a->setObjectName(name);
        if (!key.isEmpty())
            a->setShortcut(key);
        if (slot)
            connect(a, &QAction::triggered, this, slot);
        return a;
    };
    const auto picture = [](QAction *a, const char *name) {
        a->setIcon(IconSet::icon(QLatin1String(name)));
        return a;
    };
    QMenu *file = menuBar()->addMenu(tr("File(&F)"));
    QAction *newFile = picture(make(file, "menuNew", QT_TR_NOOP("New"), QKeySequence(Qt::CTRL + Qt::Key_N), nullptr), "new");
    newFile->setToolTip(tr("New File"));
    connect(newFile, &QAction::triggered, this, [this] { NewSheet(); });
    picture(make(file, "menuOpen", QT_TR_NOOP("Open..."), QKeySequence(QKeySequence::Open), &TfrmMain::OpenFile), "open")
        ->setToolTip(tr("Open File"));
    QAction *save = picture(make(file, "menuSave", QT_TR_NOOP("Save"), QKeySequence(Qt::CTRL + Qt::Key_S), nullptr), "save");
    save->setToolTip(tr("Save File"));
    connect(save, &QAction::triggered, this, [this] { SaveToFile(); });
    connect(make(file, "menuSaveAs", QT_TR_NOOP("Save As"), QKeySequence(), nullptr), &QAction::triggered, this, [this] { SaveAs(); });
    file->addSeparator();
    connect(make(file, "menuExit", QT_TR_NOOP("Exit"), QKeySequence(), nullptr), &QAction::triggered, this, &QWidget::close);

    QMenu *edit = menuBar()->addMenu(tr("Edit(&E)"));
    picture(make(edit, "menuCut", QT_TR_NOOP("Cut"), QKeySequence(Qt::CTRL + Qt::Key_X), &TfrmMain::cut), "cut")->setToolTip(tr("Cut"));
    picture(make(edit, "menuCopy", QT_TR_NOOP("Copy"), QKeySequence(Qt::CTRL + Qt::Key_C), &TfrmMain::copy), "copy")->setToolTip(tr("Copy"));
    picture(make(edit, "menuPaste", QT_TR_NOOP("Paste"), QKeySequence(Qt::CTRL + Qt::Key_V), &TfrmMain::paste), "paste")
        ->setToolTip(tr("Paste"));

    m_serialMenu = menuBar()->addMenu(tr("Serial(&S)"));
    m_serialMenu->menuAction()->setObjectName(QStringLiteral("menuSerial"));
    QAction *upload = make(m_serialMenu, "menuUpLoad", QT_TR_NOOP("UpLoad"), QKeySequence(), nullptr);
    connect(upload, &QAction::triggered, this, [this] { m_engine.menuUpLoadClick(); });
    m_downloadMenu = m_serialMenu->addMenu(tr("DownLoad"));
    m_downloadMenu->menuAction()->setObjectName(QStringLiteral("menuDownLoad"));
    QAction *start = make(m_downloadMenu, "menuStart", QT_TR_NOOP("Start"), QKeySequence(Qt::Key_F8), nullptr);
    connect(start, &QAction::triggered, this, [this] {
        // The PLU sheet is checked and sent whichever tab is shown; it is
        // brought forward so its marked rows can be seen. A cell being typed
        // into is checked and sent as typed; one that refused its text stops it.
        if (!m_sheets->commitEdits())
            return;
        m_sheets->setActiveIndex(0);
        guarded([this] { m_engine.menuStartClick(); });
    });
    QAction *stop = make(m_downloadMenu, "menuStop", QT_TR_NOOP("Stop"), QKeySequence(Qt::Key_F9), nullptr);
    connect(stop, &QAction::triggered, this, [this] { m_engine.menuStopClick(); });
    make(m_serialMenu, "menuPair", QT_TR_NOOP("Pair"), QKeySequence(), &TfrmMain::menuPairClick);
    make(m_serialMenu, "menuSerialSet", QT_TR_NOOP("Serial Set"), QKeySequence(), &TfrmMain::menuSerialSetClick);
    // Shortcuts of the submenu work while the window has focus.
    addAction(start);
    addAction(stop);
    MenuBarKeys::install(this);
}

QToolButton *TfrmMain::colorButton(const QString &caption, const QString &objectName, bool forFont)
{
    auto *button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setToolTip(caption);
    button->setText(caption);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    button->setIcon(swatch(Qt::black));
    auto *menu = new QMenu(button);
    auto *holder = new QWidget(menu);
    auto *grid = new QGridLayout(holder);
    grid->setSpacing(2);
    grid->setContentsMargins(4, 4, 4, 4);
    static const QColor colors[] = {
        Qt::black, Qt::darkGray, Qt::gray, Qt::lightGray, Qt::white, Qt::darkRed, Qt::red, QColor(255, 128, 0),
        Qt::yellow, QColor(255, 255, 153), Qt::darkGreen, Qt::green, QColor(192, 220, 192), Qt::darkCyan, Qt::cyan,
        Qt::darkBlue, Qt::blue, QColor(0, 128, 255), Qt::darkMagenta, Qt::magenta,
    };
    int i = 0;
    for (const QColor &color : colors) {
        auto *cell = new QToolButton(holder);
        cell->setAutoRaise(true);
        cell->setObjectName(QStringLiteral("color_%1").arg(color.name().mid(1)));
        QPixmap pm(14, 14);
        pm.fill(color);
        cell->setIcon(QIcon(pm));
        connect(cell, &QToolButton::clicked, this, [this, menu, button, color, forFont] {
            // Closing the box applies its colour.
            menu->close();
            button->setIcon(swatch(color));
            if (forFont)
                applyFontColor(color);
            else
                m_borderColor = color;
        });
        grid->addWidget(cell, i / 5, i % 5);
        ++i;
    }
    auto *wa = new QWidgetAction(menu);
    wa->setDefaultWidget(holder);
    menu->addAction(wa);
    button->setMenu(menu);
    if (forFont)
        connect(button, &QToolButton::clicked, this, [this] { applyFontColor(m_fontColor); });
    return button;
}

QMenu *TfrmMain::borderPanel()
{
    auto *menu = new QMenu(m_borderButton);
    auto *holder = new QWidget(menu);
    auto *grid = new QGridLayout(holder);
    grid->setSpacing(2);
    grid->setContentsMargins(4, 4, 4, 4);
    const int presets[] = {8, 15, 0, 1, 2, 3, 4, 5, 6, 7};
    int i = 0;
    for (const int preset : presets) {
        auto *b = new QToolButton(holder);
        b->setAutoRaise(true);
        b->setObjectName(QStringLiteral("borderPreset%1").arg(preset));
        b->setIcon(presetIcon(preset));
        connect(b, &QToolButton::clicked, this, [this, menu, preset] {
            menu->close();
            m_borderPreset = preset;
            m_borderButton->setIcon(presetIcon(preset));
            applyBorderPreset(preset);
        });
        grid->addWidget(b, i / 5, i % 5);
        ++i;
    }
    auto *wa = new QWidgetAction(menu);
    wa->setDefaultWidget(holder);
    menu->addAction(wa);
    return menu;
}

void TfrmMain::buildToolBars()
{
    QToolBar *bar1 = addToolBar(QStringLiteral("ToolBar1"));
    bar1->setObjectName(QStringLiteral("ToolBar1"));
    for (const char *name : {"menuNew", "menuOpen", "menuSave"})
        bar1->addAction(action(QLatin1String(name)));
    bar1->addSeparator();
    for (const char *name : {"menuCut", "menuCopy", "menuPaste"})
        bar1->addAction(action(QLatin1String(name)));

    QToolBar *bar3 = addToolBar(QStringLiteral("ToolBar3"));
    bar3->setObjectName(QStringLiteral("ToolBar3"));
    m_fontBox = new QFontComboBox(bar3);
    m_fontBox->setObjectName(QStringLiteral("cmbFontName"));
    QFont listFont = m_fontBox->font();
    listFont.setPointSize(9);
    m_fontBox->view()->setFont(listFont);
    bar3->addWidget(m_fontBox);
    m_sizeBox = new QComboBox(bar3);
    m_sizeBox->setObjectName(QStringLiteral("cmbFontSize"));
    m_sizeBox->setEditable(true);
    m_sizeBox->setInsertPolicy(QComboBox::NoInsert);
    m_sizeBox->setToolTip(tr("Font size"));
    for (int s : {5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 36, 42, 48, 72})
        m_sizeBox->addItem(QString::number(s));
    bar3->addWidget(m_sizeBox);
    TextLengthGuard::guard(m_sizeBox->lineEdit(), m_sizeBox->lineEdit()->maxLength(), m_sizeBox->toolTip());
    const auto check = [this, bar3](const QString &name, const QString &caption, const char *picture) {
        QAction *a = bar3->addAction(IconSet::icon(QLatin1String(picture)), caption);
        a->setObjectName(name);
        a->setToolTip(caption);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, &TfrmMain::applyFontStyle);
        return a;
    };
    check(QStringLiteral("actBold"), tr("Bold"), "textbold");
    check(QStringLiteral("actItalic"), tr("Italic"), "textitalic");
    check(QStringLiteral("actUnderline"), tr("Underline"), "textunder");
    m_fontColorButton = colorButton(tr("Font color"), QStringLiteral("btnFontColor"), true);
    bar3->addWidget(m_fontColorButton);
    connect(m_fontBox, QOverload<int>::of(&QComboBox::activated), this, [this] { applyFontName(); });
    connect(m_sizeBox, QOverload<int>::of(&QComboBox::activated), this, [this] { applyFontSize(); });
    connect(m_sizeBox->lineEdit(), &QLineEdit::returnPressed, this, [this] { applyFontSize(); });

    QToolBar *bar2 = addToolBar(QStringLiteral("ToolBar2"));
    bar2->setObjectName(QStringLiteral("ToolBar2"));
    m_lineBox = new QComboBox(bar2);
    m_lineBox->setObjectName(QStringLiteral("cmbLineWidth"));
    m_lineBox->setItemDelegate(new LineWidthDelegate(m_lineBox));
    m_lineBox->addItem(tr(" Thin  "), 4);
    m_lineBox->addItem(tr(" Medium"), 20);
    m_lineBox->addItem(tr(" Thick "), 32);
    m_lineBox->setCurrentIndex(0);
    m_lineBox->setMinimumWidth(110);
    bar2->addWidget(m_lineBox);
    m_borderColorButton = colorButton(tr("Border color"), QStringLiteral("btnBorderColor"), false);
    bar2->addWidget(m_borderColorButton);
    m_borderButton = new QToolButton(bar2);
    m_borderButton->setObjectName(QStringLiteral("btnBorder"));
    m_borderButton->setToolTip(tr("Set border"));
    m_borderButton->setText(tr("Set border"));
    m_borderButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_borderButton->setIcon(presetIcon(0));
    m_borderButton->setMenu(borderPanel());
    connect(m_borderButton, &QToolButton::clicked, this, [this] { applyBorderPreset(m_borderPreset); });
    bar2->addWidget(m_borderButton);
}

void TfrmMain::buildStatusBar()
{
    const int widths[] = {200, 300, 50};
    const QString texts[] = {QStringLiteral("COM1, 8N1"), tr("Linking......"), QString()};
    for (int i = 0; i < 3; ++i) {
        // At least this wide, and wider for a text that needs it while the
        // window has room; past that the text is cut with "..." and shown
        // whole in the tool tip.
        m_panels[i] = new PluStatusPanel(widths[i], this);
        m_panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        m_panels[i]->setText(texts[i]);
        statusBar()->addWidget(m_panels[i]);
    }
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
}

void TfrmMain::setStatusText(int panel, const QString &text)
{
    if (panel >= 0 && panel < 3)
        m_panels[panel]->setText(text);
}

void TfrmMain::setCommandStates(const PluCommandStates &s)
{
    for (const char *name : {"menuNew", "menuOpen", "menuSave", "menuSaveAs", "menuCut", "menuCopy", "menuPaste"})
        action(QLatin1String(name))->setEnabled(s.fileAndEdit);
    m_serialMenu->menuAction()->setEnabled(s.serialMenu);
    action(QStringLiteral("menuUpLoad"))->setEnabled(s.upload);
    action(QStringLiteral("menuPair"))->setEnabled(s.pair);
    m_downloadMenu->menuAction()->setEnabled(s.download);
    // The F8 and F9 keys follow the menu's state.
    action(QStringLiteral("menuStart"))->setEnabled(s.start && s.download && s.serialMenu);
    action(QStringLiteral("menuStop"))->setEnabled(s.stop && s.download && s.serialMenu);
    action(QStringLiteral("menuSerialSet"))->setEnabled(s.serialSet);
    // A download reads the rows as it sends them and an upload fills them:
    // a cell edited meanwhile would reach the scale unchecked, or be
    // overwritten.
    m_sheets->setReadOnly(!s.fileAndEdit);
}

void TfrmMain::showMessage(MessageKind kind, const QString &title, const QString &text)
{
    switch (kind) {
    case Information:
        Prompt::information(this, title, text);
        break;
    case Warning:
        Prompt::warning(this, title, text);
        break;
    case Critical:
        Prompt::critical(this, title, text);
        break;
    }
}

bool TfrmMain::confirm(const QString &title, const QString &text)
{
    return Prompt::question(this, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void TfrmMain::ApplySheetTemplate(bool freshFormats)
{
    // A text still being typed is entered first (or its refusal said): the
    // template, laid over the sheet when a scale links, would drop it.
    m_sheets->commitEdits();
    if (freshFormats) {
        m_syncingBoxes = true;
        m_fontBox->setEditText(QStringLiteral("Arial"));
        m_sizeBox->setEditText(QStringLiteral("12"));
        m_syncingBoxes = false;
    }
    GridSheet *sheet = pluSheet();
    if (!sheet)
        return;
    // The template is the program's layout, not an edit to ask about.
    const auto keepEdited = qScopeGuard([this, edited = m_edited] { m_edited = edited; });
    PluSheetTemplate::Params p;
    p.prsMode = m_engine.prsMode();
    p.capacity = m_engine.capacity();
    p.freshFormats = freshFormats;
    p.fontName = m_fontBox->currentText();
    bool ok = false;
    const int size = m_sizeBox->currentText().trimmed().toInt(&ok);
    p.fontSize = ok && size > 0 ? size : 12;
    PluSheetTemplate::apply(*sheet, p);
    if (SheetView *view = m_sheets->view(0))
        view->selectCell(2, 4);
    QFont f(p.fontName);
    f.setPointSize(p.fontSize);
    m_sheets->setFont(f);
}

void TfrmMain::UpdateCaption()
{
    // A sheet known to lack PLUs says so until it is replaced: downloaded
    // as it is, it would empty the PLUs it lacks.
    QString incomplete;
    if (m_engine.incomplete() == PluEngine::Incomplete::Upload)
        incomplete = tr(" (incomplete upload)");
    else if (m_engine.incomplete() == PluEngine::Incomplete::Workbook)
        incomplete = tr(" (incomplete workbook)");
    setWindowTitle(m_engine.modelTitle() + (m_engine.prsMode() ? tr(" PRS Formular") : tr(" RS Formular"))
        + QStringLiteral(" - ") + (m_currentFileName.isEmpty() ? QStringLiteral("Book1") : m_currentFileName)
        + incomplete);
}

bool TfrmMain::ConfirmSaveCurrent()
{
    // A text still being typed is an edit like any other; one its cell
    // refused stops the command, so the refusal is seen, not dropped with
    // the sheet.
    if (!m_sheets->commitEdits())
        return false;
    if (!m_edited)
        return true;
    const auto answer = Prompt::question(this, tr("Confirm"), tr("Save the current form?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // A save that failed or was refused stops the command, so the sheet the
    // user wanted kept is not dropped; so does Cancel (or Escape).
    if (answer == QMessageBox::Yes)
        return SaveToFile();
    return answer == QMessageBox::No;
}

void TfrmMain::startEmptyBook()
{
    m_engine.clearSheetIncomplete();
    m_currentFileName.clear();
    m_fileVersion.forget();
    m_sheets->removeAllSheets();
    m_sheets->addSheet(QStringLiteral("Sheet1"));
    m_sheets->setActiveIndex(0);
    m_edited = false;
    UpdateCaption();
}

bool TfrmMain::NewSheet()
{
    // Stopped, the command leaves the sheet as it was, its looks too.
    if (!ConfirmSaveCurrent())
        return false;
    startEmptyBook();
    ApplySheetTemplate(true);
    focusSheet();
    return true;
}

void TfrmMain::focusSheet()
{
    // Typing goes into the sheet from the start, after New and after Open,
    // at the first PLU's name.
    if (SheetView *view = m_sheets->view(0))
        view->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::OpenFile()
{
    if (!ConfirmSaveCurrent())
        return;
    const QString fileName = Prompt::openFileName(this, tr("Open"), QString(),
        tr("Excel File(*.xls)"));
    if (fileName.isEmpty())
        return;
    PluWorkbookFiles *files = PluWorkbookFiles::installed();
    if (!files) {
        Prompt::critical(this, QStringLiteral("LQZ515"), tr("Excel workbooks cannot be opened by this program."));
        return;
    }
    // The workbook is read into sheets of its own first: the window's
    // sheets, file name, caption and edited state change only when it was
    // read whole and holds a worksheet.
    std::vector<std::unique_ptr<GridSheet>> read;
    int fileSheets = 0;
    // Of the PLU sheet only the table is read: the cells past it are counted.
    PluWorkbookFiles::TableOpen table;
    table.cols = PluSheetTemplate::Cols;
    table.rows = PluSheetTemplate::Rows;
    // A long read keeps the window alive and can be cancelled.
    PluReadProgress progress(this, QFileInfo(fileName).fileName());
    table.progress = [&progress](int permille) { return progress.step(permille); };
    QString failure;
    const FileStamp before = FileStamp::of(fileName);
    try {
        fileSheets = files->loadTable(fileName, [&read] {
            read.push_back(std::make_unique<GridSheet>());
            return read.back().get();
        }, table);
        if (read.empty())
            failure = tr("it holds no worksheet.");
    } catch (const std::exception &e) {
        failure = exceptionText(e);
    } catch (...) {
        failure = tr("An unexpected error occurred.");
    }
    progress.close();
    // Cancelled: the sheets stay as they were, as asked.
    if (progress.cancelled())
        return;
    if (!failure.isEmpty()) {
        Prompt::critical(this, QStringLiteral("LQZ515"),
            tr("The file %1 was not opened: %2\nThe sheets are left as they were.")
                .arg(QDir::toNativeSeparators(fileName), failure));
        return;
    }
    m_sheets->removeAllSheets();
    for (std::unique_ptr<GridSheet> &sheet : read)
        m_sheets->adoptSheet(sheet.release());
    m_engine.clearSheetIncomplete();
    m_sheets->setActiveIndex(0);
    // What was read is no edit of the user's.
    m_edited = false;
    m_currentFileName = fileName;
    m_fileVersion.read(fileName, before);
    UpdateCaption();
    // The PLU table has 8 columns and 268 rows; the template drops the rest
    // and writes its own headings and row labels over what stands there.
    PluWorkbookHoldings holdings =
        PluWorkbookHoldings::of(*pluSheet(), table, fileSheets, m_sheets->count());
    const int replaced = holdings.cellsReplaced;
    const int outside = holdings.cellsOutside;
    // Rows the table dropped may have been PLUs the workbook held shifted
    // down: a download of what is left asks first.
    m_engine.markWorkbookIncomplete(table.rowsPast + pluSheet()->filledRowsFrom(PluSheetTemplate::Rows));
    ApplySheetTemplate(false);
    focusSheet();
    // A save over this file asks before it drops what the sheets lack.
    const std::vector<int> &boolErr = table.boolErrCells;
    holdings.afterTemplate(*pluSheet(), table);
    m_opened = OpenedFile{fileName, holdings, m_fileVersion};
    QStringList dropped;
    if (replaced > 0 || outside > 0)
        dropped << droppedCellsText(pluSheet()->name(), replaced, outside);
    const QStringList extras = extrasTexts(holdings);
    if (!extras.isEmpty())
        dropped << tr("The sheet \"%1\" holds %2, which this program neither shows nor saves.")
                       .arg(pluSheet()->name(), joinedList(extras));
    // The other sheets are shown as far as the PLU table reaches.
    for (int i = 1; i < m_sheets->count() && size_t(i - 1) < table.otherCellsPast.size(); ++i) {
        const int n = table.otherCellsPast[size_t(i - 1)];
        if (n > 0)
            dropped << (n == 1 ? tr("The sheet \"%1\" holds %n filled cell outside columns A to H, rows 1 to 268, "
                                    "which is not shown.", nullptr, n)
                               : tr("The sheet \"%1\" holds %n filled cells outside columns A to H, rows 1 to 268, "
                                    "which are not shown.", nullptr, n))
                              .arg(m_sheets->sheet(i)->name());
    }
    // The reader takes TRUE/FALSE and error cells for empty ones, on every sheet.
    for (int i = 0; i < m_sheets->count() && size_t(i) < boolErr.size(); ++i)
        if (boolErr[size_t(i)] > 0)
            dropped << tr("The sheet \"%1\" holds %2. Such cells are not shown and will not be saved.")
                           .arg(m_sheets->sheet(i)->name(), boolErrCellsText(boolErr[size_t(i)]));
    if (!dropped.isEmpty())
        Prompt::warning(this, QStringLiteral("LQZ515"), dropped.join(QStringLiteral("\n\n")));
}

QString TfrmMain::boolErrCellsText(int count)
{
    return count == 1 ? tr("%n cell with TRUE, FALSE or an error value", nullptr, count)
                      : tr("%n cells with TRUE, FALSE or an error value", nullptr, count);
}

QString TfrmMain::filledCellsText(int count)
{
    return count == 1 ? tr("%n filled cell", nullptr, count) : tr("%n filled cells", nullptr, count);
}

QStringList TfrmMain::extrasTexts(const PluWorkbookHoldings &holdings)
{
    const TSheetExtras &e = holdings.extras;
    struct Counted
    {
        int n;
        const char *one;
        const char *many;
    };
    const Counted counted[] = {
        {e.notes, QT_TR_N_NOOP("%n note"), QT_TR_N_NOOP("%n notes")},
        {e.drawings, QT_TR_N_NOOP("%n picture or drawing"), QT_TR_N_NOOP("%n pictures or drawings")},
        {holdings.mergedAreas, QT_TR_N_NOOP("%n merged area"), QT_TR_N_NOOP("%n merged areas")},
        {e.hyperlinks, QT_TR_N_NOOP("%n hyperlink"), QT_TR_N_NOOP("%n hyperlinks")},
        {e.validations, QT_TR_N_NOOP("%n validation"), QT_TR_N_NOOP("%n validations")},
        {e.conditionalFormats, QT_TR_N_NOOP("%n conditional format"), QT_TR_N_NOOP("%n conditional formats")},
        {e.names, QT_TR_N_NOOP("%n name defined in the workbook"), QT_TR_N_NOOP("%n names defined in the workbook")},
    };
    QStringList texts;
    // English says one and many apart; a translation gives its own forms.
    for (const Counted &c : counted)
        if (c.n > 0)
            texts << tr(c.n == 1 ? c.one : c.many, nullptr, c.n);
    return texts;
}

QString TfrmMain::joinedList(QStringList items)
{
    if (items.size() < 2)
        return items.join(QString());
    const QString last = items.takeLast();
    return items.join(QStringLiteral(", ")) + tr(" and ") + last;
}

QString TfrmMain::droppedCellsText(const QString &sheetName, int replaced, int outside)
{
    const QString where = tr("in the PLU table's headings and row labels (rows 1 to 3, column A)");
    const QString beyond = tr("outside the PLU table (columns A to H, rows 1 to 268)");
    if (replaced == 0)
        return (outside == 1 ? tr("The sheet \"%1\" holds %n filled cell %2. It is not shown and will not be "
                                  "saved.", nullptr, outside)
                             : tr("The sheet \"%1\" holds %n filled cells %2. They are not shown and will not be "
                                  "saved.", nullptr, outside))
            .arg(sheetName, beyond);
    if (outside == 0)
        return (replaced == 1 ? tr("The sheet \"%1\" holds %n filled cell %2. The table's own texts replace it, "
                                   "and it will not be saved.", nullptr, replaced)
                              : tr("The sheet \"%1\" holds %n filled cells %2. The table's own texts replace "
                                   "them, and they will not be saved.", nullptr, replaced))
            .arg(sheetName, where);
    return tr("The sheet \"%1\" holds %n filled cells the PLU table does not keep: %2 %3, which the table's own "
              "texts replace, and %4 %5, which the window does not show. They will not be saved.", nullptr, replaced + outside)
        .arg(sheetName)
        .arg(replaced)
        .arg(where)
        .arg(outside)
        .arg(beyond);
}

bool TfrmMain::writesOverOpenedFile() const
{
    return !m_opened.name.isEmpty() && SaveFileName::sameFile(m_currentFileName, m_opened.name);
}

bool TfrmMain::savesWorkbook() const
{
    // A workbook opened under another suffix is written back as a workbook:
    // text in its place is a file Open could no longer read.
    return QFileInfo(m_currentFileName).suffix().compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0
        || writesOverOpenedFile();
}

bool TfrmMain::confirmLeftOut(const PluWorkbookHoldings *file, bool formulasAsked, const QString &change)
{
    const auto quoted = [](const QStringList &names) {
        QStringList q;
        for (const QString &name : names)
            q << QStringLiteral("\"%1\"").arg(name);
        return q.join(QStringLiteral(", "));
    };
    QStringList leftOut;
    QStringList names;
    for (int i = 1; i < m_sheets->count(); ++i)
        names << m_sheets->sheet(i)->name();
    if (!names.isEmpty())
        leftOut << (names.size() == 1 ? tr("the sheet ") : tr("the sheets ")) + quoted(names);
    // What the workbook written over holds and the sheets did not take in.
    if (file) {
        // Changed since, the file's sheets are not the window's: all are named.
        const QStringList &others = file->otherSheets;
        if (!change.isEmpty() && !others.isEmpty())
            leftOut << (others.size() == 1 ? tr("the sheet %1 the file holds now").arg(quoted(others))
                                           : tr("the sheets %1 the file holds now").arg(quoted(others)));
        const int unopened = file->unopenedSheets;
        if (change.isEmpty() && unopened > 0)
            leftOut << (unopened == 1 ? tr("1 more sheet of the workbook that was not opened")
                                      : tr("%1 more sheets of the workbook that were not opened").arg(unopened));
        if (file->cellsOutside > 0)
            leftOut << tr("%1 outside the PLU table (columns A to H, rows 1 to 268)")
                           .arg(filledCellsText(file->cellsOutside));
        if (file->cellsReplaced > 0)
            leftOut << tr("%1 the workbook held in the PLU table's headings and row labels (rows 1 "
                          "to 3, column A)")
                           .arg(filledCellsText(file->cellsReplaced));
        if (file->boolErrCells > 0)
            leftOut << boolErrCellsText(file->boolErrCells);
        // Notes, drawings, merged areas the sheet lost, ...: never written.
        leftOut << extrasTexts(*file);
        if (formulasAsked)
            leftOut << tr("the formulas of the PLU table, whose values are saved instead");
    }
    if (leftOut.isEmpty() && change.isEmpty())
        return true;
    QString text = tr("Save anyway?");
    if (!leftOut.isEmpty()) {
        const QString list = joinedList(leftOut);
        text = tr("Only the PLU table of the sheet \"%1\" is saved to \"%2\"; %3 will not be in the "
                  "file.\n\nSave anyway?")
                   .arg(pluSheet()->name(), QFileInfo(m_currentFileName).fileName(), list);
    }
    if (change.isEmpty())
        return confirm(QStringLiteral("LQZ515"), text);
    return Prompt::question(this, QStringLiteral("LQZ515"), change + QStringLiteral("\n\n") + text,
               QMessageBox::Yes | QMessageBox::No, FileVersion::DefaultAnswer)
        == QMessageBox::Yes;
}

bool TfrmMain::confirmChangedFile(const FileVersion &version, bool *formulasAsked)
{
    *formulasAsked = false;
    QString change = version.changeText(m_currentFileName);
    if (version.changeAt(m_currentFileName) == FileVersion::Gone)
        return confirmLeftOut(nullptr, false, change);
    // Only a workbook holds more than the sheet writes back; what it holds
    // is counted as it is now, never as it was when it was read.
    PluWorkbookFiles *files = PluWorkbookFiles::installed();
    if (!savesWorkbook() || !files)
        return confirmLeftOut(nullptr, false, change);
    PluWorkbookHoldings now;
    QString why;
    // Read as Open reads: a long read keeps the window alive, shows its
    // progress and can be cancelled, which writes nothing.
    PluReadProgress progress(this, QFileInfo(m_currentFileName).fileName(),
        tr("Reading what %1 holds now...").arg(QFileInfo(m_currentFileName).fileName()));
    const bool read = PluWorkbookHoldings::read(*files, m_currentFileName, &now, &why,
        [&progress](int permille) { return progress.step(permille); });
    progress.close();
    if (progress.cancelled())
        return false;
    if (!read) {
        change += QLatin1Char(' ') + tr("What it holds now could not be read: %1").arg(why);
        return confirmLeftOut(nullptr, false, change);
    }
    *formulasAsked = now.formulas && pluSheet()->hasFormulas();
    return confirmLeftOut(&now, *formulasAsked, change);
}

bool TfrmMain::SaveToFile()
{
    if (!m_sheets->commitEdits())
        return false;
    if (m_currentFileName.isEmpty())
        return SaveAs();
    GridSheet *sheet = pluSheet();
    if (!sheet)
        return false;
    const bool overOpened = writesOverOpenedFile();
    // Someone else may have written or removed the file since the sheets
    // were read from it or saved to it (or since the workbook written over
    // was opened, when the window saved elsewhere in between).
    const FileVersion *version = &m_fileVersion;
    if (overOpened && version->changeAt(m_currentFileName) == FileVersion::Unchanged)
        version = &m_opened.version;
    const bool changed = version->changeAt(m_currentFileName) != FileVersion::Unchanged;
    // Asked about with what the file loses, formulas need no word after.
    bool formulasAsked = overOpened && m_opened.holdings.formulas && sheet->hasFormulas();
    if (changed ? !confirmChangedFile(*version, &formulasAsked)
                : !confirmLeftOut(overOpened ? &m_opened.holdings : nullptr, formulasAsked))
        return false;
    bool saved = false;
    if (savesWorkbook()) {
        PluWorkbookFiles *files = PluWorkbookFiles::installed();
        if (!files) {
            Prompt::critical(this, QStringLiteral("LQZ515"), tr("Excel workbooks cannot be saved by this program."));
            return false;
        }
        guarded([&] {
            files->saveToExcel(m_currentFileName, *sheet, QStringLiteral("sheet1"));
            saved = true;
        });
    } else {
        QString error;
        saved = PluTextFile::save(m_currentFileName, *sheet, &error);
        if (!saved)
            Prompt::critical(this, QStringLiteral("LQZ515"), error);
    }
    UpdateCaption();
    if (saved) {
        m_edited = false;
        m_fileVersion.wrote(m_currentFileName);
        // The file written over holds the PLU table alone now.
        if (overOpened)
            m_opened = OpenedFile{m_opened.name, PluWorkbookHoldings(), m_fileVersion};
    }
    // Neither file kind keeps formulas: their cells went out as the values
    // they show, and the user is told so.
    if (saved && sheet->hasFormulas() && !formulasAsked)
        Prompt::information(this, QStringLiteral("LQZ515"), tr("Formulas were saved as their values."));
    return saved;
}

bool TfrmMain::SaveAs()
{
    // A cell still being typed into is saved as typed; one that refused its
    // text stops the command before the box.
    if (!m_sheets->commitEdits())
        return false;
    // A bare name gets ".xls", the suffix of the only file type offered, as
    // desktop save boxes do; a name ending otherwise is saved as text.
    const QString fileName = Prompt::saveFileName(this, tr("Save As"), QString(), tr("Excel File(*.xls)"));
    if (fileName.isEmpty())
        return false;
    // A save that does not happen leaves the window naming the file it
    // came from.
    const QString previous = m_currentFileName;
    m_currentFileName = fileName;
    if (SaveToFile())
        return true;
    m_currentFileName = previous;
    UpdateCaption();
    return false;
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // The link ends with the program: a transfer that runs is stopped only
    // when the user agrees, told what it leaves behind.
    if (m_engine.busy()) {
        if (Prompt::question(this, tr("Confirm"), m_engine.closingQuestion(), QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes) {
            event->ignore();
            return;
        }
        m_engine.abandonJob();
    }
    // Closing drops the sheet like New does: the same prompt guards it.
    if (ConfirmSaveCurrent())
        event->accept();
    else
        event->ignore();
}

void TfrmMain::applyFontStyle()
{
    SheetView *view = activeView();
    if (!view)
        return;
    // A refused entry stops the command: the buttons show the cell's style again.
    if (!m_sheets->commitEdits()) {
        onCurrentCellChanged(view->currentCol(), view->currentRow());
        return;
    }
    view->setSelectionFontStyle(action(QStringLiteral("actBold"))->isChecked(),
        action(QStringLiteral("actItalic"))->isChecked(), action(QStringLiteral("actUnderline"))->isChecked());
}

void TfrmMain::applyFontName()
{
    if (SheetView *view = committedView())
        view->setSelectionFontFamily(m_fontBox->currentText());
}

void TfrmMain::applyFontSize()
{
    if (m_syncingBoxes)
        return;
    SheetView *view = committedView();
    if (!view)
        return;
    bool ok = false;
    const QString text = m_sizeBox->currentText();
    const int size = text.trimmed().toInt(&ok);
    if (!ok || size <= 0) {
        Prompt::critical(this, QStringLiteral("LQZ515"), tr("'%1' is not a valid integer value").arg(text));
        return;
    }
    view->setSelectionFontSize(size);
    view->fitSelectedRowHeights();
}

void TfrmMain::applyFontColor(const QColor &color)
{
    m_fontColor = color;
    if (SheetView *view = committedView())
        view->setSelectionFontColor(color);
}

void TfrmMain::applyBorderPreset(int preset)
{
    const int index = m_lineBox->currentIndex();
    if (index < 0)
        return;
    SheetView *view = committedView();
    if (!view)
        return;
    static const int styles[] = {1, 2, 5};
    view->setSelectionBorders(preset, styles[index], m_borderColor);
}

// Cut, Copy and Paste from the menu take a text still being typed first:
// left in its editor, it would be copied as the cell held it before, or
// written over what Cut emptied and Paste brought.
void TfrmMain::cut()
{
    if (SheetView *view = committedView())
        view->cutSelection();
}

void TfrmMain::copy()
{
    if (m_engine.transferring())
        return;
    if (SheetView *view = committedView())
        view->copySelection();
}

void TfrmMain::paste()
{
    SheetView *view = committedView();
    if (!view)
        return;
    const SheetView::PasteResult r = view->paste();
    if (r.complete())
        return;
    if (r.tooLongLength > 0) {
        Prompt::warning(this, QStringLiteral("LQZ515"),
            tr("%1 holds at most %2 characters, as many as a workbook cell; the paste would put %3 characters "
               "there and was not entered: no cell changed.")
                .arg(cellName(r.tooLongCol, r.tooLongRow))
                .arg(XlsTextLayout::kMaxText)
                .arg(r.tooLongLength));
        return;
    }
    // What did not fit is said, so no pasted line vanishes unseen.
    QStringList lines;
    if (r.intoSelection) {
        if (r.rowsLeftOut > 0)
            lines << tr("%1 of the %2 pasted rows did not fit the selection and were left out.")
                         .arg(r.rowsLeftOut)
                         .arg(r.rows);
        if (r.colsLeftOut > 0)
            lines << tr("%1 of the %2 pasted columns did not fit the selection and were left out.")
                         .arg(r.colsLeftOut)
                         .arg(r.cols);
    } else {
        if (r.rowsLeftOut > 0)
            lines << tr("%1 of the %2 pasted rows did not fit below the last row (%3) and were left out.")
                         .arg(r.rowsLeftOut)
                         .arg(r.rows)
                         .arg(view->sheet()->rowCount() - 1);
        if (r.colsLeftOut > 0)
            lines << tr("%1 of the %2 pasted columns did not fit right of the last column (%3) and were left out.")
                         .arg(r.colsLeftOut)
                         .arg(r.cols)
                         .arg(GridSheet::columnLetters(view->sheet()->colCount() - 1));
    }
    if (r.lockedCells > 0)
        lines << tr("%1 cells are protected and were left unchanged.").arg(r.lockedCells);
    Prompt::warning(this, QStringLiteral("LQZ515"), lines.join(QLatin1Char('\n')));
}

void TfrmMain::onCurrentCellChanged(int col, int row)
{
    GridSheet *sheet = activeSheet();
    if (!sheet)
        return;
    const QFont f = sheet->cellFont(col, row);
    // Fonts read from a workbook carry a pixel size.
    int points = f.pointSize();
    if (points <= 0 && f.pixelSize() > 0)
        points = qRound(f.pixelSize() * 72.0 / ScreenMetrics::pixelsPerInch());
    m_syncingBoxes = true;
    // A name or size not in the list is still shown: a font the machine
    // lacks is the cell's font all the same.
    const QString size = points > 0 ? QString::number(points) : QString();
    m_sizeBox->setCurrentIndex(m_sizeBox->findText(size));
    m_sizeBox->setEditText(size);
    m_fontBox->setCurrentIndex(m_fontBox->findText(f.family()));
    m_fontBox->setEditText(f.family());
    m_syncingBoxes = false;
    action(QStringLiteral("actBold"))->setChecked(f.bold());
    action(QStringLiteral("actItalic"))->setChecked(f.italic());
    action(QStringLiteral("actUnderline"))->setChecked(f.underline());
}

QString TfrmMain::cellName(int col, int row) const
{
    GridSheet *sheet = activeSheet();
    const QString heading = sheet ? sheet->displayText(col, 3).trimmed() : QString();
    const QString cell = GridSheet::columnLetters(col) + QString::number(row);
    return heading.isEmpty() ? cell : QStringLiteral("%1 (%2)").arg(heading, cell);
}

void TfrmMain::onPasteRefused(int col, int row, int given, int max)
{
    Prompt::warning(this, QStringLiteral("LQZ515"),
        tr("%1 holds at most %2 characters, as many as a workbook cell; a text of %3 characters was not "
           "entered, the text being typed stays as it was.")
            .arg(cellName(col, row))
            .arg(max)
            .arg(given));
}

void TfrmMain::onEntryRefused(int col, int row, const QString &typed, int min, int max)
{
    Prompt::warning(this, QStringLiteral("LQZ515"),
        tr("%1 takes a whole number from %2 to %3; \"%4\" was not entered, the cell keeps what it held.")
            .arg(cellName(col, row))
            .arg(min)
            .arg(max)
            .arg(Prompt::quote(typed)));
}

void TfrmMain::menuSerialSetClick()
{
    if (m_portDialog)
        m_portDialog->showForSerialSet();
}

void TfrmMain::menuPairClick()
{
    if (m_dateTimeDialog) {
        m_dateTimeDialog->show();
        m_dateTimeDialog->raise();
    }
}

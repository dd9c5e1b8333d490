/*
 * Edits a hotkey sheet: a grid of keys in an icon-mode list view, backed by a HotkeySheetModel
 * through a proxy, beside a panel with one group of fields per page (name list, colour, LF code,
 * price, font). exec first runs prepareSheet, which takes the sheet type from the setting,
 * rebuilds the keys when it changed, and loads them from the hotkey file or lays them out by Key
 * Auto Sort. Selecting a key shows it in the panel; a chosen name, a typed LF code, the context
 * menu or the buttons change every selected key by reading its record, editing it and writing it
 * back. m_savedBytes holds the bytes last loaded or saved, and isModified compares the model's
 * bytes to them. Static handlers let the picker, the modal run and the print preview be answered
 * without showing them.
 */
#include "ZqSetHotKey.h"

#include "BoundedFile.h"
#include "HotkeyChooser.h"
#include "HotkeyFile.h"
#include "HotkeyHost.h"
#include "HotkeySheetModel.h"
#include "HotkeySheetType.h"
#include "IconSet.h"
#include "ItemData.h"
#include "ItemDelegate.h"
#include "KeyFlags.h"
#include "PluNameList.h"
#include "Printpreview.h"
#include "Prompt.h"
#include "TextLengthGuard.h"
#include "ZqsethotkeyLoadPLUdialog.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QImageReader>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Shared by the line edits and the colour labels so the fields look alike.
const char *const borderStyle = "border:1px solid black";

// Function-local statics: one handler of each kind for the whole process, replaced by the static
// setters. An empty handler means the real dialog or modal loop runs.
ZqSetHotKey::PickerHandler &pickerHandler()
{
    static ZqSetHotKey::PickerHandler handler;
    return handler;
}
ZqSetHotKey::RunHandler &runHandler()
{
    static ZqSetHotKey::RunHandler handler;
    return handler;
}
ZqSetHotKey::PreviewHandler &previewHandler()
{
    static ZqSetHotKey::PreviewHandler handler;
    return handler;
}

// The object names these helpers set are what connectSlotsByName matches to the on_<name>_<signal>
// slots, so changing one unbinds its slot.
QToolButton *toolButton(QWidget *parent, const char *name)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    auto *widget = new QLabel(text, parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLineEdit *lineEdit(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setStyleSheet(QLatin1String(borderStyle));
    return edit;
}

// Handed back to setupForm, which copies the pointers into the dialog's members.
struct PageFields
{
    QComboBox *name;
    QLabel *color;
    QToolButton *colorButton;
    QLineEdit *code;
    QLineEdit *price;
    QLineEdit *font;
    QToolButton *fontButton;
};

// One page's group of fields; the page-2 group spells some labels differently.
PageFields pageGroup(QGroupBox *box, int page)
{
    const bool first = page == 1;
    auto *grid = new QGridLayout(box);
    // Picks the page-1 or page-2 object name; the page-2 slots such as
    // on_Name2_Box_currentIndexChanged and on_Color2_Btn_clicked depend on the second spelling.
    auto name = [page](const char *one, const char *two) { return page == 1 ? one : two; };
    grid->addWidget(label(box, name("Name1_label", "Name2_Label"), ZqSetHotKey::tr("Name   ")), 0, 0);
    PageFields fields;
    fields.name = new QComboBox(box);
    fields.name->setObjectName(QLatin1String(name("Name1_Box", "Name2_Box")));
    grid->addWidget(fields.name, 0, 1, 1, 2);
    grid->addWidget(label(box, name("Color1_Label", "Color2_Label"), ZqSetHotKey::tr("Background cc    ")), 1, 0);
    fields.color = label(box, name("Color1_Show", "Color2_Show"), QString());
    fields.color->setStyleSheet(QLatin1String(borderStyle));
    grid->addWidget(fields.color, 1, 1);
    fields.colorButton = toolButton(box, name("Color1_Btn", "Color2_Btn"));
    fields.colorButton->setText(QStringLiteral("..."));
    grid->addWidget(fields.colorButton, 1, 2);
    QLabel *codeLabel = label(box, name("Code1_Label", "Code2_Label"), ZqSetHotKey::tr("LF Code            "));
    grid->addWidget(codeLabel, 2, 0);
    fields.code = lineEdit(box, name("Code1_Show", "Code2_Show"));
    // The code placed on the keys is the one typed or none, never a cut one.
    TextLengthGuard::guard(fields.code, fields.code->maxLength(), TextLengthGuard::boxNamed(codeLabel->text()));
    grid->addWidget(fields.code, 2, 1, 1, 2);
    grid->addWidget(label(box, name("Price1_Label", "Price2_Label"), ZqSetHotKey::tr("Unit price")), 3, 0);
    fields.price = lineEdit(box, name("Price1_Show", "Price2_Show"));
    grid->addWidget(fields.price, 3, 1, 1, 2);
    grid->addWidget(label(box, name("Font1_label", "Font2_Label"), ZqSetHotKey::tr("Font              ")), 4, 0);
    fields.font = lineEdit(box, name("Font1_Show", "Font2_Show"));
    grid->addWidget(fields.font, 4, 1);
    fields.fontButton = toolButton(box, name("Font1_Btn", "Font2_Btn"));
    fields.fontButton->setText(QStringLiteral("..."));
    grid->addWidget(fields.fontButton, 4, 2);
    Q_UNUSED(first);
    return fields;
}
}

void ZqSetHotKey::setPickerHandler(PickerHandler handler)
{
    pickerHandler() = std::move(handler);
}

void ZqSetHotKey::setRunHandler(RunHandler handler)
{
    runHandler() = std::move(handler);
}

void ZqSetHotKey::setPreviewHandler(PreviewHandler handler)
{
    previewHandler() = std::move(handler);
}

ZqSetHotKey::ZqSetHotKey(const QString &fileName, QWidget *parent)
    : QDialog(parent)
{
    setupForm();
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
        | Qt::WindowCloseButtonHint);
    // Every read, version check and save of the hotkey file uses this path in the host's work
    // directory.
    m_savePath = HotkeyFile::pathInWorkDir(HotkeyHost::instance()->workDir(), fileName);

    setWindowTitle(tr("Import PLU HotKey"));
    // Text and icon for each command button, applied in one loop.
    const struct
    {
        QToolButton *button;
        QString text;
        const char *icon;
    } buttons[] = {
        {KeyAutoSort_BTN, tr("Key Auto Sort"), "./Images/Select.png"},
        {SAVE_BTN, tr("Save"), "./Images/save.png"},
        {PRINT_PREVIEW_BTN, tr("Print preview"), "./Images/PrintBtn.bmp"},
        {CLOSE_BTN, tr("close"), "./Images/ExitButton.bmp"},
    };
    for (const auto &entry : buttons) {
        entry.button->setText(entry.text);
        entry.button->setIcon(IconSet::icon(QLatin1String(entry.icon)));
        entry.button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    Color1_Show->setStyleSheet(QLatin1String(borderStyle));
    Color2_Show->setStyleSheet(QLatin1String(borderStyle));
    // Prices only come from the chosen PLU, so these fields are display-only.
    Price1_Show->setEnabled(false);
    Price2_Show->setEnabled(false);
    // Both font fields show a sample word until a key is shown.
    for (QLineEdit *font : {Font1_Show, Font2_Show}) {
        font->setAlignment(Qt::AlignCenter);
        font->setText(QStringLiteral("WELCOME"));
    }

    m_model = new HotkeySheetModel(this);
    m_delegate = new ItemDelegate(this);
    listView->setItemDelegate(m_delegate);
    listView->setSpacing(8);
    // Views and selections see proxy rows; selectedRows maps them back to model rows before any
    // record is changed.
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setFilterRole(Qt::UserRole);
    m_proxy->setDynamicSortFilter(true);
    m_proxy->setSourceModel(m_model);
    listView->setModel(m_proxy);
    listView->setViewMode(QListView::IconMode);
    listView->setDragEnabled(false);
    listView->setMovement(QListView::Static);
    // The viewport, not the view, receives the mouse events that eventFilter turns into the
    // context menu and the picture import.
    listView->viewport()->installEventFilter(this);
    // clicked fires on release; the selection connections below cover keys made current by other
    // means.
    connect(listView, &QListView::clicked, this, &ZqSetHotKey::showlick);
    // The name lists hold every PLU: their width is not measured over the
    // names, nor their popup laid out name by name.
    m_nameModel = new QStringListModel(this);
    for (QComboBox *names : {Name1_Box, Name2_Box}) {
        names->setModel(m_nameModel);
        names->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        names->setMinimumContentsLength(3);
        if (auto *list = qobject_cast<QListView *>(names->view()))
            list->setUniformItemSizes(true);
    }
    // A name chosen with no key selected places nothing: the user is told why.
    for (QComboBox *names : {Name1_Box, Name2_Box})
        connect(names, QOverload<int>::of(&QComboBox::activated), this, [this] { keysSelected(); });
    // A code typed and left without Return (another key clicked) is entered
    // for the keys it was typed for, as a spreadsheet takes a cell's text.
    for (QLineEdit *code : {Code1_Show, Code2_Show}) {
        // codeEntered clears the modified flag, so a field left just after Return is not entered a
        // second time.
        connect(code, &QLineEdit::editingFinished, this, [this, code] {
            if (code->isModified())
                codeEntered(code == Code1_Show ? 1 : 2);
        });
    }
    // The panel shows the key that typing changes, however it became the one:
    // a click (also one whose release a message took), the arrow keys.
    QItemSelectionModel *selection = listView->selectionModel();
    connect(selection, &QItemSelectionModel::selectionChanged, this, &ZqSetHotKey::showCurrentKey);
    connect(selection, &QItemSelectionModel::currentChanged, this, &ZqSetHotKey::showCurrentKey);
    // Built for the initial m_sheetType; prepareSheet rebuilds when the setting names another
    // type.
    buildKeyModel();
    // Baseline so a fresh dialog counts as unmodified; prepareSheet sets it again after loading.
    m_savedBytes = m_model->hotkeyFileBytes();

    createContextMenu();
}

ZqSetHotKey::~ZqSetHotKey() = default;

void ZqSetHotKey::setupForm()
{
    setObjectName(QStringLiteral("ZqSetHotKey"));
    resize(1600, 700);
    auto *gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setFixedWidth(300);
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("tab"));
    tabWidget->addTab(tab, tr("Property"));
    auto *tabLayout = new QVBoxLayout(tab);
    tabLayout->addWidget(label(tab, "label", tr("page1")));
    auto *groupBox = new QGroupBox(tab);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    const PageFields one = pageGroup(groupBox, 1);
    tabLayout->addWidget(groupBox);
    tabLayout->addWidget(label(tab, "label_4", QString()));
    auto *groupBox2 = new QGroupBox(tab);
    groupBox2->setObjectName(QStringLiteral("groupBox_2"));
    const PageFields two = pageGroup(groupBox2, 2);
    tabLayout->addWidget(groupBox2);
    checkBox = new QCheckBox(tr("page2"), tab);
    checkBox->setObjectName(QStringLiteral("checkBox"));
    tabLayout->addWidget(checkBox);
    tabLayout->addStretch();
    // Stored after both groups exist, under the members the name-bound slots and the commands use.
    Name1_Box = one.name;
    Color1_Show = one.color;
    Color1_Btn = one.colorButton;
    Code1_Show = one.code;
    Price1_Show = one.price;
    Font1_Show = one.font;
    Font1_Btn = one.fontButton;
    Name2_Box = two.name;
    Color2_Show = two.color;
    Color2_Btn = two.colorButton;
    Code2_Show = two.code;
    Price2_Show = two.price;
    Font2_Show = two.font;
    Font2_Btn = two.fontButton;
    gridLayout->addWidget(tabWidget, 0, 0);

    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrollArea->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    // The contents have a fixed size larger than the visible area, so the always-on scroll bars
    // move over the grid.
    contents->setFixedSize(1500, 1000);
    listView = new QListView(contents);
    listView->setObjectName(QStringLiteral("listView"));
    listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Extended selection lets Ctrl and Shift pick many keys, and every command acts on all of
    // them.
    listView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listView->setSelectionBehavior(QAbstractItemView::SelectItems);
    listView->setDragEnabled(false);
    listView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    listView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setWidget(contents);
    gridLayout->addWidget(scrollArea, 0, 1);

    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    KeyAutoSort_BTN = toolButton(this, "KeyAutoSort_BTN");
    SAVE_BTN = toolButton(this, "SAVE_BTN");
    PRINT_PREVIEW_BTN = toolButton(this, "PRINT_PREVIEW_BTN");
    CLOSE_BTN = toolButton(this, "CLOSE_BTN");
    for (QToolButton *button : {KeyAutoSort_BTN, SAVE_BTN, PRINT_PREVIEW_BTN, CLOSE_BTN}) {
        button->setMinimumHeight(30);
        horizontalLayout->addWidget(button);
    }
    gridLayout->addLayout(horizontalLayout, 1, 0, 1, 2);

    // QDialog's close event calls reject, and a dialog that stays visible ignores the close, so
    // Cancel on the save question keeps the editor open.
    connect(CLOSE_BTN, &QToolButton::clicked, this, &QDialog::close);
    // Last, once every named child exists, so each on_ slot finds its widget.
    QMetaObject::connectSlotsByName(this);
}

// Three submenus run the page-1, page-2 and both-page commands, then plain actions follow a
// separator; each entry binds its text to a member slot.
void ZqSetHotKey::createContextMenu()
{
    m_menu = new QMenu(this);
    struct Entry
    {
        QString text;
        void (ZqSetHotKey::*slot)();
    };
    // addAction with a receiver and a member pointer connects the action's trigger to that slot.
    auto submenu = [this](const QString &title, const QList<Entry> &entries) {
        QMenu *menu = m_menu->addMenu(title);
        for (const Entry &entry : entries)
            menu->addAction(entry.text, this, entry.slot);
    };
    submenu(tr("page1"), {{tr("font set"), &ZqSetHotKey::fontset1}, {tr("load plu"), &ZqSetHotKey::loadplu},
        {tr("background set"), &ZqSetHotKey::backgroundset1}, {tr("clear"), &ZqSetHotKey::clear1}});
    submenu(tr("page2"), {{tr("font set"), &ZqSetHotKey::fontset2}, {tr("load plu"), &ZqSetHotKey::loadplu2},
        {tr("background set"), &ZqSetHotKey::backgroundset2}, {tr("clear"), &ZqSetHotKey::clear2}});
    submenu(tr("full page"), {{tr("font set"), &ZqSetHotKey::fontset3},
        {tr("background set"), &ZqSetHotKey::backgroundset3}, {tr("clear"), &ZqSetHotKey::clear3},
        {tr("show price"), &ZqSetHotKey::showprice}, {tr("import picture"), &ZqSetHotKey::importpicture},
        {tr("cancel picture"), &ZqSetHotKey::cancelpicture}, {tr("load plu"), &ZqSetHotKey::loadplu3}});
    m_menu->addSeparator();
    const QList<Entry> plain{{tr("use page2"), &ZqSetHotKey::use_page},
        {tr("cancel page2"), &ZqSetHotKey::cancel_page}, {tr("checkall(Ctrl+A)"), &ZqSetHotKey::check_all}};
    for (const Entry &entry : plain) {
        auto *action = new QAction(entry.text, m_menu);
        connect(action, &QAction::triggered, this, entry.slot);
        m_menu->addAction(action);
    }
}

// Rebuilds the keys for m_sheetType, fixes the view to that type's grid size, and caches the key
// count that check_all and the page-2 numbering in loadPage rely on.
void ZqSetHotKey::buildKeyModel()
{
    m_model->rebuild(HotkeySheetType::keyCount(m_sheetType));
    listView->setFixedSize(HotkeySheetType::gridWidth(m_sheetType), HotkeySheetType::GridHeight);
    m_keyCount = m_model->keyCount();
}

bool ZqSetHotKey::prepareSheet()
{
    HotkeyHost *host = HotkeyHost::instance();
    const int type = HotkeySheetType::fromSetting(
        host->value(QStringLiteral("PLU"), QStringLiteral("Hotkey Sheet Type"), 0).toInt());
    // Shared with PrintItemDelegate, which sizes and frames printed cells by it.
    currentSheetType = type;
    // Rebuilding only on a change keeps the keys already in the model when the type stays the
    // same.
    if (type != m_sheetType) {
        m_sheetType = type;
        buildKeyModel();
    }
    const bool autoSet = host->value(QStringLiteral("WJB1000"), QStringLiteral("KeyAutoSet"), false).toBool();
    QVector<qint32> codes;
    QString why;
    // The stamp is taken before the read and handed to m_fileVersion after it; save consults
    // m_fileVersion before overwriting the file.
    const FileStamp before = FileStamp::of(m_savePath);
    switch (HotkeyFile::read(m_savePath, &codes, &why)) {
    case HotkeyFile::Unreadable:
        // Opening a blank sheet here would let a Save overwrite the keys the file holds.
        Prompt::warning(this, tr("Warning"),
            tr("The hotkey file %1 cannot be read: %2.\nThe file is left as it is.")
                .arg(QDir::toNativeSeparators(m_savePath), why));
        return false;
    case HotkeyFile::Read:
        // The saved keys stand as the user left them; Key Auto Sort would move them.
        fillPluLists();
        m_model->placeFromFile(codes, host->pluList(), host->priceDecimals());
        break;
    case HotkeyFile::Absent:
        // The LF code fields and the picker find the row's PLUs before any
        // Key Auto Sort.
        if (autoSet)
            on_KeyAutoSort_BTN_clicked();
        else
            fillPluLists();
        break;
    }
    // Whatever was just loaded or laid out counts as unmodified.
    m_savedBytes = m_model->hotkeyFileBytes();
    m_fileVersion.read(m_savePath, before);
    return true;
}

// A sheet that cannot be prepared is rejected without being shown; a set run handler takes the
// place of the modal loop.
int ZqSetHotKey::exec()
{
    if (!prepareSheet())
        return QDialog::Rejected;
    return runHandler() ? runHandler()(*this) : QDialog::exec();
}

// Compares the bytes a save would write, so edits that end where they started count as unchanged.
bool ZqSetHotKey::isModified() const
{
    return m_model->hotkeyFileBytes() != m_savedBytes;
}

void ZqSetHotKey::reject()
{
    // A code still being typed is a change like any other.
    if (!enterTypedCodes())
        return;
    if (isModified()) {
        const QMessageBox::StandardButton answer = Prompt::question(this, tr("Info"),
            tr("Do you want to save your changes?"), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Yes closes only if the save succeeds, No closes without saving, and Cancel or a
        // dismissed box keeps the editor open.
        if (answer == QMessageBox::Yes ? !save() : answer != QMessageBox::No)
            return;
    }
    QDialog::reject();
}

// Source rows come in the order the selection model lists them, which need not be key order;
// indexes the proxy cannot map are skipped.
QList<int> ZqSetHotKey::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : listView->selectionModel()->selectedIndexes()) {
        const QModelIndex source = m_proxy->mapToSource(index);
        if (source.isValid())
            rows.append(source.row());
    }
    return rows;
}

// The code is read as a 1-based position: "12" with 20 entries gives 11, while "0", "25" or "abc"
// give -1.
int ZqSetHotKey::listIndexForCode(const QString &text, int count)
{
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok);
    const qlonglong index = (ok ? number : 0) - 1;
    return (index >= 0 && index < count) ? int(index) : -1;
}

void ZqSetHotKey::showColor(QLabel *label, const QColor &color)
{
    // Sets a whole style sheet, so the border is written again together with the colour.
    label->setStyleSheet(QStringLiteral("QLabel{border:1px solid black;background-color:%1;}")
                             .arg(ItemData::colorText(color)));
}

void ZqSetHotKey::showCurrentKey()
{
    // A click moves the current key before it selects it: the key shows once selected.
    const QModelIndex current = listView->currentIndex();
    if (current.isValid() && listView->selectionModel()->isSelected(current))
        showlick(current);
}

// Fills both page groups from the key's record and remembers its flags, which on_checkBox_clicked
// starts from.
void ZqSetHotKey::showlick(const QModelIndex &index)
{
    const ItemData data = index.data(KeyRole::Data).value<ItemData>();
    m_currentKeyFlags = index.data(KeyRole::Flags).toInt();
    Color1_Show->setAutoFillBackground(true);
    showColor(Color1_Show, data.color1);
    Font1_Show->setText(ItemData::fontFamilyText(data.font1));
    // Showing a key changes no key: the page fields show what it holds. The
    // name handling would take its PLU off another key that shows it too.
    showPage(1, data);
    showPage(2, data);
    showColor(Color2_Show, data.color2);
    Font2_Show->setText(ItemData::fontFamilyText(data.font2));
    Color2_Show->setAutoFillBackground(true);
    // Flags 2 and 3 are the values PrintItemDelegate paints as two halves.
    checkBox->setChecked(m_currentKeyFlags == 2 || m_currentKeyFlags == 3);
}

bool ZqSetHotKey::eventFilter(QObject *watched, QEvent *event)
{
    // Only the grid's viewport is handled; the event is still passed on, so a press also selects
    // the key under it.
    if (watched == listView->viewport()) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            // A double click imports a picture for the selected keys.
            importpicture();
        } else if (event->type() == QEvent::MouseButtonPress) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // buttons() is tested, so a right press made while another button is held opens the
            // menu too.
            if (mouse->buttons() & Qt::RightButton)
                m_menu->exec(QCursor::pos());
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ZqSetHotKey::keyPressEvent(QKeyEvent *event)
{
    // Keys that no child took change nothing: a stray Return must not put a
    // PLU on the key, and Escape or Return neither close the editor nor press
    // a default button. The code fields pick their PLU by LF code themselves.
    event->accept();
}

// --- placing PLUs ---

void ZqSetHotKey::showPage(int page, const ItemData &data)
{
    QComboBox *names = page == 1 ? Name1_Box : Name2_Box;
    const QString &name = page == 1 ? data.name1 : data.name2;
    // A key with no name shows empty code and price fields below, not a zero code.
    const qint32 code = page == 1 ? data.code1 : data.code2;
    // The list entry of the key's PLU: its name and LF code, else its name alone.
    const int entry = m_names.entryFor(name, code);
    {
        // Without the blocker the index change would run nameChanged and place this PLU on every
        // selected key.
        const QSignalBlocker block(names);
        names->setCurrentIndex(entry);
    }
    (page == 1 ? Code1_Show : Code2_Show)->setText(name.isEmpty() ? QString() : QString::number(code));
    (page == 1 ? Price1_Show : Price2_Show)->setText(name.isEmpty() ? QString() : page == 1 ? data.price1 : data.price2);
}

// Combo row i stands for m_pluList[i], because fillPluLists builds the name list from that same
// list. Index -1 clears the code and price fields; indexes beyond the list are ignored.
void ZqSetHotKey::nameChanged(int page, int index, const QList<int> &rows)
{
    QComboBox *names = page == 1 ? Name1_Box : Name2_Box;
    QLineEdit *price = page == 1 ? Price1_Show : Price2_Show;
    QLineEdit *code = page == 1 ? Code1_Show : Code2_Show;
    if (index < 0) {
        price->clear();
        code->clear();
        return;
    }
    if (index >= m_pluList.size())
        return;
    const TPLU plu = m_pluList.at(index);
    if (rows.isEmpty()) {
        // Without a key to put it on, the name would only be taken off the
        // key that shows it: the list shows no PLU instead.
        const QSignalBlocker block(names);
        names->setCurrentIndex(-1);
        price->clear();
        code->clear();
        return;
    }
    // placeByName puts the PLU on every given row; the price field then shows it with two
    // decimals.
    m_model->placeByName(page, names->currentText(), plu, index, rows);
    price->setText(HotkeySheetModel::priceText(plu.UnitPrice, 2));
    code->setText(QString::number(plu.LFCode));
}

// Every command that changes keys checks this first, so with nothing selected the user is told and
// no key changes.
bool ZqSetHotKey::keysSelected()
{
    if (!selectedRows().isEmpty())
        return true;
    Prompt::information(this, tr("Info"), tr("No key is selected. Click the key to change first."));
    return false;
}

// Bound by name, this runs on every index change that is not blocked, including ones made in code
// such as clearPage's -1.
void ZqSetHotKey::on_Name1_Box_currentIndexChanged(int index)
{
    nameChanged(1, index, selectedRows());
}

void ZqSetHotKey::on_Name2_Box_currentIndexChanged(int index)
{
    nameChanged(2, index, selectedRows());
}

bool ZqSetHotKey::codeEntered(int page)
{
    QLineEdit *code = page == 1 ? Code1_Show : Code2_Show;
    QComboBox *names = page == 1 ? Name1_Box : Name2_Box;
    const QString text = code->text().trimmed();
    // Taken now: a message box below takes the focus, and the field's
    // leaving must not enter the code a second time.
    code->setModified(false);
    if (text.isEmpty())
        return true;
    if (!keysSelected()) {
        code->clear();
        return false;
    }
    bool isNumber = false;
    // lastOfCode picks the last list entry with that LF code, so "105" finds the last PLU numbered
    // 105; text that is not a number finds nothing.
    const int number = text.toInt(&isNumber);
    // The list holds the PLUs in list order: choose by position, so a PLU
    // whose name another PLU shares is still the one with this LF code.
    const int found = isNumber ? m_names.lastOfCode(number) : -1;
    if (found >= 0) {
        // The list may show that PLU already (the keys were selected without
        // a click): the selected keys take it all the same.
        if (names->currentIndex() == found)
            nameChanged(page, found, selectedRows());
        else
            names->setCurrentIndex(found);
        return true;
    }
    // A code no PLU has would look taken and then be missing from the file.
    Prompt::warning(this, tr("Warning"), tr("No PLU has the LF code %1.").arg(Prompt::quote(text)));
    // The field goes back to the code the first selected key holds for this page, or empty.
    code->setText(shownCode(page));
    return false;
}

// Page 1 is entered before page 2, and the first refused code stops the caller's command.
bool ZqSetHotKey::enterTypedCodes()
{
    for (QLineEdit *code : {Code1_Show, Code2_Show}) {
        if (code->isModified() && !codeEntered(code == Code1_Show ? 1 : 2))
            return false;
    }
    return true;
}

// Reads the first selected key only, so with several keys selected the field shows that key's
// code.
QString ZqSetHotKey::shownCode(int page) const
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return QString();
    const ItemData data = m_model->record(rows.first());
    const QString &name = page == 1 ? data.name1 : data.name2;
    return name.isEmpty() ? QString() : QString::number(page == 1 ? data.code1 : data.code2);
}

void ZqSetHotKey::on_Code1_Show_returnPressed()
{
    codeEntered(1);
}

void ZqSetHotKey::on_Code2_Show_returnPressed()
{
    codeEntered(2);
}

void ZqSetHotKey::sendloadplu(const QList<TPLU> &plus)
{
    // Kept for the loadplu commands, which read it after pickPlus.
    m_pickedPlus = plus;
}

// The picker lists m_pluList; a set handler answers it in place of the modal run. Returns whether
// it was accepted.
bool ZqSetHotKey::pickPlus()
{
    if (!keysSelected())
        return false;
    ZqsethotkeyLoadPLUdialog picker(m_pluList);
    const bool accepted = pickerHandler() ? pickerHandler()(picker) : picker.exec() == QDialog::Accepted;
    if (accepted)
        sendloadplu(picker.checkedPlus());
    return accepted;
}

void ZqSetHotKey::loadPage(int page, const TPLU &plu)
{
    QComboBox *names = page == 1 ? Name1_Box : Name2_Box;
    QLineEdit *price = page == 1 ? Price1_Show : Price2_Show;
    QLineEdit *code = page == 1 ? Code1_Show : Code2_Show;
    for (int row : selectedRows()) {
        ItemData data = m_model->record(row);
        const QString name = HotkeySheetModel::pluName(plu);
        const QString priceText = HotkeySheetModel::priceText(plu.UnitPrice, 2);
        // Page-2 entries are numbered after all page-1 keys: with 60 keys, row 4 gets 5 on page 1
        // and 65 on page 2.
        HotkeySheetModel::fillPage(data, page, name, plu.LFCode, priceText,
            page == 1 ? row + 1 : m_keyCount + row + 1, page == 1 ? data.pluIndex1 : data.pluIndex2);
        // The name list may run the name handling here; this key's values win.
        const int entry = m_names.firstOfName(name);
        if (entry >= 0)
            names->setCurrentIndex(entry);
        price->setText(priceText);
        code->setText(QString::number(plu.LFCode));
        m_model->setRecord(row, data);
    }
}

void ZqSetHotKey::loadplu()
{
    // The first picked PLU goes on page 1 of every selected key.
    pickPlus();
    if (!m_pickedPlus.isEmpty())
        loadPage(1, m_pickedPlus.first());
}

void ZqSetHotKey::loadplu2()
{
    pickPlus();
    if (!m_pickedPlus.isEmpty())
        loadPage(2, m_pickedPlus.first());
}

void ZqSetHotKey::loadplu3()
{
    pickPlus();
    if (m_pickedPlus.isEmpty())
        return;
    loadPage(1, m_pickedPlus.at(0));
    // A single pick fills page 1 only.
    if (m_pickedPlus.size() > 1)
        loadPage(2, m_pickedPlus.at(1));
}

// --- colours and fonts ---

void ZqSetHotKey::setBackground(int pages, bool fillLabel)
{
    // The buttons take no focus: a code still typed is entered here, not when
    // the dialog takes the focus behind the command.
    if (!enterTypedCodes() || !keysSelected())
        return;
    // Red is the chooser's starting colour; an invalid colour means the chooser was cancelled and
    // no key changes.
    const QColor color = HotkeyChooser::color(Qt::red, this, tr("select"));
    if (!color.isValid())
        return;
    for (int row : selectedRows()) {
        ItemData data = m_model->record(row);
        // pages is a bit mask: 1 for page 1, 2 for page 2, 3 for both, as the full-page command
        // passes.
        if (pages & 1) {
            data.color1 = color;
            showColor(Color1_Show, color);
            // Only the panel's colour buttons turn on the label fill; the menu commands leave it
            // as it was.
            if (fillLabel)
                Color1_Show->setAutoFillBackground(true);
        }
        if (pages & 2) {
            data.color2 = color;
            showColor(Color2_Show, color);
            if (fillLabel)
                Color2_Show->setAutoFillBackground(true);
        }
        m_model->setRecord(row, data);
    }
}

void ZqSetHotKey::backgroundset1()
{
    setBackground(1, false);
}

void ZqSetHotKey::backgroundset2()
{
    setBackground(2, false);
}

void ZqSetHotKey::backgroundset3()
{
    setBackground(3, false);
}

void ZqSetHotKey::on_Color1_Btn_clicked()
{
    setBackground(1, true);
}

void ZqSetHotKey::on_Color2_Btn_clicked()
{
    setBackground(2, true);
}

void ZqSetHotKey::setFont(int pages)
{
    if (!enterTypedCodes() || !keysSelected())
        return;
    bool ok = false;
    // ok false means the font dialog was cancelled, and no key changes.
    const QFont font = HotkeyChooser::font(&ok, QFont());
    if (!ok)
        return;
    for (int row : selectedRows()) {
        ItemData data = m_model->record(row);
        if (pages & 1) {
            data.font1 = font;
            Font1_Show->setText(ItemData::fontFamilyText(font));
        }
        if (pages & 2) {
            data.font2 = font;
            Font2_Show->setText(ItemData::fontFamilyText(font));
        }
        m_model->setRecord(row, data);
    }
}

void ZqSetHotKey::fontset1()
{
    setFont(1);
}

void ZqSetHotKey::fontset2()
{
    setFont(2);
}

void ZqSetHotKey::fontset3()
{
    setFont(3);
}

void ZqSetHotKey::on_Font1_Btn_clicked()
{
    setFont(1);
}

void ZqSetHotKey::on_Font2_Btn_clicked()
{
    // Applies to page 2 like setFont(2), but shows the choice by drawing the field in the font
    // rather than writing its family name.
    if (!enterTypedCodes() || !keysSelected())
        return;
    bool ok = false;
    const QFont font = HotkeyChooser::font(&ok, QFont());
    if (!ok)
        return;
    for (int row : selectedRows()) {
        ItemData data = m_model->record(row);
        data.font2 = font;
        Font2_Show->setFont(font);
        m_model->setRecord(row, data);
    }
}

// --- clearing, flags, pictures ---

void ZqSetHotKey::clearPage(int page)
{
    // Each selected key's page is emptied through the model and its colour label shows white.
    // Setting the name list to -1 afterwards runs nameChanged, which also clears the price field.
    for (int row : selectedRows()) {
        ItemData data = m_model->record(row);
        HotkeySheetModel::clearPage(data, page);
        showColor(page == 1 ? Color1_Show : Color2_Show, Qt::white);
        m_model->setRecord(row, data);
    }
    (page == 1 ? Code1_Show : Code2_Show)->clear();
    (page == 1 ? Name1_Box : Name2_Box)->setCurrentIndex(-1);
}

void ZqSetHotKey::clear1()
{
    clearPage(1);
}

void ZqSetHotKey::clear2()
{
    clearPage(2);
}

void ZqSetHotKey::clear3()
{
    // Both pages are cleared in turn, each with its own pass over the selection.
    clear1();
    clear2();
}

void ZqSetHotKey::showprice()
{
    if (!keysSelected())
        return;
    // Each key's own flags are toggled, so a mixed selection flips each key rather than making
    // them alike.
    for (int row : selectedRows())
        m_model->setFlags(row, KeyFlags::toggledPrice(m_model->flags(row)));
}

void ZqSetHotKey::setPage2(bool inUse)
{
    if (!keysSelected())
        return;
    const QList<int> rows = selectedRows();
    for (int row : rows) {
        const int flags = m_model->flags(row);
        m_model->setFlags(row, inUse ? KeyFlags::withPage2(flags) : KeyFlags::withoutPage2(flags));
    }
    if (!rows.isEmpty())
        checkBox->setChecked(inUse);
}

void ZqSetHotKey::use_page()
{
    setPage2(true);
}

void ZqSetHotKey::cancel_page()
{
    setPage2(false);
}

void ZqSetHotKey::on_checkBox_clicked()
{
    // The box shows the page of the keys it changes.
    if (!keysSelected()) {
        // clicked arrives after the box has toggled itself, so it is toggled back when no key is
        // selected.
        checkBox->setChecked(!checkBox->isChecked());
        return;
    }
    // The new flags are worked out from the shown key's flags and then set on every selected key,
    // so all of them end up with the same flags.
    m_currentKeyFlags = KeyFlags::fromCheckBox(m_currentKeyFlags, checkBox->isChecked());
    for (int row : selectedRows())
        m_model->setFlags(row, m_currentKeyFlags);
}

void ZqSetHotKey::importpicture()
{
    if (!keysSelected())
        return;
    const QString file = Prompt::openFileName(this, tr("Open File"), QStringLiteral("."),
        tr("*.bmp *.jpg *.pbm *.pgm *.png *.ppm *.xbm *.xpm);;All files (*.*)"));
    if (file.isEmpty())
        return;
    // Read once, checked and decoded from the same bytes: a file another
    // program still writes is refused, never taken half written.
    QByteArray bytes;
    QString why;
    // The read is capped at MaxPictureBytes and fails otherwise, with the reason in why.
    const BoundedFile::Status status = BoundedFile::readBytes(file, MaxPictureBytes, &bytes, &why);
    if (status != BoundedFile::Read) {
        Prompt::warning(this, tr("Warning"),
            tr("The picture %1 cannot be read: %2; the keys are left as they were.")
                .arg(QDir::toNativeSeparators(file), why));
        return;
    }
    QBuffer buffer(&bytes);
    // The file suffix serves as the format hint for the reader.
    QImageReader reader(&buffer, QFileInfo(file).suffix().toLatin1());
    // A key shows its picture a few centimetres wide; the size in the
    // picture's header is checked before it is decoded.
    const QSize size = reader.size();
    if (size.width() > MaxPictureSide || size.height() > MaxPictureSide) {
        Prompt::warning(this, tr("Warning"),
            tr("The picture %1 is too large for a key (at most %2 x %2 pixels); the keys are left as they were.")
                .arg(QDir::toNativeSeparators(file))
                .arg(MaxPictureSide));
        return;
    }
    // A file that is no picture changes no key: cancel picture clears one.
    const QImage image = reader.read();
    if (image.isNull()) {
        Prompt::warning(this, tr("Warning"),
            tr("The picture %1 cannot be read; the keys are left as they were.").arg(QDir::toNativeSeparators(file)));
        return;
    }
    setPicture(QPixmap::fromImage(image));
}

void ZqSetHotKey::cancelpicture()
{
    if (!keysSelected())
        return;
    setPicture(QPixmap());
}

// cancelpicture comes through here too, so removing a picture also clears the page-1 name and sets
// the flags to 0, which PrintItemDelegate draws as one outline in color1.
void ZqSetHotKey::setPicture(const QPixmap &picture)
{
    // A picture key shows no page-1 caption.
    for (int row : selectedRows()) {
        ItemData data = m_model->record(row);
        data.picture = picture;
        data.name1.clear();
        m_model->setRecord(row, data);
        m_model->setFlags(row, 0);
    }
}

void ZqSetHotKey::check_all()
{
    if (m_keyCount <= 0)
        return;
    // The range covers proxy rows 0 to m_keyCount - 1, the keys buildKeyModel counted.
    const QItemSelection all(m_proxy->index(0, 0), m_proxy->index(m_keyCount - 1, 0));
    listView->selectionModel()->select(all, QItemSelectionModel::Select);
}

// --- Key Auto Sort, save, preview ---

void ZqSetHotKey::fillPluLists()
{
    // Taken from the host each time, so a refill shows the manager's current PLUs.
    const QList<TPLU> managerPlus = HotkeyHost::instance()->pluList();
    // Refilling the lists places nothing.
    const QSignalBlocker block1(Name1_Box);
    const QSignalBlocker block2(Name2_Box);
    // Both lists show one model, filled at once.
    m_pluList = managerPlus;
    m_names = PluNameList(m_pluList);
    // Setting the string list resets the combos; the blockers keep that from running nameChanged.
    m_nameModel->setStringList(m_names.names());
    Name1_Box->setCurrentIndex(-1);
    Name2_Box->setCurrentIndex(-1);
}

void ZqSetHotKey::on_KeyAutoSort_BTN_clicked()
{
    // A code typed for a key is entered (or refused) before the keys are laid out anew.
    if (!enterTypedCodes())
        return;
    HotkeyHost *host = HotkeyHost::instance();
    fillPluLists();
    // autoSort returns the list positions of PLUs that got no key, reported at the end.
    const QList<int> leftOut = m_model->autoSort(m_pluList, host->priceDecimals());
    // Runs the name handling with -1 when the refill left an entry current.
    Name1_Box->setCurrentIndex(-1);
    Name2_Box->setCurrentIndex(-1);
    // Clears both pages' code and price fields; the empty row list places nothing.
    nameChanged(1, -1, {});
    nameChanged(2, -1, {});
    if (m_keyCount > 0) {
        // Key 0 becomes current so the panel and the name placement below refer to it.
        listView->setCurrentIndex(m_proxy->index(0, 0));
        // Key 0 takes its captions again through the name lists, as chosen by name.
        const ItemData first = m_model->record(0);
        for (int page : {1, 2}) {
            QComboBox *names = page == 1 ? Name1_Box : Name2_Box;
            const QString &name = page == 1 ? first.name1 : first.name2;
            const int entry = name.isEmpty() ? -1 : m_names.firstOfName(name);
            if (entry < 0)
                continue;
            {
                const QSignalBlocker block(names);
                names->setCurrentIndex(entry);
            }
            // Row 0 only: the name's PLU is placed on key 0 and its code and price are shown.
            nameChanged(page, entry, {0});
        }
    }
    // Once run, Key Auto Sort also lays out later sheets that have no hotkey file.
    host->setValue(QStringLiteral("WJB1000"), QStringLiteral("KeyAutoSet"), true);
    if (!leftOut.isEmpty())
        reportLeftOut(leftOut);
}

void ZqSetHotKey::reportLeftOut(const QList<int> &positions)
{
    // Named one a line; a long list ends with how many more there are.
    const int shown = 20;
    // With 25 positions the box lists 20 PLUs and ends with "and 5 more".
    QStringList lines;
    for (int i = 0; i < positions.size() && i < shown; ++i) {
        const TPLU &plu = m_pluList.at(positions.at(i));
        lines << tr("%1 (LF code %2), hotkey %3")
                     .arg(HotkeySheetModel::pluName(plu))
                     .arg(plu.LFCode)
                     .arg(plu.HotKey);
    }
    if (positions.size() > shown)
        lines << tr("and %1 more").arg(positions.size() - shown);
    Prompt::warning(this, tr("Warning"),
        tr("These PLUs share their hotkey with a later PLU and are on no key:\n%1").arg(lines.join('\n')));
}

void ZqSetHotKey::on_SAVE_BTN_clicked()
{
    save();
}

// Returns false when a typed code is refused, the user declines to overwrite a file changed since
// it was read, or writing fails; reject then keeps the editor open.
bool ZqSetHotKey::save()
{
    // The file holds what the fields show, a code typed without Return too.
    if (!enterTypedCodes())
        return false;
    // An empty question means the file is as it was when read or last written.
    const QString changed = m_fileVersion.question(m_savePath);
    if (!changed.isEmpty()
        && Prompt::question(this, tr("Info"), changed, QMessageBox::Yes | QMessageBox::No, FileVersion::DefaultAnswer)
            != QMessageBox::Yes)
        return false;
    const QByteArray bytes = m_model->hotkeyFileBytes();
    QString why;
    if (!HotkeyFile::write(m_savePath, bytes, &why)) {
        Prompt::warning(this, tr("Warning"), tr("Create File fail") + QLatin1Char('\n') + why);
        return false;
    }
    // The new baseline and version are taken only after a successful write, so a failed save still
    // counts as modified.
    m_savedBytes = bytes;
    m_fileVersion.wrote(m_savePath);
    // On the editor, so that the editor is in front again when it closes.
    Prompt::information(this, tr("Info"), tr("save hotkey File success."));
    return true;
}

void ZqSetHotKey::on_PRINT_PREVIEW_BTN_clicked()
{
    // The preview shows the keys as the fields show them.
    if (!enterTypedCodes())
        return;
    // Given the source model, which the preview wraps in its own proxy; the preview reads the
    // sheet-type setting itself.
    Printpreview preview(m_model);
    if (previewHandler())
        previewHandler()(preview);
    else
        preview.exec();
}

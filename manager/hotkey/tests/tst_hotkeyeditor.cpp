/*
 * Drives the PLU hotkey sheet editor ZqSetHotKey and its PLU picker through a TestHotkeyHost,
 * which supplies settings, the PLU list and a temporary work directory. The message boxes, file,
 * colour and font choosers, picker, preview and run loop are replaced by static handlers. Messages
 * are recorded in m_messages, and answers come from fields such as m_answer and m_openFile. Most
 * tests build a sheet with prepareSheet, change keys through the selection, panel fields and
 * commands, then compare records, the bytes hotkeyFileBytes gives and the file Save writes. That
 * file is one CR LF line per hotkey, 224 in all, with -1 where no PLU stands.
 */
#include "BoundedFile.h"
#include "BoundedPaste.h"
#include "HotkeyChooser.h"
#include "ModalDriver.h"
#include "HotkeySheetModel.h"
#include "HotkeySheetType.h"
#include "Prompt.h"
#include "TestFiles.h"
#include "TestHotkeyHost.h"
#include "ZqSetHotKey.h"
#include "PluPickerModel.h"
#include "ZqsethotkeyLoadPLUdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QListView>
#include <QScopeGuard>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

namespace {
// One recorded message: its kind, title and text, appended in order by the handler installed in
// init.
struct Message
{
    Prompt::Kind kind;
    QString title;
    QString text;
};

// Finds a named child of the given type; a missing one ends the whole run with qFatal instead of
// failing a single test, since every later step would use a null pointer.
template <typename T>
T *child(QWidget *parent, const char *name)
{
    T *widget = parent->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("missing widget %s", name);
    return widget;
}

// What a key shows and keeps, one line per key.
QStringList keyLines(const ZqSetHotKey &editor)
{
    QStringList lines;
    // Each line joins both pages' name, code, colour and font, page 1's price, whether the key has
    // a picture and its flags, so two calls compare equal only if no shown or saved part of any
    // key changed.
    for (int row = 0; row < editor.keyCount(); ++row) {
        const ItemData d = editor.keyModel()->record(row);
        lines << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                     .arg(d.name1, QString::number(d.code1), d.price1, d.color1.name(), d.font1.toString(), d.name2,
                         QString::number(d.code2), d.color2.name(), d.font2.toString())
                + QStringLiteral("|%1|%2").arg(d.picture.isNull()).arg(editor.keyModel()->flags(row));
    }
    return lines;
}

void select(ZqSetHotKey &editor, const QList<int> &rows)
{
    // Selection goes through the grid's selection model with proxy indexes, as a click would; the
    // rows given are proxy rows in column 0, and an empty list leaves no key selected.
    QItemSelectionModel *selection = editor.keyGrid()->selectionModel();
    selection->clearSelection();
    for (int row : rows)
        selection->select(editor.proxyModel()->index(row, 0), QItemSelectionModel::Select);
}
}

class TestHotkeyEditor : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensEmptySheetOfConfiguredType_data();
    void opensEmptySheetOfConfiguredType();
    void clickShowsKey();
    void keyAutoSortFillsListsAndSheet();
    void keyAutoSortAtOpenWhenSet();
    void nameChoiceMovesCaption();
    void clickLeavesTheOtherKeys();
    void codeEntryPicksLastMatchingPlu();
    void typedCodesNeverLeaveTheList_data();
    void typedCodesNeverLeaveTheList();
    void returnLeavesSheetAndFile_data();
    void returnLeavesSheetAndFile();
    void codeFieldPicksPluByLfCode_data();
    void codeFieldPicksPluByLfCode();
    void keyAutoSortNamesPlusLeftOut();
    void noKeySelectedChangesNothing_data();
    void noKeySelectedChangesNothing();
    void lfCodeFindsPluBeforeKeyAutoSort_data();
    void lfCodeFindsPluBeforeKeyAutoSort();
    void loadPluFromPicker();
    void flagCommandsOnSelection();
    void clearWithoutSelection();
    void pictureImport();
    void colourAndFontCommands();
    void mouseOnKeyGrid();
    void saveWritesExactFile();
    void saveFailures_data();
    void saveFailures();
    void successBoxStandsOnTheEditor();
    void handEditsSurviveReopen_data();
    void handEditsSurviveReopen();
    void unreadableFileIsLeftAlone_data();
    void unreadableFileIsLeftAlone();
    void closeAsksBeforeDroppingKeys_data();
    void closeAsksBeforeDroppingKeys();
    void typedCodeIsEnteredBeforeSaveOrClose_data();
    void typedCodeIsEnteredBeforeSaveOrClose();
    void codeBoxRefusesALongerPaste_data();
    void codeBoxRefusesALongerPaste();
    void listedPluReachesKeysChosenByKeyboard();
    void panelShowsTheKeyTypingChanges_data();
    void panelShowsTheKeyTypingChanges();
    void pickerSearch();
    void pickerPricesAndChecks();

private:
    // Both are created in init and deleted in cleanup, so each test has its own empty work
    // directory and host.
    TestHotkeyHost *m_host = nullptr;
    QTemporaryDir *m_dir = nullptr;
    // Filled by the message handler; tests clear it before the step whose messages they count.
    QList<Message> m_messages;
    // Path the file handler returns to every file chooser the editor opens.
    QString m_openFile;
    // Answer given to Question messages only; every other kind is answered with Ok.
    QMessageBox::StandardButton m_answer = QMessageBox::Ok;
};

void TestHotkeyEditor::init()
{
    // The host is pointed at this directory, and an editor's savePath is this path plus its file
    // name.
    m_dir = new QTemporaryDir;
    m_host = new TestHotkeyHost;
    m_host->dir = m_dir->path();
    m_messages.clear();
    // Every message is recorded instead of shown; a Question gets m_answer so each test chooses
    // Yes, No or Cancel, and other kinds get Ok.
    Prompt::setMessageHandler([this](Prompt::Kind kind, const QString &title, const QString &text,
                                  QMessageBox::StandardButtons) {
        m_messages.append({kind, title, text});
        return kind == Prompt::Question ? m_answer : QMessageBox::Ok;
    });
    // Any file chooser returns m_openFile whatever its kind, caption or folder.
    Prompt::setFileHandler([this](Prompt::FileKind, const QString &, const QString &, const QString &) {
        return m_openFile;
    });
}

void TestHotkeyEditor::cleanup()
{
    // These handlers are static, so they are cleared here; otherwise a lambda capturing a finished
    // test's locals by reference would run in the next test.
    ZqSetHotKey::setPickerHandler({});
    HotkeyChooser::setColorHandler({});
    HotkeyChooser::setFontHandler({});
    Prompt::setMessageHandler({});
    Prompt::setFileHandler({});
    // The host goes before the directory it points into.
    delete m_host;
    delete m_dir;
}

void TestHotkeyEditor::opensEmptySheetOfConfiguredType_data()
{
    // Rows give the stored sheet type, then the key count and grid width prepareSheet should
    // produce, and the value currentSheetType should hold afterwards: types 2 and 4 give 60 and 40
    // keys, no setting and 7 fall back to 112 keys and type 0, and -3 gets 112 keys yet stays -3.
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<int>("keys");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("current");
    QTest::newRow("none") << QVariant() << 112 << 1150 << 0;
    QTest::newRow("2") << QVariant(2) << 60 << 850 << 2;
    QTest::newRow("4") << QVariant(4) << 40 << 700 << 4;
    QTest::newRow("7") << QVariant(7) << 112 << 1150 << 0;
    QTest::newRow("-3") << QVariant(-3) << 112 << 1150 << -3;
}

void TestHotkeyEditor::opensEmptySheetOfConfiguredType()
{
    QFETCH(QVariant, setting);
    // An invalid QVariant leaves the setting unwritten, which is the "none" row.
    if (setting.isValid())
        m_host->setValue(QStringLiteral("PLU"), QStringLiteral("Hotkey Sheet Type"), setting);
    ZqSetHotKey editor(QStringLiteral("shop.key"));
    QCOMPARE(editor.windowTitle(), QStringLiteral("Import PLU HotKey"));
    // Before prepareSheet the editor already holds 112 keys and no current key, whatever the
    // setting.
    QCOMPARE(editor.keyCount(), 112);
    QVERIFY(!editor.keyGrid()->currentIndex().isValid());
    QCOMPARE(editor.savePath(), m_dir->path() + QStringLiteral("/shop.key"));

    // prepareSheet reads the sheet type and resizes both the editor's key count and its model.
    editor.prepareSheet();
    QTEST(editor.keyCount(), "keys");
    QTEST(editor.keyModel()->rowCount(), "keys");
    QTEST(editor.keyGrid()->width(), "width");
    // Only the width depends on the type; every row expects the same height.
    QCOMPARE(editor.keyGrid()->height(), 650);
    QTEST(currentSheetType, "current");
    // The last key is empty with code -1, and collectKeyRecords returns nothing for a sheet that
    // has no PLU on it.
    QCOMPARE(editor.keyModel()->record(editor.keyCount() - 1).code1, -1);
    QVERIFY(editor.keyModel()->collectKeyRecords().isEmpty());
}

void TestHotkeyEditor::clickShowsKey()
{
    // Key 3 is given a page-1 colour, a page-2 font and flags 3 straight in the model, with no
    // name, so showing it exercises the panel alone.
    ZqSetHotKey editor(QStringLiteral("a.key"));
    ItemData data = editor.keyModel()->record(3);
    data.color1 = QColor(255, 0, 128);
    data.font2 = QFont(QStringLiteral("DejaVu Sans"), 11);
    editor.keyModel()->setRecord(3, data);
    editor.keyModel()->setFlags(3, 3);

    // showlick fills the panel from the clicked key: the colour as a style sheet, the font
    // families in the font fields, the name box at -1 because the key has no name, and the page-2
    // box from bit 1 of the flags.
    editor.showlick(editor.proxyModel()->index(3, 0));
    QCOMPARE(editor.currentKeyFlags(), 3);
    QVERIFY(child<QLabel>(&editor, "Color1_Show")->styleSheet().contains(QStringLiteral("background-color:#ff0080;")));
    // Page 1 keeps its default font, whose family is shown.
    QCOMPARE(child<QLineEdit>(&editor, "Font1_Show")->text(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(child<QLineEdit>(&editor, "Font2_Show")->text(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(child<QComboBox>(&editor, "Name1_Box")->currentIndex(), -1);
    QVERIFY(child<QCheckBox>(&editor, "checkBox")->isChecked());

    // Flags 1 has bit 1 clear, so the box is unchecked when the key is shown again.
    editor.keyModel()->setFlags(3, 1);
    editor.showlick(editor.proxyModel()->index(3, 0));
    QVERIFY(!child<QCheckBox>(&editor, "checkBox")->isChecked());
}

void TestHotkeyEditor::keyAutoSortFillsListsAndSheet()
{
    // Three decimals: 12345 becomes 12.345 on keys that Key Auto Sort fills.
    m_host->decimals = 3;
    m_host->setValue(QStringLiteral("PLU"), QStringLiteral("Hotkey Sheet Type"), 1); // 56 keys
    // On 56 keys hotkeys 1 to 56 are page 1 and 57 to 112 page 2 of keys 0 to 55, so Apple goes to
    // key 0, Pear to key 1, Fig (57) to page 2 of key 0, and Plum (113) fits on no key.
    m_host->plus = {makePlu(QStringLiteral("Apple"), 101, 12345, 1),
        makePlu(QStringLiteral("Pear"), 102, 12345, 2), makePlu(QStringLiteral("Fig"), 103, 5, 57),
        makePlu(QStringLiteral("Plum"), 104, 5, 113)};
    ZqSetHotKey editor(QStringLiteral("a.key"));
    editor.prepareSheet();
    QVERIFY(!m_host->value(QStringLiteral("WJB1000"), QStringLiteral("KeyAutoSet"), false).toBool());

    // Clicking twice shows that a second run refills instead of adding: each name list still holds
    // 4 PLUs, and the run stores KeyAutoSet as true.
    editor.on_KeyAutoSort_BTN_clicked();
    editor.on_KeyAutoSort_BTN_clicked();
    auto *names1 = child<QComboBox>(&editor, "Name1_Box");
    auto *names2 = child<QComboBox>(&editor, "Name2_Box");
    QCOMPARE(names1->count(), 4);
    QCOMPARE(names2->count(), 4);
    QCOMPARE(editor.pluList().size(), 4);
    QVERIFY(m_host->value(QStringLiteral("WJB1000"), QStringLiteral("KeyAutoSet"), false).toBool());

    // Key 0 is selected and refilled through the name list (hundredths).
    QCOMPARE(editor.selectedRows(), QList<int>{0});
    const ItemData first = editor.keyModel()->record(0);
    // Through the name list 12345 shows two decimals, 123.45, and Fig's price 5 shows as 0.05.
    QCOMPARE(first.price1, QStringLiteral("123.45"));
    QCOMPARE(first.hotkey1, 1);
    QCOMPARE(first.price2, QStringLiteral("0.05"));
    QCOMPARE(first.hotkey2, 57);
    QCOMPARE(names1->currentText(), QStringLiteral("Apple"));
    QCOMPARE(child<QLineEdit>(&editor, "Code1_Show")->text(), QStringLiteral("101"));
    // Every other key keeps the setting's decimals.
    QCOMPARE(editor.keyModel()->record(1).price1, QStringLiteral("12.345"));
    // Key 0 carries Fig on page 2 and its flags read 2, bit 1 set.
    QCOMPARE(editor.keyModel()->flags(0), 2);

    QByteArray expected;
    for (int k = 1; k <= 224; ++k)
        expected += k == 1 ? "101\r\n" : k == 2 ? "102\r\n" : k == 57 ? "103\r\n" : "-1\r\n";
    QCOMPARE(editor.keyModel()->hotkeyFileBytes(), expected);
}

void TestHotkeyEditor::keyAutoSortAtOpenWhenSet()
{
    // With KeyAutoSet stored as true, prepareSheet runs Key Auto Sort itself.
    m_host->setValue(QStringLiteral("WJB1000"), QStringLiteral("KeyAutoSet"), true);
    m_host->plus = {makePlu(QStringLiteral("Apple"), 7, 100, 224)};
    ZqSetHotKey editor(QStringLiteral("a.key"));
    editor.prepareSheet();
    // Hotkey 224 on the default 112 keys is page 2 of the 112th key: 224 - 112 = 112, which is row
    // 111.
    QCOMPARE(editor.keyModel()->record(111).name2, QStringLiteral("Apple"));
    QCOMPARE(editor.keyModel()->record(111).hotkey2, 224);
}

void TestHotkeyEditor::nameChoiceMovesCaption()
{
    // Both PLUs have hotkey 0, so Key Auto Sort fills the name lists but places neither on a key.
    m_host->plus = {makePlu(QStringLiteral("Apple"), 11, 1250, 0),
        makePlu(QStringLiteral("Kiwi"), 12, 300, 0)};
    ZqSetHotKey editor(QStringLiteral("a.key"));
    editor.prepareSheet();
    editor.on_KeyAutoSort_BTN_clicked();
    // Kiwi is put by hand, in blue, on page 2 of key 2 to show where choosing it elsewhere takes
    // it from.
    ItemData two = editor.keyModel()->record(2);
    two.name2 = QStringLiteral("Kiwi");
    two.code2 = 12;
    two.color2 = Qt::blue;
    editor.keyModel()->setRecord(2, two);

    select(editor, {5});
    // Choosing Kiwi (list index 1) for key 5 empties page 2 of key 2 back to no name, no price,
    // code -1 and white. It fills page 1 of key 5 with Kiwi's code, price 300 as 3.00, hotkey 6
    // (row 5 plus 1) and list index 1.
    child<QComboBox>(&editor, "Name1_Box")->setCurrentIndex(1);
    const ItemData emptied = editor.keyModel()->record(2);
    QVERIFY(emptied.name2.isEmpty());
    QVERIFY(emptied.price2.isEmpty());
    QCOMPARE(emptied.code2, -1);
    QCOMPARE(emptied.color2, QColor(Qt::white));
    const ItemData filled = editor.keyModel()->record(5);
    QCOMPARE(filled.name1, QStringLiteral("Kiwi"));
    QCOMPARE(filled.code1, 12);
    QCOMPARE(filled.price1, QStringLiteral("3.00"));
    QCOMPARE(filled.hotkey1, 6);
    QCOMPARE(filled.pluIndex1, 1);
    QCOMPARE(child<QLineEdit>(&editor, "Price1_Show")->text(), QStringLiteral("3.00"));

    // Showing a key whose caption differs from the list's changes no key: its
    // colour stays, and a PLU that stands on several keys (Load PLU puts it on
    // every selected key) stays on each of them, in the file too.
    ItemData styled = editor.keyModel()->record(5);
    styled.color1 = Qt::red;
    editor.keyModel()->setRecord(5, styled);
    select(editor, {9, 20});
    child<QComboBox>(&editor, "Name1_Box")->setCurrentIndex(0); // Apple on keys 9 and 20
    const QByteArray file = editor.keyModel()->hotkeyFileBytes();
    const QStringList keys = keyLines(editor);
    // Rows 5, 20 and 9 are shown in turn, some twice, each alone, and the panel is compared with
    // the key's record every time.
    for (int row : {5, 20, 9, 5, 9}) {
        select(editor, {row});
        editor.showlick(editor.proxyModel()->index(row, 0));
        const ItemData shown = editor.keyModel()->record(row);
        QCOMPARE(child<QComboBox>(&editor, "Name1_Box")->currentText(), shown.name1);
        QCOMPARE(child<QLineEdit>(&editor, "Code1_Show")->text(), QString::number(shown.code1));
        QCOMPARE(child<QLineEdit>(&editor, "Price1_Show")->text(), shown.price1);
    }
    QCOMPARE(keyLines(editor), keys);
    QCOMPARE(editor.keyModel()->hotkeyFileBytes(), file);
    QCOMPARE(editor.keyModel()->record(5).color1, QColor(Qt::red));
    // Items 9 and 20 of the split are hotkeys 10 and 21, page 1 of keys 9 and 20, both holding
    // Apple's LF code 11.
    const QList<QByteArray> lines = file.split('\n');
    QCOMPARE(lines.value(9).trimmed(), QByteArray("11"));
    QCOMPARE(lines.value(20).trimmed(), QByteArray("11"));
}

// A click (with Ctrl, adding a key to the selection or taking one out of it)
// shows the clicked key: no other selected key takes its PLU, and a key
// that the click took out of the selection keeps its own.
void TestHotkeyEditor::clickLeavesTheOtherKeys()
{
    m_host->plus = {makePlu(QStringLiteral("Apple"), 11, 1250, 0), makePlu(QStringLiteral("Kiwi"), 12, 300, 0)};
    ZqSetHotKey editor(QStringLiteral("a.key"));
    QVERIFY(editor.prepareSheet());
    auto *names = child<QComboBox>(&editor, "Name1_Box");
    // Apple goes on key 2 and Kiwi on key 5, each chosen with only that key selected.
    select(editor, {2});
    names->setCurrentIndex(0);
    select(editor, {5});
    names->setCurrentIndex(1);
    const QByteArray sheet = editor.keyModel()->hotkeyFileBytes();
    QVERIFY(sheet.contains("\r\n11\r\n-1\r\n-1\r\n12\r\n"));

    // With both keys selected, showing key 2 loads Apple into the name box; key 5 must not take
    // it.
    select(editor, {2, 5});
    editor.showlick(editor.proxyModel()->index(2, 0));
    QCOMPARE(names->currentText(), QStringLiteral("Apple"));
    QCOMPARE(editor.keyModel()->record(5).name1, QStringLiteral("Kiwi"));
    // Key 5 is shown after leaving the selection, as a Ctrl click that takes it out would do.
    select(editor, {2});
    editor.showlick(editor.proxyModel()->index(5, 0));
    QCOMPARE(editor.keyModel()->record(5).name1, QStringLiteral("Kiwi"));
    QCOMPARE(editor.keyModel()->record(2).name1, QStringLiteral("Apple"));
    QCOMPARE(editor.keyModel()->hotkeyFileBytes(), sheet);
    // No message either, since nothing was refused.
    QVERIFY(m_messages.isEmpty());
}

void TestHotkeyEditor::codeEntryPicksLastMatchingPlu()
{
    // Two PLUs share LF code 17, at list positions 0 and 2; the one later in the list is expected.
    m_host->plus = {makePlu(QStringLiteral("First"), 17, 100, 0),
        makePlu(QStringLiteral("Other"), 18, 100, 0), makePlu(QStringLiteral("Second"), 17, 100, 0)};
    ZqSetHotKey editor(QStringLiteral("a.key"));
    // There is no prepareSheet here; Key Auto Sort alone fills the name lists that the code field
    // looks in.
    editor.on_KeyAutoSort_BTN_clicked();
    auto *code = child<QLineEdit>(&editor, "Code1_Show");
    code->setText(QStringLiteral("17"));
    editor.on_Code1_Show_returnPressed();
    QCOMPARE(child<QComboBox>(&editor, "Name1_Box")->currentText(), QStringLiteral("Second"));
}

void TestHotkeyEditor::typedCodesNeverLeaveTheList_data()
{
    // Rows map a typed text to a list index for a list of 3: a number n from 1 to 3 gives n - 1,
    // while empty text, letters, 0, 4, the int minimum and a number past int all give -1.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("letters") << "abc" << -1;
    QTest::newRow("0") << "0" << -1;
    QTest::newRow("1") << "1" << 0;
    QTest::newRow("3") << "3" << 2;
    QTest::newRow("past the end") << "4" << -1;
    QTest::newRow("int min") << "-2147483648" << -1;
    QTest::newRow("beyond int") << "99999999999999999999" << -1;
}

void TestHotkeyEditor::typedCodesNeverLeaveTheList()
{
    QFETCH(QString, text);
    // listIndexForCode is static and needs no editor.
    QTEST(ZqSetHotKey::listIndexForCode(text, 3), "index");
}

void TestHotkeyEditor::returnLeavesSheetAndFile_data()
{
    // Each row names the widget that has focus when Return, Enter and Escape are pressed; "grid"
    // stands for the key grid's viewport.
    QTest::addColumn<QString>("widget");
    QTest::newRow("key grid") << "grid";
    QTest::newRow("page-1 names") << "Name1_Box";
    QTest::newRow("page-2 names") << "Name2_Box";
    QTest::newRow("save tool button") << "SAVE_BTN";
    QTest::newRow("auto sort tool button") << "KeyAutoSort_BTN";
    QTest::newRow("colour tool button") << "Color1_Btn";
    QTest::newRow("page2 box") << "checkBox";
    QTest::newRow("font field") << "Font1_Show";
}

void TestHotkeyEditor::returnLeavesSheetAndFile()
{
    QFETCH(QString, widget);
    // List positions and LF codes differ, so a PLU chosen by position shows.
    m_host->plus = {makePlu(QStringLiteral("Apple"), 3, 100, 1), makePlu(QStringLiteral("Kiwi"), 1, 200, 2),
        makePlu(QStringLiteral("Lime"), 2, 300, 115)};
    ZqSetHotKey editor(QStringLiteral("shop.key"));
    editor.prepareSheet();
    editor.on_KeyAutoSort_BTN_clicked();
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // The sheet is saved once before any key press, so the later save can be compared byte for
    // byte.
    editor.on_SAVE_BTN_clicked();
    QFile file(m_dir->filePath(QStringLiteral("shop.key")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();
    const QByteArray sheet = editor.keyModel()->hotkeyFileBytes();
    auto captions = [&] {
        QStringList all;
        for (int row = 0; row < editor.keyCount(); ++row)
            all << editor.keyModel()->record(row).name1 + QLatin1Char('|') + editor.keyModel()->record(row).name2;
        return all;
    };
    const QStringList before = captions();

    // The user clicks key 1 (Kiwi, LF code 1), then presses Return somewhere.
    QListView *grid = editor.keyGrid();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(editor.proxyModel()->index(1, 0)).center());
    QCOMPARE(editor.selectedRows(), QList<int>{1});
    // The codes are typed but not entered. Read as LF codes, 1 is Kiwi and 3 is Apple; read as
    // 1-based list positions they would be Apple and Lime.
    child<QLineEdit>(&editor, "Code1_Show")->setText(QStringLiteral("1"));
    child<QLineEdit>(&editor, "Code2_Show")->setText(QStringLiteral("3"));
    QWidget *target = widget == QLatin1String("grid") ? static_cast<QWidget *>(grid->viewport())
                                                      : child<QWidget>(&editor, widget.toLatin1().constData());
    target->setFocus();
    // Return, Enter and Escape all go to the same widget, and none of them may close the editor.
    QTest::keyClick(target, Qt::Key_Return);
    QTest::keyClick(target, Qt::Key_Enter);
    QTest::keyClick(target, Qt::Key_Escape);

    // Afterwards the editor is still shown, the sheet bytes and captions are unchanged, and page 1
    // still names Kiwi.
    QVERIFY(editor.isVisible());
    QCOMPARE(editor.keyModel()->hotkeyFileBytes(), sheet);
    QCOMPARE(captions(), before);
    QCOMPARE(child<QComboBox>(&editor, "Name1_Box")->currentText(), QStringLiteral("Kiwi"));
    // A second save writes the same bytes as the first.
    editor.on_SAVE_BTN_clicked();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), saved);
}

void TestHotkeyEditor::codeFieldPicksPluByLfCode_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("other");   // typed next
    QTest::addColumn<QString>("message"); // what that says; empty: nothing
    // 999, 1x and 0 belong to no PLU, and each is refused with a warning naming the text; an empty
    // text passes with nothing said.
    QTest::newRow("page 1, then 999") << 1 << "999" << "No PLU has the LF code 999.";
    QTest::newRow("page 2, then 999") << 2 << "999" << "No PLU has the LF code 999.";
    QTest::newRow("page 1, then letters") << 1 << "1x" << "No PLU has the LF code 1x.";
    QTest::newRow("page 2, then 0") << 2 << "0" << "No PLU has the LF code 0.";
    QTest::newRow("page 1, then nothing") << 1 << "" << "";
}

void TestHotkeyEditor::codeFieldPicksPluByLfCode()
{
    QFETCH(int, page);
    QFETCH(QString, other);
    QFETCH(QString, message);
    // LF code 17 belongs to the first PLU; the 16th of the list has code 16.
    QList<TPLU> plus{makePlu(QStringLiteral("Seventeen"), 17, 1700, 0)};
    // P1 to P19 without P17, so list index 16 is P16, the PLU a code read as a 1-based position
    // would find.
    for (int i = 1; i < 20; ++i) {
        if (i != 17)
            plus << makePlu(QStringLiteral("P%1").arg(i), i, 100 * i, 0);
    }
    m_host->plus = plus;
    ZqSetHotKey editor(QStringLiteral("a.key"));
    editor.prepareSheet();
    editor.on_KeyAutoSort_BTN_clicked();
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    select(editor, {4});
    auto *code = child<QLineEdit>(&editor, page == 1 ? "Code1_Show" : "Code2_Show");
    // type clears the field, types the text key by key and presses Return, as a user would.
    auto type = [code](const QString &text) {
        code->setFocus();
        code->clear();
        QTest::keyClicks(code, text);
        QTest::keyClick(code, Qt::Key_Return);
    };
    // Key 4 takes Seventeen with price 1700 shown as 17.00, and the field keeps 17.
    type(QStringLiteral("17"));

    const ItemData key = editor.keyModel()->record(4);
    QCOMPARE(page == 1 ? key.name1 : key.name2, QStringLiteral("Seventeen"));
    QCOMPARE(page == 1 ? key.code1 : key.code2, 17);
    QCOMPARE(page == 1 ? key.price1 : key.price2, QStringLiteral("17.00"));
    QCOMPARE(code->text(), QStringLiteral("17"));
    // No other key took a PLU.
    for (int row = 0; row < editor.keyCount(); ++row) {
        if (row == 4)
            continue;
        QVERIFY(editor.keyModel()->record(row).name1.isEmpty());
        QVERIFY(editor.keyModel()->record(row).name2.isEmpty());
    }
    QVERIFY(m_messages.isEmpty());

    // A code no PLU has would look taken and be dropped on Save: it is
    // said, and the box shows the key's code again.
    const QByteArray sheet = editor.keyModel()->hotkeyFileBytes();
    type(other);
    if (message.isEmpty()) {
        QVERIFY(m_messages.isEmpty());
    } else {
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].kind, Prompt::Warning);
        QCOMPARE(m_messages[0].text, message);
        QCOMPARE(code->text(), QStringLiteral("17"));
    }
    QCOMPARE(editor.keyModel()->record(4).name1, key.name1);
    QCOMPARE(editor.keyModel()->hotkeyFileBytes(), sheet);

    // A key that shows no PLU on that page gets an empty box back.
    m_messages.clear();
    // Key 7 shows no PLU, so after the refused 999 its field is empty instead of keeping the typed
    // text.
    select(editor, {7});
    type(QStringLiteral("999"));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(code->text(), QString());
}

void TestHotkeyEditor::keyAutoSortNamesPlusLeftOut()
{
    // Two PLUs on hotkey 2 and three on hotkey 57 (page 2 of key 0 on 56 keys).
    m_host->setValue(QStringLiteral("PLU"), QStringLiteral("Hotkey Sheet Type"), 1);
    m_host->plus = {makePlu(QStringLiteral("Apple"), 11, 100, 2), makePlu(QStringLiteral("Pear"), 12, 100, 2),
        makePlu(QStringLiteral("Fig"), 13, 100, 57), makePlu(QStringLiteral("Lime"), 14, 100, 3),
        makePlu(QStringLiteral("Plum"), 15, 100, 57), makePlu(QStringLiteral("Kiwi"), 16, 100, 57),
        makePlu(QStringLiteral("Far"), 17, 100, 300)};
    ZqSetHotKey editor(QStringLiteral("a.key"));
    editor.prepareSheet();
    editor.on_KeyAutoSort_BTN_clicked();
    // One warning lists each PLU left out, in list order: Apple loses hotkey 2 to Pear, and Fig
    // and Plum lose 57 to Kiwi; Far at 300 is past the sheet's 112 hotkeys and is not in this
    // message.
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].kind, Prompt::Warning);
    QCOMPARE(m_messages[0].text,
        QStringLiteral("These PLUs share their hotkey with a later PLU and are on no key:\n"
                       "Apple (LF code 11), hotkey 2\nFig (LF code 13), hotkey 57\nPlum (LF code 15), hotkey 57"));
    // The last of each stays, as before.
    QCOMPARE(editor.keyModel()->record(1).name1, QStringLiteral("Pear"));
    QCOMPARE(editor.keyModel()->record(0).name2, QStringLiteral("Kiwi"));
    // Lime, alone on hotkey 3, stays on key 2.
    QCOMPARE(editor.keyModel()->record(2).name1, QStringLiteral("Lime"));

    // Nothing shared, nothing said.
    m_messages.clear();
    // The same editor runs Key Auto Sort again on a new host list, and the result follows the new
    // list.
    m_host->plus = {makePlu(QStringLiteral("Apple"), 11, 100, 2), makePlu(QStringLiteral("Pear"), 12, 100, 4)};
    editor.on_KeyAutoSort_BTN_clicked();
    QVERIFY(m_messages.isEmpty());

    // A long list says how many more there are.
    QList<TPLU> many;
    // Thirty PLUs share hotkey 5, so 29 are left out and key 4 keeps P29. The message has 22
    // lines: a heading, the first 20 and "and 9 more".
    for (int i = 0; i < 30; ++i)
        many << makePlu(QStringLiteral("P%1").arg(i), 100 + i, 100, 5);
    m_host->plus = many;
    editor.on_KeyAutoSort_BTN_clicked();
    QCOMPARE(m_messages.size(), 1);
    const QStringList lines = m_messages[0].text.split('\n');
    QCOMPARE(lines.size(), 1 + 20 + 1);
    QCOMPARE(lines.at(1), QStringLiteral("P0 (LF code 100), hotkey 5"));
    QCOMPARE(lines.last(), QStringLiteral("and 9 more"));
    QCOMPARE(editor.keyModel()->record(4).name1, QStringLiteral("P29"));
}

void TestHotkeyEditor::noKeySelectedChangesNothing_data()
{
    // Each row is one command that would change a key: the LF code or name on either page, colour,
    // font, picture, price and page flags, the page-2 box, and Load PLU.
    QTest::addColumn<QString>("command");
    for (const char *command : {"LF code, page 1", "LF code, page 2", "name, page 1", "name, page 2", "colour",
             "colour button", "font", "page-2 font button", "import picture", "cancel picture", "show price",
             "use page2", "page2 box", "load plu", "load plu, full page"})
        QTest::newRow(command) << QString::fromLatin1(command);
}

// A click between two keys leaves none selected: whatever the user then types
// or chooses changes no key (the key that showed the PLU keeps it) and says why.
void TestHotkeyEditor::noKeySelectedChangesNothing()
{
    QFETCH(QString, command);
    // KeyAutoSet makes prepareSheet place the PLUs: Apple on key 0, Kiwi on key 3, and Lime on
    // page 2 of key 2, since 115 - 112 = 3.
    m_host->setValue(QStringLiteral("WJB1000"), QStringLiteral("KeyAutoSet"), true);
    m_host->plus = {makePlu(QStringLiteral("Apple"), 101, 100, 1), makePlu(QStringLiteral("Kiwi"), 104, 400, 4),
        makePlu(QStringLiteral("Lime"), 102, 300, 115)};
    ZqSetHotKey editor(QStringLiteral("shop.key"));
    QVERIFY(editor.prepareSheet());
    // The saved file is the reference; it holds Kiwi's 104, which the LF code rows type again.
    QVERIFY(editor.save());
    QFile file(m_dir->filePath(QStringLiteral("shop.key")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();
    QVERIFY(saved.contains("\r\n104\r\n"));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    const QStringList keys = keyLines(editor);

    QListView *grid = editor.keyGrid();
    const QRect first = grid->visualRect(editor.proxyModel()->index(0, 0));
    // A point 4 pixels right of key 0 falls between keys, as the next line checks.
    const QPoint gap(first.right() + 4, first.center().y());
    QVERIFY(!grid->indexAt(gap).isValid());
    // A click there clears the selection.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, gap);
    QCOMPARE(editor.selectedRows(), QList<int>());

    m_messages.clear();
    // Every chooser and the picker return an answer that would change a key, so only the missing
    // selection can explain an unchanged sheet.
    HotkeyChooser::setColorHandler([](const QColor &, const QString &) { return QColor(Qt::green); });
    HotkeyChooser::setFontHandler([](bool *ok, const QFont &) {
        *ok = true;
        return QFont(QStringLiteral("DejaVu Serif"), 14);
    });
    ZqSetHotKey::setPickerHandler([](ZqsethotkeyLoadPLUdialog &picker) {
        picker.tableModel()->setData(picker.tableModel()->index(1, 0), true, Qt::UserRole);
        return true;
    });
    // A real 10 by 10 picture for the file chooser to hand over.
    m_openFile = m_dir->filePath(QStringLiteral("key.png"));
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(m_openFile));
    const int page = command.endsWith(QLatin1String("page 2")) ? 2 : 1;
    if (command.startsWith(QLatin1String("LF code"))) {
        auto *code = child<QLineEdit>(&editor, page == 1 ? "Code1_Show" : "Code2_Show");
        auto *names = child<QComboBox>(&editor, page == 1 ? "Name1_Box" : "Name2_Box");
        const int shown = names->currentIndex();
        code->setFocus();
        QTest::keyClicks(code, QStringLiteral("104"));
        QTest::keyClick(code, Qt::Key_Return);
        // The field is emptied, and the name box keeps what it showed.
        QVERIFY(code->text().isEmpty());
        QCOMPARE(names->currentIndex(), shown);
    } else if (command.startsWith(QLatin1String("name"))) {
        auto *names = child<QComboBox>(&editor, page == 1 ? "Name1_Box" : "Name2_Box");
        names->setCurrentIndex(1);
        // setCurrentIndex alone does not emit activated, so it is sent by hand as a user's choice
        // would send it.
        emit names->activated(1);
        QCOMPARE(names->currentIndex(), -1);
    } else if (command == QLatin1String("colour")) {
        editor.backgroundset3();
    } else if (command == QLatin1String("colour button")) {
        child<QToolButton>(&editor, "Color1_Btn")->click();
    } else if (command == QLatin1String("font")) {
        editor.fontset3();
    } else if (command == QLatin1String("page-2 font button")) {
        child<QToolButton>(&editor, "Font2_Btn")->click();
    } else if (command == QLatin1String("import picture")) {
        // A double click on the gap, not on a key.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, gap);
    } else if (command == QLatin1String("cancel picture")) {
        editor.cancelpicture();
    } else if (command == QLatin1String("show price")) {
        editor.showprice();
    } else if (command == QLatin1String("use page2")) {
        editor.use_page();
    } else if (command == QLatin1String("page2 box")) {
        auto *box = child<QCheckBox>(&editor, "checkBox");
        const bool before = box->isChecked();
        box->click();
        // The box springs back to the state it had.
        QCOMPARE(box->isChecked(), before);
    } else if (command == QLatin1String("load plu")) {
        editor.loadplu();
    } else {
        editor.loadplu3();
    }

    QCOMPARE(keyLines(editor), keys);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.at(0).text, QStringLiteral("No key is selected. Click the key to change first."));
    QVERIFY(editor.save());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), saved);
}

void TestHotkeyEditor::lfCodeFindsPluBeforeKeyAutoSort_data()
{
    QTest::addColumn<bool>("savedFile");
    QTest::newRow("new sheet") << false;
    QTest::newRow("saved sheet") << true;
}

// The row's PLU file is known when the window opens: an LF code finds its
// PLU, and the picker offers the PLUs, before any Key Auto Sort.
void TestHotkeyEditor::lfCodeFindsPluBeforeKeyAutoSort()
{
    QFETCH(bool, savedFile);
    if (savedFile) {
        QByteArray bytes;
        for (int k = 1; k <= 224; ++k)
            bytes += k == 3 ? "101\r\n" : "-1\r\n";
        writeFile(m_dir->filePath(QStringLiteral("shop.key")), bytes);
    }
    m_host->plus = {makePlu(QStringLiteral("Apple"), 101, 100, 1), makePlu(QStringLiteral("Kiwi"), 104, 400, 4)};
    ZqSetHotKey editor(QStringLiteral("shop.key"));
    QVERIFY(editor.prepareSheet());
    // prepareSheet fills the PLU list from the host even with KeyAutoSet left false.
    QCOMPARE(editor.pluList().size(), 2);
    QCOMPARE(child<QComboBox>(&editor, "Name1_Box")->currentIndex(), -1);
    QCOMPARE(editor.keyModel()->record(3).name1, QString()); // nothing placed by its hotkey number
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QListView *grid = editor.keyGrid();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(editor.proxyModel()->index(1, 0)).center());
    auto *code = child<QLineEdit>(&editor, "Code1_Show");
    code->setFocus();
    QTest::keyClicks(code, QStringLiteral("104"));
    QTest::keyClick(code, Qt::Key_Return);
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(editor.keyModel()->record(1).name1, QStringLiteral("Kiwi"));
    QCOMPARE(editor.keyModel()->record(1).code1, 104);
    // Key 2 gets Apple only from the saved file, matched by LF code and not by Apple's hotkey 1.
    QCOMPARE(editor.keyModel()->record(2).name1, savedFile ? QStringLiteral("Apple") : QString());
    QVERIFY(editor.save());
    QFile file(m_dir->filePath(QStringLiteral("shop.key")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The first three lines of the new save: -1 for key 0, 104 for key 1, and the file's 101 or -1
    // for key 2.
    QCOMPARE(file.readAll().split('\n').mid(0, 3),
        (QList<QByteArray>{"-1\r", "104\r", savedFile ? "101\r" : "-1\r"}));

    // Picker row 0 is Apple; Load PLU works without Key Auto Sort having run.
    ZqSetHotKey::setPickerHandler([](ZqsethotkeyLoadPLUdialog &picker) {
        picker.tableModel()->setData(picker.tableModel()->index(0, 0), true, Qt::UserRole);
        return true;
    });
    select(editor, {6});
    editor.loadplu();
    QCOMPARE(editor.keyModel()->record(6).name1, QStringLiteral("Apple"));
}

void TestHotkeyEditor::loadPluFromPicker()
{
    m_host->plus = {makePlu(QStringLiteral("Apple"), 11, 1250, 0),
        makePlu(QStringLiteral("Kiwi"), 12, 300, 0), makePlu(QStringLiteral("Lime"), 13, 75, 0)};
    ZqSetHotKey editor(QStringLiteral("a.key"));
    editor.on_KeyAutoSort_BTN_clicked();
    // The handler checks picker rows through UserRole and returns accept in place of the dialog's
    // result; both are read each time the picker opens.
    QList<int> checkRows{1, 2};
    bool accept = true;
    ZqSetHotKey::setPickerHandler([&](ZqsethotkeyLoadPLUdialog &picker) {
        for (int row : checkRows)
            picker.tableModel()->setData(picker.tableModel()->index(row, 0), true, Qt::UserRole);
        return accept;
    });

    select(editor, {3, 4, 5});
    // Load PLU puts the first checked PLU, Kiwi, on page 1 of keys 3 to 5 with hotkey row + 1, and
    // keeps both checked PLUs as pickedPlus.
    editor.loadplu();
    QCOMPARE(editor.pickedPlus().size(), 2);
    for (int row : {3, 4, 5}) {
        const ItemData data = editor.keyModel()->record(row);
        QCOMPARE(data.name1, QStringLiteral("Kiwi"));
        QCOMPARE(data.code1, 12);
        QCOMPARE(data.price1, QStringLiteral("3.00"));
        QCOMPARE(data.hotkey1, row + 1);
    }

    select(editor, {7});
    // loadplu3 fills both pages of key 7: Kiwi on page 1, and the second pick, Lime, on page 2
    // with hotkey 112 + 8 = 120 and price 75 as 0.75.
    editor.loadplu3();
    QCOMPARE(editor.keyModel()->record(7).name1, QStringLiteral("Kiwi"));
    QCOMPARE(editor.keyModel()->record(7).name2, QStringLiteral("Lime"));
    QCOMPARE(editor.keyModel()->record(7).hotkey2, 112 + 8);
    QCOMPARE(editor.keyModel()->record(7).price2, QStringLiteral("0.75"));

    // A cancelled picker applies the earlier pick again.
    accept = false;
    checkRows = {0};
    select(editor, {20});
    // loadplu2 fills page 2 only, so key 20 gets Kiwi with hotkey 112 + 21.
    editor.loadplu2();
    QCOMPARE(editor.keyModel()->record(20).name2, QStringLiteral("Kiwi"));
    QCOMPARE(editor.keyModel()->record(20).hotkey2, 112 + 21);

    // Accepted with nothing checked: no pick, no change.
    accept = true;
    checkRows = {};
    select(editor, {30});
    editor.loadplu();
    QVERIFY(editor.pickedPlus().isEmpty());
    QVERIFY(editor.keyModel()->record(30).name1.isEmpty());
}

void TestHotkeyEditor::flagCommandsOnSelection()
{
    ZqSetHotKey editor(QStringLiteral("a.key"));
    auto *box = child<QCheckBox>(&editor, "checkBox");
    // Key 1 starts with flags 1 and key 0 with 0, so each showprice flips bit 0 per key: 0 and 1
    // become 1 and 0, then back.
    editor.keyModel()->setFlags(1, 1);
    select(editor, {0, 1});
    editor.showprice();
    QCOMPARE(editor.keyModel()->flags(0), 1);
    QCOMPARE(editor.keyModel()->flags(1), 0);
    editor.showprice();
    QCOMPARE(editor.keyModel()->flags(0), 0);
    QCOMPARE(editor.keyModel()->flags(1), 1);

    // use_page sets bit 1 on each selected key, 0 to 2 and 1 to 3; cancel_page clears it, 3 to 1,
    // and the box follows.
    editor.use_page();
    QCOMPARE(editor.keyModel()->flags(0), 2);
    QCOMPARE(editor.keyModel()->flags(1), 3);
    QVERIFY(box->isChecked());
    editor.cancel_page();
    QCOMPARE(editor.keyModel()->flags(1), 1);
    QVERIFY(!box->isChecked());

    // The check box computes once from the key last clicked and gives it to all.
    editor.showlick(editor.proxyModel()->index(1, 0));
    box->click();
    QCOMPARE(editor.currentKeyFlags(), 3);
    QCOMPARE(editor.keyModel()->flags(0), 3);
    QCOMPARE(editor.keyModel()->flags(1), 3);

    select(editor, {});
    editor.use_page();
    QVERIFY(box->isChecked()); // unchanged without a selection
    // check_all selects every key, 112 on the default sheet.
    editor.check_all();
    QCOMPARE(editor.selectedRows().size(), 112);
}

void TestHotkeyEditor::clearWithoutSelection()
{
    m_host->plus = {makePlu(QStringLiteral("Apple"), 11, 1250, 0)};
    ZqSetHotKey editor(QStringLiteral("a.key"));
    editor.on_KeyAutoSort_BTN_clicked();
    select(editor, {4});
    // Page 2 of key 4 takes Apple, its price 1250 shown as 12.50.
    child<QComboBox>(&editor, "Name2_Box")->setCurrentIndex(0);
    QCOMPARE(editor.keyModel()->record(4).name2, QStringLiteral("Apple"));
    QCOMPARE(child<QLineEdit>(&editor, "Price2_Show")->text(), QStringLiteral("12.50"));

    select(editor, {});
    // With no selection, clear2 empties only the page-2 panel fields, and key 4's record keeps
    // Apple.
    editor.clear2();
    QCOMPARE(editor.keyModel()->record(4).name2, QStringLiteral("Apple"));
    QVERIFY(child<QLineEdit>(&editor, "Code2_Show")->text().isEmpty());
    QVERIFY(child<QLineEdit>(&editor, "Price2_Show")->text().isEmpty());
    QCOMPARE(child<QComboBox>(&editor, "Name2_Box")->currentIndex(), -1);

    select(editor, {4});
    // With key 4 selected, clear3 empties its page-2 record: no name and code -1.
    editor.clear3();
    const ItemData cleared = editor.keyModel()->record(4);
    QVERIFY(cleared.name2.isEmpty());
    QCOMPARE(cleared.code2, -1);
    QCOMPARE(cleared.hotkey2, 112 + 5); // the hotkey number stays
}

void TestHotkeyEditor::pictureImport()
{
    const QString picture = m_dir->filePath(QStringLiteral("key.png"));
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(picture));

    ZqSetHotKey editor(QStringLiteral("a.key"));
    // Key 2 first gets a name and flags 3, to show that a picture replaces them.
    ItemData data = editor.keyModel()->record(2);
    data.name1 = QStringLiteral("Apple");
    editor.keyModel()->setRecord(2, data);
    editor.keyModel()->setFlags(2, 3);
    select(editor, {2});
    m_openFile = picture;
    // Importing sets the picture, clears name1 and sets the flags to 0.
    editor.importpicture();
    QVERIFY(!editor.keyModel()->record(2).picture.isNull());
    QVERIFY(editor.keyModel()->record(2).name1.isEmpty());
    QCOMPARE(editor.keyModel()->flags(2), 0);

    // A file that is no picture is said, naming it, and changes no key.
    const QImage before = editor.keyModel()->record(2).picture.toImage();
    const QString notPicture = m_dir->filePath(QStringLiteral("notes.png"));
    writeFile(notPicture, "not a picture");
    // A missing file and a text file named .png are both refused.
    for (const QString &name : {m_dir->filePath(QStringLiteral("missing.png")), notPicture}) {
        m_messages.clear();
        m_openFile = name;
        editor.importpicture();
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.at(0).kind, Prompt::Warning);
        QVERIFY2(m_messages.at(0).text.contains(QDir::toNativeSeparators(name)), qPrintable(m_messages.at(0).text));
        QCOMPARE(editor.keyModel()->record(2).picture.toImage(), before);
        QCOMPARE(editor.keyModel()->flags(2), 0);
    }

    // A picture another program is still writing is refused with the
    // reason; the key keeps its picture.
    static QString growing;
    growing = picture;
    // When the hook runs for this path it appends 64 bytes, so the file changes while it is being
    // read.
    BoundedFile::setReadHook([](const QString &path) {
        QFile f(path);
        if (path == growing && f.open(QIODevice::Append))
            f.write(QByteArray(64, 'x'));
    });
    // The guard removes the hook even if a check below returns early; the explicit reset after the
    // import lets the later imports read normally.
    const auto noHook = qScopeGuard([] { BoundedFile::setReadHook(nullptr); });
    m_messages.clear();
    m_openFile = picture;
    editor.importpicture();
    BoundedFile::setReadHook(nullptr);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages.at(0).text.contains(QDir::toNativeSeparators(picture))
            && m_messages.at(0).text.contains(BoundedFile::changedWhileRead()),
        qPrintable(m_messages.at(0).text));
    QCOMPARE(editor.keyModel()->record(2).picture.toImage(), before);

    editor.cancelpicture();
    QVERIFY(editor.keyModel()->record(2).picture.isNull());

    // A picture wider than a key takes is refused by its header's size;
    // the key keeps the picture it had.
    m_openFile = picture;
    editor.importpicture();
    const QString wide = m_dir->filePath(QStringLiteral("wide.png"));
    // One pixel wider than MaxPictureSide and one pixel high, so only the width can be the cause
    // of the refusal.
    QImage wideImage(ZqSetHotKey::MaxPictureSide + 1, 1, QImage::Format_Mono);
    wideImage.fill(0);
    QVERIFY(wideImage.save(wide));
    m_messages.clear();
    m_openFile = wide;
    editor.importpicture();
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages[0].text.contains(QDir::toNativeSeparators(wide)));
    QCOMPARE(editor.keyModel()->record(2).picture.width(), 10);
}

void TestHotkeyEditor::colourAndFontCommands()
{
    ZqSetHotKey editor(QStringLiteral("a.key"));
    QColor answer;
    QColor asked;
    QString askedTitle;
    // The colour handler records the colour and title it was opened with, then returns answer.
    HotkeyChooser::setColorHandler([&](const QColor &initial, const QString &title) {
        asked = initial;
        askedTitle = title;
        return answer;
    });
    select(editor, {0, 1});
    answer = QColor(0, 128, 255);
    // backgroundset3 sets both page colours of every selected key, and the chooser opens on red.
    editor.backgroundset3();
    QCOMPARE(asked, QColor(Qt::red));
    QCOMPARE(askedTitle, QStringLiteral("select"));
    QCOMPARE(editor.keyModel()->record(1).color1, answer);
    QCOMPARE(editor.keyModel()->record(1).color2, answer);
    QVERIFY(child<QLabel>(&editor, "Color2_Show")->styleSheet().contains(QStringLiteral("#0080ff")));
    answer = QColor(); // cancelled
    // backgroundset1 with the invalid answer leaves key 0's page-1 colour as it was set.
    editor.backgroundset1();
    QCOMPARE(editor.keyModel()->record(0).color1, QColor(0, 128, 255));

    bool ok = true;
    // The font handler reports acceptance through ok, read each time it runs.
    HotkeyChooser::setFontHandler([&](bool *accepted, const QFont &) {
        *accepted = ok;
        return QFont(QStringLiteral("DejaVu Serif"), 14);
    });
    // After the page-2 font button, Font2_Show shows WELCOME, while Font1_Show below shows the
    // chosen family.
    editor.on_Font2_Btn_clicked();
    QCOMPARE(editor.keyModel()->record(0).font2.family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(child<QLineEdit>(&editor, "Font2_Show")->text(), QStringLiteral("WELCOME"));
    editor.fontset1();
    QCOMPARE(child<QLineEdit>(&editor, "Font1_Show")->text(), QStringLiteral("DejaVu Serif"));
    // A refused font leaves page 1 of key 5 on its default family.
    ok = false;
    select(editor, {5});
    editor.fontset3();
    QCOMPARE(editor.keyModel()->record(5).font1.family(), QStringLiteral("MS Sans Serif"));
}

void TestHotkeyEditor::mouseOnKeyGrid()
{
    ZqSetHotKey editor(QStringLiteral("a.key"));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QListView *grid = editor.keyGrid();
    const QPoint cell0 = grid->visualRect(editor.proxyModel()->index(0, 0)).center();
    const QPoint cell1 = grid->visualRect(editor.proxyModel()->index(1, 0)).center();

    // A double click imports a picture onto the selected keys.
    QStringList asked;
    // The file handler records the caption and folder of every chooser the editor opens.
    Prompt::setFileHandler([&](Prompt::FileKind, const QString &caption, const QString &dir, const QString &) {
        asked << caption + QLatin1Char('|') + dir;
        return QString();
    });
    // As a real double click: its first press selects the key.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell0);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell0);
    // Exactly one chooser opens, captioned Open File in the current folder, and key 0 stays
    // selected.
    QCOMPARE(asked, QStringList{QStringLiteral("Open File|.")});
    QCOMPARE(editor.selectedRows(), QList<int>{0});

    // A right press opens the menu while the previous selection is in force.
    QList<int> selectionInMenu;
    // Queued before the right press. Once events run with a popup up, it checks that the popup is
    // the editor's context menu, records the selection and closes the menu.
    QTimer::singleShot(0, [&] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            QCOMPARE(popup, static_cast<QWidget *>(editor.contextMenu()));
            selectionInMenu = editor.selectedRows();
            popup->close();
        }
    });
    QTest::mousePress(grid->viewport(), Qt::RightButton, {}, cell1);
    QTest::mouseRelease(grid->viewport(), Qt::RightButton, {}, cell1);
    QCOMPARE(selectionInMenu, QList<int>{0});
    // Only after the menu has closed is key 1 the selection.
    QCOMPARE(editor.selectedRows(), QList<int>{1});
}

void TestHotkeyEditor::saveWritesExactFile()
{
    // On 56 keys Apple's hotkey 57 is page 2 of key 0, and the file still has 224 lines.
    m_host->setValue(QStringLiteral("PLU"), QStringLiteral("Hotkey Sheet Type"), 1);
    m_host->plus = {makePlu(QStringLiteral("Apple"), 1001, 100, 57)};
    ZqSetHotKey editor(QStringLiteral("shop.key"));
    editor.prepareSheet();
    editor.on_KeyAutoSort_BTN_clicked();
    editor.on_SAVE_BTN_clicked();

    QFile file(m_dir->filePath(QStringLiteral("shop.key")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    const QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.size(), 225); // 224 lines and nothing after the last CR LF
    QVERIFY(lines.last().isEmpty());
    for (int k = 1; k <= 224; ++k)
        QCOMPARE(lines.at(k - 1), k == 57 ? QByteArray("1001\r") : QByteArray("-1\r"));
    // Save reports success with one Information message titled Info.
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.at(0).kind, Prompt::Information);
    QCOMPARE(m_messages.at(0).title, QStringLiteral("Info"));
    QCOMPARE(m_messages.at(0).text, QStringLiteral("save hotkey File success."));

    // Saving again with no change writes the same bytes.
    editor.on_SAVE_BTN_clicked();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
}

void TestHotkeyEditor::saveFailures_data()
{
    // A missing folder gives the system's reason after the name, and a name climbing out with ..
    // is refused.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << "nofolder/x.key" << "nofolder/x.key: No such file or directory";
    QTest::newRow("outside the work directory") << "../x.key" << "does not lead into the work directory";
}

void TestHotkeyEditor::saveFailures()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    ZqSetHotKey editor(name);
    editor.on_SAVE_BTN_clicked();
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.at(0).title, QStringLiteral("Warning"));
    // The reason follows: the folder that is not there, or the way out.
    QVERIFY2(m_messages.at(0).text.startsWith(QStringLiteral("Create File fail\n")), qPrintable(m_messages.at(0).text));
    QVERIFY2(m_messages.at(0).text.contains(reason), qPrintable(m_messages.at(0).text));
    // No file appears one level above the work directory in either row.
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("../x.key"))));
}

// The real boxes of Save: information for success, and both on the editor,
// which is in front again when they close.
void TestHotkeyEditor::successBoxStandsOnTheEditor()
{
    // With no handler, Prompt shows real message boxes, which ModalDriver meets.
    Prompt::setMessageHandler({});
    QStringList seen;
    QWidget *saving = nullptr;
    // For each modal dialog, a message box is recorded as its text, its icon and whether the
    // editor being saved is its parent, then closed with Ok; any other dialog is rejected.
    ModalDriver driver([&](QDialog *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return modal->reject();
        seen << QStringLiteral("%1|%2|%3").arg(box->text()).arg(int(box->icon())).arg(box->parentWidget() == saving);
        box->button(QMessageBox::Ok)->click();
    });
    for (const QString &name : {QStringLiteral("shop.key"), QStringLiteral("nofolder/x.key")}) {
        ZqSetHotKey editor(name);
        editor.show();
        // saving is set before each save, so the driver compares each box's parent with the editor
        // in use.
        saving = &editor;
        editor.on_SAVE_BTN_clicked();
    }
    QVERIFY(!driver.timedOut());
    QCOMPARE(seen, QStringList({QStringLiteral("save hotkey File success.|%1|1").arg(int(QMessageBox::Information)),
                       QStringLiteral("Create File fail\nCannot write the file %1: No such file or directory|%2|1")
                           .arg(m_dir->filePath(QStringLiteral("nofolder/x.key")))
                           .arg(int(QMessageBox::Warning))}));
}

void TestHotkeyEditor::handEditsSurviveReopen_data()
{
    // Rows set the sheet type used when saving and when reopening, and the line expected at hotkey
    // 224, where Plum's hotkey puts it.
    QTest::addColumn<int>("savedType");
    QTest::addColumn<int>("reopenedType");
    QTest::addColumn<QByteArray>("line224");
    // On 112 keys hotkey 224 is page 2 of key 111 and holds Plum's 105; on 40 keys it is past the
    // 80 hotkeys, so it is -1.
    QTest::newRow("112 keys") << 0 << 0 << QByteArray("105");
    QTest::newRow("40 keys") << 4 << 4 << QByteArray("-1");
    // Hotkeys beyond the smaller sheet are kept as the file had them.
    QTest::newRow("112 keys, reopened on 40") << 0 << 4 << QByteArray("105");
}

void TestHotkeyEditor::handEditsSurviveReopen()
{
    QFETCH(int, savedType);
    QFETCH(int, reopenedType);
    QFETCH(QByteArray, line224);
    m_host->setValue(QStringLiteral("WJB1000"), QStringLiteral("KeyAutoSet"), true);
    // KeyAutoSet places Apple at 1, Pear at 2, Fig at 3 and Plum at 224 on opening; Kiwi, with
    // hotkey 0, goes on no key.
    m_host->plus = {makePlu(QStringLiteral("Apple"), 101, 100, 1), makePlu(QStringLiteral("Pear"), 102, 200, 2),
        makePlu(QStringLiteral("Fig"), 103, 300, 3), makePlu(QStringLiteral("Kiwi"), 104, 400, 0),
        makePlu(QStringLiteral("Plum"), 105, 500, 224)};
    const QString path = m_dir->filePath(QStringLiteral("shop.key"));
    QByteArray saved;
    {
        m_host->setValue(QStringLiteral("PLU"), QStringLiteral("Hotkey Sheet Type"), savedType);
        ZqSetHotKey editor(QStringLiteral("shop.key"));
        QVERIFY(editor.prepareSheet());
        // A sheet just prepared counts as unchanged, even after the automatic sort.
        QVERIFY(!editor.isModified());
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        select(editor, {0}); // no key where Apple's own number puts it
        editor.clear1();
        select(editor, {5}); // an LF code typed for key 6
        auto *code = child<QLineEdit>(&editor, "Code1_Show");
        code->setText(QStringLiteral("104"));
        QTest::keyClick(code, Qt::Key_Return);
        select(editor, {9}); // Pear moved from key 2 to key 10
        child<QComboBox>(&editor, "Name1_Box")->setCurrentText(QStringLiteral("Pear"));
        // The three edits mark the sheet modified, and saving clears the mark.
        QVERIFY(editor.isModified());
        QVERIFY(editor.save());
        QVERIFY(!editor.isModified());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        saved = file.readAll();
    }
    QByteArray expected;
    for (int k = 1; k <= 224; ++k)
        expected += (k == 3 ? "103" : k == 6 ? "104" : k == 10 ? "102" : k == 224 ? line224 : QByteArray("-1"))
            + "\r\n";
    QCOMPARE(saved, expected);

    m_host->setValue(QStringLiteral("PLU"), QStringLiteral("Hotkey Sheet Type"), reopenedType);
    ZqSetHotKey editor(QStringLiteral("shop.key"));
    // Reopening takes the codes from the file, so the hand edits come back and the sheet is
    // unmodified.
    QVERIFY(editor.prepareSheet());
    QVERIFY(!editor.isModified());
    const HotkeySheetModel *model = editor.keyModel();
    QVERIFY(model->record(0).name1.isEmpty());
    QVERIFY(model->record(1).name1.isEmpty());
    QCOMPARE(model->record(2).name1, QStringLiteral("Fig"));
    QCOMPARE(model->record(5).name1, QStringLiteral("Kiwi"));
    QCOMPARE(model->record(5).price1, QStringLiteral("4.00"));
    QCOMPARE(model->record(9).name1, QStringLiteral("Pear"));
    QCOMPARE(model->record(9).code1, 102);
    QCOMPARE(child<QComboBox>(&editor, "Name1_Box")->count(), 5); // the name lists as Key Auto Sort fills them
    QVERIFY(editor.save());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), saved);
}

void TestHotkeyEditor::unreadableFileIsLeftAlone_data()
{
    QByteArray full;
    for (int k = 1; k <= 224; ++k)
        full += k == 7 ? "9999\r\n" : "-1\r\n";
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason"); // empty: the editor opens
    // The page-1 code key 6 shows when the run handler is reached; 0 where the editor never runs.
    QTest::addColumn<int>("key7");
    QTest::newRow("empty, as the scale table makes it") << QByteArray() << QString() << -1;
    QTest::newRow("as saved") << full << QString() << 9999;
    QTest::newRow("LF line ends, blank lines after") << QByteArray(full).replace("\r\n", "\n") + "\n\n"
                                                      << QString() << 9999;
    QTest::newRow("truncated") << full.left(400) << "it ends after 100 of 224 lines" << 0;
    QTest::newRow("no line end after the last line") << full.left(full.size() - 2) << QString() << 9999;
    QTest::newRow("a line that is no number") << QByteArray(full).replace("9999", "99x9") << "line 7 is not an LF code"
                                              << 0;
    // 99999999999 does not fit 32 bits, so it is refused like text.
    QTest::newRow("beyond 32 bits") << QByteArray(full).replace("9999", "99999999999") << "line 7 is not an LF code"
                                    << 0;
    QTest::newRow("more lines") << full + "5\r\n" << "it has more than 224 lines" << 0;
    QTest::newRow("no hotkey file") << QByteArray(70000, 'x') << "it is larger than a hotkey file" << 0;
}

void TestHotkeyEditor::unreadableFileIsLeftAlone()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QFETCH(int, key7);
    const QString path = m_dir->filePath(QStringLiteral("shop.key"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    int runs = 0;
    int shown7 = 0;
    // The run handler replaces the dialog's loop: it counts runs, notes key 6's page-1 code, then
    // accepts.
    ZqSetHotKey::setRunHandler([&](ZqSetHotKey &editor) {
        ++runs;
        shown7 = editor.keyModel()->record(6).code1;
        return int(QDialog::Accepted);
    });
    ZqSetHotKey editor(QStringLiteral("shop.key"));
    // exec reads the file first; an unreadable one is reported, and exec returns Rejected without
    // running.
    const int result = editor.exec();
    // Cleared right after exec, because cleanup does not clear the run handler.
    ZqSetHotKey::setRunHandler({});
    QCOMPARE(shown7, key7);
    if (reason.isEmpty()) {
        QCOMPARE(runs, 1);
        QVERIFY(m_messages.isEmpty());
        return;
    }
    QCOMPARE(runs, 0);
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.at(0).kind, Prompt::Warning);
    QCOMPARE(m_messages.at(0).text,
        QStringLiteral("The hotkey file %1 cannot be read: %2.\nThe file is left as it is.").arg(path, reason));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file still holds exactly the bytes written, neither rewritten nor emptied.
    QCOMPARE(file.readAll(), bytes);
}

void TestHotkeyEditor::closeAsksBeforeDroppingKeys_data()
{
    // Rows give the file name, whether Key Auto Sort changes the sheet, the answer to the save
    // question, and whether the editor closes and the file gets written.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written");
    QTest::newRow("nothing changed") << "shop.key" << false << int(QMessageBox::Ok) << true << false;
    QTest::newRow("Yes saves") << "shop.key" << true << int(QMessageBox::Yes) << true << true;
    QTest::newRow("No drops") << "shop.key" << true << int(QMessageBox::No) << true << false;
    QTest::newRow("Cancel stays") << "shop.key" << true << int(QMessageBox::Cancel) << false << false;
    // Yes with a name in a missing folder: the save fails, so the editor stays open.
    QTest::newRow("Yes, save fails: stays") << "nofolder/shop.key" << true << int(QMessageBox::Yes) << false << false;
}

void TestHotkeyEditor::closeAsksBeforeDroppingKeys()
{
    QFETCH(QString, name);
    QFETCH(bool, edit);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(bool, written);
    // The answer reaches the Question through the message handler.
    m_answer = QMessageBox::StandardButton(answer);
    m_host->plus = {makePlu(QStringLiteral("Apple"), 101, 100, 1)};
    ZqSetHotKey editor(name);
    QVERIFY(editor.prepareSheet());
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    if (edit)
        editor.on_KeyAutoSort_BTN_clicked();
    child<QToolButton>(&editor, "CLOSE_BTN")->click();

    QCOMPARE(!editor.isVisible(), closed);
    QCOMPARE(QFile::exists(m_dir->filePath(name)), written);
    // The question is asked only when something changed.
    QCOMPARE(m_messages.isEmpty(), !edit);
    if (edit) {
        QCOMPARE(m_messages.at(0).kind, Prompt::Question);
        QCOMPARE(m_messages.at(0).text, QStringLiteral("Do you want to save your changes?"));
    }
    // The window frame's close goes the same way.
    if (!closed) {
        m_answer = QMessageBox::No;
        editor.close();
        QVERIFY(!editor.isVisible());
    }
}

void TestHotkeyEditor::typedCodeIsEnteredBeforeSaveOrClose_data()
{
    // Rows give how the typed code is left, which page's field it is in, the code typed, and the
    // first message expected as title|text.
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // the first message; the save's or close's own when all went in
    QTest::newRow("save, page 1") << "save" << 1 << "104" << "Info|save hotkey File success.";
    QTest::newRow("save, page 2") << "save" << 2 << "104" << "Info|save hotkey File success.";
    // Closing asks the save question after the code is entered; the answer here is Cancel, so the
    // editor stays.
    QTest::newRow("close, page 1") << "close" << 1 << "104" << "Info|Do you want to save your changes?";
    QTest::newRow("another key clicked, page 2") << "click" << 2 << "104" << "";
    // The tool buttons take no focus: their commands enter it themselves.
    QTest::newRow("Key Auto Sort, page 1") << "auto sort" << 1 << "104" << "";
    QTest::newRow("print preview, page 2") << "preview" << 2 << "104" << "";
    QTest::newRow("colour button, page 1") << "colour" << 1 << "104" << "";
    QTest::newRow("font button, page 2") << "font" << 2 << "104" << "";
    // 999 matches no PLU: its warning comes first, and the command does not go on.
    QTest::newRow("save, no such PLU") << "save" << 1 << "999" << "Warning|No PLU has the LF code 999.";
    QTest::newRow("close, no such PLU") << "close" << 2 << "999" << "Warning|No PLU has the LF code 999.";
    QTest::newRow("Key Auto Sort, no such PLU") << "auto sort" << 2 << "999" << "Warning|No PLU has the LF code 999.";
    QTest::newRow("print preview, no such PLU") << "preview" << 1 << "999" << "Warning|No PLU has the LF code 999.";
}

// An LF code typed into a code field and not yet entered with Return when
// Save, the close button or a click on another key comes: it is entered
// first, for the key it was typed for, or said not to be; never dropped
// unsaid.
void TestHotkeyEditor::codeBoxRefusesALongerPaste_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("length");
    // 32767 is QLineEdit's default maximum length; each box is tried at that length and one past
    // it.
    for (const char *box : {"Code1_Show", "Code2_Show"}) {
        QTest::addRow("%s, at the bound", box) << box << 32767;
        QTest::addRow("%s, one past", box) << box << 32768;
    }
}

// An LF code box is under the length rule: a paste past the line edit's own
// maximum is refused whole, naming the box, never cut to another code.
void TestHotkeyEditor::codeBoxRefusesALongerPaste()
{
    QFETCH(QString, box);
    QFETCH(int, length);
    ZqSetHotKey editor(QStringLiteral("shop.key"));
    QVERIFY(editor.prepareSheet());
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    m_messages.clear();
    auto *code = editor.findChild<QLineEdit *>(box);
    QVERIFY(code);
    // BoundedPaste checks the box against the bound 32767 for a text of this length.
    QVERIFY(BoundedPaste::holdsWhatTheRuleSays(code, length, 32767));
    if (length <= 32767) {
        // Events run before checking, so a message the refusal would send has had its chance to
        // arrive.
        QCoreApplication::processEvents();
        QVERIFY(m_messages.isEmpty());
    } else {
        // QTRY_COMPARE waits for the message, which comes through the event loop.
        QTRY_COMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.at(0).text, QStringLiteral("LF Code holds at most 32767 characters: a text of 32768 "
                                                       "characters was not taken, and it keeps what it held."));
    }
}

void TestHotkeyEditor::typedCodeIsEnteredBeforeSaveOrClose()
{
    QFETCH(QString, command);
    QFETCH(int, page);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    // Cancel keeps the editor open when closing asks to save.
    m_answer = QMessageBox::Cancel;
    // Apple is on key 0; Kiwi, hotkey 0, is on no key until the typed 104 puts it there.
    m_host->plus = {makePlu(QStringLiteral("Apple"), 101, 100, 1), makePlu(QStringLiteral("Kiwi"), 104, 250, 0)};
    ZqSetHotKey editor(QStringLiteral("shop.key"));
    QVERIFY(editor.prepareSheet());
    editor.on_KeyAutoSort_BTN_clicked();
    // The saved file is the baseline that the line check below reads.
    QVERIFY(editor.save());
    m_messages.clear();
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QListView *grid = editor.keyGrid();
    const auto click = [&](int row) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(editor.proxyModel()->index(row, 0)).center());
    };
    click(3);
    QCOMPARE(editor.selectedRows(), QList<int>{3});
    auto *code = child<QLineEdit>(&editor, page == 1 ? "Code1_Show" : "Code2_Show");
    code->setFocus();
    QTest::keyClicks(code, typed);
    // The hotkey of row 3: 4 on page 1, and keyCount + 4 = 116 on page 2 of the default sheet.
    const int hotkey = page == 1 ? 4 : editor.keyCount() + 4;

    int previews = 0;
    // Print preview goes to this handler instead of a window, which counts how often it opens.
    ZqSetHotKey::setPreviewHandler([&previews](QDialog &) { ++previews; });
    // The colour and font choosers cancel, so those commands change nothing beyond entering the
    // code.
    HotkeyChooser::setColorHandler([](const QColor &, const QString &) { return QColor(); });
    HotkeyChooser::setFontHandler([](bool *ok, const QFont &initial) {
        *ok = false;
        return initial;
    });
    // The guard clears the preview handler on every way out, since cleanup does not.
    const auto restore = qScopeGuard([] { ZqSetHotKey::setPreviewHandler({}); });
    if (command == QLatin1String("save"))
        child<QToolButton>(&editor, "SAVE_BTN")->click();
    else if (command == QLatin1String("close"))
        child<QToolButton>(&editor, "CLOSE_BTN")->click();
    else if (command == QLatin1String("auto sort"))
        child<QToolButton>(&editor, "KeyAutoSort_BTN")->click();
    else if (command == QLatin1String("preview"))
        child<QToolButton>(&editor, "PRINT_PREVIEW_BTN")->click();
    else if (command == QLatin1String("colour"))
        child<QToolButton>(&editor, page == 1 ? "Color1_Btn" : "Color2_Btn")->click();
    else if (command == QLatin1String("font"))
        child<QToolButton>(&editor, page == 1 ? "Font1_Btn" : "Font2_Btn")->click();
    else
        click(6);
    QVERIFY(editor.isVisible());
    // A refused code stops the command; the preview shows the code entered.
    QCOMPARE(previews, command == QLatin1String("preview") && typed == QLatin1String("104") ? 1 : 0);
    const QString first = m_messages.isEmpty() ? QString() : m_messages.first().title + '|' + m_messages.first().text;
    QCOMPARE(first, message);
    // Only 104 is a PLU's code; 999 leaves row 3 empty on that page.
    const bool taken = typed == QLatin1String("104");
    const ItemData key = editor.keyModel()->record(3);
    QCOMPARE(page == 1 ? key.code1 : key.code2, taken ? 104 : -1);
    QCOMPARE(page == 1 ? key.name1 : key.name2, taken ? QStringLiteral("Kiwi") : QString());
    // Only the key it was typed for took it.
    for (int row = 0; row < editor.keyCount(); ++row) {
        if (row != 3)
            QVERIFY(editor.keyModel()->record(row).name1 != QLatin1String("Kiwi") && editor.keyModel()->record(row).name2 != QLatin1String("Kiwi"));
    }
    QFile file(m_dir->filePath(QStringLiteral("shop.key")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Only Save writes the file, so the hotkey's line holds 104 after Save and -1 after anything
    // else.
    QCOMPARE(lines.value(hotkey - 1).trimmed(), QByteArray(taken && command == QLatin1String("save") ? "104" : "-1"));
    // Any other command that entered the code leaves the sheet modified.
    QCOMPARE(editor.isModified(), taken && command != QLatin1String("save"));
}

void TestHotkeyEditor::panelShowsTheKeyTypingChanges_data()
{
    QTest::addColumn<QString>("typed"); // left in key 3's LF code field
    QTest::addColumn<QString>("then");  // how key 4 is chosen
    QTest::addColumn<QString>("message");
    // The message box takes the release of the press that left the field.
    QTest::newRow("refused code, press on another key") << "12a" << "press" << "No PLU has the LF code 12a.";
    QTest::newRow("refused code, arrow key") << "12a" << "arrow" << "No PLU has the LF code 12a.";
    QTest::newRow("entered code, press on another key") << "105" << "press" << "";
    QTest::newRow("entered code, arrow key") << "105" << "arrow" << "";
}

// However another key becomes the selected one, the panel shows it: the
// code typed next goes on the key the panel shows, and on no other.
void TestHotkeyEditor::panelShowsTheKeyTypingChanges()
{
    QFETCH(QString, typed);
    QFETCH(QString, then);
    QFETCH(QString, message);
    // Apple is on key 3 (hotkey 4), Kiwi on key 4 (hotkey 5), and Fig on no key.
    m_host->plus = {makePlu(QStringLiteral("Apple"), 101, 100, 4), makePlu(QStringLiteral("Kiwi"), 104, 250, 5),
        makePlu(QStringLiteral("Fig"), 105, 300, 0)};
    ZqSetHotKey editor(QStringLiteral("shop.key"));
    QVERIFY(editor.prepareSheet());
    editor.on_KeyAutoSort_BTN_clicked();
    editor.show();
    // The window must be active so that focus and the arrow key reach the grid and the field.
    QApplication::setActiveWindow(&editor);
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    QListView *grid = editor.keyGrid();
    const auto centre = [&](int row) { return grid->visualRect(editor.proxyModel()->index(row, 0)).center(); };
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(3));
    auto *code = child<QLineEdit>(&editor, "Code1_Show");
    auto *names = child<QComboBox>(&editor, "Name1_Box");
    QCOMPARE(code->text(), QStringLiteral("101"));
    code->setFocus();
    QTRY_VERIFY(code->hasFocus());
    // selectAll lets the typing replace 101.
    code->selectAll();
    QTest::keyClicks(code, typed);
    m_messages.clear();

    if (then == QLatin1String("press")) {
        // Only the press is sent here; its release is sent at the end.
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, centre(4));
    } else {
        // Moving focus to the grid leaves the field, and Right moves to key 4.
        grid->setFocus(Qt::TabFocusReason);
        QTest::keyClick(grid, Qt::Key_Right);
    }
    QCOMPARE(m_messages.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(m_messages.first().text, message);
    // Key 3 takes 105 (Fig), or keeps Apple's 101 after the refusal.
    QCOMPARE(editor.keyModel()->record(3).code1, typed == QLatin1String("105") ? 105 : 101);
    QCOMPARE(editor.selectedRows(), QList<int>{4});
    QCOMPARE(names->currentText(), QStringLiteral("Kiwi"));
    QCOMPARE(code->text(), QStringLiteral("104"));
    QCOMPARE(child<QLineEdit>(&editor, "Price1_Show")->text(), editor.keyModel()->record(4).price1);

    // What is typed now changes the key the panel shows.
    const ItemData three = editor.keyModel()->record(3);
    code->setFocus();
    code->selectAll();
    // The other of 101 and 105 is typed, so key 4's code changes in every row.
    QTest::keyClicks(code, typed == QLatin1String("105") ? QStringLiteral("101") : QStringLiteral("105"));
    QTest::keyClick(code, Qt::Key_Return);
    QCOMPARE(editor.keyModel()->record(4).code1, typed == QLatin1String("105") ? 101 : 105);
    QCOMPARE(editor.keyModel()->record(3).name1, three.name1);
    QCOMPARE(editor.keyModel()->record(3).code1, three.code1);
    if (then == QLatin1String("press"))
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, centre(4));
}

// A key chosen with the arrow keys, not clicked: the panel shows it, and an
// LF code entered goes on it, taking that PLU off the key it stood on.
void TestHotkeyEditor::listedPluReachesKeysChosenByKeyboard()
{
    // Apple is on key 0 (hotkey 1), and Kiwi is on no key.
    m_host->plus = {makePlu(QStringLiteral("Apple"), 101, 100, 1), makePlu(QStringLiteral("Kiwi"), 104, 250, 0)};
    ZqSetHotKey editor(QStringLiteral("shop.key"));
    QVERIFY(editor.prepareSheet());
    editor.on_KeyAutoSort_BTN_clicked();
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QCOMPARE(child<QComboBox>(&editor, "Name1_Box")->currentText(), QStringLiteral("Apple"));
    QListView *grid = editor.keyGrid();
    grid->setFocus();
    // Three Right presses from key 0 reach key 3.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(editor.selectedRows(), QList<int>{3});
    auto *code = child<QLineEdit>(&editor, "Code1_Show");
    QCOMPARE(child<QComboBox>(&editor, "Name1_Box")->currentIndex(), -1); // key 3 shows no PLU
    QCOMPARE(code->text(), QString());
    code->setFocus();
    QTest::keyClicks(code, QStringLiteral("101"));
    QTest::keyClick(code, Qt::Key_Return);
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(editor.keyModel()->record(3).name1, QStringLiteral("Apple"));
    QCOMPARE(editor.keyModel()->record(3).code1, 101);
    // The name handling moved it: one key shows a PLU's page at a time.
    QVERIFY(editor.keyModel()->record(0).name1.isEmpty());
}

void TestHotkeyEditor::pickerSearch()
{
    const QList<TPLU> plus{makePlu(QStringLiteral("Apple"), 120, 100, 0),
        makePlu(QStringLiteral("Pineapple"), 12, 100, 0), makePlu(QStringLiteral("APP"), 7, 100, 0),
        makePlu(QStringLiteral("Kiwi"), 312, 100, 0)};
    // The picker is built straight from a PLU list, with no editor.
    ZqsethotkeyLoadPLUdialog picker(plus);
    QCOMPARE(picker.windowTitle(), QStringLiteral("PLU Load"));
    auto *index = child<QComboBox>(&picker, "pZQIndexNameCbox");
    auto *lookup = child<QComboBox>(&picker, "pZQLookupCBox");
    auto *table = child<QTableView>(&picker, "TABLEVW_SHOW");
    QVERIFY(lookup->isEditable());

    // Searching by name, "app" fills the lookup list with the edit text followed by Apple and
    // Pineapple, and selects the name cell of row 2, APP.
    lookup->setEditText(QStringLiteral("app"));
    QStringList items;
    for (int i = 0; i < lookup->count(); ++i)
        items << lookup->itemText(i);
    QCOMPARE(items, (QStringList{QStringLiteral("app"), QStringLiteral("Apple"), QStringLiteral("Pineapple")}));
    QCOMPARE(lookup->currentText(), QStringLiteral("app"));
    QCOMPARE(table->selectionModel()->selectedIndexes(), QModelIndexList{picker.tableModel()->index(2, 1)});

    lookup->setEditText(QStringLiteral("12"));
    // Switching the index box to LF Code searches codes: 120 and 312 are offered, and row 1, code
    // 12, is selected in column 2.
    index->setCurrentIndex(1); // LF Code
    items.clear();
    for (int i = 0; i < lookup->count(); ++i)
        items << lookup->itemText(i);
    QCOMPARE(items, (QStringList{QStringLiteral("12"), QStringLiteral("120"), QStringLiteral("312")}));
    QVERIFY(table->selectionModel()->isSelected(picker.tableModel()->index(1, 2)));
}

void TestHotkeyEditor::pickerPricesAndChecks()
{
    const QList<TPLU> plus{makePlu(QStringLiteral("Apple"), 1, 1234, 0),
        makePlu(QStringLiteral("Kiwi"), 2, 5, 0)};
    // digits sets the decimals the picker prints: 0 gives 1234 as it is, and 2 gives 12.34, with 5
    // shown as 0.05.
    m_host->digits = 0;
    {
        ZqsethotkeyLoadPLUdialog picker(plus);
        QCOMPARE(picker.tableModel()->index(0, 3).data().toString(), QStringLiteral("1234"));
    }
    m_host->digits = 2;
    ZqsethotkeyLoadPLUdialog picker(plus);
    PluPickerModel *model = picker.tableModel();
    QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Unit Price"));
    QCOMPARE(model->index(0, 3).data().toString(), QStringLiteral("12.34"));
    QCOMPARE(model->index(1, 3).data().toString(), QStringLiteral("0.05"));
    // Cells cannot be edited; the check lives in column 0 under UserRole.
    QVERIFY(!(model->flags(model->index(0, 1)) & Qt::ItemIsEditable));

    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    auto *table = child<QTableView>(&picker, "TABLEVW_SHOW");
    const QPoint check = table->visualRect(model->index(1, 0)).center();
    // Three clicks on Kiwi's check cell toggle it on, off and on again.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, check);
    QVERIFY(model->index(1, 0).data(Qt::UserRole).toBool());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, check);
    QVERIFY(!model->index(1, 0).data(Qt::UserRole).toBool());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, check);

    // checkedPlus returns the checked PLU and unchecks it, so a second call is empty and the
    // current cell is back on row 0.
    const QList<TPLU> checked = picker.checkedPlus();
    QCOMPARE(checked.size(), 1);
    QCOMPARE(checked.at(0).LFCode, 2);
    QCOMPARE(model->index(1, 0).data(Qt::UserRole).toInt(), 0);
    QVERIFY(picker.checkedPlus().isEmpty());
    QCOMPARE(table->currentIndex(), model->index(0, 0));
}

QTEST_MAIN(TestHotkeyEditor)
#include "tst_hotkeyeditor.moc"

/*
 * Tests how hotkey keys are laid out, painted and printed: where the boxes of a key cell fall in
 * the editor and on paper, which pixels the editor and print delegates paint, the print preview's
 * layout for each sheet type, printing one A4 page to a PDF, cancelled and failing prints, the
 * editor opening its preview, and the file name dialog. Each test gets a fresh test host and a
 * prompt handler that keeps every message text and answers Ok, so warnings are compared rather
 * than shown. Printing and previewing go through handlers the tests can replace, and cleanup
 * clears them.
 */
#include "HotkeySheetModel.h"
#include "HotkeySheetType.h"
#include "InputFileNameDlg.h"
#include "ItemDelegate.h"
#include "KeyCellGeometry.h"
#include "PrintItemDelegate.h"
#include "Printpreview.h"
#include "Prompt.h"
#include "TestHotkeyHost.h"
#include "ZqSetHotKey.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

using Boxes = QVector<KeyCellGeometry::Box>;
// Lets a vector of boxes travel through QTest data columns and QCOMPARE.
Q_DECLARE_METATYPE(Boxes)

namespace {
// Short alignment names for the expected boxes: C centres the text, and L aligns it left and
// centres it vertically.
const int C = Qt::AlignCenter;
const int L = Qt::AlignLeft | Qt::AlignVCenter;
using F = KeyCellGeometry;

// Paints one key with a delegate into a white image and returns it.
QImage paintKey(QStyledItemDelegate &delegate, const ItemData &data, int flags, QStyle::State state,
    const QRect &cell)
{
    // The delegate reads the flags and the key data from the index's roles, so a one-row model is
    // enough to carry them.
    QStandardItemModel model;
    auto *item = new QStandardItem;
    item->setData(flags, KeyRole::Flags);
    item->setData(QVariant::fromValue(data), KeyRole::Data);
    model.appendRow(item);
    // The image reaches 10 pixels past the cell's right and bottom edges. It is filled white so
    // that any pixel the delegate does not touch reads white.
    QImage image(cell.right() + 10, cell.bottom() + 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = cell;
    option.state = state;
    delegate.paint(&painter, option, model.index(0, 0));
    return image;
}

// Runs the pdfinfo tool on the file and returns what it prints. If it has not finished within 20
// seconds it returns an empty string, and the page checks then fail with nothing to show.
QString pdfInfo(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    if (!process.waitForFinished(20000))
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}
}

class TestHotkeyPrint : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void editorGeometry_data();
    void editorGeometry();
    void printGeometry_data();
    void printGeometry();
    void editorPainting();
    void printPainting();
    void previewLayout_data();
    void previewLayout();
    void printsOneA4Page_data();
    void printsOneA4Page();
    void printCancelledOrFailing();
    void editorOpensPreviewOnItsKeys();
    void fileNameDialog();

private:
    TestHotkeyHost *m_host = nullptr;
    QStringList m_warnings;
};

void TestHotkeyPrint::init()
{
    // The handler keeps each prompt's text, so a test can assert that no warning appeared, or
    // exactly the one it expects.
    m_host = new TestHotkeyHost;
    m_warnings.clear();
    Prompt::setMessageHandler([this](Prompt::Kind, const QString &, const QString &text,
                                  QMessageBox::StandardButtons) {
        m_warnings.append(text);
        return QMessageBox::Ok;
    });
}

void TestHotkeyPrint::cleanup()
{
    Printpreview::setPrintDialogHandler({});
    ZqSetHotKey::setPreviewHandler({});
    Prompt::setMessageHandler({});
    // currentSheetType is global and some tests change it, so it goes back to 0 before the next
    // test.
    currentSheetType = 0;
    delete m_host;
}

void TestHotkeyPrint::editorGeometry_data()
{
    // A 72 x 62 editor cell at (10, 20): W = 71, H = 61.
    QTest::addColumn<int>("flags");
    QTest::addColumn<Boxes>("boxes");
    // With flags 0 the picture is the cell inset by one pixel, at (11, 21) and 69 x 59, which is W
    // - 2 by H - 2. The name box spans the full width W = 71.
    QTest::newRow("0") << 0 << Boxes{{F::Picture, {11, 21, 69, 59}, 0}, {F::Name1, {10, 20, 71, 50}, C}};
    QTest::newRow("1") << 1 << Boxes{{F::Name1, {10, 20, 71, 30}, C}, {F::Price1, {10, 51, 51, 20}, C}};
    QTest::newRow("2") << 2 << Boxes{{F::Name1, {20, 22, 61, 30}, L}, {F::Name2, {20, 51, 61, 30}, L}};
    QTest::newRow("3") << 3
                       << Boxes{{F::Name1, {20, 20, 61, 20}, L}, {F::Price1, {20, 33, 61, 20}, L},
                              {F::Name2, {20, 50, 61, 20}, L}, {F::Price2, {20, 66, 61, 20}, L}};
    // Flags 5 gives no boxes, so editorPainting expects nothing to be drawn for it.
    QTest::newRow("5") << 5 << Boxes{};
}

void TestHotkeyPrint::editorGeometry()
{
    QFETCH(int, flags);
    QFETCH(Boxes, boxes);
    QCOMPARE(KeyCellGeometry::editorBoxes(flags, QRect(10, 20, 72, 62)), boxes);
}

void TestHotkeyPrint::printGeometry_data()
{
    // A 62 x 60 print cell (sheet type 2) at (0, 0): W = 61, H = 59, mid = 29.5.
    QTest::addColumn<int>("flags");
    QTest::addColumn<Boxes>("boxes");
    // On paper, flags 0 insets the picture by one pixel, 59 x 57 out of 61 x 59, and puts a
    // left-aligned name at (8, 5).
    QTest::newRow("0") << 0 << Boxes{{F::Name1, {8, 5, 61, 50}, L}, {F::Picture, {1, 1, 59, 57}, 0}};
    QTest::newRow("1") << 1 << Boxes{{F::Name1, {10, 10, 56, 30}, L}, {F::Price1, {10, 44, 56, 20}, L}};
    QTest::newRow("2") << 2 << Boxes{{F::Name1, {5, 0, 60, 24}, L}, {F::Name2, {6, 36, 60, 25}, L}};
    QTest::newRow("3") << 3
                       << Boxes{{F::Name1, {10, 0, 56, 10}, L}, {F::Price1, {10, 10, 56, 25}, L},
                              {F::Name2, {10, 34, 56, 10}, L}, {F::Price2, {10, 38, 56, 25}, L}};
    QTest::newRow("-1") << -1 << Boxes{};
}

void TestHotkeyPrint::printGeometry()
{
    QFETCH(int, flags);
    QFETCH(Boxes, boxes);
    QCOMPARE(KeyCellGeometry::printBoxes(flags, QRect(0, 0, 62, 60)), boxes);
}

void TestHotkeyPrint::editorPainting()
{
    ItemDelegate delegate;
    // The editor delegate's size ignores the option and the index: every cell is 72 x 62.
    QCOMPARE(delegate.sizeHint({}, {}), QSize(72, 62));
    const QRect cell(0, 0, 72, 62);
    ItemData data;
    data.color1 = QColor(200, 0, 0);
    data.color2 = QColor(0, 0, 200);

    // Flags 2 splits the cell: the top half (y 15) takes color1, the bottom half (y 46) takes
    // color2, and a divider runs at y 30.
    QImage image = paintKey(delegate, data, 2, QStyle::State_None, cell);
    QCOMPARE(image.pixelColor(36, 15), data.color1);
    QCOMPARE(image.pixelColor(36, 46), data.color2);
    QCOMPARE(image.pixelColor(36, 30), QColor(Qt::darkGreen)); // the divider in the state pen

    // When the key is selected, both halves take the same light blue in place of their own
    // colours.
    image = paintKey(delegate, data, 2, QStyle::State_Selected, cell);
    QCOMPARE(image.pixelColor(36, 15), QColor(229, 241, 255));
    QCOMPARE(image.pixelColor(36, 46), QColor(229, 241, 255));

    // Flags 0 fills the whole cell with color1, so y 46 shows color1 as well.
    image = paintKey(delegate, data, 0, QStyle::State_None, cell);
    QCOMPARE(image.pixelColor(36, 46), data.color1);

    image = paintKey(delegate, data, 5, QStyle::State_None, cell);
    QCOMPARE(image.pixelColor(36, 30), QColor(Qt::white));
}

void TestHotkeyPrint::printPainting()
{
    PrintItemDelegate delegate;
    // The print delegate takes its size from the global sheet type, not from the option: type 2
    // gives 62 x 60.
    currentSheetType = 2;
    QCOMPARE(delegate.sizeHint({}, {}), QSize(62, 60));
    ItemData data;
    data.color1 = QColor(200, 0, 0);
    data.color2 = QColor(0, 0, 200);
    data.picture = QPixmap(4, 4);
    data.picture.fill(QColor(0, 150, 0));
    data.name1 = QStringLiteral("Apple");

    // The picture goes over the caption.
    QImage image = paintKey(delegate, data, 0, QStyle::State_Selected, QRect(100, 100, 62, 60));
    // The point (120, 128) is (20, 28) inside the cell. It lies in both the picture box and the
    // name box, and it shows the picture's green.
    QCOMPARE(image.pixelColor(120, 128), QColor(0, 150, 0));
    image = paintKey(delegate, data, 3, QStyle::State_Selected, QRect(100, 100, 62, 60));
    QCOMPARE(image.pixelColor(150, 104), data.color1); // no selection highlight in print
    QCOMPARE(image.pixelColor(150, 150), data.color2);

    const QStyleOptionViewItem none;
    // For each sheet type from 0 to 4, the size hint equals cellSize for that type.
    for (int type : {0, 1, 2, 3, 4}) {
        currentSheetType = type;
        QCOMPARE(delegate.sizeHint(none, {}), PrintItemDelegate::cellSize(type));
    }
    QCOMPARE(PrintItemDelegate::cellSize(0), QSize(54, 52));
    QCOMPARE(PrintItemDelegate::cellSize(4), QSize(53, 52));
    // A sheet type out of range is sized like type 0, but frameCorner gives a null point for it.
    QCOMPARE(PrintItemDelegate::cellSize(-3), QSize(54, 52));
    QCOMPARE(PrintItemDelegate::frameCorner(2), QPoint(641, 414));
    QCOMPARE(PrintItemDelegate::frameCorner(-3), QPoint());
}

void TestHotkeyPrint::previewLayout_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("spacing");
    QTest::newRow("0") << 0 << QSize(820, 650) << 1;
    QTest::newRow("1") << 1 << QSize(400, 650) << 0;
    QTest::newRow("2") << 2 << QSize(690, 450) << 2;
    QTest::newRow("3") << 3 << QSize(420, 650) << 1;
    QTest::newRow("4") << 4 << QSize(455, 450) << 1;
    // Type 7 leaves the key view at the size set in the form and at QListView's default spacing.
    QTest::newRow("7 keeps the form") << 7 << QSize(1091, 631) << QListView().spacing();
}

void TestHotkeyPrint::previewLayout()
{
    QFETCH(int, type);
    // The sheet type comes from the host's settings and is set before the preview is built.
    m_host->setValue(QStringLiteral("PLU"), QStringLiteral("Hotkey Sheet Type"), type);
    HotkeySheetModel keys;
    keys.rebuild(60);
    Printpreview preview(&keys);
    QCOMPARE(preview.windowTitle(), QStringLiteral("Printpreview"));
    // The preview is fixed at 830 x 730 whatever the sheet type.
    QCOMPARE(preview.minimumSize(), QSize(830, 730));
    QCOMPARE(preview.maximumSize(), QSize(830, 730));
    QTEST(preview.keyView()->size(), "size");
    QTEST(preview.keyView()->spacing(), "spacing");
    QCOMPARE(preview.keyView()->model()->rowCount(), 60);
    QVERIFY(preview.findChild<QRadioButton *>(QStringLiteral("LandscapeRadioBtn"))->isChecked());
}

void TestHotkeyPrint::printsOneA4Page_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QString>("pageSize");
    QTest::newRow("landscape") << true << "842 x 595 pts (A4)";
    QTest::newRow("portrait") << false << "595 x 842 pts (A4)";
}

void TestHotkeyPrint::printsOneA4Page()
{
    QFETCH(bool, landscape);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    m_host->setValue(QStringLiteral("PLU"), QStringLiteral("Hotkey Sheet Type"), 2);
    // Type 2 is set in the host's settings and in the global sheet type alike.
    currentSheetType = 2;
    HotkeySheetModel keys;
    keys.rebuild(60);
    ItemData data = keys.record(0);
    data.name1 = QStringLiteral("Apple");
    data.price1 = QStringLiteral("12.50");
    keys.setRecord(0, data);
    // The first key gets a name, a price and flags 1, so the page has a caption and a price to
    // draw.
    keys.setFlags(0, 1);

    Printpreview preview(&keys);
    // In place of a print dialog, the handler points the printer at a PDF file and returns true so
    // printing goes on.
    Printpreview::setPrintDialogHandler([&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    if (!landscape)
        preview.findChild<QRadioButton *>(QStringLiteral("PortriatRadioBtn"))->setChecked(true);
    preview.findChild<QPushButton *>(QStringLiteral("pushButton"))->click();

    QVERIFY(m_warnings.isEmpty());
    QVERIFY(QFileInfo(pdf).size() > 0);
    const QString info = pdfInfo(pdf);
    // pdfinfo reports the page count and the page size in points. Exactly one page must come out,
    // 842 x 595 for landscape or 595 x 842 for portrait.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QFETCH(QString, pageSize);
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+") + QRegularExpression::escape(pageSize))),
        qPrintable(info));
}

void TestHotkeyPrint::printCancelledOrFailing()
{
    QTemporaryDir dir;
    HotkeySheetModel keys;
    keys.rebuild(4);
    Printpreview preview(&keys);
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    // Returning false means the dialog was cancelled: no file is written and no warning appears.
    Printpreview::setPrintDialogHandler([&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return false;
    });
    preview.on_pushButton_clicked();
    QVERIFY(!QFile::exists(pdf));
    QVERIFY(m_warnings.isEmpty());

    // This time the dialog is accepted, but the PDF's folder does not exist, so the printer cannot
    // start and one warning is expected.
    Printpreview::setPrintDialogHandler([&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("missing/sheet.pdf")));
        return true;
    });
    preview.on_pushButton_clicked();
    QCOMPARE(m_warnings, QStringList{QStringLiteral("The printer could not be started.")});
}

void TestHotkeyPrint::editorOpensPreviewOnItsKeys()
{
    ZqSetHotKey editor(QStringLiteral("a.key"));
    int rows = -1;
    // The handler receives the preview in place of showing it. The preview must be a top-level
    // dialog and must hold the editor's keys.
    ZqSetHotKey::setPreviewHandler([&](QDialog &dialog) {
        auto *preview = qobject_cast<Printpreview *>(&dialog);
        QVERIFY(preview);
        QVERIFY(!preview->parent());
        rows = preview->keyView()->model()->rowCount();
    });
    editor.on_PRINT_PREVIEW_BTN_clicked();
    // The editor has 112 keys, the key count of sheet type 0.
    QCOMPARE(rows, 112);
}

void TestHotkeyPrint::fileNameDialog()
{
    InputFileNameDlg dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Input file name"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("Move_To_Label"))->text(),
        QStringLiteral("Please input file name\uFF1A"));
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("LE_FileName"));
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("Btn_OK"));
    auto *cancel = dialog.findChild<QPushButton *>(QStringLiteral("Btn_Cancel"));
    // Counts the sendData signals; the first argument of each is the name that was typed.
    QSignalSpy sent(&dialog, &InputFileNameDlg::sendData);

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Laid out: the edit under the prompt, at least as wide as it was placed.
    QVERIFY(edit->y() > dialog.findChild<QLabel *>(QStringLiteral("Move_To_Label"))->geometry().bottom());
    QVERIFY(edit->width() >= 201);
    // Tab from the name field goes straight to OK.
    QCOMPARE(edit->nextInFocusChain(), ok);
    // While the name is empty, OK neither closes the dialog nor sends anything.
    ok->click();
    QVERIFY(dialog.isVisible());
    QCOMPARE(sent.count(), 0);

    // A single space already counts as a name: OK closes the dialog and sends the space unchanged.
    QTest::keyClicks(edit, QStringLiteral(" "));
    ok->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).toString(), QStringLiteral(" "));

    dialog.show();
    edit->setText(QStringLiteral("shop"));
    // Cancel, and later a plain close, both hide the dialog without sending, so the count stays at
    // 1.
    cancel->click();
    QVERIFY(!dialog.isVisible());
    dialog.show();
    dialog.close();
    QCOMPARE(sent.count(), 1);
}

QTEST_MAIN(TestHotkeyPrint)
#include "tst_hotkeyprint.moc"

// A label drawn in the editor goes the whole way: saved as a binary label
// file, read by the manager's label reader, sent to the emulated scale by the
// manager's link worker, uploaded back into the editor and saved again.
#include <QDir>
#include <QAction>
#include <QFile>
#include <QGraphicsItem>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cstring>

#include "../../../manager/app/tests/ModalDriver.h"
#include "../../../scalelink/tests/FakeLinkHost.h"
#include "EditorLinkWorker.h"
#include "EditorSettings.h"
#include "SettingsFile.h"
#include "EditorUploadDownDlg.h"
#include "BinaryLabelFile.h"
#include "XmlLabelFile.h"
#include "LabelFileReader.h"
#include "LabelFrames.h"
#include "LabelRecords.h"
#include "LabelShape.h"
#include "MainWindow.h"
#include "MonoBitmap.h"
#include "Prompt.h"
#include "QRCodeSetDialog.h"
#include "ScaleSim.h"
#include "SimScale.h"
#include "Ui_MainWindow.h"
#include "ZQCommucationProcess.h"
#include "ZQGraphicsScene.h"
#include "ZQLabelGraphicsView.h"
#include "ZQMovableGraphicsItem.h"

namespace {
// Copies the whole block, padding included, so two blocks compare equal here only when every byte
// matches; the tests use it to check that a file or link round trip left the block untouched.
QByteArray blockBytes(const DownLabelComponent &b)
{
    return QByteArray(reinterpret_cast<const char *>(&b), sizeof b);
}

// A file that cannot be opened gives an empty array, the same result as an empty file, so
// comparing two unreadable files passes.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Rows are stored top-down and rowBytes long, with the leftmost dot in the high bit of each byte.
// For example, rowBytes 56 and dot (60, 60) read byte 60 * 56 + 7 = 3367 with mask 0x80 >> 4 =
// 0x08.
bool bitSet(const QByteArray &bits, int rowBytes, int x, int y)
{
    return uint8_t(bits.at(y * rowBytes + x / 8)) & (0x80 >> (x % 8));
}
}

// The tests drive a real MainWindow, which works on the globals theLabelBlock, theQrBlock and
// appSettings. Each test therefore resets those globals before it builds its window, and it clears
// appSettings before the settings object it points to goes out of scope.
class TestLabelRoundTrip : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void drawnLabelComesBackIdentical_data();
    void drawnLabelComesBackIdentical();
    void badFileLeavesLabel_data();
    void badFileLeavesLabel();
    void savedLabelReopensUnchanged_data();
    void savedLabelReopensUnchanged();
    void bothProgramsSendOneLabel_data();
    void bothProgramsSendOneLabel();

private:
    // What reaches the scale at address when the editor opens the file and
    // downloads it through its window, or when the manager reads and sends
    // it; empty, with *refused set to what was said, when it refuses the file.
    QByteArray sentByEditor(const QString &path, const QString &address, QString *refused);
    // Reads the file with LabelFileReader, loads slot 0 of a FakeLinkHost with it and sends it
    // with downloadLabelD0. On a refusal, *refused gets LabelFileReader::reason.
    QByteArray sentByManager(const QString &path, const QString &address, QString *refused);

    // Holds the simulator's directory for the whole test case, so both scales outlive every test.
    QTemporaryDir m_dir;
    // Created in initTestCase and deleted in cleanupTestCase. The two scales it serves are shared
    // by every test.
    ScaleSim *m_sim = nullptr;
};

void TestLabelRoundTrip::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_sim = new ScaleSim(m_dir.filePath(QStringLiteral("sim")));
    QVERIFY(m_sim->addTcpScale(QStringLiteral("127.0.0.2"), 0));
    QVERIFY(m_sim->addTcpScale(QStringLiteral("127.0.0.3"), 1));
    // Exported only after both scales exist, so any test that connects sees the simulator's port.
    qputenv("ZQSCALE_TCP_PORT", QByteArray::number(m_sim->port()));
}

void TestLabelRoundTrip::cleanupTestCase()
{
    delete m_sim;
}

void TestLabelRoundTrip::drawnLabelComesBackIdentical_data()
{
    // Each row pairs one simulated scale with one file format: scr is the binary label file and
    // qlx is the XML one.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("binary file, short frames") << "127.0.0.2" << "scr";
    QTest::newRow("XML file, long frames") << "127.0.0.3" << "qlx";
}

void TestLabelRoundTrip::drawnLabelComesBackIdentical()
{
    QFETCH(QString, address);
    QFETCH(QString, suffix);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A settings file in this test's own directory. The link dialog's choices land here and are
    // checked after the download.
    SettingsFile settings(dir.filePath(QStringLiteral("SYSTEM.CFG")));
    appSettings = &settings;
    // Cleared so that a block drawn in the previous data row cannot leak into this one.
    theLabelBlock = DownLabelComponent {};
    auto window = std::make_unique<MainWindow>();
    window->show();
    // The window must be shown before mouse events are sent, or they would not reach the viewport.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // Draw a filled rectangle and place the Unit Price and Weight fields.
    Ui_MainWindow *ui = window->form();
    QWidget *viewport = window->labelView()->viewport();
    ui->tabWidget->setCurrentIndex(0);
    ui->actionRectangleFill->trigger();
    // The press at (16, 24) and release at (120, 96) span the rectangle. Dot (60, 60), checked in
    // the bitmap below, lies inside it.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(16, 24));
    QTest::mouseMove(viewport, QPoint(60, 60));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(120, 96));
    ZQGraphicsScene *scene = window->labelScene();
    for (TPartName n : {PartUnitPrice, PartWeight}) {
        scene->setPartName(n);
        scene->setCurrentShape(Component);
        // Unit Price goes at (200, 40) and Weight at (200, 200). The bitmap check at (205, 45)
        // then looks just inside the Unit Price field.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, n == PartUnitPrice ? QPoint(200, 40) : QPoint(200, 200));
    }
    // Leaves the placing mode before the placed flags are checked.
    window->selectCursorTool();
    QVERIFY(theLabelBlock.parts[PartUnitPrice].placed);
    QVERIFY(theLabelBlock.parts[PartWeight].placed);
    theQrBlock.cellWidth = 4;
    // As the QR dialog's close leaves it: the download stores the dialog again.
    window->qrDialog()->loadFromBlock();
    window->qrDialog()->storeToBlock();

    // Save through the Save action.
    const QString saved = dir.filePath(QStringLiteral("drawn.") + suffix);
    // Answers every file prompt with the chosen path, so Save needs no dialog. The handler is
    // removed right after, so no later prompt reuses it.
    Prompt::setFileHandler([&](Prompt::FileKind, const QString &, const QString &, const QString &) {
        return saved;
    });
    ui->actionSave->trigger();
    Prompt::setFileHandler({});
    QCOMPARE(window->fileName(), saved);
    QVERIFY(!window->isModified());

    // The manager reads what the editor wrote.
    LabelPayload payload;
    QCOMPARE(int(LabelFileReader::read(saved, &payload)), int(LabelFileReader::Ok));
    // 448 x 320 dots is the default 56 x 40 mm label at 8 dots per mm. Its bitmap is 56 bytes per
    // row times 320 rows, which is 17920 bytes.
    QCOMPARE(int(payload.block.width), 448);
    QCOMPARE(int(payload.block.height), 320);
    QCOMPARE(payload.block.parts[PartUnitPrice].x, theLabelBlock.parts[PartUnitPrice].x);
    QCOMPARE(payload.block.parts[PartWeight].y, theLabelBlock.parts[PartWeight].y);
    // Only the first 1024 bytes of the QR block are compared.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&payload.qr), 1024),
             QByteArray(reinterpret_cast<const char *>(&theQrBlock), 1024));
    QCOMPARE(payload.bitmap.size(), 56 * 320);
    // The rectangle prints; the data fields are left to the scale.
    QVERIFY(bitSet(payload.bitmap, 56, 60, 60));
    QVERIFY(!bitSet(payload.bitmap, 56, 300, 300));
    QVERIFY(!bitSet(payload.bitmap, 56, 205, 45));

    // The editor reads its own file back into the same picture.
    const bool binary = suffix == QLatin1String("scr");
    QVERIFY(binary ? window->loadBinaryLabelFile(saved) : window->loadXmlLabelFile(saved));
    QCOMPARE(window->fileName(), saved);
    // Reopening the file must rebuild a picture that renders to exactly the bitmap the manager
    // read.
    QCOMPARE(MonoBitmap::toMonoBitmap(window->renderBaseMap()), payload.bitmap);
    QVERIFY(scene->componentItem(PartUnitPrice));

    // The manager sends it as D0.
    FakeLinkHost host;
    // The fake host plays the manager's side: slot 0 holds the payload just read, and the host is
    // installed only while the sender exists.
    host.block[0] = payload.block;
    host.qr[0] = payload.qr;
    host.bitmap[0] = payload.bitmap;
    LinkHost::setInstance(&host);
    {
        ZQCommucationProcess sender;
        int handle = 0;
        QCOMPARE(sender.entries().zqscaleConnect(address.toLatin1().constData(), 0, &handle), 0);
        sender.readScaleProtocol(handle);
        QCOMPARE(sender.downloadLabelD0(handle), 0);
        QCOMPARE(sender.entries().zqscaleDisConnect(handle), 0);
    }
    LinkHost::setInstance(nullptr);
    // The scale must now hold 75 frames of 256 bytes, which is 19200 bytes, under label 6, the
    // kind the block carries.
    QCOMPARE(m_sim->scale(address)->labelBytes(6).size(), (1 + 70 + 4) * 256);

    const QByteArray sentByManager = m_sim->scale(address)->labelBytes(6);

    // The editor's own download sends the same frames, and its upload
    // rebuilds the window from the scale's answer; both run from the
    // window's actions through the link dialog.
    QStringList prompts;
    // Every prompt is recorded and answered No. The expected result is one "Communication End"
    // from the download and one from the upload.
    Prompt::setMessageHandler([&](Prompt::Kind, const QString &, const QString &text, QMessageBox::StandardButtons) {
        prompts << text;
        return QMessageBox::No;
    });
    ModalDriver driver([&](QDialog *modal) {
        // Only the link configuration dialog needs input. It is set to IP with this row's address
        // and confirmed.
        if (modal->objectName() != QLatin1String("ZQCommunicationConfig"))
            return; // the transfer dialog closes by itself
        modal->findChild<QRadioButton *>(QStringLiteral("radioButtonIP"))->click();
        modal->findChild<QLineEdit *>(QStringLiteral("lineEditIPAddress"))->setText(address);
        modal->findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
    });
    // Overwrites label 6 with 256 zero bytes first, so the comparison below shows only what the
    // editor's download wrote.
    m_sim->scale(address)->setLabel(6, QByteArray(256, '\0'), QByteArray());
    ui->actionDownload_label->trigger();
    QCOMPARE(m_sim->scale(address)->labelBytes(6), sentByManager);
    // The link dialog's choices are stored: the address typed in and CommType 1, which the IP
    // radio button leaves.
    QCOMPARE(settings.value(QStringLiteral("Comm/IP")).toString(), address);
    QCOMPARE(settings.value(QStringLiteral("Comm/CommType")).toInt(), 1);

    // The block is snapshotted before the upload, and the picture is cleared, so what the window
    // shows afterwards can only come from the scale's answer.
    const DownLabelComponent before = theLabelBlock;
    QCOMPARE(int(theLabelBlock.kind), 6);
    theLabelImage = QImage();
    ui->actionUpload_label->trigger();
    Prompt::setMessageHandler({});
    QVERIFY(!driver.timedOut());
    QCOMPARE(prompts, QStringList({"Communication End", "Communication End"}));
    QCOMPARE(blockBytes(theLabelBlock), blockBytes(before));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&theQrBlock), 1024),
             QByteArray(reinterpret_cast<const char *>(&payload.qr), 1024));
    // An uploaded label has no file yet. The window counts as modified, and its title is the
    // caption plus a trailing space.
    QVERIFY(window->isModified());
    QVERIFY(window->fileName().isEmpty());
    QCOMPARE(window->windowTitle(), window->labelCaption() + QLatin1Char(' '));
    QVERIFY(scene->componentItem(PartUnitPrice));
    QVERIFY(scene->componentItem(PartWeight));

    // Saved again, the uploaded label reads back the same in the manager.
    const QString again = dir.filePath(QStringLiteral("uploaded.scr"));
    // Saving the uploaded label as binary must give the manager the same block, QR and bitmap. For
    // the binary row, the file itself must match the first save byte for byte.
    QVERIFY(window->saveLabelFile(again));
    LabelPayload back;
    QCOMPARE(int(LabelFileReader::read(again, &back)), int(LabelFileReader::Ok));
    QCOMPARE(blockBytes(back.block), blockBytes(payload.block));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&back.qr), 1024),
             QByteArray(reinterpret_cast<const char *>(&payload.qr), 1024));
    QCOMPARE(back.bitmap, payload.bitmap);
    if (binary)
        QCOMPARE(readAll(again), readAll(saved));

    // The window is destroyed while settings still exists, and then the global pointer is cleared
    // before settings goes out of scope.
    window.reset();
    appSettings = nullptr;
}

void TestLabelRoundTrip::badFileLeavesLabel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    // "BL" and two bytes, then a 512-byte zeroed block area whose size fields are patched below.
    // 2000 bytes of padding are added in the row, so the file is long enough and only the size can
    // be rejected.
    QByteArray bigger = "BL" + QByteArray("\x02\x02", 2) + QByteArray(504 + 8, '\0');
    bigger[4] = 6;
    bigger[6] = char(0x00);
    bigger[7] = char(0x40); // 16384 dots wide
    bigger[8] = 8;
    // Every row except the missing file expects this prefix before the specific reason.
    const QString unresolved = QStringLiteral("The file could not be resolved: ");
    QTest::newRow("unknown magic") << "a.scr" << (QByteArray("XY") + QByteArray(600, '\1'))
                                   << unresolved + "it is not a label file: it does not begin with DL, BL or AL as "
                                                   "a .scr label does";
    QTest::newRow("larger than the frames") << "b.scr" << (bigger + QByteArray(2000, '\0'))
                                            << unresolved + "its label of 16384 x 8 dots is not one a scale prints "
                                                            "(a width of whole bytes, at most 448 x 1152 dots)";
    // 10 header bytes plus 600 zero bytes make the 610 bytes the message names.
    QTest::newRow("bitmap cut short") << "c.SCR" << (QByteArray("BL\x02\x02\x06\x00\xF0\x00\x28\x00", 10)
                                                    + QByteArray(600, '\0'))
                                      << unresolved + "it is cut short: 610 bytes, where its label needs 1716";
    QTest::newRow("malformed XML") << "d.qlx" << QByteArray("<Labels><Label>")
                                   << unresolved + "it is cut short: its XML ends at line 1 before the label does";
    // An empty byte array means nothing is written, so the path does not exist at all.
    QTest::newRow("no such file") << "e.qlx" << QByteArray() << "it does not exist";
}

// A label is drawn, a bad file is opened over it, and the test checks that the exact failure
// message is shown once and that the label, the scene and the file name are untouched.
void TestLabelRoundTrip::badFileLeavesLabel()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (!bytes.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // No settings file is needed, because nothing here reaches the link dialog.
    appSettings = nullptr;
    theLabelBlock = DownLabelComponent {};
    MainWindow window;
    ZQGraphicsScene *scene = window.labelScene();
    scene->setPartName(PartPrice);
    scene->setCurrentShape(Component);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Places a Price field at (50, 50), so a failed load would have something visible to disturb.
    QTest::mouseClick(window.labelView()->viewport(), Qt::LeftButton, {}, QPoint(50, 50));
    window.selectCursorTool();
    const DownLabelComponent before = theLabelBlock;
    const int items = scene->items().size();
    QStringList shown;
    Prompt::setMessageHandler([&](Prompt::Kind, const QString &, const QString &text, QMessageBox::StandardButtons) {
        shown << text;
        return QMessageBox::Ok;
    });
    // The suffix test is case-sensitive, so "c.SCR" goes to the binary reader.
    const bool read = name.endsWith(QLatin1String("qlx")) ? window.loadXmlLabelFile(path)
                                                          : window.loadBinaryLabelFile(path);
    Prompt::setMessageHandler({});
    QVERIFY(!read);
    // Every failed read says so, naming the file.
    QCOMPARE(shown, QStringList{QStringLiteral("The file %1 was not opened: %2\nThe label is left as it was.")
                                    .arg(QDir::toNativeSeparators(path), message)});
    QCOMPARE(blockBytes(theLabelBlock), blockBytes(before));
    QCOMPARE(scene->items().size(), items);
    QVERIFY(window.fileName().isEmpty());
}

void TestLabelRoundTrip::savedLabelReopensUnchanged_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("XML file") << "qlx";
    QTest::newRow("binary file") << "scr";
}

// A filled rectangle with an eraser stroke across it and a right-aligned
// Name: saved, reopened and saved again, the label stays what was drawn.
void TestLabelRoundTrip::savedLabelReopensUnchanged()
{
    QFETCH(QString, suffix);
    QTemporaryDir dir;
    appSettings = nullptr;
    theLabelBlock = DownLabelComponent {};
    auto window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    Ui_MainWindow *ui = window->form();
    QWidget *viewport = window->labelView()->viewport();
    ZQGraphicsScene *scene = window->labelScene();
    ui->actionRectangleFill->trigger();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(16, 24));
    QTest::mouseMove(viewport, QPoint(60, 60));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(120, 96));
    ui->actionEraser->trigger();
    // The stroke runs along y = 60 from x 10 to 140. That crosses the rectangle (x 16 to 120, y 24
    // to 96) from edge to edge.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(10, 60));
    for (int x = 20; x <= 140; x += 10)
        QTest::mouseMove(viewport, QPoint(x, 60));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(140, 60));
    scene->setPartName(PartName);
    scene->setCurrentShape(Component);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(200, 150));
    window->selectCursorTool();
    // Right-aligned as the panel's "Right" leaves it: opening the label
    // applies the alignment again.
    theLabelBlock.parts[PartName].Black_Print = 2;
    // With the default width of 448, this puts Name at x 298.
    theLabelBlock.parts[PartName].x = int16_t(2 * theLabelBlock.width / 3);

    // Lists the shapes of the movable items from top to bottom, skipping items whose m_layer is 1
    // and items that are not movable. The drawn label must show the eraser above the filled
    // rectangle.
    const auto stacking = [&] {
        QStringList order;
        const QList<QGraphicsItem *> items = itemsBottomUp(scene);
        for (auto it = items.crbegin(); it != items.crend(); ++it) {
            QGraphicsItem *item = *it;
            auto *movable = dynamic_cast<ZQMovableGraphicsItem *>(item);
            if (movable && movable->m_layer != 1)
                order << QString::number(int(movable->m_shape));
        }
        return order;
    };
    const QStringList drawn = stacking();
    QCOMPARE(drawn, QStringList({QString::number(int(Eraser)), QString::number(int(RectFill))}));
    // The rendered bitmap and the raw block are taken before any save, as the reference for every
    // reopen.
    const QByteArray baseMap = MonoBitmap::toMonoBitmap(window->renderBaseMap());
    const QByteArray records = blockBytes(theLabelBlock);
    // The erased line is white across the black rectangle.
    const int rowBytes = theLabelBlock.width / 8;
    QVERIFY(bitSet(baseMap, rowBytes, 60, 40));
    bool erased = false;
    // The stroke only has to clear some row between 56 and 64 at x 60. The row it clears depends
    // on the pen width.
    for (int y = 56; y <= 64; ++y)
        erased = erased || !bitSet(baseMap, rowBytes, 60, y);
    QVERIFY(erased);

    const QString first = dir.filePath(QStringLiteral("first.") + suffix);
    const QString second = dir.filePath(QStringLiteral("second.") + suffix);
    QVERIFY(window->saveLabelFile(first));
    const bool binary = suffix == QLatin1String("scr");
    QVERIFY(binary ? window->loadBinaryLabelFile(first) : window->loadXmlLabelFile(first));
    // Only the XML reopen is checked for stacking. Both formats must reproduce the bitmap.
    if (!binary)
        QCOMPARE(stacking(), drawn);
    QCOMPARE(MonoBitmap::toMonoBitmap(window->renderBaseMap()), baseMap);
    // Both files keep the block whole, alignments included.
    DownLabelComponent expected;
    std::memcpy(&expected, records.constData(), sizeof expected);
    QCOMPARE(int(theLabelBlock.parts[PartName].Black_Print), 2);
    // The reopened block must match the drawn one byte for byte, except that parts[0] comes back
    // with chars 233 and rows 110. These are the same values sizedBlock writes.
    expected.parts[0].chars = 233;
    expected.parts[0].rows = 110;
    QCOMPARE(blockBytes(theLabelBlock), blockBytes(expected));
    // What the file keeps is a fixed point: save, open and save again.
    const QString third = dir.filePath(QStringLiteral("third.") + suffix);
    QVERIFY(window->saveLabelFile(second));
    QVERIFY(binary ? window->loadBinaryLabelFile(second) : window->loadXmlLabelFile(second));
    QVERIFY(window->saveLabelFile(third));
    // The second and third saves must be identical files, even if the first save differs from
    // them.
    QCOMPARE(readAll(third), readAll(second));
    // Cuts out the text from the opening Background tag up to the closing one, so the drawing can
    // be compared without the rest of the file.
    const auto drawing = [](const QByteArray &xml) {
        return xml.mid(xml.indexOf("<Background"), xml.indexOf("</Background>") - xml.indexOf("<Background"));
    };
    if (!binary) {
        QVERIFY(drawing(readAll(first)).contains("Eraser"));
        QCOMPARE(drawing(readAll(second)), drawing(readAll(first)));
    }
    window.reset();
}

namespace {
DownLabelComponent sizedBlock(int widthDots, int heightDots)
{
    // Kind 6, the given size in dots, and only the Name field placed. The rows below can then vary
    // the size alone.
    DownLabelComponent b {};
    b.kind = 6;
    b.width = qint16(widthDots);
    b.height = qint16(heightDots);
    b.parts[0].chars = 233;
    b.parts[0].rows = 110;
    b.parts[PartName].placed = 1;
    b.parts[PartName].x = 24;
    b.parts[PartName].y = 40;
    b.parts[PartName].chars = 8;
    b.parts[PartName].rows = 1;
    b.parts[PartName].font = 1;
    b.parts[PartName].flags = 1;
    return b;
}

// Stripes and a frame, so rows read at another width would show.
QByteArray pattern(int rowBytes, int rows)
{
    QByteArray bits(rowBytes * rows, '\0');
    // The top four rows and the bottom four rows are filled, plus a diagonal where (y + x) % 9 is
    // 0. The byte shifts with the row, for example 0xF0 at y 0 and 0x78 at y 1, so any row read at
    // the wrong width shows up as a shear.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < rowBytes; ++x)
            if (y < 4 || y >= rows - 4 || (y + x) % 9 == 0)
                bits[y * rowBytes + x] = char(0xF0 >> (y % 4));
    return bits;
}

// A QR block as the editor's QR dialog leaves it, which its download sends.
QRCodeBlock dialogQr()
{
    QRCodeSetDialog dialog;
    // Overwrites the global theQrBlock with the defaults and cell width 3, then runs it through
    // the dialog, so the result is what the editor's download would store.
    theQrBlock = defaultQrBlock();
    theQrBlock.cellWidth = 3;
    dialog.loadFromBlock();
    dialog.storeToBlock();
    return theQrBlock;
}

QByteArray xmlFile(int widthMm, int heightMm, const DownLabelComponent &block, const QByteArray &baseMap)
{
    const QRCodeBlock qr = dialogQr();
    // The pattern is widthMm bytes per row and 8 rows per mm. For example, 56 x 40 mm gives 56
    // bytes by 320 rows, passed beside the caller's base map.
    return XmlLabelFile::toBytes(XmlLabelFile::buildDocument(nullptr, widthMm, heightMm,
        pattern(widthMm, heightMm * 8), block, qr, baseMap));
}

// A binary file whose block is one of the older forms (967 or 503 bytes).
QByteArray olderBinaryFile(int blockSize, int widthDots, int heightDots)
{
    // The older block starts with the kind, then the 4 bytes starting at width, then the parts.
    // The file is "BL" and two bytes, that block, 8 zero bytes, the bitmap and the QR block.
    const DownLabelComponent b = sizedBlock(widthDots, heightDots);
    QByteArray older(blockSize, '\0');
    older[0] = char(b.kind);
    std::memcpy(older.data() + 1, &b.width, 4);
    std::memcpy(older.data() + 5, &b.parts, sizeof b.parts);
    QByteArray bytes = QByteArray("BL\x02\x02", 4) + older + QByteArray(8, '\0')
        + pattern(widthDots / 8, heightDots);
    const QRCodeBlock qr = dialogQr();
    return bytes + QByteArray(reinterpret_cast<const char *>(&qr), sizeof qr);
}
}

QByteArray TestLabelRoundTrip::sentByEditor(const QString &path, const QString &address, QString *refused)
{
    QTemporaryDir dir;
    SettingsFile settings(dir.filePath(QStringLiteral("SYSTEM.CFG")));
    appSettings = &settings;
    theLabelBlock = DownLabelComponent {};
    auto window = std::make_unique<MainWindow>();
    window->show();
    // If the window never appears, the result is empty and *refused stays empty, so the caller's
    // checks fail instead of reporting a refusal.
    if (!QTest::qWaitForWindowExposed(window.get()))
        return QByteArray();
    QStringList prompts;
    Prompt::setMessageHandler([&](Prompt::Kind, const QString &, const QString &text, QMessageBox::StandardButtons) {
        prompts << text;
        return QMessageBox::No;
    });
    QByteArray sent;
    // A refused open leaves only the prompts, which the handler answered No. Joined by newlines,
    // they become the refusal that is compared with the manager's.
    if (window->openLabelFile(path)) {
        ModalDriver driver([&](QDialog *modal) {
            if (modal->objectName() != QLatin1String("ZQCommunicationConfig"))
                return;
            modal->findChild<QRadioButton *>(QStringLiteral("radioButtonIP"))->click();
            modal->findChild<QLineEdit *>(QStringLiteral("lineEditIPAddress"))->setText(address);
            modal->findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
        });
        // Clears label 6 before the download, so bytes left by an earlier send cannot pass as this
        // one's.
        m_sim->scale(address)->setLabel(6, QByteArray(256, '\0'), QByteArray());
        window->form()->actionDownload_label->trigger();
        sent = m_sim->scale(address)->labelBytes(6);
    } else {
        *refused = prompts.join(QLatin1Char('\n'));
    }
    Prompt::setMessageHandler({});
    window.reset();
    // Cleared before settings goes out of scope on return.
    appSettings = nullptr;
    return sent;
}

QByteArray TestLabelRoundTrip::sentByManager(const QString &path, const QString &address, QString *refused)
{
    LabelPayload payload;
    QString fault;
    const LabelFileReader::Result read = LabelFileReader::read(path, &payload, &fault);
    if (read != LabelFileReader::Ok) {
        *refused = LabelFileReader::reason(read, fault);
        return QByteArray();
    }
    FakeLinkHost host;
    host.block[0] = payload.block;
    host.qr[0] = payload.qr;
    host.bitmap[0] = payload.bitmap;
    LinkHost::setInstance(&host);
    // The scale is cleared only after a successful read. If the connection then fails, the 256
    // zero bytes come back and the comparison with the editor fails.
    m_sim->scale(address)->setLabel(6, QByteArray(256, '\0'), QByteArray());
    {
        ZQCommucationProcess sender;
        int handle = 0;
        if (sender.entries().zqscaleConnect(address.toLatin1().constData(), 0, &handle) == 0) {
            sender.readScaleProtocol(handle);
            // The result of the download is not checked here. The caller compares the bytes the
            // scale received.
            sender.downloadLabelD0(handle);
            sender.entries().zqscaleDisConnect(handle);
        }
    }
    LinkHost::setInstance(nullptr);
    return m_sim->scale(address)->labelBytes(6);
}

void TestLabelRoundTrip::bothProgramsSendOneLabel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // Rows g and h carry the text both programs must include when they refuse.
    QTest::addColumn<int>("height");  // the label's height in dots; 0: both refuse the file
    QTest::addColumn<QString>("refusal");
    const QByteArray map56x40 = pattern(56, 320);
    const QRCodeBlock qr = dialogQr();
    // 56 x 40 mm is 448 x 320 dots, so the block, the Label element and the 56-byte by 320-row map
    // all agree.
    QTest::newRow("qlx, sizes agree") << "a.qlx" << xmlFile(56, 40, sizedBlock(448, 320), map56x40) << 320
                                      << QString();
    QTest::newRow("qlx, narrow label") << "b.qlx" << xmlFile(40, 30, sizedBlock(320, 240), pattern(40, 240))
                                       << 240 << QString();
    QTest::newRow("scr, sizes agree") << "c.scr" << BinaryLabelFile::encode(sizedBlock(448, 320), map56x40, qr) << 320
                                      << QString();
    QTest::newRow("scr, narrow label") << "d.scr" << BinaryLabelFile::encode(sizedBlock(320, 240), pattern(40, 240), qr)
                                       << 240 << QString();
    QTest::newRow("scr, older block of 967 bytes") << "e.scr" << olderBinaryFile(967, 320, 240) << 240 << QString();
    QTest::newRow("scr, packed block of 503 bytes") << "f.scr" << olderBinaryFile(503, 320, 240) << 240 << QString();
    // The block says 56 x 40 mm, the Label element 40 x 30 mm, the base map
    // has the Label's rows: sent as the block says, the rows would shear.
    QTest::newRow("qlx, block larger than its label")
        << "g.qlx" << xmlFile(40, 30, sizedBlock(448, 320), pattern(40, 240)) << 0
        << "its label has two sizes: the <Label> element says 40 x 30 mm (320 x 240 dots), its label block "
           "(<Component>) says 448 x 320 dots";
    // A map with 56-byte rows holds 56 x 240 = 13440 bytes. The 40 mm label needs 40 x 240 = 9600.
    QTest::newRow("qlx, base map rows of another width")
        << "h.qlx" << xmlFile(40, 30, sizedBlock(320, 240), pattern(56, 240)) << 0
        << "its base map (<BaseMap>) holds 13440 bytes, where its label of 40 x 30 mm (240 rows of 40 bytes) "
           "takes 9600";
}

// The same file, opened in the editor and downloaded from its window, or
// read by the manager and sent by its link, reaches the scale as the same
// bytes; a file one of them refuses, the other refuses for the same reason.
void TestLabelRoundTrip::bothProgramsSendOneLabel()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, height);
    QFETCH(QString, refusal);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // Each file is sent to both scales, so the short-frame and long-frame links are both compared.
    for (const QString &address : {QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")}) {
        QString editorRefused, managerRefused;
        const QByteArray editor = sentByEditor(path, address, &editorRefused);
        const QByteArray manager = sentByManager(path, address, &managerRefused);
        if (height == 0) {
            QVERIFY2(editorRefused.contains(refusal), qPrintable(editorRefused));
            QVERIFY2(managerRefused.contains(refusal), qPrintable(managerRefused));
            continue;
        }
        QVERIFY2(editorRefused.isEmpty(), qPrintable(editorRefused));
        QVERIFY2(managerRefused.isEmpty(), qPrintable(managerRefused));
        // The manager's bytes must fill exactly the frame count that LabelFrames gives for this
        // many rows.
        QCOMPARE(manager.size(), LabelFrames::frameCount(LabelFrames::bitmapPackets(height)) * 256);
        // Finds the first byte where the two sends differ (or the shorter length), so a failure
        // reports where they part and the next 8 bytes of each.
        int first = 0;
        while (first < qMin(editor.size(), manager.size()) && editor.at(first) == manager.at(first))
            ++first;
        QVERIFY2(editor == manager, qPrintable(QStringLiteral("%1 and %2 bytes, first apart at %3: %4 / %5")
                                                   .arg(editor.size())
                                                   .arg(manager.size())
                                                   .arg(first)
                                                   .arg(QString(editor.mid(first, 8).toHex()),
                                                       QString(manager.mid(first, 8).toHex()))));
    }
}

// Creates the application object that MainWindow and the dialogs need, then runs the slots in
// order. initTestCase runs first, so the simulator exists before any test.
QTEST_MAIN(TestLabelRoundTrip)
#include "tst_labelroundtrip.moc"

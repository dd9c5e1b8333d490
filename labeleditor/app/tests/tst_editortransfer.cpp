// The editor's transfer dialog and About box, driven through their widgets
// offscreen, with transfers against the emulator.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <cerrno>
#include <cstring>

#include "../../../manager/app/tests/ModalDriver.h"
#include "EditorLinkWorker.h"
#include "EditorSettings.h"
#include "SettingsFile.h"
#include "WindowLook.h"
#include "EditorUploadDownDlg.h"
#include "FileSizeLimit.h"
#include "LabelFrames.h"
#include "LabelRecords.h"
#include "LinkPace.h"
#include "MainWindow.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "ScaleSim.h"
#include "ScaleLibrary.h"
#include "SimScale.h"
#include "Ui_MainWindow.h"
#include "ZQAboutDialog.h"

using editor::UploadDownDlg;
using editor::ZQCommucationProcess;

namespace {
QString text(const QWidget &dialog, const char *name)
{
    return dialog.findChild<QLabel *>(QLatin1String(name))->text();
}

QPushButton *button(const QWidget &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

// A 30 x 5 mm label of the given kind with one placed field.
void setLabel(int kind)
{
    std::memset(&theLabelBlock, 0, sizeof theLabelBlock);
    theLabelBlock.kind = uint8_t(kind);
    theLabelBlock.width = 240;
    theLabelBlock.height = 40;
    theLabelBlock.parts[3] = TPart{1, 0, 16, 8, 0, 1, 2, 0, 1};
    theQrBlock = defaultQrBlock();
}

// Gives the scale a label of the kind with the given size in dots.
void seedScaleLabel(SimScale *scale, int kind, int width, int height)
{
    QByteArray header(256, '\0');
    header[0] = char(kind);
    header[1] = char(width % 256);
    header[2] = char(width / 256);
    header[3] = char(height % 256);
    header[4] = char(height / 256);
    const int packets = (height * 56 + 255) / 256;
    scale->setLabel(kind, header, QByteArray(packets * 256 + 1024, '\x5a'));
}

// Runs the dialog modally; gives up (rejecting it) after a while.
int runModal(UploadDownDlg &dialog)
{
    QTimer::singleShot(15000, &dialog, &QDialog::reject);
    return dialog.exec();
}
}

class TestEditorTransfer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void downloadFinishesAccepted();
    void failedUploadLeavesLabelAndOkCloses_data();
    void failedUploadLeavesLabelAndOkCloses();
    void failedFontDownloadCanBeClosed();
    void failedDownloadSaysWhatTheScaleGot();
    void fontThatCannotBeMadeIsNotSent();
    void progressSlots();
    void longStatusShowsWhole_data();
    void longStatusShowsWhole();
    void everyWayOutBreaksHeldTransfer_data();
    void everyWayOutBreaksHeldTransfer();
    void uploadClosedBeforeItsFinishIsNotTaken();
    void aboutBoxReadsEditorKeys();
    void windowCommandsReachTheDialogs();

private:
    QTemporaryDir m_dir;
    ScaleSim *m_sim = nullptr;
};

void TestEditorTransfer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_sim = new ScaleSim(m_dir.filePath(QStringLiteral("sim")));
    QVERIFY(m_sim->addTcpScale(QStringLiteral("127.0.0.2"), 0));
    QVERIFY(m_sim->addTcpScale(QStringLiteral("127.0.0.3"), 1));
    QVERIFY(m_sim->addTcpScale(QStringLiteral("127.0.0.4"), 0));
    QVERIFY(m_sim->addTcpScale(QStringLiteral("127.0.0.5"), 0));
    qputenv("ZQSCALE_TCP_PORT", QByteArray::number(m_sim->port()));
}

void TestEditorTransfer::cleanupTestCase()
{
    delete m_sim;
}

void TestEditorTransfer::init()
{
    // A fault one test armed and did not reach must not strike the next.
    for (const char *address : {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"}) {
        m_sim->scale(QLatin1String(address))->failCall(0);
        m_sim->scale(QLatin1String(address))->dropLink(0);
    }
    setLabel(6);
    theLabelImage = QImage();
}

void TestEditorTransfer::downloadFinishesAccepted()
{
    setLabel(11);
    UploadDownDlg dialog(QStringLiteral("127.0.0.3"), QString(), 1, ZQCommucationProcess::DownloadLabel,
                         QString(), false);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Download Label"));
    QCOMPARE(text(dialog, "curPackInfo"), QStringLiteral("0"));
    QCOMPARE(runModal(dialog), int(QDialog::Accepted));
    // 40 rows of 56 bytes: 9 bitmap packets, the header and 4 QR packets.
    QCOMPARE(text(dialog, "totalPackInfo"), QStringLiteral("14"));
    QCOMPARE(text(dialog, "curPackInfo"), QStringLiteral("14"));
    QCOMPARE(text(dialog, "statusInfo"), QStringLiteral("Finish"));
    const QByteArray stored = m_sim->scale(QStringLiteral("127.0.0.3"))->labelBytes(11);
    QCOMPARE(stored.size(), 14 * 256);
    QCOMPARE(stored.right(1024), QByteArray(reinterpret_cast<const char *>(&theQrBlock), 1024));
}

void TestEditorTransfer::failedUploadLeavesLabelAndOkCloses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("status");
    QTest::newRow("no label of the kind") << "127.0.0.2" << "There is no label";
    QTest::newRow("no scale") << "127.0.0.9" << "Connect Fail: Connection refused";
}

void TestEditorTransfer::failedUploadLeavesLabelAndOkCloses()
{
    QFETCH(QString, address);
    QFETCH(QString, status);
    setLabel(13);
    const DownLabelComponent before = theLabelBlock;
    const QRCodeBlock qrBefore = theQrBlock;
    UploadDownDlg dialog(address, QString(), 1, ZQCommucationProcess::UploadLabel, QString(), false);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Upload Label"));
    dialog.show();
    // Refused at the connect, or told there is no label at the header's request.
    QTRY_COMPARE_WITH_TIMEOUT(text(dialog, "statusInfo"), status, LinkPace::jobMs(1));
    QVERIFY(button(dialog, "okBtn")->isEnabled());
    QVERIFY(!button(dialog, "cancelBtn")->isEnabled());
    QCOMPARE(dialog.findChild<QLabel *>("statusInfo")->styleSheet(), QStringLiteral("color:red"));
    QTest::mouseClick(button(dialog, "okBtn"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(std::memcmp(&theLabelBlock, &before, sizeof before), 0);
    QCOMPARE(std::memcmp(&theQrBlock, &qrBefore, sizeof qrBefore), 0);
    QVERIFY(theLabelImage.isNull());
}

void TestEditorTransfer::failedFontDownloadCanBeClosed()
{
    // The request that carries the font file is refused.
    m_sim->scale(QStringLiteral("127.0.0.4"))->failCall(3);
    // Made afresh: without a font file the download would fail before the
    // scale is asked anything, whatever the scale does.
    UploadDownDlg dialog(QStringLiteral("127.0.0.4"), QString(), 1, ZQCommucationProcess::DownloadFont,
                         QStringLiteral("Sans"), true);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Download Label"));
    dialog.show();
    // Refused at the font file's first request.
    QTRY_COMPARE_WITH_TIMEOUT(text(dialog, "statusInfo"), QStringLiteral("Download Font Fail"), LinkPace::jobMs(1));
    QVERIFY(button(dialog, "okBtn")->isEnabled());
    QTest::mouseClick(button(dialog, "okBtn"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// The scale closes the link in the middle of a label: the failure says why
// and what of the label the scale took.
void TestEditorTransfer::failedDownloadSaysWhatTheScaleGot()
{
    m_sim->scale(QStringLiteral("127.0.0.4"))->dropLink(5); // hello, type, header, a packet, the next
    UploadDownDlg dialog(QStringLiteral("127.0.0.4"), QString(), 1, ZQCommucationProcess::DownloadLabel, QString(),
                         false);
    dialog.show();
    // 40 rows: 9 bitmap packets, the header and 4 QR packets.
    QTRY_COMPARE_WITH_TIMEOUT(text(dialog, "statusInfo"),
        QStringLiteral("Data Send Fail: the scale closed the link\nThe scale was changed: label D0 was partly "
                       "replaced: 2 of 14 frames were sent, 1 more may have arrived unanswered"),
        LinkPace::jobMs(3));
    QVERIFY(button(dialog, "okBtn")->isEnabled());
    QTest::mouseClick(button(dialog, "okBtn"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// A font that was to be made again and could not be (the library makes it
// while a file-size limit stands in for a full disk) is said, naming the
// file and the system's reason, and the one made before is not sent in its
// place.
void TestEditorTransfer::fontThatCannotBeMadeIsNotSent()
{
    ScaleLibrary library(ScaleLibrary::EditorEntries);
    QVERIFY(library.load());
    ZqScaleEntries entries = library.entries();
    // Made in the program folder this test names; the link runs unlimited.
    ProgramDir::setPath(m_dir.path());
    const QByteArray before(64, 'o');
    QFile old(m_dir.filePath(QStringLiteral("CustomFont.fnt")));
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write(before) == before.size());
    old.close();
    static decltype(entries.zqscaleCreateCustomFont) create;
    create = entries.zqscaleCreateCustomFont;
    entries.zqscaleCreateCustomFont = [](const char *family, ZqFileProgressCallback progress) {
        FileSizeLimit full(4096); // the font takes 8 KiB
        return create(family, progress);
    };
    ZQCommucationProcess worker(entries);
    QStringList statuses;
    connect(&worker, &ZQCommucationProcess::updateStatus, this,
        [&](bool, const QString &status) { statuses << status; }, Qt::DirectConnection);
    worker.setParam(QStringLiteral("127.0.0.2"), QString(), 1, ZQCommucationProcess::DownloadFont);
    worker.setFontInfo(QStringLiteral("Sans"), true);
    worker.start();
    // The link and its end; the font's making, refused by the limit, stands
    // among them as a call.
    QVERIFY(worker.wait(LinkPace::jobMs(1)));
    ProgramDir::setPath(QString());
    QVERIFY2(statuses.contains(QStringLiteral("The font file CustomFont.fnt could not be made (%1); it was not sent")
                                   .arg(QString::fromLocal8Bit(std::strerror(EFBIG)))),
        qPrintable(statuses.join(QLatin1Char('|'))));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), before);
    QVERIFY(!statuses.contains(QStringLiteral("Finish")));
    QVERIFY(m_sim->scale(QStringLiteral("127.0.0.2"))->state().value(QStringLiteral("customFont")).toObject().isEmpty());
}

void TestEditorTransfer::progressSlots()
{
    UploadDownDlg dialog(QStringLiteral("127.0.0.9"), QString(), 1, ZQCommucationProcess::DownloadFont,
                         QString(), false);
    // Only the connect, refused.
    QTRY_COMPARE_WITH_TIMEOUT(text(dialog, "statusInfo"), QStringLiteral("Connect Fail: Connection refused"),
        LinkPace::callsMs(1));
    auto *bar = dialog.findChild<QProgressBar *>("comProgressBar");
    // A step before any total is above the bound and ignored.
    dialog.ProcessSetCurStep(3);
    QCOMPARE(text(dialog, "curPackInfo"), QStringLiteral("0"));
    // The first font callback names the file and sets the total.
    dialog.onCreateFontProcess(QStringLiteral("download font[CustomFont.fnt]"), 0, 8);
    QCOMPARE(text(dialog, "statusInfo"), QStringLiteral("download font[CustomFont.fnt]"));
    QCOMPARE(text(dialog, "totalPackInfo"), QStringLiteral("8"));
    QCOMPARE(bar->maximum(), 8);
    QVERIFY(!button(dialog, "okBtn")->isEnabled());
    QVERIFY(button(dialog, "cancelBtn")->isEnabled());
    dialog.onCreateFontProcess(QStringLiteral("ignored"), 5, 99);
    QCOMPARE(text(dialog, "statusInfo"), QStringLiteral("download font[CustomFont.fnt]"));
    QCOMPARE(bar->value(), 5);
    // The upload's last step lies above its total: nothing changes.
    dialog.ProcessSetCurStep(9);
    QCOMPARE(text(dialog, "curPackInfo"), QStringLiteral("5"));
    QCOMPARE(bar->value(), 5);
    dialog.ProcessSetCurStep(8);
    QCOMPARE(text(dialog, "curPackInfo"), QStringLiteral("8"));
}

void TestEditorTransfer::longStatusShowsWhole_data()
{
    QTest::addColumn<QString>("reason");
    QTest::newRow("many words") << QStringLiteral(
        "Connect Fail: the scale's link was refused by the scale at 127.0.0.9 after three tries; check that the "
        "scale is switched on, that its address is the one typed in Communication Config and that no other "
        "program holds its link, then try again");
    QTest::newRow("a long word") << QStringLiteral("Download Font Fail: /var/lib/scales/fonts/")
            + QString(60, QLatin1Char('x')) + QStringLiteral(".fnt could not be read");
    QTest::newRow("many lines") << QStringLiteral("Data Send Fail: the scale closed the link\nline two\nline "
                                                  "three\nline four\nline five\nline six");
}

// The status line shows a long reason whole: the dialog grows (wider for a
// word longer than the line, taller for more lines) rather than cut it.
void TestEditorTransfer::longStatusShowsWhole()
{
    QFETCH(QString, reason);
    UploadDownDlg dialog(QStringLiteral("127.0.0.9"), QString(), 1, ZQCommucationProcess::UploadLabel, QString(),
                         false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Only the connect, refused.
    QTRY_COMPARE_WITH_TIMEOUT(text(dialog, "statusInfo"), QStringLiteral("Connect Fail: Connection refused"),
        LinkPace::callsMs(1));
    const QSize before = dialog.size();
    dialog.SetStatus(true, reason);
    QCoreApplication::processEvents();
    QCOMPARE(text(dialog, "statusInfo"), reason);
    const QStringList faults = WindowLook::clippedTexts(&dialog);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY(dialog.height() > before.height() || dialog.width() > before.width());
    // A short text again leaves the dialog as large as it grew.
    dialog.SetStatus(true, QStringLiteral("Connect Fail"));
    QCoreApplication::processEvents();
    QVERIFY(WindowLook::clippedTexts(&dialog).isEmpty());
}

void TestEditorTransfer::everyWayOutBreaksHeldTransfer_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("said"); // a pattern of the whole text
    QTest::addColumn<bool>("whileConnecting");
    const struct {
        const char *name;
        int mode;
        QString said;
    } modes[] = {
        {"upload", ZQCommucationProcess::UploadLabel,
            QRegularExpression::escape("The label upload was cancelled: the label being edited is unchanged.")},
        // Held in the middle of its frames: what the scale took is counted.
        {"download", ZQCommucationProcess::DownloadLabel,
            "The label download was cancelled\\. The scale was changed: label D0 was partly replaced: \\d+ of \\d+ "
            "frames were sent, 1 more may have arrived unanswered"},
        {"font", ZQCommucationProcess::DownloadFont,
            QRegularExpression::escape("The font download was cancelled: the font did not reach the scale.")},
    };
    for (const auto &m : modes) {
        for (const char *way : {"cancel", "escape", "close"})
            QTest::addRow("%s, %s", m.name, way) << m.mode << QString::fromLatin1(way) << m.said << false;
    }
    QTest::newRow("download, escape while connecting")
        << int(ZQCommucationProcess::DownloadLabel) << "escape"
        << QRegularExpression::escape("The label download was cancelled: nothing of it reached the scale.") << true;
}

// Cancel, Escape and the window's close (button, Alt+F4, window manager)
// while the scale holds its answer: each breaks the transfer at once, the
// label being edited stays as it was, what was not done is said, and the
// editor's window stays, refusing its own close while the dialog runs.
void TestEditorTransfer::everyWayOutBreaksHeldTransfer()
{
    QFETCH(int, mode);
    QFETCH(QString, way);
    QFETCH(QString, said);
    QFETCH(bool, whileConnecting);
    const QString address = QStringLiteral("127.0.0.5");
    SimScale *scale = m_sim->scale(address);
    qputenv("ZQSCALE_TIMEOUT_MS", "5000");
    appSettings = nullptr;
    int lastWindowClosed = 0;
    MainWindow window;
    window.show();
    connect(qApp, &QGuiApplication::lastWindowClosed, &window, [&] { ++lastWindowClosed; });
    const DownLabelComponent before = theLabelBlock;
    const QRCodeBlock qrBefore = theQrBlock;
    const QImage imageBefore = theLabelImage;
    // The scale holds a larger label of the same kind: an upload taken over
    // would change the editor's.
    seedScaleLabel(scale, before.kind, 320, 80);
    // Slow answers leave time to hold one in the middle of a label's
    // packets; a font is held from its making on, before any of its requests.
    scale->setDelay(20);
    connect(&window, &MainWindow::CreateFontProcess, &window, [scale] { scale->setHold(true); },
        Qt::DirectConnection);
    // Or the link's first request is held.
    scale->setHold(whileConnecting);

    QStringList prompts;
    Prompt::setMessageHandler([&](Prompt::Kind, const QString &, const QString &text, QMessageBox::StandardButtons) {
        prompts << text;
        return QMessageBox::Yes;
    });
    bool out = false;
    bool windowClosed = true;
    QElapsedTimer sinceOut;
    ModalDriver driver([&](QDialog *modal) {
        if (modal->objectName() == QLatin1String("ZQCommunicationConfig")) {
            modal->findChild<QRadioButton *>(QStringLiteral("radioButtonIP"))->click();
            modal->findChild<QLineEdit *>(QStringLiteral("lineEditIPAddress"))->setText(address);
            button(*modal, "OKBtn")->click();
            return;
        }
        if (out || !qobject_cast<UploadDownDlg *>(modal))
            return;
        if (!scale->holding()) {
            if (text(*modal, "curPackInfo").toInt() >= 2)
                scale->setHold(true);
            return;
        }
        if (m_sim->heldCount(address) == 0)
            return;
        window.windowHandle()->close();
        windowClosed = !window.isVisible();
        out = true;
        sinceOut.start();
        if (way == QLatin1String("cancel"))
            button(*modal, "cancelBtn")->click();
        else if (way == QLatin1String("escape"))
            QTest::keyClick(modal, Qt::Key_Escape);
        else
            modal->windowHandle()->close();
    });
    window.startTransfer(mode);
    const qint64 took = sinceOut.isValid() ? sinceOut.elapsed() : -1;
    Prompt::setMessageHandler({});
    scale->setDelay(0);
    m_sim->release(address);
    qunsetenv("ZQSCALE_TIMEOUT_MS");

    QVERIFY(!driver.timedOut());
    QVERIFY(out);
    QVERIFY2(took >= 0 && took < 1000, qPrintable(QString::number(took)));
    QVERIFY(!windowClosed);
    QVERIFY(window.isVisible());
    QCOMPARE(lastWindowClosed, 0);
    QVERIFY(!prompts.contains(QStringLiteral("Communication End")));
    const QStringList cancelled = prompts.filter(QStringLiteral("cancelled"));
    QCOMPARE(cancelled.size(), 1);
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(said)).match(cancelled.first()).hasMatch(),
        qPrintable(cancelled.first()));
    QCOMPARE(std::memcmp(&theLabelBlock, &before, sizeof before), 0);
    QCOMPARE(std::memcmp(&theQrBlock, &qrBefore, sizeof qrBefore), 0);
    // A download renders the label's picture; only an upload may replace it.
    if (mode == ZQCommucationProcess::UploadLabel)
        QCOMPARE(theLabelImage, imageBefore);
}

// The run ended, but the user closed the dialog before its finish reached
// it: the label being edited stays, and the dialog stays rejected.
void TestEditorTransfer::uploadClosedBeforeItsFinishIsNotTaken()
{
    const int rows = 80;
    seedScaleLabel(m_sim->scale(QStringLiteral("127.0.0.5")), theLabelBlock.kind, 320, rows);
    const DownLabelComponent before = theLabelBlock;
    UploadDownDlg dialog(QStringLiteral("127.0.0.5"), QString(), 1, ZQCommucationProcess::UploadLabel, QString(), false);
    dialog.show();
    QVERIFY(dialog.worker()->wait(LinkPace::jobMs(LabelFrames::frameCount(LabelFrames::bitmapPackets(rows)))));
    QVERIFY(dialog.worker()->isFinished());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(std::memcmp(&theLabelBlock, &before, sizeof before), 0);
    QVERIFY(theLabelImage.isNull());
}

void TestEditorTransfer::aboutBoxReadsEditorKeys()
{
    const QString cfg = m_dir.filePath(QStringLiteral("SYSTEM.CFG"));
    {
        QSettings file(cfg, QSettings::IniFormat);
        file.setIniCodec("UTF-8");
        file.setValue(QStringLiteral("Version/LabelAppName"), QStringLiteral("Etiketten"));
        file.setValue(QStringLiteral("Version/WJB1000AppName"), QStringLiteral("not this one"));
        file.setValue(QStringLiteral("Version/version"), QStringLiteral("2.0"));
    }
    SettingsFile settings(cfg);
    appSettings = &settings;
    {
        ZQAboutDialog dialog(nullptr, ZQAboutDialog::LabelEditor, &MainWindow::aboutText);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("About"));
        QCOMPARE(dialog.size(), QSize(463, 450));
        QCOMPARE(text(dialog, "labelName"), QStringLiteral("Etiketten"));
        QCOMPARE(text(dialog, "labelVersion"), QStringLiteral("2.0"));
        QCOMPARE(text(dialog, "labelBuild"), QStringLiteral("Build 2020.11"));
        dialog.show();
        QTest::mouseClick(button(dialog, "OKBtn"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }
    appSettings = nullptr;
    ZQAboutDialog plain(nullptr, ZQAboutDialog::LabelEditor, &MainWindow::aboutText);
    QCOMPARE(text(plain, "labelName"), QStringLiteral("Label edit"));
}

void TestEditorTransfer::windowCommandsReachTheDialogs()
{
    appSettings = nullptr;
    MainWindow window;
    QStringList modals;
    QStringList prompts;
    Prompt::setMessageHandler([&](Prompt::Kind, const QString &, const QString &text, QMessageBox::StandardButtons) {
        prompts << text;
        return QMessageBox::No;
    });
    m_sim->scale(QStringLiteral("127.0.0.4"))->failCall(3);
    ModalDriver driver([&](QDialog *modal) {
        const QString name = modal->objectName() + QLatin1Char(' ') + modal->windowTitle();
        if (modals.isEmpty() || modals.last() != name)
            modals << name;
        if (modal->objectName() == QLatin1String("ZQAboutDialog")) {
            QCOMPARE(text(*modal, "labelName"), QStringLiteral("Label edit"));
            button(*modal, "OKBtn")->click();
        } else if (modal->objectName() == QLatin1String("ZQCommunicationConfig")) {
            modal->findChild<QRadioButton *>(QStringLiteral("radioButtonIP"))->click();
            modal->findChild<QLineEdit *>(QStringLiteral("lineEditIPAddress"))->setText(QStringLiteral("127.0.0.4"));
            button(*modal, "OKBtn")->click();
        } else if (text(*modal, "statusInfo") == QLatin1String("Download Font Fail")) {
            // The failed font download is reported and the dialog can be closed.
            QVERIFY(button(*modal, "okBtn")->isEnabled());
            button(*modal, "okBtn")->click();
        }
    });
    window.form()->actionAbout->trigger();
    window.startTransfer(2);
    Prompt::setMessageHandler({});
    QVERIFY(!driver.timedOut());
    QCOMPARE(modals, QStringList({"ZQAboutDialog About", "ZQCommunicationConfig Communication Config",
                                 "UploadDownDlg Download Label"}));
    // Asked whether to remake the font; no "Communication End" after a failure.
    QCOMPARE(prompts, QStringList{"Do you want to regenerate the font"});
}

QTEST_MAIN(TestEditorTransfer)
#include "tst_editortransfer.moc"

// The PLU sheet window's link against a scale on a pseudo-terminal pair:
// through the window's own message boxes, a line that drops mid-transfer,
// and a typed port that does not open.
#include <QtTest>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "GridSheet.h"
#include "SheetControl.h"
#include "SheetView.h"
#include "PluScaleEmulator.h"
#include "PluTransferPace.h"
#include "PromptAnswers.h"
#include "PtyPair.h"
#include "TfrmCommPort.h"
#include "TfrmMain.h"
#include "WindowLook.h"

namespace {
const QString tConnecting = QStringLiteral("Connecting the scale.");

// Real message boxes, answered as a user would: the save prompt with No,
// every other box left open for holdMs, then closed with OK. While a box is
// open it watches the link.
class BoxWatcher : public QObject
{
public:
    BoxWatcher(TfrmMain &window, PluScaleEmulator &scale, int holdMs)
        : m_window(window)
        , m_scale(scale)
        , m_holdMs(holdMs)
    {
        connect(&m_timer, &QTimer::timeout, this, &BoxWatcher::poll);
        m_timer.start(10);
    }

    QStringList shown;          // "title|text" of each box, once
    bool linkBroke = false;     // lost or looking for the scale while a box was open
    int linkFramesUnderBox = 0; // link frames the scale got while a box was open
    QString portUnderBox;       // panel 0 while a box was open

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (box != m_box) {
            m_box = box;
            m_since.start();
            m_framesAtOpen = countLinkFrames();
            shown << box->windowTitle() + QLatin1Char('|') + box->text();
        }
        if (box->text() == QLatin1String("Save the current form?")) {
            box->button(QMessageBox::No)->click();
            return;
        }
        if (!m_window.engine().connected() || m_window.statusPanel(1)->text() == tConnecting)
            linkBroke = true;
        if (portUnderBox.isEmpty())
            portUnderBox = m_window.statusPanel(0)->text();
        else if (portUnderBox != m_window.statusPanel(0)->text())
            linkBroke = true;
        if (m_since.elapsed() >= m_holdMs) {
            linkFramesUnderBox += countLinkFrames() - m_framesAtOpen;
            box->button(QMessageBox::Ok)->click();
        }
    }
    int countLinkFrames() const { return int(m_scale.received.count("L")); }

    TfrmMain &m_window;
    PluScaleEmulator &m_scale;
    int m_holdMs;
    QTimer m_timer;
    QPointer<QMessageBox> m_box;
    QElapsedTimer m_since;
    int m_framesAtOpen = 0;
};

// The window linked to a scale on one end of a pair; a second pair without
// a scale is the next port, so a step of the port settings would show.
struct WindowRig
{
    PtyPair pair;
    PtyPair spare;
    PluScaleEmulator scale;
    TfrmMain window;

    bool start()
    {
        if (!pair.isReady() || !spare.isReady() || !scale.open(pair.endB()))
            return false;
        PluPortSettings &s = window.engine().portSettings();
        s.ports = QStringList{pair.endA(), spare.endA()};
        s.portIndex = 0;
        if (!window.engine().ApplyPortSettingsAndOpen())
            return false;
        return QTest::qWaitFor([this] { return window.engine().connected(); }, PluTransferPace::linkMs());
    }
    void fillRows(int count)
    {
        for (int plu = 1; plu <= count; ++plu) {
            const QStringList cells{QStringLiteral("ITEM %1").arg(plu), "", "1", "kg", "1", "0", "1"};
            for (int col = 2; col <= 8; ++col)
                window.activeSheet()->setText(col, plu + 3, cells.at(col - 2));
        }
    }
};
}

class TestPluLinkWindow : public QObject
{
    Q_OBJECT
private slots:
    void successBoxKeepsTheLink_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("box");
        QTest::newRow("download") << "download" << "Information|Download successful.";
        QTest::newRow("upload") << "upload" << "Information|Upload successful.";
        QTest::newRow("pair") << "pair" << "Information|Pair successful.";
    }

    // The box stays open two seconds, twice the time in which an unread
    // link would be declared lost.
    void successBoxKeepsTheLink()
    {
        QFETCH(QString, job);
        QFETCH(QString, box);
        WindowRig rig;
        QVERIFY(rig.start());
        const QString port = rig.window.statusPanel(0)->text();
        BoxWatcher boxes(rig.window, rig.scale, 2000);
        if (job == "download") {
            rig.fillRows(3);
            rig.window.action("menuStart")->trigger();
        } else if (job == "upload") {
            rig.scale.lastPosition = 3;
            rig.scale.uploadRecords.insert(2, PluScaleEmulator::uploadRecord(2, "PEAR", "", 7, 1, 399, 25, 42));
            rig.window.action("menuUpLoad")->trigger();
        } else {
            rig.window.engine().sendDateTime(QDateTime::currentDateTime());
        }
        QVERIFY(QTest::qWaitFor([&] { return boxes.shown.contains(box); },
            PluTransferPace::transferMs(PluEngine::PluCount)));
        QVERIFY(QTest::qWaitFor([&] { return !QApplication::activeModalWidget(); }, 5000));
        QVERIFY2(!boxes.shown.contains("Warning|" + tConnecting), qPrintable(boxes.shown.join('\n')));
        QCOMPARE(boxes.shown.filter(box).size(), 1);
        QVERIFY(!boxes.linkBroke);
        QCOMPARE(boxes.portUnderBox, port);
        // Link frames go out only as replies are read: about one per two ticks.
        QVERIFY2(boxes.linkFramesUnderBox >= 20, qPrintable(QString::number(boxes.linkFramesUnderBox)));
        QVERIFY(rig.window.engine().connected());
        QCOMPARE(rig.window.statusPanel(1)->text(), QStringLiteral("The Scale is connected."));
        QVERIFY(rig.window.action("menuUpLoad")->isEnabled());
    }

    void droppedLineIsReported_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("message");
        QTest::newRow("upload") << "upload"
                                << "Warning|Upload stopped: the link was lost after 2 of 265 records. The sheet holds "
                                   "only those, so it is not a complete copy of the scale's PLUs.";
        QTest::newRow("download") << "download"
                                  << "Warning|Download stopped: the link was lost after 2 of 265 records. The scale "
                                     "holds the business name and PLUs 1 to 2 of the sheet; PLU 3 may have reached it "
                                     "too; its PLUs 4 to 265 are as they were. Download the sheet again when the link "
                                     "is back.";
        QTest::newRow("pair") << "pair"
                              << "Warning|Pair failed: the link was lost before the scale took the date and time.";
    }

    // The line drops after two records; when it comes back the link picks up
    // with the panels clear.
    void droppedLineIsReported()
    {
        QFETCH(QString, job);
        QFETCH(QString, message);
        PromptAnswers answers;
        WindowRig rig;
        QVERIFY(rig.start());
        rig.window.engine().portSettings().ports.removeLast();  // the line comes back on the same port
        int asked = 0;
        if (job == "upload") {
            rig.scale.lastPosition = 4;
            for (int plu = 1; plu <= 4; ++plu)
                rig.scale.uploadRecords.insert(plu, PluScaleEmulator::uploadRecord(plu, "ITEM " + QByteArray::number(plu), "", 1, 0, 100, 0, plu));
            rig.scale.onFrame = [&](const QByteArray &body) {
                if (body == "U" && ++asked == 3)
                    rig.scale.close();
            };
            rig.window.action("menuUpLoad")->trigger();
        } else if (job == "pair") {
            rig.scale.onFrame = [&](const QByteArray &body) {
                if (body.startsWith('T'))
                    rig.scale.close();
            };
            rig.window.engine().sendDateTime(QDateTime::currentDateTime());
            QVERIFY(!rig.window.action("menuSerial")->isEnabled());
        } else {
            rig.fillRows(6);
            rig.scale.onFrame = [&](const QByteArray &body) {
                if (body.startsWith("D002"))
                    rig.scale.close();
            };
            rig.window.action("menuStart")->trigger();
        }
        if (job != "pair")
            QVERIFY(QTest::qWaitFor([&] { return !rig.window.statusPanel(2)->text().isEmpty(); },
                PluTransferPace::transferMs(1)));
        // Cut after the third record at the latest.
        QVERIFY(answers.waitFor(message, PluTransferPace::transferMs(3)));
        QCOMPARE(answers.messages, QStringList{message});
        QVERIFY(rig.window.statusPanel(2)->text().isEmpty());
        QVERIFY(rig.window.action("menuNew")->isEnabled() && rig.window.action("menuSerial")->isEnabled());
        const GridSheet *sheet = rig.window.activeSheet();
        const QString incomplete = QStringLiteral(" (incomplete upload)");
        if (job == "upload") {
            QCOMPARE(sheet->displayText(2, 5), QStringLiteral("ITEM 2"));
            QVERIFY(sheet->displayText(2, 6).isEmpty());
            QVERIFY(rig.window.windowTitle().endsWith(incomplete));
        } else {
            if (job == "download")
                QCOMPARE(rig.scale.records.keys(), QList<int>({0, 1}));
            QVERIFY(!rig.window.windowTitle().endsWith(incomplete));
        }

        QVERIFY(rig.scale.open(rig.pair.endB()));
        QVERIFY(QTest::qWaitFor([&] { return rig.window.engine().connected(); }, PluTransferPace::linkMs()));
        QTest::qWait(100);
        QVERIFY(rig.window.statusPanel(2)->text().isEmpty());
        QCOMPARE(answers.messages, QStringList{message});
        QCOMPARE(rig.window.windowTitle().endsWith(incomplete), job == "upload");
        // Only a new sheet drops the mark.
        rig.window.action("menuNew")->trigger();
        QVERIFY(!rig.window.windowTitle().endsWith(incomplete));
    }

    // An upload the stand-in scale cut short, the line back, F8: the window
    // asks first, naming the PLUs the scale would lose; No sends nothing,
    // Yes sends the sheet and the mark goes.
    void downloadOfAnIncompleteUploadAsksFirst()
    {
        PromptAnswers answers;
        WindowRig rig;
        QVERIFY(rig.start());
        rig.window.engine().portSettings().ports.removeLast();  // the line comes back on the same port
        rig.scale.lastPosition = 10;
        for (int plu = 1; plu <= 10; ++plu)
            rig.scale.uploadRecords.insert(plu, PluScaleEmulator::uploadRecord(plu, "ITEM " + QByteArray::number(plu), "", 1, 0, 100, 0, plu));
        int asked = 0;
        rig.scale.onFrame = [&](const QByteArray &body) {
            if (body == "U" && ++asked == 6)
                rig.scale.close();
        };
        rig.window.action("menuUpLoad")->trigger();
        const QString stopped = "Warning|Upload stopped: the link was lost after 5 of 265 records. The sheet holds "
                                "only those, so it is not a complete copy of the scale's PLUs.";
        QVERIFY(answers.waitFor(stopped, PluTransferPace::transferMs(6)));
        QVERIFY(rig.window.windowTitle().endsWith(" (incomplete upload)"));
        rig.scale.onFrame = nullptr;
        QVERIFY(rig.scale.open(rig.pair.endB()));
        QVERIFY(QTest::qWaitFor([&] { return rig.window.engine().connected(); }, PluTransferPace::linkMs()));
        // A PLU typed after the cut is the user's own; it is not at risk.
        rig.window.activeSheet()->setText(2, 3 + 8, "TYPED");
        for (int col = 4; col <= 8; ++col)
            rig.window.activeSheet()->setText(col, 3 + 8, QStringList{"1", "kg", "1", "0", "8"}.at(col - 4));

        rig.scale.received.clear();
        answers.question = QMessageBox::No;
        rig.window.action("menuStart")->trigger();
        QCOMPARE(answers.questions,
            QStringList{"Warning|This sheet holds an upload that stopped after 5 of 265 records. A download now "
                        "sends the PLUs that the sheet has no data for as empty records: the scale would lose up to "
                        "259 of its PLUs.\n\nDownload anyway?"});
        QTest::qWait(300);
        for (const QByteArray &body : qAsConst(rig.scale.received))
            QVERIFY2(body == "L", body.constData());
        QVERIFY(rig.scale.records.isEmpty() && rig.scale.emptied.isEmpty() && rig.scale.businessName.isEmpty());
        QVERIFY(rig.window.action("menuUpLoad")->isEnabled());

        answers.question = QMessageBox::Yes;
        rig.window.action("menuStart")->trigger();
        QVERIFY(answers.waitFor("Information|Download successful.", PluTransferPace::transferMs(PluEngine::PluCount)));
        QCOMPARE(answers.questions.size(), 2);
        QCOMPARE(rig.scale.records.keys(), QList<int>({0, 1, 2, 3, 4, 7}));
        QCOMPARE(rig.scale.emptied.size(), 265 - 6);
        // The scale holds the sheet now: nothing of it is missing any more.
        QVERIFY(!rig.window.windowTitle().endsWith(" (incomplete upload)"));
        answers.questions.clear();
        answers.messages.clear();
        rig.window.action("menuStart")->trigger();
        QVERIFY(answers.waitFor("Information|Download successful.", PluTransferPace::transferMs(PluEngine::PluCount)));
        QVERIFY(answers.questions.isEmpty());
    }

    void sheetHoldsStillWhileATransferRuns_data()
    {
        QTest::addColumn<QString>("job");
        QTest::newRow("download") << "download";
        QTest::newRow("upload") << "upload";
    }

    // Delete and typing into cells while a transfer runs: a download sends
    // the rows as they were checked, an upload's rows stay as the scale sent
    // them. Once the transfer has ended the cells take edits again.
    void sheetHoldsStillWhileATransferRuns()
    {
        QFETCH(QString, job);
        PromptAnswers answers;
        WindowRig rig;
        rig.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        QVERIFY(rig.start());
        const bool download = job == QLatin1String("download");
        const char letter = download ? 'D' : 'U';
        if (download) {
            rig.fillRows(8);
        } else {
            rig.scale.lastPosition = 8;
            for (int plu = 1; plu <= 8; ++plu)
                rig.scale.uploadRecords.insert(plu, PluScaleEmulator::uploadRecord(plu, "ITEM " + QByteArray::number(plu), "", 1, 0, 100, 0, 1));
        }
        SheetView *view = nullptr;
        GridSheet *sheet = nullptr;
        int frames = 0;
        bool tried = false;
        rig.scale.onFrame = [&](const QByteArray &body) {
            if (!body.startsWith(letter) || ++frames != 4)
                return;
            QTimer::singleShot(0, &rig.window, [&] {
                view = rig.window.sheetControl()->activeView();
                sheet = view->sheet();
                // PLU 1 is sent or taken by now; PLU 7 and 8 not yet.
                for (const int row : {4, 10}) {
                    view->selectCell(6, row);
                    QTest::keyClick(view, Qt::Key_Delete);
                }
                view->edit(sheet->index(10, 5));
                if (auto *line = qobject_cast<QLineEdit *>(view->indexWidget(sheet->index(10, 5)))) {
                    QTest::keyClicks(line, QStringLiteral("abc"));
                    QTest::keyClick(line, Qt::Key_Return);
                }
                tried = true;
            });
        };
        rig.window.action(download ? "menuStart" : "menuUpLoad")->trigger();
        QVERIFY(answers.waitFor(download ? "Information|Download successful." : "Information|Upload successful.",
            PluTransferPace::transferMs(PluEngine::PluCount)));
        QVERIFY(tried);
        QCOMPARE(answers.messages.size(), 1);
        for (const int row : {4, 10, 11})
            QCOMPARE(sheet->displayText(6, row), QStringLiteral("1.00"));
        if (download) {
            // Each record as checked: price 1.00 is 100 hundredths.
            QCOMPARE(rig.scale.records.size(), 8);
            for (const QByteArray &record : qAsConst(rig.scale.records))
                QCOMPARE(record.mid(108, 6), QByteArray("000064"));
        }
        view->edit(sheet->index(8, 5));
        QVERIFY(view->indexWidget(sheet->index(8, 5)));
        QTest::keyClick(view->indexWidget(sheet->index(8, 5)), Qt::Key_Escape);
        view->selectCell(6, 8);
        QTest::keyClick(view, Qt::Key_Delete);
        QVERIFY(sheet->displayText(6, 8).isEmpty());
    }

    // The scale is exchanged for one of the same kind but another capacity
    // while linked: the caption follows.
    void captionFollowsTheCapacity()
    {
        WindowRig rig;
        rig.scale.identity = "LLQZ1000 50";
        QVERIFY(rig.start());
        QVERIFY(rig.window.windowTitle().startsWith("QUELLIX dorvane for KPW-RA-50kg PRS Formular - "));
        rig.scale.identity = "LLQZ1000  3";
        QVERIFY(QTest::qWaitFor(
            [&] { return rig.window.windowTitle().startsWith("QUELLIX dorvane for KPW-RA-3kg PRS Formular - "); },
            PluTransferPace::linkMs()));
        QCOMPARE(rig.window.engine().capacity(), QStringLiteral("3"));
    }

    // A typed line that goes away: the tool steps on and cannot open it, so it
    // stops looking for the scale and says so; Serial Set shows the port and
    // rate the status bar names, and Open Port as shown tries that port.
    void serialSetShowsThePortInUse()
    {
        PromptAnswers answers;
        auto pair = std::make_unique<PtyPair>();
        QVERIFY(pair->isReady());
        const QString typed = pair->endA();
        PluScaleEmulator scale;
        QVERIFY(scale.open(pair->endB()));
        TfrmMain w;
        TfrmCommPort port(&w.engine(), &w);
        w.setDialogs(&port, nullptr);
        w.action("menuSerialSet")->trigger();
        port.cmbPort()->setEditText(typed);
        port.cmbBaud()->setCurrentText("4800");
        port.openButton()->click();
        QVERIFY(QTest::qWaitFor([&] { return w.engine().connected(); }, PluTransferPace::linkMs()));
        QCOMPARE(w.statusPanel(0)->text(), typed + ",4800,8N1");

        pair.reset();
        QVERIFY(QTest::qWaitFor([&] { return !w.engine().linkTimerActive(); }, 10000));
        QVERIFY(answers.waitFor("Error|" + SerialComm::openErrorText(), 3000));
        QCOMPARE(w.statusPanel(0)->text(), typed + ",9600,8N1");
        QVERIFY2(w.statusPanel(1)->text().startsWith("Not looking for the scale"), qPrintable(w.statusPanel(1)->text()));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QStringList clipped = WindowLook::clippedTexts(&w);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
        QVERIFY(!w.engine().connected());
        QVERIFY(!w.action("menuUpLoad")->isEnabled());

        w.action("menuSerialSet")->trigger();
        QCOMPARE(port.cmbPort()->currentText(), typed);
        QCOMPARE(port.cmbBaud()->currentText(), QStringLiteral("9600"));
        QCOMPARE(port.cmbData()->currentText(), QStringLiteral("8N1"));
        answers.messages.clear();
        port.openButton()->click();
        QCOMPARE(w.statusPanel(0)->text(), typed + ",9600,8N1");
        QCOMPARE(answers.messages, QStringList{"Error|" + SerialComm::openErrorText()});
        port.close();
    }

    void typedPortThatFailsLeavesTheList()
    {
        PromptAnswers answers;
        PtyPair pair;
        QVERIFY(pair.isReady());
        TfrmMain w;
        TfrmCommPort port(&w.engine(), &w);
        const QStringList listed = w.engine().portSettings().ports;
        port.showForSerialSet();
        answers.messages.clear();
        const QString gone = QStringLiteral("/nonexistent/ttyGone");
        port.cmbPort()->setEditText(gone);
        port.openButton()->click();
        QCOMPARE(answers.messages, QStringList{"Error|" + SerialComm::openErrorText()});
        QVERIFY(port.isVisible());
        QCOMPARE(port.cmbPort()->findText(gone), -1);
        QCOMPARE(w.engine().portSettings().ports, listed);
        port.close();
        QCOMPARE(w.engine().portSettings().ports, listed);
        QVERIFY(w.engine().linkTimerActive());

        // A typed path that opens stays.
        port.showForSerialSet();
        port.cmbPort()->setEditText(pair.endA());
        port.openButton()->click();
        QVERIFY(!port.isVisible());
        QCOMPARE(w.engine().portSettings().ports, listed + QStringList{pair.endA()});
    }
};

QTEST_MAIN(TestPluLinkWindow)
#include "tst_plulinkwindow.moc"

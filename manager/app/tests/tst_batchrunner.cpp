/*
 * Drives the batch runner dialog, ZQtestconnectionDialog, through MainWindow's batch commands
 * against an emulator that serves several TCP scales on loopback addresses and one serial scale,
 * with the scale library linked into a temporary program directory. Each test fills rows of the
 * main window's scale model with setRow, starts a job, waits with waitForBatch until the batch and
 * its worker thread have both ended, and then compares the emulated scales' state, each row's
 * status icon and note, the runner's log and the prompt texts collected in m_warnings.
 * initTestCase prepares the emulator, the environment and the shop files once; init writes a fresh
 * SYSTEM.CFG for each test.
 */
#include <QAbstractTextDocumentLayout>
#include <QPushButton>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QDir>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QtEndian>
#include <QtTest>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <cerrno>
#include <csignal>
#include <functional>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <thread>

#include "BoundedFile.h"
#include "LinkPace.h"
#include "LocalText.h"
#include "DeptSetFixture.h"
#include "DownloadChoice.h"
#include "HeldDatabase.h"
#include "LabelFileLimits.h"
#include "LabelFrames.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "PluTextFile.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "SaleRecord.h"
#include "SalesDatabase.h"
#include "Scalefunsetting.h"
#include "ScalefunsettingForm.h"
#include "ScaleListModel.h"
#include "ScaleTextFiles.h"
#include "ScaleSim.h"
#include "SimScale.h"
#include "StepType.h"
#include "ZQCommucationProcess.h"
#include "ZQCashier_passwordDialog.h"
#include "ZQConfig.h"
#include "ZQDownloadDataSelectDlg.h"
#include "ZQtestconnectionDialog.h"
#include "FileSizeLimit.h"
#include "FirmwareFixture.h"
#include "ModalDriver.h"
#include "TestFiles.h"

namespace {
// The status icons a row can show. kWait marks a row that was not served: unchecked, partly
// checked, without an address, or never reached. kDone marks success and kFailed marks failure.
// Tests compare statusIcon with these paths.
const char *const kWait = "./Images/wait.png";
const char *const kDone = "./Images/connet.bmp";
const char *const kFailed = "./Images/cancel.bmp";
}

// The batch runner against emulated scales on loopback and one on a pseudo-terminal.
class TestBatchRunner : public QObject
{
    Q_OBJECT
private:
    // One directory for the whole run. It serves as program directory, work directory and emulator
    // directory, and holds every data file the tests write.
    QTemporaryDir m_dir;
    // Lives from initTestCase to cleanupTestCase, so per-scale counters such as sessions and
    // salesSent carry over from test to test. Tests read a before value wherever they compare such
    // counts.
    std::unique_ptr<ScaleSim> m_sim;
    // Owns the store that appConfig points at. useConfig replaces it, and cleanup destroys it
    // after clearing appConfig.
    std::unique_ptr<ZQConfig> m_config;
    // Text of every prompt that reaches the default handler, whatever its kind. Tests that expect
    // no prompt check that it is empty.
    QStringList m_warnings;
    // Set once in initTestCase; init skips every test when it is false.
    bool m_haveLibrary = false;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // The previous store is destroyed before its file is overwritten. appConfig is then pointed at
    // the new store, so it never keeps pointing at the destroyed one.
    void useConfig(const QByteArray &cfg)
    {
        m_config.reset();
        writeFile(path("SYSTEM.CFG"), cfg);
        m_config = std::make_unique<ZQConfig>(path("SYSTEM.CFG"));
        appConfig = m_config.get();
    }
    // Fills one row of the scale table with a check state, a department and scale name derived
    // from the row number, an address and the two PLU file names. Row 3, for example, becomes
    // "Dept 3" and "Scale 3". The log blocks and cancel messages the tests expect are built from
    // these derived names.
    static void setRow(ScaleListModel *model, int row, Qt::CheckState check, const QString &address,
        const QString &pluFile = QString(), const QString &pluUpdateFile = QString())
    {
        model->item(row, ScaleListModel::ColSelected)->setCheckState(check);
        model->setData(model->index(row, ScaleListModel::ColDepartment), QStringLiteral("Dept %1").arg(row));
        model->setData(model->index(row, ScaleListModel::ColScaleName), QStringLiteral("Scale %1").arg(row));
        model->setData(model->index(row, ScaleListModel::ColAddress), address);
        model->setData(model->index(row, ScaleListModel::ColPluFile), pluFile);
        model->setData(model->index(row, ScaleListModel::ColPluUpdateFile), pluUpdateFile);
    }
    // A binary label file of the block (16 x 8 dots unless changed), its
    // picture and its QR block.
    static QByteArray smallLabel(const std::function<void(DownLabelComponent &)> &change = {})
    {
        // Value-initialised, so every field that change leaves alone is zero. change may then
        // alter the size or the parts, as the refused-label rows do.
        DownLabelComponent block {};
        block.kind = 6;
        block.width = 16;
        block.height = 8;
        if (change)
            change(block);
        // Laid out as "AL", the raw bytes of the block, eight zero bytes, a picture of width x
        // height / 8 bytes of 0x0F, and 1024 bytes of 1. The default 16 x 8 gives 16 picture
        // bytes. In integer division, 4 x 1 gives 0.
        return "AL" + QByteArray(reinterpret_cast<const char *>(&block), sizeof block) + QByteArray(8, '\0')
            + QByteArray(block.width * block.height / 8, '\x0F') + QByteArray(1024, '\1');
    }
    // What one scale's job sends besides its link, in library calls:
    // shop.txp's PLUs; with a PLU download, the messages, the advertising's
    // head and tail and the hotkeys; the frames of smallLabel().
    static constexpr int ShopPlus = 5;
    static constexpr int PluCompanionCalls = 4;
    // Frames for one small label, computed by LabelFrames with 8 as its packet argument;
    // fullShopDownloadCalls counts two of these, one for each label.
    static int smallLabelFrames() { return LabelFrames::frameCount(LabelFrames::bitmapPackets(8)); }
    // A full download of shop.txp with both labels small.
    static int fullShopDownloadCalls()
    {
        // Adds the fixed block calls, shop.txp's five PLUs, the four companion calls and the
        // frames of two small labels. The total serves only as the per-scale call count from which
        // waitForBatch takes its time limit.
        return LinkPace::FullDownloadBlockCalls + ShopPlus + PluCompanionCalls + 2 * smallLabelFrames();
    }

    // Waits for the batch's end and lets the worker's last queued reports
    // arrive; longestStallMs gets the longest time the event loop did not turn.
    // Given up past the link's pace for the given number of scales, each
    // with a job of the given calls.
    static bool waitForBatch(ZQtestconnectionDialog *runner, int scales, int calls,
        qint64 *longestStallMs = nullptr)
    {
        // The limit grows with both counts. Three scales with 0 calls each still get three times
        // LinkPace::jobMs(0), one link's pace per scale.
        const qint64 limitMs = scales * qint64(LinkPace::jobMs(calls));
        QElapsedTimer t;
        t.start();
        QElapsedTimer turn;
        turn.start();
        qint64 longest = 0;
        // Both conditions must clear. The batch flag can drop while the worker thread is still
        // finishing, and a log read at that moment would lack its last lines.
        while (runner->isBatchActive() || runner->linkWorker().isRunning()) {
            if (t.elapsed() > limitMs)
                return false;
            // Each 20 ms wait is one turn of the event loop. The time since the previous restart
            // is how long that turn took, so GUI-thread work that blocks the loop shows up as one
            // long turn.
            QTest::qWait(20);
            longest = qMax(longest, turn.restart());
        }
        // A few more turns deliver the reports that the worker queued just before it ended.
        QTest::qWait(50);
        if (longestStallMs)
            *longestStallMs = qMax(longest, turn.elapsed());
        return true;
    }
    // Runs body in the application's event loop, as the program runs; false
    // when something ended the loop on the way (the program would have ended).
    static bool runsOnInEventLoop(const std::function<void()> &body)
    {
        // ranOn is set only by the second timer, 50 ms after body returns. If anything quits the
        // application's loop before then, exec returns with ranOn still false. The lambdas capture
        // locals by reference, which is safe because exec blocks until the loop ends.
        bool ranOn = false;
        QTimer::singleShot(0, qApp, [&] {
            body();
            QTimer::singleShot(50, qApp, [&] {
                ranOn = true;
                qApp->quit();
            });
        });
        qApp->exec();
        return ranOn;
    }
    static int countRowsIn(const QString &file, const QString &table = QStringLiteral("Sales"))
    {
        // -1 means the file did not open or the count query failed, for instance when the table
        // does not exist. A test can thus tell a missing table from an empty one.
        int n = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "count");
            db.setDatabaseName(file);
            if (db.open()) {
                QSqlQuery q(db);
                n = q.exec("select count(*) from " + table) && q.next() ? q.value(0).toInt() : -1;
            }
            db.close();
        }
        QSqlDatabase::removeDatabase("count");
        return n;
    }
    // A PLU file of 60 records, 15 batches of four.
    void writeSixtyPlus()
    {
        // Sixty records named P1..P60 with LF codes 701..760. At four per batch that is fifteen
        // batches, a figure the cancel and dropped-link tests count on.
        QByteArray lines;
        for (int i = 1; i <= 60; ++i)
            lines += QStringLiteral("0\tP%1\t%2\r\n").arg(i).arg(700 + i).toUtf8();
        writeFile(path("sixty.txp"), lines);
    }
    int sessions(const QString &scale) const
    {
        // Links served by the emulated scale so far. The count persists across tests, so callers
        // compare it with a value taken before the job.
        return m_sim->scale(scale)->state().value("sessions").toInt();
    }
    // Opens the window's own database when it is closed and closes it again afterwards, so the
    // count leaves no connection open for a later upload. The query is replaced before the close
    // so that it holds no statement on the database.
    static int countRows(MainWindow &w, const QString &table)
    {
        SalesDatabase::openIfClosed(w.database());
        QSqlQuery q(w.database());
        const int n = q.exec("select count(*) from " + table) && q.next() ? q.value(0).toInt() : -1;
        q = QSqlQuery();
        w.database().close();
        return n;
    }
    // Empties both sales tables, so counts taken after an upload hold only that upload's rows.
    static void clearSales(MainWindow &w)
    {
        SalesDatabase::openIfClosed(w.database());
        QSqlQuery q(w.database());
        q.exec("delete from Sales");
        q.exec("delete from SalesMaster");
        q = QSqlQuery();
        w.database().close();
    }

private slots:
    void initTestCase()
    {
        const QString library = QCoreApplication::applicationDirPath() + QStringLiteral("/libzqslabelscale.so");
        // Without the library no link can be made. The test case still sets up, and init skips
        // each test rather than failing it.
        m_haveLibrary = QFile::exists(library);
        if (m_haveLibrary)
            QVERIFY(QFile::link(library, path("libzqslabelscale.so")));
        ProgramDir::setPath(m_dir.path());
        // Default handler: every prompt's text is recorded and answered Ok, so no message box
        // blocks the run. Tests that need other answers install their own handler and put this one
        // back.
        Prompt::setMessageHandler([this](Prompt::Kind, const QString &, const QString &text, QMessageBox::StandardButtons) {
            m_warnings << text;
            return QMessageBox::Ok;
        });
        m_sim = std::make_unique<ScaleSim>(path("sim"));
        QString error;
        QVERIFY2(m_sim->addTcpScale("127.0.0.2", 0, &error), qPrintable(error));
        QVERIFY2(m_sim->addTcpScale("127.0.0.3", 1, &error), qPrintable(error));
        QVERIFY2(m_sim->addTcpScale("127.0.0.4", 0, &error), qPrintable(error));
        // Served by one test alone, so their counts start at nothing.
        for (const char *scale : {"127.0.0.5", "127.0.0.6", "127.0.0.7", "127.0.0.10", "127.0.0.11"})
            QVERIFY2(m_sim->addTcpScale(scale, 0, &error), qPrintable(error));
        // The serial scale is served as device ttyZQ1 under the serial directory, and rows address
        // it as "ttyZQ1/9600". An empty return means it could not be set up.
        QVERIFY2(!m_sim->addSerialScale("ttyZQ1", 1, path("serial"), &error).isEmpty(), qPrintable(error));
        // These variables give the emulator's TCP port, its serial directory and a time-out of
        // 10000 ms. everyWayOutEndsTheRun lowers the time-out for its own run and sets it back to
        // 10000.
        qputenv("ZQSCALE_TCP_PORT", QByteArray::number(m_sim->port()));
        qputenv("ZQSCALE_SERIAL_DIR", path("serial").toLocal8Bit());
        qputenv("ZQSCALE_TIMEOUT_MS", "10000");

        // Five PLUs with LF codes 101..105 in field 3 and prices in field 6, the first 1250.
        // ShopPlus counts these five lines, and several tests check these exact values on the
        // scales.
        writeFile(path("shop.txp"), "1\tApple\t101\t\t\t1250\r\n2\tPear\t102\t\t\t300\r\n3\tFig\t103\t\t\t5\r\n"
                                    "0\tLime\t104\t\t\t7\r\n0\tPlum\t105\t\t\t9\r\n");
        // shop.Info lies beside shop.txp, and its first line "Welcome" is the advertising head
        // that downloadPluOnThreeScales expects on each scale.
        writeFile(path("shop.Info"), "Welcome\r\nFresh today\r\n");
    }
    void init()
    {
        if (!m_haveLibrary)
            QSKIP("scale library stand-in not built");
        m_warnings.clear();
        // Every test starts from a store whose work directory is the temporary directory, so the
        // file names in rows resolve there. Tests that change the store with useConfig are reset
        // here for the next test.
        useConfig("[WJB1000]\nWorkDir=" + m_dir.path().toLocal8Bit() + "\n");
    }
    void cleanup()
    {
        // appConfig is cleared before its owner is destroyed, so it never points at a freed store.
        appConfig = nullptr;
        m_config.reset();
    }
    void cleanupTestCase()
    {
        m_sim.reset();
        Prompt::setMessageHandler({});
        ProgramDir::setPath(QString());
    }

    // An address containing a slash is split at the last slash, so "/dev/ttyS1/4800" keeps its
    // inner slashes as the host. "COM3" alone gives an empty host and port text "0". A dotted IPv4
    // address is kind 1 with port text "0".
    void addressSplit_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("kind");
        QTest::newRow("serial with baud") << "COM3/9600" << "COM3" << "9600" << 0;
        QTest::newRow("lower case") << "com3/9600" << "com3" << "9600" << 0;
        QTest::newRow("serial alone") << "COM3" << "" << "0" << 0;
        QTest::newRow("tty device") << "ttyUSB0/115200" << "ttyUSB0" << "115200" << 0;
        QTest::newRow("device path") << "/dev/ttyS1/4800" << "/dev/ttyS1" << "4800" << 0;
        QTest::newRow("ipv4") << "192.168.1.20" << "192.168.1.20" << "0" << 1;
    }
    void addressSplit()
    {
        QFETCH(QString, address);
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(int, kind);
        const ZQtestconnectionDialog::Link link = ZQtestconnectionDialog::splitAddress(address);
        QCOMPARE(link.host, host);
        QCOMPARE(link.portText, port);
        QCOMPARE(link.kind, kind);
    }

    void logKeepsLastLinesAndOneProgressLine()
    {
        MainWindow w;
        ZQtestconnectionDialog *runner = w.batchRunner();
        // One hundred more lines than the limit: the oldest are dropped, and exactly LogLineLimit
        // blocks remain.
        for (int i = 0; i < ZQtestconnectionDialog::LogLineLimit + 100; ++i)
            runner->onUpdateStatusResult(StepEnded, StepPluUpdate);
        QCOMPARE(runner->findChild<QTextBrowser *>("textBrowser")->document()->blockCount(),
            ZQtestconnectionDialog::LogLineLimit);
        // Progress reports replace one another on one trailing line. After 0/10, 3/10 and 4/10
        // only "(4/10)" is left.
        runner->onUpdatePackages(0, 10);
        runner->onUpdatePackages(3, 10);
        runner->onUpdatePackages(4, 10);
        const QString log = runner->logPlainText();
        QVERIFY(log.endsWith("update plu end\n(4/10)\n"));
        QVERIFY(!log.contains("(3/10)"));
        // A step end freezes the last progress line into the log.
        runner->onUpdateStatusResult(StepEnded, StepSalesUpload);
        QVERIFY(runner->logPlainText().endsWith("(4/10)\nupload Transaction information end\n"));
        // Codes without a text still refresh the log.
        runner->onUpdateStatusResult(StepBegun, StepFontCreation);
        QVERIFY(runner->logPlainText().endsWith("upload Transaction information end\n"));
    }

    // A full table: every scale's lines are in the log in table order, each
    // row keeps its mark, and the log is scrolled to its very end with the
    // last line laid out in view.
    void everyScaleLoggedAtNinetyEightRows()
    {
        MainWindow w;
        w.show();
        ScaleListModel *model = w.scaleModel();
        QCOMPARE(model->rowCount(), 98);
        const QStringList scales = {"127.0.0.2", "127.0.0.3", "127.0.0.4"};
        // Rows 9, 19, 29 and so on point at an address nothing serves; rows 12, 25, 38 and so on
        // are unchecked. Below 98 no row is both, because no row that ends in 9 leaves 12 when
        // divided by 13.
        const auto unreachable = [](int row) { return row % 10 == 9; };
        const auto unchecked = [](int row) { return row % 13 == 12; };
        for (int row = 0; row < 98; ++row)
            setRow(model, row, unchecked(row) ? Qt::Unchecked : Qt::Checked,
                unreachable(row) ? QStringLiteral("127.0.0.9") : scales.at(row % 3));
        w.on_actionScale_connection_test_triggered();
        ZQtestconnectionDialog *runner = w.batchRunner();
        // Connection tests send nothing, so the limit is one link's pace for each of the 98 rows.
        QVERIFY(waitForBatch(runner, 98, 0));

        const QString log = runner->logPlainText();
        int previous = -1;
        for (int row = 0; row < 98; ++row) {
            // Each row's block begins with its department line. The found positions must keep
            // rising, which proves the rows are logged in table order.
            const int at = log.indexOf(QStringLiteral("Department:Dept %1\n").arg(row));
            if (unchecked(row)) {
                QCOMPARE(at, -1);
                QCOMPARE(runner->statusIcon(row), QString(kWait));
                continue;
            }
            QVERIFY2(at > previous, qPrintable(QString::number(row)));
            previous = at;
            // A row's block runs to the next separator line, or to the end of the log for the last
            // row.
            const int next = log.indexOf("--------------------------------", at);
            const QString lines = log.mid(at, next < 0 ? -1 : next - at);
            QVERIFY2(lines.contains("Disconnect...\nLast Connect:"), qPrintable(lines));
            QCOMPARE(lines.contains("OK!\n"), !unreachable(row));
            QCOMPARE(runner->statusIcon(row), QString(unreachable(row) ? kFailed : kDone));
        }

        auto *browser = runner->findChild<QTextBrowser *>("textBrowser");
        QTextBlock last = browser->document()->lastBlock();
        // Empty trailing blocks are skipped, so the check lands on the last line that holds text.
        while (last.isValid() && last.text().isEmpty())
            last = last.previous();
        QVERIFY(last.text().startsWith("Last Connect:"));
        const QScrollBar *bar = browser->verticalScrollBar();
        QCOMPARE(bar->value(), bar->maximum());
        // The last text line must be laid out with a height and must lie wholly inside the
        // viewport at the scroll bar's maximum.
        const QRectF shown = browser->document()->documentLayout()->blockBoundingRect(last);
        QVERIFY(shown.height() > 0);
        QVERIFY2(shown.top() >= bar->value() && shown.bottom() <= bar->value() + browser->viewport()->height(),
            qPrintable(QStringLiteral("line at %1..%2, view from %3").arg(shown.top()).arg(shown.bottom()).arg(bar->value())));
        runner->close();
    }

    // Thousands of progress reports per scale: the log shows progress by
    // time, not once per report, and still ends each step with its full
    // count; every record sent is stored and every PLU arrives.
    void progressShownByTime_data()
    {
        QTest::addColumn<int>("job");
        QTest::newRow("PLU download") << int(StepPluDownload);
        QTest::newRow("sales upload") << int(StepSalesUpload);
    }
    void progressShownByTime()
    {
        QFETCH(int, job);
        const int items = 4000;
        const QStringList scales = {"127.0.0.2", "127.0.0.3"};
        QByteArray plu;
        // 4000 PLUs whose name number, LF code and price all equal their index.
        for (int i = 1; i <= items; ++i)
            plu += "0\tItem " + QByteArray::number(i) + "\t" + QByteArray::number(i) + "\t\t\t" + QByteArray::number(i) + "\r\n";
        writeFile(path("big.txp"), plu);
        QMap<QString, int> sentBefore;
        for (const QString &scale : scales) {
            // Each scale gets 4000 sales. salesSent is read first because the emulator's counter
            // persists across tests.
            m_sim->scale(scale)->setSalesRecords(SimScale::demoSales(items));
            sentBefore[scale] = m_sim->scale(scale)->state().value("salesSent").toInt();
        }
        MainWindow w;
        w.show();
        clearSales(w);
        for (int row = 0; row < scales.size(); ++row)
            setRow(w.scaleModel(), row, Qt::Checked, scales.at(row), "big.txp");
        ZQtestconnectionDialog *runner = w.batchRunner();
        // Progress deliveries are counted from here, so only this run's deliveries are counted.
        const int shownBefore = runner->reportRelay()->progressDeliveries();
        QElapsedTimer elapsed;
        elapsed.start();
        if (job == StepPluDownload)
            w.on_actionDownload_plu_triggered();
        else
            w.on_actionUpload_sales_records_triggered();
        QVERIFY(waitForBatch(runner, int(scales.size()), items));
        const qint64 ms = elapsed.elapsed();

        // Besides the paced ones, progress is shown once before each step report.
        const int shown = runner->reportRelay()->progressDeliveries() - shownBefore;
        // The bound allows one delivery per ProgressIntervalMs of run time, one more before each
        // of ten step reports per scale, and two to spare. Two scales over 3000 ms give 3000 /
        // ProgressIntervalMs + 20 + 2.
        const int stepReports = 10 * scales.size();
        QVERIFY2(shown <= ms / LinkReportRelay::ProgressIntervalMs + stepReports + 2,
            qPrintable(QStringLiteral("%1 shown in %2 ms").arg(shown).arg(ms)));
        const QString log = runner->logPlainText();
        QVERIFY(!log.contains("Error"));
        for (int row = 0; row < scales.size(); ++row)
            QCOMPARE(runner->statusIcon(row), QString(kDone));
        if (job == StepPluDownload) {
            // PLU progress counts batches of four, so each scale's end line follows "(1000/1000)",
            // once for each of the two scales.
            QCOMPARE(log.count(QStringLiteral("(%1/%1)\nupdate plu end\n").arg(items / 4)), 2);
            for (const QString &scale : scales)
                QCOMPARE(m_sim->scale(scale)->state().value("plu").toObject().size(), items);
        } else {
            // Sales progress counts records, so each scale's end line follows "(4000/4000)".
            QCOMPARE(log.count(QStringLiteral("(%1/%1)\nupload Transaction information end\n").arg(items)), 2);
            int sent = 0;
            for (const QString &scale : scales)
                sent += m_sim->scale(scale)->state().value("salesSent").toInt() - sentBefore.value(scale);
            QCOMPARE(sent, 2 * items);
            // Every record the scales sent became one Sales row, since clearSales emptied the
            // table first.
            QCOMPARE(countRows(w, "Sales"), sent);
        }
        runner->close();
    }

    // Checked, unchecked, partly checked, address-less and unreachable rows.
    void connectionTest()
    {
        MainWindow w;
        w.show();
        ScaleListModel *model = w.scaleModel();
        // Row 0 is checked and reachable, row 1 unchecked, row 2 partly checked, row 3 the serial
        // scale, row 4 checked without an address, and row 5 checked with an address nothing
        // serves.
        setRow(model, 0, Qt::Checked, "127.0.0.2");
        setRow(model, 1, Qt::Unchecked, "127.0.0.3");
        setRow(model, 2, Qt::PartiallyChecked, "127.0.0.4");
        setRow(model, 3, Qt::Checked, "ttyZQ1/9600");
        setRow(model, 4, Qt::Checked, "");
        setRow(model, 5, Qt::Checked, "127.0.0.9");
        const int before2 = sessions("127.0.0.2"), before3 = sessions("127.0.0.3"), before4 = sessions("127.0.0.4"),
                  beforeSerial = sessions("ttyZQ1");

        ZQtestconnectionDialog *runner = w.batchRunner();
        w.on_actionScale_connection_test_triggered();
        QVERIFY(runner->isVisible());
        // The runner takes the main window's place while the batch runs.
        QVERIFY(!w.isVisible());
        QCOMPARE(runner->jobType(), int(StepLink));
        QVERIFY(waitForBatch(runner, 6, 0));

        // Only rows 0 and 3 get a new session: a partly checked row is served no more than an
        // unchecked one.
        QCOMPARE(sessions("127.0.0.2"), before2 + 1);
        QCOMPARE(sessions("127.0.0.3"), before3);
        QCOMPARE(sessions("127.0.0.4"), before4);
        QCOMPARE(sessions("ttyZQ1"), beforeSerial + 1);
        const QStringList icons = {runner->statusIcon(0), runner->statusIcon(1), runner->statusIcon(2),
            runner->statusIcon(3), runner->statusIcon(4), runner->statusIcon(5)};
        // The row without an address keeps the wait icon, while the unreachable row 5 is marked
        // failed.
        QCOMPARE(icons, QStringList({kDone, kWait, kWait, kDone, kWait, kFailed}));

        const QString log = runner->logPlainText();
        // Three separators and three connect lines, one for each row that was tried: rows 0, 3 and
        // 5. The row without an address gets no block.
        QCOMPARE(log.count("--------------------------------"), 3);
        QVERIFY(log.contains("Department:Dept 0\nLabel:Scale 0\nSerial No:127.0.0.2\nStart At:"));
        QVERIFY(!log.contains("127.0.0.3"));
        QCOMPARE(log.count("\nconnect...\n"), 3);
        // Two of the three tried rows reached their scale.
        QCOMPARE(log.count("OK!\nDisconnect...\nLast Connect:"), 2);
        QVERIFY(log.contains("Serial No:127.0.0.9\nStart At:"));
        const int unreachable = log.indexOf("Serial No:127.0.0.9");
        QVERIFY(!log.mid(unreachable).contains("OK!"));
        QVERIFY(log.mid(unreachable).contains("Disconnect...\nLast Connect:"));
        QVERIFY(m_warnings.isEmpty());

        // Closing brings the main window back, empties the log and sets the next row back to 0,
        // ready for the next run.
        runner->close();
        QVERIFY(w.isVisible());
        QVERIFY(runner->logPlainText().isEmpty());
        QCOMPARE(runner->nextRowValue(), 0);
    }

    void typedCellGoesWithTheBatch_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("shownColumn");
        QTest::addColumn<int>("job");
        // shownColumn is where the runner's own table shows that model column: the department at
        // 2, the scale name at 3.
        QTest::newRow("department, connection test") << int(ScaleListModel::ColDepartment) << 2 << int(StepLink);
        QTest::newRow("scale name, download plu") << int(ScaleListModel::ColScaleName) << 3 << int(StepPluDownload);
    }

    // A text still in a cell's editor when a batch command comes is what
    // the batch uses, shows in its table and logs, as Save would write it.
    void typedCellGoesWithTheBatch()
    {
        QFETCH(int, column);
        QFETCH(int, shownColumn);
        QFETCH(int, job);
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ScaleListModel *model = w.scaleModel();
        setRow(model, 0, Qt::Checked, "127.0.0.2", "shop.txp");
        const int before = sessions("127.0.0.2");

        QTableView *view = w.findChild<QTableView *>("TABLEVW_SHOW");
        QVERIFY(view);
        view->setFocus();
        view->setCurrentIndex(model->index(0, column));
        // The text is put into the open editor and never committed. The batch command itself must
        // take it as the cell's value.
        view->edit(model->index(0, column));
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        const QString typed = QStringLiteral("Typed here");
        editor->setText(typed);

        ZQtestconnectionDialog *runner = w.batchRunner();
        if (job == StepLink)
            w.on_actionScale_connection_test_triggered();
        else
            w.on_actionDownload_plu_triggered();
        auto *table = runner->findChild<QTableWidget *>("tableWidget");
        QVERIFY(table);
        QCOMPARE(table->item(0, shownColumn)->text(), typed);
        // ShopPlus plus the companion calls covers the PLU download; the connection test sends
        // less.
        QVERIFY(waitForBatch(runner, 1, ShopPlus + PluCompanionCalls));

        // Afterwards the model holds the typed text, as if the edit had been committed.
        QCOMPARE(model->cellText(0, column), typed);
        const QString log = runner->logPlainText();
        QVERIFY2(log.contains(typed), qPrintable(log));
        QCOMPARE(sessions("127.0.0.2"), before + 1);
        QCOMPARE(runner->statusIcon(0), QString(kDone));
        runner->close();
    }

    void downloadPluOnThreeScales()
    {
        MainWindow w;
        ScaleListModel *model = w.scaleModel();
        setRow(model, 0, Qt::Checked, "127.0.0.2", "shop.txp");
        setRow(model, 1, Qt::Checked, "127.0.0.3", "shop.txp");
        // No address: this row is not linked and gets no log block.
        setRow(model, 2, Qt::Checked, "", "shop.txp");
        // Its scale is checked below for no new session, a failed icon and the two error lines.
        setRow(model, 3, Qt::Checked, "127.0.0.4", ""); // no PLU file: logged, failed, passed over
        setRow(model, 4, Qt::Checked, "ttyZQ1/9600", "shop.txp");
        const int before4 = sessions("127.0.0.4");

        w.on_actionDownload_plu_triggered();
        ZQtestconnectionDialog *runner = w.batchRunner();
        QVERIFY(waitForBatch(runner, 5, ShopPlus + PluCompanionCalls));

        QVERIFY(m_warnings.isEmpty());
        // The row without a PLU file is never linked.
        QCOMPARE(sessions("127.0.0.4"), before4);
        QCOMPARE(runner->statusIcon(3), QString(kFailed));
        QVERIFY(runner->logPlainText().contains(
            "\nError: no PLU file is named for this scale\nNothing was sent to this scale\n"));
        for (const QString scale : {"127.0.0.2", "127.0.0.3", "ttyZQ1"}) {
            const QJsonObject state = m_sim->scale(scale)->state();
            const QJsonObject plus = state.value("plu").toObject();
            QCOMPARE(plus.size(), 5);
            // Price 1250 and the name Plum come from shop.txp's lines for codes 101 and 105.
            QCOMPARE(plus.value("101").toObject().value("UnitPrice").toInt(), 1250);
            QCOMPARE(plus.value("105").toObject().value("PluName").toString(), QStringLiteral("Plum"));
            // Advertising beside the PLU file, no message file: the job still runs.
            QCOMPARE(state.value("adHead").toString(), QStringLiteral("Welcome"));
            const QJsonArray hotkeys = state.value("hotkeys").toArray();
            // The first key holds 101 and the third 103, following the order of shop.txp's lines.
            QCOMPARE(hotkeys.at(0).toInt(), 101);
            QCOMPARE(hotkeys.at(2).toInt(), 103);
        }
        for (int row : {0, 1, 4})
            QCOMPARE(runner->statusIcon(row), QString(kDone));
        // Four blocks, for rows 0, 1, 3 and 4. Row 2, without an address, gets none.
        QCOMPARE(runner->logPlainText().count("Serial No:"), 4);
        runner->close();
    }

    // The next scale's files are read while the link serves this one; a
    // file changed after that read is read again at its turn, so the scale
    // gets what the file holds then.
    void fileChangedWhileReadAheadIsReadAgain()
    {
        writeFile(path("first.txp"), "0\tApple\t101\r\n");
        writeFile(path("next.txp"), "0\tOld\t201\r\n0\tOld too\t202\r\n");
        MainWindow w;
        setRow(w.scaleModel(), 0, Qt::Checked, "127.0.0.2", "first.txp");
        setRow(w.scaleModel(), 1, Qt::Checked, "127.0.0.3", "next.txp");
        // Scale .2 holds its answers, so the batch stays on row 0 while row 1's file is read
        // ahead.
        m_sim->scale("127.0.0.2")->setHold(true);
        w.on_actionDownload_plu_triggered();
        ZQtestconnectionDialog *runner = w.batchRunner();
        // The link and its first request, held.
        QTRY_VERIFY_WITH_TIMEOUT(m_sim->heldCount("127.0.0.2") > 0, LinkPace::callsMs(2));
        // The file is rewritten only after the read-ahead has finished, so the change comes after
        // that read.
        QTRY_VERIFY(!w.readAhead().isReading());
        writeFile(path("next.txp"), "0\tNew\t301\r\n");
        m_sim->scale("127.0.0.2")->setHold(false);
        m_sim->release("127.0.0.2");
        QVERIFY(waitForBatch(runner, 2, 2 + PluCompanionCalls));
        const QJsonObject plus = m_sim->scale("127.0.0.3")->state().value("plu").toObject();
        // Only code 301 is on the scale. Codes 201 and 202, from the earlier read, never reach it.
        QCOMPARE(plus.keys(), QStringList({"301"}));
        QCOMPARE(plus.value("301").toObject().value("PluName").toString(), QStringLiteral("New"));
        QCOMPARE(runner->statusIcon(1), QString(kDone));
        runner->close();
    }

    // A scale that refuses one part of the PLU download: its row shows the
    // failure icon and its log names the part; the next scale is not touched.
    void partlyFailedDownloadIsAFailedRow_data()
    {
        QTest::addColumn<int>("failAt"); // request number; type, clear, two PLU batches come first
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("endLine"); // the end of that part, never logged
        QTest::newRow("advertising") << 5 << "download Advertising information fail\n"
                                     << "download Advertising information end\n";
        QTest::newRow("hotkeys") << 8 << "download hotkey fail\n" << "download hotkey end\n";
    }
    void partlyFailedDownloadIsAFailedRow()
    {
        QFETCH(int, failAt);
        QFETCH(QString, line);
        QFETCH(QString, endLine);
        MainWindow w;
        ScaleListModel *model = w.scaleModel();
        setRow(model, 0, Qt::Checked, "127.0.0.4", "shop.txp");
        setRow(model, 1, Qt::Checked, "127.0.0.2", "shop.txp");
        // Only row 0's scale refuses a request. Row 1's scale must still be served in full.
        m_sim->scale("127.0.0.4")->failCall(failAt);
        w.on_actionDownload_plu_triggered();
        ZQtestconnectionDialog *runner = w.batchRunner();
        QVERIFY(waitForBatch(runner, 2, ShopPlus + PluCompanionCalls));
        QCOMPARE(runner->statusIcon(0), QString(kFailed));
        QCOMPARE(runner->statusIcon(1), QString(kDone));
        const QString log = runner->logPlainText();
        // The log is cut at row 1's block, so the failure checks apply to row 0's lines alone.
        const int second = log.indexOf("Serial No:127.0.0.2");
        const QString first = log.left(second);
        QVERIFY2(first.contains(line), qPrintable(first));
        QVERIFY2(!first.contains(endLine), qPrintable(first));
        QVERIFY2(!first.contains("OK!\n"), qPrintable(first));
        QVERIFY(log.mid(second).contains("OK!\n"));
        QCOMPARE(log.count("OK!\n"), 1);
        runner->close();
    }

    // Only an Intel HEX file reaches the scales: any other is refused by
    // the command with a message naming it, and no scale is linked.
    void firmwareFileIsCheckedFirst_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no such file
        QTest::addColumn<QString>("message");    // %1 the file; empty: sent
        QTest::newRow("Intel HEX") << intelHexFile(300, 7) << "";
        QTest::newRow("text named .Hex") << QByteArray("Firmware 2.1 for the shop scales\r\n")
                                         << "The firmware file %1 is not an Intel HEX file: line 1 is not an Intel HEX"
                                            " record";
        QTest::newRow("empty") << QByteArray("") << "The firmware file %1 is empty";
        QTest::newRow("cut short") << intelHexFile(300).left(200)
                                   << "The firmware file %1 is not an Intel HEX file: line 5 is not an Intel HEX record";
        QTest::newRow("no such file") << QByteArray() << "Firmware file not found: %1";
    }
    void firmwareFileIsCheckedFirst()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString file = path("fw.Hex");
        QFile::remove(file);
        if (!content.isNull())
            writeFile(file, content);
        MainWindow w;
        setRow(w.scaleModel(), 0, Qt::Checked, "127.0.0.2");
        setRow(w.scaleModel(), 1, Qt::Checked, "127.0.0.3");
        const int before2 = sessions("127.0.0.2"), before3 = sessions("127.0.0.3");
        const QJsonValue firmwareBefore = m_sim->scale("127.0.0.2")->state().value("firmware");
        // The file dialog is answered with the test's path, and the handler is removed right after
        // the command.
        Prompt::setFileHandler([&](Prompt::FileKind, const QString &, const QString &, const QString &) { return file; });
        w.on_actionFirmware_upgrade_triggered();
        Prompt::setFileHandler({});
        ZQtestconnectionDialog *runner = w.batchRunner();
        // A refused file gives one warning with the file's name. The runner is never shown, no
        // scale is linked, and the scale's firmware stays as it was.
        if (!message.isEmpty()) {
            QCOMPARE(m_warnings, QStringList{message.arg(file)});
            QVERIFY(!runner->isVisible());
            QVERIFY(!runner->isBatchActive());
            QCOMPARE(sessions("127.0.0.2"), before2);
            QCOMPARE(sessions("127.0.0.3"), before3);
            QCOMPARE(m_sim->scale("127.0.0.2")->state().value("firmware"), firmwareBefore);
            // A file that changed after the command looked: each row looks again.
            runner->setJobType(StepFirmwareUpgrade);
            runner->setFirmwareFile(file);
            runner->start();
            QVERIFY(waitForBatch(runner, 2, 0));
            QCOMPARE(sessions("127.0.0.2"), before2);
            QCOMPARE(sessions("127.0.0.3"), before3);
            QCOMPARE(runner->statusIcon(0), QString(kFailed));
            QCOMPARE(runner->statusIcon(1), QString(kFailed));
            const QString log = runner->logPlainText();
            QCOMPARE(log.count("Error: " + message.arg(file) + "\nNothing was sent to this scale\n"), 2);
            runner->close();
            return;
        }
        // For a good file the time limit grows with its size through LinkPace::fileCalls.
        QVERIFY(waitForBatch(runner, 2, LinkPace::fileCalls(content.size())));
        QVERIFY(m_warnings.isEmpty());
        for (const QString scale : {"127.0.0.2", "127.0.0.3"})
            QCOMPARE(m_sim->scale(scale)->state().value("firmware").toObject().value("size").toInt(), content.size());
        QCOMPARE(runner->statusIcon(0), QString(kDone));
        QCOMPARE(runner->statusIcon(1), QString(kDone));
        QCOMPARE(runner->logPlainText().count("Update Firmware end\n"), 2);
        runner->close();
    }

    // Row file names stay inside the work directory: one that leads out of
    // it counts as missing even when the file is there.
    void rowFileOutsideWorkDirIsMissing()
    {
        QVERIFY(QDir(m_dir.path()).mkpath("inner"));
        // The work directory becomes inner for this test alone; init restores the usual one for
        // the next test.
        useConfig("[WJB1000]\nWorkDir=" + path("inner").toLocal8Bit() + "\n");
        MainWindow w;
        setRow(w.scaleModel(), 0, Qt::Checked, "127.0.0.2", "../shop.txp");
        const int before = sessions("127.0.0.2");
        w.on_actionDownload_plu_triggered();
        ZQtestconnectionDialog *runner = w.batchRunner();
        QVERIFY(waitForBatch(runner, 1, 0));
        QVERIFY(m_warnings.isEmpty());
        QCOMPARE(sessions("127.0.0.2"), before);
        QCOMPARE(runner->statusIcon(0), QString(kFailed));
        QVERIFY(runner->logPlainText().contains("Error: PLU file ../shop.txp: it is not in the work directory\n"));
        runner->close();
    }

    void unreadablePluUpdateFileFailsTheRow()
    {
        MainWindow w;
        ScaleListModel *model = w.scaleModel();
        // gone.txp does not exist, while row 1 names the real shop.txp.
        setRow(model, 0, Qt::Checked, "127.0.0.4", QString(), "gone.txp");
        setRow(model, 1, Qt::Checked, "127.0.0.2", QString(), "shop.txp");
        const int before4 = sessions("127.0.0.4");
        w.on_actionUpdate_plu_triggered();
        ZQtestconnectionDialog *runner = w.batchRunner();
        QVERIFY(waitForBatch(runner, 2, ShopPlus));
        QCOMPARE(sessions("127.0.0.4"), before4);
        QCOMPARE(runner->statusIcon(0), QString(kFailed));
        QCOMPARE(runner->statusIcon(1), QString(kDone));
        const QString log = runner->logPlainText();
        QCOMPARE(log.count("Error: PLU update file gone.txp: it does not exist\nNothing was sent to this scale\n"), 1);
        // The error is logged in row 0's turn, before row 1's block begins.
        QVERIFY(log.indexOf("Error: PLU update file") < log.indexOf("Serial No:127.0.0.2"));
        QVERIFY(log.contains("update plu\n"));
        QVERIFY(m_warnings.isEmpty());
        runner->close();
    }

    void downloadAllPreparesChosenFiles()
    {
        writeFile(path("d0.scr"), smallLabel());
        // downloadChoice is a global. It is saved, set to ask only for label D0 and PLUs, and
        // restored once the batch has ended.
        const DownloadChoice saved = downloadChoice;
        downloadChoice = DownloadChoice();
        downloadChoice.labelD0 = true;
        downloadChoice.plu = true;
        MainWindow w;
        ScaleListModel *model = w.scaleModel();
        setRow(model, 0, Qt::Checked, "127.0.0.2", "shop.txp");
        // Only row 0 names a D0 file. Row 1 gets its PLUs but fails, and row 2, without a PLU
        // name, gets nothing.
        model->setData(model->index(0, ScaleListModel::ColLabelD0), QStringLiteral("d0.scr"));
        setRow(model, 1, Qt::Checked, "127.0.0.3", "shop.txp");
        setRow(model, 2, Qt::Checked, "127.0.0.4", ""); // empty PLU name: logged, nothing sent
        const int before4 = sessions("127.0.0.4");
        ZQtestconnectionDialog *runner = w.batchRunner();
        runner->setJobType(StepDownloadAll);
        runner->start();
        QVERIFY(waitForBatch(runner, 3, fullShopDownloadCalls()));
        downloadChoice = saved;

        QVERIFY(m_warnings.isEmpty());
        QCOMPARE(runner->statusIcon(0), QString(kDone));
        // Label D0 was asked for and the row names none: the rest is sent,
        // the row is not marked done.
        QCOMPARE(runner->statusIcon(1), QString(kFailed));
        QCOMPARE(runner->statusIcon(2), QString(kFailed));
        QCOMPARE(sessions("127.0.0.4"), before4);
        const QString log = runner->logPlainText();
        const QString second = log.mid(log.indexOf("Serial No:127.0.0.3"));
        QVERIFY2(second.contains("Error: no label file D0 is named for this scale\n"), qPrintable(second));
        QVERIFY(second.contains("Not everything asked was sent\n"));
        QVERIFY(!second.contains("OK!"));
        QCOMPARE(log.count("OK!\n"), 1);
        QVERIFY(log.contains("Error: no PLU file is named for this scale\nError: no label file D0 is named for this scale\n"
                             "Nothing was sent to this scale\n"));
        // Only the scale whose row names a D0 file gets label D0.
        QVERIFY(m_sim->scale("127.0.0.2")->state().value("labels").toObject().contains("6"));
        QVERIFY(!m_sim->scale("127.0.0.3")->state().value("labels").toObject().contains("6"));
        QCOMPARE(m_sim->scale("127.0.0.3")->state().value("plu").toObject().size(), 5);
        runner->close();
    }

    // "Download data" with the double-byte font made again while HZWORD.FNT
    // cannot be written (a file-size limit stands in for a full disk): the
    // user is told which file and the system's reason, before the download
    // and in its log, the old file stays on disk and reaches no
    // scale, the fonts that were made and the PLUs go out, and every row
    // shows the download as failed.
    void fullDownloadWithFontThatCannotBeMade()
    {
        const QByteArray oldFont = QByteArray(4096, 'o');
        // The old HZWORD.FNT, 4096 'o' bytes, must come through unchanged. 16H16.fnt is removed so
        // that whatever is on disk afterwards was made in this run.
        writeFile(path("HZWORD.FNT"), oldFont);
        QFile::remove(path("16H16.fnt"));
        // The download choice for this run comes from the store: the double-byte font and the
        // PLUs.
        m_config->setValue("ChoiceDownLoad", "Download Double Font", true);
        m_config->setValue("ChoiceDownLoad", "Download Plu", true);
        const QStringList scales{"127.0.0.2", "127.0.0.3"};
        QMap<QString, QByteArray> hzBefore;
        for (const QString &scale : scales)
            hzBefore[scale] = m_sim->scale(scale)->fontBytes(0x07);
        MainWindow w;
        for (int row = 0; row < scales.size(); ++row)
            setRow(w.scaleModel(), row, Qt::Checked, scales.at(row), "shop.txp");

        std::unique_ptr<FileSizeLimit> full;
        QStringList prompts;
        // The regenerate question sets a 40 KiB file-size limit before it is answered Yes. The
        // next prompt lifts the limit, so the limit lasts only while the fonts are made.
        Prompt::setMessageHandler([&](Prompt::Kind, const QString &, const QString &text, QMessageBox::StandardButtons) {
            prompts << text;
            if (text == QLatin1String("Do you want to regenerate the font")) {
                // HZWORD.FNT is 64 KiB; the other double-byte fonts are smaller.
                full = std::make_unique<FileSizeLimit>(40 * 1024);
                return QMessageBox::Yes;
            }
            full.reset();
            return QMessageBox::Ok;
        });
        ZQtestconnectionDialog *runner = w.batchRunner();
        QString log;
        // The runner runs modal here, so the log is copied inside the handler, before the close
        // clears it. The data choice dialog is answered OK.
        ModalDriver driver([&](QDialog *modal) {
            if (auto *choice = qobject_cast<ZQDownloadDataSelectDlg *>(modal))
                choice->findChild<QPushButton *>("OKBtn")->click();
            else if (modal == runner && !runner->isBatchActive() && !runner->linkWorker().isRunning()) {
                log = runner->logPlainText();
                runner->close();
            }
        }, 60000);
        w.on_actionDownload_data_triggered();
        // The limit is lifted even if no later prompt did it, and the default handler is put back.
        full.reset();
        Prompt::setMessageHandler([this](Prompt::Kind, const QString &, const QString &text, QMessageBox::StandardButtons) {
            m_warnings << text;
            return QMessageBox::Ok;
        });
        QVERIFY(!driver.timedOut());

        QCOMPARE(prompts.size(), 2);
        // The system's own text for a file that is too large, which both the prompt and the log
        // must quote.
        const QString tooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));
        QCOMPARE(prompts.at(1), QStringLiteral("The font files HZWORD.FNT could not be made in %1 (%2).\nThey are "
                                               "not sent: the scales keep the fonts they have, and the download "
                                               "shows them as failed.")
                                    .arg(m_dir.path(), tooLarge));
        QFile old(path("HZWORD.FNT"));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), oldFont);
        const QByteArray made16 = [&] {
            QFile f(path("16H16.fnt"));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // 16H16.fnt was made in full, 32 KiB, and each scale received exactly those bytes under
        // code 0x94.
        QCOMPARE(made16.size(), 1024 * 32);
        for (int row = 0; row < scales.size(); ++row) {
            SimScale *scale = m_sim->scale(scales.at(row));
            QCOMPARE(scale->fontBytes(0x07), hzBefore.value(scales.at(row)));
            QCOMPARE(scale->fontBytes(0x94), made16);
            QCOMPARE(scale->state().value("plu").toObject().size(), 5);
            // The rows fail although the PLUs and 16H16 arrived, because one requested font was
            // not sent.
            QCOMPARE(runner->statusIcon(row), QString(kFailed));
        }
        QCOMPARE(log.count("download HZWORD.font fail\n"), 2);
        // The log says why.
        QCOMPARE(log.count(QStringLiteral("Error: The font file %1/HZWORD.FNT could not be made again (%2); it was "
                                          "not sent\n")
                               .arg(m_dir.path(), tooLarge)),
            2);
        QCOMPARE(log.count("download 16H16.font end\n"), 2);
        QVERIFY(!log.contains("OK!"));
        // The list of fonts not made is static. It is emptied here, together with downloadChoice
        // and the font files, so that later tests start without them.
        QCOMPARE(ZQCommucationProcess::unmadeFontFiles(), QStringList{"HZWORD.FNT"});
        ZQCommucationProcess::setUnmadeFontFiles({});
        downloadChoice = DownloadChoice();
        QFile::remove(path("HZWORD.FNT"));
        QFile::remove(path("16H16.fnt"));
    }

    // A row with a file the scale cannot take gets nothing at all: no link,
    // a failed mark, and a log line naming the file and why. The next row is
    // served as usual.
    void unusableFileLeavesTheScaleAlone_data()
    {
        QTest::addColumn<int>("job");
        QTest::addColumn<int>("column");         // the file of the first row that is wrong
        QTest::addColumn<QString>("name");       // its name in the cell
        QTest::addColumn<QByteArray>("content"); // null: no such file; "/": a folder
        QTest::addColumn<QString>("line");
        const int hotkeys = ScaleListModel::ColHotkeyFile, d0 = ScaleListModel::ColLabelD0,
                  d1 = ScaleListModel::ColLabelD1;
        const QByteArray none;
        QTest::newRow("hotkeys, new empty file") << int(StepHotkeys) << hotkeys << "new.key" << QByteArray("")
                                                 << "Error: hotkey file new.key: it is empty";
        // A hotkey file must have 224 lines, each a number: 3 lines, 300 lines or lines of text
        // are all refused.
        QTest::newRow("hotkeys, 3 lines") << int(StepHotkeys) << hotkeys << "short.key"
                                          << QByteArray("101\r\n102\r\n103\r\n")
                                          << "Error: hotkey file short.key: it ends after 3 of 224 lines";
        QTest::newRow("hotkeys, text") << int(StepHotkeys) << hotkeys << "notes.key"
                                       << QByteArray("Apple\r\n").repeated(224)
                                       << "Error: hotkey file notes.key: line 1 is not an LF code";
        QTest::newRow("hotkeys, missing file") << int(StepHotkeys) << hotkeys << "gone.key" << none
                                               << "Error: hotkey file gone.key: it does not exist";
        QTest::newRow("hotkeys, no file named") << int(StepHotkeys) << hotkeys << "" << none
                                                << "Error: no hotkey file is named for this scale";
        QTest::newRow("PLU download, new empty file") << int(StepPluDownload) << int(ScaleListModel::ColPluFile)
                                                      << "new.txp" << QByteArray("")
                                                      << "Error: PLU file new.txp: it holds no PLU";
        QTest::newRow("price update, new empty file") << int(StepPriceUpdate) << int(ScaleListModel::ColPluUpdateFile)
                                                      << "new.txp" << QByteArray("")
                                                      << "Error: PLU update file new.txp: it holds no PLU";
        QTest::newRow("download data, new empty label") << int(StepDownloadAll) << d0 << "new.scr" << QByteArray("")
                                                        << "Error: label file D0 new.scr: it holds no label";
        QTest::newRow("download data, short label") << int(StepDownloadAll) << d0 << "short.scr"
                                                    << QByteArray("BL").append(QByteArray(400, '\0'))
                                                    << "Error: label file D0 short.scr: it holds no label";
        QTest::newRow("download data, XML without label") << int(StepDownloadAll) << d1 << "blank.qlx"
                                                          << QByteArray("<Labels/>")
                                                          << "Error: label file D1 blank.qlx: it holds no label";
        QTest::newRow("download data, unknown label") << int(StepDownloadAll) << d1 << "odd.scr"
                                                      << QByteArray(600, 'x')
                                                      << "Error: label file D1 odd.scr: the file could not be"
                                                         " resolved as a label: it is not a label file: it does not"
                                                         " begin with DL, BL or AL as a .scr label does";
        // A width of 4 dots is half a byte, and the message states the rule the label breaks.
        QTest::newRow("download data, label of no whole byte")
            << int(StepDownloadAll) << d0 << "dot.scr" << smallLabel([](DownLabelComponent &b) { b.width = 4, b.height = 1; })
            << "Error: label file D0 dot.scr: the file could not be resolved as a label: its label of 4 x 1 dots "
               "is not one a scale prints (a width of whole bytes, at most 448 x 1152 dots)";
        // One value of part 1 is set to 99, and the message reports it as a scale font outside
        // 0..17.
        QTest::newRow("download data, record out of range")
            << int(StepDownloadAll) << d1 << "font.scr"
            << smallLabel([](DownLabelComponent &b) { b.parts[1] = TPart {1, 0, 8, 0, 8, 1, 99, 1, 0}; })
            << "Error: label file D1 font.scr: Data field 1 \"Name\": scale font 99 is out of range (0..17).";
        QTest::newRow("download data, missing label") << int(StepDownloadAll) << d0 << "gone.scr" << none
                                                      << "Error: label file D0 gone.scr: it does not exist";
        QTest::newRow("PLU download, a folder of its name") << int(StepPluDownload) << int(ScaleListModel::ColPluFile)
                                                            << "folder.txp" << QByteArray("/")
                                                            << "Error: PLU file folder.txp: it is a folder, not a file";
        QTest::newRow("download data, a folder of the label's name") << int(StepDownloadAll) << d0 << "folder.scr"
                                                                     << QByteArray("/")
                                                                     << "Error: label file D0 folder.scr: it is a folder, not a file";
        QTest::newRow("download data, long hotkey file") << int(StepDownloadAll) << hotkeys << "long.key"
                                                         << QByteArray("101\n").repeated(300)
                                                         << "Error: hotkey file long.key: it has more than 224 lines";
        // Numbers the scale would hold as 0, and a file another program is
        // still writing: the line and the field are named.
        const int pluFile = ScaleListModel::ColPluFile, updateFile = ScaleListModel::ColPluUpdateFile;
        QTest::newRow("PLU download, price with a fraction")
            << int(StepPluDownload) << pluFile << "price.txp"
            << QByteArray("1\tApple\t101\t\t\t1250\r\n2\tPear\t102\t\t\t1.50\r\n")
            << "Error: PLU file price.txp: line 2, field 6 (UnitPrice): \"1.50\" is not a whole number";
        QTest::newRow("PLU download, name in an 8-bit encoding")
            << int(StepPluDownload) << pluFile << "latin.txp"
            << QByteArray("1\tApple\t101\t\t\t1250\r\n2\tCaf\xe9 cr\xe8me\t102\t\t\t300\r\n")
            << "Error: PLU file latin.txp: its line 2 holds the byte E9 at position 6, which is no UTF-8 text; the "
               "program reads text files in the encoding of its locale (UTF-8) and keeps their bytes as they are"
               ": run it under a locale of the file's encoding, or convert the file to UTF-8 (for example with iconv)";
        QTest::newRow("hotkeys, file in an 8-bit encoding")
            << int(StepHotkeys) << hotkeys << "latin.key" << QByteArray("101\r\n\xa0" "102\r\n")
            << "Error: hotkey file latin.key: its line 2 holds the byte A0 at position 1, which is no UTF-8 text; the "
               "program reads text files in the encoding of its locale (UTF-8) and keeps their bytes as they are"
               ": run it under a locale of the file's encoding, or convert the file to UTF-8 (for example with iconv)";
        QTest::newRow("PLU download, letter in the LF code")
            << int(StepPluDownload) << pluFile << "code.txp" << QByteArray("1\tApple\t5O4\t\t\t1250\r\n")
            << "Error: PLU file code.txp: line 1, field 3 (LFCode): \"5O4\" is not a whole number";
        QTest::newRow("PLU download, last line still being written")
            << int(StepPluDownload) << pluFile << "cut.txp" << QByteArray("1\tApple\t101\t\t\t1250\r\n4\tL")
            << "Error: PLU file cut.txp: " + BoundedFile::cutShort(2);
        QTest::newRow("PLU update, line without LF code")
            << int(StepPluUpdate) << updateFile << "nocode.txp" << QByteArray("1\tApple\t101\r\n4\tL\r\n")
            << "Error: PLU update file nocode.txp: line 2, field 3 (LFCode): there is no LF code";
        QTest::newRow("price update, price with a fraction")
            << int(StepPriceUpdate) << updateFile << "price.txp" << QByteArray("1\tApple\t101\t\t\t9.99\r\n")
            << "Error: PLU update file price.txp: line 1, field 6 (UnitPrice): \"9.99\" is not a whole number";
        QTest::newRow("download data, price with a fraction")
            << int(StepDownloadAll) << pluFile << "price.txp" << QByteArray("1\tApple\t101\t\t\t1,50\r\n")
            << "Error: PLU file price.txp: line 1, field 6 (UnitPrice): \"1,50\" is not a whole number";
        // Past the bounds that fit each kind of file.
        QTest::newRow("PLU download, more records than a PLU file holds")
            << int(StepPluDownload) << int(ScaleListModel::ColPluFile) << "many.txp"
            << QByteArray("1\tA\t1\n").repeated(PluTextFile::MaxRecords + 1)
            << "Error: PLU file many.txp: " + BoundedFile::tooManyLines(PluTextFile::MaxRecords);
        // "BL" plus MaxBinaryBytes - 1 bytes makes MaxBinaryBytes + 1 bytes in all, one past the
        // bound.
        QTest::newRow("download data, longer than any binary label")
            << int(StepDownloadAll) << d0 << "long.scr" << "BL" + QByteArray(int(LabelFileLimits::MaxBinaryBytes) - 1, '\0')
            << "Error: label file D0 long.scr: " + BoundedFile::tooManyBytes(LabelFileLimits::MaxBinaryBytes);
        // MaxXmlNodes elements inside the Labels root give MaxXmlNodes + 1 elements in all.
        QTest::newRow("download data, more elements than a label holds")
            << int(StepDownloadAll) << d1 << "many.qlx"
            << "<Labels>" + QByteArray("<x/>").repeated(LabelFileLimits::MaxXmlNodes) + "</Labels>"
            << "Error: label file D1 many.qlx: " + LabelFileLimits::tooManyNodes();
    }
    void unusableFileLeavesTheScaleAlone()
    {
        QFETCH(int, job);
        QFETCH(int, column);
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, line);
        // good.key has 224 lines: key 2 holds code 102 and every other key -1. The hotkey rows
        // check that row 1's scale gets 102 at index 1.
        QByteArray keys;
        for (int k = 1; k <= 224; ++k)
            keys += (k == 2 ? "102" : "-1") + QByteArray("\r\n");
        writeFile(path("good.key"), keys);
        writeFile(path("good.scr"), smallLabel());
        // A file of the same name written by an earlier data row is removed first. Null content
        // then leaves no file at all, and "/" makes a folder.
        if (!name.isEmpty())
            QFile::remove(path(name));
        if (content == "/")
            QVERIFY(QDir().mkpath(path(name)));
        else if (!content.isNull())
            writeFile(path(name), content);
        const DownloadChoice saved = downloadChoice;
        downloadChoice = DownloadChoice();
        // PLUs and both labels are asked for, so a download-data row reaches the wrong file
        // whichever column it is in.
        downloadChoice.plu = downloadChoice.labelD0 = downloadChoice.labelD1 = true;

        MainWindow w;
        ScaleListModel *model = w.scaleModel();
        for (int row : {0, 1}) {
            // Both rows start with good files: shop.txp in both PLU columns and good.scr for both
            // labels.
            setRow(model, row, Qt::Checked, row == 0 ? "127.0.0.4" : "127.0.0.2", "shop.txp", "shop.txp");
            for (int c : {int(ScaleListModel::ColLabelD0), int(ScaleListModel::ColLabelD1)})
                model->setData(model->index(row, c), QStringLiteral("good.scr"));
            // Download data builds the hotkeys from the PLUs unless the row names a file.
            if (job != StepDownloadAll)
                model->setData(model->index(row, ScaleListModel::ColHotkeyFile), QStringLiteral("good.key"));
        }
        // Then only row 0's one column gets the wrong name.
        model->setData(model->index(0, column), name);
        const QJsonObject before = m_sim->scale("127.0.0.4")->state();
        const int served = sessions("127.0.0.2");
        ZQtestconnectionDialog *runner = w.batchRunner();
        runner->setJobType(job);
        runner->start();
        QVERIFY(waitForBatch(runner, 2, fullShopDownloadCalls()));
        downloadChoice = saved;

        // Not even linked: the scale holds what it held.
        const QJsonObject after = m_sim->scale("127.0.0.4")->state();
        // Row 0's scale has no new session, and its hotkeys, PLUs, prices and labels are as they
        // were.
        QCOMPARE(after.value("sessions"), before.value("sessions"));
        for (const char *held : {"hotkeys", "plu", "prices", "labels"})
            QCOMPARE(after.value(held), before.value(held));
        QCOMPARE(runner->statusIcon(0), QString(kFailed));
        QCOMPARE(sessions("127.0.0.2"), served + 1);
        QCOMPARE(runner->statusIcon(1), QString(kDone));
        if (job == StepHotkeys)
            QCOMPARE(m_sim->scale("127.0.0.2")->state().value("hotkeys").toArray().at(1).toInt(), 102);
        const QString log = runner->logPlainText();
        const int second = log.indexOf("Serial No:127.0.0.2");
        const QString first = log.left(second);
        QVERIFY2(first.contains("Serial No:127.0.0.4\nStart At:"), qPrintable(first));
        QVERIFY2(first.contains(line + "\nNothing was sent to this scale\n"), qPrintable(first));
        // Exactly one error and no connect line: the file is judged before any link is made.
        QCOMPARE(first.count("Error:"), 1);
        QVERIFY(!first.contains("connect..."));
        QVERIFY(log.mid(second).contains("OK!\n"));
        QVERIFY(m_warnings.isEmpty());
        runner->close();
    }

    // A PLU file another program writes while its scale's turn comes is
    // never sent half written: read again once it is still, or refused
    // with the row failed and nothing linked while it keeps changing.
    void pluFileChangingWhileRead_data()
    {
        QTest::addColumn<int>("changes"); // reads during which the file grows
        QTest::addColumn<bool>("sent");
        QTest::newRow("once, while read ahead") << 1 << true;
        QTest::newRow("at every read") << 1000 << false;
    }
    void pluFileChangingWhileRead()
    {
        QFETCH(int, changes);
        QFETCH(bool, sent);
        // Static so that the captureless hook can reach them. They hold the growing file's path
        // and how many more reads will grow it.
        static QString growing;
        static int left;
        growing = path("growing.txp");
        left = changes;
        writeFile(growing, "1\tApple\t101\t\t\t1250\r\n");
        // Each read of growing.txp appends one more line while left is above 0. With 1, only the
        // first read sees a change, and a later read finds the file still. With 1000, the file
        // changes at every read.
        BoundedFile::setReadHook([](const QString &file) {
            QFile f(file);
            if (file == growing && left > 0 && f.open(QIODevice::Append)) {
                --left;
                f.write("2\tPear\t102\t\t\t300\r\n");
            }
        });
        MainWindow w;
        setRow(w.scaleModel(), 0, Qt::Checked, "127.0.0.4", "growing.txp");
        const QJsonObject before = m_sim->scale("127.0.0.4")->state();
        w.on_actionDownload_plu_triggered();
        ZQtestconnectionDialog *runner = w.batchRunner();
        const bool ended = waitForBatch(runner, 1, 2 + PluCompanionCalls);
        // The hook is removed before anything is checked, so a failed check does not leave it in
        // place for later tests.
        BoundedFile::setReadHook(nullptr);
        QVERIFY(ended);
        const QString log = runner->logPlainText();
        const QJsonObject plus = m_sim->scale("127.0.0.4")->state().value("plu").toObject();
        if (sent) {
            QVERIFY2(log.contains("OK!\n"), qPrintable(log));
            QCOMPARE(runner->statusIcon(0), QString(kDone));
            // Cleared first, then the file as it was once still.
            QCOMPARE(plus.size(), 2);
            QVERIFY(plus.contains("102"));
        } else {
            QVERIFY2(log.contains("Error: PLU file growing.txp: " + BoundedFile::changedWhileRead()
                         + "\nNothing was sent to this scale\n"),
                qPrintable(log));
            QCOMPARE(runner->statusIcon(0), QString(kFailed));
            QCOMPARE(sessions("127.0.0.4"), before.value("sessions").toInt());
            QCOMPARE(plus, before.value("plu").toObject());
        }
        runner->close();
    }

    // A message or advertising file past its bound, or one that is there
    // but cannot be read, is logged and not sent; the PLUs go out and the
    // row says not everything asked was sent.
    void companionsNotRead_data()
    {
        QTest::addColumn<QByteArray>("messages"); // null: a folder in its place
        QTest::addColumn<QByteArray>("ads");
        QTest::addColumn<QString>("messageWhy");
        QTest::addColumn<QString>("adWhy");
        // MaxMessages * 16 + 2 message lines are one past the MaxMessages * 16 + 1 named as the
        // bound. MaxAdLines + 1 advertising lines are one past theirs.
        QTest::newRow("past their bounds") << QByteArray("m\r\n").repeated(ScaleTextFiles::MaxMessages * 16 + 2)
                                           << QByteArray("ad\r\n").repeated(ScaleTextFiles::MaxAdLines + 1)
                                           << BoundedFile::tooManyLines(ScaleTextFiles::MaxMessages * 16 + 1)
                                           << BoundedFile::tooManyLines(ScaleTextFiles::MaxAdLines);
        QTest::newRow("folders in their place") << QByteArray() << QByteArray() << "it is a folder, not a file"
                                                << "it is a folder, not a file";
        // Written in an 8-bit encoding: nothing of them reaches the scale
        // with its letters replaced.
        QTest::newRow("in an 8-bit encoding")
            << "Gr\xfc\xdf Gott\r\n" + QByteArray("m\r\n").repeated(15) << QByteArray("Welcome\r\nCaf\xe9\r\n")
            << LocalText::undecodable(1, 3, '\xfc') << LocalText::undecodable(2, 4, '\xe9');
    }
    void companionsNotRead()
    {
        QFETCH(QByteArray, messages);
        QFETCH(QByteArray, ads);
        QFETCH(QString, messageWhy);
        QFETCH(QString, adWhy);
        const bool folders = messages.isNull();
        // big.txp is a copy of shop.txp, so its companion files are big.MSG and big.Info.
        writeFile(path("big.txp"), readAll(path("shop.txp")));
        // Both a file and a folder of each name are removed, so any data row can follow any other.
        for (const char *name : {"big.MSG", "big.Info"}) {
            QFile::remove(path(name));
            QDir(path(name)).removeRecursively();
        }
        if (folders) {
            QVERIFY(QDir(m_dir.path()).mkdir("big.MSG"));
            QVERIFY(QDir(m_dir.path()).mkdir("big.Info"));
        } else {
            writeFile(path("big.MSG"), messages);
            writeFile(path("big.Info"), ads);
        }
        MainWindow w;
        setRow(w.scaleModel(), 0, Qt::Checked, "127.0.0.3", "big.txp");
        w.on_actionDownload_plu_triggered();
        ZQtestconnectionDialog *runner = w.batchRunner();
        QVERIFY(waitForBatch(runner, 1, ShopPlus + PluCompanionCalls));
        const QString log = runner->logPlainText();
        QVERIFY2(log.contains("Error: big.MSG: " + messageWhy + "\n"), qPrintable(log));
        QVERIFY(log.contains("Error: big.Info: " + adWhy + "\n"));
        QVERIFY(log.contains("Not everything asked was sent\n"));
        QCOMPARE(runner->statusIcon(0), QString(kFailed));
        const QJsonObject state = m_sim->scale("127.0.0.3")->state();
        QCOMPARE(state.value("plu").toObject().size(), 5);
        // No message reached the scale in any of the rows.
        QVERIFY(state.value("messages").toObject().isEmpty());
        QVERIFY(m_warnings.isEmpty());
        runner->close();
    }

    // With key overrides in use, a hotkey table whose overrides cannot be
    // read (another program holds the sales database's lock) is not the one
    // meant: the row is refused with the reason and its scale not linked,
    // whether the table comes from a hotkey file or from the PLUs.
    void hotkeyOverridesNotRead_data()
    {
        QTest::addColumn<int>("job");
        QTest::addColumn<QString>("file");
        QTest::newRow("hotkey download") << int(StepHotkeys) << "hotkey file seed.key";
        QTest::newRow("PLU download") << int(StepPluDownload) << "PLU file shop.txp";
        QTest::newRow("download data") << int(StepDownloadAll) << "PLU file shop.txp";
    }
    void hotkeyOverridesNotRead()
    {
        QFETCH(int, job);
        QFETCH(QString, file);
        // For this test the store also turns on the Function group's flag for key overrides.
        useConfig("[WJB1000]\nWorkDir=" + m_dir.path().toLocal8Bit() + "\n[Function]\nisShowCusHotKeyFun=true\n");
        QByteArray keys;
        // seed.key: key 7 holds code 105 and every other key -1.
        for (int k = 1; k <= 224; ++k)
            keys += QByteArray::number(k == 7 ? 105 : -1) + "\n";
        writeFile(path("seed.key"), keys);
        const DownloadChoice saved = downloadChoice;
        downloadChoice = DownloadChoice();
        downloadChoice.plu = true;
        MainWindow w;
        setRow(w.scaleModel(), 0, Qt::Checked, "127.0.0.4", "shop.txp");
        if (job == StepHotkeys)
            w.scaleModel()->setData(w.scaleModel()->index(0, ScaleListModel::ColHotkeyFile), QStringLiteral("seed.key"));
        const QJsonObject before = m_sim->scale("127.0.0.4")->state();
        QString log;
        {
            // The sales database stays held for this block. The batch runs and ends inside it, and
            // the hold is let go when held is destroyed.
            const HeldDatabase held(w.database());
            QVERIFY(held.isHeld());
            ZQtestconnectionDialog *runner = w.batchRunner();
            runner->setJobType(job);
            runner->start();
            QVERIFY(waitForBatch(runner, 1, fullShopDownloadCalls()));
            log = runner->logPlainText();
            QCOMPARE(runner->statusIcon(0), QString(kFailed));
            runner->close();
        }
        downloadChoice = saved;
        QVERIFY2(log.contains("Error: " + file + ": the key overrides of the sales database were not read: The sales "
                              "database " + QDir::toNativeSeparators(w.database().databaseName())
                     + " could not be read: database is locked\nNothing was sent to this scale\n"),
            qPrintable(log));
        // The scale's whole emulated state equals what it was before: no link and no change.
        QCOMPARE(m_sim->scale("127.0.0.4")->state(), before);
    }

    // A hotkey table without one key clears the scale's hotkeys: it goes out
    // only when the user says so, asked with the file and the scale named.
    void hotkeyTableWithoutKeysIsAsked_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("No") << int(QMessageBox::No);
        QTest::newRow("Yes") << int(QMessageBox::Yes);
    }
    void hotkeyTableWithoutKeysIsAsked()
    {
        QFETCH(int, answer);
        // 200 lines of -1 and 24 of 0, so no line assigns a key.
        writeFile(path("cleared.key"), QByteArray("-1\r\n").repeated(200) + QByteArray("0\r\n").repeated(24));
        QByteArray keys;
        for (int k = 1; k <= 224; ++k)
            keys += QByteArray::number(k == 7 ? 105 : -1) + "\n";
        writeFile(path("seed.key"), keys);
        MainWindow w;
        ScaleListModel *model = w.scaleModel();
        setRow(model, 0, Qt::Checked, "127.0.0.4");
        model->setData(model->index(0, ScaleListModel::ColHotkeyFile), QStringLiteral("seed.key"));
        // A first download of seed.key gives the scale key 7 = 105, so that a later clearing
        // shows.
        w.on_actionDownload_hotkey_triggered();
        ZQtestconnectionDialog *runner = w.batchRunner();
        QVERIFY(waitForBatch(runner, 1, 1));
        runner->close();
        QCOMPARE(m_sim->scale("127.0.0.4")->state().value("hotkeys").toArray().at(6).toInt(), 105);

        QStringList questions;
        // Questions are collected separately and answered with the row's answer. Other prompts
        // still go to m_warnings.
        Prompt::setMessageHandler([&](Prompt::Kind kind, const QString &, const QString &text, QMessageBox::StandardButtons) {
            if (kind == Prompt::Question)
                questions << text;
            else
                m_warnings << text;
            return QMessageBox::StandardButton(answer);
        });
        model->setData(model->index(0, ScaleListModel::ColHotkeyFile), QStringLiteral("cleared.key"));
        const int before = sessions("127.0.0.4");
        w.on_actionDownload_hotkey_triggered();
        QVERIFY(waitForBatch(runner, 1, 1));
        Prompt::setMessageHandler([this](Prompt::Kind, const QString &, const QString &text, QMessageBox::StandardButtons) {
            m_warnings << text;
            return QMessageBox::Ok;
        });
        QCOMPARE(questions, QStringList{"The hotkey file cleared.key assigns no key. Sending it clears every hotkey of"
                                        " the scale Scale 0 (127.0.0.4). Send it?"});
        QVERIFY(m_warnings.isEmpty());
        const QJsonArray held = m_sim->scale("127.0.0.4")->state().value("hotkeys").toArray();
        const QString log = runner->logPlainText();
        if (answer == QMessageBox::Yes) {
            // Yes: the seventh key now holds 0.
            QCOMPARE(held.at(6).toInt(), 0);
            QCOMPARE(runner->statusIcon(0), QString(kDone));
            QVERIFY(log.contains("download hotkey end\n"));
        } else {
            // No: the scale is not linked, and its seventh key keeps 105.
            QCOMPARE(sessions("127.0.0.4"), before);
            QCOMPARE(held.at(6).toInt(), 105);
            QCOMPARE(runner->statusIcon(0), QString(kFailed));
            QVERIFY2(log.contains("Error: hotkey file cleared.key: it assigns no key, and clearing the scale's hotkeys"
                                  " was not confirmed\nNothing was sent to this scale\n"),
                qPrintable(log));
        }
        runner->close();
    }

    void uploadSales_data()
    {
        QTest::addColumn<bool>("gst");
        QTest::newRow("plain") << false;
        QTest::newRow("GST") << true;
    }
    void uploadSales()
    {
        QFETCH(bool, gst);
        // The GST row writes a CompanyID, the plain row an empty one; the rest of the store is as
        // init has it.
        useConfig("[WJB1000]\nWorkDir=" + m_dir.path().toLocal8Bit() + "\nPosition=2\n[Version]\nCompanyID="
            + (gst ? "orvande" : "") + "\n");
        // Records for departments 1 and 2, each with two rates, then 20 bytes of 1. Department 3
        // has no record.
        writeFile(path("DeptSet.dat"), deptRecord(1, 0.09, 0.025) + deptRecord(2, 0.05, 0.05) + QByteArray(20, '\1'));
        QList<QJsonObject> first = SimScale::demoSales(200);
        // A 201st record with LF code 990000 and GST amounts. In the GST layout it becomes the one
        // SalesMaster row; in the plain layout it is one more Sales row, which gives 351 rows
        // against 350.
        first << QJsonObject{{"LFCode", 990000}, {"SerialNum", 57}, {"SaleTime", "20260105093000"},
            {"TotalPrice", 21.5}, {"CGSTMoney", 1.25}, {"SGSTMoney", 0.5}, {"GstRounding", 0.01}, {"Weight", 1.5}};
        m_sim->scale("127.0.0.2")->setSalesRecords(first);
        m_sim->scale("ttyZQ1")->setSalesRecords(SimScale::demoSales(150));

        MainWindow w;
        clearSales(w);
        ScaleListModel *model = w.scaleModel();
        setRow(model, 0, Qt::Checked, "127.0.0.2");
        setRow(model, 1, Qt::Checked, "ttyZQ1/9600");
        w.on_actionUpload_sales_records_triggered();
        ZQtestconnectionDialog *runner = w.batchRunner();
        qint64 stall = 0;
        // A limit of 200 calls per scale. The measured stall is kept for the check below.
        QVERIFY(waitForBatch(runner, 2, 200, &stall));
        // Stored off the GUI thread: the window never waits on the database.
        QVERIFY2(stall < 1000, qPrintable(QString::number(stall)));
        // Closed after the upload; the next user opens it and sees every row.
        QVERIFY(!w.database().isOpen());
        QCOMPARE(runner->statusIcon(0), QString(kDone));
        QCOMPARE(runner->statusIcon(1), QString(kDone));
        const QString log = runner->logPlainText();
        QVERIFY(!log.contains("Error"));
        QVERIFY(log.contains("upload Transaction information\n"));
        QVERIFY(log.contains("(201/201)\nupload Transaction information end\n"));
        QVERIFY(log.contains("(150/150)\nupload Transaction information end\n"));

        // In the plain layout the ticket total is a sales row like any other.
        QCOMPARE(countRows(w, "Sales"), gst ? 350 : 351);
        QCOMPARE(countRows(w, "SalesMaster"), gst ? 1 : 0);

        SalesDatabase::openIfClosed(w.database());
        QSqlQuery q(w.database());
        // Arrival order: the first scale's records, then the second's.
        QVERIFY(q.exec("select ScaleId, SerialNum, TickNo from Sales order by ID"));
        QStringList order;
        while (q.next())
            order << q.value(0).toString() + '#' + q.value(2).toString().right(3);
        // The last three characters of TickNo: GST ticket numbers are zero-padded, so the first
        // ends in "001", while the plain one is "1".
        QCOMPARE(order.first(), QStringLiteral("127.0.0.2#") + (gst ? "001" : "1"));
        QCOMPARE(order.at(199), QStringLiteral("127.0.0.2#200"));
        QCOMPARE(order.at(gst ? 200 : 201), QStringLiteral("ttyZQ1/9600#") + (gst ? "001" : "1"));

        // The first record: unit price 1250 at two decimals, weight 0.25, department 1.
        QVERIFY(q.exec("select * from Sales where ScaleId='127.0.0.2' order by ID limit 1") && q.next());
        const QSqlRecord r = q.record();
        QCOMPARE(r.value("User").toInt(), 1);
        QCOMPARE(r.value("Lfcode").toInt(), 1001);
        QCOMPARE(r.value("PluName").toString(), QStringLiteral("Article 1001"));
        QCOMPARE(r.value("UnitPrice").toDouble(), 12.5);
        QCOMPARE(r.value("WeightUnit").toInt(), 4);
        QCOMPARE(r.value("Weight").toDouble(), 0.25);
        // 3.13 is 12.5 x 0.25 = 3.125 at two decimals.
        QCOMPARE(r.value("TotalPrice").toDouble(), 3.13);
        QCOMPARE(r.value("Saletime").toString(), QStringLiteral("2026-01-05 09:00:00"));
        QCOMPARE(r.value("Clerk").toInt(), 1);
        QCOMPARE(r.value("quantity").toInt(), 1);
        if (gst) {
            QVERIFY(r.value("OnlineTime").isNull());
            // The 14-digit sale time followed by the serial number padded to five digits: serial 1
            // gives 00001.
            QCOMPARE(r.value("TickNo").toString(), QStringLiteral("2026010509000000001"));
            QCOMPARE(r.value("DeptId").toInt(), 1);
            QCOMPARE(r.value("CGST").toDouble(), 0.09);
            // 0.28 and 0.08 are department 1's rates, 0.09 and 0.025, applied to a total of about
            // 3.13 at two decimals.
            QCOMPARE(r.value("CGSTMoney").toDouble(), 0.28);
            QCOMPARE(r.value("SGST").toDouble(), 0.025);
            QCOMPARE(r.value("SGSTMoney").toDouble(), 0.08);
            QCOMPARE(r.value("SerialNum").toInt(), 1);
        } else {
            QCOMPARE(r.value("OnlineTime").toString(), QStringLiteral("2026-01-05 09:00:00"));
            QCOMPARE(r.value("TickNo").toString(), QStringLiteral("1"));
            QVERIFY(r.value("CGST").isNull());
        }
        if (gst) {
            // Department 3 is not in DeptSet.dat: zero rates, not another department's.
            QVERIFY(q.exec("select CGST, SGSTMoney from Sales where DeptId=3 limit 1") && q.next());
            QCOMPARE(q.value(0).toDouble(), 0.0);
            QCOMPARE(q.value(1).toDouble(), 0.0);
            QVERIFY(q.exec("select ScaleIp, TickNo, Saletime, TotalMoney, CGSTMoney, SGSTMoney, RoundingMoney, Weight"
                           " from SalesMaster") && q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("127.0.0.2"));
            // The same pattern for the ticket total: its sale time, then serial 57 as 00057.
            QCOMPARE(q.value(1).toString(), QStringLiteral("2026010509300000057"));
            QCOMPARE(q.value(2).toString(), QStringLiteral("2026-01-05 09:30:00"));
            QCOMPARE(q.value(3).toDouble(), 21.5);
            QCOMPARE(q.value(4).toDouble(), 1.25);
            QCOMPARE(q.value(5).toDouble(), 0.5);
            QCOMPARE(q.value(6).toDouble(), 0.01);
            QCOMPARE(q.value(7).toDouble(), 1.5);
        }
        q = QSqlQuery();
        w.database().close();
        runner->close();
        QFile::remove(path("DeptSet.dat"));
    }

    void nonJsonRecordStoresScaleIdOnly()
    {
        MainWindow w;
        clearSales(w);
        w.setCurrentScaleId("127.0.0.2");
        ZqSaleRecordCallback callback = ZQCommucationProcess::saleRecordCallback();
        // The callback is called from a thread of its own. QTRY_COMPARE then waits until the row
        // has been stored.
        std::thread worker([callback] { callback("not a {json", 1, 1); });
        worker.join();
        QTRY_COMPARE(countRows(w, "Sales"), 1);
        SalesDatabase::openIfClosed(w.database());
        QSqlQuery q(w.database());
        QVERIFY(q.exec("select ScaleId, Lfcode, PluName, UnitPrice, Saletime, TickNo from Sales") && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("127.0.0.2"));
        // Every field except ScaleId comes out empty or zero; TickNo holds the text "0".
        QCOMPARE(q.value(1).toInt(), 0);
        QCOMPARE(q.value(2).toString(), QString());
        QCOMPARE(q.value(3).toDouble(), 0.0);
        QCOMPARE(q.value(4).toString(), QString());
        QCOMPARE(q.value(5).toString(), QStringLiteral("0"));
        q = QSqlQuery();
        w.database().close();
    }

    // A scale that claims more records than a scale holds would keep an
    // upload going for ever: it stops at once and the log says why.
    void salesClaimPastTheBoundStops()
    {
        SimScale *scale = m_sim->scale("127.0.0.2");
        scale->setSalesRecords(SimScale::demoSales(5));
        // The scale holds 5 records but claims INT_MAX. The claim is undone before the result is
        // checked, so a failed wait does not leave it in place.
        scale->setClaimedSalesCount(INT_MAX);
        MainWindow w;
        setRow(w.scaleModel(), 0, Qt::Checked, "127.0.0.2");
        w.on_actionUpload_sales_records_triggered();
        ZQtestconnectionDialog *runner = w.batchRunner();
        const bool ended = waitForBatch(runner, 1, 5);
        scale->setClaimedSalesCount(-1);
        QVERIFY(ended);
        const QString log = runner->logPlainText();
        QVERIFY2(log.contains(QStringLiteral("Error: The scale claims more sales records than a scale holds (at most %1)")
                                  .arg(ZQSCALE_MAX_SALE_RECORDS)),
            qPrintable(log));
        // Nothing was counted or stored: 0 of 0.
        QVERIFY(log.contains("Stored 0 of 0 sales records\n"));
        QCOMPARE(runner->statusIcon(0), QString(kFailed));
        runner->close();
    }

    void failedDatabaseOpenIsLogged()
    {
        m_sim->scale("127.0.0.2")->setSalesRecords(SimScale::demoSales(5));
        MainWindow w;
        const QString dbName = w.database().databaseName();
        // The database is pointed at a path whose folders do not exist, so it cannot open. The old
        // name is put back at the end.
        w.database().close();
        w.database().setDatabaseName(path("no/such/dir/WJB1000.db"));
        setRow(w.scaleModel(), 0, Qt::Checked, "127.0.0.2");
        w.on_actionUpload_sales_records_triggered();
        ZQtestconnectionDialog *runner = w.batchRunner();
        QVERIFY(waitForBatch(runner, 1, 5));
        const QString log = runner->logPlainText();
        QCOMPARE(log.count("Error: the sales database cannot be opened"), 1);
        // Nothing stored is no success.
        QVERIFY(log.contains("Stored 0 of 5 sales records\n"));
        QVERIFY(!log.contains("upload Transaction information end"));
        QCOMPARE(runner->statusIcon(0), QString(kFailed));
        runner->close();
        w.database().setDatabaseName(dbName);
    }

    // A record that arrives outside an upload and that the database does not
    // take is reported once with the reason; a record it takes logs nothing.
    void storeSaleOutsideUpload_data()
    {
        QTest::addColumn<bool>("gst");
        QTest::addColumn<int>("lfcode");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("plain, stored") << false << 101 << "" << "";
        QTest::newRow("plain, read-only file") << false << 101 << "readonly" << "readonly database";
        QTest::newRow("GST, stored") << true << 101 << "" << "";
        QTest::newRow("GST, no Sales table") << true << 101 << "no table" << "no such table: Sales";
        QTest::newRow("GST ticket total, read-only file") << true << 990000 << "readonly" << "readonly database";
    }
    void storeSaleOutsideUpload()
    {
        QFETCH(bool, gst);
        QFETCH(int, lfcode);
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        useConfig("[WJB1000]\nWorkDir=" + m_dir.path().toLocal8Bit() + "\n[Version]\nCompanyID="
            + (gst ? "orvande" : "") + "\n");
        const QString file = path("store.db");
        QFile::remove(file);
        {
            // A new store.db, with the full schema, or for the no-table row with only a table
            // named Other.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "store");
            db.setDatabaseName(file);
            QVERIFY(db.open());
            if (fault == "no table")
                QVERIFY(QSqlQuery(db).exec("create table Other(x)"));
            else
                SalesDatabase::createSchema(db);
            db.close();
        }
        QSqlDatabase::removeDatabase("store");

        MainWindow w;
        const QString dbName = w.database().databaseName();
        w.database().close();
        w.database().setDatabaseName(file);
        // The read-only open option for the readonly rows. It is cleared again after the two
        // stores.
        if (fault == "readonly")
            w.database().setConnectOptions("QSQLITE_OPEN_READONLY");
        const SaleRecord record = SaleRecord::fromJson(QStringLiteral(
            R"({"LFCode":%1,"PluName":"Apple","TotalPrice":2.5,"SaleTime":"20260105093000","SerialNum":7})")
                                                           .arg(lfcode)
                                                           .toUtf8(),
            "127.0.0.2", 2);
        // The record is stored twice: a failure must be reported once, not once per record, and a
        // success must leave two rows.
        w.storeSale(record);
        w.storeSale(record);
        w.database().close();
        w.database().setConnectOptions(QString());
        w.database().setDatabaseName(dbName);

        const QString log = w.batchRunner()->logPlainText();
        const QString table = lfcode == 990000 ? "SalesMaster" : "Sales";
        if (fault.isEmpty()) {
            QVERIFY2(!log.contains("Error"), qPrintable(log));
            QCOMPARE(countRowsIn(file, table), 2);
        } else {
            QCOMPARE(log.count("Error: a sale record could not be stored in the sales database"), 1);
            QVERIFY2(log.contains(QRegularExpression(
                         "Error: a sale record could not be stored in the sales database \\([^\\n]*" + reason)),
                qPrintable(log));
            QVERIFY(!log.contains("cannot be opened"));
            // -1 where no Sales table exists, 0 where the read-only file took nothing.
            QCOMPARE(countRowsIn(file, table), fault == "no table" ? -1 : 0);
        }
    }

    // A database that takes no record: the log says how many of how many
    // were stored and why, the row fails, and the window keeps turning.
    void uploadNotStored_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("damaged file") << "damaged" << "file is not a database";
        QTest::newRow("locked by another connection") << "locked" << "database is locked";
        // A file-size limit stands in for a full disk; SQLite names it either way.
        QTest::newRow("disk full") << "full" << "database or disk is full|disk I/O error";
    }
    void uploadNotStored()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        const int records = 300;
        m_sim->scale("127.0.0.2")->setSalesRecords(SimScale::demoSales(records));
        const QString file = path("fault.db");
        QFile::remove(file);
        QFile::remove(file + "-journal");
        if (fault == "damaged") {
            // 16 KiB of one repeated byte, which SQLite does not open as a database.
            writeFile(file, QByteArray(16384, '\x5A'));
        } else {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fault");
            db.setDatabaseName(file);
            QVERIFY(db.open());
            SalesDatabase::createSchema(db);
            db.close();
        }
        QSqlDatabase::removeDatabase("fault");
        QSqlDatabase locker;
        if (fault == "locked") {
            locker = QSqlDatabase::addDatabase("QSQLITE", "locker");
            locker.setDatabaseName(file);
            QVERIFY(locker.open());
            // An exclusive transaction on a second connection keeps the file locked for the whole
            // upload.
            QVERIFY(QSqlQuery(locker).exec("begin exclusive"));
        }
        struct rlimit oldLimit {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
        if (fault == "full") {
            // SIGXFSZ is ignored, so passing the limit makes the write fail instead of ending the
            // process. The limit lets the file grow by only 1024 bytes.
            std::signal(SIGXFSZ, SIG_IGN);
            struct rlimit limit = oldLimit;
            limit.rlim_cur = rlim_t(QFileInfo(file).size() + 1024);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        }

        MainWindow w;
        const QString dbName = w.database().databaseName();
        w.database().close();
        w.database().setDatabaseName(file);
        setRow(w.scaleModel(), 0, Qt::Checked, "127.0.0.2");
        w.on_actionUpload_sales_records_triggered();
        ZQtestconnectionDialog *runner = w.batchRunner();
        qint64 stall = 0;
        const bool ended = waitForBatch(runner, 1, records, &stall);
        // The limit and the lock are both lifted before any check, so a failed check leaves
        // neither in place.
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        if (locker.isValid()) {
            QSqlQuery(locker).exec("rollback");
            locker.close();
            locker = QSqlDatabase();
        }
        QSqlDatabase::removeDatabase("locker");
        QVERIFY(ended);
        QVERIFY2(stall < 1000, qPrintable(QString::number(stall)));

        const QString log = runner->logPlainText();
        // The damaged file cannot be counted, so 0 is taken as stored.
        const int stored = fault == "damaged" ? 0 : countRowsIn(file);
        QVERIFY(stored < records);
        // reason is used as part of the pattern, so the disk-full row's "a|b" accepts either
        // SQLite text.
        QVERIFY2(log.contains(QRegularExpression("Error: the sales database cannot store them \\((" + reason + ")")),
            qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("Stored %1 of %2 sales records\n").arg(stored).arg(records)));
        QVERIFY(!log.contains("upload Transaction information end"));
        QCOMPARE(runner->statusIcon(0), QString(kFailed));
        runner->close();
        w.database().setDatabaseName(dbName);
    }

    // Closing the runner breaks the upload as Cancel does: what arrived
    // before is stored, and the message that names the scale counts it.
    void closingMidUpload_data()
    {
        QTest::addColumn<bool>("cancelButton");
        QTest::newRow("window closed") << false;
        QTest::newRow("cancel button") << true;
    }
    void closingMidUpload()
    {
        QFETCH(bool, cancelButton);
        const int records = 80;
        SimScale *scale = m_sim->scale("127.0.0.3");
        scale->setSalesRecords(SimScale::demoSales(records));
        // Each answer is delayed, so the upload is still going when the run is broken.
        scale->setDelay(40);
        const int sentBefore = scale->state().value("salesSent").toInt();
        MainWindow w;
        w.show();
        clearSales(w);
        setRow(w.scaleModel(), 0, Qt::Checked, "127.0.0.3");
        w.on_actionUpload_sales_records_triggered();
        ZQtestconnectionDialog *runner = w.batchRunner();
        // The run is broken only after at least ten records were sent.
        QTRY_VERIFY_WITH_TIMEOUT(scale->state().value("salesSent").toInt() - sentBefore >= 10, LinkPace::jobMs(10));
        if (cancelButton)
            runner->findChild<QToolButton *>("toolButton")->click();
        else
            runner->close();
        // The worker has already stopped when the click or the close returns.
        QVERIFY(!runner->linkWorker().isRunning());
        QTest::qWait(100);
        scale->setDelay(0);
        const int stored = countRows(w, "Sales");
        const int sent = scale->state().value("salesSent").toInt() - sentBefore;
        // A record the scale sent as the link broke never reached the manager.
        QVERIFY2((sent == stored || sent == stored + 1) && stored > 0 && stored < records,
            qPrintable(QStringLiteral("sent %1, stored %2").arg(sent).arg(stored)));
        // One warning, naming the row and giving the received count and the stored count as the
        // same number.
        QCOMPARE(m_warnings.size(), 1);
        QVERIFY2(m_warnings.at(0).contains(QStringLiteral("row 1: Dept 0, Scale 0 (127.0.0.3), cut short: %1 sales "
                                                          "records received, %1 of them stored").arg(stored)),
            qPrintable(m_warnings.at(0)));
        // The log went with the window; nothing of the broken run comes after.
        QVERIFY(runner->logPlainText().isEmpty());
    }

    // Cancel mid-batch breaks the held call, serves no further scale, and
    // leaves nothing of the broken run for the next one.
    void cancelMidBatch()
    {
        MainWindow w;
        w.show();
        ScaleListModel *model = w.scaleModel();
        setRow(model, 0, Qt::Checked, "127.0.0.2", "shop.txp");
        setRow(model, 1, Qt::Checked, "127.0.0.3", "shop.txp");
        const int before3 = sessions("127.0.0.3");
        // Scale .2 keeps its answer, so the batch is stuck on row 0 when Cancel is pressed.
        m_sim->scale("127.0.0.2")->setHold(true);
        w.on_actionDownload_plu_triggered();
        ZQtestconnectionDialog *runner = w.batchRunner();
        // The link and its first request, held.
        QTRY_VERIFY_WITH_TIMEOUT(m_sim->heldCount("127.0.0.2") > 0, LinkPace::callsMs(2));

        QElapsedTimer t;
        t.start();
        runner->findChild<QToolButton *>("toolButton")->click();
        // The break ends the held call well before the link's time-out.
        QVERIFY(t.elapsed() < 5000);
        // The runner is hidden, its batch is over, its worker has stopped, and the main window is
        // shown again.
        QVERIFY(!runner->isVisible());
        QVERIFY(!runner->isBatchActive());
        QVERIFY(!runner->linkWorker().isRunning());
        QVERIFY(w.isVisible());
        // Once released, the scale lets the broken worker run to its end.
        m_sim->scale("127.0.0.2")->setHold(false);
        m_sim->release("127.0.0.2");
        // Whatever the broken worker left on its way arrives now.
        QTest::qWait(200);
        QCOMPARE(sessions("127.0.0.3"), before3);
        QVERIFY2(runner->logPlainText().isEmpty(), qPrintable(runner->logPlainText()));

        // What the worker of the cancelled run still reported stays with
        // that run: the next run's log starts with its own first scale.
        model->item(0, ScaleListModel::ColSelected)->setCheckState(Qt::Unchecked);
        w.on_actionDownload_plu_triggered();
        QVERIFY(waitForBatch(runner, 2, ShopPlus + PluCompanionCalls));
        const QString log = runner->logPlainText().trimmed();
        QVERIFY2(log.startsWith("--------------------------------\nDepartment:Dept 1\n"), qPrintable(log));
        QVERIFY2(!log.contains("Dept 0") && !log.contains("fail", Qt::CaseInsensitive), qPrintable(log));
        QCOMPARE(log.count("Last Connect:"), 1);
        QCOMPARE(runner->statusIcon(1), QString(kDone));
        runner->close();
    }

    // Cancel after the scale's PLU table was cleared: the message and the
    // scale's row say what the scale now holds; the scale the batch did not
    // reach is named as untouched.
    void cancelAfterTheClearSaysWhatTheScaleHolds()
    {
        writeSixtyPlus();
        SimScale *scale = m_sim->scale("127.0.0.10");
        const int beforeNext = sessions("127.0.0.11");
        MainWindow w;
        w.show();
        setRow(w.scaleModel(), 0, Qt::Checked, "127.0.0.10", "sixty.txp");
        setRow(w.scaleModel(), 1, Qt::Checked, "127.0.0.11", "sixty.txp");
        // The type query, the clear and six batches of four are answered;
        // the seventh batch is taken and its answer held.
        scale->holdFrom(9);
        w.on_actionDownload_plu_triggered();
        ZQtestconnectionDialog *runner = w.batchRunner();
        // The link and those nine requests.
        QTRY_VERIFY_WITH_TIMEOUT(m_sim->heldCount("127.0.0.10") > 0, LinkPace::callsMs(1 + 9));
        runner->findChild<QToolButton *>("toolButton")->click();
        scale->setHold(false);
        m_sim->release("127.0.0.10");

        // Six batches of four were answered, 24 PLUs. The seventh batch of four was taken but not
        // answered, so the scale holds 24 + 4 = 28.
        const QString holds = "the PLU table was cleared and 24 of 60 PLUs were sent, 4 more may have arrived "
                              "unanswered";
        QCOMPARE(m_warnings, QStringList {"\"Download plu\" was cancelled. These scales got only part of it:\n"
                                          "row 1: Dept 0, Scale 0 (127.0.0.10): " + holds + "\n"
                                          "These scales did not get it:\nrow 2: Dept 1, Scale 1 (127.0.0.11)"});
        QCOMPARE(runner->statusIcon(0), QString(kFailed));
        QCOMPARE(runner->statusNote(0), "The scale was changed: " + holds);
        // Row 1 was never reached: it keeps the wait icon, has no note, and its scale gets no
        // session.
        QCOMPARE(runner->statusIcon(1), QString(kWait));
        QCOMPARE(runner->statusNote(1), QString());
        QCOMPARE(scale->state().value("plu").toObject().size(), 28);
        QCOMPARE(sessions("127.0.0.11"), beforeNext);
    }

    // A link that fails, at the start or in the middle of a job, is logged
    // with the reason the system or the scale gave, before the link's end;
    // a job that sends the scale data says what the scale was left with.
    void failedLinkSaysWhyAndWhatTheScaleHolds_data()
    {
        QTest::addColumn<int>("job");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("n"); // the request the scale drops, hello first
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("note");
        QTest::newRow("sales upload, scale refuses") << int(StepSalesUpload) << "127.0.0.11" << "refuse" << 0
                                                     << "Error: Connect Fail: the scale refused the connection\n"
                                                     << "";
        QTest::newRow("sales upload, nothing listens") << int(StepSalesUpload) << "127.0.0.9" << "" << 0
                                                       << "Error: Connect Fail: Connection refused\n" << "";
        QTest::newRow("PLU download, nothing listens") << int(StepPluDownload) << "127.0.0.9" << "" << 0
                                                       << "Error: Connect Fail: Connection refused\n"
                                                       << "Nothing was sent to this scale";
        // Counting hello first, request 6 is the third batch of four, after the type query and the
        // clear. 8 PLUs were answered, and 4 more may have arrived.
        QTest::newRow("PLU download, closed after two batches")
            << int(StepPluDownload) << "127.0.0.11" << "drop" << 6
            << "Error: Download Plu Error: the scale closed the link\n"
            << "The scale was changed: the PLU table was cleared and 8 of 60 PLUs were sent, 4 more may have "
               "arrived unanswered";
        QTest::newRow("sales upload, closed after two records")
            << int(StepSalesUpload) << "127.0.0.11" << "drop" << 6
            << "Error: Upload Scale Data fail: the scale closed the link\nupload Transaction information fail\n"
               "Stored 2 of 2 sales records\n"
            << "";
    }
    void failedLinkSaysWhyAndWhatTheScaleHolds()
    {
        QFETCH(int, job);
        QFETCH(QString, address);
        QFETCH(QString, fault);
        QFETCH(int, n);
        QFETCH(QString, error);
        QFETCH(QString, note);
        writeSixtyPlus();
        MainWindow w;
        clearSales(w);
        setRow(w.scaleModel(), 0, Qt::Checked, address, "sixty.txp");
        SimScale *scale = m_sim->scale(address);
        if (scale)
            scale->setSalesRecords(SimScale::demoSales(5));
        if (fault == "refuse")
            scale->setRefuseConnect(true);
        else if (fault == "drop")
            scale->dropLink(n);
        if (job == StepSalesUpload)
            w.on_actionUpload_sales_records_triggered();
        else
            w.on_actionDownload_plu_triggered();
        ZQtestconnectionDialog *runner = w.batchRunner();
        const bool ended = waitForBatch(runner, 1, 60 + PluCompanionCalls);
        if (scale)
            scale->setRefuseConnect(false);
        QVERIFY(ended);
        const QString log = runner->logPlainText();
        const int at = log.indexOf(error);
        QVERIFY2(at >= 0, qPrintable(log));
        // The reason is logged before the link's end line.
        QVERIFY2(at < log.indexOf("Disconnect...\n"), qPrintable(log));
        QCOMPARE(runner->statusIcon(0), QString(kFailed));
        QCOMPARE(runner->statusNote(0), note);
        if (note.isEmpty())
            QVERIFY2(!log.contains("was changed") && !log.contains("Nothing was sent"), qPrintable(log));
        else
            QVERIFY2(log.contains(note + "\nDisconnect...\n"), qPrintable(log));
        // After the drop the scale holds the 8 answered PLUs.
        if (fault == "drop" && job == StepPluDownload)
            QCOMPARE(scale->state().value("plu").toObject().size(), 8);
        // Closing after the batch's end cancels nothing.
        runner->close();
        QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join('\n')));
    }

    // Every way out of the runner (Cancel, Escape, the window's close, which
    // the close button, Alt+F4 and the window manager send) ends the run at
    // once, during a batch or after it: a scale holding its answer does not
    // hold the window until the library's time-out, the scales left are
    // named, the main window comes back with its table as it was, and the
    // program runs on.
    void everyWayOutEndsTheRun_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("during");
        for (const char *way : {"cancel", "escape", "close"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 during a batch").arg(QLatin1String(way)))) << way << true;
            QTest::newRow(qPrintable(QStringLiteral("%1 after a batch").arg(QLatin1String(way)))) << way << false;
        }
    }
    void everyWayOutEndsTheRun()
    {
        QFETCH(QString, way);
        QFETCH(bool, during);
        // A shorter time-out than the 10000 set in initTestCase, set back after the run.
        qputenv("ZQSCALE_TIMEOUT_MS", "5000");
        const QStringList scales = {"127.0.0.2", "127.0.0.3", "127.0.0.4"};
        QList<int> before;
        for (const QString &scale : scales)
            before << sessions(scale);
        MainWindow w;
        w.show();
        ScaleListModel *model = w.scaleModel();
        for (int row = 0; row < 3; ++row)
            setRow(model, row, Qt::Checked, scales.at(row));
        // Editing a remark marks the window modified. Afterwards the window must still be modified
        // and keep the same text.
        model->setData(model->index(1, ScaleListModel::ColRemarks), QStringLiteral("call Anna"));
        QVERIFY(w.isModified());
        ZQtestconnectionDialog *runner = w.batchRunner();
        // The first scale holds its answer only in the rows that break a running batch.
        m_sim->scale(scales.at(0))->setHold(during);
        int lastWindowClosed = 0;
        // lastWindowClosed must never be emitted while the main window is hidden and the runner
        // closes.
        const QMetaObject::Connection counter =
            connect(qApp, &QGuiApplication::lastWindowClosed, this, [&] { ++lastWindowClosed; });
        qint64 took = -1;
        const bool survived = runsOnInEventLoop([&] {
            w.on_actionScale_connection_test_triggered();
            QVERIFY(!w.isVisible());
            if (during) // the link and its first request, held
                QTRY_VERIFY_WITH_TIMEOUT(m_sim->heldCount(scales.at(0)) > 0, LinkPace::callsMs(2));
            else
                QVERIFY(waitForBatch(runner, 3, 0));
            QElapsedTimer t;
            t.start();
            if (way == "cancel")
                runner->findChild<QToolButton *>("toolButton")->click();
            else if (way == "escape")
                QTest::keyClick(runner, Qt::Key_Escape);
            else
                runner->close();
            took = t.elapsed();
            QTest::qWait(100);
        });
        disconnect(counter);
        m_sim->scale(scales.at(0))->setHold(false);
        m_sim->release(scales.at(0));
        qputenv("ZQSCALE_TIMEOUT_MS", "10000");
        // A failed QVERIFY inside the lambda only returns from the lambda, so the test's failed
        // state is checked here.
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(survived);
        QCOMPARE(lastWindowClosed, 0);
        // Taking the way out itself took less than a second.
        QVERIFY2(took >= 0 && took < 1000, qPrintable(QString::number(took)));
        QVERIFY(!runner->isVisible());
        QVERIFY(!runner->isBatchActive());
        QVERIFY(w.isVisible());
        QVERIFY(w.isModified());
        QCOMPARE(model->item(1, ScaleListModel::ColRemarks)->text(), QStringLiteral("call Anna"));
        for (int row = 0; row < 3; ++row)
            QCOMPARE(model->item(row, ScaleListModel::ColSelected)->checkState(), Qt::Checked);
        QVERIFY(runner->logPlainText().isEmpty());
        // After a finished batch every row is done and no warning appears.
        if (!during) {
            for (int row = 0; row < 3; ++row)
                QCOMPARE(runner->statusIcon(row), QString(kDone));
            QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join('\n')));
            return;
        }
        // During a batch, row 0, cut while linked, fails. Rows 1 and 2 keep waiting, and their
        // scales get no session.
        QCOMPARE(runner->statusIcon(0), QString(kFailed));
        QCOMPARE(runner->statusIcon(1), QString(kWait));
        QCOMPARE(runner->statusIcon(2), QString(kWait));
        QCOMPARE(sessions(scales.at(1)), before.at(1));
        QCOMPARE(sessions(scales.at(2)), before.at(2));
        QCOMPARE(m_warnings, QStringList {"\"Scale connection test\" was cancelled. These scales did not get it:\n"
                                          "row 1: Dept 0, Scale 0 (127.0.0.2)\nrow 2: Dept 1, Scale 1 (127.0.0.3)\n"
                                          "row 3: Dept 2, Scale 2 (127.0.0.4)"});
    }

    // While a batch runs, another batch command or a job on one scale
    // neither restarts nor cuts it nor links beside it: each is refused,
    // naming what runs. The case seen: the schedule starts a sales upload
    // while the "Download data" choice is open, then OK is pressed. Every
    // scale of the batch is served once, by one link at a time.
    void commandsWhileABatchRuns()
    {
        const QStringList scales = {"127.0.0.5", "127.0.0.6", "127.0.0.7"};
        QList<int> sentBefore;
        for (const QString &scale : scales) {
            m_sim->scale(scale)->setSalesRecords(SimScale::demoSales(5));
            sentBefore << m_sim->scale(scale)->state().value("salesSent").toInt();
        }
        MainWindow w;
        w.show();
        clearSales(w);
        ScaleListModel *model = w.scaleModel();
        for (int row = 0; row < 3; ++row)
            setRow(model, row, Qt::Checked, scales.at(row), "shop.txp");
        ZQtestconnectionDialog *runner = w.batchRunner();
        SimScale *first = m_sim->scale(scales.at(0));
        first->setHold(true);

        QStringList unexpected;
        // In the choice dialog, the schedule's sales upload is queued and its timer fired before
        // OK is pressed. The function and cashier dialogs press their buttons, and each press is
        // refused. Any other modal is recorded and rejected.
        ModalDriver driver([&](QDialog *modal) {
            if (auto *choice = qobject_cast<ZQDownloadDataSelectDlg *>(modal)) {
                w.queueTask(StepSalesUpload);
                w.on_StartUpdateTimer();
                choice->findChild<QPushButton *>("OKBtn")->click();
            } else if (auto *functions = qobject_cast<Scalefunsetting *>(modal)) {
                functions->form()->btnDownload->click();
                functions->form()->btnUpload->click();
                functions->reject();
            } else if (auto *cashier = qobject_cast<ZQCashier_passwordDialog *>(modal)) {
                cashier->findChild<QPushButton *>("btnDownload")->click();
                cashier->reject();
            } else {
                unexpected << modal->metaObject()->className();
                modal->reject();
            }
        });
        w.on_actionDownload_data_triggered();
        // The queued sales upload started first, so the chosen data download is the command that
        // is refused.
        QCOMPARE(runner->jobType(), int(StepSalesUpload));
        // The link and its first request, held.
        QTRY_VERIFY_WITH_TIMEOUT(m_sim->heldCount(scales.at(0)) > 0, LinkPace::callsMs(2));
        // runSingleScaleJob(StepParamsDown) and the function dialog's download button each give a
        // "Download (scale function settings)" refusal, so the eight expected refusals hold that
        // text twice.
        w.on_actionDownload_plu_triggered();
        w.on_actionScale_connection_test_triggered();
        w.on_actionUpload_sales_records_triggered();
        QVERIFY(!w.runSingleScaleJob(StepParamsDown));
        w.on_actionScale_set_function_triggered();
        w.on_actionCashier_password_setting_triggered();
        QVERIFY(!driver.timedOut());
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(' ')));
        QStringList refused;
        for (const char *asked : {"Download data", "Download plu", "Scale connection test", "Upload sales records",
                 "Download (scale function settings)", "Download (scale function settings)",
                 "Upload (scale function settings)", "Download (cashier passwords)"})
            refused << QStringLiteral("\"%1\" cannot start now: \"Upload sales records\" is running on the scales. "
                                      "Give it again when that has ended.").arg(QLatin1String(asked));
        QCOMPARE(m_warnings, refused);
        QCOMPARE(runner->jobType(), int(StepSalesUpload));

        first->setHold(false);
        m_sim->release(scales.at(0));
        // Released, the held batch runs to its end.
        QVERIFY(waitForBatch(runner, 3, fullShopDownloadCalls()));
        for (int row = 0; row < 3; ++row) {
            const QJsonObject state = m_sim->scale(scales.at(row))->state();
            QCOMPARE(runner->statusIcon(row), QString(kDone));
            // Exactly one session and a peak of one open session per scale: each scale was served
            // once, never beside another link.
            QCOMPARE(state.value("sessions").toInt(), 1);
            QCOMPARE(state.value("peakOpenSessions").toInt(), 1);
            QCOMPARE(state.value("salesSent").toInt() - sentBefore.at(row), 5);
        }
        // Five records from each of the three scales.
        QCOMPARE(countRows(w, "Sales"), 15);
        runner->close();
    }
};

QTEST_MAIN(TestBatchRunner)
#include "tst_batchrunner.moc"

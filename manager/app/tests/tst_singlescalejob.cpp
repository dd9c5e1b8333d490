#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "HeldDatabase.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "ScaleSim.h"
#include "SimProgramDir.h"
#include "ScaleParamBlock.h"
#include "ShortFrame.h"
#include "SimScale.h"
#include "StepType.h"
#include "UploadDownDlg.h"
#include "WindowLook.h"
#include "ZQCashier_passwordDialog.h"
#include "ZQCommunicationConfig.h"
#include "ZQConfig.h"

namespace {
const QString kScale = QStringLiteral("127.0.0.2");
}

// One job on one scale: the link dialog, then the transfer dialog against the emulator.
class TestSingleScaleJob : public QObject
{
    Q_OBJECT
    SimProgramDir m_env;

    // What the user did and saw in the transfer dialog.
    struct Seen {
        QString title;
        QString status;
        QString statusStyle;
        bool okEnabled = false;
        bool cancelEnabled = false;
    };

    // Confirms the link dialog on TCP/IP to the emulated scale; `transfer`
    // then acts on the transfer dialog.
    ModalDriver::Handler driver(Seen *seen, std::function<void(UploadDownDlg *, Seen *)> transfer)
    {
        return [seen, transfer](QDialog *modal) {
            if (auto *comm = qobject_cast<ZQCommunicationConfig *>(modal)) {
                if (!comm->isVisible())
                    return;
                comm->findChild<QRadioButton *>(QStringLiteral("radioButtonIP"))->click();
                comm->findChild<QLineEdit *>(QStringLiteral("lineEditIPAddress"))->setText(kScale);
                comm->findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
            } else if (auto *dlg = qobject_cast<UploadDownDlg *>(modal)) {
                auto *status = dlg->findChild<QLabel *>(QStringLiteral("statusInfo"));
                seen->title = dlg->windowTitle();
                seen->status = status->text();
                seen->statusStyle = status->styleSheet();
                seen->okEnabled = dlg->findChild<QPushButton *>(QStringLiteral("okBtn"))->isEnabled();
                seen->cancelEnabled = dlg->findChild<QPushButton *>(QStringLiteral("cancelBtn"))->isEnabled();
                if (transfer)
                    transfer(dlg, seen);
            }
        };
    }

    // True once the worker has ended and a few more rounds of the event loop
    // have shown its last queued reports.
    static bool workerSettled(UploadDownDlg *dlg, int *roundsSinceEnd)
    {
        if (!dlg->worker()->isFinished() || dlg->worker()->isRunning())
            return false;
        return ++*roundsSinceEnd >= 3;
    }

    int defaultKeys()
    {
        m_env.config->sync();
        QSettings file(m_env.dir->filePath(QStringLiteral("SYSTEM.CFG")), QSettings::IniFormat);
        file.beginGroup(QStringLiteral("Default"));
        return file.childKeys().size();
    }

private slots:
    void init()
    {
        if (!QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/libzqslabelscale.so")))
            QSKIP("scale library stand-in not built");
        QVERIFY(m_env.setUp("[Comm]\nCommType=0\n", kScale));
        // Slow enough for the driver to see the transfer dialog.
        m_env.sim->scale(kScale)->setDelay(40);
    }
    void cleanup() { m_env.tearDown(); }

    // Sending the function settings: the link is stored, the block reaches
    // the scale, the transfer dialog closes by itself and "Communication End" follows.
    void parameterDownload()
    {
        MainWindow w;
        Seen seen;
        ModalDriver d(driver(&seen, {}));
        w.runSingleScaleJob(StepParamsDown);
        QVERIFY(!d.timedOut());
        QCOMPARE(seen.title, QStringLiteral("Download Scale Config Infomation"));
        QCOMPARE(m_env.infos, QStringList{QStringLiteral("Info|Communication End")});
        QCOMPARE(m_env.sim->scale(kScale)->state().value(QStringLiteral("paramDownloads")).toInt(), 1);
        QCOMPARE(m_env.config->value("Comm", "CommType").toInt(), 1);
        QCOMPARE(m_env.config->value("Comm", "IP").toString(), kScale);
    }

    // Reading the function settings writes group Default on the way back.
    void parameterUpload()
    {
        MainWindow w;
        Seen seen;
        ModalDriver d(driver(&seen, {}));
        QCOMPARE(defaultKeys(), 0);
        // The scale holds the parameters a download of the defaults gives it:
        // an all-zero block has values no field takes (package tolerance 0).
        uint8_t frame[ShortFrame::Size] = {0};
        encodeScaleParams(m_env.config.get(), false, frame);
        m_env.sim->scale(kScale)->setParamBlock(
            QByteArray(reinterpret_cast<const char *>(frame) + ShortFrame::PayloadOffset, ScaleParamBlock::Size));
        w.runSingleScaleJob(StepParamsUp);
        QVERIFY(!d.timedOut());
        QCOMPARE(seen.title, QStringLiteral("Upload Scale Config Infomation"));
        QCOMPARE(m_env.infos, QStringList{QStringLiteral("Info|Communication End")});
        QVERIFY(defaultKeys() > 10);
    }

    // The cashier rows are read from the window's database before the worker starts.
    void vendorPasswords()
    {
        MainWindow w;
        QSqlQuery q(w.database());
        QVERIFY(q.exec("update venderInfo set Name='Anna', Password='1234' where ID=1"));
        QVERIFY(q.exec("update venderInfo set Name='Ben', Password='77' where ID=2"));
        Seen seen;
        ModalDriver d(driver(&seen, {}));
        w.runSingleScaleJob(StepVendorPasswords);
        QVERIFY(!d.timedOut());
        QCOMPARE(seen.title, QStringLiteral("Download  Vender Password"));
        QCOMPARE(m_env.infos, QStringList{QStringLiteral("Info|Communication End")});
        const QJsonArray rows = m_env.sim->scale(kScale)->state().value(QStringLiteral("vendorPasswords")).toArray();
        QVERIFY(rows.size() >= 2);
        QCOMPARE(rows.at(0).toObject().value("Vender").toString(), QStringLiteral("Anna"));
        QCOMPARE(rows.at(0).toObject().value("Password").toString(), QStringLiteral("1234"));
        QCOMPARE(rows.at(1).toObject().value("Vender").toString(), QStringLiteral("Ben"));
    }

    // A cashier table that cannot be read (another program holds the
    // database's lock, or the table is gone) is no empty table: the reason
    // is said, no transfer starts, nothing reaches the scale and no
    // "Communication End" follows.
    void vendorPasswordsUnreadable_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("locked") << "locked" << "database is locked";
        QTest::newRow("table gone") << "table gone" << "no such table: venderInfo";
    }
    void vendorPasswordsUnreadable()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        MainWindow w;
        QSqlDatabase &db = w.database();
        QVERIFY(QSqlQuery(db).exec("update venderInfo set Name='Anna', Password='1234' where ID=1"));
        std::unique_ptr<HeldDatabase> held;
        if (fault == "locked") {
            held.reset(new HeldDatabase(db));
            QVERIFY(held->isHeld());
        } else {
            QVERIFY(QSqlQuery(db).exec("drop table venderInfo"));
        }
        Seen seen;
        int transfers = 0;
        ModalDriver d(driver(&seen, [&](UploadDownDlg *, Seen *) { ++transfers; }));
        w.runSingleScaleJob(StepVendorPasswords);
        held.reset();
        QVERIFY(!d.timedOut());
        QCOMPARE(transfers, 0);
        QCOMPARE(m_env.warnings,
            QStringList{"The sales database " + QDir::toNativeSeparators(db.databaseName()) + " could not be read: "
                + reason});
        QVERIFY(m_env.infos.isEmpty());
        QVERIFY(m_env.sim->scale(kScale)->state().value(QStringLiteral("vendorPasswords")).isNull());
        QCOMPARE(m_env.sim->scale(kScale)->state().value(QStringLiteral("sessions")).toInt(), 0);
    }

    // Cashier values the scale cannot take (a name past 20 characters, a
    // password past six digits, stored before) are named at DownLoad and
    // never reach the scale: no link is asked for, nothing is sent, the
    // rows stay as stored.
    void vendorValuesTheScaleCannotTake_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("named");
        QTest::newRow("long name") << "A cashier of 26 characters" << "12" << "Row 2: the name";
        QTest::newRow("eight digits") << "Ben" << "12345678" << "Row 2: the password";
    }
    void vendorValuesTheScaleCannotTake()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, named);
        MainWindow w;
        QSqlQuery q(w.database());
        QVERIFY(q.exec("update venderInfo set Name='Anna', Password='1234' where ID=1"));
        q.prepare("update venderInfo set Name=?, Password=? where ID=2");
        q.addBindValue(name);
        q.addBindValue(password);
        QVERIFY(q.exec());
        QStringList warnings;
        Prompt::setMessageHandler([&](Prompt::Kind, const QString &, const QString &text,
                                      QMessageBox::StandardButtons) {
            warnings << text;
            return QMessageBox::Ok;
        });
        int linkDialogs = 0;
        ModalDriver d([&](QDialog *modal) {
            ++linkDialogs;
            modal->reject();
        });
        ZQCashier_passwordDialog dialog;
        dialog.findChild<QPushButton *>(QStringLiteral("btnDownload"))->click();
        QVERIFY(!d.timedOut());
        QCOMPARE(linkDialogs, 0);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.at(0).contains(named), qPrintable(warnings.at(0)));
        QVERIFY(m_env.sim->scale(kScale)->state().value(QStringLiteral("vendorPasswords")).isNull());
        QVERIFY(q.exec("select Name, Password from venderInfo where ID=2") && q.next());
        QCOMPARE(q.value(0).toString(), name);
        QCOMPARE(q.value(1).toString(), password);
    }

    // A scale that refuses the link: red "Connect Fail" with the reason, only
    // OK usable, no "Communication End".
    void connectFailure()
    {
        m_env.sim->scale(kScale)->setRefuseConnect(true);
        MainWindow w;
        Seen seen;
        int finishedSeen = 0;
        ModalDriver d(driver(&seen, [&](UploadDownDlg *dlg, Seen *s) {
            // The step report and the status text arrive as two queued
            // signals; the dialog is read once both are shown.
            if (!workerSettled(dlg, &finishedSeen))
                return;
            if (s->okEnabled)
                dlg->findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
        }));
        w.runSingleScaleJob(StepParamsDown);
        QVERIFY(!d.timedOut());
        QCOMPARE(seen.status, QStringLiteral("Connect Fail: the scale refused the connection"));
        QCOMPARE(seen.statusStyle, QStringLiteral("color:red"));
        QVERIFY(seen.okEnabled);
        QVERIFY(!seen.cancelEnabled);
        QVERIFY(m_env.infos.isEmpty());
    }

    // A step that fails after others went through: the dialog ends on that
    // failure in red with its icon, its reason and what the scale was left
    // with, only OK usable, and no "Communication End".
    void partlyFailedJobEndsClosable_data()
    {
        QTest::addColumn<int>("job");
        QTest::addColumn<int>("failAt"); // request number at the scale; 1 is the type query
        QTest::addColumn<bool>("dropLink"); // the scale closes the link there, counting its hello
        QTest::addColumn<QString>("status");
        QTest::newRow("19: custom barcodes refused")
            << int(StepParamsDown) << 3 << false
            << "DownLoad CustomBar Fail: the scale refused it\nThe scale was changed: the function settings were "
               "replaced";
        QTest::newRow("19: link closed at the custom barcodes")
            << int(StepParamsDown) << 4 << true
            << "DownLoad CustomBar Fail: the scale closed the link\nThe scale was changed: the function settings "
               "were replaced; the custom barcodes may have been replaced";
        QTest::newRow("19: parameter block refused") << int(StepParamsDown) << 2 << false
                                                     << "Download Scale Config fail: the scale refused it";
        QTest::newRow("18: parameters not read") << int(StepParamsUp) << 2 << false
                                                 << "Upload Scale Config fail: the scale refused it";
        QTest::newRow("39: passwords refused") << int(StepVendorPasswords) << 2 << false
                                               << "Download Vender Password fail: the scale refused it";
    }
    void partlyFailedJobEndsClosable()
    {
        QFETCH(int, job);
        QFETCH(int, failAt);
        QFETCH(bool, dropLink);
        QFETCH(QString, status);
        if (dropLink)
            m_env.sim->scale(kScale)->dropLink(failAt);
        else
            m_env.sim->scale(kScale)->failCall(failAt);
        MainWindow w;
        Seen seen;
        QString icon;
        QStringList clipped;
        int finishedSeen = 0;
        ModalDriver d(driver(&seen, [&](UploadDownDlg *dlg, Seen *s) {
            if (!workerSettled(dlg, &finishedSeen))
                return;
            icon = dlg->statusIcon();
            if (s->okEnabled) {
                // The reason and what the scale was left with show whole.
                QCoreApplication::processEvents();
                clipped = WindowLook::clippedTexts(dlg);
                dlg->findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
            }
        }));
        w.runSingleScaleJob(job);
        QVERIFY(!d.timedOut());
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
        QCOMPARE(seen.status, status);
        QCOMPARE(seen.statusStyle, QStringLiteral("color:red"));
        QVERIFY(seen.okEnabled);
        QVERIFY(!seen.cancelEnabled);
        QCOMPARE(icon, QStringLiteral("./Images/cancel.bmp"));
        QVERIFY(m_env.infos.isEmpty());
    }

    // Package counts from the worker and from the main window's library
    // callbacks reach the counters and the bar; the form reads as built.
    void progressShown()
    {
        m_env.sim->scale(kScale)->setHold(true);
        MainWindow w;
        UploadDownDlg dlg(kScale, QString(), 1, StepParamsDown);
        QCOMPARE(dlg.size(), QSize(419, 272));
        QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("statusInfo"))->text(), QStringLiteral("Connect"));
        // Before the job's first report OK is no way out either: Return
        // leaves the job running.
        QVERIFY(!dlg.findChild<QPushButton *>(QStringLiteral("okBtn"))->isEnabled());
        dlg.show();
        QTest::keyClick(&dlg, Qt::Key_Return);
        QVERIFY(dlg.isVisible());
        QTRY_COMPARE(dlg.findChild<QLabel *>(QStringLiteral("statusInfo"))->text(), QStringLiteral("Connect..."));
        QVERIFY(!dlg.findChild<QPushButton *>(QStringLiteral("okBtn"))->isEnabled());
        emit w.updateTotalPackage(7);
        emit w.updateCurPackage(3);
        auto *bar = dlg.findChild<QProgressBar *>(QStringLiteral("comProgressBar"));
        QCOMPARE(bar->maximum(), 7);
        QCOMPARE(bar->value(), 3);
        QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("totalPackInfo"))->text(), QStringLiteral("7"));
        QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("curPackInfo"))->text(), QStringLiteral("3"));
        dlg.findChild<QPushButton *>(QStringLiteral("cancelBtn"))->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }

    // Every way out of the transfer dialog while the scale holds its answer
    // (Cancel, Escape, the window's close) breaks the transfer at once: the
    // window does not wait for the library's time-out. A scale the job had
    // begun to change is said to be so, and with what.
    void everyWayOutBreaksTransfer_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("heldFrom"); // request number; 1 is the type query
        QTest::addColumn<QString>("said");
        QTest::newRow("cancel") << "cancel" << 1 << "";
        QTest::newRow("escape") << "escape" << 1 << "";
        QTest::newRow("close") << "close" << 1 << "";
        QTest::newRow("cancel at the custom barcodes")
            << "cancel" << 3
            << "\"Download (scale function settings)\" was cancelled. The scale was changed: the function settings "
               "were replaced; the custom barcodes may have been replaced";
    }
    void everyWayOutBreaksTransfer()
    {
        QFETCH(QString, way);
        QFETCH(int, heldFrom);
        QFETCH(QString, said);
        qputenv("ZQSCALE_TIMEOUT_MS", "5000");
        m_env.sim->scale(kScale)->holdFrom(heldFrom);
        MainWindow w;
        Seen seen;
        bool cancelled = false;
        QElapsedTimer sinceCancel;
        ModalDriver d(driver(&seen, [&](UploadDownDlg *dlg, Seen *) {
            if (cancelled || m_env.sim->heldCount(kScale) == 0)
                return;
            cancelled = true;
            sinceCancel.start();
            if (way == "cancel")
                dlg->findChild<QPushButton *>(QStringLiteral("cancelBtn"))->click();
            else if (way == "escape")
                QTest::keyClick(dlg, Qt::Key_Escape);
            else
                dlg->close();
        }));
        w.runSingleScaleJob(StepParamsDown);
        const qint64 took = sinceCancel.isValid() ? sinceCancel.elapsed() : -1;
        m_env.sim->scale(kScale)->setHold(false);
        m_env.sim->release(kScale);
        qunsetenv("ZQSCALE_TIMEOUT_MS");
        QVERIFY(!d.timedOut());
        QVERIFY(cancelled);
        QVERIFY(m_env.infos.isEmpty());
        QCOMPARE(m_env.warnings.join("|"), said);
        QVERIFY2(took >= 0 && took < 1000, qPrintable(QString::number(took)));
    }
};

QTEST_MAIN(TestSingleScaleJob)
#include "tst_singlescalejob.moc"

// The scale function settings sent to and read back from an emulated scale,
// from the main window's menu command.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include "FunSettingWidgets.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "Prompt.h"
#include "Scalefunsetting.h"
#include "ScalefunsettingForm.h"
#include "SimProgramDir.h"
#include "SimScale.h"
#include "UploadDownDlg.h"
#include "ZQCommunicationConfig.h"
#include "ZQDownloadDataSelectDlg.h"

namespace {
// The address the emulated scale is set up under in init() and the one typed into the link dialog,
// so both refer to the same emulated scale.
const QString kScale = QStringLiteral("127.0.0.2");

// Keys the parameter block does not carry.
bool carriedByBlock(const char *key)
{
    // False for "No gap label" and for any key starting with "Barcode1" or "weightDecimals1";
    // snapshot() leaves out widgets bound to those keys.
    const QString k = QLatin1String(key);
    return k != QLatin1String("No gap label") && !(k.startsWith("Barcode1") || k.startsWith("weightDecimals1"));
}

// What every bound widget shows, plus the settings stored by hand.
QMap<QString, QVariant> snapshot(Scalefunsetting *d)
{
    // Keyed by object name, so two snapshots compare widget by widget. Widgets with no key are
    // always taken. A widget that is missing, or of a type not listed, gives a null cast and is
    // left out.
    QMap<QString, QVariant> out;
    for (const FunSettingWidget &s : funSettingWidgets()) {
        QWidget *w = d->findChild<QWidget *>(QLatin1String(s.name));
        if (s.key && !carriedByBlock(s.key))
            continue;
        if (auto *c = qobject_cast<QCheckBox *>(w)) out[s.name] = c->isChecked();
        else if (auto *c = qobject_cast<QComboBox *>(w)) out[s.name] = c->currentText();
        else if (auto *sp = qobject_cast<QSpinBox *>(w)) out[s.name] = sp->value();
        else if (auto *e = qobject_cast<QLineEdit *>(w)) out[s.name] = e->text();
    }
    return out;
}

template <typename T>
T *child(QWidget *d, const char *name)
{
    // findChild by object name returns null when nothing matches; callers use the result directly,
    // so each name used here must exist in the dialog.
    return d->findChild<T *>(QLatin1String(name));
}

}

class TestFunsetScale : public QObject
{
    Q_OBJECT
    SimProgramDir m_env;

    // Confirms the link dialog on TCP/IP to the emulated scale, or cancels it.
    static bool answerLink(QDialog *modal, bool accept)
    {
        // Returns true only for a visible ZQCommunicationConfig; the callers then return, so the
        // same call never goes on to handle another dialog.
        auto *comm = qobject_cast<ZQCommunicationConfig *>(modal);
        if (!comm || !comm->isVisible())
            return false;
        if (!accept) {
            child<QPushButton>(comm, "CancelBtn")->click();
            return true;
        }
        // TCP/IP is chosen first so that the address field applies, then the scale's address is
        // typed and OK pressed.
        child<QRadioButton>(comm, "radioButtonIP")->click();
        child<QLineEdit>(comm, "lineEditIPAddress")->setText(kScale);
        child<QPushButton>(comm, "OKBtn")->click();
        return true;
    }

private slots:
    void init()
    {
        // Skips every test when libzqslabelscale.so is not beside the test binary.
        if (!QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/libzqslabelscale.so")))
            QSKIP("scale library stand-in not built");
        // "%20" is the escaped space in the INI keys, so these are "Weight unit flag" and "UnLock
        // tare password"; Align=-3, 4104 and 0815 are the values checked after the round trip.
        QVERIFY(m_env.setUp("[Comm]\nCommType=0\n[Default]\nRounding=9\nAlign=-3\n"
                            "Weight%20unit%20flag=4104\nUnLock%20tare%20password=0815\n",
            kScale));
    }

    void cleanup() { m_env.tearDown(); }

    // Download sends the saved pages; after the local settings are reset and
    // saved, Upload brings every value of the block back onto the pages.
    void downloadThenUploadRoundTrips()
    {
        MainWindow w;
        // ModalDriver calls the lambda for each dialog it finds, and can call it more than once
        // for the same dialog; stage makes the edits and Download run on the first call, Reset,
        // Save and Upload on a later one, and nothing after that.
        int stage = 0;
        QMap<QString, QVariant> sent, reset, received;
        ModalDriver driver([&](QDialog *modal) {
            if (answerLink(modal, true))
                return;
            auto *d = qobject_cast<Scalefunsetting *>(modal);
            if (!d)
                return;
            if (stage == 0) {
                stage = 1;
                child<QSpinBox>(d, "spinboxSleepTimes")->setValue(25);
                child<QComboBox>(d, "CboxAccountType")->setCurrentIndex(2);
                child<QCheckBox>(d, "ChkSYS_67_34")->setChecked(true);
                child<QCheckBox>(d, "ChkPrintBackground")->setChecked(false);
                child<QCheckBox>(d, "ChkEnabledLabeltype")->click();
                child<QComboBox>(d, "CboxWeightLabeltype")->setCurrentText("E1");
                child<QLineEdit>(d, "edtBar99")->setText("2DDLLLLLPPPPPC");
                child<QLineEdit>(d, "edtLockSystemPwd")->setText("1234");
                // Taken after the edits and before Download, so sent is what the pages held when
                // the block left.
                sent = snapshot(d);
                d->form()->btnDownload->click();
            } else if (stage == 1) {
                stage = 2;
                d->form()->btnReset->click();
                d->form()->btnSave->click();
                // reset must differ from sent (checked below), so a later match with sent can only
                // come from what Upload brought back.
                reset = snapshot(d);
                d->form()->btnUpload->click();
                received = snapshot(d);
                d->form()->btnClose->click();
            }
        });
        w.on_actionScale_set_function_triggered();
        QVERIFY(!driver.timedOut());
        QCOMPARE(stage, 2);
        // One "Communication End" for the download and one for the upload.
        QCOMPARE(m_env.infos, (QStringList{"Info|Communication End", "Info|Communication End"}));
        // The emulated scale must have counted exactly one parameter download.
        QCOMPARE(m_env.sim->scale(kScale)->state().value(QStringLiteral("paramDownloads")).toInt(), 1);
        QVERIFY(reset != sent);
        QCOMPARE(received, sent);
        // Values that came from SYSTEM.CFG and were never edited survive too: Align -3,
        // ChkWeight12 checked with the flag 4104, and the tare password 0815; the stored flag is
        // still 4104 afterwards.
        QCOMPARE(received.value("spinBoxAlignPaper").toInt(), -3);
        QCOMPARE(received.value("ChkWeight12").toBool(), true);
        QCOMPARE(received.value("edtLockTare").toString(), QStringLiteral("0815"));
        QCOMPARE(m_env.config->intValue("Default", "Weight unit flag"), 4104);
    }

    // Imported lock passwords its fields would not take never reach the
    // scale: the pages show the defaults, and the scale gets what they show.
    void importedPasswordsReachTheScaleAsShown()
    {
        const QString source = m_env.dir->filePath(QStringLiteral("shop.cfg"));
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // "abcd" and "-1" are values the password fields refuse; "0815" is one they take.
        file.write("[Default]\nUnLock%20system%20password=abcd\nUnLock%20tare%20password=-1\n"
                   "UnLock%20account%20password=0815\n");
        file.close();
        // Returned to the Import button's file prompt, so the import reads this file.
        Prompt::setFileHandler([&](Prompt::FileKind, const QString &, const QString &, const QString &) {
            return source;
        });
        QStringList warnings;
        Prompt::setMessageHandler([&](Prompt::Kind kind, const QString &, const QString &text,
                                      QMessageBox::StandardButtons) {
            // Only warnings are kept; every prompt, of any kind, answers Ok.
            if (kind == Prompt::Warning)
                warnings << text;
            return QMessageBox::Ok;
        });
        MainWindow w;
        QStringList shown;
        bool done = false;
        ModalDriver driver([&](QDialog *modal) {
            if (answerLink(modal, true))
                return;
            auto *d = qobject_cast<Scalefunsetting *>(modal);
            if (!d || done)
                return;
            done = true;
            d->form()->btnImport->click();
            for (const char *name : {"edtLockSystemPwd", "edtLockTare", "edtLockAccount"})
                shown << child<QLineEdit>(d, name)->text();
            d->form()->btnDownload->click();
            d->form()->btnClose->click();
        });
        w.on_actionScale_set_function_triggered();
        Prompt::setFileHandler({});
        QVERIFY(!driver.timedOut());
        // The two refused passwords show 4725, and the accepted account password shows 0815.
        QCOMPARE(shown, (QStringList{"4725", "4725", "0815"}));
        QCOMPARE(warnings.size(), 1);
        // A single warning names both refused fields.
        QVERIFY(warnings[0].contains("[Lock system function, Password (Security)]")
            && warnings[0].contains("[Lock tare button, Password (Security)]"));
        const QByteArray block = m_env.sim->scale(kScale)->paramBlock();
        // The hex of each two-byte field in the parameter block must match the four digits the
        // page showed: system at offset 27, account at 29, tare at 55.
        QCOMPARE(block.mid(27, 2).toHex(), QByteArray("4725")); // system
        QCOMPARE(block.mid(29, 2).toHex(), QByteArray("0815")); // account
        QCOMPARE(block.mid(55, 2).toHex(), QByteArray("4725")); // tare
    }

    void uploadTakesOnlyWhatTheScaleSent_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("rounding");
        QTest::newRow("link dialog cancelled") << "cancel" << 1;
        QTest::newRow("scale refuses the link") << "refuse" << 1;
        // 1 is the value typed before Upload and kept when nothing was received; 5 can only have
        // come from the scale.
        QTest::newRow("upload answered") << "answer" << 5; // the emulated scale's own value
    }

    // Upload replaces what is typed on the pages only with what the scale
    // sent: cancelled or failed, it leaves the typed value.
    void uploadTakesOnlyWhatTheScaleSent()
    {
        QFETCH(QString, way);
        QFETCH(int, rounding);
        if (way == QLatin1String("refuse"))
            m_env.sim->scale(kScale)->setRefuseConnect(true);
        MainWindow w;
        int shown = -1;
        bool done = false;
        ModalDriver driver([&](QDialog *modal) {
            // The link is confirmed in every row except "cancel".
            if (answerLink(modal, way != QLatin1String("cancel")))
                return;
            if (auto *transfer = qobject_cast<UploadDownDlg *>(modal)) {
                auto *ok = transfer->findChild<QPushButton *>(QStringLiteral("okBtn"));
                // The transfer dialog is closed only once its okBtn is enabled; until then the
                // call returns and leaves it for a later call.
                if (ok->isEnabled())
                    ok->click();
                return;
            }
            auto *d = qobject_cast<Scalefunsetting *>(modal);
            if (!d || done)
                return;
            done = true;
            // The typed value Upload must either replace or leave in place.
            child<QSpinBox>(d, "spinboxRounding")->setValue(1);
            d->form()->btnUpload->click();
            shown = child<QSpinBox>(d, "spinboxRounding")->value();
            d->form()->btnClose->click();
        });
        w.on_actionScale_set_function_triggered();
        QVERIFY(!driver.timedOut());
        QCOMPARE(shown, rounding);
    }

    // The "..." beside "Function set" of "Download data" opens these pages.
    void downloadChoiceOpensTheDialog()
    {
        // The opener is cleared before the choice dialog is built, so the button runs with no
        // opener installed.
        ZQDownloadDataSelectDlg::setFunctionSettingsOpener({});
        ZQDownloadDataSelectDlg choice;
        QString title;
        ModalDriver driver([&](QDialog *modal) {
            if (auto *d = qobject_cast<Scalefunsetting *>(modal)) {
                title = d->windowTitle();
                d->form()->btnClose->click();
            }
        });
        child<QPushButton>(&choice, "FunSetBtn")->click();
        QVERIFY(!driver.timedOut());
        // The dialog opened is identified by its window title.
        QCOMPARE(title, QStringLiteral("Scale set function"));
    }
};

QTEST_MAIN(TestFunsetScale)
#include "tst_funsetscale.moc"

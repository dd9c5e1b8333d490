// The download-data choice: what it loads, publishes and stores.
#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "DownloadChoice.h"
#include "ModalDriver.h"
#include "preferencesDialog.h"
#include "ProgramDir.h"
#include "ConfigFile.h"
#include "ZQConfig.h"
#include "ZQDownloadDataSelectDlg.h"

namespace {
// Keys under ChoiceDownLoad, in the same order as boxes and published(); index i refers to the
// same item in all three, e.g. 4 is single font and 8 is factory.
const char *const keys[10] = {"Download Plu", "Download Label-D0", "Download Label-D1", "Download Function Set",
                              "Download Single Font", "Download Double Font", "Download User Weight unit",
                              "Download Input method", "DownLoad Factory", "DownLoad ChangeRate"};
const char *const boxes[10] = {"pluChBox", "LabelD0ChBox", "LabelD1ChBox", "FunSetChBox", "signleFontChBox",
                               "doubleFontChBox", "UserWeightUnitChBox", "EnterModeChBox", "FactoryParamChBox",
                               "ExchangeRateChBox"};

// Snapshot of the global choice in key order, so it compares with the expected vectors index by
// index.
QVector<bool> published()
{
    const DownloadChoice &c = downloadChoice;
    return {c.plu, c.labelD0, c.labelD1, c.functionSet, c.singleFont, c.doubleFont, c.userWeightUnit,
            c.inputMethod, c.factory, c.exchangeRate};
}
}

class TestDownloadSelect : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;

    QString cfg() const { return m_dir->filePath("SYSTEM.CFG"); }
    // Opens the global config, seeding it with the given values before any dialog reads them.
    void open(const QMap<QString, QVariant> &values = {}) { openAppConfig(cfg(), values); }
    QStringList storedKeys()
    {
        // appConfig is synced first so the separate QSettings reader sees what the dialog stored.
        appConfig->sync();
        QSettings s(cfg(), QSettings::IniFormat);
        s.beginGroup("ChoiceDownLoad");
        return s.childKeys();
    }
    static QCheckBox *box(const QDialog &d, int i) { return d.findChild<QCheckBox *>(QLatin1String(boxes[i])); }
    static QPushButton *button(const QDialog &d, const char *name) { return d.findChild<QPushButton *>(QLatin1String(name)); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        ProgramDir::setPath(m_dir->path());
    }

    void cleanup()
    {
        delete appConfig;
        appConfig = nullptr;
        ProgramDir::setPath(QString());
        downloadChoice = DownloadChoice();
    }

    void defaults_data()
    {
        QTest::addColumn<bool>("tool");
        QTest::newRow("no factory tool") << false;
        QTest::newRow("factory tool present") << true;
    }

    void defaults()
    {
        QFETCH(bool, tool);
        // Whether mendrix.exe exists decides if the factory choice is offered and checked by
        // default.
        if (tool) {
            QFile f(m_dir->filePath("mendrix.exe"));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        open();
        // Before any dialog exists nothing is published; constructing the dialog publishes its
        // loaded defaults.
        QCOMPARE(published(), QVector<bool>(10, false));
        ZQDownloadDataSelectDlg d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Download Data"));
        QVector<bool> expected(10, false);
        // The defaults are PLU, plus factory when the tool exists: indices 0 and 8.
        expected[0] = true;
        expected[8] = tool;
        QCOMPARE(published(), expected);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(box(d, i)->isChecked(), expected[i]);
        QCOMPARE(box(d, 8)->isHidden(), !tool);
        QCOMPARE(button(d, "FactoryParamBtn")->isHidden(), !tool);
        // Input method and exchange rate are hidden by default, together with their buttons.
        QVERIFY(box(d, 7)->isHidden() && button(d, "EnterModeBtn")->isHidden());
        QVERIFY(box(d, 9)->isHidden() && button(d, "ChangeRateBtn")->isHidden());
        // Cancel stores nothing; what the dialog published stays in force.
        button(d, "CancelBtn")->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(storedKeys().isEmpty());
        QCOMPARE(published(), expected);
    }

    void hiddenChoicesStillTravel()
    {
        // Values are seeded for choices whose boxes are hidden, to show they still load and are
        // published.
        open({{"ChoiceDownLoad/DownLoad Factory", true}, {"ChoiceDownLoad/DownLoad ChangeRate", true},
              {"ChoiceDownLoad/Download Input method", true}, {"ChoiceDownLoad/Download Plu", false}});
        ZQDownloadDataSelectDlg d;
        QVERIFY(box(d, 8)->isHidden());
        // With no tool the factory box is hidden, yet it keeps the stored true and publishes it.
        QVERIFY(box(d, 8)->isChecked());
        QVERIFY(downloadChoice.factory && downloadChoice.exchangeRate && downloadChoice.inputMethod);
        QVERIFY(!downloadChoice.plu);
        box(d, 5)->click();
        QVERIFY(!downloadChoice.doubleFont); // published on OK only
        button(d, "OKBtn")->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(downloadChoice.doubleFont);

        // OK stores all ten keys, including those of hidden boxes, as this comparison of sorted
        // lists shows.
        QStringList all;
        for (const char *k : keys)
            all << QLatin1String(k);
        QStringList stored = storedKeys();
        stored.sort();
        all.sort();
        QCOMPARE(stored, all);
        // Values are stored as the text "true" or "false".
        QCOMPARE(appConfig->value("ChoiceDownLoad", "DownLoad Factory").toString(), QStringLiteral("true"));
        QCOMPARE(appConfig->value("ChoiceDownLoad", "Download Input method").toString(), QStringLiteral("true"));
        QCOMPARE(appConfig->value("ChoiceDownLoad", "Download Double Font").toString(), QStringLiteral("true"));
        QCOMPARE(appConfig->value("ChoiceDownLoad", "Download Plu").toString(), QStringLiteral("false"));
    }

    void exchangeRateShownWhenEnabled()
    {
        // Only this setting makes the exchange-rate box and its button visible.
        open({{"Function/IsShowExchangeSet", true}});
        ZQDownloadDataSelectDlg d;
        QVERIFY(!box(d, 9)->isHidden());
        QVERIFY(!button(d, "ChangeRateBtn")->isHidden());
    }

    void buttonsOpenTheirEditors()
    {
        open();
        ZQDownloadDataSelectDlg d;
        QStringList opened;
        ModalDriver driver([&](QDialog *modal) {
            // The choice dialog itself is skipped; only editors opened from its buttons are
            // answered.
            if (modal == &d)
                return;
            auto *prefs = qobject_cast<preferencesDialog *>(modal);
            // Records each editor's class, plus the open tab for preferences: both font buttons
            // open tab 2 and the weight-unit button opens tab 1.
            opened << QString::fromLatin1(modal->metaObject()->className())
                    + (prefs ? QString::number(prefs->findChild<QTabWidget *>("tabWidget")->currentIndex()) : QString());
            if (prefs) // a change there leaves the choice here alone
                prefs->findChild<QPushButton *>("btnOk")->click();
            else
                modal->reject();
        });
        for (const char *name : {"FunSetBtn", "signleFontBtn", "doubleFontBtn", "UserWeightUnitBtn"})
            button(d, name)->click();
        QVERIFY(!driver.timedOut());
        QCOMPARE(opened, (QStringList{"Scalefunsetting", "preferencesDialog2", "preferencesDialog2",
                                      "preferencesDialog1"}));
        // After all four editors close, only PLU is still checked, as at start.
        for (int i = 0; i < 10; ++i)
            QCOMPARE(box(d, i)->isChecked(), i == 0);
    }

    void factoryToolStarts()
    {
        const QString marker = m_dir->filePath("started");
        QFile tool(m_dir->filePath("mendrix.exe"));
        QVERIFY(tool.open(QIODevice::WriteOnly));
        // The script writes its working directory and arguments to a temp file, then renames it,
        // so the marker never appears half written.
        tool.write("#!/bin/sh\necho \"$(pwd) $*\" > started.tmp && mv started.tmp started\n");
        tool.close();
        QVERIFY(tool.setPermissions(tool.permissions() | QFile::ExeOwner));
        open();
        ZQDownloadDataSelectDlg d;
        button(d, "FactoryParamBtn")->click();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 5000);
        QFile f(marker);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The tool must run in the program directory with the single argument WJB1000; the
        // canonical path is used because pwd prints the resolved directory.
        QCOMPARE(QString::fromLocal8Bit(f.readAll()).trimmed(), QFileInfo(m_dir->path()).canonicalFilePath() + " WJB1000");
    }
};

QTEST_MAIN(TestDownloadSelect)
#include "tst_downloadselect.moc"

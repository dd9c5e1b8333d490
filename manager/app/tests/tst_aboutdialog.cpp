/*
 * Checks the about dialog. With no version group in the settings, it shows built-in name, version,
 * build, company and website texts and a logo read from images under the working directory. Texts
 * from SYSTEM.CFG, read through appConfig or from the file itself when there is no store, appear
 * as plain text, and the website's address is escaped inside its link. OK accepts the dialog and
 * hides it. Each test gets a fresh temporary directory that is both the working and the program
 * directory; cleanup deletes whatever store the test made.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "MainWindow.h"
#include "ProgramDir.h"
#include "ZQAboutDialog.h"
#include "ZQConfig.h"

class TestAboutDialog : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // A new directory per test, so no SYSTEM.CFG or images folder is left over from an earlier
        // test.
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        // The old working directory is kept so that cleanup can return to it.
        m_oldCwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir->path()));
        ProgramDir::setPath(m_dir->path());
    }
    void cleanup()
    {
        // Deleting a null appConfig does nothing, so tests that never make a store, such as
        // okCloses and the label-editor row, go through the same cleanup.
        delete appConfig;
        appConfig = nullptr;
        ProgramDir::setPath(QString());
        QDir::setCurrent(m_oldCwd);
    }

    void formTextsWithoutVersionGroup()
    {
        // The default logo is looked up relative to the working directory.
        QVERIFY(QDir().mkpath("images"));
        // The logo is an ordinary 40 x 20 JPEG; the only check is that the logo label ends up with
        // a pixmap.
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(Qt::red);
        QVERIFY(logo.save("images/ZQ_logo.jpg", "JPG"));
        // The store names a file that does not exist yet; the last check of the test proves that
        // building the dialog did not create it.
        appConfig = new ZQConfig(m_dir->filePath("SYSTEM.CFG"));

        ZQAboutDialog dialog(nullptr, ZQAboutDialog::Manager, &MainWindow::aboutText);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("About"));
        QCOMPARE(label(dialog, "labelName"), QStringLiteral("WJB1000"));
        QCOMPARE(label(dialog, "labelVersion"), QStringLiteral("Version 1.01"));
        QCOMPARE(label(dialog, "labelBuild"), QStringLiteral("Build 2020.11"));
        QVERIFY(!label(dialog, "labelCompany").isEmpty());
        QCOMPARE(label(dialog, "labelWebsite"),
            QStringLiteral("<a href=\"www.zqscale.example\">www.zqscale.example</a>"));
        QVERIFY(!dialog.findChild<QLabel *>("labelLogo")->pixmap(Qt::ReturnByValue).isNull());
        // The title bar keeps only a close button: no minimise or maximise buttons.
        QVERIFY(!(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        // Reading writes nothing.
        QVERIFY(!QFile::exists(m_dir->filePath("SYSTEM.CFG")));
    }

    void settingsTextsShownAsPlainText_data()
    {
        // The label editor has no settings store and reads SYSTEM.CFG itself.
        QTest::addColumn<bool>("withStore");
        QTest::newRow("manager store") << true;
        QTest::newRow("label editor") << false;
    }
    void settingsTextsShownAsPlainText()
    {
        QFETCH(bool, withStore);
        QFile cfg(m_dir->filePath("SYSTEM.CFG"));
        QVERIFY(cfg.open(QIODevice::WriteOnly));
        // build is present but empty, so its label shows an empty string. www is quoted and holds
        // '&' and '<', which must come out escaped both in the href and in the link's text.
        cfg.write("[Version]\n"
                  "WJB1000AppName=<b>Shop</b> Manager\n"
                  "version=2.5\n"
                  "build=\n"
                  "CompanyName=A & B \xe5\x95\x86\xe5\xba\x97\n"
                  "www=\"https://x.example/?a=1&b=<i>\"\n"
                  "logoname=missing.png\n");
        cfg.close();
        // Without a store appConfig stays null, so the dialog has to read the file itself and must
        // give the same texts.
        if (withStore)
            appConfig = new ZQConfig(cfg.fileName());

        ZQAboutDialog dialog(nullptr, ZQAboutDialog::Manager, &MainWindow::aboutText);
        QCOMPARE(label(dialog, "labelName"), QStringLiteral("<b>Shop</b> Manager"));
        QCOMPARE(dialog.findChild<QLabel *>("labelName")->textFormat(), Qt::PlainText);
        QCOMPARE(label(dialog, "labelVersion"), QStringLiteral("2.5"));
        QCOMPARE(label(dialog, "labelBuild"), QString());
        QCOMPARE(label(dialog, "labelCompany"), QString::fromUtf8("A & B \xe5\x95\x86\xe5\xba\x97"));
        QCOMPARE(dialog.findChild<QLabel *>("labelCompany")->textFormat(), Qt::PlainText);
        QCOMPARE(label(dialog, "labelWebsite"),
            QStringLiteral("<a href=\"https://x.example/?a=1&amp;b=&lt;i&gt;\">"
                           "https://x.example/?a=1&amp;b=&lt;i&gt;</a>"));
        // Links are not opened by the label itself.
        QVERIFY(!dialog.findChild<QLabel *>("labelWebsite")->openExternalLinks());
        // logoname names a file that is not there, so the logo label holds no pixmap.
        QVERIFY(dialog.findChild<QLabel *>("labelLogo")->pixmap(Qt::ReturnByValue).isNull());
    }

    void okCloses()
    {
        ZQAboutDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.findChild<QPushButton *>("OKBtn")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }

private:
    static QString label(const ZQAboutDialog &dialog, const char *name)
    {
        auto *l = dialog.findChild<QLabel *>(name);
        // A missing label gives a marker text that no expected value matches, so the comparison
        // fails with a readable value instead of crashing on a null pointer.
        return l ? l->text() : QStringLiteral("<missing>");
    }

    QScopedPointer<QTemporaryDir> m_dir;
    QString m_oldCwd;
};

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"

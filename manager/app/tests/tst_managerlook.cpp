/*
 * Qt Test checks of how the manager's windows look and respond: toolbar and dialog buttons with
 * pictures, menu entries that do something, texts that fit in English and Chinese, and Return
 * confirming a dialog's choice. Each test runs in a fresh temporary program directory whose
 * SYSTEM.CFG and global config init creates and cleanup tears down, with message prompts answered
 * Ok so no box blocks. makeWindow turns a data row's window name into a new widget for the
 * data-driven tests. The WindowLook and TranslatedLook helpers return lists of faults, and a test
 * passes only when its list is empty, else it prints the list.
 */
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "InputFileNameDlg.h"
#include "LoginDialog.h"
#include "ModalDriver.h"
#include "MainWindow.h"
#include "SaleDetailQueryDialog.h"
#include "SetpwdDialog.h"
#include "ZQAboutDialog.h"
#include "ZQCashier_passwordDialog.h"
#include "ZQCommunicationConfig.h"
#include "ZQCreateFontDialog.h"
#include "ZQDownloadDataSelectDlg.h"
#include "ZQtestconnectionDialog.h"
#include "preferencesDialog.h"
#include "MainWindowForm.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "Scalefunsetting.h"
#include "ZQConfig.h"
#include "WindowLook.h"
#include "TestFiles.h"
#include "TranslatedLook.h"

namespace {
// The manager's windows by the names the tests give them.
std::unique_ptr<QWidget> makeWindow(const QString &window)
{
    if (window == QLatin1String("main window"))
        return std::unique_ptr<QWidget>(new MainWindow);
    if (window == QLatin1String("preferences"))
        return std::unique_ptr<QWidget>(new preferencesDialog);
    if (window == QLatin1String("scale functions"))
        return std::unique_ptr<QWidget>(new Scalefunsetting);
    if (window == QLatin1String("communication"))
        return std::unique_ptr<QWidget>(new ZQCommunicationConfig);
    if (window == QLatin1String("download choice"))
        return std::unique_ptr<QWidget>(new ZQDownloadDataSelectDlg);
    if (window == QLatin1String("password"))
        return std::unique_ptr<QWidget>(new SetpwdDialog);
    if (window == QLatin1String("login"))
        return std::unique_ptr<QWidget>(new LoginDialog);
    if (window == QLatin1String("cashier passwords"))
        return std::unique_ptr<QWidget>(new ZQCashier_passwordDialog);
    if (window == QLatin1String("sale query"))
        return std::unique_ptr<QWidget>(new SaleDetailQueryDialog);
    if (window == QLatin1String("batch runner"))
        return std::unique_ptr<QWidget>(new ZQtestconnectionDialog);
    if (window == QLatin1String("font creation"))
        return std::unique_ptr<QWidget>(new ZQCreateFontDialog);
    if (window == QLatin1String("file name"))
        return std::unique_ptr<QWidget>(new InputFileNameDlg);
    // Any name not matched above, "about" included, falls through to the about dialog, so a
    // misspelled row name tests that dialog instead of failing.
    return std::unique_ptr<QWidget>(new ZQAboutDialog(nullptr, ZQAboutDialog::Manager, &MainWindow::aboutText));
}
}

class TestManagerLook : public QObject
{
    Q_OBJECT
private:
    // Owns the temporary directory; destroying it removes the directory and every file written
    // into it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Must outlive the global appConfig pointer that init points at it.
    std::unique_ptr<ZQConfig> m_config;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // The program path is set before the config file is written and read, so both refer to the
        // temporary directory.
        ProgramDir::setPath(m_dir->path());
        // A WJB1000 section whose WorkDir is the temporary directory.
        writeFile(m_dir->filePath("SYSTEM.CFG"), "[WJB1000]\nWorkDir=" + m_dir->path().toUtf8() + "\n");
        m_config = std::make_unique<ZQConfig>(m_dir->filePath("SYSTEM.CFG"));
        appConfig = m_config.get();
        // No scale library here: its report is not what this test looks at.
        Prompt::setMessageHandler(
            [](Prompt::Kind, const QString &, const QString &, QMessageBox::StandardButtons) { return QMessageBox::Ok; });
    }
    void cleanup()
    {
        Prompt::setMessageHandler({});
        // The global pointer is cleared before the config it points to is destroyed, so it never
        // dangles; the directory goes after the config, and the path is reset last.
        appConfig = nullptr;
        m_config.reset();
        m_dir.reset();
        ProgramDir::setPath(QString());
    }

    void mainWindowButtonsAllShowPictures()
    {
        MainWindow w;
        // The main window must open at exactly 1166 by 840 pixels.
        QCOMPARE(w.size(), QSize(1166, 840));
        QVERIFY(!w.windowIcon().isNull());
        QToolBar *bar = w.findChild<QToolBar *>("mainToolBar");
        QVERIFY(bar);
        int buttons = 0;
        // Separators are not counted, so 11 means eleven real toolbar entries.
        for (QAction *a : bar->actions())
            buttons += a->isSeparator() ? 0 : 1;
        QCOMPARE(buttons, 11);
        // Each fault names a button that shows nothing; they are joined with "; " in the failure
        // message.
        const QStringList faults = WindowLook::blankButtons(&w);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // The scale function settings' bottom bar: every button with its picture.
    void functionSettingsBarShowsPictures()
    {
        MainWindow w;
        // Opened with the main window as its parent.
        Scalefunsetting dialog(&w);
        for (const char *name : {"btnSave", "btnUpload", "btnDownload", "btnReset", "btnClose"}) {
            auto *b = dialog.findChild<QPushButton *>(QLatin1String(name));
            // The name in the message tells which of the five buttons is missing or blank.
            QVERIFY2(b, name);
            QVERIFY2(WindowLook::paintsVisiblePixels(b->icon(), b->iconSize()), name);
        }
    }

    // No menu entry is offered that does nothing.
    void noIdleMenuEntries()
    {
        MainWindow w;
        const QStringList idle = WindowLook::idleMenuEntries(&w);
        QVERIFY2(idle.isEmpty(), qPrintable(idle.join(QStringLiteral(", "))));
        // File > Font shows a chooser whose font nothing uses.
        QVERIFY(!w.form()->actionFont->isEnabled());
    }

    // Every label, box, button and group title of the manager's windows
    // shows its whole text, on every page, in English and in Chinese; in
    // Chinese no text the translation has stays English.
    void textsFit_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("language");
        for (const char *language : {"en_US", "zh_CN"}) {
            // Two languages times twelve windows gives 24 rows, named like "login, zh_CN".
            for (const char *name : {"main window", "preferences", "scale functions", "communication",
                     "download choice", "password", "login", "cashier passwords", "sale query", "batch runner",
                     "font creation", "about"})
                QTest::addRow("%s, %s", name, language) << QString::fromLatin1(name) << QString::fromLatin1(language);
        }
    }
    void textsFit()
    {
        QFETCH(QString, window);
        QFETCH(QString, language);
        // Loads the WJB translations for this row's language and keeps them for the whole row;
        // ok() fails the row if loading did not succeed.
        const TranslatedLook::Language texts(QStringLiteral("WJB"), language);
        QVERIFY(texts.ok());
        MainWindow w;
        const std::unique_ptr<QWidget> shown = makeWindow(window);
        QStringList faults = WindowLook::clippedTextsOnEveryPage(shown.get());
        // Only a non-English row also looks for texts left in English that the language's WJB
        // sources translate.
        if (language != QLatin1String("en_US"))
            faults << TranslatedLook::englishTexts(shown.get(), TranslatedLook::translatedSources(QStringLiteral("WJB"), language));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }

    // Return in a dialog that asks for a choice confirms it, wherever the
    // focus is when the dialog opens (or on a button that opens more).
    void returnConfirmsChoice_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focus"); // empty: where the dialog puts it
        QTest::addColumn<QString>("confirm");
        // One row lets the dialog place the focus; the next four put it first on a button before
        // Return is pressed.
        QTest::newRow("download choice") << "download choice" << "" << "OKBtn";
        for (const char *button : {"FunSetBtn", "signleFontBtn", "doubleFontBtn", "UserWeightUnitBtn"})
            QTest::newRow(qPrintable(QStringLiteral("download choice, focus on %1").arg(QLatin1String(button))))
                << "download choice" << button << "OKBtn";
        QTest::newRow("preferences") << "preferences" << "" << "btnOk";
        QTest::newRow("password") << "password" << "" << "pushButton";
        QTest::newRow("login") << "login" << "" << "pushButton";
        QTest::newRow("file name") << "file name" << "" << "Btn_OK";
    }
    void returnConfirmsChoice()
    {
        QFETCH(QString, window);
        QFETCH(QString, focus);
        QFETCH(QString, confirm);
        MainWindow w;
        // What a button opens is not looked at here.
        ZQDownloadDataSelectDlg::setFunctionSettingsOpener([] {});
        // Other modal dialogs handed to the driver are rejected, so none blocks the test while
        // Return is processed.
        ModalDriver others([](QDialog *modal) { modal->reject(); });
        const std::unique_ptr<QWidget> shown = makeWindow(window);
        auto *dialog = qobject_cast<QDialog *>(shown.get());
        QVERIFY(dialog);
        QStringList clicked;
        for (QPushButton *b : dialog->findChildren<QPushButton *>())
            connect(b, &QPushButton::clicked, this, [&clicked, b] { clicked << b->objectName(); });
        dialog->show();
        // The dialog must be the active window for the key press to reach it.
        QApplication::setActiveWindow(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        if (!focus.isEmpty())
            dialog->findChild<QWidget *>(focus)->setFocus();
        // With no focus widget the key goes to the dialog itself.
        QWidget *target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QTest::keyClick(target, Qt::Key_Return);
        // The opener is cleared before the compare, because a failing QCOMPARE returns at once and
        // would leave it set for later rows.
        ZQDownloadDataSelectDlg::setFunctionSettingsOpener({});
        QCOMPARE(clicked, QStringList{confirm});
    }
};

// QTEST_MAIN supplies main and runs every private slot; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestManagerLook)
#include "tst_managerlook.moc"

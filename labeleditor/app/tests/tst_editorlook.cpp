/*
 * Checks the look of the label editor's windows with Qt Test. It covers pictures on tool bar
 * buttons, visible icons in the fill and line lists, menu entries that do something, texts that
 * fit in English and Chinese, and dialogs that answer Return and Escape. Before each case, init
 * installs a fresh SettingsFile in a temporary folder as the global appSettings; cleanup deletes
 * it, so no case sees another case's settings. Each case clears the global theLabelBlock before
 * building a MainWindow. The WindowLook, TranslatedLook and DialogKeys checks return lists of
 * fault texts, which are joined into the failure message, so an empty list means a pass.
 */
#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>
#include <memory>

#include "DialogKeys.h"
#include "EditorSettings.h"
#include "SettingsFile.h"
#include "LabelRecords.h"
#include "Prompt.h"
#include "MainWindow.h"
#include "Ui_MainWindow.h"
#include "QRCodeSetDialog.h"
#include "TranslatedLook.h"
#include "WindowLook.h"
#include "ZQAboutDialog.h"
#include "ZQCommunicationConfig.h"
#include "ZQNewDialog.h"

class TestEditorLook : public QObject
{
    Q_OBJECT
private:
    // Holds the temporary folder for one case. init replaces it and cleanup drops it, after the
    // settings file inside it is gone.
    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // Deletes any settings object left from before this case before pointing appSettings at
        // this case's file; deleting a null pointer does nothing.
        delete appSettings;
        appSettings = new SettingsFile(m_dir->filePath("SYSTEM.CFG"));
        // With the download-font button, which the settings may add.
        setSettingValue(EditorKeys::FunctionGroup, EditorKeys::IsMakeFont, true);
    }
    void cleanup()
    {
        // The settings object is deleted and nulled before the folder is removed, so nothing keeps
        // a path into the removed folder and the next init's delete is harmless.
        delete appSettings;
        appSettings = nullptr;
        m_dir.reset();
    }

    // The tool bars of both layers, shown or not.
    void noBlankButtons()
    {
        // The window is built from the global label block, which is cleared first so parts from an
        // earlier case cannot appear.
        theLabelBlock = DownLabelComponent{};
        MainWindow w;
        // The window opens at 1100 by 760 with an icon, and the download-font action exists
        // because init switched IsMakeFont on.
        QCOMPARE(w.size(), QSize(1100, 760));
        QVERIFY(!w.windowIcon().isNull());
        QVERIFY(w.downloadFontAction());
        // blankButtons returns one text per button without a picture; joining them with "; " puts
        // every one into the failure message.
        const QStringList faults = WindowLook::blankButtons(&w);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        // The 13 drawing tools and the 35 data-field actions of the tool bars, all with pictures.
        QCOMPARE(w.form()->toolBar_2->actions().size(), 13);
        // The drawing bar must hold exactly 13 actions, while the component bar only needs at
        // least 35.
        QVERIFY(w.form()->ComponentToolBar->actions().size() >= 35);
    }

    void fillAndLineListsShowTheirPictures()
    {
        theLabelBlock = DownLabelComponent{};
        MainWindow w;
        // Both combos are checked item by item at the combo's own icon size, and a failure names
        // the item's text.
        for (QComboBox *combo : {w.fillCombo(), w.lineWidthCombo()})
            for (int i = 0; i < combo->count(); ++i)
                QVERIFY2(WindowLook::paintsVisiblePixels(combo->itemIcon(i), combo->iconSize()),
                    qPrintable(combo->itemText(i)));
    }

    // No menu entry is offered that does nothing.
    void noIdleMenuEntries()
    {
        theLabelBlock = DownLabelComponent{};
        MainWindow w;
        const QStringList idle = WindowLook::idleMenuEntries(&w);
        QVERIFY2(idle.isEmpty(), qPrintable(idle.join(QStringLiteral(", "))));
        // The check sees an entry without a command, as Copy was.
        w.form()->actionCopy->setEnabled(true);
        // Copy, enabled by hand with no command behind it, must be reported by its object name,
        // which shows the check can see an idle entry at all.
        QVERIFY(WindowLook::idleMenuEntries(&w).contains(QStringLiteral("actionCopy")));
    }

    // Every label, box and button of the editor's windows shows its whole
    // text, on both layers and every page.
    void textsFit_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("language");
        // Ten rows, five windows in each of two languages, named like "about, zh_CN".
        for (const char *language : {"en_US", "zh_CN"}) {
            for (const char *name : {"main window", "label size", "QR code", "communication", "about"})
                QTest::addRow("%s, %s", name, language) << QString::fromLatin1(name) << QString::fromLatin1(language);
        }
    }
    void textsFit()
    {
        QFETCH(QString, window);
        QFETCH(QString, language);
        // Loads the LABEL translation for the row's language, and ok() confirms it loaded before
        // any window is built.
        const TranslatedLook::Language texts(QStringLiteral("LABEL"), language);
        QVERIFY(texts.ok());
        theLabelBlock = DownLabelComponent{};
        MainWindow w;
        // The main window and its QR dialog belong to w; the other dialogs are made here without a
        // parent, are owned by owned and, when set, replace shown.
        std::unique_ptr<QWidget> owned;
        QWidget *shown = &w;
        if (window == QLatin1String("label size"))
            owned.reset(new ZQNewDialog);
        else if (window == QLatin1String("QR code"))
            shown = w.qrDialog();
        else if (window == QLatin1String("communication"))
            owned.reset(new ZQCommunicationConfig(nullptr, ZQCommunicationConfig::BaudOrder::Descending));
        else if (window == QLatin1String("about"))
            owned.reset(new ZQAboutDialog(nullptr, ZQAboutDialog::LabelEditor, &MainWindow::aboutText));
        if (owned)
            shown = owned.get();
        QStringList faults = WindowLook::clippedTextsOnEveryPage(shown);
        // For languages other than en_US, texts still in English are reported as well, measured
        // against the sources the translation covers.
        if (language != QLatin1String("en_US"))
            faults << TranslatedLook::englishTexts(shown, TranslatedLook::translatedSources(QStringLiteral("LABEL"), language));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }

    // The editor's dialogs answer the keyboard: Return presses the button
    // that confirms, Escape leaves as Cancel does.
    void dialogsAnswerTheKeyboard_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("enter");
        // Each row names the button Return must press; the communication and about dialogs both
        // confirm with OKBtn.
        QTest::newRow("label size") << "label size" << "NewFinishBtn";
        QTest::newRow("communication") << "communication" << "OKBtn";
        QTest::newRow("about") << "about" << "OKBtn";
    }
    void dialogsAnswerTheKeyboard()
    {
        QFETCH(QString, window);
        QFETCH(QString, enter);
        std::unique_ptr<QDialog> dialog;
        if (window == QLatin1String("label size"))
            dialog.reset(new ZQNewDialog);
        else if (window == QLatin1String("communication"))
            dialog.reset(new ZQCommunicationConfig(nullptr, ZQCommunicationConfig::BaudOrder::Descending));
        else
            dialog.reset(new ZQAboutDialog(nullptr, ZQAboutDialog::LabelEditor, &MainWindow::aboutText));
        // The dialog must be shown and exposed before key events can reach it.
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QStringList faults = DialogKeys::defaultFaults(dialog.get(), dialog->findChild<QPushButton *>(enter));
        faults << DialogKeys::escapeFaults(dialog.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Return in the size boxes takes the typed size as OK does, or says
    // what the box refuses and stays.
    void labelSizeTakesReturn()
    {
        QStringList said;
        // Replaces message boxes with a handler that records each text and answers Ok, so a
        // refusal is seen without blocking the test.
        Prompt::setMessageHandler([&said](Prompt::Kind, const QString &, const QString &text,
                                      QMessageBox::StandardButtons) {
            said << text;
            return QMessageBox::Ok;
        });
        ZQNewDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QLineEdit *width = dialog.form()->WidthEdit;
        // 80 is above the 30 to 56 range named in the message, so Return must show exactly that
        // message and leave the dialog open.
        width->setText(QStringLiteral("80"));
        QStringList faults = DialogKeys::enterFaults(&dialog, width, dialog.form()->NewFinishBtn);
        QCOMPARE(said, QStringList{QStringLiteral("Width must be between 30mm and 56mm!")});
        QVERIFY(dialog.isVisible());
        // With 45 in range and 60 as height, Return in the height box must accept, and both sizes
        // read back as typed.
        width->setText(QStringLiteral("45"));
        dialog.form()->HightEdit->setText(QStringLiteral("60"));
        faults << DialogKeys::enterFaults(&dialog, dialog.form()->HightEdit, dialog.form()->NewFinishBtn);
        // The handler holds said by reference, so it is removed before said goes out of scope.
        Prompt::setMessageHandler({});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.getWidth(), 45);
        QCOMPARE(dialog.getHeight(), 60);
    }
};

// Creates the application object and runs every private slot, with init and cleanup around each
// case.
QTEST_MAIN(TestEditorLook)
#include "tst_editorlook.moc"

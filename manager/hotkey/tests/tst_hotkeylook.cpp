/*
 * Checks the hotkey window and its dialogs for faults a user would see: buttons without text or
 * picture, menu entries that do nothing, and text cut off, in English and in Chinese. Each test
 * makes a temporary work folder and points a test host at it before it builds a window. WindowLook
 * and TranslatedLook do the checking and return a list of faults. An empty list passes; a
 * non-empty one is joined into the failure message.
 */
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "HotkeySheetModel.h"
#include "InputFileNameDlg.h"
#include "Printpreview.h"
#include "TestHotkeyHost.h"
#include "TranslatedLook.h"
#include "WindowLook.h"
#include "ZqSetHotKey.h"
#include "ZqsethotkeyLoadPLUdialog.h"

#include <memory>

class TestHotkeyLook : public QObject
{
    Q_OBJECT
private slots:
    void buttonsShowTextAndPicture()
    {
        QTemporaryDir dir;
        TestHotkeyHost host;
        host.dir = dir.path();
        ZqSetHotKey editor(QStringLiteral("look.key"));
        // The window opens at a fixed 1600 x 700 before any of its buttons are checked.
        QCOMPARE(editor.size(), QSize(1600, 700));
        const QStringList faults = WindowLook::blankButtons(&editor);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        // Each of these four tool buttons must put its text beside its icon, and the icon must be
        // set.
        for (const char *name : {"KeyAutoSort_BTN", "SAVE_BTN", "PRINT_PREVIEW_BTN", "CLOSE_BTN"}) {
            auto *b = editor.findChild<QToolButton *>(QLatin1String(name));
            QVERIFY2(b, name);
            QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
            QVERIFY2(!b->icon().isNull(), name);
        }
    }

    // No entry of the hotkey window's menus is offered that does nothing.
    void noIdleMenuEntries()
    {
        QTemporaryDir dir;
        TestHotkeyHost host;
        host.dir = dir.path();
        ZqSetHotKey editor(QStringLiteral("look.key"));
        const QStringList idle = WindowLook::idleMenuEntries(&editor);
        QVERIFY2(idle.isEmpty(), qPrintable(idle.join(QStringLiteral(", "))));
    }

    // Every label, box and button of the hotkey windows shows its whole text.
    void textsFit_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("language");
        for (const char *language : {"en_US", "zh_CN"}) {
            for (const char *name : {"hotkey window", "file name", "PLU choice", "print preview"})
                QTest::addRow("%s, %s", name, language) << QString::fromLatin1(name) << QString::fromLatin1(language);
        }
    }
    void textsFit()
    {
        QFETCH(QString, window);
        QFETCH(QString, language);
        // This is built before any window, so every window below is made with this language in
        // place; ok() fails the row if the language could not be loaded.
        const TranslatedLook::Language texts(QStringLiteral("WJB"), language);
        QVERIFY(texts.ok());
        QTemporaryDir dir;
        TestHotkeyHost host;
        host.dir = dir.path();
        // Only the print preview row uses this window, as the source of its key model.
        ZqSetHotKey editor(QStringLiteral("look.key"));
        std::unique_ptr<QWidget> shown;
        if (window == QLatin1String("hotkey window"))
            shown.reset(new ZqSetHotKey(QStringLiteral("look.key")));
        else if (window == QLatin1String("file name"))
            shown.reset(new InputFileNameDlg);
        else if (window == QLatin1String("PLU choice"))
            shown.reset(new ZqsethotkeyLoadPLUdialog({}));
        else
            shown.reset(new Printpreview(editor.keyModel()));
        // Every page of the window is checked for clipped text. For zh_CN, any text still left in
        // English is added to the faults as well.
        QStringList faults = WindowLook::clippedTextsOnEveryPage(shown.get());
        if (language != QLatin1String("en_US"))
            faults << TranslatedLook::englishTexts(shown.get(), TranslatedLook::translatedSources(QStringLiteral("WJB"), language));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(TestHotkeyLook)
#include "tst_hotkeylook.moc"

#include <QtTest>

#include <QComboBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>
#include <memory>

#include "EditorSettings.h"
#include "SettingsFile.h"
#include "LabelRecords.h"
#include "MainWindow.h"
#include "Ui_MainWindow.h"
#include "WindowLook.h"

class TestEditorLook : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        delete appSettings;
        appSettings = new SettingsFile(m_dir->filePath("SYSTEM.CFG"));
        // With the download-font button, which the settings may add.
        setSettingValue(EditorKeys::FunctionGroup, EditorKeys::IsMakeFont, true);
    }
    void cleanup()
    {
        delete appSettings;
        appSettings = nullptr;
        m_dir.reset();
    }

    // The tool bars of both layers, shown or not.
    void noBlankButtons()
    {
        theLabelBlock = DownLabelComponent{};
        MainWindow w;
        QCOMPARE(w.size(), QSize(1100, 760));
        QVERIFY(!w.windowIcon().isNull());
        QVERIFY(w.downloadFontAction());
        const QStringList faults = WindowLook::blankButtons(&w);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        // The 13 drawing tools and the 35 data-field actions of the tool bars, all with pictures.
        QCOMPARE(w.form()->toolBar_2->actions().size(), 13);
        QVERIFY(w.form()->ComponentToolBar->actions().size() >= 35);
    }

    void fillAndLineListsShowTheirPictures()
    {
        theLabelBlock = DownLabelComponent{};
        MainWindow w;
        for (QComboBox *combo : {w.fillCombo(), w.lineWidthCombo()})
            for (int i = 0; i < combo->count(); ++i)
                QVERIFY2(WindowLook::paintsVisiblePixels(combo->itemIcon(i), combo->iconSize()),
                    qPrintable(combo->itemText(i)));
    }
};

QTEST_MAIN(TestEditorLook)
#include "tst_editorlook.moc"

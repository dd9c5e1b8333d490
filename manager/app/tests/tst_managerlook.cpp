#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "MainWindow.h"
#include "MainWindowForm.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "Scalefunsetting.h"
#include "ZQConfig.h"
#include "WindowLook.h"
#include "TestFiles.h"

class TestManagerLook : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ZQConfig> m_config;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        ProgramDir::setPath(m_dir->path());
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
        appConfig = nullptr;
        m_config.reset();
        m_dir.reset();
        ProgramDir::setPath(QString());
    }

    void mainWindowButtonsAllShowPictures()
    {
        MainWindow w;
        QCOMPARE(w.size(), QSize(1166, 840));
        QVERIFY(!w.windowIcon().isNull());
        QToolBar *bar = w.findChild<QToolBar *>("mainToolBar");
        QVERIFY(bar);
        int buttons = 0;
        for (QAction *a : bar->actions())
            buttons += a->isSeparator() ? 0 : 1;
        QCOMPARE(buttons, 11);
        const QStringList faults = WindowLook::blankButtons(&w);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // The scale function settings' bottom bar: every button with its picture.
    void functionSettingsBarShowsPictures()
    {
        MainWindow w;
        Scalefunsetting dialog(&w);
        for (const char *name : {"btnSave", "btnUpload", "btnDownload", "btnReset", "btnClose"}) {
            auto *b = dialog.findChild<QPushButton *>(QLatin1String(name));
            QVERIFY2(b, name);
            QVERIFY2(WindowLook::paintsVisiblePixels(b->icon(), b->iconSize()), name);
        }
    }
};

QTEST_MAIN(TestManagerLook)
#include "tst_managerlook.moc"

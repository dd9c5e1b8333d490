#include <QJsonArray>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "MainWindow.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "ScaleListModel.h"
#include "ScaleSim.h"
#include "SimScale.h"
#include "StepType.h"
#include "ZQCommucationProcess.h"
#include "ZQConfig.h"
#include "ZqSetHotKey.h"
#include "TestFiles.h"

// A hotkey sheet saved from the scale table reaches the scale with the hotkey download.
class TestHotkeyDownload : public QObject
{
    Q_OBJECT
private slots:
    void sheetReachesEmulatedScale()
    {
        const QString library = QCoreApplication::applicationDirPath() + QStringLiteral("/libzqslabelscale.so");
        if (!QFile::exists(library))
            QSKIP("scale library stand-in not built");
        QTemporaryDir dir;
        QVERIFY(QFile::link(library, dir.filePath(QStringLiteral("libzqslabelscale.so"))));
        ProgramDir::setPath(dir.path());
        writeFile(dir.filePath(QStringLiteral("SYSTEM.CFG")), "[PLU]\nHotkey Sheet Type=0\n");
        ZQConfig config(dir.filePath(QStringLiteral("SYSTEM.CFG")));
        appConfig = &config;
        QStringList messages;
        Prompt::setMessageHandler([&](Prompt::Kind, const QString &, const QString &text, QMessageBox::StandardButtons) {
            messages << text;
            return QMessageBox::Ok;
        });
        ZqSetHotKey::setRunHandler([](ZqSetHotKey &editor) {
            editor.findChild<QToolButton *>(QStringLiteral("KeyAutoSort_BTN"))->click();
            editor.findChild<QToolButton *>(QStringLiteral("SAVE_BTN"))->click();
            return int(QDialog::Rejected);
        });

        ScaleSim sim(dir.filePath(QStringLiteral("sim")));
        QVERIFY(sim.addTcpScale(QStringLiteral("127.0.0.2"), 0));
        qputenv("ZQSCALE_TCP_PORT", QByteArray::number(sim.port()));

        writeFile(dir.filePath(QStringLiteral("shop.txp")),
            "1\tApple\t101\t\t\t1250\r\n113\tPear\t102\t\t\t300\r\n224\tFig\t103\t\t\t5\r\n0\tLime\t104\t\t\t5\r\n");
        {
            MainWindow w;
            ScaleListModel *model = w.scaleModel();
            model->setData(model->index(0, ScaleListModel::ColPluFile), QStringLiteral("shop.txp"));
            model->setData(model->index(0, ScaleListModel::ColHotkeyFile), QStringLiteral("shop.key"));
            w.on_TABLEVW_SHOW_doubleClicked(model->index(0, ScaleListModel::ColHotkeyFile));
            QVERIFY(messages.contains(QStringLiteral("save hotkey File success.")));
            QVERIFY(w.loadHotkeyFile(dir.filePath(QStringLiteral("shop.key"))));

            ZQCommucationProcess worker;
            QVERIFY(worker.isLibraryLoaded());
            worker.setParam(QStringLiteral("127.0.0.2"), QString(), 1, StepHotkeys);
            worker.resetFlags();
            worker.start();
            QVERIFY(worker.wait(30000));
        }
        const QJsonArray hotkeys = sim.scale(QStringLiteral("127.0.0.2"))->state().value(QStringLiteral("hotkeys")).toArray();
        QCOMPARE(hotkeys.size(), 224);
        for (int k = 1; k <= 224; ++k) {
            const int expected = k == 1 ? 101 : k == 113 ? 102 : k == 224 ? 103 : 0;
            QCOMPARE(hotkeys.at(k - 1).toInt(), expected);
        }

        ZqSetHotKey::setRunHandler({});
        Prompt::setMessageHandler({});
        appConfig = nullptr;
        ProgramDir::setPath(QString());
    }
};

QTEST_MAIN(TestHotkeyDownload)
#include "tst_hotkeydownload.moc"

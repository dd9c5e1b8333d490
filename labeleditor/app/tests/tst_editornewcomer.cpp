// A newcomer's first label: New, fields, a drawing, Save and a download to the
// emulated scale, all through the editor's window.
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <cstring>
#include <memory>

#include "BinaryLabelFile.h"
#include "EditorSettings.h"
#include "SettingsFile.h"
#include "LabelRecords.h"
#include "MainWindow.h"
#include "../../../manager/app/tests/ModalDriver.h"
#include "Prompt.h"
#include "ScaleSim.h"
#include "TestFiles.h"
#include "SimScale.h"
#include "Ui_MainWindow.h"
#include "ZQGraphicsScene.h"
#include "ZQLabelGraphicsView.h"
#include "ZQNewDialog.h"

// Runs one end-to-end case against a simulated TCP scale; the settings file, the simulator's files
// and the saved label all live in the class's temporary folder.
class TestEditorNewcomer : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Made once in initTestCase and reset in cleanupTestCase, while dir still exists.
    std::unique_ptr<ScaleSim> sim;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        sim = std::make_unique<ScaleSim>(dir.filePath("sim"));
        QVERIFY(sim->addTcpScale("127.0.0.2", 0));
        // Set before any window is built, so the download later in the case can find the
        // simulator's port.
        qputenv("ZQSCALE_TCP_PORT", QByteArray::number(sim->port()));
    }
    void cleanupTestCase()
    {
        sim.reset();
    }

    void fromNewToTheScale()
    {
        SettingsFile settings(dir.filePath("SYSTEM.CFG"));
        // appSettings points at a stack object here, so it must be nulled at the end of the case,
        // before settings is destroyed.
        appSettings = &settings;
        theLabelBlock = DownLabelComponent{};
        auto window = std::make_unique<MainWindow>();
        Ui_MainWindow *ui = window->form();
        QWidget *viewport = window->labelView()->viewport();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        QStringList messages;
        const QString saved = dir.filePath("first.scr");
        // Records every message and answers Ok; the case later checks that the only message of the
        // whole run is "Communication End".
        Prompt::setMessageHandler([&](Prompt::Kind, const QString &, const QString &text,
                                      QMessageBox::StandardButtons) {
            messages << text;
            return QMessageBox::Ok;
        });
        // Every file prompt answers first.scr in the temporary folder, so Save writes there
        // without a dialog.
        Prompt::setFileHandler([&](Prompt::FileKind, const QString &, const QString &, const QString &) {
            return saved;
        });
        // Answers each modal dialog as it opens. The size dialog gets 40 by 30 mm and is
        // confirmed; the communication dialog is set to IP with the simulator's address and
        // confirmed. Other dialogs are left alone.
        ModalDriver driver([](QDialog *modal) {
            if (auto *size = qobject_cast<ZQNewDialog *>(modal)) {
                size->form()->WidthEdit->setText("40");
                size->form()->HightEdit->setText("30");
                size->form()->NewFinishBtn->click();
            } else if (modal->objectName() == QLatin1String("ZQCommunicationConfig")) {
                modal->findChild<QRadioButton *>("radioButtonIP")->click();
                modal->findChild<QLineEdit *>("lineEditIPAddress")->setText("127.0.0.2");
                modal->findChild<QPushButton *>("OKBtn")->click();
            }
            // The transfer dialog closes by itself.
        });

        // File > New: a 40 x 30 mm label.
        ui->actionNew->trigger();
        QCOMPARE(window->sizeButton()->text(), QString("40X30mm"));

        // Data fields: the name at the top, the price moved by typing its position.
        ui->tabWidget->setCurrentIndex(1);
        ui->actionName->trigger();
        // Each field action is followed by a click on the viewport that places the field, so two
        // fields give two property list entries.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(16, 16));
        ui->actionPrice->trigger();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(40, 120));
        QCOMPARE(ui->PropertyNameList->count(), 2);
        ui->TopPosEdit->setText("20");
        // Return applies top 20 to the price field, which is stored as 160. The block counts 8
        // units per millimetre, just as 40 x 30 mm is saved as 320 x 240 below.
        QTest::keyClick(ui->TopPosEdit, Qt::Key_Return);
        QCOMPARE(int(theLabelBlock.parts[PartPrice].y), 160);

        // A frame on the background.
        ui->tabWidget->setCurrentIndex(0);
        ui->actionRectangle->trigger();
        // Press, move and release drag the rectangle from (4, 4) to (300, 220).
        QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(4, 4));
        QTest::mouseMove(viewport, QPoint(100, 100));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(300, 220));

        // File > Save.
        ui->actionSave->trigger();
        QCOMPARE(window->fileName(), saved);
        // The saved file is read back apart from the window to confirm the size, the placed name
        // and the price position.
        const LabelFileContent content = BinaryLabelFile::read(saved);
        QVERIFY(content.ok());
        QCOMPARE(int(content.block.width), 320);
        QCOMPARE(int(content.block.height), 240);
        QVERIFY(content.block.parts[PartName].placed);
        QCOMPARE(int(content.block.parts[PartPrice].y), 160);

        // Download to the scale.
        QVERIFY(!window->isModified());
        ui->actionDownload_label->trigger();
        QVERIFY(!driver.timedOut());
        QCOMPARE(messages, QStringList({"Communication End"}));
        // The stored label must end with the 1024 bytes of theQrBlock as it stands after the
        // download.
        const QByteArray stored = sim->scale("127.0.0.2")->labelBytes(6);
        QVERIFY(stored.size() > 1024);
        QCOMPARE(stored.right(1024), QByteArray(reinterpret_cast<const char *>(&theQrBlock), 1024));

        // The download wrote the QR settings back in their stored form, the
        // same rows as saved: that is no change, and leaving asks nothing.
        const QByteArray file = readAll(saved);
        ui->actionExit->trigger();
        QVERIFY(!window->isVisible());
        // No message was added, so Exit asked nothing about unsaved changes.
        QCOMPARE(messages, QStringList({"Communication End"}));
        QCOMPARE(readAll(saved), file);
        Prompt::setMessageHandler({});
        Prompt::setFileHandler({});
        // The window is destroyed while appSettings still points at the stack settings object, and
        // the pointer is nulled before that object goes out of scope.
        window.reset();
        appSettings = nullptr;
    }
};

QTEST_MAIN(TestEditorNewcomer)
#include "tst_editornewcomer.moc"

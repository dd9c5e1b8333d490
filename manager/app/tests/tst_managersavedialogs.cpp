// The manager's save dialogs, answered through the real file dialog as a user
// does: a name typed without a suffix gets the suffix of the chosen type.
#include <QtTest>

#include <QAction>
#include <QProgressDialog>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <memory>

#include "DialogAnswers.h"
#include "MainWindow.h"
#include "MainWindowForm.h"
#include "ModalDriver.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "SaleDetailQueryDialog.h"
#include "SalesDatabase.h"
#include "ScaleListModel.h"
#include "Scalefunsetting.h"
#include "ScalefunsettingForm.h"
#include "TestFiles.h"
#include "ZQConfig.h"

// Each test function, and each row of a data-driven one, runs between init and cleanup, so every
// row gets its own temporary directory, configuration and message log.
class TestManagerSaveDialogs : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Owns the configuration that the global appConfig points at; cleanup clears appConfig before
    // releasing it, so the global never outlives the object.
    std::unique_ptr<ZQConfig> m_config;
    // Each message box is recorded as "title|text", in the order shown.
    QStringList m_messages;

    // Every file the dialogs write, and the typed names, sit in the temporary directory and go
    // with it.
    QString path(const QString &name) const { return m_dir->filePath(name); }

private slots:
    void init()
    {
        // A new directory per row means a file saved by one row, such as shop.WJB, is never
        // already there when the next row saves.
        m_dir = std::make_unique<QTemporaryDir>();
        // The program directory is set before the configuration is made, so SYSTEM.CFG is created
        // in the same temporary directory.
        ProgramDir::setPath(m_dir->path());
        m_config = std::make_unique<ZQConfig>(path("SYSTEM.CFG"));
        appConfig = m_config.get();
        m_messages.clear();
        // Message boxes are recorded; the file dialogs are the real ones.
        Prompt::setMessageHandler([this](Prompt::Kind, const QString &title, const QString &text,
                                      QMessageBox::StandardButtons) {
            // Every box is answered Ok, so no message stops the run; the recorded text is what
            // gets checked.
            m_messages << title + '|' + text;
            return QMessageBox::Ok;
        });
    }
    void cleanup()
    {
        // Teardown runs in reverse: the handler goes first, then the database, then the
        // configuration and the program directory.
        Prompt::setMessageHandler({});
        // The false argument fetches the connection without opening it. Closing it before
        // removeDatabase releases the connection that the sales row opened.
        QSqlDatabase::database(QSqlDatabase::defaultConnection, false).close();
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
        // The global is cleared before the object it points at is destroyed.
        appConfig = nullptr;
        m_config.reset();
        ProgramDir::setPath(QString());
    }

    // Each row names the command, the caption and file type the save dialog must show, and the
    // file name expected on disk once the suffix is added.
    void bareNameGetsTheTypesSuffix_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("written");
        QTest::newRow("new scale list, Save") << "save" << "WJB1000 File" << "WJB1000 Files (*.WJB)" << "shop.WJB";
        QTest::newRow("scale list, Save As") << "save as" << "WJB1000 File" << "WJB1000 Files (*.WJB)" << "shop.WJB";
        QTest::newRow("function settings, Export") << "settings" << "ini File" << "WJB1000 Files (*.cfg)"
                                                   << "shop.cfg";
        QTest::newRow("sale detail, export") << "sales" << "Export File" << "Excel Files (*.xls)" << "shop.xls";
    }
    // The user types the bare name "shop" with the row's type selected, for example "WJB1000 Files
    // (*.WJB)", and the file must appear as shop.WJB.
    void bareNameGetsTheTypesSuffix()
    {
        QFETCH(QString, command);
        QFETCH(QString, caption);
        QFETCH(QString, type);
        QFETCH(QString, written);
        DialogAnswers user;
        // Only one answer is queued, so a second file dialog would go into user.unexpected.
        user.type(path("shop"), type);
        // The export's progress dialog is modal while it runs, long enough
        // on a loaded machine to be seen: it is the export's, not a question.
        ModalDriver driver([&](QDialog *modal) {
            // Each modal dialog except a progress dialog is handed to the queued answers.
            if (!qobject_cast<QProgressDialog *>(modal))
                user(modal);
        });
        if (command == "sales") {
            QSqlDatabase db;
            // The sales export needs the sales database on the default connection; cleanup removes
            // that connection again.
            QVERIFY(SalesDatabase::init(db));
            SaleDetailQueryDialog d;
            d.findChild<QPushButton *>("btn_export")->click();
            // The export writes the file beside the window.
            QTRY_VERIFY(!d.isBusy());
            QCOMPARE(m_messages, QStringList("Info|Export Excel Success"));
        } else if (command == "settings") {
            Scalefunsetting d;
            d.form()->btnExport->click();
        } else {
            MainWindow w;
            // One filled row gives the list something to save.
            w.scaleModel()->fillRow(0, {"Y", "Fruit", "", "Scale 1", "", "127.0.0.2"});
            (command == "save" ? w.form()->actionSave : w.form()->actionSave_As)->trigger();
            // The window now names the suffixed file: ".../shop" typed under *.WJB becomes
            // ".../shop.WJB".
            QCOMPARE(w.currentFile(), path(written));
        }
        QVERIFY2(user.unexpected.isEmpty(), qPrintable(user.unexpected.join('\n')));
        // Exactly one file dialog was seen, with this caption and this type.
        QCOMPARE(user.seen, QStringList{"dialog|" + caption + '|' + type});
        // On failure, the directory listing is printed to show what name was written instead.
        QVERIFY2(QFile::exists(path(written)), qPrintable(QDir(m_dir->path()).entryList().join(' ')));
        // Nothing was written under the bare name as typed.
        QVERIFY(!QFile::exists(path("shop")));
    }

    // Yes to the save question, then Cancel in the save dialog: the command
    // that asked stops and the change stays.
    void cancelledSaveStopsTheCommand_data()
    {
        // These three commands each ask to save unsaved changes before they go on.
        QTest::addColumn<QString>("command");
        QTest::newRow("New") << "New";
        QTest::newRow("Open") << "Open";
        QTest::newRow("Exit") << "Exit";
    }
    void cancelledSaveStopsTheCommand()
    {
        QFETCH(QString, command);
        MainWindow w;
        // The window is shown so that a completed Exit would be visible as a hidden window in the
        // check below.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.scaleModel()->fillRow(0, {"Y", "Fruit", "", "Scale 1", "", "127.0.0.2"});
        // With the recording handler removed, the save question becomes a real message box, which
        // the driver hands to the queued answers.
        Prompt::setMessageHandler({});
        DialogAnswers user;
        // The queue holds Yes for the question, then Cancel for the save dialog that follows.
        user.press(QMessageBox::Yes).cancel();
        ModalDriver driver([&](QDialog *modal) { user(modal); });
        QAction *action = command == "New" ? w.form()->actionNew
            : command == "Open"            ? w.form()->actionOpen
                                           : w.form()->actionExit;
        action->trigger();
        QVERIFY2(user.unexpected.isEmpty(), qPrintable(user.unexpected.join('\n')));
        QCOMPARE(user.seen, QStringList({"box|Do you want to save your changes?", "dialog|WJB1000 File"}));
        // Exit did not close the window, and the unsaved state and the row are as they were before
        // the command.
        QVERIFY(w.isVisible());
        QVERIFY(w.isModified());
        QCOMPARE(w.scaleModel()->cellText(0, 1), QString("Fruit"));
    }

    // The saved list is one Open's file type lists.
    void savedListIsOfferedByOpen()
    {
        DialogAnswers user;
        // The first answer saves the bare name under the .WJB type; the second opens the file that
        // was saved.
        user.type(path("shop"), "WJB1000 Files (*.WJB)").type(path("shop.WJB"), QString(), true);
        ModalDriver driver([&](QDialog *modal) { user(modal); });
        {
            MainWindow w;
            w.scaleModel()->fillRow(0, {"Y", "Fruit", "", "Scale 1", "", "127.0.0.2"});
            w.form()->actionSave->trigger();
        }
        MainWindow w;
        // New starts from an empty list, so the row checked below can only have come from the
        // opened file.
        w.form()->actionNew->trigger();
        w.form()->actionOpen->trigger();
        QVERIFY2(user.unexpected.isEmpty(), qPrintable(user.unexpected.join('\n')));
        QVERIFY(user.done());
        // The second dialog seen is Open's, and its filter lists *.WJB alongside *.L32.
        QCOMPARE(user.seen.value(1), QString("dialog|Select File|WJB1000 Files (*.WJB *.L32)"));
        QCOMPARE(w.currentFile(), path("shop.WJB"));
        QCOMPARE(w.scaleModel()->cellText(0, 1), QString("Fruit"));
    }
};

QTEST_MAIN(TestManagerSaveDialogs)
#include "tst_managersavedialogs.moc"

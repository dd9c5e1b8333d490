/*
 * Exercises the main window's commands without a user: menu entries, double clicks and keys on the
 * scale table's cells, the file list, and the starting of sibling programs named in SYSTEM.CFG.
 * init builds a program directory with a blank in its name, a config naming the label and PLU
 * editors, and handlers that record message boxes and type a preset name into the file name
 * dialog. cleanup clears those handlers, the port lister and the global appConfig. Sibling
 * programs are shell scripts that record their working directory and arguments in a file, and
 * modal dialogs are answered through ModalDriver callbacks.
 */
#include <QComboBox>
#include <QDesktopServices>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "InputFileNameDlg.h"
#include "MainWindow.h"
#include "MainWindowForm.h"
#include "ModalDriver.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "ScaleListModel.h"
#include "SiblingProgram.h"
#include "ZQCommunicationConfig.h"
#include "ZQConfig.h"
#include "ZQtestconnectionDialog.h"
#include "FirmwareFixture.h"
#include "MenuKeys.h"
#include "TestFiles.h"

namespace {

// A stand-in sibling program: writes its working directory and arguments to `out`.
void writeFakeProgram(const QString &path, const QString &out)
{
    // The script writes pwd and one "arg:" line per argument to a .tmp file and then renames it,
    // so a test waiting for the output file only ever sees it complete.
    writeFile(path, "#!/bin/sh\n{ pwd; for a in \"$@\"; do echo \"arg:$a\"; done; } > '" + out.toUtf8() + ".tmp'\n"
                    "mv '" + out.toUtf8() + ".tmp' '" + out.toUtf8() + "'\n");
    // Owner read, write and execute, so the script can be started directly.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
}

// Records the URLs the window hands to the desktop.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Registered by name through QDesktopServices::setUrlHandler, so it must stay a slot taking a
    // QUrl.
    void open(const QUrl &url) { urls << url; }
};

// Menu commands, double clicks on cells and the file list, sibling programs.
class TestMainCommands : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ZQConfig> m_config;
    // The program directory inside the temporary one; path builds names relative to it, not to
    // m_dir.
    QString m_programDir;
    QStringList m_messages;
    // The text the file name dialog handler types; empty unless a test sets it.
    QString m_typedName;

    QString path(const QString &name) const { return m_programDir + QLatin1Char('/') + name; }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // Blanks in the program directory must survive every start.
        m_programDir = m_dir->filePath(QStringLiteral("prog dir"));
        QVERIFY(QDir().mkpath(m_programDir));
        ProgramDir::setPath(m_programDir);
        writeFile(path("SYSTEM.CFG"), "[WJB1000]\nLabelEditApp=ZQWJBLabel.exe\nPluEditApp=ZQPLU.exe\n");
        m_config = std::make_unique<ZQConfig>(path("SYSTEM.CFG"));
        appConfig = m_config.get();
        m_messages.clear();
        m_typedName.clear();
        Prompt::setMessageHandler([this](Prompt::Kind, const QString &title, const QString &text,
                                      QMessageBox::StandardButtons) {
            // That one text is dropped, so tests can expect an empty list; every other prompt is
            // kept as "title|text".
            if (text != QLatin1String("Missing DLL file"))
                m_messages << title + QLatin1Char('|') + text;
            return QMessageBox::Ok;
        });
        // Types m_typedName into LE_FileName and presses OK, so a cell that needs a new file name
        // gets one without a shown dialog.
        InputFileNameDlg::setRunHandler([this](InputFileNameDlg &dialog) {
            dialog.findChild<QLineEdit *>(QStringLiteral("LE_FileName"))->setText(m_typedName);
            QMetaObject::invokeMethod(&dialog, "on_Btn_OK_clicked");
            return int(QDialog::Accepted);
        });
    }
    void cleanup()
    {
        InputFileNameDlg::setRunHandler({});
        Prompt::setMessageHandler({});
        Prompt::setFileHandler({});
        ZQCommunicationConfig::setPortLister({});
        appConfig = nullptr;
        m_config.reset();
        ProgramDir::setPath(QString());
    }

    void resolveProgram_data()
    {
        // Each row gives a configured name and the file expected in the program directory, or
        // empty when nothing may be started.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("found");
        // Only ZQWJBLabel exists there, so a configured ZQWJBLabel.exe falls back to it; ZQPLU.exe
        // exists with its suffix and is kept as is.
        QTest::newRow("suffix dropped") << "ZQWJBLabel.exe" << "ZQWJBLabel";
        QTest::newRow("suffix kept when present") << "ZQPLU.exe" << "ZQPLU.exe";
        QTest::newRow("bare name") << "ZQWJBLabel" << "ZQWJBLabel";
        QTest::newRow("missing") << "mendrix.exe" << "";
        // A ZQWJBLabel file exists one level up, so this row is refused for its form, not because
        // the file is missing.
        QTest::newRow("parent folder") << "../ZQWJBLabel" << "";
        QTest::newRow("absolute") << "/bin/sh" << "";
        QTest::newRow("backslash") << "sub\\ZQPLU.exe" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("dot") << "." << "";
    }
    void resolveProgram()
    {
        QFETCH(QString, name);
        QFETCH(QString, found);
        writeFile(path("ZQWJBLabel"), "x");
        writeFile(path("ZQPLU.exe"), "x");
        writeFile(m_dir->filePath("ZQWJBLabel"), "x");
        // An empty expectation means resolve must return a null QString.
        QCOMPARE(SiblingProgram::resolve(m_programDir, name), found.isEmpty() ? QString() : path(found));
    }

    // The label editor starts from a label cell with the file's full path as
    // its one argument, in the work directory; from the menu with none.
    void siblingProgramStarts()
    {
        const QString out = m_dir->filePath("ran.txt");
        writeFakeProgram(path("ZQWJBLabel"), out);
        MainWindow w;
        ScaleListModel *model = w.scaleModel();
        // Row 2's D1 cell holds a name with a blank; the script must get it as one argument joined
        // to the program directory.
        model->setData(model->index(2, ScaleListModel::ColLabelD1), QStringLiteral("my label.scr"));
        w.on_TABLEVW_SHOW_doubleClicked(model->index(2, ScaleListModel::ColLabelD1));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 10000);
        // First line the working directory, second the one argument, the file's full path.
        QCOMPARE(readAll(out), (m_programDir + "\narg:" + m_programDir + "/my label.scr\n").toUtf8());

        QFile::remove(out);
        w.on_actionLabel_editor_triggered();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 10000);
        // Started from the menu, the editor gets no argument at all.
        QVERIFY(!readAll(out).contains("arg:"));
        QVERIFY(m_messages.isEmpty());
    }

    // A cell that points outside the work directory starts nothing; a
    // configured name that is not a plain file name is never started.
    void siblingProgramRefused()
    {
        const QString out = m_dir->filePath("ran.txt");
        writeFakeProgram(path("ZQWJBLabel"), out);
        // A real script sits at the configured ../ZQPLU, so the refusal cannot come from a missing
        // file.
        writeFakeProgram(m_dir->filePath("ZQPLU"), out);
        m_config->setValue("WJB1000", "PluEditApp", "../ZQPLU");
        MainWindow w;
        ScaleListModel *model = w.scaleModel();
        model->setData(model->index(0, ScaleListModel::ColLabelD0), QStringLiteral("../../etc/passwd"));
        w.on_TABLEVW_SHOW_doubleClicked(model->index(0, ScaleListModel::ColLabelD0));
        // Exactly one warning, from the cell that climbs out of the work directory.
        QCOMPARE(m_messages, QStringList{QStringLiteral("Warning|Invalid file name")});
        model->setData(model->index(0, ScaleListModel::ColPluFile), QStringLiteral("shop.txp"));
        w.on_TABLEVW_SHOW_doubleClicked(model->index(0, ScaleListModel::ColPluFile));
        // Neither the PLU cell nor the PLU menu entry may start ../ZQPLU.
        w.on_actionPlU_manager_triggered();
        // Gives a started script time to write its output; none may appear.
        QTest::qWait(300);
        QVERIFY(!QFile::exists(out));
    }

    void newFileNaming_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cell");
        // The last dot and what follows give way to the column's own suffix: .scr for labels, .txp
        // for both PLU columns, .key for hotkeys.
        QTest::newRow("label, extension replaced") << int(ScaleListModel::ColLabelD0) << "price.lbl" << "price.scr";
        // Only the last dot is cut: a.b.c becomes a.b.scr.
        QTest::newRow("label, last dot cut") << int(ScaleListModel::ColLabelD1) << "a.b.c" << "a.b.scr";
        QTest::newRow("PLU, no dot") << int(ScaleListModel::ColPluFile) << "shop" << "shop.txp";
        QTest::newRow("PLU update") << int(ScaleListModel::ColPluUpdateFile) << "upd.TXT" << "upd.txp";
        QTest::newRow("hotkey") << int(ScaleListModel::ColHotkeyFile) << "keys" << "keys.key";
        // Nothing typed leaves the cell empty and creates no file.
        QTest::newRow("nothing typed") << int(ScaleListModel::ColLabelD0) << "" << "";
        // A name leading outside the work directory is refused, leaving the cell empty.
        QTest::newRow("outside") << int(ScaleListModel::ColPluFile) << "x/../../outside.lbl" << "";
    }
    // An empty file cell asks for a name and creates the file, empty, in the work directory.
    void newFileNaming()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, cell);
        m_typedName = typed;
        MainWindow w;
        ScaleListModel *model = w.scaleModel();
        // Row 4's cell starts empty, so the double click asks for a name.
        w.on_TABLEVW_SHOW_doubleClicked(model->index(4, column));
        QCOMPARE(model->cellText(4, column), cell);
        if (!cell.isEmpty()) {
            QVERIFY(QFileInfo(path(cell)).isFile());
            QCOMPARE(QFileInfo(path(cell)).size(), qint64(0));
        }
        // Checked for every row: nothing may be created beside the program directory.
        QVERIFY(!QFile::exists(m_dir->filePath("outside.txp")));
    }

    // A name whose file exists lands in the cell and leaves the file alone.
    void newFileNameOfExistingFile()
    {
        writeFile(path("kept.scr"), "label bytes");
        m_typedName = QStringLiteral("kept");
        MainWindow w;
        w.on_TABLEVW_SHOW_doubleClicked(w.scaleModel()->index(0, ScaleListModel::ColLabelD0));
        QCOMPARE(w.scaleModel()->cellText(0, ScaleListModel::ColLabelD0), QStringLiteral("kept.scr"));
        // The cell takes the name while the existing file keeps its bytes.
        QCOMPARE(readAll(path("kept.scr")), QByteArray("label bytes"));
    }

    void checkCellDoubleClick_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("after");
        // A checked row always unchecks; an unchecked one checks only if it has a name or an
        // address; a row with neither stays unchecked.
        QTest::newRow("checked row unchecks") << true << "Deli" << "" << false;
        QTest::newRow("named row checks") << false << "Deli" << "" << true;
        QTest::newRow("addressed row checks") << false << "" << "127.0.0.2" << true;
        QTest::newRow("empty row stays") << false << "" << "" << false;
    }
    void checkCellDoubleClick()
    {
        QFETCH(bool, checked);
        MainWindow w;
        ScaleListModel *model = w.scaleModel();
        model->item(1, ScaleListModel::ColSelected)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        QFETCH(QString, name);
        QFETCH(QString, address);
        model->setData(model->index(1, ScaleListModel::ColScaleName), name);
        model->setData(model->index(1, ScaleListModel::ColAddress), address);
        w.on_TABLEVW_SHOW_doubleClicked(model->index(1, ScaleListModel::ColSelected));
        // QTEST compares against the data column "after".
        QTEST(model->isChecked(1), "after");
    }

    // The address cell is edited in the link dialog; OK writes the connection text, Cancel nothing.
    void addressCellDoubleClick()
    {
        // COM4 is the only port listed, so COM4/19200 can be shown as a serial link.
        ZQCommunicationConfig::setPortLister([] { return QStringList{QStringLiteral("COM4")}; });
        MainWindow w;
        ScaleListModel *model = w.scaleModel();
        const QModelIndex cell = model->index(3, ScaleListModel::ColAddress);
        // The cell's text presets the dialog: serial selected, rate 19200.
        model->setData(cell, QStringLiteral("COM4/19200"));
        QString presetBaud;
        bool presetSerial = false;
        {
            ModalDriver d([&](QDialog *modal) {
                auto *comm = qobject_cast<ZQCommunicationConfig *>(modal);
                QVERIFY(comm);
                presetBaud = comm->findChild<QComboBox *>(QStringLiteral("comboBoxBaudRate"))->currentText();
                presetSerial = comm->findChild<QRadioButton *>(QStringLiteral("radioButtonRS232"))->isChecked();
                comm->findChild<QRadioButton *>(QStringLiteral("radioButtonIP"))->click();
                comm->findChild<QLineEdit *>(QStringLiteral("lineEditIPAddress"))->setText(QStringLiteral("127.0.0.9"));
                comm->findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
            });
            w.on_TABLEVW_SHOW_doubleClicked(cell);
            QVERIFY(!d.timedOut());
            QVERIFY(presetSerial);
            QCOMPARE(presetBaud, QStringLiteral("19200"));
            QCOMPARE(cell.data().toString(), QStringLiteral("127.0.0.9"));
            // The dialog's choice goes to the cell only; the config's Comm group gets no IP.
            QVERIFY(m_config->value("Comm", "IP").isNull());
        }

        {
            ModalDriver cancel([](QDialog *modal) {
                modal->findChild<QPushButton *>(QStringLiteral("CancelBtn"))->click();
            });
            // Cancel leaves the cell as it was.
            w.on_TABLEVW_SHOW_doubleClicked(cell);
            QCOMPARE(cell.data().toString(), QStringLiteral("127.0.0.9"));
        }

        // OK without a change keeps a serial address whose port this machine
        // lacks or whose rate the list lacks, whatever group "Comm" holds.
        m_config->setValue("Comm", "Port", "ttyS0");
        m_config->setValue("Comm", "BaudRate", "115200");
        ModalDriver ok([](QDialog *modal) { modal->findChild<QPushButton *>(QStringLiteral("OKBtn"))->click(); });
        // Each address must come back unchanged after a bare OK, not be replaced by ttyS0 and
        // 115200 from group Comm.
        for (const QString &address : {QStringLiteral("COM7/19200"), QStringLiteral("ttyS0/4800")}) {
            model->setData(cell, address);
            w.on_TABLEVW_SHOW_doubleClicked(cell);
            QCOMPARE(cell.data().toString(), address);
        }
        // One driver answers both dialogs; it must not have timed out waiting for either.
        QVERIFY(!ok.timedOut());
    }

    // F2 and Return open the address cell's dialog as they start editing
    // the other cells; the dialog starts in the address box, so what is
    // typed replaces the address shown and Return in the dialog takes it.
    void addressCellKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("address");
        QTest::newRow("F2") << int(Qt::Key_F2) << "";
        // Return starts from a filled cell, F2 and Enter from an empty one; all three must end
        // with 127.0.0.12.
        QTest::newRow("Return") << int(Qt::Key_Return) << "127.0.0.3";
        QTest::newRow("Enter") << int(Qt::Key_Enter) << "";
    }
    void addressCellKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, address);
        MainWindow w;
        QTableView *table = w.form()->TABLEVW_SHOW;
        const QModelIndex cell = w.scaleModel()->index(2, ScaleListModel::ColAddress);
        w.scaleModel()->setData(cell, address);
        table->setCurrentIndex(cell);
        QStringList opened;
        bool startsInAddress = false;
        ModalDriver d([&](QDialog *modal) {
            // Records the class of each modal dialog, to prove that exactly one link dialog
            // appears.
            opened << QString::fromLatin1(modal->metaObject()->className());
            auto *box = modal->findChild<QLineEdit *>(QStringLiteral("lineEditIPAddress"));
            startsInAddress = modal->focusWidget() == box;
            QTest::keyClicks(box, QStringLiteral("127.0.0.12"));
            // Return inside the dialog accepts it, as OK would.
            QTest::keyClick(box, Qt::Key_Return);
        });
        QTest::keyClick(table, Qt::Key(key));
        QVERIFY(!d.timedOut());
        QCOMPARE(opened, QStringList{QStringLiteral("ZQCommunicationConfig")});
        QVERIFY(startsInAddress);
        QCOMPARE(cell.data().toString(), QStringLiteral("127.0.0.12"));

        // On a cell that a double click does not open the same key does
        // what it did: no dialog.
        table->setCurrentIndex(w.scaleModel()->index(2, ScaleListModel::ColScaleName));
        QTest::keyClick(table, Qt::Key(key));
        QTest::qWait(50);
        // Still one: the key on the name cell opened no second dialog.
        QCOMPARE(opened.size(), 1);
    }

    // Every file cell that a double click opens, F2 and Return open too: an
    // empty one asks for the new file's name.
    void fileCellKeys_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("cell");
        QTest::newRow("label D0") << int(ScaleListModel::ColLabelD0) << "k.scr";
        QTest::newRow("label D1") << int(ScaleListModel::ColLabelD1) << "k.scr";
        QTest::newRow("PLU") << int(ScaleListModel::ColPluFile) << "k.txp";
        QTest::newRow("PLU update") << int(ScaleListModel::ColPluUpdateFile) << "k.txp";
        QTest::newRow("hotkey") << int(ScaleListModel::ColHotkeyFile) << "k.key";
    }
    void fileCellKeys()
    {
        QFETCH(int, column);
        QFETCH(QString, cell);
        m_typedName = QStringLiteral("k");
        MainWindow w;
        QTableView *table = w.form()->TABLEVW_SHOW;
        for (const Qt::Key key : {Qt::Key_F2, Qt::Key_Return}) {
            // The cell is emptied before each key, so both F2 and Return must ask for a name and
            // give k plus the column's suffix.
            w.scaleModel()->setData(w.scaleModel()->index(4, column), QString());
            table->setCurrentIndex(w.scaleModel()->index(4, column));
            QTest::keyClick(table, key);
            QCOMPARE(w.scaleModel()->cellText(4, column), cell);
        }
    }

    // Moving through the table by the keyboard shows what a click shows:
    // the file list's filter and the hint in the status bar.
    void keyboardMoveShowsTheCell()
    {
        MainWindow w;
        QTableView *table = w.form()->TABLEVW_SHOW;
        auto *files = qobject_cast<QFileSystemModel *>(w.form()->listView->model());
        QVERIFY(files);
        table->setFocus();
        // Starts one column left of the hotkey column, so Right arrow lands on it.
        table->setCurrentIndex(w.scaleModel()->index(1, ScaleListModel::ColHotkeyFile - 1));
        QTest::keyClick(table, Qt::Key_Right);
        QCOMPARE(table->currentIndex().column(), int(ScaleListModel::ColHotkeyFile));
        // The hotkey column filters the file list by two suffixes, the PLU column by three.
        QCOMPARE(files->nameFilters(), QStringList({"*.HotKey", "*.key"}));
        QCOMPARE(w.form()->statusBar->currentMessage(), QStringLiteral("Select hotkey file (*.key) from the table on the right"));
        table->setCurrentIndex(w.scaleModel()->index(1, ScaleListModel::ColPluFile));
        QCOMPARE(files->nameFilters(), QStringList({"*.txp", "*.PLU", "*.TXT"}));
    }

    // Every menu opens by Alt and its letter and by F10, and every command of
    // the tool bar is in a menu.
    void menusByKeyboard()
    {
        MainWindow w;
        MenuKeys::check(&w);
    }

    // A file-list double click fills a file cell; from any other cell it
    // shows the program directory without waiting for the file manager.
    void fileListDoubleClick()
    {
        writeFile(path("shop.txp"), "");
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        MainWindow w;
        QTableView *table = w.form()->TABLEVW_SHOW;
        auto *files = qobject_cast<QFileSystemModel *>(w.form()->listView->model());
        QVERIFY(files);
        const QModelIndex file = files->index(path("shop.txp"));
        QVERIFY(file.isValid());

        table->setCurrentIndex(w.scaleModel()->index(5, ScaleListModel::ColPluFile));
        // With a file cell current, the double click writes the file name into it and opens no
        // URL.
        w.on_listView_doubleClicked(file);
        QCOMPARE(w.scaleModel()->cellText(5, ScaleListModel::ColPluFile), QStringLiteral("shop.txp"));
        QVERIFY(recorder.urls.isEmpty());

        table->setCurrentIndex(w.scaleModel()->index(5, ScaleListModel::ColScaleName));
        // With the name cell current, the cell stays empty and the program directory goes to the
        // desktop as a file URL, caught by the recorder.
        w.on_listView_doubleClicked(file);
        QCOMPARE(w.scaleModel()->cellText(5, ScaleListModel::ColScaleName), QString());
        QCOMPARE(recorder.urls, QList<QUrl>{QUrl::fromLocalFile(m_programDir)});
        QVERIFY(w.isModified());
        // Unregistered so the handler does not outlive the local recorder.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    void menuDialogs_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("about") << "on_actionAbout_triggered" << "ZQAboutDialog";
        QTest::newRow("sale query") << "on_actionSale_detail_query_triggered" << "SaleDetailQueryDialog";
        QTest::newRow("system password") << "on_actionChange_system_password_triggered" << "SetpwdDialog";
        QTest::newRow("cashier passwords") << "on_actionCashier_password_setting_triggered"
                                           << "ZQCashier_passwordDialog";
        QTest::newRow("link settings") << "on_actionSet_communication_port_triggered" << "ZQCommunicationConfig";
    }
    // Each menu entry opens its dialog modally, without a parent.
    void menuDialogs()
    {
        QFETCH(QString, slot);
        MainWindow w;
        QStringList opened;
        ModalDriver d([&](QDialog *modal) {
            // A parented dialog gets "+parent" appended, so matching the plain class name also
            // proves it has no parent.
            opened << QString::fromLatin1(modal->metaObject()->className())
                    + (modal->parentWidget() ? QStringLiteral("+parent") : QString());
            // Rejecting closes the dialog so the slot can return.
            modal->reject();
        });
        // The slot is called by the name taken from the data row.
        QVERIFY(QMetaObject::invokeMethod(&w, slot.toLatin1().constData()));
        QVERIFY(!d.timedOut());
        QFETCH(QString, dialog);
        QCOMPARE(opened, QStringList{dialog});
    }

    // The firmware command asks for a file; a cancelled choice starts nothing.
    void firmwareUpgradeNeedsFile()
    {
        MainWindow w;
        QString filter;
        // Captures the filter asked for and returns an empty string, which the window takes as a
        // cancelled choice.
        Prompt::setFileHandler([&](Prompt::FileKind, const QString &, const QString &, const QString &f) {
            filter = f;
            return QString();
        });
        w.on_actionFirmware_upgrade_triggered();
        QCOMPARE(filter, QStringLiteral("Files (*.Hex)"));
        // After the cancel the runner holds another job and stays hidden.
        QVERIFY(w.batchRunner()->jobType() != 13);
        QVERIFY(!w.batchRunner()->isVisible());

        // A chosen firmware file starts the batch runner on job 13.
        writeFile(m_dir->filePath("fw.Hex"), intelHexFile(64));
        Prompt::setFileHandler([&](Prompt::FileKind, const QString &, const QString &, const QString &) {
            return m_dir->filePath("fw.Hex");
        });
        w.on_actionFirmware_upgrade_triggered();
        // The chosen file sets job 13 and shows the runner.
        QCOMPARE(w.batchRunner()->jobType(), 13);
        QVERIFY(w.batchRunner()->isVisible());
        w.batchRunner()->close();
    }
};

QTEST_MAIN(TestMainCommands)
#include "tst_maincommands.moc"

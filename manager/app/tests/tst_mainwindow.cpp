#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileSystemModel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <algorithm>
#include <memory>
#include <thread>

#include "FileSizeLimit.h"
#include "FullDisk.h"
#include "MainWindow.h"
#include "MainWindowForm.h"
#include "ManagerStartup.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "ModalDriver.h"
#include "ScaleListModel.h"
#include "SalesDatabase.h"
#include "SalesIndexBuilder.h"
#include "SettingsFile.h"
#include "ZQConfig.h"
#include "ZQtestconnectionDialog.h"
#include "TestFiles.h"

namespace {
const QByteArray kPng = QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200000001000000010802000000907753de");
const QByteArray kLabelXml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Labels company=\"x\">\n  <Label/>\n</Labels>\n";

struct Message
{
    Prompt::Kind kind;
    QString title, text;
};

enum Command { New, Open, Close, Exit };
enum Failure { DialogCancelled, DiskFull };

// Types into a cell's editor and leaves the editor open: a change made from
// the keyboard alone, not yet committed to the table.
void typeIntoCell(MainWindow &w, int row, int column, const QString &text)
{
    QTableView *view = w.form()->TABLEVW_SHOW;
    const QModelIndex index = w.scaleModel()->index(row, column);
    view->setFocus();
    view->setCurrentIndex(index);
    view->edit(index);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->setText(text);
}
}

class TestMainWindow : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ZQConfig> m_config;
    QList<Message> m_messages;
    QMessageBox::StandardButton m_answer = QMessageBox::Cancel;
    int m_missingLibraryReports = 0;
    QStringList m_fileAnswers;
    QStringList m_fileCaptions;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Opens the program store on a fresh program directory holding cfg.
    void startConfig(const QByteArray &cfg)
    {
        m_config.reset();
        m_dir = std::make_unique<QTemporaryDir>();
        ProgramDir::setPath(m_dir->path());
        if (!cfg.isNull())
            writeFile(path("SYSTEM.CFG"), cfg);
        m_config = std::make_unique<ZQConfig>(path("SYSTEM.CFG"));
        appConfig = m_config.get();
    }
    // The file as a program started now reads it.
    SettingsFile stored()
    {
        m_config->sync();
        return SettingsFile(path("SYSTEM.CFG"));
    }

private slots:
    void init()
    {
        m_messages.clear();
        m_missingLibraryReports = 0;
        m_fileAnswers.clear();
        m_fileCaptions.clear();
        m_answer = QMessageBox::Cancel;
        Prompt::setMessageHandler([this](Prompt::Kind kind, const QString &title, const QString &text,
                                      QMessageBox::StandardButtons) {
            // No scale library in the test's program directory: counted apart.
            if (text == QLatin1String("Missing DLL file")) {
                ++m_missingLibraryReports;
                return QMessageBox::Ok;
            }
            m_messages.append({kind, title, text});
            return m_answer;
        });
        Prompt::setFileHandler([this](Prompt::FileKind, const QString &caption, const QString &, const QString &) {
            m_fileCaptions << caption;
            return m_fileAnswers.isEmpty() ? QString() : m_fileAnswers.takeFirst();
        });
    }
    void cleanup()
    {
        appConfig = nullptr;
        m_config.reset();
        ProgramDir::setPath(QString());
    }

    void constructionWithDefaults()
    {
        startConfig("[WJB1000]\nWorkDir=/no/such/dir\n");
        MainWindow w;
        QCOMPARE(appMainWindow, &w);
        // A missing work directory falls back to the program directory, stored.
        QCOMPARE(appWorkDir, m_dir->path());
        QCOMPARE(stored().value("WJB1000/WorkDir").toString(), m_dir->path());
        QCOMPARE(w.windowTitle(), QStringLiteral("WJB1000"));
        QCOMPARE(w.size(), QSize(1166, 840));
        QVERIFY(w.findChild<QTableView *>("TABLEVW_SHOW"));
        QVERIFY(w.findChild<QListView *>("listView"));
        QCOMPARE(w.findChild<QAction *>("actionSave_As")->text(), QStringLiteral("Save As"));
        QCOMPARE(w.findChild<QAction *>("actionNew")->shortcut(), QKeySequence("Ctrl+N"));
        MainWindowForm *ui = w.form();
        QVERIFY(ui->TABLEVW_SHOW->isColumnHidden(2));
        QCOMPARE(ui->TABLEVW_SHOW->model()->rowCount(), 98);
        QCOMPARE(w.scaleModel()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Scale No./Scale IP"));
        QVERIFY(!ui->menuOther->menuAction()->isVisible());
        QVERIFY(!ui->menuFile->actions().contains(ui->actionChange_system_password));
        QCOMPARE(ui->menuBar->actions().size(), 7);
        QVERIFY(!w.isModified());
        QVERIFY(w.currentFile().isEmpty());
        QVERIFY(w.batchRunner());
        QVERIFY(w.fontDialog());
        QVERIFY(m_messages.isEmpty());
        QVERIFY(m_missingLibraryReports >= 1);
        QCOMPARE(LinkHost::instance(), static_cast<LinkHost *>(&w));
    }

    // The link jobs reach the program's settings through the window as host.
    void hostHandsSettingsToTheJobs()
    {
        startConfig("[WJB1000]\nExchangeRate=1375\n");
        MainWindow w;
        QCOMPARE(w.settings(), static_cast<SettingsStore *>(m_config.get()));
        QCOMPARE(w.exchangeRate(), 1375);
        QVERIFY(w.labelWeightUnit());
        QCOMPARE(w.workDir(), appWorkDir);
    }

    void flagsShowMenusAndLastFileOpens()
    {
        startConfig(QByteArray());
        const QString list = path("shop.WJB");
        writeFile(list, "Y\tDept\t\tScale\t\t127.0.0.2\t\t\t\tu.txp\r\n");
        m_config->setValue("Function", "IsLoginPwd", true);
        m_config->setValue("Function", "IsShowVenderPwdSet", true);
        m_config->setValue("WJBFile", "fileName", list);
        m_config->setValue("WJB1000", "WJB1000Caption", "Shop");
        m_config.reset();
        m_config = std::make_unique<ZQConfig>(path("SYSTEM.CFG"));
        appConfig = m_config.get();
        MainWindow w;
        MainWindowForm *ui = w.form();
        QVERIFY(ui->menuOther->menuAction()->isVisible());
        QVERIFY(ui->menuFile->actions().contains(ui->actionChange_system_password));
        QCOMPARE(w.currentFile(), list);
        QCOMPARE(w.windowTitle(), "Shop " + list);
        QVERIFY(w.scaleModel()->isChecked(0));
        QCOMPARE(w.scaleModel()->cellText(0, 5), QStringLiteral("127.0.0.2"));
        QCOMPARE(w.pluUpdateFile(0).fileName(), QStringLiteral("u.txp"));
        QCOMPARE(w.pluUpdateFile(0).absolutePath(), appWorkDir);
    }

    void unreadableListWarns()
    {
        startConfig(QByteArray());
        // A directory exists but cannot be read as a file.
        QDir(m_dir->path()).mkdir("dir.WJB");
        m_config->setValue("WJBFile", "fileName", path("dir.WJB"));
        MainWindow w;
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().title, QStringLiteral("Warning"));
        QVERIFY(m_messages.first().text.startsWith(QStringLiteral("Open File Error\n")));
        QVERIFY(m_messages.first().text.contains(path("dir.WJB")));
        QVERIFY(w.currentFile().isEmpty());

        // Lines longer than any scale list holds: the warning names the file.
        writeFile(path("long.WJB"), QByteArray(8 * 1024 + 1, 'Y'));
        m_config->setValue("WJBFile", "fileName", path("long.WJB"));
        MainWindow again;
        QCOMPARE(m_messages.size(), 2);
        QVERIFY(m_messages.last().text.contains(QDir::toNativeSeparators(path("long.WJB"))));
        QVERIFY(again.currentFile().isEmpty());

        // A FIFO in its place (a tool that streams its files) is named at
        // once, and the manager starts without it.
        QCOMPARE(::mkfifo(QFile::encodeName(path("pipe.WJB")).constData(), 0600), 0);
        m_config->setValue("WJBFile", "fileName", path("pipe.WJB"));
        MainWindow piped;
        QCOMPARE(m_messages.size(), 3);
        QVERIFY(m_messages.last().text.contains(QDir::toNativeSeparators(path("pipe.WJB"))));
        QVERIFY2(m_messages.last().text.contains(QStringLiteral("a FIFO (named pipe)")),
            qPrintable(m_messages.last().text));
        QVERIFY(piped.currentFile().isEmpty());
    }

    // Damaged scale lists opened over a table with edits: each is refused
    // with a message naming it; the table, its file name, title and unsaved
    // state stay, and Save writes the file the title names.
    // A scale list cut short still lists its first scales, so there is no
    // "truncated" case: nothing in the file tells it was longer.
    void damagedScaleList_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("said"); // what the warning says of it besides its name
        QTest::newRow("bad magic: not Y or N") << "magic.WJB" << QByteArray("X\tDept\t\tScale\r\n") << QString();
        // Written in an 8-bit encoding: refused, never read with its bytes
        // replaced, so no save can write replacement characters over them.
        QTest::newRow("names in an 8-bit encoding")
            << "latin.WJB" << QByteArray("Y\tDept\t\tScale\t\t127.0.0.2\r\nY\tLatin1 \xe9t\xe9\t\tScale\r\n")
            << "its line 2 holds the byte E9 at position 10, which is no UTF-8 text; the program reads text files "
               "in the encoding of its locale (UTF-8)";
        QTest::newRow("empty") << "empty.WJB" << QByteArray() << QString();
        QTest::newRow("blank lines only") << "blank.WJB" << QByteArray("\r\n\r\n\r\n") << QString();
        QTest::newRow("wrong root: a label file") << "label.WJB" << kLabelXml << QString();
        QTest::newRow("wrong type: a picture") << "picture.L32" << kPng << QString();
        QTest::newRow("random bytes") << "random.WJB" << randomBytes(3000) << QString();
        QTest::newRow("a folder") << "folder.WJB" << QByteArray() << QString();
        QTest::newRow("no such file") << "gone.WJB" << QByteArray() << QString();
    }
    void damagedScaleList()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, said);
        startConfig(QByteArray());
        const QString good = path("good.WJB");
        writeFile(good, "Y\tDept\t\tScale\t\t127.0.0.2\r\n");
        m_config->setValue("WJBFile", "fileName", good);
        const QString damaged = path(name);
        const bool folder = name.startsWith("folder"), missing = name.startsWith("gone");
        if (folder)
            QVERIFY(QDir(m_dir->path()).mkdir(name));
        else if (!missing)
            writeFile(damaged, bytes);

        MainWindow w;
        QCOMPARE(w.currentFile(), good);
        ScaleListModel *model = w.scaleModel();
        model->item(0, ScaleListModel::ColRemarks)->setText("typed");
        QVERIFY(w.isModified());
        const QString title = w.windowTitle();

        m_answer = QMessageBox::No;  // keep the edits, do not save them now
        m_fileAnswers << damaged;
        w.on_actionOpen_triggered();
        QCOMPARE(m_messages.size(), 2);
        QCOMPARE(m_messages.first().text, QStringLiteral("Do you want to save your changes?"));
        const QString warning = m_messages.last().text;
        QVERIFY2(warning.contains(QDir::toNativeSeparators(damaged)), qPrintable(warning));
        QVERIFY2(warning.contains(said), qPrintable(warning));
        QCOMPARE(w.currentFile(), good);
        QCOMPARE(w.windowTitle(), title);
        QVERIFY(w.isModified());
        QVERIFY(model->isChecked(0));
        QCOMPARE(model->cellText(0, ScaleListModel::ColScaleName), QStringLiteral("Scale"));
        QCOMPARE(model->cellText(0, ScaleListModel::ColRemarks), QStringLiteral("typed"));

        w.on_actionSave_triggered();
        QVERIFY(!w.isModified());
        QVERIFY(readAll(good).startsWith("Y\tDept\t\tScale\ttyped\t127.0.0.2\t"));
        QCOMPARE(QFileInfo(damaged).isDir(), folder);
        QCOMPARE(QFileInfo::exists(damaged), !missing);
        if (!folder && !missing)
            QCOMPARE(readAll(damaged), bytes);
        QCOMPARE(m_messages.size(), 2);
    }

    void saveNewAndSaveAs()
    {
        startConfig(QByteArray());
        MainWindow w;
        ScaleListModel *m = w.scaleModel();
        m->fillRow(2, {"Y", "D", "", "S", "", "127.0.0.3", "", "", "", "", "h.key"});
        w.on_TABLEVW_SHOW_clicked(m->index(2, 4));
        QVERIFY(w.isModified());

        // Save without a current file asks for a name; cancelling writes nothing.
        w.on_actionSave_triggered();
        QCOMPARE(m_fileCaptions.value(0), QStringLiteral("WJB1000 File"));
        QVERIFY(w.isModified());
        m_fileAnswers << path("one.WJB");
        w.on_actionSave_triggered();
        QVERIFY(!w.isModified());
        QCOMPARE(w.currentFile(), path("one.WJB"));
        QCOMPARE(w.windowTitle(), "WJB1000 " + path("one.WJB"));
        const QByteArray one = readAll(path("one.WJB"));
        QCOMPARE(one.count("\r\n"), 98);
        QVERIFY(one.contains("\r\nY\tD\t\tS\t\t127.0.0.3\t\t\t\t\th.key\t"));

        m_fileAnswers << path("two.WJB");
        w.on_actionSave_As_triggered();
        QCOMPARE(w.currentFile(), path("two.WJB"));
        QCOMPARE(w.windowTitle(), "WJB1000 " + path("two.WJB"));
        QCOMPARE(readAll(path("two.WJB")).size(), one.size());

        // New on an unmodified table clears everything; the title ends with a blank.
        w.form()->actionNew->trigger();
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(w.windowTitle(), QStringLiteral("WJB1000 "));
        QVERIFY(w.currentFile().isEmpty());
        for (int c = 0; c < 11; ++c)
            QCOMPARE(m->cellText(2, c), QString());
        QVERIFY(!m->isChecked(2));

        // Reopening gives the saved table back.
        m_fileAnswers << path("one.WJB");
        w.on_actionOpen_triggered();
        QCOMPARE(m->cellText(2, 10), QStringLiteral("h.key"));
        QVERIFY(m->isChecked(2));
    }

    void savePromptAnswers()
    {
        startConfig(QByteArray());
        const QString list = path("s.WJB");
        writeFile(list, "Y\tD\t\tS\r\n");
        m_config->setValue("WJBFile", "fileName", list);
        auto w = std::make_unique<MainWindow>();
        w->on_TABLEVW_SHOW_clicked(w->scaleModel()->index(0, 1));

        // Cancel keeps the window open and the file name unstored.
        m_answer = QMessageBox::Cancel;
        QCloseEvent cancelled;
        QApplication::sendEvent(w.get(), &cancelled);
        QVERIFY(!cancelled.isAccepted());
        QCOMPARE(m_messages.last().text, QStringLiteral("Do you want to save your changes?"));
        QCOMPARE(m_messages.last().title, QStringLiteral("Info"));

        // Open, then Cancel in its prompt: nothing happens.
        w->on_actionOpen_triggered();
        QVERIFY(m_fileCaptions.isEmpty());
        QVERIFY(w->isModified());

        // No closes without saving and stores the current file name.
        w->scaleModel()->item(0, 1)->setText("changed");
        m_answer = QMessageBox::No;
        QCloseEvent accepted;
        QApplication::sendEvent(w.get(), &accepted);
        QVERIFY(accepted.isAccepted());
        QCOMPARE(stored().value("WJBFile/fileName").toString(), list);
        QVERIFY(readAll(list).startsWith("Y\tD\t"));

        // Yes saves to the current file.
        m_answer = QMessageBox::Yes;
        w->on_actionNew_triggered();
        QVERIFY(readAll(list).startsWith("Y\tchanged\t"));
        QVERIFY(w->currentFile().isEmpty());

        // Open confirmed, then cancelled in the file dialog: the table, its
        // file name and its unsaved state are kept, so closing asks again.
        w->scaleModel()->item(5, 3)->setText("kept");
        w->on_TABLEVW_SHOW_clicked(w->scaleModel()->index(5, 3));
        const QString file = w->currentFile();
        m_answer = QMessageBox::No;
        w->on_actionOpen_triggered();
        QCOMPARE(m_fileCaptions.last(), QStringLiteral("Select File"));
        QVERIFY(w->isModified());
        QCOMPARE(w->currentFile(), file);
        QCOMPARE(w->scaleModel()->cellText(5, 3), QStringLiteral("kept"));
    }

    // Exit takes the window's way out: the question, then the file name stored.
    void exitAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QByteArray>("listStarts");
        QTest::newRow("Yes saves") << int(QMessageBox::Yes) << true << QByteArray("Y\tD\t\tTyped\t");
        QTest::newRow("No drops") << int(QMessageBox::No) << true << QByteArray("Y\tD\t\tS\r\n");
        QTest::newRow("Cancel stays") << int(QMessageBox::Cancel) << false << QByteArray("Y\tD\t\tS\r\n");
    }
    void exitAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(QByteArray, listStarts);
        startConfig(QByteArray());
        const QString list = path("s.WJB");
        writeFile(list, "Y\tD\t\tS\r\n");
        m_config->setValue("WJBFile", "fileName", list);
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!w.isModified());
        typeIntoCell(w, 0, 3, "Typed");
        m_config->setValue("WJBFile", "fileName", "not stored yet");

        m_answer = QMessageBox::StandardButton(answer);
        w.form()->actionExit->trigger();
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().text, QStringLiteral("Do you want to save your changes?"));
        QCOMPARE(w.isVisible(), !closes);
        QVERIFY(readAll(list).startsWith(listStarts));
        QCOMPARE(stored().value("WJBFile/fileName").toString(), closes ? list : QStringLiteral("not stored yet"));
        QCOMPARE(w.scaleModel()->cellText(0, 3), QStringLiteral("Typed"));
    }

    // Yes to the question, then no save: the command that asked does not run.
    void unsavedChangeStopsTheCommand_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("failure");
        const char *commands[] = {"New", "Open", "close", "Exit"};
        for (int c = New; c <= Exit; ++c) {
            QTest::addRow("%s, save dialog cancelled", commands[c]) << c << int(DialogCancelled);
            QTest::addRow("%s, disk full", commands[c]) << c << int(DiskFull);
        }
    }
    void unsavedChangeStopsTheCommand()
    {
        QFETCH(int, command);
        QFETCH(int, failure);
        startConfig(QByteArray());
        const QString list = path("s.WJB");
        const QByteArray old = "Y\tD\t\tS\r\n";
        if (failure == DiskFull) {
            writeFile(list, old);
            m_config->setValue("WJBFile", "fileName", list);
        }
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QString file = w.currentFile();
        w.scaleModel()->item(0, 8)->setText("p.txp");
        w.scaleModel()->item(0, 10)->setText("h.key");
        QVERIFY(w.isModified());

        m_answer = QMessageBox::Yes;
        {
            std::unique_ptr<FileSizeLimit> full;
            if (failure == DiskFull)
                full = std::make_unique<FileSizeLimit>(old.size());
            if (command == New) {
                w.form()->actionNew->trigger();
            } else if (command == Open) {
                w.form()->actionOpen->trigger();
            } else if (command == Close) {
                QCloseEvent event;
                QApplication::sendEvent(&w, &event);
                QVERIFY(!event.isAccepted());
            } else {
                w.form()->actionExit->trigger();
            }
        }
        QCOMPARE(m_messages.first().text, QStringLiteral("Do you want to save your changes?"));
        if (failure == DiskFull) {
            QCOMPARE(m_messages.size(), 2);
            QCOMPARE(m_messages.last().kind, Prompt::Warning);
            QVERIFY(m_fileCaptions.isEmpty());
            QCOMPARE(readAll(list), old);
        } else {
            QCOMPARE(m_messages.size(), 1);
            QCOMPARE(m_fileCaptions, QStringList{"WJB1000 File"});
        }
        QVERIFY(w.isVisible());
        QVERIFY(w.isModified());
        QCOMPARE(w.currentFile(), file);
        QCOMPARE(w.scaleModel()->cellText(0, 8), QStringLiteral("p.txp"));
        QCOMPARE(w.scaleModel()->cellText(0, 10), QStringLiteral("h.key"));
        QCOMPARE(stored().value("WJBFile/fileName").toString(), file);
    }

    // A save that fails says so with what the system said, and the table
    // stays modified.
    void failedSaveIsReported_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << "missing/dir/x.WJB" << "No such file or directory";
        // What the system says of a write past the file-size limit that
        // stands in for a full disk.
        QTest::newRow("full disk") << "x.WJB" << "File too large";
    }
    void failedSaveIsReported()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        startConfig(QByteArray());
        MainWindow w;
        w.on_TABLEVW_SHOW_clicked(w.scaleModel()->index(0, 1));
        m_fileAnswers << path(name);
        {
            // Smaller than a scale list of 98 lines.
            std::unique_ptr<FileSizeLimit> full;
            if (!name.contains(QLatin1Char('/')))
                full = std::make_unique<FileSizeLimit>(256);
            w.on_actionSave_triggered();
        }
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().kind, Prompt::Warning);
        QCOMPARE(m_messages.first().text,
            QStringLiteral("Save File Error\nCannot write the file %1: %2").arg(path(name), reason));
        QVERIFY(w.isModified());
        QVERIFY(!QFile::exists(path(name)));
    }

    void tableClicksAndDelete()
    {
        startConfig(QByteArray());
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ScaleListModel *m = w.scaleModel();
        // Column 0 of a row without name and address cannot stay checked.
        m->item(1, 0)->setCheckState(Qt::Checked);
        w.on_TABLEVW_SHOW_clicked(m->index(1, 0));
        QVERIFY(!m->isChecked(1));
        QCOMPARE(w.form()->statusBar->currentMessage(), QStringLiteral("click to select"));
        m->item(1, 5)->setText("127.0.0.2");
        m->item(1, 0)->setCheckState(Qt::Checked);
        w.on_TABLEVW_SHOW_clicked(m->index(1, 0));
        QVERIFY(m->isChecked(1));

        // Delete empties the current cell and leaves the check box alone.
        m->item(1, 8)->setText("p.txp");
        QTableView *view = w.form()->TABLEVW_SHOW;
        view->setCurrentIndex(m->index(1, 8));
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(m->cellText(1, 8), QString());
        QVERIFY(m->isChecked(1));
        view->setCurrentIndex(m->index(1, 0));
        QTest::keyClick(view, Qt::Key_Delete);
        QVERIFY(m->isChecked(1));

        // A cell in edit is committed by Save.
        view->setCurrentIndex(m->index(1, 3));
        view->edit(m->index(1, 3));
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->setText("typed");
        m_fileAnswers << path("edit.WJB");
        w.on_actionSave_triggered();
        QCOMPARE(m->cellText(1, 3), QStringLiteral("typed"));
        QVERIFY(readAll(path("edit.WJB")).contains("\ttyped\t"));
        w.hide();
    }

    // A text pasted into a cell of the scale table holds what Save writes:
    // its TABs and line breaks become blanks, and the user is told once.
    void pastedCellHoldsWhatTheFileHolds_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("how");
        QTest::newRow("department, Return") << int(ScaleListModel::ColDepartment) << "Return";
        QTest::newRow("department, Save") << int(ScaleListModel::ColDepartment) << "Save";
        QTest::newRow("scale name, Return") << int(ScaleListModel::ColScaleName) << "Return";
        QTest::newRow("remarks, Save") << int(ScaleListModel::ColRemarks) << "Save";
    }
    void pastedCellHoldsWhatTheFileHolds()
    {
        QFETCH(int, column);
        QFETCH(QString, how);
        startConfig(QByteArray());
        MainWindow w;
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        typeIntoCell(w, 4, column, QString());
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        QApplication::clipboard()->setText(QStringLiteral("Fruit\tVeg\r\nMeat"));
        editor->paste();
        m_fileAnswers << path("pasted.WJB");
        if (how == "Return")
            QTest::keyClick(editor, Qt::Key_Return);
        w.on_actionSave_triggered();
        QTRY_COMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().kind, Prompt::Information);
        const QString said = m_messages.first().text;
        QVERIFY2(said.contains(QStringLiteral("became blanks")), qPrintable(said));
        QCOMPARE(w.scaleModel()->cellText(4, column), QStringLiteral("Fruit Veg  Meat"));
        const QList<QByteArray> lines = readAll(path("pasted.WJB")).split('\n');
        QCOMPARE(lines.size(), 99);
        QCOMPARE(lines.at(4).split('\t').at(column), QByteArray("Fruit Veg  Meat"));
        // What the file holds comes back as it was shown.
        m_fileAnswers << path("pasted.WJB");
        w.on_actionOpen_triggered();
        QCOMPARE(w.scaleModel()->cellText(4, column), QStringLiteral("Fruit Veg  Meat"));
        QCOMPARE(m_messages.size(), 1);
    }

    // A name typed or pasted past what a line of the scale list holds is
    // refused with the row, the column and the bound, and the cell keeps
    // its text, so Save writes a file that opens again.
    void cellPastTheLineBoundIsRefused_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("said");
        // Within the characters a line may hold, past its bytes: the model says it.
        QTest::newRow("bytes past the line") << QString(4500, QChar(0xE9))
                                             << "Row 3, \"Name of scale\" keeps what it held: the scale list holds a "
                                                "row in one line of at most 8192 bytes, and with the text given it "
                                                "would take 9033 bytes.";
        // Past the characters: the editor refuses the paste whole, never cuts it.
        QTest::newRow("characters past the line") << QString(8193, QLatin1Char('n'))
                                                  << "Row 3, \"Name of scale\" holds at most 8192 characters: a text "
                                                     "of 8193 characters was not taken, and it keeps what it held.";
        QTest::newRow("a million characters") << QString(1000000, QLatin1Char('n'))
                                              << "Row 3, \"Name of scale\" holds at most 8192 characters: a text "
                                                 "of 1000000 characters was not taken, and it keeps what it held.";
    }
    void cellPastTheLineBoundIsRefused()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, said);
        startConfig(QByteArray());
        MainWindow w;
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.scaleModel()->setData(w.scaleModel()->index(2, ScaleListModel::ColScaleName), QStringLiteral("Front"));
        typeIntoCell(w, 2, ScaleListModel::ColScaleName, QStringLiteral("Front"));
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().kind, Prompt::Warning);
        QCOMPARE(m_messages.first().text, said);
        QCOMPARE(w.scaleModel()->cellText(2, ScaleListModel::ColScaleName), QStringLiteral("Front"));
        m_fileAnswers << path("long.WJB") << path("long.WJB");
        w.on_actionSave_triggered();
        QCOMPARE(m_messages.size(), 1);
        w.on_actionOpen_triggered();
        QCOMPARE(w.currentFile(), path("long.WJB"));
        QCOMPARE(w.scaleModel()->cellText(2, ScaleListModel::ColScaleName), QStringLiteral("Front"));
        w.hide();
    }

    // A scale list that holds more than the table shows (rows past the
    // 98th, fields past the twelfth) is not cut by a save over it unasked.
    void saveOverAFileThatHoldsMore_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("named");
        const QByteArray row = "Y\tDept\t\tScale\t\t10.0.0.1\t\t\t\t\t\t2024-01-01 00:00:00\r\n";
        QTest::newRow("two rows past") << row.repeated(100) << "lines past its 98 rows: 2";
        QTest::newRow("a field past") << row + "N\tx\t\t\t\t\t\t\t\t\t\tt\tmore\r\n"
                                      << "lines with fields past the twelve of a line: 1";
        QTest::newRow("a line break in a cell")
            << row + "N\tx\r\t\t\t\t\t\ta\r.scr\t\t\t\tt\r\n"
            << "cells holding a line break, shown with a blank or, for a file name, empty: 2";
    }
    void saveOverAFileThatHoldsMore()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, named);
        startConfig(QByteArray());
        const QString list = path("big.WJB");
        writeFile(list, content);
        MainWindow w;
        m_fileAnswers << list;
        w.on_actionOpen_triggered();
        QCOMPARE(w.currentFile(), list);
        w.scaleModel()->setData(w.scaleModel()->index(0, ScaleListModel::ColRemarks), QStringLiteral("edited"));
        QVERIFY(w.isModified());

        // No: nothing is written, the table stays modified.
        m_answer = QMessageBox::No;
        w.on_actionSave_triggered();
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().kind, Prompt::Warning);
        const QString asked = m_messages.first().text;
        QVERIFY2(asked.contains(QDir::toNativeSeparators(list)) && asked.contains(named)
                && asked.endsWith("Save anyway?"),
            qPrintable(asked));
        QCOMPARE(readAll(list), content);
        QVERIFY(w.isModified());
        // The question at close asks again, and No there keeps the window.
        m_answer = QMessageBox::Yes;
        int questions = 0;
        Prompt::setMessageHandler([&](Prompt::Kind, const QString &, const QString &, QMessageBox::StandardButtons) {
            return ++questions == 1 ? QMessageBox::Yes : QMessageBox::No;
        });
        QCloseEvent event;
        QApplication::sendEvent(&w, &event);
        QCOMPARE(questions, 2);
        QVERIFY(!event.isAccepted());
        QCOMPARE(readAll(list), content);

        // Save As elsewhere leaves the file whole and asks nothing.
        m_fileAnswers << path("copy.WJB");
        w.on_actionSave_As_triggered();
        QCOMPARE(questions, 2);
        QCOMPARE(readAll(path("copy.WJB")).count("\r\n"), 98);
        QCOMPARE(readAll(list), content);

        // Yes writes the table over the file the user opened.
        m_fileAnswers << list;
        w.on_actionOpen_triggered();
        w.scaleModel()->setData(w.scaleModel()->index(0, ScaleListModel::ColRemarks), QStringLiteral("again"));
        Prompt::setMessageHandler([&](Prompt::Kind, const QString &, const QString &, QMessageBox::StandardButtons) {
            ++questions;
            return QMessageBox::Yes;
        });
        w.on_actionSave_triggered();
        QCOMPARE(questions, 3);
        QCOMPARE(readAll(list).count("\r\n"), 98);
        QVERIFY(readAll(list).contains("\tagain\t"));
        QVERIFY(!w.isModified());
        w.on_actionSave_triggered();
        QCOMPARE(questions, 3);
    }

    void payloadLoading()
    {
        startConfig("[Function]\nisShowCusHotKeyFun=true\n");
        MainWindow w;
        QVERIFY(!w.buildHotkeyListFromPlu()); // no PLU yet
        writeFile(path("p.txp"), "3\tA\t11\n3\tB\t22\n0\tC\t33\n225\tD\t44\n224\tE\t55\n");
        QVERIFY(w.loadPluFile(path("p.txp")));
        QCOMPARE(w.pluList().size(), 5);
        {
            QSqlQuery q(w.database());
            QVERIFY(q.exec("insert into HotkeyFunDetail (iHotKey, KeyValue) values (1, 99)"));
        }
        QVERIFY(w.buildHotkeyListFromPlu());
        QStringList keys = w.hotkeyList();
        QCOMPARE(keys.size(), 224);
        QCOMPARE(keys.at(0), QStringLiteral("99")); // database override
        QCOMPARE(keys.at(2), QStringLiteral("22")); // the later record wins
        QCOMPARE(keys.at(223), QStringLiteral("55"));
        QCOMPARE(keys.count("0"), 221);

        // The loaders say why a file is not loaded; the batch runner logs it.
        const int boxes = m_messages.size();
        QString why;
        QVERIFY(!w.loadHotkeyFile(path("none.key"), &why));
        QCOMPARE(why, QStringLiteral("it does not exist"));
        QVERIFY(w.hotkeyList().isEmpty());
        writeFile(path("new.key"), "");
        QVERIFY(!w.loadHotkeyFile(path("new.key"), &why));
        QCOMPARE(why, QStringLiteral("it is empty"));
        writeFile(path("k.key"), "101\r\n-1\r\n" + QByteArray("0\r\n").repeated(222));
        QVERIFY(w.loadHotkeyFile(path("k.key")));
        QCOMPARE(w.hotkeyList().size(), 224);
        QCOMPARE(w.hotkeyList().at(0), QStringLiteral("99")); // database override
        QCOMPARE(w.hotkeyList().mid(1, 2), QStringList({"-1", "0"}));

        writeFile(path("m.MSG"), QByteArray("line\r\n").repeated(16));
        QVERIFY(w.loadMessageFile(path("m.MSG")));
        QCOMPARE(w.messageList().size(), 1);
        QVERIFY(!w.loadAdFile(path("none.Info")));

        // A label file that cannot be resolved is reported; D0 stays empty.
        writeFile(path("bad.scr"), QByteArray(600, 'x'));
        QVERIFY(!w.loadLabelFileD0(path("bad.scr"), &why));
        // The reason is the one the label editor gives for the same file.
        QCOMPARE(why, QStringLiteral("the file could not be resolved as a label: it is not a label file: it does not "
                                     "begin with DL, BL or AL as a .scr label does"));
        QVERIFY(w.labelBitmapD0().isNull());
        writeFile(path("new.scr"), "");
        QVERIFY(!w.loadLabelFileD0(path("new.scr"), &why));
        QCOMPARE(why, QStringLiteral("it holds no label"));
        DownLabelComponent block {};
        block.kind = 7;
        block.width = 16;
        block.height = 8;
        writeFile(path("ok.lbl"), "AL" + QByteArray(reinterpret_cast<const char *>(&block), sizeof block)
                + QByteArray(8, '\0') + QByteArray(16, '\x0F') + QByteArray(1024, '\1'));
        QVERIFY(w.loadLabelFileD1(path("ok.lbl"))); // any other suffix is binary
        QCOMPARE(int(w.labelBlockD1().kind), 7);
        QCOMPARE(w.labelBitmapD1(), QByteArray(16, '\x0F'));
        QCOMPARE(int(w.qrBlockD1().marker[0]), 1);
        w.freeLabelBitmapD1();
        QVERIFY(w.labelBitmapD1().isNull());

        // A record out of its range is refused by name; nothing of it is sent.
        block.parts[PartName] = TPart{1, 0, 8, 0, 8, 1, 99, 1, 0};
        writeFile(path("font.scr"), "AL" + QByteArray(reinterpret_cast<const char *>(&block), sizeof block)
                + QByteArray(8, '\0') + QByteArray(16, '\x0F') + QByteArray(1024, '\1'));
        QVERIFY(!w.loadLabelFileD1(path("font.scr"), &why));
        QCOMPARE(why, QStringLiteral("Data field 1 \"Name\": scale font 99 is out of range (0..17)."));
        QVERIFY(w.labelBitmapD1().isNull());
        QCOMPARE(int(w.labelBlockD1().kind), 0);
        block.parts[PartName] = TPart {};

        // 1200 rows need packet numbers past 255: refused, nothing to send.
        block.width = 8;
        block.height = 1200;
        writeFile(path("tall.scr"), "AL" + QByteArray(reinterpret_cast<const char *>(&block), sizeof block)
                + QByteArray(8, '\0') + QByteArray(1200, '\x0F') + QByteArray(1024, '\1'));
        QVERIFY(!w.loadLabelFileD1(path("tall.scr"), &why));
        // Refused by the reader, as the label editor refuses it.
        QCOMPARE(why, QStringLiteral("the file could not be resolved as a label: its label of 8 x 1200 dots is not one "
                                     "a scale prints (a width of whole bytes, at most 448 x 1152 dots)"));
        QVERIFY(w.labelBitmapD1().isNull());
        QCOMPARE(m_messages.size(), boxes);
    }

    // A file larger than any of its kind is refused with the reason; what
    // the window held before stays (the PLU list) or is emptied as a failed
    // read empties it (messages, texts, hotkeys, labels). No loader warns.
    void oversizePayloadRefused()
    {
        startConfig(QByteArray());
        MainWindow w;
        writeFile(path("p.txp"), "1\tA\t11\n");
        QVERIFY(w.loadPluFile(path("p.txp")));
        const auto huge = [this](const QString &name) {
            const QString file = path(name);
            writeFile(file, "1\n");
            QFile f(file);
            f.resize(qint64(200) << 20);
            return file;
        };
        QString why;
        QVERIFY(!w.loadPluFile(huge("big.txp"), &why));
        QVERIFY2(why.startsWith("it is larger than a file of its kind"), qPrintable(why));
        QCOMPARE(w.pluList().size(), 1);
        why.clear();
        QVERIFY(!w.loadMessageFile(huge("big.MSG"), &why));
        QVERIFY(!why.isEmpty());
        QVERIFY(w.messageList().isEmpty());
        why.clear();
        QVERIFY(!w.loadAdFile(huge("big.Info"), &why));
        QVERIFY(!why.isEmpty());
        why.clear();
        QVERIFY(!w.loadHotkeyFile(huge("big.key"), &why));
        QVERIFY(!why.isEmpty());
        for (const char *name : {"big.qlx", "big.scr"}) {
            why.clear();
            QVERIFY(!w.loadLabelFileD1(huge(name), &why));
            QVERIFY2(why.startsWith("it is larger than a file of its kind"), qPrintable(why));
            QVERIFY(w.labelBitmapD1().isNull());
        }
        QVERIFY(m_messages.isEmpty());
    }

    void salesArriveFromWorkerThread()
    {
        startConfig("[Version]\nCompanyID=orvande\n");
        MainWindow w;
        w.setCurrentScaleId("127.0.0.2");
        ZqSaleRecordCallback callback = ZQCommucationProcess::saleRecordCallback();
        QVERIFY(callback);
        std::thread worker([callback] {
            for (int i = 1; i <= 50; ++i) {
                const QByteArray json = "{\"LFCode\":" + QByteArray::number(i) + ",\"SerialNum\":" + QByteArray::number(i)
                    + ",\"TotalPrice\":10,\"DeptId\":4}";
                callback(json.constData(), i, 50);
            }
        });
        worker.join();
        QSqlQuery q;
        QTRY_VERIFY_WITH_TIMEOUT((SalesDatabase::openIfClosed(w.database()), q.exec("select count(*) from Sales") && q.next()
                                     && q.value(0).toInt() == 50), 5000);
        // Stored in arrival order, in the GST layout, with zero rates for an unlisted department.
        QVERIFY(q.exec("select Lfcode, ScaleId, CGSTMoney from Sales order by ID"));
        int expected = 1;
        while (q.next()) {
            QCOMPARE(q.value(0).toInt(), expected++);
            QCOMPARE(q.value(1).toString(), QStringLiteral("127.0.0.2"));
            QCOMPARE(q.value(2).toDouble(), 0.0);
        }
        q = QSqlQuery();
        w.database().close();
    }

    // A sales database of the release before, its lines without the index
    // the sale query reads: the window is up at once, the status bar shows
    // the index being built, the commands that need the database say that
    // it is being prepared, and then the index is there.
    void earlierDatabaseIsPreparedBesideTheWindow()
    {
        startConfig("");
        {
            QSqlDatabase db;
            QVERIFY(SalesDatabase::init(db));
            QSqlQuery q(db);
            QVERIFY(q.exec("drop index Sales_QueryFilters"));
            QVERIFY(q.exec("with recursive n(i) as (select 1 union all select i + 1 from n where i < 2000) "
                           "insert into Sales (Lfcode, PluName, Saletime) select i, 'Apple', '2024-01-01' from n"));
            q = QSqlQuery();
            db.close();
        }
        MainWindow w;
        w.show();
        QVERIFY(w.indexBuilder());
        QVERIFY(w.findChild<QProgressBar *>("databaseProgress"));
        QSignalSpy finished(w.indexBuilder(), &SalesIndexBuilder::finished);
        // The table's first current cell shows its own hint in the status bar
        // whenever the window first takes the focus, which may come after the
        // end: what is asked is that the end was said.
        QSignalSpy said(w.form()->statusBar, &QStatusBar::messageChanged);
        // Until the window's thread hears of the end, the database counts as being prepared.
        for (const char *command : {"actionSale_detail_query", "actionUpload_sales_records"}) {
            m_messages.clear();
            w.findChild<QAction *>(command)->trigger();
            QCOMPARE(m_messages.size(), 1);
            QVERIFY2(m_messages.first().text.contains("is being prepared"), qPrintable(m_messages.first().text));
        }
        QVERIFY(!w.batchRunner()->isBatchActive());
        QVERIFY(finished.wait(2 * SalesIndexBuilder::BusyTimeoutMs));
        QCOMPARE(finished.first().at(0).toBool(), true);
        QVERIFY(!SalesDatabase::isPreparing());
        QVERIFY(!w.findChild<QProgressBar *>("databaseProgress"));
        QVERIFY(std::any_of(said.cbegin(), said.cend(), [](const QList<QVariant> &args) {
            return args.at(0).toString() == QStringLiteral("The sales database is ready.");
        }));
        QSqlQuery q(w.database());
        QVERIFY(SalesDatabase::openIfClosed(w.database()));
        QVERIFY(q.exec("select 1 from sqlite_master where name='Sales_QueryFilters'") && q.next());
        q = QSqlQuery();
        w.database().close();
    }

    void startupWritesLanguage()
    {
        QTemporaryDir dir;
        ProgramDir::setPath(dir.path());
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        const int code = ManagerStartup::run(*qApp);
        QCOMPARE(code, 0);
        QCOMPARE(appConfig, static_cast<ZQConfig *>(nullptr));
        QSettings cfg(dir.filePath("SYSTEM.CFG"), QSettings::IniFormat);
        QCOMPARE(cfg.value("Language/Language").toString(), QStringLiteral("en_US"));
        QCOMPARE(cfg.value("WJB1000/WorkDir").toString(), dir.path());
    }

    // The manager speaks the language of [Language] Language from its
    // translation file; one it has no file for is said once, naming it.
    void startupSpeaksItsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("fileMenu");
        QTest::addColumn<int>("notices");
        QTest::newRow("English") << "en_US" << "&File" << 0;
        QTest::newRow("Chinese") << "zh_CN" << QString::fromUtf8("\xe6\x96\x87\xe4\xbb\xb6(&F)") << 0;
        QTest::newRow("French, no file") << "fr" << "&File" << 1;
    }
    void startupSpeaksItsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, fileMenu);
        QFETCH(int, notices);
        QTemporaryDir dir;
        ProgramDir::setPath(dir.path());
        writeFile(dir.filePath("SYSTEM.CFG"), "[Language]\nLanguage=" + language.toUtf8() + "\n");
        QString shown;
        QTimer::singleShot(0, qApp, [&shown] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (auto *main = qobject_cast<MainWindow *>(w))
                    shown = main->form()->menuFile->title();
            }
            qApp->quit();
        });
        QCOMPARE(ManagerStartup::run(*qApp), 0);
        QCOMPARE(shown, fileMenu);
        QStringList said;
        for (const Message &m : qAsConst(m_messages)) {
            if (m.text.contains(QLatin1String("translation file")))
                said << m.text;
        }
        QCOMPARE(said.size(), notices);
        if (notices)
            QVERIFY2(said.at(0).contains(QStringLiteral("WJB_%1.qm").arg(language)), qPrintable(said.at(0)));
    }

    // The program ends when its main window is closed, never because a
    // dialog closed while the main window was hidden (as it is while the
    // batch runner shows).
    void closingADialogLeavesTheProgramRunning()
    {
        QTemporaryDir dir;
        ProgramDir::setPath(dir.path());
        bool ranOn = false;
        QTimer::singleShot(0, qApp, [&] {
            MainWindow *main = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets())
                main = main ? main : qobject_cast<MainWindow *>(w);
            if (!main) {
                qApp->quit();
                return;
            }
            main->hide();
            QDialog dialog;
            dialog.show();
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QTimer::singleShot(100, qApp, [&ranOn, main] {
                ranOn = true;
                main->close();
            });
        });
        QCOMPARE(ManagerStartup::run(*qApp), 0);
        QVERIFY(ranOn);
    }

    // A program folder the manager cannot write: it says so at start, for
    // the settings and for the sales database, and runs on.
    void startSaysWhatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("blocked"); // a folder made in its place
        QTest::addColumn<QString>("warning");
        QTest::newRow("SYSTEM.CFG") << "SYSTEM.CFG" << "Settings cannot be stored: Cannot write the file %1";
        QTest::newRow("sales database") << "DB/WJB1000.db" << "The sales database %1 cannot be opened";
        // Its folder on a full disk: made, but the tables could not be.
        QTest::newRow("sales database on a full disk")
            << "DB" << "The sales database %1/WJB1000.db could not be created: ";
        QTest::newRow("writable") << QString() << QString();
    }
    void startSaysWhatCannotBeWritten()
    {
        QFETCH(QString, blocked);
        QFETCH(QString, warning);
        QTemporaryDir dir;
        ProgramDir::setPath(dir.path());
        if (!blocked.isEmpty())
            QVERIFY(QDir(dir.path()).mkpath(blocked));
        std::unique_ptr<FullDisk> full;
        if (blocked == QLatin1String("DB")) {
            full = std::make_unique<FullDisk>(dir.filePath(blocked));
            full->fill();
        }
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCOMPARE(ManagerStartup::run(*qApp), 0);
        if (full)
            full->makeRoom();
        QStringList warnings;
        for (const Message &m : qAsConst(m_messages)) {
            if (m.kind == Prompt::Warning)
                warnings << m.text;
        }
        if (blocked.isEmpty()) {
            QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
            return;
        }
        // A file-size limit standing in for the full disk holds the settings
        // up as well.
        if (full && !full->isFileSystem())
            warnings = warnings.filter(QStringLiteral("sales database"));
        QCOMPARE(warnings.size(), 1);
        const QString expected = warning.arg(dir.filePath(blocked));
        QVERIFY2(warnings[0].startsWith(expected), qPrintable(warnings[0]));
        // With the cause as SQLite and the system gave it.
        QVERIFY2(!full || warnings[0].contains(QRegularExpression("database or disk is full|" + full->reason())),
            qPrintable(warnings[0]));
    }

    // Preferences storing another work directory: the file list shows it at
    // once, the jobs take their files from it and the watched PLU update
    // files are the new folder's.
    void newWorkDirectoryAppliesAtOnce()
    {
        startConfig(QByteArray());
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("old")) && QDir(m_dir->path()).mkdir(QStringLiteral("new")));
        m_config->setWorkDir(path(QStringLiteral("old")));
        MainWindow w;
        QCOMPARE(w.workDir(), path(QStringLiteral("old")));
        w.scaleModel()->setData(w.scaleModel()->index(0, ScaleListModel::ColPluUpdateFile), QStringLiteral("shop.PLU"));

        const QString chosen = path(QStringLiteral("new"));
        Prompt::setFileHandler([&](Prompt::FileKind kind, const QString &, const QString &, const QString &) {
            return kind == Prompt::Directory ? chosen : QString();
        });
        ModalDriver driver([](QDialog *modal) {
            if (modal->objectName() != QLatin1String("preferencesDialog"))
                return modal->reject();
            modal->findChild<QToolButton *>(QStringLiteral("btnSelectDir"))->click();
            modal->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        });
        w.form()->actionPreferences->trigger();
        QVERIFY(!driver.timedOut());
        Prompt::setFileHandler({});

        QCOMPARE(ZQConfig::workDir(), chosen);
        QCOMPARE(stored().value(QStringLiteral("WJB1000/WorkDir")).toString(), chosen);
        QCOMPARE(appWorkDir, chosen);
        QCOMPARE(LinkHost::instance()->workDir(), chosen);
        const auto *files = qobject_cast<QFileSystemModel *>(w.form()->listView->model());
        QVERIFY(files);
        QCOMPARE(files->filePath(w.form()->listView->rootIndex()), chosen);
        QCOMPARE(w.pluUpdateFile(0).absoluteFilePath(), chosen + QStringLiteral("/shop.PLU"));
    }

    void languageCodeMustBePlain()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("SYSTEM.CFG");
        {
            QSettings cfg(file, QSettings::IniFormat);
            cfg.setValue("Language/Language", "../../x");
        }
        ZQConfig config(file);
        QCOMPARE(ManagerStartup::languageCode(&config), QStringLiteral("en_US"));
        QSettings cfg(file, QSettings::IniFormat);
        QCOMPARE(cfg.value("Language/Language").toString(), QStringLiteral("../../x"));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

/*
 * Tests the hotkey cell of the main window's scale table. A double click with a readable PLU file
 * runs the hotkey editor, which auto-sorts and saves the key file. A missing, unreadable or
 * out-of-folder PLU file, or a key file holding no hotkey table, gives one message and no editor.
 * An empty cell asks for a new name and makes an empty file. Each test gets a fresh temporary
 * folder as the program directory with its own SYSTEM.CFG; init() replaces the editor's run, the
 * name dialog's run and every message box with handlers that record what they saw, and cleanup()
 * removes them.
 */
#include <QDir>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "HotkeySheetModel.h"
#include "InputFileNameDlg.h"
#include "MainWindow.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "ScaleListModel.h"
#include "ZQConfig.h"
#include "ZqSetHotKey.h"
#include "TestFiles.h"

namespace {
// The bytes used for the "wrong type: a picture" row.
const QByteArray kPng = QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200000001000000010802000000907753de");
// A label XML file, used as a key file whose start is not a hotkey table's.
const QByteArray kLabelXml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Labels company=\"x\">\n  <Label/>\n</Labels>\n";
} // namespace

// The scale table's hotkey cell opens the hotkey sheet on the row's PLU file.
class TestHotkeyCell : public QObject
{
    Q_OBJECT
private:
    // Replaced in each init(), so every test starts in an empty folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ZQConfig> m_config;
    QStringList m_messages;
    int m_editorRuns = 0;
    QWidget *m_editorParent = nullptr;
    // The text the name dialog handler types; each row of emptyCellAsksForNewName sets it.
    QString m_typedName;
    // Key count and the price text of the second key, as the editor handler saw them, checked
    // after the editor has closed.
    int m_sheetKeys = 0;
    QString m_secondKeyPrice;

    QString path(const QString &name) const { return m_dir->filePath(name); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        ProgramDir::setPath(m_dir->path());
        // Hotkey Sheet Type=1 and WJB1000/Position=3 are set before the store opens, so the main
        // window and the editor read them from SYSTEM.CFG.
        writeFile(path("SYSTEM.CFG"), "[PLU]\nHotkey Sheet Type=1\n[WJB1000]\nPosition=3\n");
        m_config = std::make_unique<ZQConfig>(path("SYSTEM.CFG"));
        appConfig = m_config.get();
        m_messages.clear();
        m_editorRuns = 0;
        Prompt::setMessageHandler([this](Prompt::Kind, const QString &title, const QString &text,
                                      QMessageBox::StandardButtons) {
            // The main window's link worker finds no scale library here.
            if (text == QLatin1String("Missing DLL file"))
                return QMessageBox::Ok;
            // Kept as "title|text", so a test can compare both parts with one string.
            m_messages << title + QLatin1Char('|') + text;
            return QMessageBox::Ok;
        });
        // The editor places the PLUs and saves, as a user would.
        ZqSetHotKey::setRunHandler([this](ZqSetHotKey &editor) {
            ++m_editorRuns;
            m_editorParent = editor.parentWidget();
            m_sheetKeys = editor.keyCount();
            editor.findChild<QToolButton *>(QStringLiteral("KeyAutoSort_BTN"))->click();
            // After the auto sort, key 2 holds Lime with price 12345; with the decimals taken from
            // SYSTEM.CFG it reads "12.345".
            m_secondKeyPrice = editor.keyModel()->record(1).price1;
            editor.findChild<QToolButton *>(QStringLiteral("SAVE_BTN"))->click();
            // The file is already saved by SAVE_BTN; the handler then returns Rejected as the
            // dialog's result.
            return int(QDialog::Rejected);
        });
        InputFileNameDlg::setRunHandler([this](InputFileNameDlg &dialog) {
            dialog.findChild<QLineEdit *>(QStringLiteral("LE_FileName"))->setText(m_typedName);
            // Calls the OK slot by name, as a click on OK would, and reports the dialog as
            // accepted.
            QMetaObject::invokeMethod(&dialog, "on_Btn_OK_clicked");
            return int(QDialog::Accepted);
        });
    }
    void cleanup()
    {
        ZqSetHotKey::setRunHandler({});
        InputFileNameDlg::setRunHandler({});
        Prompt::setMessageHandler({});
        appConfig = nullptr;
        m_config.reset();
        ProgramDir::setPath(QString());
    }

    void opensSheetAndSavesFile()
    {
        // First field, key position: Apple goes to key 1, Lime to key 2, Pear to key 57; Fig's 0
        // places it nowhere.
        writeFile(path("shop.txp"),
            "1\tApple\t101\t\t\t1250\r\n57\tPear\t-102\t\t\t300\r\n0\tFig\t103\t\t\t5\r\n2\tLime\t104\t\t\t12345\r\n");
        MainWindow w;
        ScaleListModel *model = w.scaleModel();
        model->setData(model->index(0, ScaleListModel::ColPluFile), QStringLiteral("shop.txp"));
        model->setData(model->index(0, ScaleListModel::ColHotkeyFile), QStringLiteral("shop.key"));

        w.on_TABLEVW_SHOW_doubleClicked(model->index(0, ScaleListModel::ColHotkeyFile));
        QCOMPARE(m_editorRuns, 1);
        // Over the main window, so it never falls behind it.
        QCOMPARE(m_editorParent, static_cast<QWidget *>(&w));
        // 56 keys show on the sheet, although the saved file holds 224 lines.
        QCOMPARE(m_sheetKeys, 56); // sheet type and price decimals come from SYSTEM.CFG
        QCOMPARE(m_secondKeyPrice, QStringLiteral("12.345"));
        QCOMPARE(m_messages, QStringList{QStringLiteral("Info|save hotkey File success.")});
        QByteArray expected;
        for (int k = 1; k <= 224; ++k)
            expected += k == 1 ? "101\r\n" : k == 2 ? "104\r\n" : k == 57 ? "-102\r\n" : "-1\r\n";
        QCOMPARE(readAll(path("shop.key")), expected);
        m_config->sync();
        // The auto sort records KeyAutoSet as true in SYSTEM.CFG; sync() writes the store out
        // before the file is read here.
        QVERIFY(QSettings(path("SYSTEM.CFG"), QSettings::IniFormat).value("WJB1000/KeyAutoSet").toBool());
    }

    void withoutReadablePluFile()
    {
        MainWindow w;
        ScaleListModel *model = w.scaleModel();
        model->setData(model->index(0, ScaleListModel::ColHotkeyFile), QStringLiteral("shop.key"));
        w.on_TABLEVW_SHOW_doubleClicked(model->index(0, ScaleListModel::ColHotkeyFile));
        // With no PLU file in the row, only an Info message is shown.
        QCOMPARE(m_messages, QStringList{QStringLiteral("Info|Plu File is Null.")});

        // A PLU file that cannot be read, or a name outside the work
        // directory, is said; the sheet does not open.
        m_messages.clear();
        model->setData(model->index(0, ScaleListModel::ColPluFile), QStringLiteral("missing.txp"));
        w.on_TABLEVW_SHOW_doubleClicked(model->index(0, ScaleListModel::ColHotkeyFile));
        QCOMPARE(m_messages, QStringList{QStringLiteral("Warning|The PLU file %1 cannot be read; the hotkey sheet is not opened.")
                                             .arg(QDir::toNativeSeparators(path("missing.txp")))});
        // A PLU file the scale could not be sent says what in it is wrong.
        m_messages.clear();
        writeFile(path("price.txp"), "1\tApple\t101\t\t\t1.50\r\n");
        model->setData(model->index(0, ScaleListModel::ColPluFile), QStringLiteral("price.txp"));
        w.on_TABLEVW_SHOW_doubleClicked(model->index(0, ScaleListModel::ColHotkeyFile));
        QCOMPARE(m_messages, QStringList{QStringLiteral("Warning|The PLU file %1 cannot be read; the hotkey sheet is not opened.")
                                                 .arg(QDir::toNativeSeparators(path("price.txp")))
                + "\nline 1, field 6 (UnitPrice): \"1.50\" is not a whole number"});
        m_messages.clear();
        model->setData(model->index(0, ScaleListModel::ColPluFile), QStringLiteral("../outside.txp"));
        w.on_TABLEVW_SHOW_doubleClicked(model->index(0, ScaleListModel::ColHotkeyFile));
        // A name leading out of the work directory is refused as a name, before any read.
        QCOMPARE(m_messages, QStringList{QStringLiteral("Warning|Invalid file name")});
        QCOMPARE(m_editorRuns, 0);
    }

    // The hotkey cell opens the hotkey sheet on its file: a file that holds
    // no hotkey table does not open it, is named, and stays as it is. An
    // empty file is the one the scale table makes for a new name: it opens
    // an empty sheet.
    void damagedHotkeyFile_data()
    {
        // 224 lines of "-1": the truncated row keeps only the first half of it.
        QByteArray full;
        for (int k = 1; k <= 224; ++k)
            full += "-1\r\n";
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("bad magic: a label file") << kLabelXml;
        QTest::newRow("truncated") << full.left(full.size() / 2);
        QTest::newRow("wrong type: a picture") << kPng;
        QTest::newRow("random bytes") << randomBytes(3000);
    }
    void damagedHotkeyFile()
    {
        QFETCH(QByteArray, bytes);
        writeFile(path("shop.txp"), "1\tApple\t101\t\t\t1250\r\n");
        writeFile(path("shop.key"), bytes);
        MainWindow w;
        ScaleListModel *model = w.scaleModel();
        model->setData(model->index(0, ScaleListModel::ColPluFile), QStringLiteral("shop.txp"));
        model->setData(model->index(0, ScaleListModel::ColHotkeyFile), QStringLiteral("shop.key"));
        // Setting the cells marks the window modified; the check after the refusal shows the
        // refusal left that mark, the cell and the file's bytes as they were.
        QVERIFY(w.isModified());

        w.on_TABLEVW_SHOW_doubleClicked(model->index(0, ScaleListModel::ColHotkeyFile));
        QCOMPARE(m_editorRuns, 0);
        QCOMPARE(m_messages.size(), 1);
        // The one message must name the key file by its native path.
        QVERIFY2(m_messages.first().contains(QDir::toNativeSeparators(path("shop.key"))),
            qPrintable(m_messages.first()));
        QVERIFY(w.isModified());
        QCOMPARE(model->cellText(0, ScaleListModel::ColHotkeyFile), QStringLiteral("shop.key"));
        QCOMPARE(readAll(path("shop.key")), bytes);

        // An empty file opens the sheet.
        writeFile(path("shop.key"), QByteArray());
        w.on_TABLEVW_SHOW_doubleClicked(model->index(0, ScaleListModel::ColHotkeyFile));
        QCOMPARE(m_editorRuns, 1);
    }
    void emptyCellAsksForNewName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cell");
        QTest::newRow("no dot") << "shop" << "shop.key";
        QTest::newRow("extension replaced") << "shop.lbl" << "shop.key";
        QTest::newRow("nothing typed") << "" << "";
        QTest::newRow("outside the work directory") << "../../evil" << "";
        // The scale list could not hold the name: no cell, no file.
        QTest::newRow("pasted with a TAB") << "shop\tday" << "";
    }
    void emptyCellAsksForNewName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, cell);
        m_typedName = typed;
        MainWindow w;
        ScaleListModel *model = w.scaleModel();
        // Row 3's hotkey cell starts empty, so the double click asks for a name.
        const QModelIndex index = model->index(3, ScaleListModel::ColHotkeyFile);
        w.on_TABLEVW_SHOW_doubleClicked(index);
        QCOMPARE(index.data().toString(), cell);
        // A new name only creates an empty file; the editor never runs.
        QCOMPARE(m_editorRuns, 0);
        if (!cell.isEmpty()) {
            // A name that was taken ends as a file of size 0 under the ".key" name shown in the
            // cell.
            QVERIFY(QFile::exists(path(cell)));
            QCOMPARE(QFileInfo(path(cell)).size(), 0);
        }
        // Whatever was typed, nothing may appear two levels above the folder.
        QVERIFY(!QFile::exists(m_dir->filePath("../../evil.key")));
        if (cell.isEmpty())
            QVERIFY(!QFile::exists(path(typed + ".key")));
    }
};

QTEST_MAIN(TestHotkeyCell)
#include "tst_hotkeycell.moc"

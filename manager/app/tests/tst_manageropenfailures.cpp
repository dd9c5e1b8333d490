// Damaged files opened over the manager's scale table with edits: the scale
// list and the hotkey file of the hotkey cell. Each is refused with a message
// naming it; the table, its file name, title and unsaved state stay, and the
// next Save writes the file the title names and leaves the damaged one alone.
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "MainWindow.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "ScaleListModel.h"
#include "TestFiles.h"
#include "ZQConfig.h"
#include "ZqSetHotKey.h"

namespace {

QByteArray randomBytes(int size)
{
    QRandomGenerator random(45);
    QByteArray bytes(size, '\0');
    for (char &b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

const QByteArray kPng = QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200000001000000010802000000907753de");
const QByteArray kLabelXml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Labels company=\"x\">\n  <Label/>\n</Labels>\n";

} // namespace

class TestManagerOpenFailures : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ZQConfig> m_config;
    QStringList m_warnings;
    QStringList m_fileAnswers;
    int m_savePrompts = 0;
    int m_editorRuns = 0;

    QString path(const QString &name) const { return m_dir->filePath(name); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        ProgramDir::setPath(m_dir->path());
        m_config = std::make_unique<ZQConfig>(path("SYSTEM.CFG"));
        appConfig = m_config.get();
        m_warnings.clear();
        m_fileAnswers.clear();
        m_savePrompts = 0;
        m_editorRuns = 0;
        Prompt::setMessageHandler([this](Prompt::Kind, const QString &, const QString &text,
                                      QMessageBox::StandardButtons) {
            if (text == QLatin1String("Missing DLL file"))
                return QMessageBox::Ok;
            if (text == QLatin1String("Do you want to save your changes?")) {
                ++m_savePrompts;
                return QMessageBox::No;  // keep the edits, do not save them now
            }
            m_warnings << text;
            return QMessageBox::Ok;
        });
        Prompt::setFileHandler([this](Prompt::FileKind, const QString &, const QString &, const QString &) {
            return m_fileAnswers.isEmpty() ? QString() : m_fileAnswers.takeFirst();
        });
        ZqSetHotKey::setRunHandler([this](ZqSetHotKey &) {
            ++m_editorRuns;
            return int(QDialog::Rejected);
        });
    }
    void cleanup()
    {
        ZqSetHotKey::setRunHandler({});
        Prompt::setMessageHandler({});
        Prompt::setFileHandler({});
        appConfig = nullptr;
        m_config.reset();
        ProgramDir::setPath(QString());
    }

    // A scale list cut short still lists its first scales, so there is no
    // "truncated" case: nothing in the file tells it was longer.
    void damagedScaleList_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("bad magic: not Y or N") << "magic.WJB" << QByteArray("X\tDept\t\tScale\r\n");
        QTest::newRow("empty") << "empty.WJB" << QByteArray();
        QTest::newRow("blank lines only") << "blank.WJB" << QByteArray("\r\n\r\n\r\n");
        QTest::newRow("wrong root: a label file") << "label.WJB" << kLabelXml;
        QTest::newRow("wrong type: a picture") << "picture.L32" << kPng;
        QTest::newRow("random bytes") << "random.WJB" << randomBytes(3000);
        QTest::newRow("a folder") << "folder.WJB" << QByteArray();
        QTest::newRow("no such file") << "gone.WJB" << QByteArray();
    }
    void damagedScaleList()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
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

        m_fileAnswers << damaged;
        w.on_actionOpen_triggered();
        QCOMPARE(m_savePrompts, 1);
        QCOMPARE(m_warnings.size(), 1);
        QVERIFY2(m_warnings.first().contains(QDir::toNativeSeparators(damaged)), qPrintable(m_warnings.first()));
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
        QCOMPARE(m_warnings.size(), 1);
    }

    // The hotkey cell opens the hotkey sheet on its file: a file that holds
    // no hotkey table does not open it, is named, and stays as it is. An
    // empty file is the one the scale table makes for a new name: it opens
    // an empty sheet.
    void damagedHotkeyFile_data()
    {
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
        QVERIFY(w.isModified());

        w.on_TABLEVW_SHOW_doubleClicked(model->index(0, ScaleListModel::ColHotkeyFile));
        QCOMPARE(m_editorRuns, 0);
        QCOMPARE(m_warnings.size(), 1);
        QVERIFY2(m_warnings.first().contains(QDir::toNativeSeparators(path("shop.key"))),
            qPrintable(m_warnings.first()));
        QVERIFY(w.isModified());
        QCOMPARE(model->cellText(0, ScaleListModel::ColHotkeyFile), QStringLiteral("shop.key"));
        QCOMPARE(readAll(path("shop.key")), bytes);

        // An empty file opens the sheet.
        writeFile(path("shop.key"), QByteArray());
        w.on_TABLEVW_SHOW_doubleClicked(model->index(0, ScaleListModel::ColHotkeyFile));
        QCOMPARE(m_editorRuns, 1);
        QCOMPARE(m_warnings.size(), 1);
    }
};

QTEST_MAIN(TestManagerOpenFailures)
#include "tst_manageropenfailures.moc"

// The label editor saving over a label file that someone else wrote or
// removed after the editor read or saved it.
#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "EditorSettings.h"
#include "LabelRecords.h"
#include "MainWindow.h"
#include "OutsideWriter.h"
#include "Prompt.h"
#include "SettingsFile.h"
#include "TestFiles.h"
#include "Ui_MainWindow.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString kSavePrompt = QStringLiteral("Do you want to save the current file?");
const QByteArray kOutside = "written by the back office\n";

QString changedSinceOpened(const QString &path)
{
    return QStringLiteral("The file %1 has been changed by someone else since it was opened. Saving replaces that "
                          "version with what this window shows.\n\nSave anyway?")
        .arg(QDir::toNativeSeparators(path));
}
} // namespace

class TestLabelFileChanged : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;
    Ui_MainWindow *ui = nullptr;
    QStringList questions;
    // The default buttons of the questions about an outside change: No.
    QList<QMessageBox::StandardButton> changeDefaults;
    QStringList warnings;
    QMessageBox::StandardButton questionAnswer = QMessageBox::No;
    QString openAnswer;
    QString saveAnswer;

    // A label saved by the window and opened again: the file it holds.
    QString openedLabel(const QString &name)
    {
        saveAnswer = dir->filePath(name);
        ui->actionSave->trigger();
        window->setModified(false);
        openAnswer = saveAnswer;
        ui->actionOpen->trigger();
        if (window->fileName() != saveAnswer)
            return QString();
        window->setModified(true);
        return saveAnswer;
    }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        appSettings = new SettingsFile(dir->filePath("SYSTEM.CFG"));
        theLabelBlock = DownLabelComponent{};
        window = std::make_unique<MainWindow>();
        ui = window->form();
        questions.clear();
        warnings.clear();
        Prompt::setMessageHandler([this](Prompt::Kind kind, const QString &, const QString &text,
                                      QMessageBox::StandardButtons) {
            if (kind == Prompt::Question) {
                if (asksAboutOutsideChange(text))
                    changeDefaults << Prompt::defaultButton();
                questions << text;
                return questionAnswer;
            }
            if (kind == Prompt::Warning)
                warnings << text;
            return QMessageBox::Ok; // the save question of closing, New and Open
        });
        Prompt::setFileHandler([this](Prompt::FileKind kind, const QString &, const QString &, const QString &) {
            return kind == Prompt::SaveFile ? saveAnswer : openAnswer;
        });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup()
    {
        for (const QMessageBox::StandardButton b : qAsConst(changeDefaults))
            QCOMPARE(b, QMessageBox::No);
        changeDefaults.clear();
        Prompt::setMessageHandler({});
        Prompt::setFileHandler({});
        window.reset();
        delete appSettings;
        appSettings = nullptr;
        dir.reset();
    }

    // The last label has become a FIFO (a tool that streams its files):
    // the editor names it at once and starts without it.
    void lastLabelIsAFifo()
    {
        const QString fifo = dir->filePath("last.qlx");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        window.reset();
        appSettings->setValue(QStringLiteral("LabelFile/fileName"), fifo);
        QVERIFY(appSettings->sync());
        warnings.clear();
        window = std::make_unique<MainWindow>();
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(QDir::toNativeSeparators(fifo)), qPrintable(warnings.first()));
        QVERIFY2(warnings.first().contains(QStringLiteral("a FIFO (named pipe)")), qPrintable(warnings.first()));
        QVERIFY(window->fileName().isEmpty());
    }

    void saveOverAChangedFileAsks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("outside"); // "replace" or "remove"
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("yes");
        QTest::newRow("qlx replaced, Save, No") << "a.qlx" << "replace" << "save" << false;
        QTest::newRow("qlx replaced, Save, Yes") << "a.qlx" << "replace" << "save" << true;
        QTest::newRow("scr replaced, Save, Yes") << "a.scr" << "replace" << "save" << true;
        QTest::newRow("scr replaced, closing, No") << "a.scr" << "replace" << "close" << false;
        QTest::newRow("qlx replaced, New, No") << "a.qlx" << "replace" << "new" << false;
        QTest::newRow("qlx replaced, Open, No") << "a.qlx" << "replace" << "open" << false;
        QTest::newRow("scr removed, Save, No") << "a.scr" << "remove" << "save" << false;
        QTest::newRow("scr removed, Save, Yes") << "a.scr" << "remove" << "save" << true;
    }
    // A label opened, its file replaced or removed by someone else, then
    // saved (directly or from the save question of closing, New and Open):
    // the save asks, naming the file and what happened. No leaves the other
    // version byte for byte and stops the command; Yes writes, and the
    // editor's own save is no change for the next one.
    void saveOverAChangedFileAsks()
    {
        QFETCH(QString, name);
        QFETCH(QString, outside);
        QFETCH(QString, command);
        QFETCH(bool, yes);
        const QString path = openedLabel(name);
        QVERIFY(!path.isEmpty());
        QVERIFY(questions.isEmpty());
        if (outside == QLatin1String("replace"))
            replaceFromOutside(path, kOutside);
        else
            QVERIFY(QFile::remove(path));
        questionAnswer = yes ? QMessageBox::Yes : QMessageBox::No;
        openAnswer = dir->filePath("other.scr");
        if (command == QLatin1String("save"))
            ui->actionSave->trigger();
        else if (command == QLatin1String("close"))
            QVERIFY(!window->close());
        else if (command == QLatin1String("new")) {
            // A size dialog that should not come is closed, not waited on.
            QTimer::singleShot(0, [] {
                if (QWidget *modal = QApplication::activeModalWidget())
                    modal->close();
            });
            ui->actionNew->trigger();
        }
        else
            ui->actionOpen->trigger();
        const QString native = QDir::toNativeSeparators(path);
        QCOMPARE(questions, QStringList{outside == QLatin1String("replace")
                ? changedSinceOpened(path)
                : QStringLiteral("The file %1 is no longer there: it was removed or renamed since it was opened. "
                                 "Saving makes it anew with what this window shows.\n\nSave anyway?")
                      .arg(native)});
        QVERIFY(warnings.isEmpty());
        if (!yes) {
            if (outside == QLatin1String("replace"))
                QCOMPARE(readAll(path), kOutside);
            else
                QVERIFY(!QFile::exists(path));
            QVERIFY(window->isVisible());
            QVERIFY(window->isModified());
            QCOMPARE(window->fileName(), path);
            return;
        }
        QVERIFY(QFile::exists(path) && readAll(path) != kOutside);
        QVERIFY(!window->isModified());
        questions.clear();
        window->setModified(true);
        ui->actionSave->trigger();
        QCOMPARE(questions, QStringList());
        // Changed again after the editor's own save: asked once more.
        rewriteInPlace(path, kOutside);
        window->setModified(true);
        questionAnswer = QMessageBox::No;
        ui->actionSave->trigger();
        QCOMPARE(questions, QStringList{QStringLiteral("The file %1 has been changed by someone else since it was saved "
                                                       "here. Saving replaces that version with what this window "
                                                       "shows.\n\nSave anyway?")
                                            .arg(native)});
    }

    // A hard link is the same file under another name: Save As to it goes
    // over the opened file, asks when someone changed it, and asks what a
    // save over the opened file asks of what the editor does not keep.
    void hardLinkIsTheOpenedFile()
    {
        const QString path = dir->filePath("elsewhere.qlx");
        writeFile(path, "<Labels><Label LabelWidth=\"30\" LabelHeight=\"15\"><Background/><Remark/>"
                        "<Components><Component VerType=\"19524\" data=\"\"/></Components></Label></Labels>");
        const QString link = dir->filePath("link.qlx");
        QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()) == 0);
        openAnswer = path;
        ui->actionOpen->trigger();
        QCOMPARE(window->fileName(), path);
        QCOMPARE(warnings.size(), 1); // the element it does not read
        window->setModified(true);

        questionAnswer = QMessageBox::No;
        saveAnswer = link;
        ui->actionSave_as->trigger();
        QCOMPARE(questions.size(), 1);
        QVERIFY2(questions.first().startsWith(QStringLiteral("Saving over link.qlx drops what it holds")),
            qPrintable(questions.first()));

        questions.clear();
        const QByteArray theirs = "<Labels/>";
        rewriteInPlace(link, theirs);
        ui->actionSave_as->trigger();
        QCOMPARE(questions, QStringList{changedSinceOpened(link)});
        QCOMPARE(readAll(path), theirs);
        QCOMPARE(window->fileName(), path);
    }
};

QTEST_MAIN(TestLabelFileChanged)
#include "tst_labelfilechanged.moc"

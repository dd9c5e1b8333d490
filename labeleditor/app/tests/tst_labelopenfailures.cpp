// Damaged files opened over a label with edits: every one is refused with a
// message naming it, the label, its file name, title and modified flag stay
// as they were, and the next Save writes the file the title names and leaves
// the damaged one untouched.
#include <QtTest>

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QUndoStack>
#include <cstring>
#include <memory>

#include "BinaryLabelFile.h"
#include "EditorSettings.h"
#include "LabelRecords.h"
#include "LabelShape.h"
#include "MainWindow.h"
#include "Prompt.h"
#include "TestFiles.h"
#include "Ui_MainWindow.h"
#include "ZQGraphicsScene.h"
#include "ZQLabelGraphicsView.h"

namespace {

// The message handler in init matches this text exactly: it counts as a save prompt, and any other
// message is stored as a warning.
const QString kSavePrompt = QStringLiteral("Do you want to save the current file?");

// Seeded noise: the same seed gives the same bytes on every run, so a failing row can be repeated
// exactly.
QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char &b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

// A small valid PNG made in memory, standing for a file that is a picture rather than a label.
QByteArray pngBytes()
{
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(Qt::black);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Copies the raw bytes of a label block, so two states of the global block can be compared byte
// for byte.
QByteArray blockBytes(const DownLabelComponent &block)
{
    return QByteArray(reinterpret_cast<const char *>(&block), sizeof block);
}

} // namespace

// Each test function gets its own temporary directory, settings file and main window from init,
// and cleanup tears them down, so no state passes from one data row to the next.
class TestLabelOpenFailures : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;
    Ui_MainWindow *ui = nullptr;
    QStringList warnings;
    // The file dialog handler returns saveAnswer for save dialogs and openAnswer for any other
    // kind.
    QString openAnswer;
    QString saveAnswer;
    // Counts how many times the save prompt was shown since init.
    int savePrompts = 0;

    QWidget *viewport() { return window->labelView()->viewport(); }
    // Places a component: it selects the Component tab first, then triggers the action, then
    // clicks where the component goes.
    void place(QAction *action, const QPoint &at)
    {
        ui->tabWidget->setCurrentIndex(1);
        action->trigger();
        QTest::mouseClick(viewport(), Qt::LeftButton, {}, at);
    }
    // Draws a rectangle on the Background tab by press, move and release, then returns to the
    // select tool so later clicks select rather than draw.
    void drawRect(const QPoint &from, const QPoint &to)
    {
        ui->tabWidget->setCurrentIndex(0);
        ui->actionRectangle->trigger();
        QTest::mousePress(viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(viewport(), (from + to) / 2);
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, to);
        ui->actionSelect_Tool->trigger();
    }
    // A label saved as a file of the given suffix; its bytes.
    QByteArray goodFile(const QString &suffix)
    {
        // The save dialog answers with this path, so Save as writes there without a real dialog.
        saveAnswer = dir->filePath("good." + suffix);
        ui->actionSave_as->trigger();
        return readAll(saveAnswer);
    }

private slots:
    // Settings go to a file in the temporary directory, and the global label block is reset before
    // the window is built. MainWindow reads the settings as it is constructed, which
    // damagedLastFileAtStart relies on.
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        appSettings = new QSettings(dir->filePath("SYSTEM.CFG"), QSettings::IniFormat);
        theLabelBlock = DownLabelComponent{};
        window = std::make_unique<MainWindow>();
        ui = window->form();
        warnings.clear();
        savePrompts = 0;
        // Every message box goes through this handler: the save prompt is counted and answered No,
        // and any other text is kept in warnings and answered Ok.
        Prompt::setMessageHandler([this](Prompt::Kind, const QString &, const QString &text,
                                      QMessageBox::StandardButtons) {
            if (text == kSavePrompt) {
                ++savePrompts;
                return QMessageBox::No;  // keep the edits, do not save them now
            }
            warnings << text;
            return QMessageBox::Ok;
        });
        Prompt::setFileHandler([this](Prompt::FileKind kind, const QString &, const QString &, const QString &) {
            return kind == Prompt::SaveFile ? saveAnswer : openAnswer;
        });
        // The mouse events sent to the viewport need the window shown and exposed.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    // Tears down in the reverse order of init: the handlers, then the window, then appSettings,
    // then the directory holding the settings file.
    void cleanup()
    {
        Prompt::setMessageHandler({});
        Prompt::setFileHandler({});
        window.reset();
        delete appSettings;
        appSettings = nullptr;
        dir.reset();
    }

    // Each row names the file to open and the kind of damage. Only names ending in ".qlx", matched
    // case-sensitively, start from the XML file, so "head.SCR" starts from the .scr file.
    void damagedFileChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("damage");

        QTest::newRow("qlx: bad magic") << "bad.qlx" << "bad magic";
        QTest::newRow("qlx: truncated") << "cut.qlx" << "truncated";
        QTest::newRow("qlx: empty") << "empty.qlx" << "empty";
        QTest::newRow("qlx: wrong root") << "root.qlx" << "wrong root";
        QTest::newRow("qlx: no Label element") << "nolabel.qlx" << "no label";
        QTest::newRow("qlx: wrong type (scr bytes)") << "scr.qlx" << "wrong type";
        QTest::newRow("qlx: nested too deep") << "deep.qlx" << "deep";
        QTest::newRow("qlx: random bytes") << "random.qlx" << "random";

        QTest::newRow("scr: bad magic") << "bad.scr" << "bad magic";
        QTest::newRow("scr: truncated") << "cut.scr" << "truncated";
        QTest::newRow("scr: header only") << "head.SCR" << "header only";
        QTest::newRow("scr: empty") << "empty.scr" << "empty";
        QTest::newRow("scr: wrong type (qlx bytes)") << "qlx.scr" << "wrong type";
        QTest::newRow("scr: random bytes") << "random.scr" << "random";

        QTest::newRow("other: a picture") << "logo.png" << "picture";
        QTest::newRow("other: a label under another suffix") << "label.txt" << "label copy";
        QTest::newRow("other: no such file") << "gone.qlx" << "missing";
    }
    void damagedFileChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, damage);

        // Good files of both kinds to damage, and the label they hold.
        place(ui->actionName, QPoint(40, 48));
        // Saves the same placed label twice, once under each suffix, and keeps both files' bytes.
        const QByteArray goodScr = goodFile("scr");
        const QByteArray goodQlx = goodFile("qlx");
        const bool xml = name.endsWith(".qlx");
        const QByteArray good = xml ? goodQlx : goodScr;
        QByteArray bytes;
        if (damage == "bad magic") {
            bytes = good;
            bytes[0] = 'X';
            bytes[1] = 'Y';
        } else if (damage == "truncated") {
            bytes = good.left(good.size() / 2);
        } else if (damage == "header only") {
            // For example, "head.SCR" keeps only the first 513 bytes of goodScr.
            bytes = good.left(513);
        } else if (damage == "wrong root") {
            bytes = good;
            bytes.replace("<Labels", "<Tables").replace("</Labels>", "</Tables>");
        } else if (damage == "no label") {
            bytes = good;
            bytes.replace("<Label ", "<Other ").replace("</Label>", "</Other>");
        } else if (damage == "wrong type") {
            bytes = xml ? goodScr : goodQlx;
        } else if (damage == "deep") {
            // An unclosed Label holding 200000 nested, unclosed elements.
            bytes = QByteArray("<Labels><Label>") + QByteArray("<a>").repeated(200000);
        } else if (damage == "random") {
            bytes = randomBytes(4000, 45);
        } else if (damage == "picture") {
            bytes = pngBytes();
        } else if (damage == "label copy") {
            bytes = goodQlx;
        }
        const QString damaged = dir->filePath(name);
        // For "missing" nothing is written, and bytes stays empty.
        if (damage != "missing")
            writeFile(damaged, bytes);

        // The document: the label as last saved, with an edit since.
        openAnswer = dir->filePath("good.qlx");
        ui->actionOpen->trigger();
        QCOMPARE(window->fileName(), dir->filePath("good.qlx"));
        drawRect(QPoint(10, 200), QPoint(120, 260));
        QVERIFY(window->isModified());
        const QString title = window->windowTitle();
        const QByteArray block = blockBytes(theLabelBlock);
        const int items = window->labelScene()->items().size();
        const int width = window->labelWidth(), height = window->labelHeight();
        const QString sizeText = window->sizeButton()->text();
        // Drops any messages from the setup, so only the failed open is counted.
        warnings.clear();

        openAnswer = damaged;
        ui->actionOpen->trigger();
        // Expects one save prompt, answered No, and one warning that names the damaged file by its
        // native path.
        QCOMPARE(savePrompts, 1);  // answered No: the edits stay unsaved
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(QDir::toNativeSeparators(damaged)), qPrintable(warnings.first()));
        QCOMPARE(window->fileName(), dir->filePath("good.qlx"));
        QCOMPARE(window->windowTitle(), title);
        QVERIFY(window->isModified());
        QCOMPARE(blockBytes(theLabelBlock), block);
        QCOMPARE(window->labelScene()->items().size(), items);
        QCOMPARE(window->labelWidth(), width);
        QCOMPARE(window->labelHeight(), height);
        QCOMPARE(window->sizeButton()->text(), sizeText);

        // Save writes the label to the file the title names, not the damaged one.
        ui->actionSave->trigger();
        QVERIFY(!window->isModified());
        QCOMPARE(readAll(damaged), bytes);
        QCOMPARE(QFileInfo::exists(damaged), damage != "missing");
        QVERIFY(readAll(dir->filePath("good.qlx")) != goodQlx);  // now with the rectangle
        // Saving adds no message of its own.
        QCOMPARE(warnings.size(), 1);
    }

    // The last file reopened at start that no longer reads is said; the
    // window starts with the fresh label and no file name.
    void damagedLastFileAtStart()
    {
        // An unfinished XML start tag is stored as the last file in settings before a second
        // window is constructed. That window must report it exactly once, start with no file name
        // and a 56 by 40 label, and leave the file as written.
        const QString last = dir->filePath("last.qlx");
        writeFile(last, "<Labels><Label");
        appSettings->setValue(QStringLiteral("%1/%2").arg(EditorKeys::LabelFileGroup, EditorKeys::FileName), last);
        warnings.clear();
        MainWindow second;
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(QDir::toNativeSeparators(last)), qPrintable(warnings.first()));
        QVERIFY(second.fileName().isEmpty());
        QCOMPARE(second.labelWidth(), 56);
        QCOMPARE(second.labelHeight(), 40);
        QCOMPARE(readAll(last), QByteArray("<Labels><Label"));
    }
};

QTEST_MAIN(TestLabelOpenFailures)
#include "tst_labelopenfailures.moc"

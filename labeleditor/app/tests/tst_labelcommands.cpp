// The editor's label commands and data-field actions, driven through the window.
#include <QtTest>

#include <QAction>
#include <QActionGroup>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QRandomGenerator>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <QWheelEvent>
#include <cstring>
#include <functional>
#include <memory>

#include "BinaryLabelFile.h"
#include "BoundedFile.h"
#include "DialogAnswers.h"
#include "DataFieldLayout.h"
#include "EditorSettings.h"
#include "SettingsFile.h"
#include "FileSizeLimit.h"
#include "LabelBlockCheck.h"
#include "LabelFileLimits.h"
#include "LabelPictureCodec.h"
#include "LabelRecords.h"
#include "LabelShape.h"
#include "../../model/tests/LabelXmlEdit.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "Prompt.h"
#include "QRCodeSetDialog.h"
#include "TestFiles.h"
#include "XmlLabelFile.h"
#include "ZQPixmapGraphicsItem.h"
#include "ZQTextGraphicsItem.h"
#include "Ui_MainWindow.h"
#include "ZQGraphicsScene.h"
#include "ZQLabelGraphicsView.h"
#include "ZQNewDialog.h"
#include "ZQShapeGraphicsItem.h"

namespace {

// The exact text of the question the window asks before a command would drop unsaved edits. The
// message handler answers it with answer, and prompts() and warningTexts() tell it apart from
// every other message by this text alone.
const QString kSavePrompt = QStringLiteral("Do you want to save the current file?");

// One message the window tried to show, caught by the handler set in init() so that no box
// appears. Tests compare its kind, title and text.
struct Message
{
    // Which Prompt call made the message. Tests use it to tell critical errors, warnings,
    // information and questions apart, since the save question itself comes as Information.
    Prompt::Kind kind;
    QString title;
    QString text;
};

// Runs f on the modal dialog that the next exec shows.
void onModal(std::function<void(QWidget *)> f)
{
    // The zero-delay timer fires only once an event loop runs, and that is the loop inside the
    // dialog's exec, so activeModalWidget() is that dialog by then. If no dialog opens, f runs at
    // the next event loop with whatever is modal then, which may be null.
    QTimer::singleShot(0, [f] { f(QApplication::activeModalWidget()); });
}

// Answers a size dialog: types the size and presses OK, or Cancel when width is empty.
void answerSizeDialog(const QString &width, const QString &height, QStringList *proposed = nullptr,
    QString *title = nullptr)
{
    // The lambda copies its arguments because it runs after this function has returned. The
    // proposed and title pointers must still point at live strings when the dialog opens.
    onModal([=](QWidget *widget) {
        auto *dialog = qobject_cast<ZQNewDialog *>(widget);
        QVERIFY(dialog);
        // Read before anything is typed, so it holds the size the dialog proposes, for example
        // {"56", "40"} for the default label.
        if (proposed)
            *proposed = QStringList{dialog->form()->WidthEdit->text(), dialog->form()->HightEdit->text()};
        if (title)
            *title = dialog->windowTitle();
        // An empty width means the caller wants Cancel. Tests use this to see that a cancelled
        // dialog leaves the label as it was.
        if (width.isEmpty()) {
            dialog->form()->NewCancelBtn->click();
            return;
        }
        dialog->form()->WidthEdit->setText(width);
        dialog->form()->HightEdit->setText(height);
        dialog->form()->NewFinishBtn->click();
    });
}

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

// The struct's raw bytes, so QCOMPARE can compare two label blocks and print both on a mismatch,
// where memcmp gives only yes or no.
QByteArray blockBytes(const DownLabelComponent &block)
{
    return QByteArray(reinterpret_cast<const char *>(&block), sizeof block);
}

// A change the user makes through one control of the property panel.
struct PanelChange
{
    const char *control; // object name in the property frame
    int field;           // the data field shown while the control is used
    const char *value;   // the entry to pick, or the text to type
    bool asks;           // Exit then asks to save
};

// Every control of the property panel, and for the lists that mean another
// thing per field, each of those fields.
const PanelChange kPanelChanges[] = {
    {"QRCodeConfigBtn", PartTraceImage, "cell width 6", true},
    {"PrintDirectList", PartWeight, "90", true},
    {"PropertyNameList", PartWeight, "", false}, // choosing which field to show is no change
    {"LeftPosEdit", PartWeight, "12", true},
    {"TopPosEdit", PartWeight, "9", true},
    {"BarcodeSizeList", PartBarCode, "0.75Height", true},
    {"DirctionList", PartBarCode, "90", true},
    {"DirctionList", PartName, "270", true},
    {"DirctionList", PartPrice, "90", true},
    {"DirctionList", PartWeight, "0", false}, // what it already is
    {"BarcodeFormatList", PartBarCode, "Int25", true},
    {"BarcodeFormatList", PartName, "Left", true},
    {"BarcodeFormatList", PartUnitPrice, "Right", true},
    {"BarcodeFormatList", PartPrice, "Left", true},
    {"WidthEdit", PartName, "20", true},
    {"WidthEdit", PartUnitPrice, "7", true},
    {"WidthEdit", PartMessage1, "20", true},
    {"RowPropList", PartMessage1, "3 Line", true},
    {"fontsListWidget", PartWeight, "32x32 Font", true},
    {"fontsListWidget", PartName, "CN16x16 EN8x16 Font", true},
};

// Counts the scene's items whose type() equals type, such as MovableItemType, CanvasItemType or
// PixmapItemType, so a test can count drawn items, fields and pictures separately.
int countOfType(ZQGraphicsScene *scene, int type)
{
    int n = 0;
    // The comparison yields 0 or 1, so adding it counts the matches.
    for (QGraphicsItem *item : scene->items())
        n += item->type() == type;
    return n;
}

} // namespace

// Drives a MainWindow through its actions, panel controls and mouse events. Handlers set in init()
// answer every message box and file dialog, and each test slot gets a new window, temporary
// directory and settings file.
class TestLabelCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Rebuilt in init() and destroyed in cleanup(), so no test sees another test's label, scene or
    // modified flag.
    std::unique_ptr<MainWindow> window;
    // The window's generated form, used to reach actions and panel controls by name. It is valid
    // only while window lives.
    Ui_MainWindow *ui = nullptr;
    // Every message the window showed since init() or the last clear(), in order, the save
    // question included.
    QList<Message> messages;
    // The button the save question gets. Other messages that are not questions get Ok whatever
    // this holds.
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    QMessageBox::StandardButton questionAnswer = QMessageBox::Yes; // a Yes/No question
    QString openAnswer;   // the file an open dialog returns
    QString saveAnswer;   // the file a save dialog returns
    // Each file dialog requested, recorded as "caption|filter", so tests can tell whether a
    // command got as far as asking for a file.
    QStringList fileDialogs;

    // A reference into the global label block, so a test reads and writes the same record the
    // window uses for field n.
    TPart &record(int n) { return theLabelBlock.parts[n]; }
    // Mouse and drop events go to the view's viewport, so every position the helpers take is in
    // viewport pixels.
    QWidget *viewport() { return window->labelView()->viewport(); }
    int prompts() const
    {
        // Counts save questions only, by their text. Warnings and other questions are left out, so
        // a test can check exactly how many times a command asked to save.
        int n = 0;
        for (const Message &m : messages)
            n += m.text == kSavePrompt;
        return n;
    }
    QStringList listed() const
    {
        // The data field numbers the field list offers, as strings in list order. For example,
        // after Name and Weight are placed the list is {"1", "3"}.
        QStringList entries;
        for (int i = 0; i < ui->PropertyNameList->count(); ++i)
            entries << ui->PropertyNameList->itemData(i).toString();
        return entries;
    }

    // Places a data field the way a user does: its action, then a click on the label.
    void place(QAction *action, const QPoint &at)
    {
        // Tab 1 is made current before the field action fires. drawRect() does the same with tab 0
        // for the drawing tool.
        ui->tabWidget->setCurrentIndex(1);
        action->trigger();
        // The click places the field where it lands, in viewport pixels.
        QTest::mouseClick(viewport(), Qt::LeftButton, {}, at);
    }
    void drawRect(const QPoint &from, const QPoint &to)
    {
        // Tab 0 holds the drawing tools.
        ui->tabWidget->setCurrentIndex(0);
        ui->actionRectangle->trigger();
        QTest::mousePress(viewport(), Qt::LeftButton, {}, from);
        // One move halfway gives the tool a drag between press and release, not a bare click.
        QTest::mouseMove(viewport(), (from + to) / 2);
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, to);
        // Going back to the select tool keeps a later click from drawing another rectangle.
        ui->actionSelect_Tool->trigger();
    }
    // Saves the label under name with Save as; the file's bytes.
    QByteArray savedAs(const QString &name)
    {
        // Pointing saveAnswer at the name makes the file handler return it when Save as asks for a
        // file. The bytes are then read back from disk, so the caller sees what was really
        // written.
        saveAnswer = dir->filePath(name);
        ui->actionSave_as->trigger();
        return readAll(saveAnswer);
    }
    QStringList warningTexts() const
    {
        // Every message except the save question, so tests can check warnings and questions
        // without the prompt mixed in.
        QStringList texts;
        for (const Message &m : messages)
            if (m.text != kSavePrompt)
                texts << m.text;
        return texts;
    }
    // A label with the fields the panel tests use, as opened from its file:
    // nothing to save yet.
    void openLabelWithFields()
    {
        // Seven fields at separate places, among them every field the kPanelChanges table shows.
        place(ui->actionBarcode, QPoint(8, 8));
        place(ui->actionName, QPoint(8, 96));
        place(ui->actionUint_Price, QPoint(8, 120));
        place(ui->actionWeight, QPoint(200, 150));
        place(ui->actionPrice, QPoint(8, 200));
        place(ui->actionMessage1, QPoint(8, 290));
        place(ui->actionTrace_image, QPoint(320, 8));
        // Saving and then opening the same file leaves the window as a freshly opened label leaves
        // it, with the modified flag clear. Any later save question can then come only from the
        // change under test.
        saveAnswer = dir->filePath("fields.qlx");
        ui->actionSave->trigger();
        openAnswer = saveAnswer;
        ui->actionOpen->trigger();
        QVERIFY(!window->isModified());
        QCOMPARE(prompts(), 0);
    }
    void showField(int field)
    {
        ui->tabWidget->setCurrentIndex(1);
        // findData looks the field up by its number. A field that is not placed is not listed, and
        // the check below fails.
        const int index = ui->PropertyNameList->findData(field);
        QVERIFY(index >= 0);
        ui->PropertyNameList->setCurrentIndex(index);
        // currentPartName() confirms that the panel now edits that field.
        QCOMPARE(window->currentPartName(), field);
    }
    // Drags the item at `from` (viewport pixels) by `by`, as a mouse does.
    void drag(const QPoint &from, const QPoint &by)
    {
        // The press lands on the item at from, and the release comes at from + by after the two
        // moves below.
        QTest::mousePress(viewport(), Qt::LeftButton, {}, from);
        for (const QPoint &to : {from + by / 2, from + by}) {
            // Each move is built by hand so that it reports the left button as held, as in a real
            // drag. The two steps go halfway and then the whole way.
            QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(viewport(), &move);
        }
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, from + by);
    }

    // QImage::save picks the format from the suffix of name, so "logo.png" gives a PNG.
    QString writePicture(const QString &name)
    {
        QImage picture(16, 8, QImage::Format_RGB32);
        picture.fill(Qt::black);
        const QString path = dir->filePath(name);
        picture.save(path);
        return path;
    }

private slots:
    // Runs before each test. It creates a new directory and settings file, clears the label block,
    // builds a new window, and sets handlers that record every message and file dialog instead of
    // showing it.
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        // appSettings is global. It is set before the window is made so the window reads and
        // writes a settings file inside this test's directory.
        appSettings = new SettingsFile(dir->filePath("SYSTEM.CFG"));
        // The label block is global too. Clearing it before the window is made keeps the records
        // of the previous test from showing.
        theLabelBlock = DownLabelComponent{};
        window = std::make_unique<MainWindow>();
        ui = window->form();
        messages.clear();
        fileDialogs.clear();
        answer = QMessageBox::Ok;
        questionAnswer = QMessageBox::Yes;
        openAnswer.clear();
        // The default file a save dialog returns. savePrompt counts the files named "saved*" to
        // see whether a save happened.
        saveAnswer = dir->filePath("saved.scr");
        // Questions get questionAnswer, the save question gets answer, and every other message
        // gets Ok. While this handler is set, no real box is shown.
        Prompt::setMessageHandler([this](Prompt::Kind kind, const QString &title, const QString &text,
                                      QMessageBox::StandardButtons) {
            messages.append({kind, title, text});
            if (kind == Prompt::Question)
                return questionAnswer;
            return text == kSavePrompt ? answer : QMessageBox::Ok;
        });
        // Save dialogs return saveAnswer and open dialogs return openAnswer. An empty string is
        // what a cancelled dialog returns, as cancelledOpenKeepsTheFileName uses it.
        Prompt::setFileHandler([this](Prompt::FileKind kind, const QString &caption, const QString &,
                                   const QString &filter) {
            fileDialogs << caption + '|' + filter;
            return kind == Prompt::SaveFile ? saveAnswer : openAnswer;
        });
        window->show();
        // Waiting until the window is exposed lets mouse and wheel events reach a viewport that
        // has its real size.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup()
    {
        // Removing the handlers gives Prompt back its own boxes and dialogs for whatever runs
        // after this test.
        Prompt::setMessageHandler({});
        Prompt::setFileHandler({});
        // The window is destroyed before the settings object and the directory holding its file,
        // so nothing it does as it goes reaches a deleted object.
        window.reset();
        delete appSettings;
        appSettings = nullptr;
        dir.reset();
    }

    // ---- size dialog ----

    void sizeDialogLimits_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("message"); // empty: accepted
        // Both limits are inclusive: widths of 30 and 56 and heights of 15 and 140 are accepted,
        // while one millimetre past any limit is refused.
        QTest::newRow("smallest") << "30" << "15" << "";
        QTest::newRow("largest") << "56" << "140" << "";
        QTest::newRow("too narrow") << "29" << "40" << "Width must be between 30mm and 56mm!";
        QTest::newRow("too wide") << "57" << "40" << "Width must be between 30mm and 56mm!";
        // An empty width is refused with the range message, as a width of no millimetres.
        QTest::newRow("no width") << "" << "40" << "Width must be between 30mm and 56mm!";
        QTest::newRow("too low") << "40" << "14" << "Hight must be between 15mm and 140mm!";
        QTest::newRow("too high") << "40" << "141" << "Hight must be between 15mm and 140mm!";
        // The width is checked first, so when both are wrong only the width is named.
        QTest::newRow("both wrong: width first") << "9" << "999" << "Width must be between 30mm and 56mm!";
    }
    // The dialog is tested on its own, not through the window. Its refusal still goes through
    // Prompt, so the handler from init() records it.
    void sizeDialogLimits()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, message);
        ZQNewDialog dialog;
        QCOMPARE(dialog.windowTitle(), QString("Custom Label"));
        // The dialog's minimum and maximum sizes are equal, so it cannot be resized.
        QCOMPARE(dialog.minimumSize(), QSize(386, 239));
        QCOMPARE(dialog.maximumSize(), QSize(386, 239));
        dialog.show();
        dialog.form()->WidthEdit->setText(width);
        dialog.form()->HightEdit->setText(height);
        dialog.form()->NewFinishBtn->click();
        // When the entry is accepted there is no message, the dialog closes, and it reports the
        // sizes typed.
        if (message.isEmpty()) {
            QVERIFY(messages.isEmpty());
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(dialog.getWidth(), width.toInt());
            QCOMPARE(dialog.getHeight(), height.toInt());
            QVERIFY(!dialog.isVisible());
        } else {
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages[0].kind, Prompt::Critical);
            QCOMPARE(messages[0].title, QString("Error"));
            QCOMPARE(messages[0].text, message);
            QVERIFY(dialog.isVisible());
            // A refused entry leaves getWidth() and getHeight() at the dialog's defaults, 56 and
            // 40, and leaves the dialog open for another try.
            QCOMPARE(dialog.getWidth(), 56); // unchanged
            QCOMPARE(dialog.getHeight(), 40);
        }
    }

    void sizeDialogKeepsWhatIsTyped_data()
    {
        QTest::addColumn<QString>("width");   // typed key by key
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::addColumn<int>("widthMm");
        QTest::addColumn<int>("heightMm");
        QTest::newRow("whole") << "45" << "30" << "" << 45 << 30;
        // "45.0" and "30." are whole numbers with a zero decimal part, so they pass as 45 and 30.
        QTest::newRow("a whole size with its decimals") << "45.0" << "30." << "" << 45 << 30;
        // A point or a letter is never dropped to read another number.
        QTest::newRow("14.0 is no 140") << "40" << "14.0" << "Hight must be between 15mm and 140mm!" << 56 << 40;
        // 40.5 is refused with its own message; it is not rounded to 40 or 41.
        QTest::newRow("half a millimetre")
            << "40" << "40.5" << "The height \"40.5\" is no whole number of millimetres: it must be between 15mm "
                                 "and 140mm."
            << 56 << 40;
        QTest::newRow("letters between digits")
            << "4a-5." << "40" << "The width \"4a-5.\" is no whole number of millimetres: it must be between 30mm "
                                  "and 56mm."
            << 56 << 40;
        // A comma is no decimal separator here: "45,5" is refused, not read as 45 or as 455.
        QTest::newRow("a comma") << "45,5" << "40"
                                 << "The width \"45,5\" is no whole number of millimetres: it must be between 30mm "
                                    "and 56mm."
                                 << 56 << 40;
        // Nine digits still read as one number, so the range message comes, not the one for an
        // entry that is no number.
        QTest::newRow("nine digits") << "40" << "123456789" << "Hight must be between 15mm and 140mm!" << 56 << 40;
    }
    void sizeDialogKeepsWhatIsTyped()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, message);
        QFETCH(int, widthMm);
        QFETCH(int, heightMm);
        ZQNewDialog dialog;
        QCOMPARE(dialog.form()->WidthEdit->text(), QString("56"));
        QCOMPARE(dialog.form()->HightEdit->text(), QString("40"));
        dialog.show();
        dialog.form()->WidthEdit->clear();
        // keyClicks types key by key, through any validator the edit has. The next two checks
        // confirm that no key was dropped on the way.
        QTest::keyClicks(dialog.form()->WidthEdit, width);
        dialog.form()->HightEdit->clear();
        QTest::keyClicks(dialog.form()->HightEdit, height);
        QCOMPARE(dialog.form()->WidthEdit->text(), width);
        QCOMPARE(dialog.form()->HightEdit->text(), height);
        dialog.form()->NewFinishBtn->click();
        QCOMPARE(messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(messages[0].kind, Prompt::Critical);
            QCOMPARE(messages[0].text, message);
        }
        // The dialog stays open exactly when it refused the entry.
        QCOMPARE(dialog.isVisible(), !message.isEmpty());
        QCOMPARE(dialog.getWidth(), widthMm);
        QCOMPARE(dialog.getHeight(), heightMm);
        // The refused entry is still there to correct.
        QCOMPARE(dialog.form()->HightEdit->text(), height);
    }

    void sizeDialogShowsTheSizeItIsGiven()
    {
        ZQNewDialog dialog;
        // setWidth changes only the width edit; the height keeps the default 40.
        dialog.setWidth(33);
        QCOMPARE(dialog.form()->WidthEdit->text(), QString("33"));
        QCOMPARE(dialog.form()->HightEdit->text(), QString("40"));
        dialog.show();
        dialog.form()->NewCancelBtn->click();
        // Cancel rejects the dialog and closes it.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }

    void resizeKeepsTheFields()
    {
        place(ui->actionWeight, QPoint(40, 40));
        const TPart before = record(PartWeight);
        // Cleared so that the flag seen afterwards comes from the resize alone.
        window->setModified(false);
        QStringList proposed;
        QString title;
        // The dialog is answered with 40 x 30 mm, and also reports what it proposed and its title.
        answerSizeDialog("40", "30", &proposed, &title);
        // The size button opens the same dialog as the resize action, under the title for changing
        // a size.
        window->sizeButton()->click();
        QCOMPARE(title, QString("Modify label size"));
        // It proposes the label's current size, the default 56 x 40.
        QCOMPARE(proposed, QStringList({"56", "40"}));
        QCOMPARE(window->labelWidth(), 40);
        QCOMPARE(window->labelHeight(), 30);
        // At eight dots per millimetre, 40 x 30 mm gives 320 x 240 dots in the block, and the
        // viewport is capped at that size.
        QCOMPARE(int(theLabelBlock.width), 320);
        QCOMPARE(int(theLabelBlock.height), 240);
        QCOMPARE(window->sizeButton()->text(), QString("40X30mm"));
        QCOMPARE(viewport()->maximumSize(), QSize(320, 240));
        QVERIFY(window->isModified());
        // The weight record is the same byte for byte: resizing kept the field where it was.
        QVERIFY(std::memcmp(&before, &record(PartWeight), sizeof before) == 0);

        // Cancel changes nothing.
        window->setModified(false);
        // An empty width cancels the dialog, so the size and the clear modified flag both stay.
        answerSizeDialog(QString(), QString());
        ui->actionResize->trigger();
        QCOMPARE(window->labelWidth(), 40);
        QVERIFY(!window->isModified());
    }

    // ---- New ----

    void newFromOneSizeToAnother()
    {
        // 50 x 30 mm, so the dialog's proposal of 50 and 30 can be told apart from the default 56
        // x 40.
        window->setLabelSize(50, 30);
        place(ui->actionName, QPoint(40, 40));
        drawRect(QPoint(10, 100), QPoint(80, 150));
        QVERIFY(record(PartName).placed);
        QVERIFY(!ui->LeftPosEdit->text().isEmpty());
        QVERIFY(!ui->WidthEdit->text().isEmpty());
        // The flag is cleared after the edits, and the QR cell width is then changed directly. No
        // declines the save, so the label is dropped unsaved.
        window->setModified(false);
        theQrBlock.cellWidth = 5;
        answer = QMessageBox::No;

        QStringList proposed;
        QString title;
        // The dialog is answered with 30 x 140 mm, the narrowest width and the tallest height
        // allowed.
        answerSizeDialog("30", "140", &proposed, &title);
        ui->actionNew->trigger();
        QCOMPARE(prompts(), 1); // the QR change alone asks
        QCOMPARE(title, QString("Custom label size"));
        QCOMPARE(proposed, QStringList({"50", "30"}));

        QCOMPARE(window->labelWidth(), 30);
        QCOMPARE(window->labelHeight(), 140);
        // 30 x 140 mm gives 240 x 1120 dots.
        QCOMPARE(int(theLabelBlock.width), 240);
        QCOMPARE(int(theLabelBlock.height), 1120);
        // The kind stored is 6 plus the index of the kind list.
        QCOMPARE(int(theLabelBlock.kind), 6 + window->labelKindCombo()->currentIndex());
        QCOMPARE(window->sizeButton()->text(), QString("30X140mm"));
        QCOMPARE(viewport()->maximumSize(), QSize(240, 1120));
        // The white picture is made for the old view: 400 x 240 plus 1024 each way.
        QCOMPARE(window->labelView()->image().size(), QSize(1424, 1264));
        // After New the scene has no items and no canvas item, and there is nothing to undo.
        QVERIFY(window->labelScene()->items().isEmpty());
        QVERIFY(!window->canvasItem());
        QVERIFY(window->labelScene()->undoStack()->count() == 0);
        QVERIFY(!record(PartName).placed);
        // The name record is unplaced and back to its default character count.
        QCOMPARE(int(record(PartName).chars), defaultPartChars(PartName));
        // The field list is empty and the panel frame is disabled.
        QVERIFY(listed().isEmpty());
        QVERIFY(!ui->frame->isEnabled());
        // The panel shows nothing of the label before.
        for (QLineEdit *edit : {ui->LeftPosEdit, ui->TopPosEdit, ui->WidthEdit})
            QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
        for (QComboBox *list : {ui->RowPropList, ui->DirctionList, ui->BarcodeFormatList, ui->BarcodeSizeList})
            QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(ui->fontsListWidget->currentRow(), -1);
        // The field action is neither checked nor checkable until the field is placed again.
        QVERIFY(!ui->actionName->isChecked());
        QVERIFY(!ui->actionName->isCheckable());
        // The QR block is back to its default, both in memory and in what savedQrBlock() returns.
        const QRCodeBlock fresh = defaultQrBlock();
        QVERIFY(std::memcmp(&fresh, &theQrBlock, sizeof fresh) == 0);
        QCOMPARE(savedQrBlock(), QByteArray(reinterpret_cast<const char *>(&fresh), sizeof fresh));
        // With no file name, the title ends after its space.
        QCOMPARE(window->windowTitle(), QString("Label editor "));
        QCOMPARE(window->fileName(), QString());
        QVERIFY(!window->isModified());

        // A label of width 0 proposes the default size; cancelling keeps the label.
        window->setLabelSize(0, 0);
        QVERIFY(window->labelView()->isHidden());
        answerSizeDialog(QString(), QString(), &proposed);
        ui->actionNew->trigger();
        QCOMPARE(proposed, QStringList({"56", "40"}));
        QCOMPARE(window->labelWidth(), 0);
    }

    // ---- save prompt ----

    void savePrompt_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveTo"); // "file", "cancel" (the name dialog), "full" (the disk)
        QTest::addColumn<int>("prompts");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("goesOn");
        // Kept as ints so QFETCH reads them as int; savePrompt casts them back to a
        // StandardButton.
        const int ok = QMessageBox::Ok, no = QMessageBox::No, cancel = QMessageBox::Cancel;
        // Each of the four commands gets the same six rows; upload gets only the two rows where it
        // stops.
        for (const char *command : {"new", "open", "close", "exit"}) {
            // addRow copies the name it formats; a name made by qPrintable would be gone by then.
            const auto row = [command](const char *what) -> QTestData & { return QTest::addRow("%s %s", command, what); };
            // Ok with a name given: one question, the file written, and the command goes on.
            row("ok") << command << true << ok << "file" << 1 << true << true;
            // A save that did not happen stops the command that asked for it.
            row("ok, name dialog cancelled") << command << true << ok << "cancel" << 1 << false << false;
            row("ok, disk full") << command << true << ok << "full" << 1 << false << false;
            // No: one question and no file, and the command goes on with the edits dropped.
            row("no") << command << true << no << "file" << 1 << false << true;
            row("cancel") << command << true << cancel << "file" << 1 << false << false;
            // An unmodified label is never asked about, whatever answer holds.
            row("unchanged") << command << false << cancel << "file" << 0 << false << true;
        }
        // For upload only the stopping rows are run, and wentOn is not checked for it.
        QTest::newRow("upload cancel") << "upload" << true << cancel << "file" << 1 << false << false;
        QTest::newRow("upload ok, name dialog cancelled") << "upload" << true << ok << "cancel" << 1 << false << false;
    }
    void savePrompt()
    {
        QFETCH(QString, command);
        QFETCH(bool, modified);
        QFETCH(int, answer);
        QFETCH(QString, saveTo);
        QFETCH(int, prompts);
        QFETCH(bool, saved);
        QFETCH(bool, goesOn);
        // this-> tells the member apart from the fetched local of the same name.
        this->answer = QMessageBox::StandardButton(answer);
        // Kept before the cancel row clears saveAnswer, so the file checks below still look at the
        // name a save would have used.
        const QString target = saveAnswer;
        if (saveTo == "cancel")
            saveAnswer.clear();
        std::unique_ptr<FileSizeLimit> fullDisk;
        // A limit of 4096 bytes on file size makes the write fail: the binary label is 1540 + 448
        // * 320 / 8 = 19460 bytes.
        if (saveTo == "full")
            fullDisk = std::make_unique<FileSizeLimit>(4096);
        window->setModified(modified);
        bool wentOn = false;
        if (command == "new") {
            // If the New dialog appears, the save question let the command go on; the dialog is
            // cancelled so the label is not replaced. A null dialog means no dialog opened.
            onModal([&](QWidget *dialog) {
                wentOn = qobject_cast<ZQNewDialog *>(dialog);
                if (dialog)
                    static_cast<ZQNewDialog *>(dialog)->form()->NewCancelBtn->click();
            });
            ui->actionNew->trigger();
            QTest::qWait(0); // lets an unused single shot run
        } else if (command == "open") {
            ui->actionOpen->trigger();
            // Open went on if it asked for a file with its own file dialog.
            wentOn = fileDialogs.contains("Select File|SCR Files (*.scr *.qlx)");
        } else if (command == "exit") {
            ui->actionExit->trigger();
            // Exit went on when the window is hidden.
            wentOn = !window->isVisible();
        } else if (command == "close") {
            window->close();
            wentOn = !window->isVisible();
        } else if (command == "upload") {
            ui->actionUpload_label->trigger();
            wentOn = ui->actionSelect_Tool->isChecked();
        }
        // The limit is lifted before the checks, so later file work in the test is not cut short
        // by it.
        fullDisk.reset();
        QCOMPARE(this->prompts(), prompts);
        for (const Message &m : messages) {
            if (m.text == kSavePrompt) {
                QCOMPARE(m.kind, Prompt::Information);
                QCOMPARE(m.title, QString("Info"));
            }
        }
        QCOMPARE(QFile::exists(target), saved);
        // Hidden files are counted too, so a failed save that left a hidden or partial file beside
        // the target would show here.
        QCOMPARE(QDir(dir->path()).entryList({"saved*"}, QDir::Files | QDir::Hidden).size(), int(saved));
        if (saved)
            QCOMPARE(QFileInfo(target).size(), qint64(1540 + 448 * 320 / 8));
        if (saveTo == "full") {
            // The message says why as the system said it (of the file-size
            // limit standing in for a full disk), naming the file.
            QCOMPARE(messages.last().text,
                QString("Write file failed\nCannot write the file %1: File too large").arg(target));
        }
        if (command != "upload")
            QCOMPARE(wentOn, goesOn);
        // A save clears the flag. A declined or failed save leaves it as it was.
        QCOMPARE(window->isModified(), modified && !saved);
        if (command == "close" || command == "exit") {
            // The file name is stored only when the window really closes.
            appSettings->sync();
            QCOMPARE(appSettings->contains("LabelFile/fileName"), goesOn);
        }
    }

    // The same through the real boxes: Ok, then Cancel in the save dialog,
    // and no dialog of the command follows.
    void okThenCancelledSaveDialog_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("new") << "new";
        QTest::newRow("open") << "open";
        QTest::newRow("exit") << "exit";
    }
    void okThenCancelledSaveDialog()
    {
        QFETCH(QString, command);
        // A drawn rectangle makes the label modified, so every command asks first.
        drawRect(QPoint(20, 20), QPoint(120, 90));
        QVERIFY(window->isModified());
        // With both handlers cleared, Prompt shows its real boxes and dialogs, and ModalDriver
        // hands each one to the DialogAnswers script as it opens.
        Prompt::setFileHandler({});
        Prompt::setMessageHandler({});
        DialogAnswers user;
        // The script presses Ok in the save question and then cancels the save file dialog.
        // Anything else it meets is recorded in unexpected.
        user.press(QMessageBox::Ok).cancel();
        ModalDriver driver([&](QDialog *modal) { user(modal); });
        if (command == "new")
            ui->actionNew->trigger();
        else if (command == "open")
            ui->actionOpen->trigger();
        else
            ui->actionExit->trigger();
        QVERIFY2(user.unexpected.isEmpty(), qPrintable(user.unexpected.join('\n')));
        // done() confirms that every step of the script was used.
        QVERIFY(user.done());
        QCOMPARE(user.seen.first(), QString("box|") + kSavePrompt);
        QCOMPARE(user.seen.last(), QString("dialog|Save File"));
        // The cancelled save stops the command: the window is still open, still modified, and the
        // rectangle is still in the scene.
        QVERIFY(window->isVisible());
        QVERIFY(window->isModified());
        QCOMPARE(countOfType(window->labelScene(), MovableItemType), 1);
    }

    // ---- Open and Save ----

    void saveAndOpenBothFileKinds()
    {
        place(ui->actionName, QPoint(40, 48));
        place(ui->actionPrice, QPoint(200, 160));
        drawRect(QPoint(10, 200), QPoint(120, 260));
        // The QR block is changed directly, to see that the save writes it too and no question
        // follows.
        theQrBlock.cellWidth = 3;
        // Copied to compare the name's position after each open.
        const TPart name = record(PartName);

        // XML: the drawn rectangle comes back as an item.
        saveAnswer = dir->filePath("label.qlx");
        ui->actionSave->trigger();
        QCOMPARE(window->fileName(), saveAnswer);
        QCOMPARE(window->windowTitle(), "Label editor " + saveAnswer);
        QVERIFY(!window->isModified());
        QCOMPARE(prompts(), 0); // the QR change was saved too
        // Closing asks nothing, as everything was saved; show() brings the window back for the
        // rest of the test.
        window->close();
        QCOMPARE(prompts(), 0);
        window->show();

        // Binary under an upper-case suffix, asked for by Save as (and said
        // to keep the rectangle only as part of its picture).
        saveAnswer = dir->filePath("LABEL.SCR");
        ui->actionSave_as->trigger();
        // The question comes from Save as to .scr for a label read from .qlx that holds a drawing.
        // questionAnswer is Yes, so the file is written.
        QVERIFY(!messages.isEmpty() && messages.last().kind == Prompt::Question);
        QCOMPARE(window->fileName(), saveAnswer);
        // 19460 bytes: the default label, whatever the upper-case suffix.
        QCOMPARE(QFileInfo(saveAnswer).size(), qint64(1540 + 448 * 320 / 8));

        // A New at 30 x 20 mm, so the opens below can be seen to bring back 56 x 40.
        answerSizeDialog("30", "20");
        ui->actionNew->trigger();
        QCOMPARE(window->labelWidth(), 30);

        openAnswer = dir->filePath("label.qlx");
        ui->actionOpen->trigger();
        QCOMPARE(window->labelWidth(), 56);
        QCOMPARE(window->labelHeight(), 40);
        QCOMPARE(window->fileName(), openAnswer);
        QCOMPARE(window->windowTitle(), "Label editor " + openAnswer);
        QCOMPARE(countOfType(window->labelScene(), MovableItemType), 1 + 2); // rectangle + two fields
        // Name is field 1 and Price is field 4.
        QCOMPARE(listed(), QStringList({"1", "4"}));
        QCOMPARE(int(record(PartName).x), int(name.x));
        QCOMPARE(int(record(PartName).y), int(name.y));
        QCOMPARE(int(theQrBlock.cellWidth), 3);
        QVERIFY(window->canvasItem());

        // No answers the save question, should the open ask it.
        answer = QMessageBox::No;
        openAnswer = dir->filePath("LABEL.SCR");
        ui->actionOpen->trigger();
        QCOMPARE(window->fileName(), openAnswer);
        // A binary label has no drawn items: only the fields and the canvas.
        QCOMPARE(countOfType(window->labelScene(), MovableItemType), 2);
        QCOMPARE(countOfType(window->labelScene(), CanvasItemType), 1);
        QCOMPARE(listed(), QStringList({"1", "4"}));
        QCOMPARE(int(record(PartName).x), int(name.x));
        QVERIFY(!window->labelImage().isNull());
    }

    void turnedNameSavesWhatItShows_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("alignedBefore"); // the alignment chosen upright, before turning
        // Each file type with each alignment chosen before turning: 0 middle, 1 left and 2 right,
        // in the list's order.
        for (const char *file : {"turned.qlx", "turned.scr"}) {
            QTest::addRow("%s, middle", file) << QString(file) << 0;
            QTest::addRow("%s, left before", file) << QString(file) << 1;
            QTest::addRow("%s, right before", file) << QString(file) << 2;
        }
    }

    // A name turned to 270 shows "Middle" greyed at once, as opening its
    // file shows it: no alignment can be chosen for it, and the file saved,
    // opened and saved again is the same bytes.
    void turnedNameSavesWhatItShows()
    {
        QFETCH(QString, file);
        QFETCH(int, alignedBefore);
        place(ui->actionName, QPoint(40, 48));
        showField(PartName);
        // The chosen alignment goes into the record's Black_Print.
        ui->BarcodeFormatList->setCurrentIndex(alignedBefore);
        QCOMPARE(int(record(PartName).Black_Print), alignedBefore);
        const int x = record(PartName).x;
        const int y = record(PartName).y;

        ui->DirctionList->setCurrentIndex(ui->DirctionList->findText("270"));
        // The low four bits of flags hold the turn, 3 for 270.
        QCOMPARE(record(PartName).flags & 0x0F, 3);
        // Turned, the list is greyed and shows Middle, and the record's alignment is 0 whatever
        // was chosen upright.
        QVERIFY(!ui->BarcodeFormatList->isEnabled());
        QCOMPARE(ui->BarcodeFormatList->currentText(), QString("Middle"));
        QCOMPARE(int(record(PartName).Black_Print), 0);
        // Turning moves nothing: only the alignment the file keeps changed.
        QCOMPARE(int(record(PartName).x), x);
        QCOMPARE(int(record(PartName).y), y);
        // The greyed list takes no choice from the keyboard or the wheel.
        QTest::keyClick(ui->BarcodeFormatList, Qt::Key_Down);
        // An angleDelta of (0, -120) is one wheel notch down.
        QWheelEvent wheel(QPointF(5, 5), ui->BarcodeFormatList->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(ui->BarcodeFormatList, &wheel);
        QCOMPARE(ui->BarcodeFormatList->currentText(), QString("Middle"));
        QCOMPARE(int(record(PartName).Black_Print), 0);

        // Yes lets any question at the save go ahead.
        questionAnswer = QMessageBox::Yes;
        const QByteArray saved = savedAs(file);
        QVERIFY(!saved.isEmpty());
        openAnswer = dir->filePath(file);
        ui->actionOpen->trigger();
        QCOMPARE(window->fileName(), openAnswer);
        showField(PartName);
        QVERIFY(!ui->BarcodeFormatList->isEnabled());
        QCOMPARE(ui->BarcodeFormatList->currentText(), QString("Middle"));
        // A second save of the reopened label gives the same bytes as the first save.
        QCOMPARE(savedAs(file), saved);

        // Turned upright again, the list is offered once more and stands on
        // what the record holds.
        ui->DirctionList->setCurrentIndex(ui->DirctionList->findText("0"));
        // Back at 0 the list is enabled again and shows the record's alignment, which the turn had
        // set to 0.
        QVERIFY(ui->BarcodeFormatList->isEnabled());
        QCOMPARE(ui->BarcodeFormatList->currentIndex(), int(record(PartName).Black_Print));
    }

    // A .scr file keeps the drawing only as its picture: a label from a .qlx
    // file is not narrowed to one unasked.
    void narrowingSaveAsks_data()
    {
        QTest::addColumn<QString>("from"); // the label's file before: qlx, scr or none
        QTest::addColumn<bool>("drawing");
        QTest::addColumn<QString>("to"); // the type Save As writes
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("written");
        QTest::newRow("qlx with a drawing, yes") << "qlx" << true << "scr" << int(QMessageBox::Yes) << true << true;
        QTest::newRow("qlx with a drawing, no") << "qlx" << true << "scr" << int(QMessageBox::No) << true << false;
        // Without a drawing a .scr file loses nothing, so there is no question.
        QTest::newRow("qlx without a drawing") << "qlx" << false << "scr" << int(QMessageBox::No) << false << true;
        QTest::newRow("qlx to qlx") << "qlx" << true << "qlx" << int(QMessageBox::No) << false << true;
        QTest::newRow("scr to scr") << "scr" << true << "scr" << int(QMessageBox::No) << false << true;
        // A label never saved is not asked about either, though it holds a drawing.
        QTest::newRow("new label") << "none" << true << "scr" << int(QMessageBox::No) << false << true;
    }
    void narrowingSaveAsks()
    {
        QFETCH(QString, from);
        QFETCH(bool, drawing);
        QFETCH(QString, to);
        QFETCH(int, answer);
        QFETCH(bool, asks);
        QFETCH(bool, written);
        place(ui->actionName, QPoint(40, 48));
        // The label first gets a file of the type from; "none" keeps it unsaved.
        if (from != "none") {
            saveAnswer = dir->filePath("from." + from);
            ui->actionSave->trigger();
            QCOMPARE(window->fileName(), saveAnswer);
        }
        if (drawing)
            drawRect(QPoint(10, 200), QPoint(120, 260));
        // Kept to check that a declined save leaves the file name and the flag as they were.
        const QString before = window->fileName();
        const bool modified = window->isModified();
        // Cleared so that only Save as's own question is counted.
        messages.clear();
        questionAnswer = QMessageBox::StandardButton(answer);
        saveAnswer = dir->filePath("to." + to);
        ui->actionSave_as->trigger();
        QCOMPARE(messages.size(), asks ? 1 : 0);
        if (asks) {
            QCOMPARE(messages[0].kind, Prompt::Question);
            QCOMPARE(messages[0].text, QString("to.scr keeps the drawing only as one picture: its texts, shapes and "
                                               "pictures can no longer be moved or edited when it is opened again, as "
                                               "they can in from.qlx. Save as to.scr?"));
        }
        QCOMPARE(QFile::exists(saveAnswer), written);
        // When written, the window takes the new name and is unmodified. When declined, both stay
        // as they were.
        QCOMPARE(window->fileName(), written ? saveAnswer : before);
        QCOMPARE(window->isModified(), written ? false : modified);
    }

    // A .qlx file from elsewhere may hold what the editor neither shows nor
    // writes back: Open says so once, and a save over that file (also under
    // its other name, a link) asks first; No leaves it as it was and stops
    // the command that wanted the save. Another name is not asked about.
    void saveOverAFileFromElsewhereAsks_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("overwritten");
        const int yes = QMessageBox::Yes, no = QMessageBox::No;
        QTest::newRow("save, no") << "save" << no << true << false;
        QTest::newRow("save, yes") << "save" << yes << true << true;
        QTest::newRow("save as the same file, no") << "save as same" << no << true << false;
        QTest::newRow("save as through a link, no") << "save as link" << no << true << false;
        QTest::newRow("save as another file") << "save as other" << no << false << false;
        QTest::newRow("close, no") << "close" << no << true << false;
        QTest::newRow("close, yes") << "close" << yes << true << true;
        QTest::newRow("open another, no") << "open" << no << true << false;
    }
    void saveOverAFileFromElsewhereAsks()
    {
        QFETCH(QString, command);
        QFETCH(int, answer);
        QFETCH(bool, asks);
        QFETCH(bool, overwritten);
        const QString path = dir->filePath("elsewhere.qlx");
        // Beside elements: attributes it does not read, a picture it cannot
        // decode, and a second label, whose size is not the one opened.
        const QByteArray held = "<Labels><Label LabelWidth=\"30\" LabelHeight=\"15\" copies=\"2\"><Background>"
                                "<Shape type=\"Rect\" x=\"8\" y=\"8\" width=\"40\" height=\"16\"/>"
                                "<Pixmap left=\"4\" top=\"4\" pixmap=\"AAAAAWJhZA==\"/>"
                                "<Shape type=\"Polygon\"/><Arc/></Background><Remark/>"
                                "<Components><Component VerType=\"19524\" data=\"\"/></Components></Label>"
                                "<Label LabelWidth=\"20\" LabelHeight=\"10\"/></Labels>";
        writeFile(path, held);
        openAnswer = path;
        ui->actionOpen->trigger();
        // The file opens with the size of its first label, 30 x 15 mm; the second label is not
        // read.
        QCOMPARE(window->fileName(), path);
        QCOMPARE(window->labelWidth(), 30);
        QCOMPARE(window->labelHeight(), 15);
        // Whole elements first: the picture, the shape and the element it
        // has nothing for, then the rest counted (the unread attributes,
        // the label block the reader fills, the second label).
        const QString notKept = "Label 1 > Background > Pixmap; Label 1 > Background > Shape 2 (Polygon); "
                                "Label 1 > Background > Arc; 6 more";
        // Open gives one message, naming the file and what it holds that will not be kept.
        QCOMPARE(warningTexts(),
            QStringList{QString("The file %1 holds what this editor does not keep: %2. A save over it drops or "
                                "changes them.")
                            .arg(QDir::toNativeSeparators(path), notKept)});

        // An edit, so close and open ask to save.
        drawRect(QPoint(60, 60), QPoint(120, 100));
        QVERIFY(window->isModified());
        messages.clear();
        // questionAnswer answers the question about dropping content; answer answers the save
        // question.
        questionAnswer = QMessageBox::StandardButton(answer);
        this->answer = QMessageBox::Ok;  // the save question of close and open
        saveAnswer = path;
        if (command == "save") {
            ui->actionSave->trigger();
        } else if (command == "save as same") {
            ui->actionSave_as->trigger();
        } else if (command == "save as link") {
            saveAnswer = dir->filePath("link.qlx");
            // QFile::link gives the file a second name, and Save as under that name still asks,
            // since it reaches the same file.
            QVERIFY(QFile::link(path, saveAnswer));
            ui->actionSave_as->trigger();
        } else if (command == "save as other") {
            saveAnswer = dir->filePath("other.qlx");
            ui->actionSave_as->trigger();
            // Another name is written without the question, and path stays as it was.
            QVERIFY(QFile::exists(saveAnswer));
        } else if (command == "close") {
            // close() returns whether the window closed, which happens only when the save over the
            // file went through.
            QCOMPARE(window->close(), overwritten);
        } else if (command == "open") {
            openAnswer = dir->filePath("next.qlx");
            ui->actionOpen->trigger();
            QVERIFY(fileDialogs.filter("Select File").size() == 1);  // only the first Open's
        }
        // Only questions are collected; the save question of close and open is Information and is
        // left out.
        QStringList questions;
        for (const Message &m : messages)
            if (m.kind == Prompt::Question)
                questions << m.text;
        QCOMPARE(questions,
            asks ? QStringList{QString("Saving over %1 drops what it holds and this editor does not keep: %2.\n\nSave "
                                       "anyway?")
                                   .arg(QFileInfo(saveAnswer).fileName(), notKept)}
                 : QStringList());
        // The file changed exactly when it was overwritten.
        QCOMPARE(readAll(path) != held, overwritten);
        // The flag clears only with a write, either over path or to other.qlx.
        QCOMPARE(window->isModified(), !overwritten && command != "save as other");
        if (!overwritten || command == "close")
            return;
        // The file now holds the label as shown: the next save asks nothing.
        messages.clear();
        window->setModified(true);
        ui->actionSave->trigger();
        QCOMPARE(messages.size(), 0);
        QVERIFY(!window->isModified());
    }

    // A file the editor wrote, with fields and drawn items placed as a user
    // does, opens without a word, whatever the label's size and content.
    void ownFilesNameNothing_data()
    {
        QTest::addColumn<quint32>("seed");
        // Fixed seeds make each row the same on every run, so a failure can be repeated.
        for (quint32 seed = 1; seed <= 6; ++seed)
            QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
    }
    void ownFilesNameNothing()
    {
        QFETCH(quint32, seed);
        QRandomGenerator rng(seed);
        // bounded(27) gives 0..26, so widths run from 30 to 56 mm; heights run from 40 to 99 mm.
        window->setLabelSize(30 + int(rng.bounded(27)), 40 + int(rng.bounded(60)));
        QAction *const fields[] = {ui->actionBarcode, ui->actionName, ui->actionUint_Price, ui->actionWeight,
            ui->actionPrice, ui->actionMessage1, ui->actionTrace_image, ui->actionTare};
        // Each field is placed with a chance of one in two.
        for (QAction *field : fields) {
            if (rng.bounded(2))
                place(field, QPoint(8 + int(rng.bounded(150)), 8 + int(rng.bounded(250))));
        }
        // Zero to three rectangles, each 20 to 79 dots each way.
        for (int n = int(rng.bounded(4)); n > 0; --n) {
            const QPoint from(10 + int(rng.bounded(150)), 10 + int(rng.bounded(250)));
            drawRect(from, from + QPoint(20 + int(rng.bounded(60)), 20 + int(rng.bounded(60))));
        }
        saveAnswer = dir->filePath(QString("own%1.qlx").arg(seed));
        ui->actionSave_as->trigger();
        const QByteArray saved = readAll(saveAnswer);
        messages.clear();
        openAnswer = saveAnswer;
        ui->actionOpen->trigger();
        QCOMPARE(window->fileName(), saveAnswer);
        QCOMPARE(warningTexts(), QStringList());
        // Nothing to drop: the save asks nothing and writes the same file.
        ui->actionSave->trigger();
        QCOMPARE(warningTexts(), QStringList());
        // The save writes back exactly the bytes that were opened.
        QCOMPARE(readAll(saveAnswer), saved);
    }

    // Into every element of a file the editor wrote, a child, an attribute,
    // a text or a comment: Open names it, and a save over the file asks;
    // No keeps the file byte for byte.
    void everyElementIsAskedAtSave_data()
    {
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<int>("kind");
        const QStringList kinds {"child", "attribute", "text", "comment"};
        // Ten tags with four kinds each make forty rows. Occurrence 0 means the first element with
        // that tag.
        for (const char *tag : {"Labels", "Label", "Background", "Shape", "Text", "Pixmap", "Components",
                 "Component", "QRData", "BaseMap"}) {
            for (int kind = 0; kind < kinds.size(); ++kind) {
                QTest::newRow(qPrintable(QString("%1 %2").arg(tag, kinds[kind]))) << QByteArray(tag) << 0 << kind;
            }
        }
    }
    void everyElementIsAskedAtSave()
    {
        QFETCH(QByteArray, tag);
        QFETCH(int, occurrence);
        QFETCH(int, kind);
        place(ui->actionName, QPoint(8, 96));
        drawRect(QPoint(60, 60), QPoint(120, 100));
        // A text item and a pixmap item are added to the scene directly, so the file written has
        // Text and Pixmap elements to inject into.
        auto *text = new ZQTextGraphicsItem;
        text->m_shape = Text;
        text->setText("a");
        window->labelScene()->addItem(text);
        QPixmap pixmap(3, 3);
        pixmap.fill(Qt::black);
        window->labelScene()->addItem(new ZQPixmapGraphicsItem(pixmap));
        // The editor's own file, before anything is added.
        const QByteArray written = savedAs("written.qlx");
        const QByteArray what[] = {"<Extra v=\"1\"/>", "zz=\"1\"", "a note", "<!-- a note -->"};
        // injectIntoElement puts what[kind] into the element; its last argument is true only for
        // the attribute kind.
        const QByteArray held = injectIntoElement(written, tag, occurrence, what[kind], kind == 1);
        QVERIFY(!held.isEmpty());
        const QString path = dir->filePath("held.qlx");
        writeFile(path, held);
        messages.clear();
        openAnswer = path;
        ui->actionOpen->trigger();
        QCOMPARE(window->fileName(), path);
        const QStringList said = warningTexts();
        QCOMPARE(said.size(), 1);
        const QString prefix = QString("The file %1 holds what this editor does not keep: ").arg(QDir::toNativeSeparators(path));
        QVERIFY2(said[0].startsWith(prefix), qPrintable(said[0]));
        // The named part is what lies between the prefix and ". A save over it".
        const QString named = said[0].mid(prefix.size()).section(". A save over it", 0, 0);
        // The named part must hold the tag, except for a child element under Labels, which may be
        // named without that word.
        QVERIFY2(named.contains(QString::fromLatin1(tag)) || (tag == "Labels" && kind == 0), qPrintable(named));

        messages.clear();
        // No to the question about dropping content must leave the file byte for byte.
        questionAnswer = QMessageBox::No;
        ui->actionSave->trigger();
        QCOMPARE(warningTexts(),
            QStringList{QString("Saving over held.qlx drops what it holds and this editor does not keep: %1.\n\n"
                                "Save anyway?").arg(named)});
        QCOMPARE(readAll(path), held);
    }

    // A cancelled Open keeps the label, its file name and its modified
    // flag: the next Save writes the file the title names.
    void cancelledOpenKeepsTheFileName()
    {
        // A Save with no file name yet asks for one, and the handler returns first.scr.
        saveAnswer = dir->filePath("first.scr");
        ui->actionSave->trigger();
        QCOMPARE(window->fileName(), saveAnswer);
        // 40 x 30 mm and modified, so that after the open it can be seen nothing was reloaded.
        window->setLabelSize(40, 30);
        window->setModified(true);

        answer = QMessageBox::No;
        // An empty answer is a cancelled open dialog.
        openAnswer.clear();
        ui->actionOpen->trigger();
        QCOMPARE(window->fileName(), dir->filePath("first.scr"));
        QCOMPARE(window->windowTitle(), "Label editor " + dir->filePath("first.scr"));
        QCOMPARE(window->labelWidth(), 40);
        QVERIFY(window->isModified());

        // So the next Save asks for no name and writes that file.
        fileDialogs.clear();
        ui->actionSave->trigger();
        QVERIFY(fileDialogs.isEmpty());
        // 1540 + 320 * 240 / 8 = 11140 bytes: the 40 x 30 mm label, not the 56 x 40 one saved
        // first.
        QCOMPARE(QFileInfo(dir->filePath("first.scr")).size(), qint64(1540 + 320 * 240 / 8));
        QVERIFY(!window->isModified());

        // A file that is no label, here text under an unknown suffix, loads
        // nothing, says so and keeps the name.
        openAnswer = dir->filePath("notes.txt");
        // Two bytes under a .txt suffix.
        writeFile(openAnswer, "BL");
        messages.clear();
        ui->actionOpen->trigger();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].text.contains(QDir::toNativeSeparators(openAnswer)), qPrintable(messages[0].text));
        QCOMPARE(window->fileName(), dir->filePath("first.scr"));
        QCOMPARE(window->labelWidth(), 40);
        QCOMPARE(readAll(openAnswer), QByteArray("BL"));
    }

    // Save as through the real file dialog: the chosen type gives a bare
    // name its suffix and chooses the writer; no file is replaced unasked,
    // also when the name is completed after the dialog has closed.
    void saveAsTheChosenType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QStringList>("answers"); // buttons of the question, "cancel" for the dialog again
        QTest::addColumn<QString>("written");     // empty: nothing written
        const QString scr = "Scr Files (*.scr)", qlx = "Qlx Files (*.qlx)";
        // A .qlx of the same base name does not stop a .scr save, since the two are different
        // files.
        QTest::newRow("scr beside a qlx") << scr << "victim" << "victim.qlx" << QStringList{} << "victim.scr";
        QTest::newRow("qlx beside a scr") << qlx << "victim" << "victim.scr" << QStringList{} << "victim.qlx";
        // The completed name exists: the replace question gets No, and the save dialog shown again
        // is cancelled, so nothing is written.
        QTest::newRow("completed name exists, No") << scr << "victim" << "victim.scr" << QStringList{"No", "cancel"}
                                                   << "";
        QTest::newRow("completed name exists, Yes") << scr << "victim" << "victim.scr" << QStringList{"Yes"}
                                                    << "victim.scr";
        // "victim.txt" with the scr type completes to victim.txt.scr, which exists, so the
        // question comes after the dialog has closed.
        QTest::newRow("other suffix completed after the dialog, No")
            << scr << "victim.txt" << "victim.txt.scr" << QStringList{"No", "cancel"} << "";
    }
    void saveAsTheChosenType()
    {
        QFETCH(QString, type);
        QFETCH(QString, typed);
        QFETCH(QString, existing);
        QFETCH(QStringList, answers);
        QFETCH(QString, written);
        place(ui->actionName, QPoint(40, 48));
        writeFile(dir->filePath(existing), "old");
        Prompt::setFileHandler({});
        Prompt::setMessageHandler({});
        DialogAnswers user;
        // type() enters the name and picks the type in the real dialog; then() queues the answers
        // that follow it.
        user.type(dir->filePath(typed), type).then(answers);
        ModalDriver driver([&](QDialog *modal) { user(modal); });
        ui->actionSave_as->trigger();
        QVERIFY2(user.unexpected.isEmpty(), qPrintable(user.unexpected.join('\n')));
        QVERIFY(user.done());
        // The first dialog offers both types, .qlx first.
        QCOMPARE(user.seen.first(), QString("dialog|Save File|Qlx Files (*.qlx);;Scr Files (*.scr)"));
        if (written.isEmpty()) {
            QCOMPARE(readAll(dir->filePath(existing)), QByteArray("old"));
            QCOMPARE(window->fileName(), QString());
            QVERIFY(window->isModified());
            QCOMPARE(QDir(dir->path()).entryList({"victim*"}, QDir::Files), QStringList{existing});
            return;
        }
        QCOMPARE(window->fileName(), dir->filePath(written));
        const QByteArray bytes = readAll(dir->filePath(written));
        // A .scr file holds 19460 bytes for the default label; a .qlx file begins with the XML
        // declaration.
        if (written.endsWith(".scr"))
            QCOMPARE(bytes.size(), 1540 + 448 * 320 / 8);
        else
            QVERIFY(bytes.startsWith("<?xml"));
        if (existing != written)
            QCOMPARE(readAll(dir->filePath(existing)), QByteArray("old"));
        // One victim file, plus the newly written one when its name differs from the existing one.
        QCOMPARE(QDir(dir->path()).entryList({"victim*"}, QDir::Files).size(), 1 + (existing != written));
    }

    // Opening a label edits nothing: opening the next one asks nothing, and
    // the file is not written again.
    void openingWithoutEditsAsksNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("binary label") << "label.scr";
        QTest::newRow("xml label") << "label.qlx";
    }
    void openingWithoutEditsAsksNothing()
    {
        QFETCH(QString, name);
        place(ui->actionName, QPoint(40, 48));
        place(ui->actionPrice, QPoint(200, 160));
        saveAnswer = dir->filePath(name);
        ui->actionSave->trigger();
        const QByteArray bytes = readAll(saveAnswer);
        // A New, so that the open below really loads the file back.
        answerSizeDialog("40", "30");
        ui->actionNew->trigger();
        // New asks nothing, as the label was just saved.
        QCOMPARE(prompts(), 0);

        answer = QMessageBox::Ok; // would save again
        openAnswer = saveAnswer;
        ui->actionOpen->trigger();
        QCOMPARE(listed(), QStringList({"1", "4"}));
        QVERIFY(!window->isModified());
        ui->PropertyNameList->setCurrentIndex(0); // showing another field is no edit either
        QVERIFY(!window->isModified());
        // Opening again with the label untouched asks nothing; had it asked, Ok would have
        // rewritten the file.
        ui->actionOpen->trigger();
        QCOMPARE(prompts(), 0);
        QCOMPARE(readAll(saveAnswer), bytes);

        // An edit after the open still asks.
        answer = QMessageBox::No;
        // setText does not emit editingFinished, so the test emits it as leaving the box would.
        ui->TopPosEdit->setText("2");
        emit ui->TopPosEdit->editingFinished();
        ui->actionOpen->trigger();
        QCOMPARE(prompts(), 1);
    }

    // A label file brings its kind and print direction into the lists;
    // showing them is no change.
    void fileShowsItsKindAndPrintDirection()
    {
        place(ui->actionName, QPoint(40, 48));
        window->labelKindCombo()->setCurrentIndex(3);        // A1
        ui->PrintDirectList->setCurrentIndex(3);             // 90
        saveAnswer = dir->filePath("kind.qlx");
        ui->actionSave->trigger();
        // Kind index 3 gives 9, which is 6 plus the index. The print direction value stored for
        // "90" is 18.
        QCOMPARE(int(theLabelBlock.kind), 9);
        QCOMPARE(int(theLabelBlock.printDirection), 18);
        answer = QMessageBox::No;
        answerSizeDialog("40", "30");
        ui->actionNew->trigger();
        // Changed after New, so the label has edits and the first open asks.
        window->labelKindCombo()->setCurrentIndex(0);
        ui->PrintDirectList->setCurrentIndex(0);
        messages.clear();

        answer = QMessageBox::No;
        openAnswer = saveAnswer;
        ui->actionOpen->trigger();
        QCOMPARE(window->labelKindCombo()->currentText(), QStringLiteral("A1"));
        QCOMPARE(ui->PrintDirectList->currentText(), QStringLiteral("90"));
        // Setting the lists from the file leaves the flag clear.
        QVERIFY(!window->isModified());
        ui->actionOpen->trigger();
        QCOMPARE(prompts(), 1); // only the first open asked: the lists had been changed
    }

    void openBadFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // 600 bytes of 'x', which begin with none of the known marks.
        QByteArray garbage(600, 'x');
        QByteArray tooWide = QByteArray("BL\x02\x02", 4) + QByteArray(2000, '\0');
        tooWide[4 + 2] = char(0x00); // width 0x0800 dots: wider than the scale prints
        tooWide[4 + 3] = char(0x08);
        tooWide[4 + 4] = char(0x40);
        // The four leading bytes plus 600 zeros make the 604 bytes the message names.
        QByteArray truncated = QByteArray("BL\x02\x02", 4) + QByteArray(600, '\0');
        truncated[4 + 3] = char(0x01); // 256 x 64 dots want 2048 bitmap bytes
        truncated[4 + 4] = char(0x40);
        // Each says why the file holds no label.
        const QString unresolved = "The file could not be resolved: ";
        QTest::newRow("empty scr") << "empty.scr" << QByteArray() << unresolved + "the file is empty";
        QTest::newRow("empty qlx") << "empty.qlx" << QByteArray() << unresolved + "the file is empty";
        QTest::newRow("unknown magic") << "bad.scr" << garbage
                                       << unresolved + "it is not a label file: it does not begin with DL, BL or AL "
                                                       "as a .scr label does";
        QTest::newRow("size beyond the frames") << "wide.scr" << tooWide
                                                << unresolved + "its label of 2048 x 64 dots is not one a scale prints "
                                                                "(a width of whole bytes, at most 448 x 1152 dots)";
        QTest::newRow("bitmap cut short") << "short.scr" << truncated
                                          << unresolved + "it is cut short: 604 bytes, where its label needs 2564";
        QTest::newRow("malformed xml") << "bad.qlx" << QByteArray("<Labels><Label")
                                       << unresolved + "it is cut short: its XML ends at line 1 before the label does";
        QTest::newRow("not a label document") << "table.qlx" << QByteArray("<Table><Row/></Table>")
                                              << unresolved + "it is not a label file: its root element is <Table>, "
                                                              "not <Labels>";
        QTest::newRow("nested too deep") << "deep.qlx"
                                         << QByteArray("<Labels><Label>") + QByteArray("<a>").repeated(30000)
                                         << unresolved + "its elements are nested deeper than 256 levels";
        QTest::newRow("absurd xml size") << "big.qlx"
                                         << QByteArray("<Labels><Label LabelWidth=\"900\" LabelHeight=\"40\"/></Labels>")
                                         << unresolved + "its label of 900 x 40 mm is not one a scale prints (at most "
                                                         "56 x 144 mm)";
        // The report's Name record: x -5000, y 30000, scale font 99, flags 0xFFFF.
        DownLabelComponent block {};
        block.kind = 6;
        block.width = 320;
        block.height = 240;
        // Only x is named, the first fault found, though y 30000 lies outside 0..239 and the font
        // outside 0..17 as well.
        block.parts[PartName] = TPart{1, 0, -5000, 30000, 8, 1, 99, 0xFFFF, 0};
        const QByteArray map(320 * 240 / 8, '\0');
        QTest::newRow("scr record out of range") << "range.scr" << BinaryLabelFile::encode(block, map, theQrBlock)
                                                 << "Data field 1 \"Name\": x -5000 is out of range (0..319).";
        // With x and y at 8, the font is the first fault and is named with its range 0..17.
        block.parts[PartName] = TPart{1, 0, 8, 8, 8, 1, 99, 0xFFFF, 0};
        QTest::newRow("qlx scale font 99") << "range.qlx"
                                           << XmlLabelFile::toBytes(XmlLabelFile::buildDocument(
                                                  nullptr, 40, 30, map, block, theQrBlock, map))
                                           << "Data field 1 \"Name\": scale font 99 is out of range (0..17).";
        // Past the bounds of any label file; the test puts the bound in.
        QTest::newRow("more elements than a label holds")
            << "many.qlx"
            << "<Labels><Label LabelWidth=\"40\" LabelHeight=\"30\"><Background>"
                   + QByteArray("<Shape type=\"Rect\"/>").repeated(LabelFileLimits::MaxXmlNodes)
                   + "</Background></Label></Labels>"
            << "elements";
        // One byte past the bound: "BL" plus MaxBinaryBytes - 1 zeros.
        QTest::newRow("longer than any binary label")
            << "long.scr" << "BL" + QByteArray(int(LabelFileLimits::MaxBinaryBytes) - 1, '\0') << "bytes";
        // Two pictures of 4096 x 4096 dots: a few kilobytes of file, 128 MB decoded.
        QImage square(4096, 4096, QImage::Format_Mono);
        square.fill(0);
        // imageToText encodes the picture as text for the pixmap attribute.
        const QString picture = LabelPictureCodec::imageToText(square);
        const QByteArray pixmap = "<Pixmap left=\"0\" top=\"0\" pixmap=\"" + picture.toLatin1() + "\"/>";
        // A lifted block's picture counts with them, and so do the label's own picture and base map.
        const QByteArray lifted = "<Shape type=\"SelectBlock\" image=\""
            + LabelPictureCodec::imageToText(QImage(4096, 96, QImage::Format_Mono)).toLatin1() + "\"/>";
        // 2 x 4096 x 4096 = 33554432 dots from the two pixmaps, plus 393216 from the lifted block.
        QTest::newRow("pictures past what a label holds")
            << "pictures.qlx"
            << "<Labels><Label LabelWidth=\"40\" LabelHeight=\"30\" backgroundPic=\"\"><Background>" + pixmap
                   + pixmap + lifted + "</Background><Components><BaseMap/></Components></Label></Labels>"
            << QString("its pictures hold more than %1 dots").arg(LabelFileLimits::MaxPictureDots);
    }
    void openBadFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        place(ui->actionName, QPoint(40, 48));
        // Cleared so that no save question joins the single message expected.
        window->setModified(false);
        const DownLabelComponent before = theLabelBlock;
        const int items = window->labelScene()->items().size();
        openAnswer = dir->filePath(name);
        QFile file(openAnswer);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        ui->actionOpen->trigger();
        if (message == QLatin1String("elements"))
            message = LabelFileLimits::tooManyNodes();
        else if (message == QLatin1String("bytes"))
            message = BoundedFile::tooManyBytes(LabelFileLimits::MaxBinaryBytes);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].kind, Prompt::Warning);
        QCOMPARE(messages[0].title, QString("Warning"));
        QCOMPARE(messages[0].text, QString("The file %1 was not opened: %2\nThe label is left as it was.")
                                       .arg(QDir::toNativeSeparators(openAnswer), message));
        // The label block, the scene's items and the size stay as they were.
        QVERIFY(std::memcmp(&before, &theLabelBlock, sizeof before) == 0);
        QCOMPARE(window->labelScene()->items().size(), items);
        QCOMPARE(window->labelWidth(), 56);
    }

    // A field dragged off the label is named before anything is written or
    // sent: the readers would refuse the file, the scale would print nonsense.
    void fieldOffTheLabelIsNeitherSavedNorSent()
    {
        place(ui->actionWeight, QPoint(40, 40));
        QGraphicsItem *weight = window->labelScene()->componentItem(PartWeight);
        // -12.5 is cut toward zero, to -12.
        weight->setPos(-12.5, 40);
        // itemResized makes the window copy the item's position into the record, as after a drag.
        emit window->labelScene()->itemResized(weight);
        QCOMPARE(int(record(PartWeight).x), -12);
        // A 448-dot wide label allows x from 0 to 447.
        const QString fault = "Data field 3 \"Weight\": x -12 is out of range (0..447).";

        window->setModified(true);
        saveAnswer = dir->filePath("off.scr");
        ui->actionSave->trigger();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].kind, Prompt::Warning);
        QCOMPARE(messages[0].text, fault);
        QVERIFY(!QFile::exists(saveAnswer));
        QVERIFY(window->isModified());
        QCOMPARE(window->fileName(), QString());

        messages.clear();
        QStringList dialogs;
        // Any dialog the download opens would be recorded and rejected; none may appear.
        ModalDriver driver([&](QDialog *modal) {
            dialogs << modal->objectName();
            modal->reject();
        });
        ui->actionDownload_label->trigger();
        QCOMPARE(dialogs, QStringList());
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text, fault);

        // Back on the label, it saves.
        messages.clear();
        // At 0 mm and 5 mm the field is back on the label.
        window->labelScene()->moveComponentItem(PartWeight, 0, 5);
        ui->actionSave->trigger();
        QVERIFY(messages.isEmpty());
        QVERIFY(QFile::exists(saveAnswer));
    }

    // ---- damaged files ----

    // Damaged files opened over a label with edits: every one is refused with
    // a message naming it, the label, its file name, title and modified flag
    // stay as they were, and the next Save writes the file the title names
    // and leaves the damaged one untouched.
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
        // Both good files are saved with the name field placed; good.qlx is the one opened below.
        const QByteArray goodScr = savedAs("good.scr");
        const QByteArray goodQlx = savedAs("good.qlx");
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
            // The first 513 bytes of the good file.
            bytes = good.left(513);
        } else if (damage == "wrong root") {
            bytes = good;
            // The opening and closing tags are both renamed, so the XML stays well formed under
            // another root.
            bytes.replace("<Labels", "<Tables").replace("</Labels>", "</Tables>");
        } else if (damage == "no label") {
            bytes = good;
            bytes.replace("<Label ", "<Other ").replace("</Label>", "</Other>");
        } else if (damage == "wrong type") {
            bytes = xml ? goodScr : goodQlx;
        } else if (damage == "deep") {
            // 200000 nested elements, far past the 256 levels openBadFiles names.
            bytes = QByteArray("<Labels><Label>") + QByteArray("<a>").repeated(200000);
        } else if (damage == "random") {
            bytes = randomBytes(4000);
        } else if (damage == "picture") {
            bytes = pngBytes();
        } else if (damage == "label copy") {
            // A whole good .qlx under .txt is refused as well.
            bytes = goodQlx;
        }
        const QString damaged = dir->filePath(name);
        // "missing" writes nothing, so the open meets no file.
        if (damage != "missing")
            writeFile(damaged, bytes);

        // The document: the label as last saved, with an edit since.
        openAnswer = dir->filePath("good.qlx");
        ui->actionOpen->trigger();
        QCOMPARE(window->fileName(), dir->filePath("good.qlx"));
        // A rectangle after the open gives the edits that must survive the refused open.
        drawRect(QPoint(10, 200), QPoint(120, 260));
        QVERIFY(window->isModified());
        const QString title = window->windowTitle();
        const QByteArray block = blockBytes(theLabelBlock);
        const int items = window->labelScene()->items().size();
        const int width = window->labelWidth(), height = window->labelHeight();
        const QString sizeText = window->sizeButton()->text();
        messages.clear();
        answer = QMessageBox::No;  // keep the edits, do not save them now

        openAnswer = damaged;
        ui->actionOpen->trigger();
        // The save question is asked once, and No keeps the edits unsaved.
        QCOMPARE(prompts(), 1);
        const QStringList warnings = warningTexts();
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
        // The damaged file keeps its bytes and exists only if it was written.
        QCOMPARE(readAll(damaged), bytes);
        QCOMPARE(QFileInfo::exists(damaged), damage != "missing");
        QVERIFY(readAll(dir->filePath("good.qlx")) != goodQlx);  // now with the rectangle
        // The save adds no message beyond the one warning.
        QCOMPARE(warningTexts(), warnings);
    }

    // The last file reopened at start that no longer reads is said; the
    // window starts with the fresh label and no file name.
    void damagedLastFileAtStart()
    {
        const QString last = dir->filePath("last.qlx");
        writeFile(last, "<Labels><Label");
        // The key the window reads at start for the last file, the same key savePrompt sees
        // written when the window closes.
        appSettings->setValue(QStringLiteral("%1/%2").arg(EditorKeys::LabelFileGroup, EditorKeys::FileName), last);
        messages.clear();
        // A second window, made here, reads that key while it is built.
        MainWindow second;
        const QStringList warnings = warningTexts();
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(QDir::toNativeSeparators(last)), qPrintable(warnings.first()));
        QVERIFY(second.fileName().isEmpty());
        QCOMPARE(second.labelWidth(), 56);
        QCOMPARE(second.labelHeight(), 40);
        QCOMPARE(readAll(last), QByteArray("<Labels><Label"));
    }

    void saveToAnUnwritablePlace()
    {
        window->setModified(true);
        // A directory that does not exist, so the file cannot be created.
        saveAnswer = dir->filePath("missing/dir/label.scr");
        ui->actionSave->trigger();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].title, QString("Warning"));
        QCOMPARE(messages[0].text, QString("Write file failed\nCannot write the file %1: No such file or directory")
                                       .arg(saveAnswer));
        QVERIFY(window->isModified());
        QCOMPARE(window->fileName(), QString());
        // With no file name, the title has no trailing part.
        QCOMPARE(window->windowTitle(), QString("Label editor"));
    }

    // ---- pictures ----

    void droppedPicture()
    {
        const QString picture = writePicture("logo.png");
        // Sends a drag enter and then a drop of the URLs at (30, 30), checking that the enter is
        // accepted as a copy.
        auto drop = [this](const QList<QUrl> &urls) {
            QMimeData mime;
            mime.setUrls(urls);
            QDragEnterEvent enter(QPoint(30, 30), Qt::CopyAction, &mime, Qt::LeftButton, {});
            QApplication::sendEvent(viewport(), &enter);
            QVERIFY(enter.isAccepted());
            QCOMPARE(enter.dropAction(), Qt::CopyAction);
            QDropEvent event(QPointF(30, 30), Qt::CopyAction, &mime, Qt::LeftButton, {});
            QApplication::sendEvent(viewport(), &event);
        };
        ZQGraphicsScene *scene = window->labelScene();

        // Not the picture tool: nothing.
        drop({QUrl::fromLocalFile(picture)});
        QCOMPARE(countOfType(scene, PixmapItemType), 0);

        // The picture command sets the tool and adds the file's picture.
        window->setModified(false);
        openAnswer = picture;
        // The picture command asks for an image through the file handler, which returns the
        // picture written above.
        ui->actionPaste_form->trigger();
        QCOMPARE(fileDialogs.last(),
            QString("Select Img|Images (*.bmp *.png *.jpg);;BMP (*.bmp);;PNG (*.png);;JPEG (*.jpg *.jpeg);"));
        QCOMPARE(scene->currentShape(), Pixmap);
        QCOMPARE(countOfType(scene, PixmapItemType), 1);
        QVERIFY(window->isModified());

        // With the picture tool set, a dropped file is added.
        drop({QUrl::fromLocalFile(picture)});
        QCOMPARE(countOfType(scene, PixmapItemType), 2);
        QVERIFY(messages.isEmpty());

        // Two URLs, even of the same file, are refused with one warning and nothing is added.
        drop({QUrl::fromLocalFile(picture), QUrl::fromLocalFile(picture)});
        QCOMPARE(countOfType(scene, PixmapItemType), 2);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].kind, Prompt::Warning);
        QCOMPARE(messages[0].title, QString("警告"));
        QCOMPARE(messages[0].text, QString("只能处理一个文件！"));

        // Not a picture: said, naming the file, and nothing added; no URLs: nothing.
        window->setModified(false);
        // A file that is no picture gives a warning naming it. An empty drop adds nothing and says
        // nothing, so the message count rises by one.
        drop({QUrl::fromLocalFile(dir->filePath("SYSTEM.CFG"))});
        drop({});
        QCOMPARE(countOfType(scene, PixmapItemType), 2);
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages[1].kind, Prompt::Warning);
        QVERIFY2(messages[1].text.contains(QDir::toNativeSeparators(dir->filePath("SYSTEM.CFG"))),
            qPrintable(messages[1].text));
        QVERIFY(!window->isModified());
    }

    // A picture still being written when it is added (its first half on
    // disk, the rest coming while it is read) is refused with the reason,
    // never added half grey.
    void pictureWrittenWhileReadIsRefused()
    {
        // Most of its bytes are the picture's own, past the headers.
        QImage image(256, 256, QImage::Format_RGB32);
        // The products vary from one pixel to the next, leaving JPEG no even areas to shrink.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, (x * 7919u + y * 104729u) * 2654435761u);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(image.save(&buffer, "JPG"));
        const QString path = dir->filePath("photo.jpg");
        // Static so that the hook, a lambda that captures nothing, can reach it.
        static QByteArray rest;
        rest = jpeg.mid(jpeg.size() / 2);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Only the first half goes to disk.
        file.write(jpeg.left(jpeg.size() / 2));
        file.close();
        // The hook appends the second half when the file is read, so the file grows during the
        // read.
        BoundedFile::setReadHook([](const QString &read) {
            QFile f(read);
            if (f.open(QIODevice::Append))
                f.write(rest);
        });
        window->setModified(false);
        openAnswer = path;
        ui->actionPaste_form->trigger();
        // Removed before the second add, which then reads the whole file.
        BoundedFile::setReadHook(nullptr);
        QCOMPARE(countOfType(window->labelScene(), PixmapItemType), 0);
        QVERIFY(!window->isModified());
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text, QString("The picture %1 was not added: %2.")
                                       .arg(QDir::toNativeSeparators(path), BoundedFile::changedWhileRead()));
        // Once whole, it is added.
        ui->actionPaste_form->trigger();
        QCOMPARE(countOfType(window->labelScene(), PixmapItemType), 1);
        QCOMPARE(messages.size(), 1);
    }

    // ---- data fields ----

    void dataFieldActionsToggleFields()
    {
        place(ui->actionName, QPoint(40, 40));
        QVERIFY(record(PartName).placed);
        QCOMPARE(listed(), QStringList({"1"}));
        // The list shows the placed field under its name.
        QCOMPARE(ui->PropertyNameList->currentText(), window->componentName(PartName));
        QVERIFY(ui->actionName->isCheckable());
        QVERIFY(ui->actionName->isChecked());
        QVERIFY(ui->frame->isEnabled());
        QCOMPARE(window->currentPartName(), int(PartName));

        place(ui->actionWeight, QPoint(40, 120));
        QCOMPARE(listed(), QStringList({"1", "3"}));
        QCOMPARE(ui->PropertyNameList->currentData().toInt(), int(PartWeight));
        // The newly placed field is selected in the scene.
        QCOMPARE(window->labelScene()->selectedItem(), window->labelScene()->componentItem(PartWeight));

        // The action of a placed field takes it away.
        window->setModified(false);
        // Triggering the action of a placed field removes it.
        ui->actionName->trigger();
        QVERIFY(!record(PartName).placed);
        QVERIFY(!window->labelScene()->componentItem(PartName));
        QCOMPARE(listed(), QStringList({"3"}));
        QVERIFY(!ui->actionName->isChecked());
        QVERIFY(!ui->actionName->isCheckable());
        QVERIFY(window->isModified());

        ui->actionWeight->trigger();
        QVERIFY(listed().isEmpty());
        QVERIFY(!ui->frame->isEnabled());
        // No field left: the panel edits none.
        QCOMPARE(window->currentPartName(), int(MainWindow::kNoPart));
    }

    void fieldNumbersStayWithinTheRecords()
    {
        // Fields 31..39 have no record: their actions place nothing.
        const DownLabelComponent before = theLabelBlock;
        // Enabled by hand to reach fields that have no record.
        ui->actionSupName->setEnabled(true);
        ui->actionSYFS->setEnabled(true);
        ui->actionSupName->trigger();
        ui->actionSYFS->trigger();
        QTest::mouseClick(viewport(), Qt::LeftButton, {}, QPoint(40, 40));
        QVERIFY(std::memcmp(&before, &theLabelBlock, sizeof before) == 0);
        QVERIFY(listed().isEmpty());

        // Items and reports naming other numbers change nothing.
        place(ui->actionName, QPoint(40, 40));
        auto *stray = new ZQShapeGraphicsItem;
        // An object name with a field number past the records.
        stray->setObjectName("Component45");
        window->labelScene()->addItem(stray);
        const DownLabelComponent placed = theLabelBlock;
        emit window->labelScene()->selectItemChanged(stray);
        emit window->labelScene()->itemResized(stray);
        // The window's own slot, called with field 35.
        window->onUpdateComponnentPosition(TPartName(35), 80, 80);
        QVERIFY(std::memcmp(&placed, &theLabelBlock, sizeof placed) == 0);
        window->onAddComponentList(theLabelBlock.parts, TPartName(35));
        // Field 35 leaves the panel on no field and the list as it was.
        QCOMPARE(window->currentPartName(), int(MainWindow::kNoPart));
        QCOMPARE(listed(), QStringList({"1"}));
    }

    void sceneAndListSelectEachOther()
    {
        place(ui->actionName, QPoint(40, 40));
        place(ui->actionWeight, QPoint(40, 120));
        ZQGraphicsScene *scene = window->labelScene();
        QGraphicsItem *name = scene->componentItem(PartName);
        // Selecting in the scene selects the list entry.
        emit scene->selectItemChanged(name);
        QCOMPARE(ui->PropertyNameList->currentData().toInt(), int(PartName));
        QCOMPARE(window->currentPartName(), int(PartName));
        QVERIFY(ui->WidthEdit->isEnabled()); // the panel shows the name field
        // The left edit shows x in millimetres: dots divided by eight, to three decimals.
        QCOMPARE(ui->LeftPosEdit->text(), QString::number(record(PartName).x / 8.0, 'f', 3));

        // Index 1 is Weight, listed after Name.
        ui->PropertyNameList->setCurrentIndex(1);
        QCOMPARE(window->currentPartName(), int(PartWeight));
        // Selecting in the list marks that item selected in the scene and unmarks the other.
        QVERIFY(ZQGraphicsScene::propertyOf(scene->componentItem(PartWeight))->m_selected);
        QVERIFY(!ZQGraphicsScene::propertyOf(name)->m_selected);

        // Dragging writes dots, cut toward zero, and the edits show them in millimetres.
        window->setModified(false);
        QGraphicsItem *weight = scene->componentItem(PartWeight);
        // 100.9 and 50.2 are cut to 100 and 50 dots, shown as 12.5 and 6.25 mm.
        weight->setPos(100.9, 50.2);
        emit scene->itemResized(weight);
        QCOMPARE(ui->LeftPosEdit->text(), QString("12.5"));
        QCOMPARE(ui->TopPosEdit->text(), QString("6.25"));
        QCOMPARE(int(record(PartWeight).x), 100);
        QCOMPARE(int(record(PartWeight).y), 50);
        QVERIFY(window->isModified());
    }

    void positionEdits_data()
    {
        QTest::addColumn<bool>("left");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("shown"); // the edit afterwards: the position stored
        // The field starts at 10 mm, 5 mm on a 56 x 40 mm label; the weight
        // field is 128 x 32 dots (16 x 4 mm), so it fits up to 40 mm, 36 mm.
        QTest::newRow("left 20") << true << "20" << QStringList() << 160 << 40 << "20";
        // 40 mm is 320 dots, which is 448 minus the 128-dot field width.
        QTest::newRow("left where the field ends at the edge") << true << "40" << QStringList() << 320 << 40
                                                               << "40";
        // 40.125 mm is 321 dots, one dot past the limit.
        QTest::newRow("left one dot further") << true << "40.125" << QStringList({"Left value out of range"}) << 80
                                              << 40 << "10";
        QTest::newRow("left at the edge") << true << "56" << QStringList({"Left value out of range"}) << 80 << 40
                                          << "10";
        QTest::newRow("left 56.5") << true << "56.5" << QStringList({"Left value out of range"}) << 80 << 40 << "10";
        // The record holds whole dots: a position between two is refused as typed.
        QTest::newRow("left between dots")
            << true << "10.0625"
            << QStringList({"10.0625 mm lies between two dots of the label (one dot is 0.125 mm): type 10 or 10.125."})
            << 80 << 40 << "10";
        QTest::newRow("left next to the stored position")
            << true << "10.06"
            << QStringList({"10.06 mm lies between two dots of the label (one dot is 0.125 mm): type 10 or 10.125."})
            << 80 << 40 << "10";
        // 10.125 mm is 81 dots.
        QTest::newRow("left on the next dot") << true << "10.125" << QStringList() << 81 << 40 << "10.125";
        QTest::newRow("top between dots")
            << false << "2.3"
            << QStringList({"2.3 mm lies between two dots of the label (one dot is 0.125 mm): type 2.25 or 2.375."})
            << 80 << 40 << "5";
        // No number is read from what is not one.
        QTest::newRow("left 1.2.3") << true << "1.2.3" << QStringList({"Vailid left value"}) << 80 << 40 << "10";
        QTest::newRow("left letters") << true << "ab" << QStringList({"Vailid left value"}) << 80 << 40 << "10";
        // A minus sign makes the entry no number at all.
        QTest::newRow("left negative") << true << "-3" << QStringList({"Vailid left value"}) << 80 << 40 << "10";
        QTest::newRow("top 2.5") << false << "2.5" << QStringList() << 80 << 20 << "2.5";
        // 36 mm is 288 dots, which is 320 minus the 32-dot field height.
        QTest::newRow("top where the field ends at the edge") << false << "36" << QStringList() << 80 << 288
                                                              << "36";
        // 39.9 mm is 319.2 dots, between two dots as well, yet it is refused for its range: the
        // range is checked first.
        QTest::newRow("top 39.9: the field past the edge")
            << false << "39.9" << QStringList({"Top value out of range"}) << 80 << 40 << "5";
        QTest::newRow("top 40.5") << false << "40.5" << QStringList({"Top value out of range"}) << 80 << 40 << "5";
        // One message for one entry.
        QTest::newRow("top nine digits") << false << "123456789" << QStringList({"Vailid Top value"}) << 80 << 40
                                         << "5";
        // "5.000" is the stored 40 dots again, so there is no message and no change.
        QTest::newRow("top the stored value again") << false << "5.000" << QStringList() << 80 << 40 << "5";
    }
    void positionEdits()
    {
        QFETCH(bool, left);
        QFETCH(QString, text);
        QFETCH(QStringList, warnings);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, shown);
        place(ui->actionWeight, QPoint(40, 40));
        // 10 mm and 5 mm put the field at 80 x 40 dots.
        window->labelScene()->moveComponentItem(PartWeight, 10, 5);
        // Refreshes the panel from the list's current field, so the edits show 10 and 5.
        window->onComponentNameCurrentIndexChanged(ui->PropertyNameList->currentIndex());
        window->setModified(false);
        QLineEdit *edit = left ? ui->LeftPosEdit : ui->TopPosEdit;
        edit->setText(text);
        emit edit->editingFinished();
        QStringList said;
        for (const Message &m : messages) {
            QCOMPARE(m.kind, Prompt::Warning);
            QCOMPARE(m.title, QString("warning"));
            said << m.text;
        }
        QCOMPARE(said, warnings);
        QCOMPARE(int(record(PartWeight).x), x);
        QCOMPARE(int(record(PartWeight).y), y);
        QCOMPARE(window->labelScene()->componentItem(PartWeight)->pos(), QPointF(x, y));
        QCOMPARE(edit->text(), shown);
        // A refused entry changes nothing to save.
        QCOMPARE(window->isModified(), x != 80 || y != 40);
        // The box finished once more (the message took its focus) says nothing again.
        emit edit->editingFinished();
        QCOMPARE(messages.size(), warnings.size());
    }

    // ---- a label that is larger than the window ----

    void tallLabelScrollsToItsBottom()
    {
        // A window smaller than the 1120-dot label, so the label needs scrolling.
        window->resize(1000, 700);
        answerSizeDialog("56", "140");
        ui->actionResize->trigger();
        QCOMPARE(window->labelHeight(), 140);
        QScrollBar *bar = ui->scrollArea->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        // The wheel over the label scrolls it: the label leaves the event to
        // its parents, as Qt hands on a wheel event that a widget ignores.
        for (int i = 0; i < 100 && bar->value() < bar->maximum(); ++i) {
            // Aims each notch at the middle of the part of the label in view.
            const QPoint at = viewport()->visibleRegion().boundingRect().center();
            // Stops at the first widget that accepts the notch; that must be the scroll area's
            // viewport.
            for (QWidget *w = viewport(); w; w = w->parentWidget()) {
                const QPointF local = viewport()->mapTo(w, at);
                QWheelEvent wheel(local, QPointF(w->mapToGlobal(local.toPoint())), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(w, &wheel);
                if (wheel.isAccepted()) {
                    QVERIFY(w == ui->scrollArea->viewport());
                    break;
                }
            }
        }
        QCOMPARE(bar->value(), bar->maximum());
        const QRect visible = viewport()->visibleRegion().boundingRect();
        // 8 * 140 - 1 = 1119: the label's last row is in view.
        QCOMPARE(visible.bottom(), 8 * 140 - 1);

        // Down there a rectangle is drawn and moved, where the user sees it.
        window->setModified(false);
        const int bottom = visible.bottom();
        drawRect(QPoint(20, bottom - 60), QPoint(120, bottom - 10));
        QVERIFY(window->isModified());
        // itemAt looks in scene coordinates at the middle of what was drawn.
        QGraphicsItem *rect = window->labelScene()->itemAt(QPointF(70, bottom - 35), QTransform());
        QVERIFY(rect && rect->type() == MovableItemType);
        const QPointF before = rect->pos();
        window->setModified(false);
        QTest::mousePress(viewport(), Qt::LeftButton, {}, QPoint(70, bottom - 35));
        for (const QPoint &to : {QPoint(90, bottom - 30), QPoint(110, bottom - 25)}) {
            QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(viewport(), &move);
        }
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, QPoint(110, bottom - 25));
        // The pointer went from (70, bottom - 35) to (110, bottom - 25), so the rectangle moved by
        // 40 and 10.
        QCOMPARE(rect->pos(), before + QPointF(40, 10));
        QVERIFY(window->isModified());
    }

    // ---- what asks to save ----

    void onlyEditsAskToSave_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("asks");
        QTest::newRow("drawing tools") << "tools" << false;
        QTest::newRow("QR dialog left as it was") << "qr dialog" << false;
        QTest::newRow("download pads the QR rows") << "qr store" << false;
        QTest::newRow("QR cell width changed") << "qr cell width" << true;
        QTest::newRow("rectangle drawn") << "draw" << true;
        QTest::newRow("label kind chosen") << "kind" << true;
        QTest::newRow("print direction chosen") << "direction" << true;
        QTest::newRow("clipboard entries") << "clipboard" << false;
    }
    void onlyEditsAskToSave()
    {
        QFETCH(QString, step);
        QFETCH(bool, asks);
        // A label as a file holds it: the default QR rows without their closing zero.
        place(ui->actionTrace_image, QPoint(40, 40));
        saveAnswer = dir->filePath("plain.qlx");
        ui->actionSave->trigger();
        openAnswer = saveAnswer;
        ui->actionOpen->trigger();
        QCOMPARE(prompts(), 0);
        if (step == "tools") {
            // Choosing each tool in turn draws nothing.
            for (QAction *action : window->toolGroup()->actions())
                action->trigger();
            ui->actionSelect_Tool->trigger();
        } else if (step == "qr dialog" || step == "qr cell width") {
            onModal([step](QWidget *dialog) {
                // Index 4 of the cell width list changes the width; otherwise the dialog closes as
                // it was.
                if (step == "qr cell width")
                    dialog->findChild<QComboBox *>("cellWidthCombox")->setCurrentIndex(4);
                dialog->close();
            });
            // isEnabledTo checks that the button and its parents up to the window are enabled.
            QVERIFY(ui->QRCodeConfigBtn->isEnabledTo(window.get()));
            ui->QRCodeConfigBtn->click();
        } else if (step == "qr store") {
            // storeToBlock is called directly, as a download would call it.
            window->qrDialog()->storeToBlock();
        } else if (step == "draw") {
            drawRect(QPoint(20, 20), QPoint(120, 90));
        } else if (step == "kind") {
            QTest::keyClick(window->labelKindCombo(), Qt::Key_Down); // D0 to D1
            QCOMPARE(window->labelKindCombo()->currentText(), QStringLiteral("D1"));
        } else if (step == "direction") {
            QTest::keyClick(ui->PrintDirectList, Qt::Key_Down);
        } else if (step == "clipboard") {
            // Offered only where they do something: here they are disabled.
            for (QAction *action : {ui->actionCopy, ui->actionCut, ui->actionPaste}) {
                QVERIFY(!action->isEnabled());
                action->trigger();
            }
        }
        // No discards the edits, so prompts() alone tells whether the open asked.
        answer = QMessageBox::No;
        ui->actionOpen->trigger();
        QCOMPARE(prompts(), int(asks));
    }

    // Every control of the property panel that changes the label brings the
    // save question at Exit; one that changes nothing does not.
    void panelChangesAskToSave_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kPanelChanges)); ++i) {
            const PanelChange &c = kPanelChanges[i];
            // Row names join the control, the field's name and the value.
            QTest::addRow("%s %s %s", c.control, qPrintable(LabelBlockCheck::recordName(c.field)), c.value) << i;
        }
    }
    void panelChangesAskToSave()
    {
        QFETCH(int, row);
        const PanelChange &change = kPanelChanges[row];
        openLabelWithFields();
        showField(change.field);
        QVERIFY(!window->isModified());
        QWidget *control = ui->frame->findChild<QWidget *>(change.control);
        QVERIFY(control);
        QVERIFY2(control->isEnabled(), change.control);
        const QString value = QString::fromLatin1(change.value);
        if (auto *list = qobject_cast<QComboBox *>(control)) {
            // An empty value picks the next entry, wrapping to 0 at the end.
            const int index = value.isEmpty() ? (list->currentIndex() + 1) % list->count() : list->findText(value);
            QVERIFY2(index >= 0, change.value);
            list->setCurrentIndex(index);
        } else if (auto *fonts = qobject_cast<QListWidget *>(control)) {
            const QList<QListWidgetItem *> found = fonts->findItems(value, Qt::MatchExactly);
            QCOMPARE(found.size(), 1);
            fonts->setCurrentItem(found.first());
        } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
            // Focus, select all, type and Return, as a user replacing the text would.
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, value);
            QTest::keyClick(edit, Qt::Key_Return);
            QCOMPARE(edit->text(), value);
        } else if (auto *button = qobject_cast<QPushButton *>(control)) {
            // The only button in the panel is the QR one; its dialog gets cell width index 5.
            onModal([](QWidget *dialog) {
                dialog->findChild<QComboBox *>("cellWidthCombox")->setCurrentIndex(5);
                dialog->close();
            });
            button->click();
        }
        // No warning: every value in the table is accepted.
        QVERIFY(warningTexts().isEmpty());
        // Cancel stops Exit when it asks, so the window stays visible exactly when the question
        // came.
        answer = QMessageBox::Cancel;
        ui->actionExit->trigger();
        QCOMPARE(prompts(), int(change.asks));
        QCOMPARE(window->isVisible(), change.asks);
    }
    // The table above leaves no control of the panel out.
    void panelTableHoldsEveryControl()
    {
        QStringList controls;
        for (QWidget *w : ui->frame->findChildren<QWidget *>()) {
            // QAbstractButton covers the push button and any check or radio button.
            const bool input = qobject_cast<QComboBox *>(w) || qobject_cast<QLineEdit *>(w)
                || qobject_cast<QAbstractButton *>(w) || qobject_cast<QListWidget *>(w);
            // The font style list is hidden and bound to nothing.
            if (input && w->isVisibleTo(window.get()))
                controls << w->objectName();
        }
        controls.sort();
        QStringList tabled;
        for (const PanelChange &c : kPanelChanges)
            tabled << QString::fromLatin1(c.control);
        // A control listed for several fields is counted once.
        tabled.removeDuplicates();
        tabled.sort();
        QCOMPARE(tabled, controls);
    }

    // Each control of the QR dialog that changes the block brings the save
    // question; the label starts with fourteen text rows, so every row counts.
    void everyQrControlAsksToSave()
    {
        place(ui->actionTrace_image, QPoint(40, 40));
        onModal([](QWidget *dialog) {
            auto *qr = qobject_cast<QRCodeSetDialog *>(dialog);
            // Every row gets type 1 and its own text, so a change in any row changes the block.
            for (int r = 0; r < QRCodeSetDialog::RowCount; ++r) {
                qr->typeCombo(r)->setCurrentIndex(1);
                qr->textEdit(r)->setText(QStringLiteral("r%1").arg(r));
            }
            dialog->close();
        });
        ui->QRCodeConfigBtn->click();
        saveAnswer = dir->filePath("qr.qlx");
        // Saved, so each control is compared against a saved label.
        ui->actionSave->trigger();
        QVERIFY(!window->isModified());

        QStringList controls;
        for (QWidget *w : window->qrDialog()->findChildren<QWidget *>()) {
            if (qobject_cast<QComboBox *>(w) || qobject_cast<QLineEdit *>(w))
                controls << w->objectName();
        }
        // Two controls per row, a type list and a text, plus six others.
        QCOMPARE(controls.size(), 2 * QRCodeSetDialog::RowCount + 6);
        for (const QString &name : controls) {
            messages.clear();
            onModal([name](QWidget *dialog) {
                QWidget *control = dialog->findChild<QWidget *>(name);
                // A list moves to its next entry and a text gets an 'x', which is a change either
                // way.
                if (auto *list = qobject_cast<QComboBox *>(control))
                    list->setCurrentIndex((list->currentIndex() + 1) % list->count());
                else if (auto *edit = qobject_cast<QLineEdit *>(control))
                    edit->setText(edit->text() + 'x');
                dialog->close();
            });
            ui->QRCodeConfigBtn->click();
            // Cancel keeps the window open, so the loop can go on.
            answer = QMessageBox::Cancel;
            ui->actionExit->trigger();
            QVERIFY2(prompts() == 1, qPrintable(name));
            QVERIFY2(window->isVisible(), qPrintable(name));
            // Back to the label as saved.
            answer = QMessageBox::No;
            openAnswer = saveAnswer;
            // Reopening the saved file undoes the change before the next control.
            ui->actionOpen->trigger();
            QVERIFY2(!window->isModified(), qPrintable(name));
        }
    }

    // A data field dragged past an edge stays on the label, held at that edge;
    // the boxes show where it is, and the label saves.
    void dragPastEachEdge_data()
    {
        QTest::addColumn<QPoint>("by");
        QTest::newRow("left") << QPoint(-400, 0);
        QTest::newRow("top") << QPoint(0, -400);
        QTest::newRow("right") << QPoint(600, 0);
        QTest::newRow("bottom") << QPoint(0, 600);
        // (-235, -192) takes the field from (200, 150) to (-35, -42), held at (0, 0).
        QTest::newRow("top-left corner") << QPoint(-235, -192);
        // The field goes to (1100, 1050) and is held at (320, 288).
        QTest::newRow("bottom-right corner") << QPoint(900, 900);
        // (240, 180) lies inside, so the field stays there.
        QTest::newRow("inside") << QPoint(40, 30);
    }
    void dragPastEachEdge()
    {
        QFETCH(QPoint, by);
        place(ui->actionWeight, QPoint(200, 150));
        ZQGraphicsScene *scene = window->labelScene();
        const QPoint farthest = scene->farthestFieldPosition(PartWeight);
        QCOMPARE(farthest, QPoint(448 - 128, 320 - 32)); // 8 characters of 16 dots, one 32-dot line
        // Grabbed 10 dots inside the field's corner.
        drag(QPoint(210, 160), by);
        const QPoint expected(qBound(0, 200 + by.x(), farthest.x()), qBound(0, 150 + by.y(), farthest.y()));
        QCOMPARE(QPoint(record(PartWeight).x, record(PartWeight).y), expected);
        QCOMPARE(scene->componentItem(PartWeight)->pos(), QPointF(expected));
        QCOMPARE(ui->LeftPosEdit->text().toDouble(), expected.x() / 8.0);
        QCOMPARE(ui->TopPosEdit->text().toDouble(), expected.y() / 8.0);

        // Held at the edge, it follows the pointer again once the pointer is back.
        drag(QPoint(expected.x() + 10, expected.y() + 10), QPoint(-by.x() / 100, -by.y() / 100));
        QCOMPARE(QPoint(record(PartWeight).x, record(PartWeight).y),
            QPoint(qBound(0, expected.x() - by.x() / 100, farthest.x()),
                qBound(0, expected.y() - by.y() / 100, farthest.y())));

        // A valid position typed next is taken with no message.
        ui->LeftPosEdit->setText("3");
        // Both signals, as Return and leaving the box give them; 3 mm is 24 dots.
        emit ui->LeftPosEdit->returnPressed();
        emit ui->LeftPosEdit->editingFinished();
        QCOMPARE(int(record(PartWeight).x), 24);
        saveAnswer = dir->filePath("dragged.scr");
        ui->actionSave->trigger();
        QVERIFY(messages.isEmpty());
        QVERIFY(QFile::exists(saveAnswer));
    }

    // A resize that leaves data fields off the label moves them onto it and
    // says which, then and there; the label saves as it shows.
    void resizeWithFieldsOutside_data()
    {
        QTest::addColumn<int>("barcodeSize"); // height index: 0 = 71 dots, 6 = 142
        QTest::addColumn<int>("barcodeY");    // afterwards, on the 120-dot label
        QTest::addColumn<QString>("said");
        // 120 - 71 = 49: the barcode rests on the bottom edge.
        QTest::newRow("both fit") << 0 << 120 - 71
                                  << "These data fields lay outside the 56 x 15 mm label and were moved onto it: "
                                     "BarCode, Weight.";
        // 142 dots is taller than the 120-dot label, so the barcode goes to the top and the
        // message says so.
        QTest::newRow("barcode taller than the label")
            << 6 << 0
            << "These data fields lay outside the 56 x 15 mm label and were moved onto it: BarCode (larger than the "
               "label), Weight.";
    }
    void resizeWithFieldsOutside()
    {
        QFETCH(int, barcodeSize);
        QFETCH(int, barcodeY);
        QFETCH(QString, said);
        // 56 x 60 mm, 480 dots high, so fields can be placed low on the label.
        answerSizeDialog("56", "60");
        ui->actionResize->trigger();
        // Scrolled to the top, so the clicks land where they are given.
        ui->scrollArea->verticalScrollBar()->setValue(0);
        place(ui->actionBarcode, QPoint(8, 8));
        // x 1 mm = 8 dots and y 258 dots, which lies below the 120-dot label made later.
        window->labelScene()->moveComponentItem(PartBarCode, 1, 258 / 8.0);
        // The font index chooses the barcode's height.
        record(PartBarCode).font = int16_t(barcodeSize);
        place(ui->actionWeight, QPoint(300, 40));
        // 300 and 400 dots, off the smaller label.
        window->labelScene()->moveComponentItem(PartWeight, 300 / 8.0, 400 / 8.0);
        place(ui->actionName, QPoint(16, 16)); // on the smaller label too: stays
        showField(PartWeight);
        messages.clear();

        answerSizeDialog("56", "15");
        ui->actionResize->trigger();
        QCOMPARE(window->labelHeight(), 15);
        QCOMPARE(warningTexts(), QStringList({said}));
        QCOMPARE(messages[0].kind, Prompt::Information);
        QCOMPARE(QPoint(record(PartBarCode).x, record(PartBarCode).y), QPoint(8, barcodeY));
        // 88 = 120 - 32: the weight sits on the bottom edge with its x kept.
        QCOMPARE(QPoint(record(PartWeight).x, record(PartWeight).y), QPoint(300, 120 - 32));
        QCOMPARE(QPoint(record(PartName).x, record(PartName).y), QPoint(16, 16));
        QCOMPARE(window->labelScene()->componentItem(PartWeight)->pos(), QPointF(300, 88));
        // The panel shows where the field stands now: leaving its box moves nothing back.
        QCOMPARE(ui->TopPosEdit->text().toDouble(), 11.0);
        // 11 mm is the 88 dots the move gave, so finishing the box writes the same value.
        emit ui->TopPosEdit->editingFinished();
        QCOMPARE(int(record(PartWeight).y), 88);

        // Nothing is out of range at the save.
        messages.clear();
        saveAnswer = dir->filePath("resized.scr");
        ui->actionSave->trigger();
        QVERIFY(messages.isEmpty());
        QVERIFY(QFile::exists(saveAnswer));

        // A larger label moves nothing and says nothing.
        answerSizeDialog("56", "40");
        ui->actionResize->trigger();
        QVERIFY(messages.isEmpty());
        QCOMPARE(int(record(PartWeight).y), 88);
    }

    // ---- the QR field follows the QR dialog ----

    void qrFieldLaidOutWhenTheDialogCloses()
    {
        place(ui->actionTrace_image, QPoint(40, 40));
        QVERIFY(record(PartTraceImage).placed);
        QGraphicsItem *field = window->labelScene()->componentItem(PartTraceImage);
        // The size before the QR dialog, to see that the field is laid out again.
        const QSizeF small = field->boundingRect().size();
        onModal([](QWidget *dialog) {
            // Index 4 gives cell width 4.
            dialog->findChild<QComboBox *>("cellWidthCombox")->setCurrentIndex(4);
            dialog->close();
        });
        ui->QRCodeConfigBtn->click();
        QCOMPARE(int(theQrBlock.cellWidth), 4);
        const int chars = record(PartTraceImage).chars;
        const int rows = record(PartTraceImage).rows;
        // chars and rows follow DataFieldLayout's steps for cell width 4.
        QCOMPARE(chars, DataFieldLayout::qrCharsStep(4));
        QCOMPARE(rows, DataFieldLayout::qrRowsStep(4));
        const QSizeF shown = field->boundingRect().size();
        QVERIFY(shown != small);

        // The file, and the label that comes back from it, hold the same field.
        saveAnswer = dir->filePath("qr.qlx");
        ui->actionSave->trigger();
        answerSizeDialog("40", "30");
        ui->actionNew->trigger();
        openAnswer = saveAnswer;
        ui->actionOpen->trigger();
        QCOMPARE(int(record(PartTraceImage).chars), chars);
        QCOMPARE(int(record(PartTraceImage).rows), rows);
        QCOMPARE(window->labelScene()->componentItem(PartTraceImage)->boundingRect().size(), shown);
        // The New after the save and the open of the saved file asked nothing.
        QCOMPARE(prompts(), 0);
    }

    // ---- a file whose parts disagree on the size ----

    // Neither size is taken: the manager would send the one, the editor show
    // the other. Both refuse the file, naming both.
    void blockOfAnotherSizeIsRefused()
    {
        DownLabelComponent huge = {};
        huge.kind = 6;
        // 32760 x 32760 dots.
        huge.width = 32760;
        huge.height = 32760;
        // The block's raw bytes in base64, as the data attribute holds them.
        const QByteArray data = QByteArray(reinterpret_cast<const char *>(&huge), sizeof huge).toBase64();
        openAnswer = dir->filePath("mismatch.qlx");
        writeFile(openAnswer, "<Labels><Label LabelWidth=\"30\" LabelHeight=\"15\"><Components>"
                              "<Component VerType=\"19524\" data=\"" + data + "\"/></Components></Label></Labels>");
        const int width = window->labelWidth();
        const DownLabelComponent before = theLabelBlock;
        ui->actionOpen->trigger();
        QCOMPARE(messages.size(), 1);
        // 30 x 15 mm is 240 x 120 dots.
        QVERIFY2(messages[0].text.contains("the <Label> element says 30 x 15 mm (240 x 120 dots), its label block "
                                           "(<Component>) says 32760 x 32760 dots"),
            qPrintable(messages[0].text));
        QCOMPARE(window->labelWidth(), width);
        QVERIFY(std::memcmp(&before, &theLabelBlock, sizeof before) == 0);
    }

    // ---- a scale font the panel does not offer a field ----

    void fontNotOfferedIsSaidOnceAtOpen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("nameFont");
        QTest::addColumn<int>("bottomFont");
        QTest::addColumn<QString>("said");
        QTest::newRow("qlx, the name") << "font.qlx" << 3 << 0 << "Name (\"24x72 Number Font\")";
        QTest::newRow("scr, the name") << "font.scr" << 3 << 0 << "Name (\"24x72 Number Font\")";
        QTest::newRow("qlx, two fields") << "fonts.qlx" << 17 << 3
                                         << "Name (\"64x192 Font\"), Bottom (\"24x72 Number Font\")";
        // Fonts 6 and 0 are both offered, so nothing is said.
        QTest::newRow("qlx, fonts offered") << "offered.qlx" << 6 << 0 << QString();
    }
    void fontNotOfferedIsSaidOnceAtOpen()
    {
        QFETCH(QString, name);
        QFETCH(int, nameFont);
        QFETCH(int, bottomFont);
        QFETCH(QString, said);
        DownLabelComponent block = {};
        block.kind = 6;
        block.width = 240;
        block.height = 120;
        block.parts[PartBarCode].chars = 233;
        block.parts[PartBarCode].rows = 110;
        // Name at (8, 8) and Bottom at (8, 60), each placed, with four characters on one row.
        for (int n : {int(PartName), int(PartBottom)}) {
            TPart &part = block.parts[n];
            part.placed = 1;
            part.x = 8;
            part.y = int16_t(n == PartName ? 8 : 60);
            part.chars = 4;
            part.rows = 1;
            part.flags = 1;
            part.font = int16_t(n == PartName ? nameFont : bottomFont);
        }
        const QByteArray picture(240 * 120 / 8, '\0');
        openAnswer = dir->filePath(name);
        // The .scr goes through BinaryLabelFile; the .qlx is written by hand with the picture and
        // the block in base64.
        if (name.endsWith(".scr"))
            writeFile(openAnswer, BinaryLabelFile::encode(block, picture, defaultQrBlock()));
        else
            writeFile(openAnswer, "<Labels><Label LabelWidth=\"30\" LabelHeight=\"15\" backgroundPic=\""
                    + picture.toBase64() + "\"><Components><Component VerType=\"19524\" data=\""
                    + QByteArray(reinterpret_cast<const char *>(&block), sizeof block).toBase64()
                    + "\"/></Components></Label></Labels>");
        messages.clear();
        ui->actionOpen->trigger();
        QCOMPARE(window->fileName(), openAnswer);
        // Once, before anything else, naming the file, each field and its font.
        QCOMPARE(warningTexts(),
            said.isEmpty() ? QStringList()
                           : QStringList{QString("The file %1 gives fields a scale font their font list does not "
                                                 "offer them: %2. The label keeps the font; the list shows no font "
                                                 "for such a field until another is chosen.")
                                             .arg(QDir::toNativeSeparators(openAnswer), said)});
        // Kept: shown as no row, and no word when the field is shown again.
        messages.clear();
        for (int n : {int(PartBottom), int(PartName)}) {
            ui->PropertyNameList->setCurrentIndex(ui->PropertyNameList->findData(n));
            const int font = n == PartName ? nameFont : bottomFont;
            QCOMPARE(int(theLabelBlock.parts[n].font), font);
            // Rows 0 and 6 are offered fonts and are shown; any other font shows no row.
            QCOMPARE(ui->fontsListWidget->currentRow(), font == 0 || font == 6 ? font : -1);
        }
        QCOMPARE(messages.size(), 0);
        // Another font the field is not offered is refused once; one it is offered is taken.
        ui->fontsListWidget->setCurrentRow(nameFont == 3 ? 17 : 3);
        QCOMPARE(warningTexts(), QStringList{"Valid Font"});
        QCOMPARE(int(theLabelBlock.parts[PartName].font), nameFont);
        // Row 1 is taken with no further message.
        ui->fontsListWidget->setCurrentRow(1);
        QCOMPARE(int(theLabelBlock.parts[PartName].font), 1);
        QCOMPARE(warningTexts(), QStringList{"Valid Font"});
    }

    // ---- the panel follows the open label ----

    void panelAfterOpeningALabelWithoutFields()
    {
        // Saved with no fields, to load back later.
        saveAnswer = dir->filePath("empty.qlx");
        ui->actionSave->trigger();
        place(ui->actionName, QPoint(40, 40));
        QCOMPARE(window->currentPartName(), int(PartName));
        QVERIFY(ui->frame->isEnabled());
        window->setModified(false);
        // As at start, when a file named on the command line replaces the last one.
        QVERIFY(window->loadXmlLabelFile(saveAnswer));
        QVERIFY(listed().isEmpty());
        QCOMPARE(window->currentPartName(), int(MainWindow::kNoPart));
        QVERIFY(!ui->frame->isEnabled());
        QVERIFY(!ui->LeftPosEdit->isEnabled());
        QVERIFY(!ui->WidthEdit->isEnabled());
        QVERIFY(!window->isModified());
    }
};

// QTEST_MAIN makes the application and runs each private slot, calling init() before and cleanup()
// after every test.
QTEST_MAIN(TestLabelCommands)
#include "tst_labelcommands.moc"

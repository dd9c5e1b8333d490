// A value typed into a box of the property panel and not yet entered (no
// Return, the box still has the focus) when a command comes: every command
// that saves, asks about, replaces or sends the label takes it first, or
// stops with the box's refusal. Driven through the window against the emulator.
#include <QtTest>

#include <QAction>
#include <QScopeGuard>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <memory>

#include "BoundedPaste.h"
#include "EditorSettings.h"
#include "LabelFrames.h"
#include "LabelRecords.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "Prompt.h"
#include "ScaleSim.h"
#include "SettingsFile.h"
#include "SimScale.h"
#include "TestFiles.h"
#include "Ui_MainWindow.h"
#include "XmlLabelFile.h"
#include "ZQLabelGraphicsView.h"
#include "ZQNewDialog.h"

namespace {

// The only scale the emulator serves in this file; every command that reaches a scale is pointed
// at it through the Communication Config dialog.
const QString kScale = QStringLiteral("127.0.0.2");
// Counted exactly in commandsTakeTheTypedValue: rows marked asks must show it once, and all other
// rows, refused ones included, never.
const QString kSavePrompt = QStringLiteral("Do you want to save the current file?");

// The record value a box edits: Left and Top of the name (in dots), the
// characters of the unit price (the scale gets these with the price field).
int boxValue(const DownLabelComponent &block, const QString &box)
{
    // Left and Top read the name's x and y. Every other box name falls through to the unit price's
    // character count, which is what WidthEdit edits. Typing 4 into Left(mm) is expected to store
    // 32 here, so millimetres reach the record as 8 dots each.
    if (box == QLatin1String("LeftPosEdit"))
        return block.parts[PartName].x;
    if (box == QLatin1String("TopPosEdit"))
        return block.parts[PartName].y;
    return block.parts[PartUnitPrice].chars;
}

int fieldOfBox(const QString &box)
{
    // Picks the field the property panel must show before typing. WidthEdit belongs to the unit
    // price and the position boxes to the name, which matches boxValue's mapping.
    return box == QLatin1String("WidthEdit") ? PartUnitPrice : PartName;
}

} // namespace

class TestEditorTypedValues : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Created once in initTestCase and shared by every row. commandsTakeTheTypedValue gives label
    // 6 a blank header at each row's start, so no row inherits another row's scale label.
    std::unique_ptr<ScaleSim> sim;

    // What the scale holds of label D0, as the header frame carried it.
    DownLabelComponent scaleLabel() const
    {
        // Label 6 is the one each row seeds, so this compares against what the row's own commands
        // sent.
        const QByteArray bytes = sim->scale(kScale)->labelBytes(6);
        DownLabelComponent block{};
        // Anything shorter than one 256-byte header frame leaves the block value-initialised, so a
        // label with no header compares with all fields zero.
        if (bytes.size() >= 256)
            LabelFrames::headerToLabelBlock(reinterpret_cast<const uint8_t *>(bytes.constData()), block);
        return block;
    }
    static DownLabelComponent fileLabel(const QString &path)
    {
        // Keeps only the record block of the saved file, so the comparisons ignore everything else
        // the file holds.
        return XmlLabelFile::read(path).block;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        sim = std::make_unique<ScaleSim>(dir.filePath("sim"));
        QVERIFY(sim->addTcpScale(kScale, 0));
        // Points the link code at the emulator's port through the environment. It is set before
        // any window starts a transfer.
        qputenv("ZQSCALE_TCP_PORT", QByteArray::number(sim->port()));
    }
    void cleanupTestCase()
    {
        sim.reset();
    }

    void boxesRefuseALongerPaste_data()
    {
        QTest::addColumn<bool>("newDialog");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("length");
        const struct
        {
            bool newDialog;
            const char *edit;
            const char *box;
        } rows[] = {{false, "LeftPosEdit", "Left(mm)"}, {false, "TopPosEdit", "Top(mm)"}, {false, "WidthEdit", "Row"},
            {true, "WidthEdit", "Label Width"}, {true, "HightEdit", "Label Hight"}};
        for (const auto &row : rows) {
            const char *where = row.newDialog ? "new label" : "panel";
            // 32767 is the bound the rule is checked against. Each box gets one row at exactly
            // that length, which must be taken silently, and one row a character past it, which
            // must be refused with a message.
            QTest::addRow("%s %s, at the bound", where, row.edit) << row.newDialog << row.edit << row.box << 32767;
            QTest::addRow("%s %s, one past", where, row.edit) << row.newDialog << row.edit << row.box << 32768;
        }
    }
    // The number boxes are under the length rule: a paste past the line
    // edit's own maximum is refused whole, naming the box, never cut.
    void boxesRefuseALongerPaste()
    {
        QFETCH(bool, newDialog);
        QFETCH(QString, edit);
        QFETCH(QString, box);
        QFETCH(int, length);
        QTemporaryDir files;
        QVERIFY(files.isValid());
        SettingsFile settings(files.filePath("SYSTEM.CFG"));
        appSettings = &settings;
        QStringList shown;
        Prompt::setMessageHandler([&shown](Prompt::Kind, const QString &, const QString &text,
                                      QMessageBox::StandardButtons) {
            shown << text;
            return QMessageBox::Ok;
        });
        // Runs on every exit, including a failed QVERIFY, so a later row never sees this row's
        // prompt handler or settings file.
        const auto restore = qScopeGuard([] {
            Prompt::setMessageHandler({});
            appSettings = nullptr;
        });
        // An empty record, so no field from an earlier row shows in the panel or the new-label
        // dialog.
        theLabelBlock = DownLabelComponent{};
        std::unique_ptr<QWidget> window;
        if (newDialog)
            window = std::make_unique<ZQNewDialog>();
        else
            window = std::make_unique<MainWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto *line = window->findChild<QLineEdit *>(edit);
        QVERIFY(line);
        // Enabled explicitly so the paste rule is exercised whatever state the empty label leaves
        // the box in.
        line->setEnabled(true);
        // Asks BoundedPaste whether the box ends up holding what the length rule prescribes for a
        // paste of length characters, with 32767 as the maximum.
        QVERIFY(BoundedPaste::holdsWhatTheRuleSays(line, length, 32767));
        QStringList expected;
        if (length > 32767)
            expected << box + QStringLiteral(" holds at most 32767 characters: a text of 32768 characters was not "
                                             "taken, and it keeps what it held.");
        // Waits, since the message may come after the paste returns. At the bound the list must
        // stay empty; one past, it must hold exactly one refusal naming the box.
        QTRY_COMPARE(shown, expected);
        line->setText(QStringLiteral("12"));
    }

    void commandsTakeTheTypedValue_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("entered"); // the record's value after it; -1: refused
        QTest::addColumn<QString>("target"); // where it must arrive: "file", "as", "scale"
        QTest::addColumn<bool>("asks");       // the save question comes
        const struct
        {
            const char *name;
            const char *target;
            bool asks;
        } commands[] = {
            {"save", "file", false}, {"save as", "as", false}, {"close", "file", true}, {"new", "file", true},
            {"open", "file", true}, {"upload", "file", true}, {"download", "scale", false},
        };
        // Each box has a value that enters and a text it refuses. For example, 4 mm typed into
        // Left or Top becomes 32 dots, and 5 characters for the unit price stays 5.
        const struct
        {
            const char *box;
            const char *typed;
            int entered;
            const char *refused;
        } boxes[] = {
            {"LeftPosEdit", "4", 32, "4.06"},
            {"TopPosEdit", "4", 32, "abc"},
            {"WidthEdit", "5", 5, "11"},
        };
        // refusedBox cycles 0, 1, 2, 0 and so on, spreading the seven refusal rows over the three
        // boxes: save gets LeftPosEdit, save as gets TopPosEdit, close gets WidthEdit, new gets
        // LeftPosEdit again.
        int refusedBox = 0;
        for (const auto &command : commands) {
            for (const auto &box : boxes)
                QTest::addRow("%s after %s", command.name, box.box)
                    << command.name << box.box << box.typed << box.entered << command.target << command.asks;
            // A refusal stops the command: nothing saved, asked or sent.
            const auto &refused = boxes[refusedBox++ % 3];
            // asks is false here because the refusal must stop the command before the save
            // question could come.
            QTest::addRow("%s after %s refused", command.name, refused.box)
                << command.name << refused.box << refused.refused << -1 << command.target << false;
        }
    }
    void commandsTakeTheTypedValue()
    {
        QFETCH(QString, command);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, entered);
        QFETCH(QString, target);
        QFETCH(bool, asks);

        // A window of its own: no last label file reopened, no file of a row before.
        QTemporaryDir files;
        QVERIFY(files.isValid());
        SettingsFile settings(files.filePath("SYSTEM.CFG"));
        appSettings = &settings;
        const auto restore = qScopeGuard([] {
            Prompt::setMessageHandler({});
            Prompt::setFileHandler({});
            appSettings = nullptr;
        });
        theLabelBlock = DownLabelComponent{};
        auto window = std::make_unique<MainWindow>();
        Ui_MainWindow *ui = window->form();
        QWidget *viewport = window->labelView()->viewport();
        window->show();
        // Made active so the edit box can take the focus; the typed value stays unentered only
        // while that box keeps it.
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));

        const QString file = files.filePath("label.qlx");
        const QString as = files.filePath("as.qlx");
        QStringList messages;
        Prompt::setMessageHandler([&messages](Prompt::Kind, const QString &, const QString &text,
                                      QMessageBox::StandardButtons) {
            messages << text;
            return QMessageBox::Ok;
        });
        // The answer to every save-file prompt. It starts as label.qlx for the first save and is
        // switched to as.qlx only for the save-as row. Any other file prompt, such as open's, gets
        // an empty answer.
        QString saveAnswer = file;
        Prompt::setFileHandler([&saveAnswer](Prompt::FileKind kind, const QString &, const QString &,
                                   const QString &) { return kind == Prompt::SaveFile ? saveAnswer : QString(); });
        // The new-label size dialog is cancelled, so new ends after its save question. For upload
        // the Communication Config dialog is cancelled, so upload stops once the save is done. For
        // download it is pointed at kScale.
        ModalDriver driver([&command](QDialog *modal) {
            if (auto *size = qobject_cast<ZQNewDialog *>(modal)) {
                size->form()->NewCancelBtn->click();
            } else if (modal->objectName() == QLatin1String("ZQCommunicationConfig")) {
                if (command == QLatin1String("upload")) {
                    modal->findChild<QPushButton *>("CancelBtn")->click();
                    return;
                }
                modal->findChild<QRadioButton *>("radioButtonIP")->click();
                modal->findChild<QLineEdit *>("lineEditIPAddress")->setText(kScale);
                modal->findChild<QPushButton *>("OKBtn")->click();
            }
        });

        // The name and the unit price on the label, saved: nothing to ask about yet.
        ui->tabWidget->setCurrentIndex(1);
        ui->actionName->trigger();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(8, 96));
        ui->actionUint_Price->trigger();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(8, 200));
        // The first save goes to label.qlx through the file handler and leaves the window
        // unmodified, so any later save question comes only from the typed value.
        ui->actionSave->trigger();
        QCOMPARE(window->fileName(), file);
        QVERIFY(!window->isModified());
        const QByteArray fileBefore = readAll(file);
        // Gives the scale a blank header for label 6, so scaleBefore has a known starting state.
        sim->scale(kScale)->setLabel(6, QByteArray(256, '\0'), QByteArray());
        const DownLabelComponent scaleBefore = scaleLabel();
        const int stored = boxValue(theLabelBlock, box);
        // The typed value must differ from the stored one; otherwise a command that ignored the
        // box would still pass.
        QVERIFY(stored != entered);

        // Typed and left in the box, as a user does before choosing a command.
        const int field = fieldOfBox(box);
        // Selected by item data so the panel's boxes edit the field that boxValue reads.
        ui->PropertyNameList->setCurrentIndex(ui->PropertyNameList->findData(field));
        QCOMPARE(window->currentPartName(), field);
        auto *edit = window->findChild<QLineEdit *>(box);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        // Selecting all makes the keys replace the box's text instead of appending to it.
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed);
        // Cleared so only messages caused by the command are counted.
        messages.clear();

        if (command == QLatin1String("save")) {
            ui->actionSave->trigger();
        } else if (command == QLatin1String("save as")) {
            // Set only now, so the setup save above still went to label.qlx.
            saveAnswer = as;
            ui->actionSave_as->trigger();
        } else if (command == QLatin1String("close")) {
            // Closing the window is the close command; its save question must come, and the value
            // must be taken before it.
            window->close();
        } else if (command == QLatin1String("new")) {
            ui->actionNew->trigger();
        } else if (command == QLatin1String("open")) {
            ui->actionOpen->trigger();
        } else if (command == QLatin1String("upload")) {
            ui->actionUpload_label->trigger();
        } else {
            ui->actionDownload_label->trigger();
        }
        QVERIFY(!driver.timedOut());

        QCOMPARE(messages.count(kSavePrompt), asks ? 1 : 0);
        if (entered < 0) {
            // Said once, and the command went no further.
            QCOMPARE(messages.size(), 1);
            QVERIFY(window->isVisible());
            // A refusal leaves every copy as it was: the record, the saved file, the absent
            // save-as file and the scale's label.
            QCOMPARE(boxValue(theLabelBlock, box), stored);
            QCOMPARE(readAll(file), fileBefore);
            QVERIFY(!QFile::exists(as));
            QCOMPARE(boxValue(scaleLabel(), box), boxValue(scaleBefore, box));
            return;
        }
        QCOMPARE(boxValue(theLabelBlock, box), entered);
        // Download must carry the value to the scale and leave the saved file untouched.
        if (target == QLatin1String("scale")) {
            QCOMPARE(boxValue(scaleLabel(), box), entered);
            QCOMPARE(readAll(file), fileBefore);
        } else {
            // Every file command must write the value to its file, with the save question answered
            // Ok by the handler, and must leave the scale's label as it was.
            QCOMPARE(boxValue(fileLabel(target == QLatin1String("as") ? as : file), box), entered);
            QCOMPARE(boxValue(scaleLabel(), box), boxValue(scaleBefore, box));
        }
    }
};

QTEST_MAIN(TestEditorTypedValues)
#include "tst_editortypedvalues.moc"

/*
 * Checks that each dialog of the manager works from the keyboard and bounds pasted text, building
 * every dialog fresh from a factory stored in a data row. defaultButtonAndEscape asks DialogKeys
 * for faults about the expected default button and about Escape, then fails with all of them at
 * once. pasteRefusedWhole checks the TextLengthGuard bound and box name on each line edit, pastes
 * through BoundedPaste, and compares the messages PromptAnswers records. initTestCase points the
 * program directory and the global appConfig at a temporary folder and answers prompts with Ok;
 * cleanupTestCase undoes this in reverse order.
 */
#include <QDialog>
#include <QLineEdit>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include "BoundedPaste.h"
#include "DialogKeys.h"
#include "InputFileNameDlg.h"
#include "LoginDialog.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "PromptAnswers.h"
#include "SaleDetailQueryDialog.h"
#include "Scalefunsetting.h"
#include "SetpwdDialog.h"
#include "TextLengthGuard.h"
#include "TransferDialogForm.h"
#include "ZQAboutDialog.h"
#include "ZQCashier_passwordDialog.h"
#include "ZQCommunicationConfig.h"
#include "ZQConfig.h"
#include "ZQDownloadDataSelectDlg.h"
#include "preferencesDialog.h"

using Factory = std::function<QDialog *()>;
// Registers the factory type so QTest data rows can carry it as a column value.
Q_DECLARE_METATYPE(Factory)

namespace {
// The transfer dialogs of both programs share this form; the job they run
// is not needed to see which button Return presses.
class TransferFormDialog : public QDialog
{
public:
    // setupUi on a plain QDialog gives the form's widgets and button roles without the dialog
    // class that runs a job.
    TransferFormDialog() { form.setupUi(this); }
    TransferDialogForm form;
};
} // namespace

// Every dialog of the manager answers the keyboard: Return presses its one
// default button, Escape leaves it as its Cancel or Close does; its text
// boxes keep their length bound.
class TestDialogKeys : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;
    // Owned here while the global appConfig points at it; cleanupTestCase nulls the global before
    // resetting this, so the global never points at a freed config.
    std::unique_ptr<ZQConfig> m_config;

private slots:
    void initTestCase()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        ProgramDir::setPath(m_dir->path());
        m_config = std::make_unique<ZQConfig>(m_dir->filePath(QStringLiteral("SYSTEM.CFG")));
        appConfig = m_config.get();
        // Every message box is answered Ok at once instead of being shown, so a dialog that
        // prompts on construction or on a key press cannot block the test.
        Prompt::setMessageHandler([](Prompt::Kind, const QString &, const QString &, QMessageBox::StandardButtons) {
            return QMessageBox::Ok;
        });
    }
    void cleanupTestCase()
    {
        Prompt::setMessageHandler({});
        appConfig = nullptr;
        m_config.reset();
        ProgramDir::setPath(QString());
    }

    void defaultButtonAndEscape_data()
    {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<QString>("enter");
        // Each row pairs a factory with the object name of the button Return must press; the
        // factory makes a new dialog for every run.
        QTest::newRow("about") << Factory([] { return new ZQAboutDialog; }) << "OKBtn";
        QTest::newRow("login") << Factory([] { return new LoginDialog; }) << "pushButton";
        QTest::newRow("system password") << Factory([] { return new SetpwdDialog; }) << "pushButton";
        QTest::newRow("link settings") << Factory([] { return new ZQCommunicationConfig; }) << "OKBtn";
        QTest::newRow("preferences") << Factory([] { return new preferencesDialog; }) << "btnOk";
        QTest::newRow("scale functions") << Factory([] { return new Scalefunsetting; }) << "btnSave";
        QTest::newRow("download choice") << Factory([] { return new ZQDownloadDataSelectDlg; }) << "OKBtn";
        QTest::newRow("sale query") << Factory([] { return new SaleDetailQueryDialog; }) << "btn_query";
        QTest::newRow("cashier passwords") << Factory([] { return new ZQCashier_passwordDialog; }) << "pushButton";
        QTest::newRow("transfer") << Factory([] { return new TransferFormDialog; }) << "okBtn";
    }
    void defaultButtonAndEscape()
    {
        QFETCH(Factory, make);
        QFETCH(QString, enter);
        // The unique_ptr deletes the dialog even when a QVERIFY returns early.
        std::unique_ptr<QDialog> dialog(make());
        dialog->show();
        // Key checks need a shown, exposed window, or synthetic key events may not reach its
        // widgets.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto *meant = dialog->findChild<QPushButton *>(enter);
        QVERIFY(meant);
        // Faults from both checks go into one list, so a single failure message shows every
        // problem with the dialog.
        QStringList faults = DialogKeys::defaultFaults(dialog.get(), meant);
        faults << DialogKeys::escapeFaults(dialog.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Every free-text box of the manager's dialogs is under the one length
    // rule: a paste one past its bound is refused whole with a message naming
    // the box, one at the bound is taken; none is cut by the line edit's own
    // maximum.
    void pasteRefusedWhole_data()
    {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("bound");
        const Factory login([] { return new LoginDialog; });
        const Factory setPassword([] { return new SetpwdDialog; });
        const Factory query([] { return new SaleDetailQueryDialog; });
        const Factory preferences([] { return new preferencesDialog; });
        const Factory fileName([] { return new InputFileNameDlg; });
        // Each entry holds a reference to one of the local factories above; this is valid only
        // inside this function, where addRow copies the factory into the test data.
        const struct
        {
            const char *row;
            const Factory &make;
            const char *edit;
            const char *box;
        } rows[] = {
            {"login password", login, "lineEdit", "Password"},
            {"old password", setPassword, "oldlineEdit", "Old Password"},
            {"new password", setPassword, "newlineEdit", "new Password"},
            {"new password again", setPassword, "confirmlineEdit", "confirm Password"},
            {"query LF code from", query, "LE_LECodeBegin", "LFCode"},
            {"query LF code to", query, "LE_LFCodeEnd", "LFCode"},
            {"query scale IP", query, "LE_ScaleIP", "ScaleIP"},
            {"query PLU name", query, "LE_PluName", "PLU Name"},
            {"single-byte sample", preferences, "lineEdit", "Single-byte font(e.g.English)"},
            {"double-byte sample", preferences, "lineEdit_2", "Double-byte font\uFF08eg.Chinese\uFF09"},
            {"hotkey file name", fileName, "LE_FileName", "Please input file name"},
        };
        for (const auto &row : rows) {
            // Each box yields two rows: 32767 characters, which is at the bound, and 32768, one
            // past it; for example, "login password, one past" pastes 32768.
            QTest::addRow("%s, at the bound", row.row) << row.make << row.edit << row.box << 32767;
            QTest::addRow("%s, one past", row.row) << row.make << row.edit << row.box << 32768;
        }
    }
    void pasteRefusedWhole()
    {
        QFETCH(Factory, make);
        QFETCH(QString, edit);
        QFETCH(QString, box);
        QFETCH(int, bound);
        PromptAnswers answers;
        std::unique_ptr<QDialog> dialog(make());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto *line = dialog->findChild<QLineEdit *>(edit);
        QVERIFY(line);
        // Returns the guard attached to this line edit; a null result means the box is not under
        // the length rule.
        const TextLengthGuard *guard = TextLengthGuard::of(line);
        QVERIFY(guard);
        QCOMPARE(guard->most(), 32767);
        QCOMPARE(guard->box(), box);
        // Given a paste length and the bound of 32767, this is expected to report whether the box
        // ends up holding what the rule calls for: the whole paste when it fits, unchanged text
        // when it does not.
        QVERIFY(BoundedPaste::holdsWhatTheRuleSays(line, bound, 32767));
        const bool fits = bound <= 32767;
        if (fits) {
            // Lets any queued message be delivered before checking that a paste at the bound
            // produced none.
            QCoreApplication::processEvents();
            QVERIFY(answers.messages.isEmpty());
        } else {
            const QString said = TextLengthGuard::refusalText(box, 32767, bound);
            // QTRY waits while the refusal is delivered through the event loop; exactly one
            // message is expected for the one paste.
            QTRY_COMPARE(answers.messages.size(), 1);
            // Only the tail after the '|' separator is compared, so the check depends on the
            // refusal text alone.
            QVERIFY2(answers.messages.at(0).endsWith(QLatin1Char('|') + said), qPrintable(answers.messages.at(0)));
            // For the login box, for example, the text starts with "Password holds at most 32767
            // characters".
            QVERIFY(said.startsWith(box + QStringLiteral(" holds at most 32767 characters")));
        }
    }
};

QTEST_MAIN(TestDialogKeys)
#include "tst_dialogkeys.moc"

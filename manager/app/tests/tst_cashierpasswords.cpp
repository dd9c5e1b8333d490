/*
 * Tests the cashier password dialog against a sales database created fresh for each test in a
 * temporary directory. init seeds the first two cashier rows and replaces two hooks: the Prompt
 * message handler, which now records each shown text in m_shown and answers Ok, and the dialog's
 * job runner, which now records each job and reads row 1 as stored at that moment. Each test then
 * opens cell editors through openEditor, types or pastes, and clicks buttons. It checks the model,
 * the stored rows read through row(), the recorded messages and the recorded jobs. cleanup clears
 * the hooks and drops the default connection, so the next init starts from a new file.
 */
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRelationalTableModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "ProgramDir.h"
#include "Prompt.h"
#include "SalesDatabase.h"
#include "UserIDDelegate.h"
#include "ZQCashier_passwordDialog.h"

namespace {

// Twenty-six characters long, which is over the 20-character name bound the tests expect.
const QString kLongName = QStringLiteral("A cashier of 26 characters");

// Reads Name and Password of one venderInfo row through a second connection to the same file, so
// it sees only what was written to disk and not the model's pending edits. It returns an empty
// list if the file cannot be opened or the ID has no row.
QStringList row(int id)
{
    // A fresh connection, as the link worker's reader would see the file.
    QStringList out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "reader");
        // Takes the file name from the default connection without opening it; passing false keeps
        // a closed connection closed.
        db.setDatabaseName(QSqlDatabase::database(QSqlDatabase::defaultConnection, false).databaseName());
        if (db.open()) {
            QSqlQuery q(db);
            q.prepare("select Name, Password from venderInfo where ID=?");
            q.addBindValue(id);
            if (q.exec() && q.next())
                out << q.value(0).toString() << q.value(1).toString();
        }
    }
    QSqlDatabase::removeDatabase("reader");
    return out;
}

} // namespace

class TestCashierPasswords : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // A new directory for each test, so no test sees another's database file.
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        // Points the program directory at the temporary one, so SalesDatabase::init creates its
        // file there.
        ProgramDir::setPath(m_dir->path());
        QSqlDatabase db;
        QVERIFY(SalesDatabase::init(db));
        QSqlQuery q(db);
        // Gives row 1 a name and password and row 2 only a name, which is why later tests expect
        // Bert's password to be empty.
        QVERIFY(q.exec("update venderInfo set Name='Anna', Password='1234' where ID=1"));
        QVERIFY(q.exec("update venderInfo set Name='Bert' where ID=2"));
        m_shown.clear();
        // Answering Ok without showing a box keeps the tests from blocking, and the recorded texts
        // let them count and inspect each message.
        Prompt::setMessageHandler([this](Prompt::Kind, const QString &, const QString &text,
                                      QMessageBox::StandardButtons) {
            m_shown << text;
            return QMessageBox::Ok;
        });
        m_jobs.clear();
        // Replaces the real job, so a test can check both which job DownLoad starts and whether
        // row 1 was already saved when it started.
        ZQCashier_passwordDialog::setJobRunner([this](int job) {
            // What the job would read at the moment it starts.
            m_jobs << job;
            m_rowAtJob = row(1);
        });
    }
    void cleanup()
    {
        // Clearing the hooks keeps lambdas that capture this from outliving the test.
        Prompt::setMessageHandler({});
        ProgramDir::setPath(QString());
        ZQCashier_passwordDialog::setJobRunner({});
        // The default connection must be closed and removed, or the next init would reuse the file
        // of the old temporary directory.
        QSqlDatabase::database(QSqlDatabase::defaultConnection, false).close();
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    }

    void form()
    {
        ZQCashier_passwordDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Cashier password setting"));
        auto *view = dialog.findChild<QTableView *>("tableView");
        QVERIFY(view);
        // The freshly initialised database is expected to list eight cashier rows; column 0 holds
        // the ID and stays hidden.
        QCOMPARE(view->model()->rowCount(), 8);
        QVERIFY(view->isColumnHidden(0));
        QVERIFY(!view->isColumnHidden(1) && !view->isColumnHidden(2));
        QCOMPARE(view->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
        QCOMPARE(view->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Password"));
        QCOMPARE(view->horizontalHeader()->sectionResizeMode(1), QHeaderView::Stretch);
        QCOMPARE(dialog.findChild<QPushButton *>("pushButton")->text(), QStringLiteral("Save"));
        QCOMPARE(dialog.findChild<QPushButton *>("btnDownload")->text(), QStringLiteral("DownLoad"));
        QCOMPARE(dialog.findChild<QPushButton *>("pushButton_3")->text(), QStringLiteral("Close"));
    }

    // The editor keeps every key typed (behind the mask a refused key would
    // vanish unseen); a text that is no password of up to six digits is
    // refused whole with a message that does not show it, and the cell
    // keeps its password.
    void passwordEditor_data()
    {
        // typed is what the keys enter and kept is what the cell should hold afterwards. A row
        // where the two differ is one the editor must refuse.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("six digits") << "654321" << "654321";
        QTest::newRow("letters") << "12a3b4" << "1234";
        QTest::newRow("fewer digits") << "42" << "42";
        QTest::newRow("emptied") << "" << "";
    }
    void passwordEditor()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        ZQCashier_passwordDialog dialog;
        dialog.show();
        QLineEdit *editor = openEditor(dialog, 0, 2);
        QVERIFY(editor);
        QCOMPARE(editor->echoMode(), QLineEdit::Password);
        QCOMPARE(editor->text(), QStringLiteral("1234"));
        editor->selectAll();
        // After selectAll, Backspace empties the editor, so typed starts from nothing.
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, typed);
        // Every key stays in the editor, letters included, so the refusal can only come when the
        // text is committed.
        QCOMPARE(editor->text(), typed);
        QTest::keyClick(editor, Qt::Key_Return);
        // For example, in "letters" kept is "1234" and typed is "12a3b4", so the text is refused,
        // one message is expected and the cell keeps 1234.
        const bool refused = kept != typed;
        // The delegate commits, and says what it refused, on queued calls.
        if (refused) {
            QTRY_COMPARE(m_shown.size(), 1);
            QVERIFY(m_shown.at(0).contains("at most six digits"));
            QVERIFY(!m_shown.at(0).contains(typed));
        }
        // QTRY waits, because the commit arrives on a queued call.
        QTRY_COMPARE(dialog.model()->data(dialog.model()->index(0, 2)).toString(), kept);
        dialog.findChild<QPushButton *>("pushButton")->click();
        // Save writes the cell, so the file then holds kept, and the name is untouched.
        QCOMPARE(row(1), QStringList({"Anna", kept}));
        // Counts the messages over the whole test: 0 when accepted, 1 when refused. Save adds
        // none.
        QCOMPARE(m_shown.size(), int(refused));
    }

    // A name or password typed or pasted past its bound is refused whole,
    // with a message naming the cell and the bound (and showing nothing of
    // a password); at the bound it is taken.
    void boundedCells_data()
    {
        // Each row sets the column (1 for name, 2 for password), how the text arrives, its length
        // and the cell name expected in the message.
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("way");  // "paste", or "type" the text key by key
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("box");
        const struct
        {
            int column;
            int bound;
            char digit;
            const char *box;
        } cells[] = {{1, 20, 'x', "The cashier name of row 2"}, {2, 6, '7', "The cashier password of row 2"}};
        // For each cell: paste and type, each at the bound and one past it, plus a paste of a
        // million characters. That gives five rows per cell, ten in all.
        for (const auto &cell : cells) {
            for (const char *way : {"paste", "type"}) {
                QTest::addRow("%s, %s at the bound", cell.box, way) << cell.column << way << cell.bound << cell.box;
                QTest::addRow("%s, %s one past", cell.box, way) << cell.column << way << cell.bound + 1 << cell.box;
            }
            QTest::addRow("%s, paste of a million", cell.box) << cell.column << "paste" << 1000000 << cell.box;
        }
    }
    void boundedCells()
    {
        QFETCH(int, column);
        QFETCH(QString, way);
        QFETCH(int, length);
        QFETCH(QString, box);
        // Repeats the bounds of the data table: 20 for the name and 6 for the password.
        const int bound = column == 1 ? 20 : 6;
        const QString text(length, column == 1 ? QLatin1Char('x') : QLatin1Char('7'));
        // Row 2 was seeded with the name Bert and no password.
        const QString before = column == 1 ? QStringLiteral("Bert") : QString();
        ZQCashier_passwordDialog dialog;
        dialog.show();
        QLineEdit *editor = openEditor(dialog, 1, column);
        QVERIFY(editor);
        QCOMPARE(editor->text(), before);
        editor->selectAll();
        if (way == QLatin1String("paste")) {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(editor, text);
        }
        const bool fits = length <= bound;
        // Text that fits is taken as it is. A paste past the bound is dropped whole, so the editor
        // still shows before. Typing stops at the bound: seven typed 7s leave "777777".
        const QString inEditor = fits ? text : way == QLatin1String("paste") ? before : text.left(bound);
        QCOMPARE(editor->text(), inEditor);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(dialog.model()->data(dialog.model()->index(1, column)).toString(), inEditor);
        QCoreApplication::processEvents();
        // The message reports the length offered. For a paste that is the whole text, e.g.
        // 1000000. For typing it is bound + 1, because the key that would pass the bound is the
        // one refused.
        QCOMPARE(m_shown,
            fits ? QStringList()
                 : QStringList{QStringLiteral("%1 holds at most %2 characters: a text of %3 characters was not taken, "
                                              "and it keeps what it held.")
                                   .arg(box)
                                   .arg(bound)
                                   .arg(way == QLatin1String("paste") ? length : bound + 1)});
        // Cleared, so that a paste in a later row cannot pick up this text.
        QApplication::clipboard()->clear();
    }

    // A stored name longer than the bound is shown whole; typed anew and
    // still longer, it is refused whole, with a message.
    void nameEditor()
    {
        QSqlQuery q(QSqlDatabase::database());
        // Row 3, which appears at view row 2, gets a name over the bound, as if it had been
        // written by other means.
        QVERIFY(q.exec("update venderInfo set Name='" + kLongName + "' where ID=3"));
        ZQCashier_passwordDialog dialog;
        dialog.show();
        QLineEdit *editor = openEditor(dialog, 2, 1);
        QCOMPARE(editor->text(), kLongName);
        // Moves the cursor to the end without selecting. Backspace then leaves 25 characters,
        // still over 20, so Return must be refused.
        editor->end(false);
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(m_shown.size(), 1);
        QVERIFY2(m_shown.at(0).startsWith("A cashier name is at most 20 characters"), qPrintable(m_shown.at(0)));
        QCOMPARE(dialog.model()->data(dialog.model()->index(2, 1)).toString(), kLongName);
        // The refused commit leaves the cell with no pending edit, not only with the same text.
        QVERIFY(!dialog.model()->isDirty(dialog.model()->index(2, 1)));
    }

    // A stored name or password the scale cannot take is shown whole and
    // stays as it is when its cell is opened and left without typing (by
    // Return, Tab or a click elsewhere); DownLoad names it and sends nothing,
    // saving nothing either.
    void storedValuesTheScaleCannotTake_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("leave");
        QTest::addColumn<QString>("named");
        // column selects the cell with the value the scale cannot take. leave is the key that
        // leaves the editor, or 0 for a click on another cell. named is the part of the DownLoad
        // message that must appear. The Return rows give it in full.
        QTest::newRow("long name, Return") << 1 << int(Qt::Key_Return) << "Row 3: the name \"" + kLongName
                + "\" has 26 characters; the scale takes at most 20.";
        QTest::newRow("long name, Tab") << 1 << int(Qt::Key_Tab) << "Row 3: the name";
        QTest::newRow("long name, left") << 1 << 0 << "Row 3: the name";
        QTest::newRow("eight digits, Return") << 2 << int(Qt::Key_Return)
                                              << "Row 3: the password is not up to six digits (0 to 9).";
        QTest::newRow("eight digits, Tab") << 2 << int(Qt::Key_Tab) << "Row 3: the password";
        QTest::newRow("eight digits, left") << 2 << 0 << "Row 3: the password";
    }
    void storedValuesTheScaleCannotTake()
    {
        QFETCH(int, column);
        QFETCH(int, leave);
        QFETCH(QString, named);
        // Eight digits, beyond the six a password may have.
        const QString stored = column == 1 ? kLongName : QStringLiteral("12345678");
        QSqlQuery q(QSqlDatabase::database());
        QVERIFY(q.exec(QStringLiteral("update venderInfo set %1='%2' where ID=3")
                           .arg(column == 1 ? "Name" : "Password", stored)));
        ZQCashier_passwordDialog dialog;
        dialog.show();
        // The window must be active for Tab and the change of current cell to move focus as they
        // would for a user.
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *view = dialog.findChild<QTableView *>("tableView");
        QLineEdit *editor = openEditor(dialog, 2, column);
        QVERIFY(editor);
        QCOMPARE(editor->text(), stored);
        if (leave)
            QTest::keyClick(editor, Qt::Key(leave));
        else
            view->setCurrentIndex(view->model()->index(0, 1));
        // Waits until the editor has closed, then qWait(0) lets any queued commit or message run
        // before nothing-shown is checked.
        QTRY_VERIFY(!view->indexWidget(view->model()->index(2, column)));
        QTest::qWait(0);
        QVERIFY2(m_shown.isEmpty(), qPrintable(m_shown.join('\n')));
        // Leaving the editor without typing must not mark the value as edited.
        QVERIFY(!dialog.model()->isDirty());
        QCOMPARE(dialog.model()->data(dialog.model()->index(2, column)).toString(), stored);

        // An edit elsewhere waits with the rest: nothing is saved or sent.
        dialog.model()->setData(dialog.model()->index(0, 2), "999");
        dialog.findChild<QPushButton *>("btnDownload")->click();
        QVERIFY(m_jobs.isEmpty());
        QCOMPARE(m_shown.size(), 1);
        QVERIFY2(m_shown.at(0).startsWith("Nothing was saved or sent: the scale cannot take these cashier values.")
                && m_shown.at(0).contains(named),
            qPrintable(m_shown.at(0)));
        // The message names the row and the problem but never shows the stored password.
        QVERIFY(!m_shown.at(0).contains("12345678"));
        QCOMPARE(row(1), QStringList({"Anna", "1234"}));

        // Save keeps the stored value as it is.
        dialog.findChild<QPushButton *>("pushButton")->click();
        QCOMPARE(row(3), column == 1 ? QStringList({kLongName, ""}) : QStringList({"", "12345678"}));
        QCOMPARE(row(1), QStringList({"Anna", "999"}));
    }

    // A password still being typed when a button is clicked: Save and
    // DownLoad enter it first, or stop with the refusal, said once; Close
    // drops it with the other edits, without a word.
    void typingWhenACommandComes_data()
    {
        // said is the number of messages expected, stored is row 1's password on disk afterwards,
        // and sent is whether DownLoad's job ran.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("said");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("sent");
        QTest::newRow("Save") << "777" << "pushButton" << 0 << "777" << false;
        QTest::newRow("Save, refused") << "12a" << "pushButton" << 1 << "1234" << false;
        QTest::newRow("DownLoad") << "777" << "btnDownload" << 0 << "777" << true;
        QTest::newRow("DownLoad, refused") << "12a" << "btnDownload" << 1 << "1234" << false;
        QTest::newRow("Close") << "777" << "pushButton_3" << 0 << "1234" << false;
        QTest::newRow("Close, refused") << "12a" << "pushButton_3" << 0 << "1234" << false;
    }
    void typingWhenACommandComes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(int, said);
        QFETCH(QString, stored);
        QFETCH(bool, sent);
        ZQCashier_passwordDialog dialog;
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QLineEdit *editor = openEditor(dialog, 0, 2);
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, typed);
        // A real mouse click moves focus off the open editor, as a user's click would. A call to
        // click() would not.
        QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);
        // Lets the queued commit and any queued message run before counting.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        QCOMPARE(m_shown.size(), said);
        // Only Close (pushButton_3) hides the dialog; Save and DownLoad leave it open.
        QCOMPARE(dialog.isVisible(), button != "pushButton_3");
        QCOMPARE(row(1), QStringList({"Anna", stored}));
        // 39 is the job number the DownLoad button passes to the runner in these tests.
        QCOMPARE(m_jobs, sent ? QList<int>({39}) : QList<int>());
        if (sent)
            QCOMPARE(m_rowAtJob, QStringList({"Anna", typed}));
    }

    void closeWithoutSaveChangesNothing()
    {
        {
            ZQCashier_passwordDialog dialog;
            dialog.model()->setData(dialog.model()->index(0, 2), "999999");
            dialog.model()->setData(dialog.model()->index(0, 1), "Bert");
            dialog.findChild<QPushButton *>("pushButton_3")->click();
            // Close rejects the dialog, and both pending edits, password and name, are dropped.
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        }
        QCOMPARE(row(1), QStringList({"Anna", "1234"}));
        QVERIFY(m_jobs.isEmpty());
    }

    void downloadSavesFirst()
    {
        ZQCashier_passwordDialog dialog;
        // setData bypasses the editor, so this checks the save-then-send order on its own.
        dialog.model()->setData(dialog.model()->index(0, 2), "777");
        dialog.findChild<QPushButton *>("btnDownload")->click();
        QCOMPARE(m_jobs, QList<int>({39}));
        QCOMPARE(m_rowAtJob, QStringList({"Anna", "777"}));
        QVERIFY(m_shown.isEmpty());
    }

    // A sales upload closes the shared connection after each record, also
    // while this dialog is open.
    void editsSurviveClosedSharedConnection()
    {
        ZQCashier_passwordDialog dialog;
        dialog.model()->setData(dialog.model()->index(0, 2), "111111");
        // Closing the default connection between two edits reproduces what the upload does.
        QSqlDatabase::database(QSqlDatabase::defaultConnection, false).close();
        dialog.model()->setData(dialog.model()->index(2, 1), "Carl");
        // The model still serves its data after the connection is closed.
        QCOMPARE(dialog.model()->data(dialog.model()->index(0, 1)).toString(), QStringLiteral("Anna"));
        dialog.findChild<QPushButton *>("pushButton")->click();
        QVERIFY(m_shown.isEmpty());
        // Save writes both edits, the one made before the close and the one made after it.
        QCOMPARE(row(1), QStringList({"Anna", "111111"}));
        QCOMPARE(row(3), QStringList({"Carl", ""}));
    }

    void failedSaveIsReportedAndNothingSent()
    {
        ZQCashier_passwordDialog dialog;
        dialog.model()->setData(dialog.model()->index(0, 2), "5");
        {
            QSqlQuery q(QSqlDatabase::database());
            // Dropping the table makes the save fail. The query lives in its own block so it ends
            // before the dialog uses the connection.
            QVERIFY(q.exec("drop table venderInfo"));
        }
        dialog.findChild<QPushButton *>("btnDownload")->click();
        QCOMPARE(m_shown.size(), 1);
        // What the database said comes with it.
        QVERIFY2(m_shown.at(0).startsWith("The cashier passwords could not be saved: ")
                && m_shown.at(0).contains("venderInfo"),
            qPrintable(m_shown.at(0)));
        QVERIFY(m_jobs.isEmpty());
        // The failed save leaves the edit pending in the model, so nothing typed is lost.
        QCOMPARE(dialog.model()->data(dialog.model()->index(0, 2)).toString(), QStringLiteral("5"));
    }

    // A damaged file lists nothing; the dialog says why, naming the file.
    void unreadableDatabaseIsReported()
    {
        // Closed first so the file can be overwritten, then filled with 4096 bytes that are not an
        // SQLite database.
        QSqlDatabase::database(QSqlDatabase::defaultConnection, false).close();
        QFile file(SalesDatabase::filePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(4096, 'x'));
        file.close();
        ZQCashier_passwordDialog dialog;
        // Nothing is listed, and one message names the file, with the path in the platform's
        // separators.
        QCOMPARE(dialog.model()->rowCount(), 0);
        QCOMPARE(m_shown.size(), 1);
        QVERIFY2(m_shown.at(0).startsWith("The sales database " + QDir::toNativeSeparators(file.fileName())),
            qPrintable(m_shown.at(0)));
    }

    void passwordCellsPaintMasked()
    {
        ZQCashier_passwordDialog dialog;
        // The cast fails and QVERIFY stops the test if column 2 does not use UserIDDelegate.
        auto *delegate = qobject_cast<UserIDDelegate *>(
            dialog.findChild<QTableView *>("tableView")->itemDelegateForColumn(2));
        QVERIFY(delegate);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 120, 24);
        option.font = dialog.font();

        // Both lambdas paint onto the same white 120 by 24 image with the dialog's font, so the
        // images can be compared pixel for pixel.
        auto paint = [&](const QModelIndex &index) {
            QImage image(120, 24, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setFont(option.font);
            delegate->paint(&p, option, index);
            return image;
        };
        auto stars = [&](int count) {
            QImage image(120, 24, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setFont(option.font);
            // The stars are expected inside a 2-pixel inset, aligned left and bottom.
            p.drawText(QRect(2, 2, 116, 20), Qt::AlignLeft | Qt::AlignBottom, QString(count, '*'));
            return image;
        };
        QImage blank(120, 24, QImage::Format_RGB32);
        blank.fill(Qt::white);

        // The password "1234" paints as exactly four stars. Three stars must differ, so the count
        // follows the password's length, and row 2's empty password paints nothing.
        QCOMPARE(paint(dialog.model()->index(0, 2)), stars(4));
        QVERIFY(paint(dialog.model()->index(0, 2)) != stars(3));
        QCOMPARE(paint(dialog.model()->index(1, 2)), blank);
    }

private:
    // Makes the cell current, asks the view to edit it and returns the first line edit in the
    // viewport. It returns null if no editor opened.
    static QLineEdit *openEditor(ZQCashier_passwordDialog &dialog, int row, int column)
    {
        auto *view = dialog.findChild<QTableView *>("tableView");
        const QModelIndex index = view->model()->index(row, column);
        view->setCurrentIndex(index);
        view->edit(index);
        return view->viewport()->findChild<QLineEdit *>();
    }

    // Recreated by each init; releasing it removes the directory and its database.
    QScopedPointer<QTemporaryDir> m_dir;
    // Texts given to the Prompt handler, in the order they were shown.
    QStringList m_shown;
    // Job numbers passed to the job runner, in order.
    QList<int> m_jobs;
    // Row 1's name and password as read when the last job started.
    QStringList m_rowAtJob;
};

// Creates the application object, which the widgets and the clipboard need, and runs every private
// slot as a test, with init and cleanup around each.
QTEST_MAIN(TestCashierPasswords)
#include "tst_cashierpasswords.moc"

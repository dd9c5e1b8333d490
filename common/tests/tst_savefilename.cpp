/*
 * Tests how a save name gets its suffix, on three levels. First come SaveFileName's pure
 * functions, filterSuffixes and complete. Next, Prompt::saveFileName runs with its file and
 * message handlers replaced by lambdas that record each question and return a set answer. Last,
 * the real dialog is driven by DialogAnswers through ModalDriver. cleanup clears both handlers
 * after each test, so the handler tests cannot leak into realDialog.
 */
#include <QtTest>

#include <QTemporaryDir>

#include "DialogAnswers.h"
#include "ModalDriver.h"
#include "Prompt.h"
#include "SaveFileName.h"
#include "TestFiles.h"

namespace {
// Index 0 of the split list is the qlx type and index 1 the scr type; realDialog also expects this
// exact text in the dialog.
const QString kLabelTypes = QStringLiteral("Qlx Files (*.qlx);;Scr Files (*.scr)");
}

class TestSaveFileName : public QObject
{
    Q_OBJECT

    QStringList questions;
    // This is read at call time through the captured this, so each row sets it before the handler
    // can run.
    QMessageBox::StandardButton answer = QMessageBox::No;

    void answerQuestions()
    {
        Prompt::setMessageHandler([this](Prompt::Kind kind, const QString &title, const QString &text,
                                      QMessageBox::StandardButtons) {
            // This records "kind|title|text", the form compared in
            // handlerAnswersGoThroughTheSameRule.
            questions << QString::number(kind) + '|' + title + '|' + text;
            return answer;
        });
    }

private slots:
    void cleanup()
    {
        // The file handler installed there captures the row's local dir and typed by reference, so
        // it must not outlive that row.
        Prompt::setMessageHandler({});
        Prompt::setFileHandler({});
        questions.clear();
    }

    void filterSuffixes_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("suffixes");
        QTest::newRow("one") << "Scr Files (*.scr)" << QStringList{"scr"};
        QTest::newRow("no blank before the list") << "Excel File(*.xls)" << QStringList{"xls"};
        QTest::newRow("two, case kept") << "WJB1000 Files (*.WJB *.L32)" << QStringList{"WJB", "L32"};
        // "*" and "*.*" name no suffix, so they yield an empty list rather than "" or "*".
        QTest::newRow("any file") << "All File(*)" << QStringList{};
        QTest::newRow("any suffix") << "All (*.*)" << QStringList{};
        QTest::newRow("bare patterns") << "*.png *.jpg" << QStringList{"png", "jpg"};
        // A wildcard inside the suffix gives no usable suffix, so none is listed.
        QTest::newRow("wildcard in suffix") << "Logs (*.lo?)" << QStringList{};
    }
    void filterSuffixes()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, suffixes);
        QCOMPARE(SaveFileName::filterSuffixes(filter), suffixes);
    }

    void complete_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filters");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("defaultSuffix");
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("written");
        // Rules travel as int because they are stored in a test column; complete() casts them
        // back.
        const int bare = SaveFileName::AddWhenMissing, offered = SaveFileName::AddUnlessOffered;
        QTest::newRow("first type") << "/d/victim" << kLabelTypes << 0 << "" << bare << "/d/victim.qlx";
        QTest::newRow("second type") << "/d/victim" << kLabelTypes << 1 << "" << bare << "/d/victim.scr";
        QTest::newRow("suffix case kept") << "/d/shop" << "WJB1000 Files (*.WJB)" << 0 << "" << bare << "/d/shop.WJB";
        QTest::newRow("typed suffix kept") << "/d/plu.txt" << "Excel File(*.xls)" << 0 << "ejun" << bare << "/d/plu.txt";
        QTest::newRow("default suffix first") << "/d/plu" << "Excel File(*.xls)" << 0 << "ejun" << bare << "/d/plu.ejun";
        QTest::newRow("dot in the folder") << "/d.v/victim" << kLabelTypes << 1 << "" << bare << "/d.v/victim.scr";
        // The trailing dot is replaced, not kept, giving victim.scr rather than victim..scr.
        QTest::newRow("trailing dot") << "/d/victim." << kLabelTypes << 1 << "" << bare << "/d/victim.scr";
        QTest::newRow("type without suffix") << "/d/x" << "All File(*)" << 0 << "" << bare << "/d/x";
        QTest::newRow("nothing chosen") << "" << kLabelTypes << 0 << "" << bare << "";
        // Under AddUnlessOffered, .txt is not among qlx and scr, so .scr is appended: v.txt
        // becomes v.txt.scr.
        QTest::newRow("foreign suffix, writer by suffix") << "/d/v.txt" << kLabelTypes << 1 << "" << offered << "/d/v.txt.scr";
        // .QLX matches the offered qlx despite its case, so it is left alone even though scr is
        // selected.
        QTest::newRow("other offered type kept") << "/d/v.QLX" << kLabelTypes << 1 << "" << offered << "/d/v.QLX";
        QTest::newRow("foreign suffix kept") << "/d/v.txt" << kLabelTypes << 1 << "" << bare << "/d/v.txt";
    }
    void complete()
    {
        QFETCH(QString, name);
        QFETCH(QString, filters);
        QFETCH(int, selected);
        QFETCH(QString, defaultSuffix);
        QFETCH(int, rule);
        QFETCH(QString, written);
        // This is the filter text, as the dialog reports the chosen filter; e.g. selected 1 gives
        // "Scr Files (*.scr)".
        const QString chosen = filters.split(";;").at(selected);
        QCOMPARE(SaveFileName::complete(name, filters, chosen, defaultSuffix, SaveFileName::SuffixRule(rule)), written);
    }

    // A test's file handler stands for the dialog: the name it gives is
    // completed the same way, and a completed name that exists is asked about.
    void handlerAnswersGoThroughTheSameRule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("asked");
        QTest::newRow("new name") << "victim" << "" << int(QMessageBox::No) << "victim.qlx" << false;
        QTest::newRow("completed exists, No") << "victim" << "victim.qlx" << int(QMessageBox::No) << "" << true;
        QTest::newRow("completed exists, Yes") << "victim" << "victim.qlx" << int(QMessageBox::Yes) << "victim.qlx" << true;
        // The dialog asked about the name it gave itself.
        QTest::newRow("typed name exists") << "victim.qlx" << "victim.qlx" << int(QMessageBox::No) << "victim.qlx" << false;
        // With an empty name the handler returns a null string, so nothing is asked even though
        // the answer is Yes.
        QTest::newRow("cancelled") << "" << "" << int(QMessageBox::Yes) << "" << false;
    }
    void handlerAnswersGoThroughTheSameRule()
    {
        QFETCH(QString, typed);
        QFETCH(QString, existing);
        QFETCH(int, answer);
        QFETCH(QString, result);
        QFETCH(bool, asked);
        QTemporaryDir dir;
        if (!existing.isEmpty())
            writeFile(dir.filePath(existing), "old");
        this->answer = QMessageBox::StandardButton(answer);
        answerQuestions();
        // The handler ignores the title, folder and filters it is given and returns the typed name
        // inside the temporary folder.
        Prompt::setFileHandler([&](Prompt::FileKind, const QString &, const QString &, const QString &) {
            return typed.isEmpty() ? QString() : dir.filePath(typed);
        });
        // No default suffix or rule is passed, and the rows expect the first type's suffix:
        // "victim" becomes "victim.qlx".
        const QString name = Prompt::saveFileName(nullptr, "Save File", dir.path(), kLabelTypes);
        QCOMPARE(name, result.isEmpty() ? QString() : dir.filePath(result));
        // asked converts to 0 or 1, so at most one question may have been put.
        QCOMPARE(questions.size(), int(asked));
        if (asked)
            QCOMPARE(questions.first(), QString::number(Prompt::Question) + "|Save File|victim.qlx already exists.\n"
                                                                             "Do you want to replace it?");
    }

    // The real dialog: the chosen type's suffix, and no file replaced unasked.
    void realDialog_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("defaultSuffix");
        QTest::addColumn<QStringList>("answers"); // buttons pressed, then "cancel" for the dialog again
        QTest::addColumn<QString>("result");
        const int bare = SaveFileName::AddWhenMissing, offered = SaveFileName::AddUnlessOffered;
        // The completed name is victim.scr, so the existing victim.qlx never triggers a question.
        QTest::newRow("scr beside a qlx") << "Scr Files (*.scr)" << "victim" << "victim.qlx" << bare << ""
                                          << QStringList{} << "victim.scr";
        // With no type picked, the row expects the first type's suffix, and the existing scr file
        // is not asked about.
        QTest::newRow("first type") << "" << "victim" << "victim.scr" << bare << "" << QStringList{} << "victim.qlx";
        // After No the dialog shows again and is cancelled, so the result is empty.
        QTest::newRow("completed exists, No") << "Scr Files (*.scr)" << "victim" << "victim.scr" << bare << ""
                                              << QStringList{"No", "cancel"} << "";
        QTest::newRow("completed exists, Yes") << "Scr Files (*.scr)" << "victim" << "victim.scr" << bare << ""
                                               << QStringList{"Yes"} << "victim.scr";
        // The existence check happens after the suffix is added: victim.txt becomes
        // victim.txt.scr, which exists.
        QTest::newRow("completed after the dialog, No") << "Scr Files (*.scr)" << "victim.txt" << "victim.txt.scr"
                                                        << offered << "" << QStringList{"No", "cancel"} << "";
        QTest::newRow("completed after the dialog, Yes") << "Scr Files (*.scr)" << "victim.txt" << "victim.txt.scr"
                                                         << offered << "" << QStringList{"Yes"} << "victim.txt.scr";
        QTest::newRow("default suffix") << "" << "plu" << "" << bare << "ejun" << QStringList{} << "plu.ejun";
    }
    void realDialog()
    {
        QFETCH(QString, type);
        QFETCH(QString, typed);
        QFETCH(QString, existing);
        QFETCH(int, rule);
        QFETCH(QString, defaultSuffix);
        QFETCH(QStringList, answers);
        QFETCH(QString, result);
        QTemporaryDir dir;
        if (!existing.isEmpty())
            writeFile(dir.filePath(existing), "old");
        DialogAnswers user;
        // The script types a full path into the temporary folder, picks the type, then gives the
        // listed answers in order.
        user.type(dir.filePath(typed), type).then(answers);
        // Every modal dialog shown is handed to the script.
        ModalDriver driver([&](QDialog *modal) { user(modal); });
        const QString name = Prompt::saveFileName(nullptr, "Save File", dir.path(), kLabelTypes, defaultSuffix,
            SaveFileName::SuffixRule(rule));
        QVERIFY2(user.unexpected.isEmpty(), qPrintable(user.unexpected.join('\n')));
        // Every scripted step must have been consumed.
        QVERIFY(user.done());
        QCOMPARE(name, result.isEmpty() ? QString() : dir.filePath(result));
        // The second thing seen is the replace question, naming the existing file.
        if (!answers.isEmpty())
            QVERIFY(user.seen.at(1).startsWith("box|" + existing + " already exists."));
        QCOMPARE(user.seen.first(), QString("dialog|Save File|Qlx Files (*.qlx);;Scr Files (*.scr)"));
    }
};

QTEST_MAIN(TestSaveFileName)
#include "tst_savefilename.moc"

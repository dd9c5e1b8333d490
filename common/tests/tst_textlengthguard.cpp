// The one rule of a bounded box, over every road a text takes into it, and
// the prompt helper's quoting and fitting of long texts.
#include <QtTest>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpressionValidator>
#include <QSpinBox>

#include "OneLineGuard.h"
#include "PromptAnswers.h"
#include "TextLengthGuard.h"

namespace {
const QString kRefused = QStringLiteral(
    "Warning|The box holds at most 5 characters: a text of %1 characters was not taken, and it keeps what it held.");
}

class TestTextLengthGuard : public QObject
{
    Q_OBJECT
private slots:
    void everyRoad_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("length"); // what the box would hold after it
        for (const char *road : {"paste key", "typed", "input method", "drop", "insert", "menu paste"}) {
            QTest::addRow("%s, at the bound", road) << QString(road) << 5;
            QTest::addRow("%s, one past", road) << QString(road) << 6;
        }
        QTest::newRow("paste key, a million") << "paste key" << 1000000;
    }

    // From "ab" (the cursor at its end) to a text of length: at the bound it
    // is taken, past it refused whole with one message naming the box and
    // the bound, the box keeping "ab".
    void everyRoad()
    {
        QFETCH(QString, road);
        QFETCH(int, length);
        PromptAnswers answers;
        QWidget window;
        auto *edit = new QLineEdit(&window);
        TextLengthGuard *guard = TextLengthGuard::guard(edit, 5, QStringLiteral("The box"));
        QCOMPARE(TextLengthGuard::of(edit), guard);
        QSignalSpy refused(guard, &TextLengthGuard::refused);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        edit->setFocus();
        edit->setText(QStringLiteral("ab"));
        const QString added(length - 2, QLatin1Char('x'));
        if (road == QLatin1String("paste key")) {
            QApplication::clipboard()->setText(added);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else if (road == QLatin1String("typed")) {
            QTest::keyClicks(edit, added);
        } else if (road == QLatin1String("input method")) {
            QInputMethodEvent commit;
            commit.setCommitString(added);
            QApplication::sendEvent(edit, &commit);
        } else if (road == QLatin1String("insert")) {
            edit->insert(added);
        } else if (road == QLatin1String("menu paste")) {
            // The menu's Paste ends in the line edit's paste(), past the
            // guard's count of the clipboard.
            QApplication::clipboard()->setText(added);
            edit->paste();
        } else {
            QMimeData data;
            data.setText(added);
            const QPoint at = edit->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &enter);
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &drop);
        }
        const bool fits = length <= 5;
        const bool typed = road == QLatin1String("typed");
        if (fits || typed)
            QCOMPARE(edit->text().size(), 5); // typed: the keys up to the bound
        else
            QCOMPARE(edit->text(), QStringLiteral("ab"));
        QCoreApplication::processEvents();
        // Typing says the first key refused; the rest are refused with it.
        const int said = typed ? 6 : length;
        QCOMPARE(answers.messages, fits ? QStringList() : QStringList{kRefused.arg(said)});
        QCOMPARE(refused.size(), fits ? 0 : typed ? length - 5 : 1);
        QApplication::clipboard()->clear();
    }

    // A longer text the program sets (a value stored before) is shown whole
    // and may be shortened; only a text that grows past the bound is refused.
    void storedLongerTextIsShownAndMayShrink()
    {
        PromptAnswers answers;
        QLineEdit edit;
        TextLengthGuard::guard(&edit, 5, QStringLiteral("The box"));
        edit.setText(QStringLiteral("abcdefgh"));
        QCOMPARE(edit.text(), QStringLiteral("abcdefgh"));
        QVERIFY(edit.hasAcceptableInput());
        edit.end(false);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.text(), QStringLiteral("abcdefg"));
        QTest::keyClick(&edit, Qt::Key_X);
        QCOMPARE(edit.text(), QStringLiteral("abcdefg"));
        QCoreApplication::processEvents();
        QCOMPARE(answers.messages, QStringList{kRefused.arg(8)});
    }

    // The box's own validator keeps its say on what fits; a text past the
    // bound is refused for its length, before that validator looks.
    void anotherValidatorStillJudges()
    {
        PromptAnswers answers;
        QLineEdit edit;
        edit.setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), &edit));
        TextLengthGuard::guard(&edit, 5, QStringLiteral("The box"));
        QTest::keyClicks(&edit, QStringLiteral("12a3"));
        QCOMPARE(edit.text(), QStringLiteral("123"));
        QCoreApplication::processEvents();
        QVERIFY(answers.messages.isEmpty());
        QTest::keyClicks(&edit, QStringLiteral("456"));
        QCOMPARE(edit.text(), QStringLiteral("12345"));
        QCoreApplication::processEvents();
        QCOMPARE(answers.messages, QStringList{kRefused.arg(6)});

        // With the one-line rule under it: blanks in place of line breaks,
        // the length counted first.
        answers.messages.clear();
        QLineEdit line;
        OneLineGuard::guard(&line, QStringLiteral("The line"));
        TextLengthGuard::guard(&line, 5, QStringLiteral("The box"));
        QApplication::clipboard()->setText(QStringLiteral("a\tb"));
        QTest::keyClick(&line, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(line.text(), QStringLiteral("a b"));
        QApplication::clipboard()->setText(QStringLiteral("c\td"));
        QTest::keyClick(&line, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(line.text(), QStringLiteral("a b"));
        QApplication::clipboard()->clear();
    }

    // A spin box's text under the rule: a paste past it is refused whole,
    // never cut to the line edit's own maximum of 32,767 characters.
    void spinBoxText()
    {
        PromptAnswers answers;
        QSpinBox spin;
        spin.setRange(0, 999);
        auto *line = spin.findChild<QLineEdit *>();
        QVERIFY(line);
        TextLengthGuard *guard = TextLengthGuard::guard(line, 32767, QStringLiteral("The box"));
        guard->setQuiet(true);
        QSignalSpy refused(guard, &TextLengthGuard::refused);
        spin.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spin));
        line->selectAll();
        QApplication::clipboard()->setText(QString(40000, QLatin1Char('1')));
        QTest::keyClick(&spin, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(line->text(), QStringLiteral("0"));
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.at(0).at(0).toLongLong(), 40000);
        QCoreApplication::processEvents();
        QVERIFY(answers.messages.isEmpty()); // quiet: its owner says it
        QApplication::clipboard()->clear();
    }

    void quote_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("short") << "APPLE" << "APPLE";
        QTest::newRow("sixty") << QString(60, 'a') << QString(60, 'a');
        QTest::newRow("sixty-one") << QString(61, 'a') << QString(60, 'a') + QChar(0x2026);
        QTest::newRow("a million") << QString(1000000, 'a') << QString(60, 'a') + QChar(0x2026);
        QTest::newRow("two lines") << "APPLE\nPEAR" << "APPLE" + QString(QChar(0x2026));
        QTest::newRow("CR LF") << "APPLE\r\nPEAR" << "APPLE" + QString(QChar(0x2026));
        QTest::newRow("empty") << "" << "";
    }
    void quote()
    {
        QFETCH(QString, value);
        QFETCH(QString, quoted);
        QCOMPARE(Prompt::quote(value), quoted);
    }

    // Every message is fitted before it is shown: a short one is as it was,
    // a long one keeps its beginning within 40 rows of 100 characters.
    void fittedMessages_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("short") << "Saved." << "Saved.";
        QTest::newRow("lines that fit") << "a\nb\n\nc" << "a\nb\n\nc";
        const QString forty = (QStringLiteral("row\n").repeated(40)).chopped(1);
        QTest::newRow("forty rows") << forty << forty;
        QTest::newRow("forty-one rows") << forty + "\nrow" << forty + "\n" + QChar(0x2026);
        QTest::newRow("one long line") << "Cell B6: " + QString(1000000, 'x')
                                       << "Cell B6: " + QString(3999 - 9, 'x') + QChar(0x2026);
        QTest::newRow("a long line after others") << "one\ntwo\n" + QString(5000, 'y')
                                                  << "one\ntwo\n" + QString(3799, 'y') + QChar(0x2026);
    }
    void fittedMessages()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        PromptAnswers answers;
        Prompt::warning(nullptr, QStringLiteral("T"), text);
        QCOMPARE(answers.messages, QStringList{"T|" + shown});
    }
};

QTEST_MAIN(TestTextLengthGuard)
#include "tst_textlengthguard.moc"

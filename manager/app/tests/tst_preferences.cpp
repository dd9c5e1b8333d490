// The preferences dialog: what it shows from SYSTEM.CFG and what OK writes.
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QToolButton>
#include <QClipboard>
#include <QtTest>

#include <memory>
#include <tuple>

#include "ProgramDir.h"
#include "Prompt.h"
#include "ConfigFile.h"
#include "FileLock.h"
#include "FileSizeLimit.h"
#include "LockFixture.h"
#include "ManagerStartup.h"
#include "PromptAnswers.h"
#include "SettingsFile.h"
#include "SpinTyping.h"
#include "ZQConfig.h"
#include "preferencesDialog.h"

namespace {
// Returns the whole file, or an empty array when it cannot be opened, for example when missing or
// a directory. Comparing two results shows whether a write happened.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}

// Each test gets a fresh temporary directory as the program directory. open() creates appConfig on
// SYSTEM.CFG there, and cleanup deletes it.
class TestPreferences : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;

    QString cfg() const { return m_dir->filePath("SYSTEM.CFG"); }

    // Starting values are passed as "Section/Key" pairs, the same form that stored() reads back.
    void open(const QMap<QString, QVariant> &values = {}) { openAppConfig(cfg(), values); }

    // What the file holds after the store has written it.
    QVariant stored(const QString &key)
    {
        // sync pushes pending values to disk first. Reading through a separate SettingsFile then
        // shows what the file holds, not what the store keeps in memory.
        appConfig->sync();
        return SettingsFile(cfg()).value(key);
    }

    // Every message shown from now on, answered OK.
    QStringList &collectMessages()
    {
        // Clearing the list makes each call start from nothing. The caller keeps a reference, so
        // it sees messages added later.
        m_messages.clear();
        Prompt::setMessageHandler([this](Prompt::Kind, const QString &, const QString &text,
                                      QMessageBox::StandardButtons) {
            m_messages << text;
            return QMessageBox::Ok;
        });
        return m_messages;
    }
    QStringList m_messages;

    // Looks a widget up by object name and returns null when there is none; the warning names the
    // missing widget so a renamed one is easy to find.
    template <typename T>
    static T *child(const QDialog &d, const char *name)
    {
        T *w = d.findChild<T *>(QLatin1String(name));
        if (!w)
            qWarning("missing %s", name);
        return w;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // The dialog and the store resolve SYSTEM.CFG and other files against this directory.
        ProgramDir::setPath(m_dir->path());
    }

    void cleanup()
    {
        Prompt::setFileHandler({});
        Prompt::setMessageHandler({});
        // appConfig is deleted before the directory is removed, while its file still exists.
        delete appConfig;
        appConfig = nullptr;
        ProgramDir::setPath(QString());
        m_dir.reset();
    }

    void okOnEmptyFileWritesEveryKey()
    {
        open();
        preferencesDialog d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Preferences"));
        // With no exchange-rate function in the file there are four tabs;
        // filledFileShownAndWrittenBack sees five once it is switched on.
        QCOMPARE(child<QTabWidget>(d, "tabWidget")->count(), 4); // no exchange-rate tab by default
        QCOMPARE(child<QTabWidget>(d, "tabWidget")->currentIndex(), 0);
        // Column 0 holds the fixed names: row 24 is the currency symbol, row 6 is Lb, and those
        // cells cannot be edited.
        QCOMPARE(d.unitModel()->item(24, 0)->text(), QStringLiteral("currency symbol"));
        QCOMPARE(d.unitModel()->item(6, 0)->text(), QStringLiteral("Lb"));
        QVERIFY(!(d.unitModel()->item(0, 0)->flags() & Qt::ItemIsEditable));
        QCOMPARE(child<QLabel>(d, "label_16")->text(), QString());
        child<QPushButton>(d, "btnOk")->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));

        // All 25 unit rows, 0 to 24, reach the file even though the file started empty.
        for (int row = 0; row < 25; ++row)
            QVERIFY2(stored(QStringLiteral("User Weight Unit/%1").arg(row)).isValid(), qPrintable(QString::number(row)));
        QCOMPARE(stored("Scale Font/SBCS Name").toString(), QStringLiteral("Aharoni"));
        QCOMPARE(stored("Scale Font/DBCS Name").toString(), QStringLiteral("Aharoni"));
        QCOMPARE(stored("Scale Font/SBCS Simple").toString(), QStringLiteral("AaBbYyZz"));
        QCOMPARE(stored("Scale Font/DBCS Simple").toString(), QStringLiteral("AaBbYyZz"));
        QCOMPARE(stored("Scale Font/SBCS Weight").toInt(), 0);
        QCOMPARE(stored("Scale Font/DBCS Weight").toInt(), 0);
        QCOMPARE(stored("Scale Font/SBCS Charset").toInt(), 1);
        QCOMPARE(stored("Scale Font/DBCS Charset").toInt(), 1);
        // Spin boxes pull stored numbers into their ranges.
        QCOMPARE(ZQConfig::cycDownloadPLUInterval(), 240);
        QCOMPARE(stored("Schedule/CycUpdatePLUMin").toInt(), 1);
        QCOMPARE(stored("Schedule/CycUpdatePLUSec").toInt(), 0);
        QCOMPARE(stored("Schedule/CycUpdatePriceMin").toInt(), 1);
        // 15 is the upload box's lowest value, the same number a stored 5 is shown as in
        // storedValuesThatDoNotFit.
        QCOMPARE(stored("Schedule/CycUploadInterval").toInt(), 15);
        QCOMPARE(ZQConfig::updatePluTime(), QStringLiteral("00:00"));
    }

    // OK stores every value it shows, also those equal to the defaults read
    // from an empty file: the scale library reads the same file.
    void okStoresEachKey_data()
    {
        // The value is compared as text, because the file is read back through QVariant::toString.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        const QList<QPair<const char *, const char *>> keys = {
            {"WJB1000/WorkDir", ""}, {"WJB1000/Position", "2"}, {"Setting/DecimalDigits", "2"},
            {"WJB1000/ExchangeRate", "0"},
            {"Schedule/IsUpdatePLU", "false"}, {"Schedule/UpdatePluTime", "00:00"},
            {"Schedule/IsCycUpdatePLU", "false"}, {"Schedule/CycUpdatePLUMin", "1"},
            {"Schedule/CycUpdatePLUSec", "0"}, {"Schedule/IsAutoUpdatePLU", "false"},
            {"Schedule/IsDownloadPLU", "false"}, {"Schedule/IsCycDownloadPLU", "false"},
            {"Schedule/DownloadPluTime", "00:00"}, {"Schedule/CycDownloadPLUInterval", "240"},
            {"Schedule/IsUpdatePrice", "false"}, {"Schedule/UpdatePriceTime", "00:00"},
            {"Schedule/IsCycUpdatePrice", "false"}, {"Schedule/CycUpdatePriceMin", "1"},
            {"Schedule/CycUpdatePriceSec", "0"}, {"Schedule/IsUploadSales", "false"},
            {"Schedule/UploadSalesTime", "00:00"}, {"Schedule/IsCycUploadSales", "false"},
            {"Schedule/CycUploadInterval", "15"},
        };
        // One row per key, named by the key.
        for (const auto &k : keys)
            QTest::newRow(k.first) << QString::fromLatin1(k.first) << QString::fromLatin1(k.second);
    }
    void okStoresEachKey()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        open();
        preferencesDialog d;
        child<QPushButton>(d, "btnOk")->click();
        const QVariant v = stored(key);
        // isValid separates a missing key from one stored empty, such as WorkDir with "".
        QVERIFY2(v.isValid(), "not in the file");
        QCOMPARE(v.toString(), value);
    }

    void filledFileShownAndWrittenBack()
    {
        // Some of these values fit and some cannot be shown as stored: 25:99 is no time, 1000 is
        // above the upload maximum of 480, weight 12 is beyond the list, the font is not
        // installed. IsShowExchangeSet brings in the fifth tab.
        open({{"WJB1000/WorkDir", "/srv/shop"}, {"WJB1000/Position", 3}, {"WJB1000/ExchangeRate", 777},
              {"Function/IsShowExchangeSet", true},
              {"User Weight Unit/5", "Unze"}, {"User Weight Unit/24", "EUR"},
              {"Schedule/IsDownloadPLU", true}, {"Schedule/IsCycDownloadPLU", true},
              {"Schedule/DownloadPluTime", "09:05"}, {"Schedule/UpdatePluTime", "25:99"},
              {"Schedule/CycUploadInterval", 1000}, {"Schedule/CycUpdatePriceSec", 30},
              {"Scale Font/SBCS Name", "No Such Font 123"}, {"Scale Font/SBCS Weight", 12},
              {"Scale Font/DBCS Weight", 7}, {"Scale Font/DBCS Simple", "中文"},
              {"Scale Font/SBCS Charset", 134}});
        QStringList &messages = collectMessages();
        preferencesDialog d;
        // What the fields cannot show as stored is said before OK stores it.
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.at(0).contains(QStringLiteral("\"1000\" is shown as 480"))
                && messages.at(0).contains(QStringLiteral("\"12\" is shown as HEAVY"))
                && messages.at(0).contains(QStringLiteral("Update PLU, Daily start: \"25:99\" is shown as 00:00")),
            qPrintable(messages.at(0)));
        QCOMPARE(child<QTabWidget>(d, "tabWidget")->count(), 5);
        QCOMPARE(child<QLineEdit>(d, "edtWorkPath")->text(), QStringLiteral("/srv/shop"));
        QCOMPARE(child<QSpinBox>(d, "edtDecimalPosition")->value(), 3);
        QCOMPARE(d.unitModel()->item(5, 1)->text(), QStringLiteral("Unze"));
        // Both choices of a set stay as loaded.
        QVERIFY(child<QCheckBox>(d, "ChkboxDownloadPLU")->isChecked());
        QVERIFY(child<QCheckBox>(d, "ChkboxCycDownloadPLU")->isChecked());
        QCOMPARE(child<QTimeEdit>(d, "tmrDailyDownloadPluTime")->time(), QTime(9, 5));
        // The impossible 25:99 shows as midnight.
        QCOMPARE(child<QTimeEdit>(d, "tmrDailyUpdatePluTime")->time(), QTime(0, 0));
        QCOMPARE(child<QSpinBox>(d, "spinboxCycUploadInterval")->value(), 480);
        // Weight 12 shows as index 9, HEAVY, and OK stores 9, not 12.
        QCOMPARE(child<QComboBox>(d, "comboBox_2")->currentIndex(), 9);
        QCOMPARE(child<QComboBox>(d, "comboBox_2")->currentText(), QStringLiteral("HEAVY"));
        // An uninstalled font is still shown and stored by its name.
        QCOMPARE(d.sbcsFontBox()->currentText(), QStringLiteral("No Such Font 123"));
        QCOMPARE(child<QLineEdit>(d, "lineEdit_2")->text(), QStringLiteral("中文"));
        QCOMPARE(child<QSpinBox>(d, "spinbox_ExchangeRate")->value(), 777);

        // One unit name and the double-byte sample are edited before OK.
        d.unitModel()->item(7, 1)->setText("Pfund");
        child<QLineEdit>(d, "lineEdit_2")->setText("漢字");
        child<QPushButton>(d, "btnOk")->click();
        QCOMPARE(stored("WJB1000/WorkDir").toString(), QStringLiteral("/srv/shop"));
        QCOMPARE(stored("User Weight Unit/7").toString(), QStringLiteral("Pfund"));
        // Values not edited, like unit 24, are written back as they were read.
        QCOMPARE(stored("User Weight Unit/24").toString(), QStringLiteral("EUR"));
        // The misfit time is stored as shown, 00:00, while the valid 09:05 is kept.
        QCOMPARE(stored("Schedule/UpdatePluTime").toString(), QStringLiteral("00:00"));
        QCOMPARE(stored("Schedule/DownloadPluTime").toString(), QStringLiteral("09:05"));
        QCOMPARE(stored("Schedule/CycUploadInterval").toInt(), 480);
        // 30 seconds is in range, so it is kept.
        QCOMPARE(stored("Schedule/CycUpdatePriceSec").toInt(), 30);
        QCOMPARE(stored("Scale Font/SBCS Name").toString(), QStringLiteral("No Such Font 123"));
        QCOMPARE(stored("Scale Font/SBCS Weight").toInt(), 9);
        QCOMPARE(stored("Scale Font/DBCS Weight").toInt(), 7);
        QCOMPARE(stored("Scale Font/SBCS Charset").toInt(), 134);

        // The sample typed before OK comes back next time.
        preferencesDialog again;
        QCOMPARE(child<QLineEdit>(again, "lineEdit_2")->text(), QStringLiteral("漢字"));
    }

    void cancelWritesNothing_data()
    {
        // false uses the Cancel button; true closes the window the way its close button does.
        QTest::addColumn<bool>("closeButton");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close button") << true;
    }

    void cancelWritesNothing()
    {
        QFETCH(bool, closeButton);
        // The daily price update starts on. Clicking the cycle box clears it inside the dialog, so
        // the final check shows that change never reached the store.
        open({{"Schedule/IsUpdatePrice", true}});
        const QByteArray before = fileBytes(cfg());
        preferencesDialog d;
        child<QCheckBox>(d, "ChkboxCycUpdatePrice")->click();
        d.unitModel()->item(3, 1)->setText("x");
        child<QSpinBox>(d, "edtDecimalPosition")->setValue(0);
        if (closeButton) {
            // The window is shown first, so the close reaches a visible window as a close-button
            // click would.
            d.show();
            d.close();
        } else {
            child<QPushButton>(d, "btnCancel")->click();
        }
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // The file is byte for byte what it was before the dialog opened.
        QCOMPARE(fileBytes(cfg()), before);
        QVERIFY(ZQConfig::isUpdatePrice());
    }

    // A number box keeps what is typed: a text that is no whole number in
    // its range is refused whole, with a message, when the box is left or
    // when OK takes the values; never cut to the keys the range takes, nor
    // put back to the last number without a word.
    void typedNumbersAreTakenOrRefused_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("how"); // how the typing ends (SpinTyping)
        QTest::addColumn<QString>("expected"); // empty: OK stored nothing
        QTest::addColumn<bool>("refused");
        // Each tuple holds the row name, the box, its key, the text typed, the value OK stores,
        // and whether the text is refused.
        const QList<std::tuple<const char *, const char *, const char *, const char *, const char *, bool>> rows = {
            {"interval", "spinboxCycUploadInterval", "Schedule/CycUploadInterval", "90", "90", false},
            {"interval, fraction", "spinboxCycUploadInterval", "Schedule/CycUploadInterval", "7.5", "15", true},
            {"interval, below range", "spinboxCycUploadInterval", "Schedule/CycUploadInterval", "2", "15", true},
            {"interval, past the maximum", "spinboxCycUploadInterval", "Schedule/CycUploadInterval", "4800", "15",
                true},
            {"seconds, negative", "spinboxCycUpdatePLUSec", "Schedule/CycUpdatePLUSec", "-30", "0", true},
            {"decimals, past the maximum", "edtDecimalPosition", "Setting/DecimalDigits", "22", "2", true},
            {"decimals, emptied", "edtDecimalPosition", "Setting/DecimalDigits", "", "2", true},
            {"interval, blank", "spinboxCycUploadInterval", "Schedule/CycUploadInterval", " ", "15", true},
        };
        for (const auto &r : rows) {
            // Each row runs with three ways of ending the typing: leaving the box, Return, and
            // going straight to OK.
            for (const char *how : {SpinTyping::BoxLeft, SpinTyping::Return, SpinTyping::AtOnce}) {
                const bool refused = std::get<5>(r);
                // Going straight to OK means the refusal is said by OK, which then stays open and
                // stores nothing, so the expected value is empty. When the typing ends earlier,
                // the box goes back to its old value, and OK stores that, for example 15.
                const bool atOnce = how == SpinTyping::AtOnce;
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(std::get<0>(r), QLatin1String(how))))
                    << std::get<1>(r) << std::get<2>(r) << std::get<3>(r) << QString::fromLatin1(how)
                    << (refused && atOnce ? QString() : QString::fromLatin1(std::get<4>(r))) << refused;
            }
        }
    }

    void typedNumbersAreTakenOrRefused()
    {
        QFETCH(QString, box);
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QString, how);
        QFETCH(QString, expected);
        QFETCH(bool, refused);
        QStringList &messages = collectMessages();
        open();
        preferencesDialog d;
        auto *spin = child<QSpinBox>(d, qPrintable(box));
        // The value a refusal must keep and name in its message.
        const int before = spin->value();
        // The box holds exactly what was typed, so a refused text such as "4800" was not trimmed
        // to fit while typing.
        QCOMPARE(SpinTyping::typeOver(spin, typed), typed);
        SpinTyping::endTyping(spin, how);
        // Ending the typing says the refusal at once, except when nothing ends it before OK.
        QCOMPARE(messages.size(), how == SpinTyping::AtOnce ? 0 : int(refused));
        // Ending the typing never accepts the dialog.
        QVERIFY(d.result() != QDialog::Accepted);
        child<QPushButton>(d, "btnOk")->click();
        // Over the whole row the refusal is said exactly once: either when the typing ended or at
        // OK, never both.
        QCOMPARE(messages.size(), int(refused));
        if (refused) {
            // The message quotes the typed text and says which value is kept, such as "keeps 15".
            QVERIFY2(messages.at(0).contains(QLatin1Char('"') + typed + QLatin1Char('"')), qPrintable(messages.at(0)));
            QVERIFY2(messages.at(0).contains(QStringLiteral("keeps %1").arg(before)), qPrintable(messages.at(0)));
            QCOMPARE(spin->value(), before);
        }
        if (expected.isEmpty()) {
            QVERIFY(d.result() != QDialog::Accepted);
            // OK stopped before writing anything, so the key is still missing from the file.
            QVERIFY(!stored(key).isValid());
        } else {
            QCOMPARE(d.result(), int(QDialog::Accepted));
            QCOMPARE(stored(key).toString(), expected);
        }
    }

    // A half-typed number goes with its window when the window goes (Escape,
    // Cancel, the close button): nothing is stored, nothing said after.
    // Another window taking the focus leaves the dialog there: the refusal
    // is said then.
    void typingLeftWithItsWindow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("said");
        QTest::newRow("Escape") << "Escape" << false;
        QTest::newRow("Cancel") << "Cancel" << false;
        QTest::newRow("close button") << "close" << false;
        QTest::newRow("another window") << "another window" << true;
        // A click on a button leaves the focus in the box: OK says the
        // refusal once and stays, Cancel closes at the first click.
        QTest::newRow("Cancel clicked") << "btnCancel" << false;
        QTest::newRow("OK clicked") << "btnOk" << true;
    }
    void typingLeftWithItsWindow()
    {
        QFETCH(QString, how);
        QFETCH(bool, said);
        QStringList &messages = collectMessages();
        open();
        const QByteArray before = fileBytes(cfg());
        preferencesDialog d;
        d.show();
        // The dialog must be the active window with the focus in the box, so that each ending
        // below is a real loss of window or focus.
        QApplication::setActiveWindow(&d);
        QVERIFY(QTest::qWaitForWindowActive(&d));
        auto *spin = child<QSpinBox>(d, "edtDecimalPosition");
        spin->setFocus();
        QTRY_VERIFY(spin->hasFocus());
        // "7.5" is no whole number, so it would be refused once taken.
        QCOMPARE(SpinTyping::typeOver(spin, "7.5"), QStringLiteral("7.5"));
        // Declared here so it lives to the end of the row; it is shown only in the "another
        // window" row.
        QWidget other;
        if (how == "Escape") {
            QTest::keyClick(spin, Qt::Key_Escape);
        } else if (how == "Cancel") {
            child<QPushButton>(d, "btnCancel")->click();
        } else if (how == "close") {
            d.close();
        } else if (how.startsWith("btn")) {
            // A real mouse click keeps the focus in the box, unlike QAbstractButton::click.
            QTest::mouseClick(child<QPushButton>(d, qPrintable(how)), Qt::LeftButton);
        } else {
            other.show();
            QApplication::setActiveWindow(&other);
            QVERIFY(QTest::qWaitForWindowActive(&other));
        }
        // Lets pending focus and close events reach the dialog before the checks.
        QCoreApplication::processEvents();
        // The dialog stays open exactly in the rows where the refusal is said.
        QCOMPARE(d.isVisible(), said);
        QTRY_COMPARE(messages.size(), int(said));
        // In every row the box is back at 2, the number shown for an empty file.
        QCOMPARE(spin->value(), 2);
        // No row wrote the file, not even the OK click that said the refusal.
        QCOMPARE(fileBytes(cfg()), before);
    }

    // A unit name still being typed when OK is clicked is stored; Cancel
    // drops it.
    void unitNameBeingTyped_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("kept");
        QTest::newRow("OK") << "btnOk" << "Pfund";
        QTest::newRow("Cancel") << "btnCancel" << "Lb";
    }
    void unitNameBeingTyped()
    {
        QFETCH(QString, button);
        QFETCH(QString, kept);
        open({{"User Weight Unit/6", "Lb"}});
        // The dialog opens on the weight-units tab, where the table is visible.
        preferencesDialog d(preferencesDialog::TabWeightUnits);
        d.show();
        QApplication::setActiveWindow(&d);
        QVERIFY(QTest::qWaitForWindowActive(&d));
        auto *view = child<QTableView>(d, "TABLEVW_SHOW");
        const QModelIndex cell = d.unitModel()->index(6, 1);
        view->setCurrentIndex(cell);
        // The cell editor takes the focus, which is how the QLineEdit below is found.
        view->edit(cell);
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        // No Return is pressed, so "Pfund" is still in the open editor when the button is clicked.
        QTest::keyClicks(editor, "Pfund");
        QTest::mouseClick(child<QPushButton>(d, qPrintable(button)), Qt::LeftButton);
        // Both buttons close the dialog at the first click; only the file shows which one
        // committed the edit.
        QVERIFY(!d.isVisible());
        QCOMPARE(stored("User Weight Unit/6").toString(), kept);
    }

    // A pasted unit name or sample text goes to the scale or SYSTEM.CFG on
    // one line: its tabs and line breaks become blanks, said once, naming
    // the box.
    void pastedTextKeptOnOneLine_data()
    {
        QTest::addColumn<QString>("box"); // empty: the unit name of kg
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("named");
        QTest::newRow("unit name") << "" << "User Weight Unit/4" << "Name displayed on the scale, kg";
        QTest::newRow("single-byte sample") << "lineEdit" << "Scale Font/SBCS Simple"
                                            << "Single-byte font(e.g.English)";
    }
    void pastedTextKeptOnOneLine()
    {
        QFETCH(QString, box);
        QFETCH(QString, key);
        QFETCH(QString, named);
        open();
        QStringList &messages = collectMessages();
        preferencesDialog d(box.isEmpty() ? preferencesDialog::TabWeightUnits : preferencesDialog::TabFonts);
        d.show();
        QApplication::setActiveWindow(&d);
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QLineEdit *editor = nullptr;
        if (box.isEmpty()) {
            auto *view = child<QTableView>(d, "TABLEVW_SHOW");
            const QModelIndex cell = d.unitModel()->index(4, 1);
            view->setCurrentIndex(cell);
            view->edit(cell);
            editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        } else {
            editor = child<QLineEdit>(d, qPrintable(box));
            editor->setFocus();
        }
        QVERIFY(editor);
        editor->selectAll();
        // A tab and a CR LF pair: each of the three characters becomes a blank, so "K\tG\r\nX"
        // turns into "K G  X", with two blanks before the X.
        QApplication::clipboard()->setText(QStringLiteral("K\tG\r\nX"));
        editor->paste();
        if (box.isEmpty())
            QTest::keyClick(editor, Qt::Key_Return);
        // The message may come after the paste returns, so this polls for it.
        QTRY_COMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith("\"" + named + "\" holds its text on one line"),
            qPrintable(messages.first()));
        if (box.isEmpty())
            QCOMPARE(d.unitModel()->item(4, 1)->text(), QStringLiteral("K G  X"));
        else
            QCOMPARE(editor->text(), QStringLiteral("K G  X"));
        child<QPushButton>(d, "btnOk")->click();
        QCOMPARE(stored(key).toString(), QStringLiteral("K G  X"));
        // After a short wait there is still one message: OK does not say it again for the text
        // already made one line.
        QTest::qWait(10);
        QCOMPARE(messages.size(), 1);
    }

    // A stored value a field cannot show as it is is named, with what the
    // field shows and OK would store; a value that fits, or a key the file
    // lacks, is not.
    void storedValuesThatDoNotFit_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("said"); // empty: nothing said
        QTest::addColumn<QString>("saved");
        // Decimals above 3 show as 3, and text that is not a number shows as 0.
        QTest::newRow("decimals past 3") << "WJB1000/Position" << "7"
                                         << "PLU decimal digits: \"7\" is shown as 3" << "3";
        QTest::newRow("decimals that are text") << "WJB1000/Position" << "two"
                                                << "PLU decimal digits: \"two\" is shown as 0" << "0";
        QTest::newRow("decimals that fit") << "WJB1000/Position" << "1" << "" << "1";
        QTest::newRow("upload cycle below range")
            << "Schedule/CycUploadInterval" << "5"
            << "Upload sales records, Cycle (Minute): \"5\" is shown as 15" << "15";
        QTest::newRow("price seconds past 59") << "Schedule/CycUpdatePriceSec" << "75"
                                               << "Update price, Cycle (Second): \"75\" is shown as 59" << "59";
        // -1 lies before the weight list; it shows as DON'T CARE and is stored as 0.
        QTest::newRow("weight past the list") << "Scale Font/DBCS Weight" << "-1"
                                              << ": \"-1\" is shown as DON'T CARE" << "0";
        QTest::newRow("time that is no time") << "Schedule/UploadSalesTime" << "7 o'clock"
                                              << "Upload sales records, Daily start: \"7 o'clock\" is shown as 00:00"
                                              << "00:00";
        QTest::newRow("time that fits") << "Schedule/UploadSalesTime" << "07:30" << "" << "07:30";
    }
    void storedValuesThatDoNotFit()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, said);
        QFETCH(QString, saved);
        // The file holds only this one key, so any message can only be about it.
        open({{key, value}});
        QStringList &messages = collectMessages();
        preferencesDialog d;
        QCOMPARE(messages.size(), int(!said.isEmpty()));
        if (!said.isEmpty()) {
            // The message begins by naming the file in the platform's own path form.
            QVERIFY2(messages.at(0).startsWith("These settings of " + QDir::toNativeSeparators(cfg())),
                qPrintable(messages.at(0)));
            QVERIFY2(messages.at(0).contains(said), qPrintable(messages.at(0)));
        }
        child<QPushButton>(d, "btnOk")->click();
        // OK stores what the field showed, for example "75" seconds becomes 59.
        QCOMPARE(stored(key).toString(), saved);
        // Stored as shown, it is said no more.
        preferencesDialog again;
        // Now that the value was stored as shown, opening again adds no message.
        QCOMPARE(messages.size(), int(!said.isEmpty()));
    }

    // A daily time still being typed when OK is clicked is stored as the
    // box shows it once taken.
    void timeBeingTyped()
    {
        open({{"Schedule/UploadSalesTime", "09:30"}});
        preferencesDialog d(preferencesDialog::TabSchedule);
        d.show();
        QApplication::setActiveWindow(&d);
        QVERIFY(QTest::qWaitForWindowActive(&d));
        auto *time = child<QTimeEdit>(d, "tmrUploadSalesTime");
        time->setFocus();
        QTRY_VERIFY(time->hasFocus());
        // Typing "2" over the hour of 09:30 leaves the editor showing "2:30" while it is still
        // being typed.
        time->setSelectedSection(QDateTimeEdit::HourSection);
        QTest::keyClicks(time, "2");
        QCOMPARE(time->findChild<QLineEdit *>()->text(), QStringLiteral("2:30"));
        QTest::mouseClick(child<QPushButton>(d, "btnOk"), Qt::LeftButton);
        QVERIFY(!d.isVisible());
        // OK takes the half-typed hour and stores it in two-digit form, 02:30.
        QCOMPARE(stored("Schedule/UploadSalesTime").toString(), QStringLiteral("02:30"));
    }

    void scheduleChoicesExcludeEachOther()
    {
        // Three choices start on, so each click below must clear a partner that was loaded as set.
        open({{"Schedule/IsCycUpdatePrice", true}, {"Schedule/IsUpdatePLU", true}, {"Schedule/IsCycUpdatePLU", true}});
        preferencesDialog d;
        auto *daily = child<QCheckBox>(d, "ChkboxUpdatePrice");
        auto *cycle = child<QCheckBox>(d, "ChkboxCycUpdatePrice");
        // Checking the daily price update clears the cycle choice loaded as on.
        daily->click();
        QVERIFY(daily->isChecked());
        QVERIFY(!cycle->isChecked());
        daily->click(); // clearing changes nothing else
        QVERIFY(!daily->isChecked() && !cycle->isChecked());

        // Automatic update clears both the daily and the cycle PLU update, which were both loaded
        // on.
        child<QCheckBox>(d, "ChkAutoUpdate")->click();
        QVERIFY(child<QCheckBox>(d, "ChkAutoUpdate")->isChecked());
        QVERIFY(!child<QCheckBox>(d, "chkboxDailyUpdatePLU")->isChecked());
        QVERIFY(!child<QCheckBox>(d, "ChkboxCycUpdatePLU")->isChecked());

        // For uploads and downloads the box clicked last wins, whichever order the two are clicked
        // in.
        child<QCheckBox>(d, "ChkboxCycUploadSales")->click();
        child<QCheckBox>(d, "ChkboxUploadSales")->click();
        QVERIFY(!child<QCheckBox>(d, "ChkboxCycUploadSales")->isChecked());
        child<QCheckBox>(d, "ChkboxDownloadPLU")->click();
        child<QCheckBox>(d, "ChkboxCycDownloadPLU")->click();
        QVERIFY(!child<QCheckBox>(d, "ChkboxDownloadPLU")->isChecked());

        child<QPushButton>(d, "btnOk")->click();
        QCOMPARE(stored("Schedule/IsAutoUpdatePLU").toString(), QStringLiteral("true"));
        QCOMPARE(stored("Schedule/IsUpdatePLU").toString(), QStringLiteral("false"));
        QCOMPARE(stored("Schedule/IsCycUpdatePrice").toString(), QStringLiteral("false"));
        QCOMPARE(stored("Schedule/IsUploadSales").toString(), QStringLiteral("true"));
        QCOMPARE(stored("Schedule/IsCycDownloadPLU").toString(), QStringLiteral("true"));
    }

    void certifiedScalesShowThreeUnits()
    {
        // A certified status, a changed name for unit 0, and an exchange rate are stored before
        // the dialog opens.
        open({{"Function/CertiStatus", 1}, {"User Weight Unit/0", "fifty"}, {"WJB1000/ExchangeRate", 55}});
        preferencesDialog d(preferencesDialog::TabWeightUnits);
        // TabWeightUnits is tab index 1.
        QCOMPARE(child<QTabWidget>(d, "tabWidget")->currentIndex(), 1);
        auto *view = child<QTableView>(d, "TABLEVW_SHOW");
        QStringList visible;
        // Every row the table hides is left out of the list of visible names.
        for (int row = 0; row < 25; ++row) {
            if (!view->isRowHidden(row))
                visible << d.unitModel()->item(row, 0)->text();
        }
        QCOMPARE(visible, (QStringList{"kg", "Quantity type 2", "currency symbol"}));
        child<QPushButton>(d, "btnOk")->click();
        // Unit 0 is still stored with its loaded name after OK.
        QCOMPARE(stored("User Weight Unit/0").toString(), QStringLiteral("fifty"));
        // The exchange-rate tab is gone but the rate read is kept.
        QCOMPARE(ZQConfig::exchangeRate(), 55);
    }

    void workDirectoryChooser()
    {
        open({{"WJB1000/WorkDir", "/srv/old"}});
        QString caption, start;
        QString answer;
        // Only the directory question is answered; an empty answer stands for Cancel.
        Prompt::setFileHandler([&](Prompt::FileKind kind, const QString &c, const QString &dir, const QString &) {
            if (kind != Prompt::Directory)
                return QString();
            caption = c;
            start = dir;
            return answer;
        });
        preferencesDialog d;
        auto *edit = child<QLineEdit>(d, "edtWorkPath");
        child<QToolButton>(d, "btnSelectDir")->click();
        QCOMPARE(caption, QStringLiteral("Open Directory"));
        // The chooser starts in the program directory, not in the stored /srv/old.
        QCOMPARE(start, m_dir->path());
        QCOMPARE(edit->text(), QStringLiteral("/srv/old")); // cancelled: kept
        answer = m_dir->filePath("new");
        child<QToolButton>(d, "btnSelectDir")->click();
        QCOMPARE(edit->text(), answer);
        child<QPushButton>(d, "btnOk")->click();
        // The chosen folder reaches both the program's value and the file.
        QCOMPARE(ZQConfig::workDir(), answer);
        QCOMPARE(stored("WJB1000/WorkDir").toString(), answer);
    }

    // SYSTEM.CFG that cannot be written: the start says so; OK says the
    // settings were not stored, stays open and nothing seems stored; once
    // the file can be written the same OK stores them.
    void okThatCannotStore_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("SYSTEM.CFG is a folder") << "folder";
        QTest::newRow("disk full") << "full";
    }
    void okThatCannotStore()
    {
        QFETCH(QString, fault);
        open({{"WJB1000/Position", 2}, {"Scale Font/SBCS Name", "Aharoni"}});
        const QByteArray before = fileBytes(cfg());
        if (fault == QLatin1String("folder")) {
            // Replacing SYSTEM.CFG with a folder of the same name makes every write to it fail.
            QVERIFY(QFile::remove(cfg()));
            QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("SYSTEM.CFG")));
        }
        PromptAnswers answers;
        // Messages are recorded as "Kind|text", which the checks below rely on.
        const QStringList &warnings = answers.messages;
        preferencesDialog d;
        d.show();
        child<QSpinBox>(d, "edtDecimalPosition")->setValue(3);
        child<QLineEdit>(d, "lineEdit")->setText(QStringLiteral("Sample"));
        {
            // The size limit lives only inside this block, so the second OK below runs without it.
            std::unique_ptr<FileSizeLimit> full;
            if (fault == QLatin1String("full"))
                full = std::make_unique<FileSizeLimit>(8);
            // The start-up writability check is run against the same store; it must fail and
            // produce the first warning.
            QVERIFY(!ManagerStartup::checkSettingsWritable(appConfig));
            child<QPushButton>(d, "btnOk")->click();
        }
        // Two warnings in total: one from the start-up check, one from the failed OK.
        QCOMPARE(warnings.size(), 2);
        QVERIFY2(warnings[0].startsWith(QStringLiteral("Warning|Settings cannot be stored")), qPrintable(warnings[0]));
        QVERIFY2(warnings[1].startsWith(QStringLiteral("Warning|The settings were not stored")), qPrintable(warnings[1]));
        QVERIFY2(warnings[1].contains(cfg()), qPrintable(warnings[1]));
        QVERIFY(d.isVisible());
        QVERIFY(d.result() != QDialog::Accepted);
        // The program holds what the file holds.
        QCOMPARE(ZQConfig::decimalDigits(), 2);
        QCOMPARE(appConfig->stringValue(QStringLiteral("Scale Font"), QStringLiteral("SBCS Simple")), QString());
        // A full disk leaves the old bytes untouched; the folder is removed so the retry can
        // create the file.
        if (fault == QLatin1String("full"))
            QCOMPARE(fileBytes(cfg()), before);
        else
            QVERIFY(QDir(m_dir->path()).rmdir(QStringLiteral("SYSTEM.CFG")));

        // The same open dialog, with the same values, stores on the second OK without a new
        // warning.
        child<QPushButton>(d, "btnOk")->click();
        QCOMPARE(warnings.size(), 2);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(ZQConfig::decimalDigits(), 3);
        QCOMPARE(stored("WJB1000/Position").toInt(), 3);
        QCOMPARE(stored("Scale Font/SBCS Simple").toString(), QStringLiteral("Sample"));
    }

    // A lock of SYSTEM.CFG left by a program that ended does not hold OK up:
    // the value is stored at once. A lock another program holds is refused
    // within about a second, with the reason; the file keeps what it held.
    void okWithALockLeftOrHeld_data() { LockFixture::addRows(); }
    void okWithALockLeftOrHeld()
    {
        QFETCH(int, lockKind);
        const auto kind = LockFixture::Kind(lockKind);
        open({{"WJB1000/Position", 2}});
        const QByteArray before = fileBytes(cfg());
        PromptAnswers answers;
        preferencesDialog d;
        d.show();
        child<QSpinBox>(d, "edtDecimalPosition")->setValue(3);
        QElapsedTimer stall;
        {
            // The lock exists only inside this block and is released after OK returns.
            LockFixture lock(cfg(), kind);
            // The timer covers the OK click, including any wait for the lock.
            stall.start();
            child<QPushButton>(d, "btnOk")->click();
        }
        const qint64 ms = stall.elapsed();
        // Neither kind of lock may hold OK up for 1.5 seconds or more.
        QVERIFY2(ms < 1500, qPrintable(QString::number(ms)));
        if (LockFixture::leftBehind(kind)) {
            QVERIFY2(answers.messages.isEmpty(), qPrintable(answers.messages.join('\n')));
            // A lock left behind is taken over at once, not waited out until FileLock::WaitMs.
            QVERIFY2(ms < FileLock::WaitMs, qPrintable(QString::number(ms)));
            QCOMPARE(d.result(), int(QDialog::Accepted));
            QCOMPARE(SettingsFile(cfg()).value("WJB1000/Position").toInt(), 3);
            return;
        }
        // A held lock produces one warning, which ends with the reason the fixture gives for that
        // kind of lock.
        QCOMPARE(answers.messages.size(), 1);
        QVERIFY2(answers.messages[0].startsWith(QStringLiteral("Warning|The settings were not stored: Cannot write the file ")
                     + cfg()), qPrintable(answers.messages[0]));
        QVERIFY2(answers.messages[0].endsWith(LockFixture::heldReason(kind)), qPrintable(answers.messages[0]));
        QVERIFY(d.isVisible());
        QCOMPARE(fileBytes(cfg()), before);
        // Apart from the lock file itself, only SYSTEM.CFG is left in the directory.
        QStringList left = QDir(m_dir->path()).entryList(QDir::Files);
        left.removeAll(QStringLiteral("SYSTEM.CFG.lock"));
        QCOMPARE(left, QStringList(QStringLiteral("SYSTEM.CFG")));
        // The decimals typed stay out of the program's value, which is still 2.
        QCOMPARE(ZQConfig::decimalDigits(), 2);
    }

    void fontPreviews()
    {
        open();
        preferencesDialog d(preferencesDialog::TabFonts);
        child<QLineEdit>(d, "lineEdit")->setText("Abc");
        // The three single-byte previews show the sample at sizes 10, 15 and 25, each at weight
        // 50.
        const int sizes[3] = {10, 15, 25};
        const char *labels[3] = {"label_16", "label_18", "label_20"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(child<QLabel>(d, labels[i])->text(), QStringLiteral("Abc"));
            QCOMPARE(child<QLabel>(d, labels[i])->font().pointSize(), sizes[i]);
            QCOMPARE(child<QLabel>(d, labels[i])->font().weight(), 50);
        }
        // Weight index 7 makes the largest preview weight 75.
        child<QComboBox>(d, "comboBox_2")->setCurrentIndex(7);
        QCOMPARE(child<QLabel>(d, "label_20")->font().weight(), 75);
        // Index 1 of the double-byte weight list gives that preview weight 0, at size 15.
        child<QComboBox>(d, "comboBox_4")->setCurrentIndex(1);
        child<QLineEdit>(d, "lineEdit_2")->setText("Xy");
        QCOMPARE(child<QLabel>(d, "label_21")->text(), QStringLiteral("Xy"));
        QCOMPARE(child<QLabel>(d, "label_21")->font().pointSize(), 15);
        QCOMPARE(child<QLabel>(d, "label_21")->font().weight(), 0);
        QFont picked = d.dbcsFontBox()->currentFont();
        // Emitting the signal directly runs the dialog's handler as a real choice of font would.
        emit d.dbcsFontBox()->currentFontChanged(picked);
        QCOMPARE(child<QLabel>(d, "label_21")->font().family(), picked.family());
        QCOMPARE(preferencesDialog::previewWeight(10), -1);
    }
};

QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"

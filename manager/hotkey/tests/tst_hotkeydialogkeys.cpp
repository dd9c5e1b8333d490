/*
 * Runs three of the hotkey window's dialogs through one keyboard check, with one data row per
 * dialog. Each row gives a factory that builds the dialog, the object name of the field that has
 * focus, and the button that Return should press. The slot finds both widgets by name and
 * disconnects the button's signals from the dialog so a press closes nothing. It then shows the
 * dialog and gathers the Return and Escape faults from DialogKeys into a single failure message.
 */
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

#include "DialogKeys.h"
#include "InputFileNameDlg.h"
#include "Printpreview.h"
#include "TestHotkeyHost.h"
#include "ZqsethotkeyLoadPLUdialog.h"

using Factory = std::function<QDialog *()>;
Q_DECLARE_METATYPE(Factory)

// The hotkey window's dialogs answer the keyboard: Return in a field presses
// the button that confirms, Escape leaves as Cancel or Close does.
class TestHotkeyDialogKeys : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestHotkeyHost> m_host;
    // A 4 by 4 model lent to the print preview row; as a member it outlives every dialog the
    // factories build.
    QStandardItemModel m_keys {4, 4};

private slots:
    // Each row gets its own TestHotkeyHost, dropped again in cleanup.
    void init() { m_host = std::make_unique<TestHotkeyHost>(); }
    void cleanup() { m_host.reset(); }

    void returnAndEscape_data()
    {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("enter");
        QTest::newRow("file name") << Factory([] { return new InputFileNameDlg; }) << "LE_FileName" << "Btn_OK";
        QTest::newRow("print preview") << Factory([this] { return new Printpreview(&m_keys); })
                                       << "LandscapeRadioBtn" << "pushButton";
        QTest::newRow("PLU picker") << Factory([] {
            return new ZqsethotkeyLoadPLUdialog({makePlu(QStringLiteral("Apple"), 1, 100, 0)});
        }) << "pZQLookupCBox" << "YESButton";
    }
    void returnAndEscape()
    {
        QFETCH(Factory, make);
        QFETCH(QString, field);
        QFETCH(QString, enter);
        // The factory runs here, so this unique_ptr owns the dialog and deletes it when the row
        // ends.
        std::unique_ptr<QDialog> dialog(make());
        QWidget *target = dialog->findChild<QWidget *>(field);
        auto *meant = dialog->findChild<QAbstractButton *>(enter);
        QVERIFY(target && meant);
        // What the button does is not asked here, only that Return presses it.
        meant->disconnect(dialog.get());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QStringList faults = DialogKeys::enterFaults(dialog.get(), target, meant);
        faults << DialogKeys::escapeFaults(dialog.get(), target);
        // Return and Escape faults are reported together, one per line.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestHotkeyDialogKeys)
#include "tst_hotkeydialogkeys.moc"

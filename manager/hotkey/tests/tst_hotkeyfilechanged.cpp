// The hotkey window saving over a hotkey file that another window or
// program wrote or removed after the window read or saved it.
#include "OutsideWriter.h"
#include "Prompt.h"
#include "TestFiles.h"
#include "TestHotkeyHost.h"
#include "ZqSetHotKey.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
const QString kSaveChanges = QStringLiteral("Do you want to save your changes?");

QByteArray emptyTable()
{
    QByteArray bytes;
    for (int k = 0; k < 224; ++k)
        bytes += "-1\r\n";
    return bytes;
}
} // namespace

class TestHotkeyFileChanged : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestHotkeyHost> m_host;
    QStringList m_questions;
    // The default buttons of the questions about an outside change: No.
    QList<QMessageBox::StandardButton> changeDefaults;
    QMessageBox::StandardButton m_answer = QMessageBox::No;
    QString m_path;

    std::unique_ptr<ZqSetHotKey> openedSheet()
    {
        auto editor = std::make_unique<ZqSetHotKey>(QStringLiteral("shop.key"));
        if (!editor->prepareSheet())
            return nullptr;
        return editor;
    }

    QString question(const QString &happened, const QString &then) const
    {
        return QStringLiteral("The file %1 %2 %3\n\nSave anyway?").arg(QDir::toNativeSeparators(m_path), happened, then);
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_host = std::make_unique<TestHotkeyHost>();
        m_host->dir = m_dir->path();
        m_host->setValue(QStringLiteral("PLU"), QStringLiteral("Hotkey Sheet Type"), 1);
        m_host->plus = {makePlu(QStringLiteral("Apple"), 1001, 100, 57), makePlu(QStringLiteral("Pear"), 1002, 90, 3)};
        m_path = m_dir->filePath(QStringLiteral("shop.key"));
        writeFile(m_path, emptyTable());
        m_questions.clear();
        Prompt::setMessageHandler([this](Prompt::Kind kind, const QString &, const QString &text,
                                      QMessageBox::StandardButtons) {
            if (kind != Prompt::Question)
                return QMessageBox::Ok;
            if (asksAboutOutsideChange(text))
                changeDefaults << Prompt::defaultButton();
            m_questions << text;
            return text == kSaveChanges ? QMessageBox::Yes : m_answer;
        });
    }
    void cleanup()
    {
        for (const QMessageBox::StandardButton b : qAsConst(changeDefaults))
            QCOMPARE(b, QMessageBox::No);
        changeDefaults.clear();
        Prompt::setMessageHandler({});
        m_host.reset();
        m_dir.reset();
    }

    // Two hotkey windows on one file: the first save writes unasked, the
    // second finds the file changed since it was opened and asks; No keeps
    // the first window's file, Yes writes, and that window's own save is no
    // change for its next one.
    void secondWindowAsks_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void secondWindowAsks()
    {
        QFETCH(bool, yes);
        const auto first = openedSheet();
        const auto second = openedSheet();
        QVERIFY(first && second);
        first->on_KeyAutoSort_BTN_clicked();
        QVERIFY(first->save());
        QVERIFY(m_questions.isEmpty());
        const QByteArray firstBytes = readAll(m_path);
        QVERIFY(firstBytes != emptyTable());

        second->on_KeyAutoSort_BTN_clicked();
        m_answer = yes ? QMessageBox::Yes : QMessageBox::No;
        QCOMPARE(second->save(), yes);
        const QString changed = question(QStringLiteral("has been changed by someone else since it was opened."),
            QStringLiteral("Saving replaces that version with what this window shows."));
        QCOMPARE(m_questions, QStringList{changed});
        if (!yes) {
            QCOMPARE(readAll(m_path), firstBytes);
            return;
        }
        m_questions.clear();
        QVERIFY(second->save());
        QCOMPARE(m_questions, QStringList());
        // The second window wrote the bytes the first one wrote (both sorted
        // the same table): a new file, but no change for the first window.
        QCOMPARE(readAll(m_path), firstBytes);
        m_answer = QMessageBox::No;
        QVERIFY(first->save());
        QCOMPARE(m_questions, QStringList());
        // Bytes of someone else's are a change for it.
        rewriteInPlace(m_path, emptyTable());
        QVERIFY(!first->save());
        QCOMPARE(m_questions, QStringList{question(
            QStringLiteral("has been changed by someone else since it was saved here."),
            QStringLiteral("Saving replaces that version with what this window shows."))});
    }

    // Closing with changes, the file replaced or removed from outside
    // meanwhile: Yes to saving the changes leads to the question; No there
    // leaves the other version as it is and the window open.
    void closingOverAChangedFile_data()
    {
        QTest::addColumn<bool>("removed");
        QTest::newRow("replaced") << false;
        QTest::newRow("removed") << true;
    }
    void closingOverAChangedFile()
    {
        QFETCH(bool, removed);
        const auto editor = openedSheet();
        QVERIFY(editor);
        editor->show();
        editor->on_KeyAutoSort_BTN_clicked();
        const QByteArray theirs = "1001\r\n";
        if (removed)
            QVERIFY(QFile::remove(m_path));
        else
            replaceFromOutside(m_path, theirs);
        m_answer = QMessageBox::No;
        editor->reject();
        const QString asked = removed
            ? question(QStringLiteral("is no longer there: it was removed or renamed since it was opened."),
                  QStringLiteral("Saving makes it anew with what this window shows."))
            : question(QStringLiteral("has been changed by someone else since it was opened."),
                  QStringLiteral("Saving replaces that version with what this window shows."));
        QCOMPARE(m_questions, (QStringList{kSaveChanges, asked}));
        QVERIFY(editor->isVisible());
        if (removed)
            QVERIFY(!QFile::exists(m_path));
        else
            QCOMPARE(readAll(m_path), theirs);
    }
};

QTEST_MAIN(TestHotkeyFileChanged)
#include "tst_hotkeyfilechanged.moc"

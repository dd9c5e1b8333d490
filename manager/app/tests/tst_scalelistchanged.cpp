// The manager saving its scale list over a file that someone else wrote or
// removed after the table read or saved it.
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "MainWindow.h"
#include "OutsideWriter.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "ScaleListModel.h"
#include "TestFiles.h"
#include "ZQConfig.h"

#include <unistd.h>

namespace {
const QString kSaveChanges = QStringLiteral("Do you want to save your changes?");
const QByteArray kRow = "Y\tDept\t\tScale\t\t10.0.0.1\t\t\t\t\t\t2024-01-01 00:00:00\r\n";
const QByteArray kTheirs = "Y\tBack office\t\tScale 9\t\t10.0.0.9\t\t\t\t\t\t2025-02-02 00:00:00\r\n";
}

class TestScaleListChanged : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ZQConfig> m_config;
    QStringList m_questions;
    // The default buttons of the questions about an outside change: No.
    QList<QMessageBox::StandardButton> changeDefaults;
    QMessageBox::StandardButton m_answer = QMessageBox::No;
    QStringList m_fileAnswers;

    QString path(const QString &name) const { return m_dir->filePath(name); }
    QString asked(const QString &list, const QString &happened, const QString &then) const
    {
        return QStringLiteral("The file %1 %2 %3\n\nSave anyway?").arg(QDir::toNativeSeparators(list), happened, then);
    }
    void edit(MainWindow &w, const QString &text)
    {
        w.scaleModel()->setData(w.scaleModel()->index(0, ScaleListModel::ColRemarks), text);
        QVERIFY(w.isModified());
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        ProgramDir::setPath(m_dir->path());
        m_config = std::make_unique<ZQConfig>(path("SYSTEM.CFG"));
        appConfig = m_config.get();
        m_questions.clear();
        m_fileAnswers.clear();
        Prompt::setMessageHandler([this](Prompt::Kind kind, const QString &, const QString &text,
                                      QMessageBox::StandardButtons) {
            if (text == kSaveChanges)
                return QMessageBox::Yes;
            if (asksAboutOutsideChange(text))
                changeDefaults << Prompt::defaultButton();
            if (kind == Prompt::Question || text.endsWith(QLatin1String("Save anyway?")))
                m_questions << text;
            return kind == Prompt::Question ? m_answer : QMessageBox::Ok;
        });
        Prompt::setFileHandler([this](Prompt::FileKind, const QString &, const QString &, const QString &) {
            return m_fileAnswers.isEmpty() ? QString() : m_fileAnswers.takeFirst();
        });
    }
    void cleanup()
    {
        for (const QMessageBox::StandardButton b : qAsConst(changeDefaults))
            QCOMPARE(b, QMessageBox::No);
        changeDefaults.clear();
        Prompt::setMessageHandler({});
        Prompt::setFileHandler({});
        appConfig = nullptr;
        m_config.reset();
        ProgramDir::setPath(QString());
        m_dir.reset();
    }

    void saveOverAChangedList_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<bool>("yes");
        QTest::newRow("Save, replaced, No") << "save" << false << false;
        QTest::newRow("Save, replaced, Yes") << "save" << false << true;
        QTest::newRow("Save, removed, Yes") << "save" << true << true;
        QTest::newRow("closing, removed, No") << "close" << true << false;
        QTest::newRow("New, replaced, No") << "new" << false << false;
        QTest::newRow("Open, replaced, No") << "open" << false << false;
    }
    // A scale list opened (one that holds more than the table shows), then
    // replaced or removed by someone else, then saved over, directly or from
    // the save question of closing, New and Open: asked once, naming the
    // file and what happened, not what the version read held beyond the
    // table. No keeps the other version and the table, and stops the
    // command; Yes writes, and the window's own save is no change after.
    void saveOverAChangedList()
    {
        QFETCH(QString, command);
        QFETCH(bool, removed);
        QFETCH(bool, yes);
        const QString list = path("shop.WJB");
        writeFile(list, kRow.repeated(100));
        MainWindow w;
        m_fileAnswers << list;
        w.on_actionOpen_triggered();
        QCOMPARE(w.currentFile(), list);
        edit(w, QStringLiteral("edited"));
        if (removed)
            QVERIFY(QFile::remove(list));
        else
            replaceFromOutside(list, kTheirs);
        m_answer = yes ? QMessageBox::Yes : QMessageBox::No;
        m_fileAnswers << path("other.WJB");
        bool closed = false;
        if (command == QLatin1String("save")) {
            w.on_actionSave_triggered();
        } else if (command == QLatin1String("close")) {
            QCloseEvent event;
            QApplication::sendEvent(&w, &event);
            closed = event.isAccepted();
        } else if (command == QLatin1String("new")) {
            w.on_actionNew_triggered();
        } else {
            w.on_actionOpen_triggered();
        }
        QCOMPARE(m_questions, QStringList{removed
                ? asked(list, QStringLiteral("is no longer there: it was removed or renamed since it was opened."),
                      QStringLiteral("Saving makes it anew with what this window shows."))
                : asked(list, QStringLiteral("has been changed by someone else since it was opened."),
                      QStringLiteral("Saving replaces that version with what this window shows."))});
        if (!yes) {
            QVERIFY(!closed);
            if (removed)
                QVERIFY(!QFile::exists(list));
            else
                QCOMPARE(readAll(list), kTheirs);
            QCOMPARE(w.currentFile(), list);
            QVERIFY(w.isModified());
            QCOMPARE(w.scaleModel()->cellText(0, ScaleListModel::ColRemarks), QStringLiteral("edited"));
            return;
        }
        QCOMPARE(readAll(list).count("\r\n"), 98);
        QVERIFY(readAll(list).contains("\tedited\t"));
        QVERIFY(!w.isModified());
        m_questions.clear();
        edit(w, QStringLiteral("again"));
        w.on_actionSave_triggered();
        QCOMPARE(m_questions, QStringList());
        QVERIFY(readAll(list).contains("\tagain\t"));
    }

    // A hard link to the opened list is that list under another name: Save
    // As to it asks what a save over the list asks (its rows past the 98th).
    void hardLinkIsTheOpenedList()
    {
        const QString list = path("shop.WJB");
        const QString link = path("link.WJB");
        writeFile(list, kRow.repeated(100));
        QVERIFY(::link(QFile::encodeName(list).constData(), QFile::encodeName(link).constData()) == 0);
        MainWindow w;
        m_fileAnswers << list;
        w.on_actionOpen_triggered();
        edit(w, QStringLiteral("edited"));
        m_fileAnswers << link;
        w.on_actionSave_As_triggered();
        QCOMPARE(m_questions.size(), 1);
        QVERIFY2(m_questions.first().contains(QStringLiteral("lines past its 98 rows: 2")), qPrintable(m_questions.first()));
        QCOMPARE(readAll(list), kRow.repeated(100));
    }
};

QTEST_MAIN(TestScaleListChanged)
#include "tst_scalelistchanged.moc"

// Settings files the manager must leave alone: SYSTEM.CFG or ParamCfg.dat
// far past the bound of a settings file (not read at all), or a link to a
// file that is no settings file (a write would drop its lines). The start,
// Preferences OK, the login and the password change say so, naming the
// file, and none of them writes over it.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "FileStamp.h"
#include "LoginDialog.h"
#include "ManagerStartup.h"
#include "PasswordCipher.h"
#include "ProgramDir.h"
#include "PromptAnswers.h"
#include "SetpwdDialog.h"
#include "SettingsFile.h"
#include "TestFiles.h"
#include "ZQConfig.h"
#include "preferencesDialog.h"

namespace {
const QString kTooLarge =
    QStringLiteral("it is larger than a file of its kind can be (at most %1 bytes)").arg(SettingsFile::MaxBytes);
const QString kLarge = QStringLiteral("it was not read, as ") + kTooLarge;
const QString kLetter =
    QStringLiteral("it is a symbolic link to LETTER, whose line 1 is neither a group, a key nor a comment");
}

class TestRefusedSettings : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;

    // The file as the fault has it: 64 MiB with settings at its head, or a
    // link to a letter. Returns the file that must stay as it is.
    QString makeFault(const QString &name, const QString &fault)
    {
        const QString path = m_dir->filePath(name);
        if (fault == QLatin1String("large")) {
            writeFile(path, "[Language]\nLanguage=zh_CN\n[Function]\nIsLoginPwd=true\n[set]\nwjbmi=\n");
            QFile(path).resize(64 * 1024 * 1024);
            return path;
        }
        const QString letter = m_dir->filePath(QStringLiteral("letter.txt"));
        writeFile(letter, "Dear Sir,\nthe scales arrived.\n");
        QFile::link(letter, path);
        return letter;
    }

    static void addFaults()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("past the bound") << "large" << kLarge;
        QTest::newRow("link to a letter") << "letter" << kLetter;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        ProgramDir::setPath(m_dir->path());
    }
    void cleanup()
    {
        delete appConfig;
        appConfig = nullptr;
        ProgramDir::setPath(QString());
    }

    void startAndPreferences_data() { addFaults(); }
    void startAndPreferences()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        reason.replace(QStringLiteral("LETTER"), m_dir->filePath(QStringLiteral("letter.txt")));
        const QString cfg = m_dir->filePath(QStringLiteral("SYSTEM.CFG"));
        const QString kept = makeFault(QStringLiteral("SYSTEM.CFG"), fault);
        const FileStamp before = FileStamp::of(kept);
        PromptAnswers answers;
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCOMPARE(ManagerStartup::run(*qApp), 0);
        // The scale library is not beside this test: only the warnings count.
        const QStringList warnings = answers.messages.filter(QRegularExpression("^Warning\\|"));
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(
            warnings[0].startsWith("Warning|Settings cannot be stored: Cannot write the file " + cfg + ": " + reason),
            qPrintable(warnings[0]));

        appConfig = new ZQConfig(cfg);
        preferencesDialog d;
        d.show();
        const int shown = answers.messages.size();
        d.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        QCOMPARE(answers.messages.size(), shown + 1);
        QVERIFY2(answers.messages.last().startsWith(
                     "Warning|The settings were not stored: Cannot write the file " + cfg + ": " + reason),
            qPrintable(answers.messages.last()));
        QVERIFY(FileStamp::of(kept) == before);
        QCOMPARE(QFileInfo(cfg).isSymLink(), fault == QLatin1String("letter"));
    }

    // A password file not read lets no password in, the default one neither;
    // one that is a link to a letter has none stored, and a new one is not
    // written over the letter.
    void passwordFile_data() { addFaults(); }
    void passwordFile()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        reason.replace(QStringLiteral("LETTER"), m_dir->filePath(QStringLiteral("letter.txt")));
        const QString path = PasswordCipher::passwordFilePath();
        const QString kept = makeFault(QStringLiteral("ParamCfg.dat"), fault);
        const FileStamp before = FileStamp::of(kept);
        PromptAnswers answers;
        const bool large = fault == QLatin1String("large");
        {
            LoginDialog login;
            login.findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(QStringLiteral("275913"));
            login.findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
            QCOMPARE(login.result(), large ? 0 : int(QDialog::Accepted));
        }
        SetpwdDialog change;
        change.findChild<QLineEdit *>(QStringLiteral("oldlineEdit"))->setText(QStringLiteral("275913"));
        change.findChild<QLineEdit *>(QStringLiteral("newlineEdit"))->setText(QStringLiteral("4711"));
        change.findChild<QLineEdit *>(QStringLiteral("confirmlineEdit"))->setText(QStringLiteral("4711"));
        change.findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
        QCOMPARE(change.result(), 0);
        const QStringList expected = large
            ? QStringList {"Tips|The settings file " + path + " was not read: " + kTooLarge,
                  "Tips|The settings file " + path + " was not read: " + kTooLarge}
            : QStringList {"warning|The password could not be saved: Cannot write the file " + path + ": " + reason};
        QCOMPARE(answers.messages.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(answers.messages[i].startsWith(expected[i]), qPrintable(answers.messages[i]));
        QVERIFY(FileStamp::of(kept) == before);
    }
};

QTEST_MAIN(TestRefusedSettings)
#include "tst_refusedsettings.moc"

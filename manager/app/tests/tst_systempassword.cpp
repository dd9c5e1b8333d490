/*
 * Tests the system password end to end: the DES block cipher against fixed vectors, storing and
 * reading the encrypted password in ParamCfg.dat, the login and change dialogs, and the login step
 * at program start. Before each test, init points ProgramDir at a fresh temporary folder. It also
 * replaces Prompt's message boxes with a recorder, so every message a dialog would show lands in
 * m_shown and is answered Yes without blocking. cleanup undoes both and deletes any appConfig a
 * test created. The helpers read and write the stored value with their own QSettings, so the file
 * is checked as another reader would see it.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "FileLock.h"
#include "LockFixture.h"
#include "LoginDialog.h"
#include "MainWindow.h"
#include "ManagerStartup.h"
#include "PasswordCipher.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "SetpwdDialog.h"
#include "TextLengthGuard.h"
#include "ZQConfig.h"

namespace {

// One message box the code under test asked for, as captured by the handler installed in init.
struct Shown
{
    Prompt::Kind kind;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
};

// The stored value of ParamCfg.dat as another reader sees it.
QString storedValue(const QString &path)
{
    // A separate QSettings in INI format reads the key apart from the code under test; a missing
    // file or key gives an empty string.
    QSettings file(path, QSettings::IniFormat);
    file.setIniCodec("UTF-8");
    return file.value("set/wjbmi").toString();
}

// Plants a raw stored value, such as a damaged one or one made with another key, before the code
// under test reads the file.
void writeStored(const QString &path, const QString &value)
{
    QSettings file(path, QSettings::IniFormat);
    file.setIniCodec("UTF-8");
    file.setValue("set/wjbmi", value);
}

// Pads to a whole number of 8-byte blocks with zero bytes, the shape decrypt gives back because
// encrypt zero-fills the last block; "123456789" grows from 9 to 16 bytes, and an empty text stays
// empty.
QByteArray zeroFilled(QByteArray text)
{
    while (text.size() % 8)
        text += '\0';
    return text;
}

} // namespace

class TestSystemPassword : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function, so each one starts without ParamCfg.dat or SYSTEM.CFG in
    // its program folder.
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        ProgramDir::setPath(m_dir->path());
        m_shown.clear();
        // The handler records the call and returns Yes at once, so no box blocks the test and the
        // size of m_shown tells how many prompts a click raised.
        Prompt::setMessageHandler([this](Prompt::Kind kind, const QString &title, const QString &text,
                                      QMessageBox::StandardButtons buttons) {
            m_shown.append({kind, title, text, buttons});
            return QMessageBox::Yes;
        });
    }
    // Runs after every test; appConfig is a global the settings test sets, and deleting it here
    // keeps its key and default from reaching later tests.
    void cleanup()
    {
        Prompt::setMessageHandler({});
        ProgramDir::setPath(QString());
        delete appConfig;
        appConfig = nullptr;
    }

    // Expected blocks come from a reference DES outside this code.
    void cipherVectors_data()
    {
        // Each row gives a key, a plain text and the hex the cipher must produce; "parity bits
        // ignored" uses a key that differs from the built-in one only in the lowest bit of its
        // last byte and expects the same block, and the 64-character key is read as bits.
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("hex");
        QTest::newRow("default password") << QByteArray("Vokanbel") << QByteArray("275913")
                                          << QByteArray("86361c3a9c35ecd7");
        QTest::newRow("exactly one block") << QByteArray("Vokanbel") << QByteArray("abcdefgh")
                                           << QByteArray("044053337ee5f94e");
        QTest::newRow("nine characters") << QByteArray("Vokanbel") << QByteArray("123456789")
                                         << QByteArray("0b446c87fad3e431ac5d052a712870b5");
        QTest::newRow("two full blocks") << QByteArray("Vokanbel") << QByteArray("Pa55 w0rd!xyz-16")
                                         << QByteArray("9f3666efe33ef86d5edbda359d456126");
        QTest::newRow("parity bits ignored") << QByteArray("Vokanbem") << QByteArray("abcdefgh")
                                             << QByteArray("044053337ee5f94e");
        QTest::newRow("key as 64 bits")
            << QByteArray("0001001100110100010101110111100110011011101111001101111111110001")
            << QByteArray("abcdefgh") << QByteArray("4003060e8db0d26f");
        // An empty text encrypts to nothing, and the call still succeeds.
        QTest::newRow("empty text") << QByteArray("Vokanbel") << QByteArray("") << QByteArray("");
    }
    void cipherVectors()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, hex);

        // Outputs are appended to, not replaced, so each direction is checked on a cipher whose
        // outputs were just cleared.
        PasswordCipher cipher;
        cipher.setKey(key.constData());
        QVERIFY(cipher.encrypt(text.constData()));
        QCOMPARE(cipher.cipherText(), hex);

        // Calling setKey again clears both outputs, which is why cipherText is found empty and the
        // decrypt starts from an empty plainText.
        cipher.setKey(key.constData());
        QVERIFY(cipher.cipherText().isEmpty());
        QVERIFY(cipher.decrypt(hex.constData()));
        // Decrypt keeps the zero padding, so the expected plain text is padded the same way;
        // "275913" comes back as eight bytes ending in two zeros.
        QCOMPARE(cipher.plainText(), zeroFilled(text));
        // A fresh cipher confirms that upper-case hex digits decode like lower-case ones.
        PasswordCipher upper;
        upper.setKey(key.constData());
        QVERIFY(upper.decrypt(hex.toUpper().constData()));
        QCOMPARE(upper.plainText(), zeroFilled(text));
    }

    void keyRulesAndOutputs()
    {
        PasswordCipher cipher;
        // Without a key both directions fail and leave both outputs empty.
        QVERIFY(!cipher.hasKey());
        QVERIFY(!cipher.encrypt("abcdefgh"));
        QVERIFY(!cipher.decrypt("044053337ee5f94e"));
        QVERIFY(cipher.cipherText().isEmpty() && cipher.plainText().isEmpty());

        cipher.setKey("Vokanbel");
        QVERIFY(cipher.encrypt("abcdefgh"));
        // The second encrypt appends its block after the first, giving two blocks in one hex
        // string.
        QVERIFY(cipher.encrypt("275913"));
        QCOMPARE(cipher.cipherText(), QByteArray("044053337ee5f94e86361c3a9c35ecd7"));

        // Wrong lengths and a 64-character text that is not bits keep the key but clear the outputs.
        for (const char *bad : {"short", "Vokanbel!", "000000000000000000000000000000000000000000000000000000000000000x"}) {
            // setKey clears the outputs before it checks the text, so even a rejected key empties
            // cipherText. "short" (5) and "Vokanbel!" (9) fail the length rule, and the
            // 64-character text fails on its last character. Each leaves the earlier key in place,
            // which the unchanged block proves.
            cipher.setKey(bad);
            QVERIFY(cipher.cipherText().isEmpty());
            QVERIFY(cipher.encrypt("abcdefgh"));
            QCOMPARE(cipher.cipherText(), QByteArray("044053337ee5f94e"));
        }
    }

    void damagedHexAppendsNothing_data()
    {
        QTest::addColumn<QByteArray>("hex");
        // Lengths that are not a multiple of 16 hex digits fail before any digit is read; the last
        // two rows pass the length rule and fail on a character that is no hex digit.
        QTest::newRow("short block") << QByteArray("044053337ee5f94");
        QTest::newRow("block and a half") << QByteArray("044053337ee5f94e8636");
        QTest::newRow("not a digit") << QByteArray("044053337ee5f9zz");
        QTest::newRow("blank") << QByteArray("044053337ee5f9 e");
    }
    void damagedHexAppendsNothing()
    {
        QFETCH(QByteArray, hex);
        PasswordCipher cipher;
        cipher.setKey("Vokanbel");
        // decrypt checks every digit before it appends, so a failure leaves plainText empty rather
        // than holding part of a block.
        QVERIFY(!cipher.decrypt(hex.constData()));
        QVERIFY(cipher.plainText().isEmpty());
    }

    void storedPasswords_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("readBack");
        // stored is the hex expected in the file and readBack what currentSystemPassword returns;
        // an empty password is stored as an empty value, which reads back as the built-in default.
        QTest::newRow("short") << "275913" << "86361c3a9c35ecd7" << "275913";
        QTest::newRow("eight characters") << "abcdefgh" << "044053337ee5f94e" << "abcdefgh";
        QTest::newRow("nine characters") << "123456789" << "0b446c87fad3e431ac5d052a712870b5" << "123456789";
        QTest::newRow("Latin-1 beyond ASCII") << QString::fromUtf8("caf\xc3\xa9") << "2141a7674f1faf7d"
                                              << QString::fromUtf8("caf\xc3\xa9");
        QTest::newRow("empty gives default") << "" << "" << "275913";
    }
    void storedPasswords()
    {
        QFETCH(QString, password);
        QFETCH(QString, stored);
        QFETCH(QString, readBack);

        // With no file yet, the current password is the built-in default.
        QCOMPARE(PasswordCipher::currentSystemPassword(), QStringLiteral("275913"));
        QVERIFY(PasswordCipher::storeSystemPassword(password));
        const QString path = m_dir->filePath("ParamCfg.dat");
        QCOMPARE(PasswordCipher::passwordFilePath(), path);
        QCOMPARE(storedValue(path), stored);
        // The file ends up readable and writable by its owner only; the User flags appear too
        // because Qt reports them for the current user, who owns the file.
        QCOMPARE(QFile::permissions(path),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
        QCOMPARE(PasswordCipher::currentSystemPassword(), readBack);
        QVERIFY(PasswordCipher::matchesSystemPassword(readBack));
    }

    // A password the file would hold as other characters is refused, and the
    // stored one stays.
    void unstorablePasswordsAreRefused_data()
    {
        // Each row fails canStore: characters outside Latin-1 would not survive the conversion to
        // bytes, and a zero character would end the password early when it is read back.
        QTest::addColumn<QString>("password");
        QTest::newRow("euro sign") << QString::fromUtf8("\xe2\x82\xac");
        QTest::newRow("Cyrillic") << QString::fromUtf8("\xd0\xbf\xd0\xb0\xd1\x80\xd0\xbe\xd0\xbb\xd1\x8c");
        QTest::newRow("CJK") << QString::fromUtf8("\xe5\xaf\x86\xe7\xa0\x81");
        QTest::newRow("Latin-1 and one more") << QString::fromUtf8("caf\xc3\xa9\xe2\x82\xac");
        QTest::newRow("zero character") << QString::fromLatin1("ab\0cd", 5);
    }
    void unstorablePasswordsAreRefused()
    {
        QFETCH(QString, password);
        const QString path = m_dir->filePath("ParamCfg.dat");
        // A known password is stored first, so the checks below can see that the refusal leaves it
        // untouched.
        QVERIFY(PasswordCipher::storeSystemPassword("abcdefgh"));
        QVERIFY(!PasswordCipher::canStore(password));
        QVERIFY(!PasswordCipher::storeSystemPassword(password));
        QCOMPARE(storedValue(path), QStringLiteral("044053337ee5f94e"));
        QVERIFY(PasswordCipher::matchesSystemPassword("abcdefgh"));
        QVERIFY(!PasswordCipher::matchesSystemPassword(password));
    }

    // What the change dialog accepts logs in at the next start (a new login
    // dialog reading the file); what it refuses is not stored at all.
    void changedPasswordLogsInAfterRestart_data()
    {
        // A null stored value means the dialog must refuse the password; "*" means only the length
        // of the stored hex is checked, because that text is too long to list.
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("stored"); // null: refused
        QTest::newRow("ASCII") << "4711" << "56f9b8e936375f52";
        QTest::newRow("Latin-1") << QString::fromUtf8("caf\xc3\xa9") << "2141a7674f1faf7d";
        QTest::newRow("Cyrillic") << QString::fromUtf8("\xd0\xbf\xd0\xb0\xd1\x80\xd0\xbe\xd0\xbb\xd1\x8c")
                                  << QString();
        QTest::newRow("CJK") << QString::fromUtf8("\xe5\xaf\x86\xe7\xa0\x81") << QString();
        QTest::newRow("empty") << "" << "";
        // The longest text a line edit takes: whole blocks, no length limit of the cipher.
        QTest::newRow("longest") << QString(32767, QLatin1Char('x')) << "*";
    }
    void changedPasswordLogsInAfterRestart()
    {
        QFETCH(QString, password);
        QFETCH(QString, stored);
        const QString path = m_dir->filePath("ParamCfg.dat");
        {
            SetpwdDialog dialog;
            dialog.show();
            // The guard on the new-password edit must allow 32767 characters, the length the
            // longest row types.
            const TextLengthGuard *bound = TextLengthGuard::of(dialog.findChild<QLineEdit *>("newlineEdit"));
            QVERIFY(bound);
            QCOMPARE(bound->most(), 32767);
            dialog.findChild<QLineEdit *>("oldlineEdit")->setText("275913");
            dialog.findChild<QLineEdit *>("newlineEdit")->setText(password);
            dialog.findChild<QLineEdit *>("confirmlineEdit")->setText(password);
            dialog.findChild<QPushButton *>("pushButton")->click();
            // Each click raises exactly one prompt: a warning for a refused password, the success
            // message otherwise.
            QCOMPARE(m_shown.size(), 1);
            if (stored.isNull()) {
                QCOMPARE(m_shown[0].kind, Prompt::Warning);
                QVERIFY(m_shown[0].text.contains("cannot be stored"));
                QVERIFY(dialog.isVisible());
                QVERIFY(dialog.result() != QDialog::Accepted);
                // A refused password must not create the file at all.
                QVERIFY(!QFile::exists(path));
            } else {
                QCOMPARE(m_shown[0].text, QStringLiteral("Set successfully"));
                QCOMPARE(dialog.result(), int(QDialog::Accepted));
                // In the longest row, 32767 characters fill 4096 blocks (the last holds 7
                // characters and one zero byte), so the file must hold 16 × 4096 = 65536 hex
                // digits.
                if (stored == "*")
                    QCOMPARE(storedValue(path).size(), 16 * ((password.size() + 7) / 8));
                else
                    QCOMPARE(storedValue(path), stored);
            }
        }
        m_shown.clear();

        const bool refused = stored.isNull();
        // A refused or empty change leaves the built-in default as the working password.
        const QString works = refused || password.isEmpty() ? QStringLiteral("275913") : password;
        LoginDialog login;
        login.show();
        login.findChild<QLineEdit *>("lineEdit")->setText(works);
        login.findChild<QPushButton *>("pushButton")->click();
        QCOMPARE(login.result(), int(QDialog::Accepted));
        QVERIFY(m_shown.isEmpty());
        if (refused) {
            // Neither the text nor what the file would have made of it opens the program.
            for (const QString &typed : {password, QString(password.size(), QLatin1Char('?'))}) {
                LoginDialog again;
                again.show();
                again.findChild<QLineEdit *>("lineEdit")->setText(typed);
                again.findChild<QPushButton *>("pushButton")->click();
                QVERIFY(again.result() != QDialog::Accepted);
            }
        }
    }

    void existingFileMadeOwnerOnly()
    {
        const QString path = m_dir->filePath("ParamCfg.dat");
        // The file is planted with group and other read access first, so the store has to tighten
        // an existing file, not only create a new one.
        writeStored(path, "");
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QVERIFY(PasswordCipher::storeSystemPassword("abcdefgh"));
        QCOMPARE(QFile::permissions(path),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    }

    void storedValueVariants_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("matches");
        QTest::addColumn<QString>("doesNotMatch");
        // An empty matches column skips the positive check. The "other key" value decrypts under
        // the built-in key to something other than the default. The damaged and not-hex values
        // fail to decrypt, so even an empty typed password is refused.
        QTest::newRow("upper-case digits") << "0B446C87FAD3E431AC5D052A712870B5" << "123456789" << "275913";
        QTest::newRow("other key") << "d4d3a0b1c2e1f0a9" << "" << "275913";
        QTest::newRow("damaged text") << "86361c3a9c35ecd" << "" << "";
        QTest::newRow("not hex") << "zzzzzzzzzzzzzzzz" << "" << "";
    }
    void storedValueVariants()
    {
        QFETCH(QString, stored);
        QFETCH(QString, matches);
        QFETCH(QString, doesNotMatch);
        writeStored(m_dir->filePath("ParamCfg.dat"), stored);
        if (!matches.isEmpty())
            QVERIFY(PasswordCipher::matchesSystemPassword(matches));
        QVERIFY(!PasswordCipher::matchesSystemPassword(doesNotMatch));
    }

    void keyAndDefaultComeFromSettings()
    {
        // SYSTEM.CFG in the program folder configures both the cipher key and the default
        // password; the appConfig made from it is freed in cleanup.
        const QString cfg = m_dir->filePath("SYSTEM.CFG");
        QFile f(cfg);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Password]\nCipherKey=Vokanbem\nDefaultPassword=0000\n");
        f.close();
        appConfig = new ZQConfig(cfg);
        // No ParamCfg.dat exists yet, so the configured default is the current password.
        QCOMPARE(PasswordCipher::currentSystemPassword(), QStringLiteral("0000"));
        QVERIFY(PasswordCipher::storeSystemPassword("abcdefgh"));
        // Vokanbem differs from the built-in key only in a parity bit.
        QCOMPARE(storedValue(m_dir->filePath("ParamCfg.dat")), QStringLiteral("044053337ee5f94e"));

        // A configured key that is no DES key falls back to the built-in one.
        appConfig->setValue("Password", "CipherKey", "short");
        QCOMPARE(PasswordCipher::systemKey(), QByteArray("Vokanbel"));
    }

    void loginDialog_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        // A null stored value writes no file. "empty value, default" writes an empty value, which
        // falls back to the default. A damaged value refuses every typed text, the empty one
        // included.
        QTest::newRow("no file, default") << QString() << "275913" << true;
        QTest::newRow("no file, empty") << QString() << "" << false;
        QTest::newRow("no file, case matters") << QString() << "275913 " << false;
        QTest::newRow("stored, right") << "044053337ee5f94e" << "abcdefgh" << true;
        QTest::newRow("stored, default refused") << "044053337ee5f94e" << "275913" << false;
        QTest::newRow("stored, upper case typed") << "044053337ee5f94e" << "ABCDEFGH" << false;
        QTest::newRow("empty value, default") << "" << "275913" << true;
        QTest::newRow("damaged, empty refused") << "0440" << "" << false;
    }
    void loginDialog()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        if (!stored.isNull())
            writeStored(m_dir->filePath("ParamCfg.dat"), stored);

        LoginDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("login password"));
        auto *edit = dialog.findChild<QLineEdit *>("lineEdit");
        QVERIFY(edit);
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        dialog.show();
        // keyClicks types character by character as a user would, going through the edit's own
        // input handling.
        QTest::keyClicks(edit, typed);
        dialog.findChild<QPushButton *>("pushButton")->click();
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        if (accepted) {
            QVERIFY(m_shown.isEmpty());
            return;
        }
        // On a wrong password the dialog stays open, shows one Information box with a single Yes
        // button, and clears the edit for the next try.
        QVERIFY(dialog.isVisible());
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown[0].kind, Prompt::Information);
        QCOMPARE(m_shown[0].title, QStringLiteral("Tips"));
        QCOMPARE(m_shown[0].text, QStringLiteral("Wrong password"));
        QCOMPARE(m_shown[0].buttons, QMessageBox::StandardButtons(QMessageBox::Yes));
        QVERIFY(edit->text().isEmpty());
    }

    void loginRetryAndCancel()
    {
        LoginDialog dialog;
        dialog.show();
        auto *edit = dialog.findChild<QLineEdit *>("lineEdit");
        auto *ok = dialog.findChild<QPushButton *>("pushButton");
        // Each wrong try clears the edit, which is why typing "275913" afterwards leaves only that
        // text in it.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClicks(edit, "wrong");
            ok->click();
        }
        QCOMPARE(m_shown.size(), 3);
        QVERIFY(dialog.isVisible());
        QTest::keyClicks(edit, "275913");
        ok->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        LoginDialog second;
        second.show();
        // pushButton_2 rejects the dialog and hides it.
        second.findChild<QPushButton *>("pushButton_2")->click();
        QCOMPARE(second.result(), int(QDialog::Rejected));
        QVERIFY(!second.isVisible());
    }

    void changePassword()
    {
        SetpwdDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Dialog"));
        auto *oldEdit = dialog.findChild<QLineEdit *>("oldlineEdit");
        auto *newEdit = dialog.findChild<QLineEdit *>("newlineEdit");
        auto *confirmEdit = dialog.findChild<QLineEdit *>("confirmlineEdit");
        auto *ok = dialog.findChild<QPushButton *>("pushButton");
        QVERIFY(oldEdit && newEdit && confirmEdit && ok);
        // All three edits hide what is typed.
        for (QLineEdit *e : {oldEdit, newEdit, confirmEdit})
            QCOMPARE(e->echoMode(), QLineEdit::Password);
        dialog.show();

        // Wrong old password: nothing stored, said as the login says it;
        // the old password is typed again, the new texts stay.
        oldEdit->setText("123");
        newEdit->setText("4711");
        confirmEdit->setText("4711");
        ok->click();
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown[0].kind, Prompt::Information);
        QCOMPARE(m_shown[0].title, QStringLiteral("Tips"));
        QCOMPARE(m_shown[0].text, QStringLiteral("Wrong password"));
        QVERIFY(!QFile::exists(m_dir->filePath("ParamCfg.dat")));
        // Only the old-password edit is emptied; the new and confirmation texts are kept for
        // another try.
        QVERIFY(oldEdit->text().isEmpty());
        QCOMPARE(newEdit->text(), QStringLiteral("4711"));
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.result() != QDialog::Accepted);
        m_shown.clear();

        // Differing new and confirmation texts empty all three.
        oldEdit->setText("275913");
        // newEdit still holds "4711" from the failed try, so only the confirmation differs here.
        confirmEdit->setText("4712");
        ok->click();
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown[0].kind, Prompt::Warning);
        QCOMPARE(m_shown[0].title, QStringLiteral("warning"));
        QCOMPARE(m_shown[0].text, QStringLiteral(" Two inputs are inconsistent"));
        QVERIFY(oldEdit->text().isEmpty() && newEdit->text().isEmpty() && confirmEdit->text().isEmpty());
        QVERIFY(!QFile::exists(m_dir->filePath("ParamCfg.dat")));

        oldEdit->setText("275913");
        newEdit->setText("4711");
        confirmEdit->setText("4711");
        ok->click();
        QCOMPARE(m_shown.size(), 2);
        QCOMPARE(m_shown[1].kind, Prompt::Information);
        QCOMPARE(m_shown[1].title, QStringLiteral("Title"));
        QCOMPARE(m_shown[1].text, QStringLiteral("Set successfully"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(PasswordCipher::matchesSystemPassword("4711"));
        QVERIFY(!PasswordCipher::matchesSystemPassword("275913"));

        // An empty new password brings the default back.
        SetpwdDialog again;
        // This dialog is never shown and only the old password is set; the empty new and
        // confirmation texts agree, so an empty value is stored.
        again.findChild<QLineEdit *>("oldlineEdit")->setText("4711");
        again.findChild<QPushButton *>("pushButton")->click();
        QCOMPARE(again.result(), int(QDialog::Accepted));
        QCOMPARE(storedValue(m_dir->filePath("ParamCfg.dat")), QString());
        QVERIFY(PasswordCipher::matchesSystemPassword("275913"));
    }

    void changeThatCannotBeSavedIsReported()
    {
        // A directory in the file's place makes every write fail.
        QVERIFY(QDir(m_dir->path()).mkdir("ParamCfg.dat"));
        SetpwdDialog dialog;
        dialog.show();
        dialog.findChild<QLineEdit *>("oldlineEdit")->setText("275913");
        dialog.findChild<QLineEdit *>("newlineEdit")->setText("1");
        dialog.findChild<QLineEdit *>("confirmlineEdit")->setText("1");
        dialog.findChild<QPushButton *>("pushButton")->click();
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown[0].kind, Prompt::Warning);
        // The reason names the file and why it was not written.
        QCOMPARE(m_shown[0].text, "The password could not be saved: Cannot write the file "
                + m_dir->filePath("ParamCfg.dat") + ": it is a folder, not a file");
        // The dialog stays open and is not accepted, so the user can try again.
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.result() != QDialog::Accepted);
    }

    // A lock of ParamCfg.dat left by a program that ended is taken over at
    // once and the new password stored; one a running program holds is
    // refused within about a second with the reason, the old password kept.
    void changeWithALockLeftOrHeld_data() { LockFixture::addRows(); }
    void changeWithALockLeftOrHeld()
    {
        // LockFixture supplies the rows; leftBehind separates a lock left by an ended program from
        // one a running program holds.
        QFETCH(int, lockKind);
        const auto kind = LockFixture::Kind(lockKind);
        const QString path = m_dir->filePath("ParamCfg.dat");
        QVERIFY(PasswordCipher::storeSystemPassword("4711"));
        const QString before = storedValue(path);
        SetpwdDialog dialog;
        dialog.show();
        dialog.findChild<QLineEdit *>("oldlineEdit")->setText("4711");
        dialog.findChild<QLineEdit *>("newlineEdit")->setText("8080");
        dialog.findChild<QLineEdit *>("confirmlineEdit")->setText("8080");
        QElapsedTimer stall;
        {
            // The lock exists only while the click runs and is released when this scope ends,
            // after the dialog has already decided.
            LockFixture lock(path, kind);
            stall.start();
            dialog.findChild<QPushButton *>("pushButton")->click();
        }
        const qint64 ms = stall.elapsed();
        // Either way the click must return within 1.5 seconds, and a lock left behind must be
        // taken over in less than FileLock::WaitMs rather than waited out.
        QVERIFY2(ms < 1500, qPrintable(QString::number(ms)));
        QCOMPARE(m_shown.size(), 1);
        if (LockFixture::leftBehind(kind)) {
            QVERIFY2(ms < FileLock::WaitMs, qPrintable(QString::number(ms)));
            QCOMPARE(m_shown[0].text, QStringLiteral("Set successfully"));
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QVERIFY(PasswordCipher::matchesSystemPassword("8080"));
            return;
        }
        QCOMPARE(m_shown[0].kind, Prompt::Warning);
        QVERIFY2(m_shown[0].text.startsWith("The password could not be saved: Cannot write the file " + path),
            qPrintable(m_shown[0].text));
        QVERIFY2(m_shown[0].text.endsWith(LockFixture::heldReason(kind)), qPrintable(m_shown[0].text));
        QVERIFY(dialog.isVisible());
        QCOMPARE(storedValue(path), before);
        // Apart from a lock file, only ParamCfg.dat may remain, so a refused write leaves no other
        // file in the folder.
        QStringList left = QDir(m_dir->path()).entryList(QDir::Files);
        left.removeAll("ParamCfg.dat.lock");
        QCOMPARE(left, QStringList("ParamCfg.dat"));
        QVERIFY(PasswordCipher::matchesSystemPassword("4711"));
    }

    void loginAtStartUp_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("windowBuilt");
        QTest::newRow("right password") << "275913" << true;
        // A null typed text means the login is cancelled.
        QTest::newRow("cancelled") << QString() << false;
    }
    void loginAtStartUp()
    {
        QFETCH(QString, typed);
        QFETCH(bool, windowBuilt);
        // SYSTEM.CFG turns on the login password at start.
        QFile cfg(m_dir->filePath("SYSTEM.CFG"));
        QVERIFY(cfg.open(QIODevice::WriteOnly));
        cfg.write("[Function]\nIsLoginPwd=true\n");
        cfg.close();

        bool sawLogin = false;
        bool sawWindow = false;
        // The timer fires once ManagerStartup::run is inside the login dialog's event loop, so it
        // can act on the modal dialog as a user would.
        QTimer::singleShot(0, [&] {
            auto *login = qobject_cast<LoginDialog *>(QApplication::activeModalWidget());
            if (!login)
                return;
            sawLogin = true;
            if (typed.isNull()) {
                login->findChild<QPushButton *>("pushButton_2")->click();
                return;
            }
            login->findChild<QLineEdit *>("lineEdit")->setText(typed);
            // Queued before the click, this runs only after the click has been handled and control
            // is back in an event loop, when a built main window is visible; it then quits the
            // application loop.
            QTimer::singleShot(0, [&] {
                for (QWidget *w : QApplication::topLevelWidgets())
                    sawWindow = sawWindow || (qobject_cast<MainWindow *>(w) && w->isVisible());
                qApp->quit();
            });
            login->findChild<QPushButton *>("pushButton")->click();
        });
        // run returns 0 both when the login is cancelled and when the window opens and the loop is
        // quit.
        QCOMPARE(ManagerStartup::run(*qApp), 0);
        QVERIFY(sawLogin);
        QCOMPARE(sawWindow, windowBuilt);
    }

private:
    // Made fresh in init; its path is the program folder the code under test sees.
    QScopedPointer<QTemporaryDir> m_dir;
    // Prompts recorded by the handler since init or the last clear.
    QList<Shown> m_shown;
};

// QTEST_MAIN creates the application object the dialogs need and runs each private slot as a test;
// the moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestSystemPassword)
#include "tst_systempassword.moc"

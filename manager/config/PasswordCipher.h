#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>

class SettingsFile;

// DES (ECB, zero-filled last block) for the system password, and the file
// ParamCfg.dat that keeps it as lower-case hexadecimal text.
//
// One object serves one password operation: setKey, then encrypt or decrypt;
// the outputs collect what each call appends.
class PasswordCipher
{
public:
    PasswordCipher();

    // 8 characters: the key bytes; 64 characters of '0'/'1': the key bits,
    // most significant first. Any other length keeps the key as it was.
    // Both outputs are emptied in every case.
    void setKey(const char *key);
    bool hasKey() const { return m_hasKey; }

    // Appends 16 hex digits per 8-byte block of the text (up to its zero).
    // Returns false, appending nothing, when no key was set.
    bool encrypt(const char *text);
    // Appends the decrypted bytes of each 16-digit block. A text that is not
    // whole blocks of hex digits (either case) appends nothing and returns false.
    bool decrypt(const char *hexText);

    const QByteArray &cipherText() const { return m_cipherText; }
    const QByteArray &plainText() const { return m_plainText; }

    // ParamCfg.dat in the program directory.
    static QString passwordFilePath();
    // The key and the password that applies while none is stored: settings
    // of SYSTEM.CFG, with the values the product always had as defaults.
    static QByteArray systemKey();
    static QString defaultPassword();

    // The password the login and the change dialog compare with. ok is set
    // false when the stored value is damaged (not whole hex blocks) or the
    // file was not read (past its bound): then no typed text may be taken as
    // matching.
    static QString currentSystemPassword(bool *ok = nullptr);
    static QString currentSystemPassword(SettingsFile &file, bool *ok = nullptr);
    // True when the typed text is the current system password. why, when
    // given, says why the file was not read: no text matches then.
    static bool matchesSystemPassword(const QString &typed, QString *why = nullptr);
    static bool matchesSystemPassword(const QString &typed, SettingsFile &file, QString *why = nullptr);

    // True when the password comes back from the file as the same text: the
    // file holds Latin-1 bytes, and a zero byte would end the password.
    static bool canStore(const QString &password);

    // Encrypts and writes the password; true once it is on disk, else false
    // with the reason in why. A password that cannot be stored is refused
    // and nothing is written. The file is kept readable by its owner only,
    // and its lock never keeps the window waiting long (SettingsFile).
    static bool storeSystemPassword(const QString &password, QString *why = nullptr);
    static bool storeSystemPassword(const QString &password, SettingsFile &file, QString *why = nullptr);

private:
    uint8_t m_keyBits[8];
    bool m_hasKey = false;
    QByteArray m_cipherText;
    QByteArray m_plainText;
};

/*
 * Encrypts the system password with DES from the nettle library and keeps it as hex text under
 * set/wjbmi in ParamCfg.dat in the program folder. A PasswordCipher object holds an 8-byte key and
 * appends to its cipherText and plainText outputs block by block, zero-filling the last block. The
 * static functions build such an object with the key from systemKey and go through SettingsFile to
 * read, compare and store. The key and the default password come from appConfig when it is set,
 * else from built-in values.
 */
#include "PasswordCipher.h"

#include "ProgramDir.h"
#include "SettingsFile.h"
#include "ZQConfig.h"

#include <QCoreApplication>

#include <nettle/des.h>

#include <cstring>

namespace {

const char kFileName[] = "ParamCfg.dat";
const char kGroupKey[] = "set/wjbmi";

// Where the key and the default password can be configured in SYSTEM.CFG.
const char kSettingsGroup[] = "Password";
const char kKeyName[] = "CipherKey";
const char kDefaultPasswordName[] = "DefaultPassword";
const char kBuiltInKey[] = "Vokanbel";
const char kBuiltInPassword[] = "275913";

// Returns the value of one hex digit of either case, or -1 for anything else; 'B' gives 11.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Mirrors the text rules of setKey: 8 raw characters, or 64 characters that are all '0' or '1'.
bool validKeyText(const QByteArray &key)
{
    if (key.size() == 8)
        return true;
    if (key.size() != 64)
        return false;
    for (char c : key)
        if (c != '0' && c != '1')
            return false;
    return true;
}

// The one conversion between a password and the bytes the cipher sees, used
// by both the store and the comparison so the two always agree.
QByteArray passwordBytes(const QString &password)
{
    return password.toLatin1();
}

QString passwordText(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

// Returns a new object the caller owns; each caller here wraps it in a QScopedPointer.
SettingsFile *openFile()
{
    return new SettingsFile(PasswordCipher::passwordFilePath());
}

} // namespace

PasswordCipher::PasswordCipher()
{
    std::memset(m_keyBits, 0, sizeof m_keyBits);
}

void PasswordCipher::setKey(const char *key)
{
    // Outputs are cleared first, so even a null or rejected key leaves them empty; a rejected key
    // keeps the previous key.
    m_cipherText.clear();
    m_plainText.clear();
    if (!key)
        return;
    const size_t n = std::strlen(key);
    if (n == 8) {
        std::memcpy(m_keyBits, key, 8);
        m_hasKey = true;
    } else if (n == 64) {
        // Bits are read most significant first: character i sets bit 7 - i % 8 of byte i / 8, so a
        // '1' at position 9 sets 0x40 in the second byte; any other character returns with the
        // previous key kept.
        uint8_t bits[8] = {};
        for (size_t i = 0; i < 64; ++i) {
            if (key[i] == '1')
                bits[i / 8] |= uint8_t(0x80 >> (i % 8));
            else if (key[i] != '0')
                return;
        }
        std::memcpy(m_keyBits, bits, 8);
        m_hasKey = true;
    }
}

bool PasswordCipher::encrypt(const char *text)
{
    if (!m_hasKey || !text)
        return false;
    des_ctx ctx;
    // Weak keys are still valid DES keys; the result is only a warning.
    des_set_key(&ctx, m_keyBits);
    const size_t n = std::strlen(text);
    // Each 8-byte block is encrypted on its own and the last partial block is zero-filled, so
    // "275913" is encrypted as its six bytes plus two zeros; an empty text appends nothing yet
    // returns true.
    for (size_t at = 0; at < n; at += DES_BLOCK_SIZE) {
        uint8_t block[DES_BLOCK_SIZE] = {};
        std::memcpy(block, text + at, std::min<size_t>(DES_BLOCK_SIZE, n - at));
        uint8_t out[DES_BLOCK_SIZE];
        des_encrypt(&ctx, DES_BLOCK_SIZE, out, block);
        m_cipherText += QByteArray(reinterpret_cast<const char *>(out), DES_BLOCK_SIZE).toHex();
    }
    return true;
}

bool PasswordCipher::decrypt(const char *hexText)
{
    if (!m_hasKey || !hexText)
        return false;
    const size_t n = std::strlen(hexText);
    // Only whole 8-byte blocks are accepted, which is 16 hex digits each, so 20 digits fail here.
    if (n % 16 != 0)
        return false;
    QByteArray bytes(int(n / 2), '\0');
    // Every digit is checked before anything is appended, so a bad character leaves plainText as
    // it was.
    for (size_t i = 0; i < n; i += 2) {
        const int hi = hexValue(hexText[i]);
        const int lo = hexValue(hexText[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        bytes[int(i / 2)] = char(hi << 4 | lo);
    }
    des_ctx ctx;
    des_set_key(&ctx, m_keyBits);
    QByteArray out(bytes.size(), '\0');
    des_decrypt(&ctx, size_t(bytes.size()), reinterpret_cast<uint8_t *>(out.data()),
        reinterpret_cast<const uint8_t *>(bytes.constData()));
    // The zero padding is kept; currentSystemPassword cuts it off.
    m_plainText += out;
    return true;
}

QString PasswordCipher::passwordFilePath()
{
    return ProgramDir::filePath(QString::fromLatin1(kFileName));
}

QByteArray PasswordCipher::systemKey()
{
    // A configured key that fails validKeyText falls back to the built-in one, so the cipher still
    // gets a key.
    if (appConfig) {
        const QByteArray key = appConfig->stringValue(QString::fromLatin1(kSettingsGroup),
            QString::fromLatin1(kKeyName), QString::fromLatin1(kBuiltInKey)).toLatin1();
        if (validKeyText(key))
            return key;
    }
    return QByteArray(kBuiltInKey);
}

QString PasswordCipher::defaultPassword()
{
    if (appConfig)
        return appConfig->stringValue(QString::fromLatin1(kSettingsGroup),
            QString::fromLatin1(kDefaultPasswordName), QString::fromLatin1(kBuiltInPassword));
    return QString::fromLatin1(kBuiltInPassword);
}

QString PasswordCipher::currentSystemPassword(bool *ok)
{
    QScopedPointer<SettingsFile> file(openFile());
    return currentSystemPassword(*file, ok);
}

QString PasswordCipher::currentSystemPassword(SettingsFile &file, bool *ok)
{
    if (ok)
        *ok = true;
    // A file not read (past its bound) may hold a password: the default
    // one does not open the program in its place.
    if (!file.readProblem().isEmpty()) {
        if (ok)
            *ok = false;
        return QString();
    }
    const QString stored = file.value(QString::fromLatin1(kGroupKey)).toString();
    // An empty or missing value means no password was stored, so the default applies.
    if (stored.isEmpty())
        return defaultPassword();
    PasswordCipher cipher;
    cipher.setKey(systemKey().constData());
    // A value that is not whole blocks of hex is reported through ok, and no typed text then
    // matches it.
    if (!cipher.decrypt(stored.toLatin1().constData())) {
        if (ok)
            *ok = false;
        return QString();
    }
    const QByteArray plain = cipher.plainText();
    // Cuts at the first zero byte to drop the padding: "275913" decrypts to eight bytes and is cut
    // at index 6, which is also why canStore refuses a password that holds a zero.
    const int end = plain.indexOf('\0');
    return passwordText(end < 0 ? plain : plain.left(end));
}

bool PasswordCipher::matchesSystemPassword(const QString &typed, QString *why)
{
    QScopedPointer<SettingsFile> file(openFile());
    return matchesSystemPassword(typed, *file, why);
}

bool PasswordCipher::matchesSystemPassword(const QString &typed, SettingsFile &file, QString *why)
{
    bool ok = false;
    const QString current = currentSystemPassword(file, &ok);
    if (why)
        *why = file.readProblem();
    // ok is false for a file that was not read or a value that does not decrypt, so the comparison
    // then fails for any typed text, an empty one included.
    return ok && typed == current;
}

bool PasswordCipher::storeSystemPassword(const QString &password, QString *why)
{
    QScopedPointer<SettingsFile> file(openFile());
    return storeSystemPassword(password, *file, why);
}

bool PasswordCipher::canStore(const QString &password)
{
    const QByteArray bytes = passwordBytes(password);
    // toLatin1 turns characters outside Latin-1 into '?', so the round trip differs for them, and
    // a zero character would be cut off on reading.
    return !bytes.contains('\0') && passwordText(bytes) == password;
}

bool PasswordCipher::storeSystemPassword(const QString &password, SettingsFile &file, QString *why)
{
    // Fills why with the translated reason, which QT_TRANSLATE_NOOP marks for the translation
    // tools, and reports failure.
    const auto refuse = [why](const char *reason) {
        if (why)
            *why = QCoreApplication::translate("PasswordCipher", reason);
        return false;
    };
    if (!canStore(password))
        return refuse(QT_TRANSLATE_NOOP("PasswordCipher", "the password holds characters the file cannot keep"));
    PasswordCipher cipher;
    cipher.setKey(systemKey().constData());
    if (!cipher.encrypt(passwordBytes(password).constData()))
        return refuse(QT_TRANSLATE_NOOP("PasswordCipher", "the cipher key is not valid"));

    // The settings file writes its files owner-only; a write that fails is
    // dropped, so nothing seems stored that is not.
    file.setValue(QString::fromLatin1(kGroupKey), QString::fromLatin1(cipher.cipherText()));
    // The result and the reason in why are those commit reports.
    return file.commit(why);
}

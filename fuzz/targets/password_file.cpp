// ParamCfg.dat, the system password file, read as the login and the change
// dialog read it. A password read back must be the one the file holds for
// the same key in either of its two written forms, must match itself, and
// must come back unchanged once stored again. A file past the bound is not
// read at all and never written over. The file as read is written again as
// the programs write it and reads back the same.
#include <QFile>

#include "FuzzTarget.h"
#include "PasswordCipher.h"
#include "SettingsFile.h"
#include "SettingsRoundTrip.h"

namespace {
// The built-in key written as its 64 bits, most significant first.
QByteArray keyBits(const QByteArray &key)
{
    QByteArray bits;
    for (char c : key) {
        for (int b = 7; b >= 0; --b)
            bits += (uchar(c) >> b) & 1 ? '1' : '0';
    }
    return bits;
}

SettingsFile *openFile(const QString &path)
{
    return new SettingsFile(path);
}
}

int fuzzOneInput(const uint8_t *data, size_t size)
{
    QScopedPointer<SettingsFile> file(openFile(fuzz::freshFile(fuzz::bytes(data, size), QStringLiteral("ParamCfg.dat"))));
    if (qint64(size) > SettingsFile::MaxBytes
        && (!file->allKeys().isEmpty() || file->readProblem().isEmpty() || file->checkWritable()))
        qFatal("a password file past the bound was read, or may be written over");
    fuzz::settingsReadBackEqual(file->fileName());
    bool ok = false;
    const QString current = PasswordCipher::currentSystemPassword(*file, &ok);
    if (PasswordCipher::matchesSystemPassword(current, *file) != ok)
        qFatal("the password read does not match itself");
    if (!ok)
        return 0;

    const QByteArray stored = file->value(QStringLiteral("set/wjbmi")).toString().toLatin1();
    if (!stored.isEmpty()) {
        PasswordCipher bytesKey;
        bytesKey.setKey(PasswordCipher::systemKey().constData());
        PasswordCipher bitsKey;
        bitsKey.setKey(keyBits(PasswordCipher::systemKey()).constData());
        if (!bytesKey.decrypt(stored.constData()) || !bitsKey.decrypt(stored.constData())
            || bytesKey.plainText() != bitsKey.plainText())
            qFatal("the key's two forms read the password differently");
    }

    if (!PasswordCipher::canStore(current))
        return 0;
    {
        QScopedPointer<SettingsFile> again(openFile(fuzz::freshFile(QByteArray(), QStringLiteral("ParamCfg.again"))));
        if (!PasswordCipher::storeSystemPassword(current, *again))
            qFatal("a password that can be stored was refused");
        // An empty password is stored as no password: the default applies.
        const QString expected = current.isEmpty() ? PasswordCipher::defaultPassword() : current;
        bool readOk = false;
        if (PasswordCipher::currentSystemPassword(*again, &readOk) != expected || !readOk)
            qFatal("a stored password came back changed");
    }
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    QList<QByteArray> seeds;
    int n = 0;
    for (const QString &password : {QStringLiteral("275913"), QStringLiteral("a longer pass phrase"), QString()}) {
        const QString path = fuzz::scratchDir() + QStringLiteral("/seed-%1-ParamCfg.dat").arg(++n);
        {
            QScopedPointer<SettingsFile> file(openFile(path));
            PasswordCipher::storeSystemPassword(password, *file);
        }
        QFile written(path);
        if (written.open(QIODevice::ReadOnly))
            seeds << written.readAll();
    }
    return seeds;
}

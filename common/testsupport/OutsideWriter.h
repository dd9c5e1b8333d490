#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QtTest>

#include <cstdio>

// Another program writing a file a window holds. File times move in coarse
// kernel ticks, so a write right after a read may leave them as they were:
// each writer here changes what a stamp sees for sure (a new inode, or a
// modification time set apart from the old one).

// Written beside and renamed over, as most programs save.
inline void replaceFromOutside(const QString &path, const QByteArray &bytes)
{
    const QString beside = path + QStringLiteral(".outside");
    QFile f(beside);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
    f.close();
    QVERIFY(::rename(QFile::encodeName(beside).constData(), QFile::encodeName(path).constData()) == 0);
}

// Written over in place, the same inode (and size, when bytes are as long),
// its modification time a minute past the one it had.
inline void rewriteInPlace(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    const QDateTime was = f.fileTime(QFileDevice::FileModificationTime);
    QVERIFY(f.resize(0));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
    QVERIFY(f.flush());
    QVERIFY(f.setFileTime(was.addSecs(60), QFileDevice::FileModificationTime));
}

// Whether a message is the question a window asks before it saves over a
// file someone else changed or removed (whose default must be No).
inline bool asksAboutOutsideChange(const QString &text)
{
    return text.contains(QLatin1String("by someone else since")) || text.contains(QLatin1String("is no longer there:"));
}

#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>

// File fixtures shared by the tests: write a file whole, read one back
// (empty when it cannot be read).
inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

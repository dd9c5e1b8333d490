#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

// The encoding of text files follows the process's locale, found once, so a
// test of it runs as a shop runs the programs: the test function runs again
// in a child process of the same test binary under a locale the build made
// (build/locales, passed as LOCPATH; no locale need be installed).
// zh_CN.GB18030 and de_DE.ISO-8859-1 are made.
namespace LocaleRun {
inline bool inside(const char *locale)
{
    return qgetenv("LC_ALL") == locale && qEnvironmentVariableIsSet("LOCPATH");
}

// Runs the current test function (its current data row only) under locale;
// false with *output holding what the child printed when it failed.
inline bool again(const char *locale, QByteArray *output)
{
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../locales"));
    if (!QFileInfo(QDir(folder).filePath(QString::fromLatin1(locale))).isDir()) {
        *output = "no locale " + QByteArray(locale) + " in " + QFile::encodeName(folder)
            + ": the build makes it with localedef (Debian package locales)";
        return false;
    }
    QString function = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        function += QLatin1Char(':') + QString::fromLocal8Bit(QTest::currentDataTag());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LOCPATH"), QDir(folder).canonicalPath());
    env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {function});
    // The child does the same work as this function would: no limit of
    // its own beyond the test's.
    const bool ran = child.waitForFinished(-1);
    *output = child.readAll();
    return ran && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}
}

// At the top of a test function: the rest of it runs in a child process
// under the locale named.
#define ZQ_UNDER_LOCALE(locale)                                                                                        \
    do {                                                                                                               \
        if (!LocaleRun::inside(locale)) {                                                                              \
            QByteArray childOutput;                                                                                    \
            QVERIFY2(LocaleRun::again(locale, &childOutput), childOutput.constData());                                 \
            return;                                                                                                    \
        }                                                                                                              \
    } while (false)

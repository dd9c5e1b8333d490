#pragma once
// Runs the spreadsheet peers the tests compare against: Debian's python3
// with xlrd/olefile/xlwt, and LibreOffice headless.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace Peers {

inline QString python() { return QStringLiteral("/usr/bin/python3"); }

inline bool hasPythonModule(const QString &module)
{
    if (!QFile::exists(python()))
        return false;
    QProcess p;
    p.start(python(), {QStringLiteral("-c"), QStringLiteral("import ") + module});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Runs a python script with arguments; returns stdout, or a text starting
// with "ERROR" that holds stderr.
inline QString runPython(const QString &script, const QStringList &args)
{
    QProcess p;
    p.start(python(), QStringList{QStringLiteral("-c"), script} + args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("ERROR ") + QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString soffice() { return QStandardPaths::findExecutable(QStringLiteral("soffice")); }

// One LibreOffice run converting every file to the filter into outDir.
// The profile lives in its own folder so parallel test binaries do not share it.
inline bool convert(const QStringList &files, const QString &filter, const QString &outDir, const QString &profileDir,
    QString *log = nullptr)
{
    QProcess p;
    QStringList args{QStringLiteral("--headless"), QStringLiteral("--norestore"),
        QStringLiteral("-env:UserInstallation=file://") + profileDir, QStringLiteral("--convert-to"), filter,
        QStringLiteral("--outdir"), outDir};
    p.start(soffice(), args + files);
    const bool ok = p.waitForFinished(180000) && p.exitCode() == 0;
    if (log)
        *log = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    return ok;
}

// A profile kept between runs (LibreOffice spends seconds making a new one);
// one per test binary and build tree, so parallel runs never share it. The
// same binary run twice at once (two suites side by side) takes a profile of
// its own process for the second: LibreOffice refuses a profile in use.
inline QString profileDir()
{
    const QByteArray tree = QCryptographicHash::hash(QCoreApplication::applicationDirPath().toUtf8(),
        QCryptographicHash::Sha1).toHex().left(12);
    const QString shared = QDir::tempPath() + QStringLiteral("/zq-lo-profile-") + QCoreApplication::applicationName()
        + QLatin1Char('-') + QString::fromLatin1(tree);
    static QLockFile inUse(shared + QStringLiteral(".lock"));
    static const bool mine = inUse.tryLock(0);
    return mine ? shared : shared + QLatin1Char('-') + QString::number(QCoreApplication::applicationPid());
}

inline QString csvFilter()
{
    // Comma, double quote, UTF-8, every sheet to its own file.
    return QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1");
}

inline QString readText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing %1>").arg(path);
    return QString::fromUtf8(f.readAll());
}

} // namespace Peers

/*
 * Finds the program directory in this order: a path given to setPath, then ZQ_PROGRAM_DIR, then
 * the executable's folder, then the working directory.
 */
#include "ProgramDir.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString &overridePath()
{
    static QString path;
    return path;
}
}

QString ProgramDir::path()
{
    if (!overridePath().isEmpty())
        return overridePath();
    const QByteArray env = qgetenv("ZQ_PROGRAM_DIR");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    // applicationDirPath needs an application object, so before one exists the working directory
    // is taken.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString ProgramDir::filePath(const QString &name)
{
    return QDir(path()).filePath(name);
}

void ProgramDir::setPath(const QString &path)
{
    overridePath() = path;
}

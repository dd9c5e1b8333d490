/*
 * Finds a program by plain file name in a given directory and starts it detached.
 */
#include "SiblingProgram.h"

#include <QFileInfo>
#include <QProcess>

namespace {
bool isPlainFileName(const QString &name)
{
    // A slash, a backslash, "." or ".." would let the name point outside programDir.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String(".") && name != QLatin1String("..");
}
}

QString SiblingProgram::resolve(const QString &programDir, const QString &name)
{
    if (!isPlainFileName(name) || programDir.isEmpty())
        return QString();
    const QString path = programDir + QLatin1Char('/') + name;
    if (QFileInfo(path).isFile())
        return path;
    // Example: "editor.exe" is absent but "editor" is present, so programDir/editor is returned.
    // The suffix check ignores case, and the last four characters are cut.
    if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) {
        const QString bare = path.left(path.size() - 4);
        if (QFileInfo(bare).isFile())
            return bare;
    }
    return QString();
}

bool SiblingProgram::start(const QString &programDir, const QString &name, const QStringList &arguments,
    const QString &workingDirectory)
{
    const QString program = resolve(programDir, name);
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, arguments, workingDirectory);
}

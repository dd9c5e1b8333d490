#pragma once
#include <QString>
#include <QStringList>

// Starts the label editor or the PLU editor beside the manager. Only a plain
// file name in the program directory is started, with its arguments passed
// as a list, so a configured name can never reach another folder or be
// split into a different command.
class SiblingProgram
{
public:
    // The program's path in programDir; a name ending in ".exe" that is not
    // there is looked for without the suffix. Empty when the name is not a
    // plain file name or no such file exists.
    static QString resolve(const QString &programDir, const QString &name);
    // Starts the program detached; false when it could not be started.
    static bool start(const QString &programDir, const QString &name, const QStringList &arguments,
        const QString &workingDirectory = QString());
};

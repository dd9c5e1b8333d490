#pragma once
#include <QByteArray>
#include <QString>

// Where a hotkey file goes and how it is written.
class HotkeyFile
{
public:
    // workDir + "/" + fileName when that stays inside workDir, else empty.
    static QString pathInWorkDir(const QString &workDir, const QString &fileName);
    // Replaces the file as a whole; false when it cannot be written.
    static bool write(const QString &path, const QByteArray &bytes);
};

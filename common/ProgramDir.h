#pragma once
#include <QString>

// The program directory: where SYSTEM.CFG, DB/, Lang/ and the scale library
// live beside the programs. Tests point it at a temporary folder.
class ProgramDir
{
public:
    static QString path();
    // Joins a file name onto the program directory.
    static QString filePath(const QString &name);
    // Overrides the directory (tests); an empty path restores the default.
    static void setPath(const QString &path);
};

#pragma once
#include "ZqScaleApi.h"

#include <QString>

// Makes the scale font files locally (no link) in the manager's work
// directory, which comes from the SYSTEM.CFG passed to zqscaleLoadIniFile.
class FontMaker
{
public:
    static void setIniFile(const QString &path);
    static QString workDir();

    // The ten scale font files, numbered as the font creation numbers them.
    static QString fontFileName(int number);
    static int fontFileSize(int number);

    // Font creation object: makes files FntStart..FntEnd.
    static int createFontLib(const QByteArray &json, ZqFileProgressCallback progress);
    static int createCustomFont(const QString &family, ZqFileProgressCallback progress);
    static QString customFontPath();

private:
    static int writeFont(const QString &fileName, int glyphs, int glyphBytes, const QString &family,
                         int weight, int charset, ZqFileProgressCallback progress);
};

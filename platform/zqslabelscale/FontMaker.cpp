/*
 * Makes the scale's font files on disk without talking to any scale. A fixed table gives each of
 * the ten numbered files a name, a glyph count and a bytes-per-glyph size. createFontLib and
 * createCustomFont both go through writeFont, which fills glyphs deterministically from family,
 * weight and charset and writes the file under workDir. workDir uses the SYSTEM.CFG path that
 * setIniFile stores under a mutex; until setIniFile is called it falls back to the application or
 * current directory.
 */
#include "FontMaker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>

#include "LocalText.h"
#include "SafeFileWriter.h"
#include "SettingsFile.h"

namespace {
// A file's byte size is glyphs times glyphBytes; for example, 16H16.fnt is 1024 × 32 = 32768
// bytes.
struct FontFile {
    const char *name;
    int glyphs;
    int glyphBytes;
};

const FontFile fontFiles[10] = {
    {"8x16.fnt", 256, 16},   {"8x24.fnt", 256, 24},  {"16x32.fnt", 256, 64},
    {"12x24.fnt", 256, 48},  {"8H16.fnt", 256, 16},  {"16H16.fnt", 1024, 32},
    {"Other.FNT", 256, 32},  {"24L24.FNT", 256, 72}, {"12L24.FNT", 256, 48},
    {"HZWORD.FNT", 2048, 32}};

// Guards iniFile, because setIniFile and workDir may run on different threads.
QMutex iniMutex;
QString iniFile;
}

void FontMaker::setIniFile(const QString &path)
{
    QMutexLocker lock(&iniMutex);
    iniFile = path;
}

QString FontMaker::workDir()
{
    QString ini;
    {
        QMutexLocker lock(&iniMutex);
        ini = iniFile;
    }
    // Fallback order: the configured WorkDir if it is an existing directory, then the folder
    // holding the ini file. Without an ini file, the application's directory is used when a
    // QCoreApplication exists, otherwise the current directory.
    if (!ini.isEmpty()) {
        // Read as it is now: the manager may have changed it a moment ago.
        const SettingsFile settings(ini);
        const QString dir = settings.value(QStringLiteral("WJB1000/WorkDir")).toString();
        if (!dir.isEmpty() && QFileInfo(dir).isDir())
            return dir;
        return QFileInfo(ini).absolutePath();
    }
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString FontMaker::fontFileName(int number)
{
    // Numbers outside 0..9 give an empty name.
    return number >= 0 && number < 10 ? QString::fromLatin1(fontFiles[number].name) : QString();
}

int FontMaker::fontFileSize(int number)
{
    // For example, number 9 gives 2048 × 32 = 65536. Out-of-range numbers give 0.
    return number >= 0 && number < 10 ? fontFiles[number].glyphs * fontFiles[number].glyphBytes : 0;
}

QString FontMaker::customFontPath()
{
    return QDir(workDir()).filePath(QStringLiteral("CustomFont.fnt"));
}

int FontMaker::writeFont(const QString &fileName, int glyphs, int glyphBytes, const QString &family,
                         int weight, int charset, ZqFileProgressCallback progress)
{
    // A stand-in glyph pattern: fixed for one family, weight and charset, so
    // that the same request always makes the same file.
    uint32_t seed = 2166136261u;
    // Hashes the family's UTF-16 code units into the seed, so different families give different
    // patterns.
    for (const QChar c : family)
        seed = (seed ^ c.unicode()) * 16777619u;
    seed ^= uint32_t(weight) * 31u + uint32_t(charset);
    QByteArray data(glyphs * glyphBytes, '\0');
    const QByteArray name = LocalText::toBytes(fileName);
    for (int g = 0; g < glyphs; ++g) {
        for (int b = 0; b < glyphBytes; ++b) {
            // Each byte depends on the seed, the glyph index and the byte index; only the low 8
            // bits of the shifted value are kept.
            const uint32_t v = (seed + uint32_t(g) * 2654435761u + uint32_t(b) * 40503u) >> 13;
            data[g * glyphBytes + b] = char(v & 0xFF);
        }
        // Progress is reported every 64 glyphs and at the last one. A 256-glyph file reports at
        // 64, 128, 192 and 256; HZWORD.FNT reports 32 times.
        if (progress && ((g + 1) % 64 == 0 || g + 1 == glyphs))
            progress(name.constData(), g + 1, glyphs);
    }
    // The caller names the file; the result carries the system's reason
    // (a full disk, a folder it may not write).
    int systemError = 0;
    // The file always lands in the work directory as it is at write time. A system error number is
    // folded into the result; an error without one becomes ZqScaleNoFile.
    if (!SafeFileWriter::write(QDir(workDir()).filePath(fileName), data, nullptr, SafeFileWriter::AsBefore,
            &systemError))
        return systemError > 0 ? ZQSCALE_SYSTEM_ERROR - systemError : ZqScaleNoFile;
    return 0;
}

int FontMaker::createFontLib(const QByteArray &json, ZqFileProgressCallback progress)
{
    QJsonParseError error;
    // The caller writes it in the local 8-bit encoding, the family name too.
    const QJsonDocument doc = QJsonDocument::fromJson(LocalText::toText(json).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return ZqScaleBadArgument;
    const QJsonObject o = doc.object();
    // Both ends are clamped to 0..9; for example, FntStart 12 becomes 9 and FntEnd -3 becomes 0.
    // If start ends up above end, no file is made and the result is 0.
    const int start = qBound(0, o.value(QStringLiteral("FntStart")).toInt(), 9);
    const int end = qBound(0, o.value(QStringLiteral("FntEnd")).toInt(), 9);
    int result = 0;
    for (int n = start; n <= end; ++n) {
        // Files 0..4 come from the single-byte font, 5..9 from the double-byte one.
        const bool single = n <= 4;
        const QString family = o.value(single ? QStringLiteral("SingleFontName") : QStringLiteral("DoubleFontName")).toString();
        const int weight = o.value(single ? QStringLiteral("SingleWeight") : QStringLiteral("DoubleWeight")).toInt();
        const int charset = o.value(single ? QStringLiteral("SingleFntCharSet") : QStringLiteral("DoubleFntCharSet")).toInt();
        // Every file in the range is attempted even after a failure; the result holds the last
        // non-zero error.
        const int r = writeFont(fontFileName(n), fontFiles[n].glyphs, fontFiles[n].glyphBytes,
                                family, weight, charset, progress);
        if (r != 0)
            result = r;
    }
    return result;
}

int FontMaker::createCustomFont(const QString &family, ZqFileProgressCallback progress)
{
    if (family.isEmpty())
        return ZqScaleBadArgument;
    // Uses the same file name that customFontPath points to, with a fixed 256 × 32 layout, weight
    // 0 and charset 1.
    return writeFont(QStringLiteral("CustomFont.fnt"), 256, 32, family, 0, 1, progress);
}

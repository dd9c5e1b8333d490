// facconfig.ini, the factory block and the firmware path that the download
// sends, and the firmware file that path stands for in a program folder
// holding a few files. The path may name a file only where the system would
// read it: under the program folder for a drive path, as written for an
// absolute one, from the program folder for a relative one. A file past the
// bound gives nothing, and the download is told why.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <algorithm>

#include "FactoryConfig.h"
#include "FuzzTarget.h"
#include "ScaleMarkers.h"

namespace {
// The program folder, beside a file the drive-path search must not reach.
QString programDir()
{
    static const QString dir = [] {
        const QString d = fuzz::scratchDir() + QStringLiteral("/prog");
        for (const QString &name : {QStringLiteral("/FW/Scale.hex"), QStringLiteral("/fw.bin"),
                 QStringLiteral("/Firmware/V2/main.BIN"), QStringLiteral("/../outside.bin")}) {
            QDir().mkpath(QFileInfo(d + name).absolutePath());
            QFile file(d + name);
            if (file.open(QIODevice::WriteOnly))
                file.write("firmware");
        }
        return d;
    }();
    return dir;
}

bool sameFile(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void checkResolved(const QString &configured, const QString &found)
{
    if (found.isEmpty())
        return;
    if (!QFileInfo(found).isFile() || !QDir::isAbsolutePath(found) || QDir::cleanPath(found) != found)
        qFatal("'%s' resolved to '%s', no plain path of a file", qPrintable(configured), qPrintable(found));
    const QString base = programDir();
    QString p = configured.trimmed();
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    bool fits;
    if (p.contains(QRegularExpression(QStringLiteral("^[A-Za-z]:")))) {
        // Some tail of the written path, under the program folder.
        const QStringList parts = p.mid(2).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        fits = false;
        for (int from = 0; from < parts.size() && !fits; ++from)
            fits = sameFile(found, base + QLatin1Char('/') + parts.mid(from).join(QLatin1Char('/')));
    } else if (p.startsWith(QLatin1Char('/'))) {
        fits = sameFile(found, QDir::cleanPath(p));
    } else {
        fits = sameFile(found, QDir::cleanPath(base + QLatin1Char('/') + p));
    }
    if (!fits)
        qFatal("'%s' resolved to '%s'", qPrintable(configured), qPrintable(found));
}
}

int fuzzOneInput(const uint8_t *data, size_t size)
{
    uint8_t block[FactoryConfig::BlockSize];
    const QString ini = fuzz::freshFile(fuzz::bytes(data, size), QStringLiteral("facconfig.ini"));
    QString problem;
    const QString configured = FactoryConfig::read(ini, block, &problem);
    if (block[0] != ScaleMarkers::FactoryBlockMarker)
        qFatal("the factory block lost its marker");
    if (qint64(size) > FactoryConfig::MaxBytes
        && (!configured.isEmpty() || std::any_of(block + 1, block + FactoryConfig::BlockSize, [](uint8_t b) { return b != 0; })
            || problem.isEmpty()))
        qFatal("a factory settings file past the bound was taken");
    checkResolved(configured, FactoryConfig::resolvePath(configured, programDir()));
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    QList<QByteArray> seeds;
    const QStringList paths = {QStringLiteral("C:\\WJB\\fw\\Scale.HEX"), QStringLiteral("firmware\\v2\\MAIN.bin"),
        programDir() + QStringLiteral("/fw.bin"), QStringLiteral("..\\outside.bin"), QStringLiteral("D:fw.bin")};
    int n = 0;
    for (const QString &path : paths) {
        const QString file = fuzz::scratchDir() + QStringLiteral("/seed-%1-facconfig.ini").arg(++n);
        {
            QSettings ini(file, QSettings::IniFormat);
            ini.beginGroup(QStringLiteral("factory"));
            ini.setValue(QStringLiteral("IsDownkDownProg"), n != 4);
            ini.setValue(QStringLiteral("binFilePath"), path);
            for (int byte : {1, 2, 10, 99, 100, 255})
                ini.setValue(FactoryConfig::byteKey(byte), byte * n);
        }
        QFile written(file);
        if (written.open(QIODevice::ReadOnly))
            seeds << written.readAll();
    }
    // As such files are written by hand, with the path unescaped.
    seeds << QByteArray("[factory]\nIsDownkDownProg=true\nbinFilePath=C:\\WJB\\fw\\Scale.HEX\nbyte[2  ]=7\n");
    return seeds;
}

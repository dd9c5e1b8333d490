#include "FactoryConfig.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryFile>
#include <QTextCodec>

#include <cstring>

#include "BoundedFile.h"
#include "LocalText.h"
#include "ScaleMarkers.h"

namespace {
// The entry of dir named name, exactly or else in another letter case.
QString findEntry(const QString &dir, const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    const QString exact = dir + QLatin1Char('/') + name;
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir + QLatin1Char('/') + entry;
    }
    return QString();
}

// The value of group/key as it stands in the file. The settings class reads
// backslashes as escapes, which would eat the separators of a Windows path.
QString rawValue(const QStringList &lines, const QString &group, const QString &key)
{
    bool inGroup = false;
    for (const QString &text : lines) {
        const QString line = text.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line.compare(QLatin1Char('[') + group + QLatin1Char(']'), Qt::CaseInsensitive) == 0;
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        if (!inGroup || eq < 0 || line.left(eq).trimmed() != key)
            continue;
        QString value = line.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return QString();
}

QString findFile(const QString &dir, const QStringList &parts)
{
    QString at = dir;
    for (const QString &part : parts) {
        at = findEntry(at, part);
        if (at.isEmpty())
            return QString();
    }
    return QFileInfo(at).isFile() ? at : QString();
}
}

QString FactoryConfig::byteKey(int n)
{
    return QStringLiteral("byte[%1]").arg(n, -3, 10, QLatin1Char(' '));
}

QString FactoryConfig::read(const QString &iniPath, uint8_t *block, QString *problem)
{
    std::memset(block, 0, BlockSize);
    block[0] = ScaleMarkers::FactoryBlockMarker;
    QString unused;
    QString &said = problem ? *problem : unused;
    said.clear();
    const QString shown = QDir::toNativeSeparators(iniPath);
    // Read once, within the bound: the settings class, which reads a file
    // whole, gets a private copy of what was read.
    QByteArray bytes;
    QString why;
    switch (BoundedFile::readBytes(iniPath, MaxBytes, &bytes, &why)) {
    case BoundedFile::Read:
        break;
    case BoundedFile::Missing:
        said = tr("The factory settings file %1 is missing").arg(shown);
        return QString();
    case BoundedFile::TooLarge:
        said = tr("The file %1 was not read: %2").arg(shown, why);
        return QString();
    default:
        said = tr("The factory settings file %1 cannot be read: %2").arg(shown, why);
        return QString();
    }
    // A firmware path whose bytes were replaced would name another file.
    QStringList lines;
    if (!LocalText::lines(bytes, &lines, &why)) {
        said = tr("The file %1 was not read: %2").arg(shown, why);
        return QString();
    }
    QTemporaryFile copy;
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush()) {
        said = tr("The factory settings file %1 cannot be read").arg(shown);
        return QString();
    }
    QSettings ini(copy.fileName(), QSettings::IniFormat);
    ini.setIniCodec(LocalText::codec());
    ini.beginGroup(QStringLiteral("factory"));
    QString path;
    if (ini.value(QStringLiteral("IsDownkDownProg"), true).toBool()) {
        path = rawValue(lines, QStringLiteral("factory"), QStringLiteral("binFilePath"));
        if (path.isEmpty())
            path = ini.value(QStringLiteral("binFilePath")).toString();
    }
    for (int n = 1; n < BlockSize; ++n)
        block[n] = uint8_t(ini.value(byteKey(n), 0).toInt() & 0xFF);
    return path;
}

QString FactoryConfig::resolvePath(const QString &path, const QString &baseDir)
{
    QString p = path.trimmed();
    if (p.isEmpty())
        return QString();
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    const bool hasDrive = drive.match(p).hasMatch();
    if (hasDrive)
        p = p.mid(2);
    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QString();

    if (!hasDrive && p.startsWith(QLatin1Char('/')))
        return findFile(QStringLiteral("/"), parts).replace(QStringLiteral("//"), QStringLiteral("/"));
    if (!hasDrive) {
        // Relative: from baseDir, dot segments kept as the system reads them.
        const QString joined = QDir::cleanPath(baseDir + QLatin1Char('/') + p);
        if (QFileInfo(joined).isFile())
            return joined;
        return findFile(baseDir, QDir::cleanPath(p).split(QLatin1Char('/'), Qt::SkipEmptyParts));
    }
    // A Windows drive path: the folder the programs stood in is unknown, so
    // the longest tail of the path found under baseDir wins.
    for (int from = 0; from < parts.size(); ++from) {
        const QString found = findFile(baseDir, parts.mid(from));
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

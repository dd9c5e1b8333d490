/*
 * Resolves hotkey file names against the work directory, writes whole files through
 * SafeFileWriter, and reads them back as a list of LF codes. read loads at most MaxFileBytes
 * through BoundedFile and passes the bytes to parse, which requires exactly
 * HotkeySheetType::HotkeyCount numeric lines. An empty path from pathInWorkDir makes write fail
 * with a reason and makes read report Absent.
 */
#include "HotkeyFile.h"

#include <QCoreApplication>
#include <QDir>

#include "BoundedFile.h"
#include "HotkeySheetType.h"
#include "LocalText.h"
#include "NumberText.h"
#include "SafeFileWriter.h"

namespace {
}

QString HotkeyFile::pathInWorkDir(const QString &workDir, const QString &fileName)
{
    if (workDir.isEmpty() || fileName.isEmpty())
        return QString();
    // cleanPath folds '..' segments, so a name like '../x' under root '/w' becomes '/x' and fails
    // the prefix test below. The size check rejects a name that cleans to root itself, such as
    // '.'.
    const QString root = QDir::cleanPath(QDir(workDir).absolutePath());
    const QString path = QDir::cleanPath(root + QLatin1Char('/') + fileName);
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    if (!path.startsWith(prefix) || path.size() == prefix.size())
        return QString();
    return path;
}

bool HotkeyFile::write(const QString &path, const QByteArray &bytes, QString *why)
{
    if (path.isEmpty()) {
        if (why)
            *why = tr("The file name does not lead into the work directory.");
        return false;
    }
    return SafeFileWriter::write(path, bytes, why);
}

HotkeyFile::ReadResult HotkeyFile::read(const QString &path, QVector<qint32> *codes, QString *why)
{
    codes->clear();
    if (path.isEmpty())
        return Absent;
    QByteArray bytes;
    QString reason;
    switch (BoundedFile::readBytes(path, MaxFileBytes, &bytes, &reason)) {
    case BoundedFile::Read:
        break;
    case BoundedFile::Missing:
        return Absent;
    case BoundedFile::TooLarge:
        *why = tr("it is larger than a hotkey file");
        return Unreadable;
    case BoundedFile::Unreadable:
    case BoundedFile::Unsettled:
        *why = reason;
        return Unreadable;
    }
    // An empty file is reported as Absent rather than failing the line count in parse.
    if (bytes.isEmpty())
        return Absent;
    return parse(bytes, codes, why) ? Read : Unreadable;
}

bool HotkeyFile::parse(const QByteArray &bytes, QVector<qint32> *codes, QString *why)
{
    codes->clear();
    QStringList lines;
    if (!LocalText::lines(bytes, &lines, why))
        return false;
    // Trailing blank lines are dropped before counting, so extra empty lines after the last code
    // do not push the count past HotkeyCount.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    const int count = HotkeySheetType::HotkeyCount;
    if (lines.size() < count) {
        *why = tr("it ends after %1 of %2 lines").arg(lines.size()).arg(count);
        return false;
    }
    if (lines.size() > count) {
        *why = tr("it has more than %1 lines").arg(count);
        return false;
    }
    QVector<qint32> read;
    read.reserve(count);
    for (int k = 0; k < count; ++k) {
        qint32 code = 0;
        if (!NumberText::toWhole(lines.at(k), &code)) {
            *why = tr("line %1 is not an LF code").arg(k + 1);
            return false;
        }
        read.append(code);
    }
    *codes = read;
    return true;
}

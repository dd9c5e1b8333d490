/*
 * Vets a firmware file before an upgrade is announced. check opens it within the library's size
 * bound and sorts it into one Problem, message turns a Problem into the user's text, and
 * problemText chains the two, showing the path with native separators.
 */
#include "FirmwareFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "BoundedFile.h"

#include "IntelHexFile.h"
#include "ZqScaleApi.h"

FirmwareFile::Problem FirmwareFile::check(const QString &path, QString *why)
{
    if (path.isEmpty())
        return Missing;
    QFile file;
    QString reason;
    switch (BoundedFile::open(path, ZQSCALE_MAX_FILE_BYTES, &file, &reason)) {
    case BoundedFile::Read:
        break;
    case BoundedFile::Missing:
        return Missing;
    case BoundedFile::TooLarge:
        return TooLarge;
    default:
        // Only this branch passes the open failure on through why; Missing and TooLarge carry
        // their whole meaning in the Problem.
        if (why)
            *why = reason;
        return Unreadable;
    }
    // The size is checked only after the bounded open has succeeded, so a zero here means a file
    // that exists but holds nothing.
    if (file.size() == 0)
        return Empty;
    // Open is not enough on every file system: the first byte must come.
    char first = 0;
    if (file.peek(&first, 1) != 1)
        return Unreadable;
    QString fault;
    if (!IntelHexFile::check(&file, &fault)) {
        // A read error while parsing counts as Unreadable, not as a HEX fault, since the parse may
        // have stopped only because bytes failed to arrive.
        if (file.error() != QFileDevice::NoError)
            return Unreadable;
        if (why)
            *why = fault;
        return NotIntelHex;
    }
    return Fine;
}

QString FirmwareFile::message(Problem problem, const QString &shownPath, const QString &why)
{
    switch (problem) {
    case Fine:
        break;
    case Missing:
        return tr("Firmware file not found: %1").arg(shownPath);
    case Empty:
        return tr("The firmware file %1 is empty").arg(shownPath);
    case Unreadable:
        if (!why.isEmpty())
            return tr("The firmware file %1 cannot be read: %2").arg(shownPath, why);
        return tr("The firmware file %1 cannot be read").arg(shownPath);
    case NotIntelHex:
        return tr("The firmware file %1 is not an Intel HEX file: %2").arg(shownPath, why);
    case TooLarge:
        return tr("The firmware file %1 is too large: a scale takes at most %2 bytes")
            .arg(shownPath)
            .arg(ZQSCALE_MAX_FILE_BYTES);
    }
    // Fine gives an empty text, which is how problemText tells callers that the file can be sent.
    return QString();
}

QString FirmwareFile::problemText(const QString &path)
{
    QString why;
    const Problem problem = check(path, &why);
    return message(problem, QDir::toNativeSeparators(path), why);
}

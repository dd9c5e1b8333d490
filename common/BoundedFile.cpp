#include "BoundedFile.h"

#include <QFile>
#include <QFileInfo>
#include <atomic>

#include "FileStamp.h"
#include "LocalText.h"

namespace {
// One line with its break, or room + 1 bytes of a longer one. readLine
// sets aside as much as it is allowed for every call, so a long line is
// read in pieces.
bool readLine(QFile &file, qint64 room, QByteArray *line)
{
    constexpr qint64 Piece = 4096;
    while (line->size() <= room) {
        // readLine keeps one place of its size for a terminating zero.
        const QByteArray piece = file.readLine(qMin(room + 1 - line->size(), Piece) + 1);
        if (file.error() != QFileDevice::NoError)
            return false;
        line->append(piece);
        if (piece.isEmpty() || piece.endsWith('\n'))
            break;
    }
    return true;
}

std::atomic<BoundedFile::ReadHook> readHook {nullptr};

FileStamp lookBeforeReading(const QFile &file)
{
    const FileStamp stamp = FileStamp::of(file.fileName());
    if (const BoundedFile::ReadHook hook = readHook.load())
        hook(file.fileName());
    return stamp;
}

// Whether the bytes read are one version of the file: its stamp is as it
// was, and a read to the end took as many bytes as it held.
bool readWhole(const QFile &file, const FileStamp &before, bool atEnd, qint64 bytesRead)
{
    if (FileStamp::of(file.fileName()) != before)
        return false;
    return !atEnd || file.isSequential() || bytesRead == before.size();
}

BoundedFile::Status openFile(QFile &file, QString *why)
{
    const QFileInfo info(file.fileName());
    if (!info.exists()) {
        *why = BoundedFile::tr("it does not exist");
        return BoundedFile::Missing;
    }
    if (info.isDir()) {
        *why = BoundedFile::tr("it is a folder");
        return BoundedFile::Unreadable;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *why = file.errorString();
        return BoundedFile::Unreadable;
    }
    return BoundedFile::Read;
}
}

QString BoundedFile::tooManyBytes(qint64 maxBytes)
{
    return tr("it is larger than a file of its kind can be (at most %1 bytes)").arg(maxBytes);
}

QString BoundedFile::tooManyLines(qint64 maxLines)
{
    return tr("it has more lines than a file of its kind holds (at most %1)").arg(maxLines);
}

QString BoundedFile::tooLongLine(int line, qint64 maxLineBytes)
{
    return tr("its line %1 is longer than a line of its kind can be (at most %2 bytes)").arg(line).arg(maxLineBytes);
}

QString BoundedFile::changedWhileRead()
{
    return tr("it changed while it was read; another program may still be writing it");
}

QString BoundedFile::cutShort(int line)
{
    return tr("its last line, line %1, has no line end: the file is cut short or still being written").arg(line);
}

void BoundedFile::setReadHook(ReadHook hook)
{
    readHook.store(hook);
}

BoundedFile::Status BoundedFile::checkSize(const QString &path, qint64 maxBytes, QString *why)
{
    QFile file(path);
    const Status opened = openFile(file, why);
    if (opened != Read)
        return opened;
    // A device that tells no size (a pipe) cannot be read twice anyway.
    if (file.isSequential() || file.size() > maxBytes) {
        *why = tooManyBytes(maxBytes);
        return TooLarge;
    }
    return Read;
}

BoundedFile::Status BoundedFile::readBytes(const QString &path, qint64 maxBytes, QByteArray *bytes, QString *why)
{
    bytes->clear();
    QFile file(path);
    const Status opened = openFile(file, why);
    if (opened != Read)
        return opened;
    const FileStamp before = lookBeforeReading(file);
    // One byte past the bound tells a file that is too large, also one whose
    // size the file system does not know.
    QByteArray read = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        *why = file.errorString();
        return Unreadable;
    }
    if (read.size() > maxBytes) {
        *why = tooManyBytes(maxBytes);
        return TooLarge;
    }
    if (!readWhole(file, before, true, read.size())) {
        *why = changedWhileRead();
        return Unsettled;
    }
    bytes->swap(read);
    return Read;
}

BoundedFile::Status BoundedFile::readLines(const QString &path, const LineBounds &bounds, QStringList *lines,
    QString *why)
{
    lines->clear();
    QFile file(path);
    const Status opened = openFile(file, why);
    if (opened != Read)
        return opened;
    const FileStamp before = lookBeforeReading(file);
    QStringList read;
    qint64 bytes = 0;
    bool atEnd = true;
    bool lastEnded = true;
    while (!file.atEnd()) {
        if (read.size() == bounds.maxLines) {
            if (bounds.restIgnored) {
                atEnd = false;
                break;
            }
            *why = tooManyLines(bounds.maxLines);
            return TooLarge;
        }
        const qint64 room = bounds.maxLineBytes > 0 ? qMin(bounds.maxLineBytes, bounds.maxBytes - bytes)
                                                    : bounds.maxBytes - bytes;
        QByteArray raw;
        if (!readLine(file, room, &raw)) {
            *why = file.errorString();
            return Unreadable;
        }
        if (raw.isEmpty())
            break;
        bytes += raw.size();
        if (bounds.maxLineBytes > 0 && raw.size() > bounds.maxLineBytes) {
            *why = tooLongLine(read.size() + 1, bounds.maxLineBytes);
            return TooLarge;
        }
        if (bytes > bounds.maxBytes) {
            *why = tooManyBytes(bounds.maxBytes);
            return TooLarge;
        }
        lastEnded = raw.endsWith('\n');
        if (lastEnded)
            raw.chop(1);
        if (raw.endsWith('\r'))
            raw.chop(1);
        QString text;
        const int bad = LocalText::decode(raw, &text);
        if (bad >= 0) {
            *why = LocalText::undecodable(read.size() + 1, bad + 1, raw.at(bad));
            return Unreadable;
        }
        read.append(text);
    }
    if (!readWhole(file, before, atEnd, bytes)) {
        *why = changedWhileRead();
        return Unsettled;
    }
    if (bounds.lastLineEnded && !lastEnded) {
        *why = cutShort(read.size());
        return Unsettled;
    }
    lines->swap(read);
    return Read;
}

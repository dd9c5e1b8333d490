#include "BoundedFile.h"

#include <QFile>
#include <atomic>
#include <limits>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FileStamp.h"
#include "LocalText.h"
#include "PlainFile.h"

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

void callReadHook(const QString &path)
{
    if (const BoundedFile::ReadHook hook = readHook.load())
        hook(path);
}

// Whether the bytes read are one version of the file: the path still leads
// to the file opened, as it was, and a read to the end took as many bytes
// as it held.
bool readWhole(const QString &path, const FileStamp &before, bool atEnd, qint64 bytesRead)
{
    if (FileStamp::of(path) != before)
        return false;
    return !atEnd || bytesRead == before.size();
}

BoundedFile::Status refuse(BoundedFile::Status status, const QString &reason, QString *why)
{
    *why = reason;
    return status;
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}
}

QString BoundedFile::notAFile(unsigned mode)
{
    return tr("it is %1, not a file").arg(PlainFile::describe(PlainFile::kindOfMode(mode)));
}

BoundedFile::Status BoundedFile::open(const QString &path, qint64 maxBytes, QFile *file, QString *why,
    FileStamp *stamp, QIODevice::OpenMode mode)
{
    const QByteArray name = QFile::encodeName(path);
    // A look first spares a device the open (a tape winds back, a line
    // is raised); what decides is what the open gave.
    struct stat st {};
    if (::stat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return refuse(Unreadable, notAFile(st.st_mode), why);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            return refuse(Missing, tr("it does not exist"), why);
        return refuse(Unreadable, systemReason(error), why);
    }
    const auto closing = [fd](Status status) {
        ::close(fd);
        return status;
    };
    if (::fstat(fd, &st) != 0)
        return closing(refuse(Unreadable, systemReason(errno), why));
    if (!S_ISREG(st.st_mode))
        return closing(refuse(Unreadable, notAFile(st.st_mode), why));
    if (st.st_size > maxBytes)
        return closing(refuse(TooLarge, tooManyBytes(maxBytes), why));
    // A plain file never keeps a read waiting; the flag is cleared so that
    // a read never ends early for it.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return closing(refuse(Unreadable, systemReason(errno), why));
    if (file->isOpen())
        file->close();
    if (!file->open(fd, mode, QFileDevice::AutoCloseHandle))
        return closing(refuse(Unreadable, file->errorString(), why));
    if (stamp)
        *stamp = FileStamp::ofDescriptor(fd);
    return Read;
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

BoundedFile::Status BoundedFile::readBytes(const QString &path, qint64 maxBytes, QByteArray *bytes, QString *why)
{
    bytes->clear();
    QFile file;
    FileStamp before;
    const Status opened = open(path, maxBytes, &file, why, &before);
    if (opened != Read)
        return opened;
    callReadHook(path);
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
    if (!readWhole(path, before, true, read.size())) {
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
    QFile file;
    FileStamp before;
    // Lines past the last one taken may make the file larger than the bound.
    const Status opened = open(path, bounds.restIgnored ? std::numeric_limits<qint64>::max() : bounds.maxBytes,
        &file, why, &before);
    if (opened != Read)
        return opened;
    callReadHook(path);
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
    if (!readWhole(path, before, atEnd, bytes)) {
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

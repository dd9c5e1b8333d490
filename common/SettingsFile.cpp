#include "SettingsFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtDebug>

#include <sys/stat.h>

#include "BoundedFile.h"
#include "FileLock.h"
#include "SafeFileWriter.h"

namespace {
bool holdsCharacterPastBmp(const QVariant &value)
{
    QStringList texts;
    if (value.type() == QVariant::String)
        texts << value.toString();
    else if (value.type() == QVariant::StringList)
        texts = value.toStringList();
    for (const QString &t : qAsConst(texts)) {
        for (const QChar c : t) {
            if (c.isSurrogate())
                return true;
        }
    }
    return false;
}

// The message of every write that fails, and of a file found unwritable.
QString cannotWrite(const QString &path, const QString &why)
{
    return SettingsFile::tr("Cannot write the file %1: %2").arg(path, why);
}

// The first line (counted from 1) that QSettings would drop at its next
// write: neither a group, a key nor a comment; 0 when there is none.
int foreignLine(const QByteArray &bytes)
{
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        return bytes.left(zero).count('\n') + 1;
    const QList<QByteArray> lines = bytes.split('\n');
    bool continued = false;
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray line = lines.at(i).trimmed();
        if (i == 0 && line.startsWith("\xEF\xBB\xBF"))
            line = line.mid(3).trimmed();
        const bool partOfLast = continued;
        // A value may go on in the next line after a backslash.
        continued = line.endsWith('\\');
        if (partOfLast || line.isEmpty() || line.startsWith(';') || line.startsWith('#') || line.contains('=')
            || (line.startsWith('[') && line.endsWith(']')))
            continue;
        return i + 1;
    }
    return 0;
}

// Why a file of bytes past the bound was not read.
QString notRead(const QString &why)
{
    return SettingsFile::tr("it was not read, as %1; the default settings are used").arg(why);
}
}

SettingsFile::SettingsFile(const QString &fileName)
    : m_fileName(fileName)
{
    QMutexLocker lock(&m_mutex);
    refreshLocked();
}

SettingsFile::~SettingsFile()
{
    // After the application object, as for a store kept in a static, Qt's
    // settings machinery may already be gone: nothing is written then.
    if (!hasPendingChanges() || !QCoreApplication::instance())
        return;
    if (!sync())
        qWarning().noquote() << m_error;
}

QByteArray SettingsFile::stamp() const
{
    // Every write replaces the file, so a new inode or time tells a change
    // even when the size and the second stay the same.
    struct stat st {};
    if (::stat(QFile::encodeName(m_fileName).constData(), &st) != 0)
        return QByteArrayLiteral("none");
    return QByteArray::number(qulonglong(st.st_dev)) + ':' + QByteArray::number(qulonglong(st.st_ino)) + ':'
        + QByteArray::number(qlonglong(st.st_size)) + ':' + QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + '.'
        + QByteArray::number(qlonglong(st.st_mtim.tv_nsec)) + ':' + QByteArray::number(qlonglong(st.st_ctim.tv_sec))
        + '.' + QByteArray::number(qlonglong(st.st_ctim.tv_nsec));
}

void SettingsFile::refreshLocked() const
{
    if (m_fileName.isEmpty())
        return;
    const QByteArray now = stamp();
    if (now == m_stamp)
        return;
    QByteArray bytes;
    QString why;
    const BoundedFile::Status read = QFileInfo(m_fileName).isFile()
        ? BoundedFile::readBytes(m_fileName, MaxBytes, &bytes, &why)
        : BoundedFile::Missing;
    Map keys;
    if (read == BoundedFile::TooLarge) {
        // Not read, not even in part: the defaults hold until it is mended.
        m_readProblem = SettingsFile::tr("The settings file %1 was not read: %2; the default settings are used.")
                            .arg(m_fileName, why);
        m_keys.clear();
        m_stamp = now;
        return;
    }
    // A file that could not be read through keeps what was read before, and
    // is read again next time.
    if ((read != BoundedFile::Read && read != BoundedFile::Missing) || !parse(bytes, &keys))
        return;
    m_readProblem.clear();
    m_keys = keys;
    m_stamp = now;
}

bool SettingsFile::readCurrent(QByteArray *bytes, QString *why) const
{
    // Only a plain file, or nothing, is read and replaced; a link only
    // when it leads to a plain file.
    QString target;
    if (!SafeFileWriter::target(m_fileName, &target, why))
        return false;
    const bool linked = target != m_fileName;
    QString reason;
    switch (BoundedFile::readBytes(m_fileName, MaxBytes, bytes, &reason)) {
    case BoundedFile::Read:
    case BoundedFile::Missing:
        break;
    case BoundedFile::TooLarge:
        *why = notRead(reason);
        return false;
    default:
        *why = SettingsFile::tr("it cannot be read: %1").arg(reason);
        return false;
    }
    // A link may lead to any file: one that is no settings file is not
    // replaced by one.
    const int line = linked ? foreignLine(*bytes) : 0;
    if (line > 0) {
        *why = SettingsFile::tr("it is a symbolic link to %1, whose line %2 is neither a group, a key nor a comment")
                   .arg(target)
                   .arg(line);
        return false;
    }
    return true;
}

QString SettingsFile::scratchPath() const
{
    if (!m_scratch)
        m_scratch = std::make_unique<QTemporaryDir>();
    if (!m_scratch->isValid())
        return QString();
    // A name never used before: QSettings keeps what it read of a file by
    // name for the whole process.
    return m_scratch->filePath(QStringLiteral("settings-%1.ini").arg(++m_scratchCount));
}

bool SettingsFile::parse(const QByteArray &bytes, Map *keys) const
{
    return compose(bytes, {}, nullptr, keys, nullptr);
}

bool SettingsFile::compose(const QByteArray &bytes, const QList<Change> &changes, QByteArray *out, Map *keys,
    QString *why) const
{
    keys->clear();
    if (bytes.isEmpty() && changes.isEmpty())
        return true;
    const QString path = scratchPath();
    QFile scratch(path);
    QString reason = SettingsFile::tr("no temporary folder could be made");
    // Unbuffered, so that a full disk cannot cut the copy short unseen.
    if (path.isEmpty() || !scratch.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        || !SafeFileWriter::writeAll(scratch, bytes, &reason)) {
        if (!path.isEmpty() && !scratch.isOpen())
            reason = scratch.errorString();
        scratch.remove();
        if (why)
            *why = SettingsFile::tr("a temporary copy could not be written: %1").arg(reason);
        return false;
    }
    scratch.close();
    bool ok = true;
    {
        // QSettings reads and writes the text, so the file keeps its format.
        QSettings settings(path, QSettings::IniFormat);
        settings.setIniCodec("UTF-8");
        for (const Change &c : changes) {
            if (c.removed)
                settings.remove(c.key);
            else
                settings.setValue(c.key, c.value);
        }
        if (!changes.isEmpty()) {
            // A line QSettings cannot read is dropped as it always was; only
            // a write that failed fails here.
            settings.sync();
            ok = settings.status() != QSettings::AccessError;
        }
        for (const QString &key : settings.allKeys())
            keys->insert(key, settings.value(key));
    }
    if (ok && out) {
        ok = scratch.open(QIODevice::ReadOnly);
        *out = scratch.readAll();
        scratch.close();
    }
    scratch.remove();
    // QSettings can miss a short write of its file on a full disk: the text
    // must read back as every key it is to hold.
    if (ok && out) {
        Map written;
        ok = parse(*out, &written) && written.keys() == keys->keys();
        for (auto it = written.constBegin(); ok && it != written.constEnd(); ++it)
            ok = it.value().toString() == keys->value(it.key()).toString();
    }
    if (!ok && why) {
        // QSettings does not say why its write failed: a copy as large as
        // the text can grow to shows whether the disk took it.
        qint64 size = bytes.size();
        for (const Change &c : changes)
            size += c.key.size() + c.value.toString().toUtf8().size();
        *why = scratchProblem(2 * size + 256);
        if (why->isEmpty())
            *why = SettingsFile::tr("the settings could not be put together");
    }
    return ok;
}

QString SettingsFile::scratchProblem(qint64 size) const
{
    const QString path = scratchPath();
    if (path.isEmpty())
        return SettingsFile::tr("a temporary copy could not be written: %1").arg(SettingsFile::tr("no temporary folder could be made"));
    QFile probe(path);
    QString reason;
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        reason = probe.errorString();
    } else {
        const QByteArray block(int(qMin<qint64>(size, 64 * 1024)), ' ');
        for (qint64 left = size; left > 0 && reason.isEmpty(); left -= block.size())
            SafeFileWriter::writeAll(probe, block.left(int(qMin<qint64>(left, block.size()))), &reason);
    }
    probe.remove();
    return reason.isEmpty() ? QString() : SettingsFile::tr("a temporary copy could not be written: %1").arg(reason);
}

QVariant SettingsFile::value(const QString &key, const QVariant &defaultValue) const
{
    QMutexLocker lock(&m_mutex);
    for (const Change &c : m_changes) {
        if (c.key == key)
            return c.removed ? defaultValue : c.value;
    }
    refreshLocked();
    return m_keys.value(key, defaultValue);
}

bool SettingsFile::contains(const QString &key) const
{
    QMutexLocker lock(&m_mutex);
    for (const Change &c : m_changes) {
        if (c.key == key)
            return !c.removed;
    }
    refreshLocked();
    return m_keys.contains(key);
}

QStringList SettingsFile::allKeys() const
{
    QMutexLocker lock(&m_mutex);
    refreshLocked();
    Map all = m_keys;
    for (const Change &c : m_changes) {
        if (c.removed)
            all.remove(c.key);
        else
            all.insert(c.key, c.value);
    }
    return all.keys();
}

void SettingsFile::setValue(const QString &key, const QVariant &value)
{
    QMutexLocker lock(&m_mutex);
    for (Change &c : m_changes) {
        if (c.key == key) {
            c.value = value;
            c.removed = false;
            return;
        }
    }
    m_changes.append({key, value, false});
}

void SettingsFile::remove(const QString &key)
{
    QMutexLocker lock(&m_mutex);
    for (Change &c : m_changes) {
        if (c.key == key) {
            c.value = QVariant();
            c.removed = true;
            return;
        }
    }
    m_changes.append({key, QVariant(), true});
}

bool SettingsFile::hasPendingChanges() const
{
    QMutexLocker lock(&m_mutex);
    return !m_changes.isEmpty();
}

QString SettingsFile::errorString() const
{
    QMutexLocker lock(&m_mutex);
    return m_error;
}

bool SettingsFile::fail(const QString &why)
{
    m_error = cannotWrite(m_fileName, why);
    return false;
}

bool SettingsFile::sync()
{
    QMutexLocker lock(&m_mutex);
    m_error.clear();
    if (m_changes.isEmpty())
        return true;
    if (m_fileName.isEmpty()) {
        // A store in memory keeps its changes as its content.
        for (const Change &c : qAsConst(m_changes)) {
            if (c.removed)
                m_keys.remove(c.key);
            else
                m_keys.insert(c.key, c.value);
        }
        m_changes.clear();
        return true;
    }
    // QSettings drops a character past U+FFFF from the text it writes: the
    // setting would come back changed.
    for (const Change &c : qAsConst(m_changes)) {
        if (!c.removed && holdsCharacterPastBmp(c.value))
            return fail(SettingsFile::tr("the setting %1 holds a character past U+FFFF, which a settings file cannot hold")
                            .arg(c.key));
    }
    // The lock beside the file a write replaces: every name of the file
    // takes the same one.
    FileLock fileLock(m_fileName);
    QString locked;
    if (!fileLock.lock(&locked))
        return fail(locked);
    // The file as it is now, not as this program read it last: only the
    // keys changed here are set in it.
    const QByteArray now = stamp();
    QByteArray current;
    QString why;
    if (!readCurrent(&current, &why))
        return fail(why);
    QByteArray bytes;
    Map keys;
    if (!compose(current, m_changes, &bytes, &keys, &why))
        return fail(why);
    // Written past the bound, it would not be read again.
    if (bytes.size() > MaxBytes)
        return fail(SettingsFile::tr("the settings would make it larger than a file of its kind can be (at most %1 bytes)")
                        .arg(MaxBytes));
    QString error;
    if (!SafeFileWriter::write(m_fileName, bytes, &error, SafeFileWriter::OwnerOnly)) {
        m_error = error;
        // What the others wrote is read all the same.
        Map fresh;
        parse(current, &fresh);
        m_keys = fresh;
        m_stamp = now;
        return false;
    }
    m_changes.clear();
    m_keys = keys;
    m_stamp = stamp();
    return true;
}

void SettingsFile::revert()
{
    QMutexLocker lock(&m_mutex);
    m_changes.clear();
    m_error.clear();
    m_stamp.clear();
    refreshLocked();
}

bool SettingsFile::commit(QString *why)
{
    if (sync())
        return true;
    if (why)
        *why = errorString();
    revert();
    return false;
}

bool SettingsFile::checkWritable(QString *why) const
{
    if (m_fileName.isEmpty())
        return true;
    const auto no = [&](const QString &reason) {
        if (why)
            *why = cannotWrite(m_fileName, reason);
        return false;
    };
    QByteArray bytes;
    QString reason;
    if (!readCurrent(&bytes, &reason))
        return no(reason);
    if (bytes.isEmpty())
        bytes = QByteArrayLiteral("\n");
    // A copy of the file is written beside it as a save would, then dropped.
    QSaveFile probe;
    if (!SafeFileWriter::open(probe, m_fileName, &reason))
        return no(reason);
    const bool written = SafeFileWriter::writeAll(probe, bytes, &reason) && probe.flush();
    if (!written && reason.isEmpty())
        reason = probe.errorString();
    probe.cancelWriting();
    if (!written)
        return no(reason);
    return true;
}

QString SettingsFile::readProblem() const
{
    QMutexLocker lock(&m_mutex);
    refreshLocked();
    return m_readProblem;
}

#pragma once
#include <QCoreApplication>
#include <QByteArray>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QTemporaryDir;

// An INI settings file (the format of QSettings, text in UTF-8) that several
// programs write, as the manager and the label editor both write SYSTEM.CFG.
//
// Keys are "group/key". Changes wait in memory until sync(), which takes the
// file's lock (the lock QSettings takes too), reads the file as it is on the
// disk at that moment, sets only the keys this object changed since its last
// sync and replaces the file in one step. A program therefore never writes
// back an old copy of keys another program changed meanwhile, however close
// together the two writes come. Reads see the file as last read, refreshed
// whenever it changed on the disk, with this object's own changes on top.
//
// A write that fails is told: sync() answers false with a reason, and the
// changes stay waiting, so the file and what the program says agree. The
// lock is never waited for long (FileLock): a window's OK does not freeze.
//
// Settings files hold passwords (the scales' lock passwords, the system
// password): every write leaves the file readable by its owner only.
//
// The file is read within a bound, as every file handed over is: one past
// it is not read at all (the keys read as their defaults) and never written
// over. A file reached through a symbolic link is read and written at the
// link's target, under the target's lock; a link is not followed to make a
// file where there is none, nor to replace a file that is no settings file
// (a line QSettings would drop: no group, key or comment). QSettings itself
// only ever sees private copies.
// Thread-safe; an empty file name gives a store in memory that never writes.
class SettingsFile
{
    Q_DECLARE_TR_FUNCTIONS(SettingsFile)

public:
    // Every key the programs write takes some tens of kilobytes.
    static constexpr qint64 MaxBytes = 1024 * 1024;

    explicit SettingsFile(const QString &fileName);
    // Writes what is still waiting while the application object lives; a
    // failure here goes to the debug log.
    ~SettingsFile();
    SettingsFile(const SettingsFile &) = delete;
    SettingsFile &operator=(const SettingsFile &) = delete;

    QString fileName() const { return m_fileName; }

    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    bool contains(const QString &key) const;
    QStringList allKeys() const;
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);
    bool hasPendingChanges() const;

    // Writes the waiting changes; true when there were none. On false the
    // changes stay waiting and errorString() says why.
    bool sync();
    // Drops the waiting changes and reads the file again.
    void revert();
    // A dialog's sync: when the write fails, the reason goes to why and the
    // changes are dropped (revert), so nothing seems stored that is not.
    bool commit(QString *why);
    QString errorString() const;

    // Whether the file could be written now, found without changing it: its
    // folder takes a new copy of the file's size and an existing file may be
    // replaced. False with the reason when not.
    bool checkWritable(QString *why = nullptr) const;

    // Why the file as it is now was not read (it is past the bound), in
    // the words of a message that names it; empty when it was read.
    QString readProblem() const;

private:
    struct Change
    {
        QString key;
        QVariant value;
        bool removed = false;
    };
    using Map = QMap<QString, QVariant>;

    // Reads the file again when it is not the one last read.
    void refreshLocked() const;
    // The file's bytes as they are now, read within the bound; false with
    // the reason when they may not be written over (why is then set).
    bool readCurrent(QByteArray *bytes, QString *why) const;
    QByteArray stamp() const;
    // The keys of INI text, and the text with changes applied, as QSettings
    // reads and writes them.
    bool parse(const QByteArray &text, Map *keys) const;
    bool compose(const QByteArray &text, const QList<Change> &changes, QByteArray *out, Map *keys,
        QString *why) const;
    QString scratchPath() const;
    // Why a temporary copy of size bytes cannot be written; empty when it can.
    QString scratchProblem(qint64 size) const;
    bool fail(const QString &why);

    QString m_fileName;
    mutable QMutex m_mutex;
    mutable Map m_keys;           // the file as last read
    mutable QByteArray m_stamp;   // its identity on the disk when read
    mutable QString m_readProblem; // why it was not read
    QList<Change> m_changes;      // in the order made; a key once
    QString m_error;
    mutable std::unique_ptr<QTemporaryDir> m_scratch;
    mutable int m_scratchCount = 0;
};

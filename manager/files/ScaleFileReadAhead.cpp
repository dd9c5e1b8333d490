/*
 * Reads a batch of files on the pool's single thread, one Entry per file, using the reader that
 * matches its kind and a stamp taken beforehand. When all are read, the entries move into a shared
 * Job under its mutex, and ready() is queued to the object's thread. Each take method finds an
 * entry by kind and path, but only after the job is done. It removes the entry, so each is handed
 * out once, and returns null when the file's stamp has changed, so the caller reads the file
 * itself.
 */
#include "ScaleFileReadAhead.h"

#include <mutex>

#include "PluTextFile.h"
#include "ScaleTextFiles.h"

// Shared by the object and the pool task. done and entries are touched only under mutex, and the
// shared pointer keeps a replaced job alive until its task ends.
struct ScaleFileReadAhead::Job {
    std::mutex mutex;
    bool done = false;
    QList<Entry> entries;
};

ScaleFileReadAhead::ScaleFileReadAhead(QObject *parent)
    : QObject(parent)
{
    // One read at a time: a newer start waits for an older read to end
    // instead of racing it for the disk.
    m_pool.setMaxThreadCount(1);
}

ScaleFileReadAhead::~ScaleFileReadAhead()
{
    m_pool.waitForDone();
}

void ScaleFileReadAhead::read(Entry &e)
{
    // Stamped before reading: a change made while reading shows on taking.
    e.stamp = FileStamp::of(e.file.path);
    switch (e.file.kind) {
    case Plu:
        e.ok = PluTextFile::read(e.file.path, &e.records, &e.why);
        break;
    case Messages:
        e.ok = ScaleTextFiles::readMessages(e.file.path, &e.lines, &e.why);
        break;
    case Lines:
        e.ok = ScaleTextFiles::readLines(e.file.path, &e.lines, &e.why);
        break;
    case Hotkeys:
        e.hotkeyResult = HotkeyFile::read(e.file.path, &e.codes, &e.why);
        e.ok = e.hotkeyResult == HotkeyFile::Read;
        break;
    case Label:
        e.labelResult = LabelFileReader::read(e.file.path, &e.label, &e.why);
        e.ok = e.labelResult == LabelFileReader::Ok;
        break;
    }
}

void ScaleFileReadAhead::start(const QList<File> &files)
{
    auto job = std::make_shared<Job>();
    // Replacing m_job first means an older task still running fills a job nobody can take from any
    // more.
    m_job = job;
    if (files.isEmpty()) {
        // An empty batch counts as done at once and queues no ready().
        job->done = true;
        return;
    }
    QList<Entry> entries;
    for (const File &f : files) {
        Entry e;
        e.file = f;
        entries << e;
    }
    // The entries are captured by value and moved into the job only when all are read, so a take
    // never sees a half-read batch.
    m_pool.start([this, job, entries]() mutable {
        for (Entry &e : entries)
            read(e);
        {
            std::lock_guard<std::mutex> lock(job->mutex);
            job->entries = std::move(entries);
            job->done = true;
        }
        // The pool is waited for before this object goes, so it is still here.
        QMetaObject::invokeMethod(this, &ScaleFileReadAhead::ready, Qt::QueuedConnection);
    });
}

bool ScaleFileReadAhead::isReading() const
{
    if (!m_job)
        return false;
    std::lock_guard<std::mutex> lock(m_job->mutex);
    return !m_job->done;
}

std::unique_ptr<ScaleFileReadAhead::Entry> ScaleFileReadAhead::take(Kind kind, const QString &path)
{
    if (!m_job || path.isEmpty())
        return nullptr;
    std::unique_ptr<Entry> found;
    {
        std::lock_guard<std::mutex> lock(m_job->mutex);
        if (!m_job->done)
            return nullptr;
        for (int i = 0; i < m_job->entries.size(); ++i) {
            if (m_job->entries.at(i).file.kind == kind && m_job->entries.at(i).file.path == path) {
                // takeAt removes the entry, so taking the same kind and path again yields null.
                found = std::make_unique<Entry>(m_job->entries.takeAt(i));
                break;
            }
        }
    }
    // A stamp that differs (file edited, replaced or gone after its read began) discards the entry
    // without putting it back.
    if (!found || found->stamp != FileStamp::of(path))
        return nullptr;
    return found;
}

bool ScaleFileReadAhead::takePlu(const QString &path, QList<TPLU> *records, bool *ok, QString *why)
{
    const std::unique_ptr<Entry> e = take(Plu, path);
    if (!e)
        return false;
    // A file that did not open leaves the records as they were, as a read does.
    if (e->ok)
        *records = std::move(e->records);
    *ok = e->ok;
    if (why && !e->why.isEmpty())
        *why = e->why;
    return true;
}

bool ScaleFileReadAhead::takeLines(Kind kind, const QString &path, QStringList *lines, bool *ok, QString *why)
{
    const std::unique_ptr<Entry> e = take(kind, path);
    if (!e)
        return false;
    *lines = std::move(e->lines);
    *ok = e->ok;
    if (why && !e->why.isEmpty())
        *why = e->why;
    return true;
}

bool ScaleFileReadAhead::takeHotkeys(
    const QString &path, QVector<qint32> *codes, QString *why, HotkeyFile::ReadResult *result)
{
    const std::unique_ptr<Entry> e = take(Hotkeys, path);
    if (!e)
        return false;
    *codes = std::move(e->codes);
    *why = e->why;
    *result = e->hotkeyResult;
    return true;
}

bool ScaleFileReadAhead::takeLabel(
    const QString &path, LabelPayload *label, LabelFileReader::Result *result, QString *fault)
{
    const std::unique_ptr<Entry> e = take(Label, path);
    if (!e)
        return false;
    *label = std::move(e->label);
    *result = e->labelResult;
    *fault = e->why;
    return true;
}

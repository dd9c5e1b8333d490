#include "SaleQuery.h"

#include <QElapsedTimer>
#include <QSaveFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <atomic>
#include <mutex>

#include "ClipboardTable.h"
#include "LocalText.h"
#include "SafeFileWriter.h"
#include "SaleListKey.h"
#include "SaleRowReader.h"
#include "SalesDatabase.h"

namespace {
// The first page goes to the window at once; later places in groups every
// short while.
constexpr qint64 ReportMs = 100;
std::atomic<int> connectionCounter {0};
enum Slot { LinesSlot, SumsSlot, ExportSlot, Slots };
}

// What the window's thread and the workers' threads touch.
struct SaleQuery::Shared
{
    // The query wanted now: a job of an older one stops.
    std::atomic<int> generation {0};
    std::atomic<bool> exportCancelled {false};
    // The last query whose count and total SQL has worked out (or failed to).
    std::atomic<int> summed {-1};
    // The SQLite handle of each job running now, for sqlite3_interrupt.
    std::mutex handleMutex;
    sqlite3 *handles[Slots] = {};
};

// The jobs; each runs on the thread it was posted to.
class SaleQuery::Worker
{
public:
    Worker(SaleQuery *owner, Shared *shared, QObject *sumsContext)
        : m_owner(owner)
        , m_shared(shared)
        , m_sumsContext(sumsContext)
    {
    }
    void place(int generation, const SaleFilter &filter, int idLines, const QString &file, const QString &options);
    void sum(int generation, const SaleFilter &filter, const SaleSnapshotPtr &snapshot, const QString &file,
        const QString &options);
    void exportRows(const QString &path, const QByteArray &header, const QList<int> &columns, bool listed,
        const SaleFilter &filter, const SaleSnapshotPtr &snapshot, qint64 total, const QString &file,
        const QString &options);

private:
    // A connection of one job, made known for interruption while it is
    // open. It waits for a lock as long as the options say, but no longer
    // than the job is wanted: Cancel, a new query or closing the window
    // never wait out a lock held elsewhere.
    class Connection
    {
    public:
        Connection(Shared *shared, Slot slot, const QString &file, const QString &options,
            std::function<bool()> stopped);
        ~Connection();
        QSqlDatabase db;
        sqlite3 *handle = nullptr;

    private:
        static int waitForLock(void *self, int attempt);

        Shared *m_shared;
        Slot m_slot;
        QString m_name;
        std::function<bool()> m_stopped;
        int m_busyTimeoutMs = 5000;
        QElapsedTimer m_waiting;
    };

    bool current(int generation) const { return generation == m_shared->generation.load(); }
    void report(std::function<void()> toOwner);
    void done(int generation, bool ok, const QString &message = QString());
    void fail(int generation, const QSqlDatabase &db, const QSqlError &error);

    SaleQuery *m_owner;
    Shared *m_shared;
    QObject *m_sumsContext;
};

SaleQuery::Worker::Connection::Connection(Shared *shared, Slot slot, const QString &file, const QString &options,
    std::function<bool()> stopped)
    : m_shared(shared)
    , m_slot(slot)
    , m_name(QStringLiteral("saleQuery%1").arg(++connectionCounter))
    , m_stopped(std::move(stopped))
{
    const QString timeoutOption = QStringLiteral("QSQLITE_BUSY_TIMEOUT=");
    for (const QString &option : options.split(QLatin1Char(';'))) {
        bool ok = false;
        const int ms = option.trimmed().startsWith(timeoutOption)
            ? option.trimmed().mid(timeoutOption.size()).toInt(&ok) : 0;
        if (ok)
            m_busyTimeoutMs = ms;
    }
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(file);
    db.setConnectOptions(options);
    if (!db.open())
        return;
    const QVariant driverHandle = db.driver()->handle();
    if (qstrcmp(driverHandle.typeName(), "sqlite3*") == 0) {
        handle = *static_cast<sqlite3 *const *>(driverHandle.constData());
        sqlite3_busy_handler(handle, &Connection::waitForLock, this);
        std::lock_guard<std::mutex> lock(m_shared->handleMutex);
        m_shared->handles[m_slot] = handle;
    }
}

int SaleQuery::Worker::Connection::waitForLock(void *self, int attempt)
{
    auto *connection = static_cast<Connection *>(self);
    if (attempt == 0)
        connection->m_waiting.start();
    if (connection->m_stopped() || connection->m_waiting.elapsed() >= connection->m_busyTimeoutMs)
        return 0;
    QThread::msleep(10);
    return 1;
}

SaleQuery::Worker::Connection::~Connection()
{
    {
        std::lock_guard<std::mutex> lock(m_shared->handleMutex);
        m_shared->handles[m_slot] = nullptr;
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

void SaleQuery::Worker::report(std::function<void()> toOwner)
{
    QMetaObject::invokeMethod(m_owner, std::move(toOwner), Qt::QueuedConnection);
}

void SaleQuery::Worker::done(int generation, bool ok, const QString &message)
{
    SaleQuery *owner = m_owner;
    report([owner, generation, ok, message] { owner->jobDone(generation, ok, message); });
}

void SaleQuery::Worker::fail(int generation, const QSqlDatabase &db, const QSqlError &error)
{
    // An interrupted statement of a query no longer wanted is no failure.
    if (current(generation))
        done(generation, false, SalesDatabase::unreadableText(db, error));
}

void SaleQuery::Worker::place(int generation, const SaleFilter &filter, int idLines, const QString &file,
    const QString &options)
{
    if (!current(generation))
        return;
    Connection connection(m_shared, LinesSlot, file, options, [this, generation] { return !current(generation); });
    if (!connection.db.isOpen() || !connection.handle)
        return fail(generation, connection.db, connection.db.lastError());
    // One read transaction from the snapshot to the last line placed: the
    // list is the lines stored at its start, whatever is stored meanwhile.
    sqlite3_stmt *stmt = nullptr;
    const auto sqliteFailed = [&] {
        const QSqlError error = SaleSnapshot::errorOf(connection.handle);
        sqlite3_finalize(stmt);
        fail(generation, connection.db, error);
    };
    if (sqlite3_exec(connection.handle, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        return sqliteFailed();
    auto taken = std::make_shared<SaleSnapshot>();
    {
        QSqlError error;
        if (!taken->take(connection.handle, &error))
            return fail(generation, connection.db, error);
    }
    const SaleSnapshotPtr snapshot = taken;
    SaleQuery *owner = m_owner;
    report([owner, generation, filter, snapshot] {
        if (generation == owner->m_generation) {
            owner->m_filter = filter;
            owner->m_snapshot = snapshot;
            emit owner->listing(filter, snapshot);
        }
    });
    Worker *self = this;
    QMetaObject::invokeMethod(m_sumsContext, [self, generation, filter, snapshot, file, options] {
        self->sum(generation, filter, snapshot, file, options);
    }, Qt::QueuedConnection);

    // The lines in the listed order, straight off the index: the key of
    // each, nothing kept but the places of the pages.
    const QByteArray statement = (QStringLiteral("select ") + QLatin1String(SaleListKey::Select)
        + QStringLiteral(" from Sales as aa where ") + filter.condition() + QStringLiteral(" and aa.ID<=?")
        + QLatin1String(SaleRowReader::ListedOrder)).toUtf8();
    if (sqlite3_prepare_v2(connection.handle, statement.constData(), -1, &stmt, nullptr) != SQLITE_OK)
        return sqliteFailed();
    const QVariantList values = filter.values();
    if (SaleRowReader::bindValues(stmt, values, 1) != SQLITE_OK
        || (snapshot->isEmpty() ? sqlite3_bind_null(stmt, values.size() + 1)
                                : sqlite3_bind_int64(stmt, values.size() + 1, snapshot->lastId()))
            != SQLITE_OK)
        return sqliteFailed();

    SaleLinePlaces group;
    qint64 line = 0;
    QElapsedTimer sinceReport;
    sinceReport.start();
    const auto hand = [&] {
        group.lines = line;
        const SaleLinePlaces more = group;
        report([owner, generation, more] {
            if (generation == owner->m_generation)
                emit owner->placed(more);
        });
        group.ids.clear();
        group.pages.clear();
        sinceReport.restart();
    };
    // After its first page the placing waits for the sums: they come first,
    // and the two scans do not share the machine meanwhile.
    bool waited = false;
    const auto waitForSums = [&] {
        waited = true;
        while (current(generation) && m_shared->summed.load() != generation)
            QThread::msleep(5);
    };
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (line < idLines)
            group.ids.append(sqlite3_column_int64(stmt, SaleListKey::Columns - 1));
        else if (line % SaleLinePlaces::PageRows == 0)
            group.pages.append(SaleListKey::fromStatement(stmt, 0));
        ++line;
        // The first page at once; then every short while, the clock read
        // on every line only while they come slowly.
        if (line == SaleLinePlaces::PageRows
            || ((line < SaleLinePlaces::PageRows || line % 64 == 0) && sinceReport.elapsed() >= ReportMs)) {
            if (!current(generation))
                break;
            hand();
            if (!waited)
                waitForSums();
        }
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return sqliteFailed();
    sqlite3_finalize(stmt);
    sqlite3_exec(connection.handle, "COMMIT", nullptr, nullptr, nullptr);
    if (!current(generation))
        return;
    hand();
    done(generation, true);
}

void SaleQuery::Worker::sum(int generation, const SaleFilter &filter, const SaleSnapshotPtr &snapshot,
    const QString &file, const QString &options)
{
    if (!current(generation))
        return;
    struct Summed
    {
        Shared *shared;
        int generation;
        ~Summed() { shared->summed = generation; }
    } summed {m_shared, generation};
    Connection connection(m_shared, SumsSlot, file, options, [this, generation] { return !current(generation); });
    if (!connection.db.isOpen() || !connection.handle)
        return fail(generation, connection.db, connection.db.lastError());
    // The ids that still mean lines of the snapshot, and the sums over
    // them, of one moment.
    if (sqlite3_exec(connection.handle, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(generation, connection.db, SaleSnapshot::errorOf(connection.handle));
    qint64 through = 0;
    {
        QSqlError error;
        if (!snapshot->through(connection.handle, &through, &error))
            return fail(generation, connection.db, error);
    }
    QSqlQuery query(connection.db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("select count(*),sum(TotalPrice) from Sales as aa where ") + filter.condition()
            + QStringLiteral(" and aa.ID<=?")))
        return fail(generation, connection.db, query.lastError());
    for (const QVariant &v : filter.values())
        query.addBindValue(v);
    query.addBindValue(through);
    if (!query.exec() || !query.next())
        return fail(generation, connection.db, query.lastError());
    const qint64 count = query.value(0).toLongLong();
    const QVariant total = query.value(1);
    query.finish();
    sqlite3_exec(connection.handle, "COMMIT", nullptr, nullptr, nullptr);
    SaleQuery *owner = m_owner;
    report([owner, generation, count, total] {
        if (generation == owner->m_generation) {
            owner->m_count = count;
            emit owner->summed(count, total);
        }
    });
    done(generation, true);
}

void SaleQuery::Worker::exportRows(const QString &path, const QByteArray &header, const QList<int> &columns,
    bool listed, const SaleFilter &filter, const SaleSnapshotPtr &snapshot, qint64 total, const QString &file,
    const QString &options)
{
    SaleQuery *owner = m_owner;
    const auto finish = [&](ExportOutcome outcome, const QString &message) {
        report([owner, outcome, message] {
            owner->m_exporting = false;
            emit owner->exportFinished(outcome, message);
        });
    };
    // Unbuffered, and in pieces of a few hundred lines: a short write (a
    // full disk, a file-size limit) shows at once, and none goes unnoticed
    // in a last flush.
    QSaveFile out;
    // What the system said about a write that failed.
    QString why;
    const auto writeFailed = [&] {
        if (why.isEmpty())
            why = out.errorString();
        out.cancelWriting();
        return finish(WriteFailed, why);
    };
    const auto commit = [&] {
        if (SafeFileWriter::commit(out, path, &why))
            return finish(Exported, QString());
        return writeFailed();
    };
    if (!SafeFileWriter::open(out, path, &why) || !SafeFileWriter::writeAll(out, header, &why))
        return writeFailed();
    // The lines of the query the window shows; none before a query or
    // after a failed one.
    if (!listed || total == 0)
        return commit();

    Shared *shared = m_shared;
    Connection connection(m_shared, ExportSlot, file, options, [shared] { return shared->exportCancelled.load(); });
    const auto readFailed = [&](const QSqlError &error) {
        out.cancelWriting();
        if (m_shared->exportCancelled)
            return finish(Cancelled, QString());
        return finish(ReadFailed, SalesDatabase::unreadableText(connection.db, error));
    };
    if (!connection.db.isOpen() || !connection.handle)
        return readFailed(connection.db.lastError());
    // The lines of the list still stored, in the listed order, streamed
    // in one read transaction with the ids it trusts: a few hundred held
    // at a time.
    if (sqlite3_exec(connection.handle, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        return readFailed(SaleSnapshot::errorOf(connection.handle));
    qint64 through = 0;
    {
        QSqlError error;
        if (!snapshot->through(connection.handle, &through, &error))
            return readFailed(error);
    }
    QSqlQuery query(connection.db);
    query.setForwardOnly(true);
    if (!query.prepare(QLatin1String(SaleRowReader::SelectColumns) + QStringLiteral("where ") + filter.condition()
            + QStringLiteral(" and aa.ID<=?") + QLatin1String(SaleRowReader::ListedOrder)))
        return readFailed(query.lastError());
    for (const QVariant &v : filter.values())
        query.addBindValue(v);
    query.addBindValue(through);
    if (!query.exec())
        return readFailed(query.lastError());
    QVector<SaleRowReader::Row> rows;
    QElapsedTimer sinceReport;
    sinceReport.start();
    qint64 written = 0;
    bool more = true;
    while (more) {
        rows.clear();
        while (rows.size() < SaleRowReader::MaxIds && (more = query.next())) {
            SaleRowReader::Row row(SaleRowReader::Columns);
            for (int c = 0; c < SaleRowReader::Columns; ++c)
                row[c] = query.value(c);
            rows.append(row);
        }
        if (m_shared->exportCancelled) {
            out.cancelWriting();
            return finish(Cancelled, QString());
        }
        if (!more && query.lastError().isValid())
            return readFailed(query.lastError());
        QString text;
        for (const SaleRowReader::Row &row : qAsConst(rows)) {
            for (int c : columns) {
                // Quoted as the clipboard quotes, so a name holding a tab or
                // a line break stays one column of one line.
                text += ClipboardTable::field(row.value(c).toString());
                text += QLatin1Char('\t');
            }
            text += QLatin1Char('\n');
        }
        const QByteArray bytes = LocalText::toBytes(text);
        if (!SafeFileWriter::writeAll(out, bytes, &why))
            return writeFailed();
        written += rows.size();
        if (sinceReport.elapsed() >= ReportMs) {
            sinceReport.restart();
            report([owner, written, total] { emit owner->exportProgress(written, qMax(written, total)); });
        }
    }
    query.finish();
    sqlite3_exec(connection.handle, "COMMIT", nullptr, nullptr, nullptr);
    commit();
}

SaleQuery::SaleQuery(QObject *parent)
    : QObject(parent)
    , m_shared(new Shared)
{
    m_linesThread.setObjectName(QStringLiteral("saleQueryLines"));
    m_sumsThread.setObjectName(QStringLiteral("saleQuerySums"));
    m_linesContext = new QObject;
    m_linesContext->moveToThread(&m_linesThread);
    m_sumsContext = new QObject;
    m_sumsContext->moveToThread(&m_sumsThread);
    m_worker.reset(new Worker(this, m_shared.get(), m_sumsContext));
    m_linesThread.start();
    m_sumsThread.start();
}

SaleQuery::~SaleQuery()
{
    ++m_shared->generation;
    m_shared->exportCancelled = true;
    m_linesThread.quit();
    m_sumsThread.quit();
    // A statement that runs on is cut short; the interrupt is repeated in
    // case a job was between two statements the first time.
    interrupt(true, true);
    while (!m_linesThread.wait(10) || !m_sumsThread.wait(10))
        interrupt(true, true);
    delete m_linesContext;
    delete m_sumsContext;
}

void SaleQuery::post(QObject *context, std::function<void()> job)
{
    QMetaObject::invokeMethod(context, std::move(job), Qt::QueuedConnection);
}

void SaleQuery::interrupt(bool queries, bool exporting)
{
    std::lock_guard<std::mutex> lock(m_shared->handleMutex);
    for (int slot = 0; slot < Slots; ++slot) {
        sqlite3 *handle = m_shared->handles[slot];
        if (handle && (slot == ExportSlot ? exporting : queries))
            sqlite3_interrupt(handle);
    }
}

void SaleQuery::start(const SaleFilter &filter, const QSqlDatabase &db)
{
    m_generation = ++m_shared->generation;
    interrupt(true, false);
    m_querying = true;
    m_listed = false;
    m_count = 0;
    // The placing job and the summing job it starts.
    m_jobsLeft = 2;
    Worker *worker = m_worker.get();
    const int generation = m_generation;
    m_file = db.databaseName();
    m_options = db.connectOptions();
    const QString file = m_file;
    const QString options = m_options;
    const int idLines = m_idLines;
    post(m_linesContext, [worker, generation, filter, idLines, file, options] {
        worker->place(generation, filter, idLines, file, options);
    });
}

void SaleQuery::jobDone(int generation, bool ok, const QString &message)
{
    if (generation != m_generation || !m_querying)
        return;
    if (!ok) {
        // The first failure ends the query; what still runs of it stops,
        // and what it still reports is dropped.
        m_generation = ++m_shared->generation;
        interrupt(true, false);
        m_querying = false;
        emit finished(false, message);
    } else if (--m_jobsLeft == 0) {
        m_querying = false;
        m_listed = true;
        emit finished(true, QString());
    }
    if (!m_querying && m_pendingExport) {
        const PendingExport job = *m_pendingExport;
        m_pendingExport.reset();
        runExport(job);
    }
}

void SaleQuery::exportTo(const QString &path, const QByteArray &header, const QList<int> &columns)
{
    m_exporting = true;
    const PendingExport job {path, header, columns};
    if (m_querying)
        m_pendingExport.reset(new PendingExport(job));
    else
        runExport(job);
}

void SaleQuery::runExport(const PendingExport &job)
{
    m_shared->exportCancelled = false;
    Worker *worker = m_worker.get();
    const bool listed = m_listed;
    const SaleFilter filter = m_filter;
    const SaleSnapshotPtr snapshot = m_snapshot;
    const qint64 total = m_count;
    const QString file = m_file;
    const QString options = m_options;
    post(m_linesContext, [worker, job, listed, filter, snapshot, total, file, options] {
        worker->exportRows(job.path, job.header, job.columns, listed, filter, snapshot, total, file, options);
    });
}

void SaleQuery::setIdLines(int lines)
{
    const int pages = (qMax(0, lines) + SaleLinePlaces::PageRows - 1) / SaleLinePlaces::PageRows;
    m_idLines = pages * SaleLinePlaces::PageRows;
}

void SaleQuery::cancelExport()
{
    if (!m_exporting)
        return;
    if (m_pendingExport) {
        m_pendingExport.reset();
        m_exporting = false;
        emit exportFinished(Cancelled, QString());
        return;
    }
    m_shared->exportCancelled = true;
    interrupt(false, true);
}

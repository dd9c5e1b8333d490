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
#include "SaleRowReader.h"
#include "SalesDatabase.h"

namespace {
// The first ids go to the view at once; later ones in large groups, or
// after a short while when a narrow filter finds them slowly.
constexpr int FirstIds = SaleRowReader::MaxIds;
constexpr int IdGroup = 65536;
constexpr qint64 ReportMs = 100;
std::atomic<int> connectionCounter {0};
}

// What the window's thread and the worker's thread both touch.
struct SaleQuery::Shared
{
    // The query wanted now: a job of an older one stops.
    std::atomic<int> generation {0};
    std::atomic<bool> exportCancelled {false};
    // The SQLite handle of the job running now, for sqlite3_interrupt.
    std::mutex handleMutex;
    sqlite3 *handle = nullptr;
};

// Lives on the worker thread: the jobs, and the ids of the last query,
// which the export writes.
class SaleQuery::Worker
{
public:
    Worker(SaleQuery *owner, Shared *shared)
        : m_owner(owner)
        , m_shared(shared)
    {
    }
    void collect(int generation, const SaleFilter &filter, const QString &file, const QString &options);
    void exportRows(int generation, const QString &path, const QByteArray &header, const QList<int> &columns,
        const QString &file, const QString &options);

private:
    // A connection of one job, made known for interruption while it is
    // open. It waits for a lock as long as the options say, but no longer
    // than the job is wanted: Cancel, a new query or closing the window
    // never wait out a lock held elsewhere.
    class Connection
    {
    public:
        Connection(Shared *shared, const QString &file, const QString &options, std::function<bool()> stopped);
        ~Connection();
        QSqlDatabase db;

    private:
        static int waitForLock(void *self, int attempt);

        Shared *m_shared;
        QString m_name;
        std::function<bool()> m_stopped;
        int m_busyTimeoutMs = 5000;
        QElapsedTimer m_waiting;
    };

    bool current(int generation) const { return generation == m_shared->generation.load(); }
    void report(std::function<void()> toOwner);
    void fail(int generation, const QSqlDatabase &db, const QSqlError &error);

    SaleQuery *m_owner;
    Shared *m_shared;
    QVector<qint64> m_ids;
    int m_idsGeneration = -1;
};

SaleQuery::Worker::Connection::Connection(Shared *shared, const QString &file, const QString &options,
    std::function<bool()> stopped)
    : m_shared(shared)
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
    const QVariant handle = db.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        sqlite3 *sqlite = *static_cast<sqlite3 *const *>(handle.constData());
        sqlite3_busy_handler(sqlite, &Connection::waitForLock, this);
        std::lock_guard<std::mutex> lock(m_shared->handleMutex);
        m_shared->handle = sqlite;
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
        m_shared->handle = nullptr;
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

void SaleQuery::Worker::report(std::function<void()> toOwner)
{
    QMetaObject::invokeMethod(m_owner, std::move(toOwner), Qt::QueuedConnection);
}

void SaleQuery::Worker::fail(int generation, const QSqlDatabase &db, const QSqlError &error)
{
    // An interrupted statement of a query no longer wanted is no failure.
    if (!current(generation))
        return;
    const QString message = SalesDatabase::unreadableText(db, error);
    SaleQuery *owner = m_owner;
    report([owner, generation, message] {
        if (generation == owner->m_generation) {
            owner->m_querying = false;
            emit owner->finished(false, 0, QVariant(), message);
        }
    });
}

void SaleQuery::Worker::collect(int generation, const SaleFilter &filter, const QString &file,
    const QString &options)
{
    if (!current(generation))
        return;
    m_ids.clear();
    m_ids.squeeze();
    m_idsGeneration = -1;
    Connection connection(m_shared, file, options, [this, generation] { return !current(generation); });
    if (!connection.db.isOpen())
        return fail(generation, connection.db, connection.db.lastError());
    QSqlQuery query(connection.db);
    query.setForwardOnly(true);
    // Lines stored after the query began (a sales upload running beside it)
    // stay out of the list, its count and its total alike.
    if (!query.exec(QStringLiteral("select max(ID) from Sales")) || !query.next())
        return fail(generation, connection.db, query.lastError());
    const QVariant lastId = query.value(0);
    query.finish();
    const QString condition = filter.condition() + QStringLiteral(" and aa.ID<=?");
    QVariantList values = filter.values();
    values << lastId;
    // The ids and the figures are read over the same lines.
    const auto select = [&](const QString &columns) {
        const QString statement = QStringLiteral("select ") + columns + QStringLiteral(" from Sales as aa where ");
        if (!query.prepare(statement + condition))
            return false;
        for (const QVariant &v : values)
            query.addBindValue(v);
        return query.exec();
    };

    if (!select(QStringLiteral("aa.ID")))
        return fail(generation, connection.db, query.lastError());
    SaleQuery *owner = m_owner;
    const auto hand = [&](QVector<qint64> &group) {
        m_ids += group;
        report([owner, generation, group] {
            if (generation == owner->m_generation)
                emit owner->idsFound(group);
        });
        group.clear();
    };
    QVector<qint64> group;
    QElapsedTimer sinceReport;
    sinceReport.start();
    int wanted = FirstIds;
    while (query.next()) {
        group.append(query.value(0).toLongLong());
        if (group.size() >= wanted || sinceReport.elapsed() >= ReportMs) {
            if (!current(generation))
                return;
            hand(group);
            wanted = IdGroup;
            sinceReport.restart();
        }
    }
    if (query.lastError().isValid())
        return fail(generation, connection.db, query.lastError());
    query.finish();
    if (!group.isEmpty())
        hand(group);

    if (!select(QStringLiteral("count(*),sum(TotalPrice)")) || !query.next())
        return fail(generation, connection.db, query.lastError());
    const qint64 count = query.value(0).toLongLong();
    const QVariant total = query.value(1);
    if (!current(generation))
        return;
    m_idsGeneration = generation;
    report([owner, generation, count, total] {
        if (generation == owner->m_generation) {
            owner->m_querying = false;
            emit owner->finished(true, count, total, QString());
        }
    });
}

void SaleQuery::Worker::exportRows(int generation, const QString &path, const QByteArray &header,
    const QList<int> &columns, const QString &file, const QString &options)
{
    SaleQuery *owner = m_owner;
    const auto finish = [&](ExportOutcome outcome, const QString &message) {
        report([owner, outcome, message] {
            owner->m_exporting = false;
            emit owner->exportFinished(outcome, message);
        });
    };
    // The lines of the query the window shows; none before a query or
    // after a failed one.
    const QVector<qint64> ids = generation == m_idsGeneration ? m_ids : QVector<qint64>();
    // Unbuffered, and in pieces of a few hundred lines: a short write (a
    // full disk, a file-size limit) shows at once, and none goes unnoticed
    // in a last flush.
    QSaveFile out(path);
    // What the system said about a write that failed.
    QString why;
    const auto writeFailed = [&] {
        if (why.isEmpty())
            why = out.errorString();
        out.cancelWriting();
        return finish(WriteFailed, why);
    };
    const auto commit = [&] {
        if (out.flush() && out.error() == QFileDevice::NoError && out.commit())
            return finish(Exported, QString());
        return writeFailed();
    };
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !SafeFileWriter::writeAll(out, header, &why))
        return writeFailed();
    const qint64 total = ids.size();
    if (total == 0)
        return commit();

    Shared *shared = m_shared;
    Connection connection(m_shared, file, options, [shared] { return shared->exportCancelled.load(); });
    if (!connection.db.isOpen()) {
        out.cancelWriting();
        return finish(ReadFailed, SalesDatabase::unreadableText(connection.db, connection.db.lastError()));
    }
    SaleRowReader reader(connection.db);
    QVector<SaleRowReader::Row> rows;
    QElapsedTimer sinceReport;
    sinceReport.start();
    for (qint64 first = 0; first < total; first += SaleRowReader::MaxIds) {
        const int count = int(qMin<qint64>(SaleRowReader::MaxIds, total - first));
        const bool read = !m_shared->exportCancelled && reader.read(ids.constData() + first, count, &rows);
        if (m_shared->exportCancelled) {
            out.cancelWriting();
            return finish(Cancelled, QString());
        }
        if (!read) {
            out.cancelWriting();
            return finish(ReadFailed, SalesDatabase::unreadableText(connection.db, reader.lastError()));
        }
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
        if (sinceReport.elapsed() >= ReportMs) {
            sinceReport.restart();
            const qint64 written = first + count;
            report([owner, written, total] { emit owner->exportProgress(written, total); });
        }
    }
    commit();
}

SaleQuery::SaleQuery(QObject *parent)
    : QObject(parent)
    , m_shared(new Shared)
    , m_worker(new Worker(this, m_shared.get()))
{
    m_thread.setObjectName(QStringLiteral("saleQuery"));
    m_context = new QObject;
    m_context->moveToThread(&m_thread);
    m_thread.start();
}

SaleQuery::~SaleQuery()
{
    ++m_shared->generation;
    m_shared->exportCancelled = true;
    m_thread.quit();
    // A statement that runs on is cut short; the interrupt is repeated in
    // case the job was between two statements the first time.
    interrupt();
    while (!m_thread.wait(10))
        interrupt();
    delete m_context;
}

void SaleQuery::post(std::function<void()> job)
{
    QMetaObject::invokeMethod(m_context, std::move(job), Qt::QueuedConnection);
}

void SaleQuery::interrupt()
{
    std::lock_guard<std::mutex> lock(m_shared->handleMutex);
    if (m_shared->handle)
        sqlite3_interrupt(m_shared->handle);
}

void SaleQuery::start(const SaleFilter &filter, const QSqlDatabase &db)
{
    m_generation = ++m_shared->generation;
    // An export reads with the same handle; it ends on its own.
    if (!m_exporting)
        interrupt();
    m_querying = true;
    Worker *worker = m_worker.get();
    const int generation = m_generation;
    m_file = db.databaseName();
    m_options = db.connectOptions();
    const QString file = m_file;
    const QString options = m_options;
    post([worker, generation, filter, file, options] { worker->collect(generation, filter, file, options); });
}

void SaleQuery::exportTo(const QString &path, const QByteArray &header, const QList<int> &columns)
{
    m_shared->exportCancelled = false;
    m_exporting = true;
    Worker *worker = m_worker.get();
    const int generation = m_generation;
    const QString file = m_file;
    const QString options = m_options;
    post([worker, generation, path, header, columns, file, options] {
        worker->exportRows(generation, path, header, columns, file, options);
    });
}

void SaleQuery::cancelExport()
{
    if (!m_exporting)
        return;
    m_shared->exportCancelled = true;
    interrupt();
}

/*
 * Stores queued upload texts in the sales database on a worker thread. take runs on the caller's
 * thread: it counts the record, appends it under m_mutex, and starts the worker on the first
 * record or wakes it when the queue was empty. run drains the queue in swaps and stores each
 * record; store opens the connection and a transaction lazily, reuses one prepared statement per
 * kind, and commits every BatchSize rows. Once fail has run, every later record is skipped.
 */
#include "SalesUploadIntake.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>

#include "SalesIntake.h"

namespace {
// Each intake gets a distinct connection name, since Qt keys connections by name; the counter is
// atomic so intakes can be created from any thread.
std::atomic<int> connectionCounter {0};

QString errorText(const QSqlError &error)
{
    // The driver's own text is preferred, with Qt's general text as the fallback.
    const QString db = error.databaseText().trimmed();
    return db.isEmpty() ? error.text().trimmed() : db;
}
}

SalesUploadIntake::SalesUploadIntake(const Setup &setup)
    : m_setup(setup)
    , m_connectionName(QStringLiteral("salesUpload%1").arg(++connectionCounter))
{
}

SalesUploadIntake::~SalesUploadIntake()
{
    finish();
}

void SalesUploadIntake::take(const char *json)
{
    ++m_received;
    bool wasEmpty;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        wasEmpty = m_queue.empty();
        // A null text is queued as empty rather than dropped, so it still counts as received.
        m_queue.emplace_back(json ? json : "");
    }
    // The worker only sleeps on an empty queue, so a push onto a non-empty queue needs no wake.
    if (!m_thread.joinable())
        m_thread = std::thread([this] { run(); });
    else if (wasEmpty)
        m_wake.notify_one();
}

bool SalesUploadIntake::finish()
{
    if (m_thread.joinable()) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // m_closing is set under the lock so the wait predicate in run sees it.
            m_closing = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    return !m_failed && m_stored == m_received;
}

void SalesUploadIntake::run()
{
    std::vector<QByteArray> batch;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return !m_queue.empty() || m_closing; });
            // The loop ends only once the queue is empty and closing is set, so records queued
            // before finish are still stored.
            if (m_queue.empty())
                break;
            // Swapping holds the lock only for the exchange, not while the rows are stored.
            batch.swap(m_queue);
        }
        for (const QByteArray &json : batch) {
            if (!m_failed)
                store(SaleRecord::fromJson(json, m_setup.scaleId, m_setup.decimalDigits));
        }
        batch.clear();
    }
    // This commits the last rows, fewer than BatchSize.
    if (!m_failed)
        commit();
    close();
}

void SalesUploadIntake::store(const SaleRecord &r)
{
    if (!ensureTransaction())
        return;
    QSqlQuery *q;
    QVariantList values;
    // Without GST every record uses the plain sale statement. With GST, the ticket-total LF code
    // has its own statement and every other record is stored with its department set.
    if (!m_setup.gst) {
        q = query(m_sale, SalesIntake::saleStatement());
        values = SalesIntake::saleValues(r);
    } else if (r.Lfcode == SalesIntake::TicketTotalLfCode) {
        q = query(m_ticketTotal, SalesIntake::ticketTotalStatement());
        values = SalesIntake::ticketTotalValues(r);
    } else {
        q = query(m_gstSale, SalesIntake::gstSaleStatement());
        values = SalesIntake::gstSaleValues(r, SalesIntake::deptSetFor(m_setup.depts, r.DeptId));
    }
    if (!q)
        return;
    for (int i = 0; i < values.size(); ++i)
        q->bindValue(i, values.at(i));
    if (!q->exec()) {
        fail(tr("the sales database cannot store them (%1)").arg(errorText(q->lastError())));
        return;
    }
    // m_pending counts the rows in the open transaction; they reach m_stored only on commit, so a
    // rollback leaves them uncounted.
    ++m_pending;
    if (m_pending >= BatchSize)
        commit();
}

QSqlQuery *SalesUploadIntake::query(std::unique_ptr<QSqlQuery> &slot, const QString &statement)
{
    if (slot)
        return slot.get();
    // Each statement is prepared once on this thread's connection; a failed prepare leaves the
    // slot empty, and the record is not stored.
    auto q = std::make_unique<QSqlQuery>(m_db);
    if (!q->prepare(statement)) {
        fail(tr("the sales database cannot store them (%1)").arg(errorText(q->lastError())));
        return nullptr;
    }
    slot = std::move(q);
    return slot.get();
}

bool SalesUploadIntake::ensureTransaction()
{
    if (m_inTransaction)
        return true;
    if (!m_db.isValid()) {
        // The connection is created on the worker that uses it; the busy timeout lets SQLite wait
        // up to BusyTimeoutMs on a locked database.
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        m_db.setDatabaseName(m_setup.databasePath);
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    }
    if (!m_db.isOpen() && !m_db.open()) {
        fail(tr("the sales database cannot be opened (%1)").arg(errorText(m_db.lastError())));
        return false;
    }
    if (!m_db.transaction()) {
        fail(tr("the sales database cannot store them (%1)").arg(errorText(m_db.lastError())));
        return false;
    }
    m_inTransaction = true;
    return true;
}

bool SalesUploadIntake::commit()
{
    if (!m_inTransaction)
        return true;
    if (!m_db.commit()) {
        fail(tr("the sales database cannot store them (%1)").arg(errorText(m_db.lastError())));
        return false;
    }
    m_inTransaction = false;
    m_stored += m_pending;
    m_pending = 0;
    return true;
}

void SalesUploadIntake::fail(const QString &reason)
{
    if (m_inTransaction) {
        // The statements' own failure may have ended the transaction already.
        m_db.rollback();
        m_inTransaction = false;
    }
    // Rolled-back rows are not stored, so their pending count is dropped.
    m_pending = 0;
    // Only the first reason is kept.
    if (!m_failed)
        m_failure = reason;
    m_failed = true;
}

void SalesUploadIntake::close()
{
    if (m_inTransaction)
        fail(tr("the upload ended before the records were committed"));
    // The queries are released before the connection is closed and removed, so none still refers
    // to it.
    m_sale.reset();
    m_gstSale.reset();
    m_ticketTotal.reset();
    if (!m_db.isValid())
        return;
    m_db.close();
    // The handle must be dropped before removeDatabase so no copy of the connection remains.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

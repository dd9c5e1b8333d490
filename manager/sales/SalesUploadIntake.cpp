/*
 * Moves uploaded sale texts from the link's thread to a storing thread and writes them to the
 * sales database in committed batches. take() collects texts locally and pushes each group of
 * TakeGroup into the Handoff, starting the storer on its first call; storeRows drains the Handoff,
 * turns each text into a row, and store() binds it to a statement prepared once per kind inside an
 * open transaction. Texts the storer is done with come back through m_spent and are freed by the
 * taking thread every HandoffChunk records. finish() pushes the last partial group, closes the
 * Handoff and joins, then reports success only when nothing failed and every received record was
 * committed.
 */
#include "SalesUploadIntake.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>
#include <chrono>
#include <iterator>

#include "SalesDatabase.h"
#include "SalesIntake.h"

namespace {
// Gives each intake a connection name of its own, so two intakes never share a named Qt
// connection.
std::atomic<int> connectionCounter {0};
constexpr size_t HandoffChunk = 512;
// The link's thread hands texts over in small groups: a lock per record
// slows the link it runs beside.
constexpr size_t TakeGroup = 32;
// A taker looks at least this often, so a trickle of records below HandoffChunk is still picked up
// within about 20 ms.
constexpr std::chrono::milliseconds HandoffWait {20};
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

// Takers are woken once per HandoffChunk items, or look on their own after
// HandoffWait: one wake-up per record would cost more than the record.
template <typename T>
void SalesUploadIntake::Handoff<T>::push(std::vector<T> &batch)
{
    bool filled;
    {
        std::lock_guard<std::mutex> lock(mutex);
        const size_t before = items.size();
        // An empty queue takes the batch's buffer by swap, without copying.
        if (items.empty())
            items.swap(batch);
        else
            std::move(batch.begin(), batch.end(), std::back_inserter(items));
        // Only the push that crosses the threshold notifies: with 500 queued, a group of 32 makes
        // 532 and wakes the taker; the next group, making 564, does not.
        filled = before < HandoffChunk && items.size() >= HandoffChunk;
    }
    batch.clear();
    if (filled)
        wake.notify_one();
}

template <typename T>
void SalesUploadIntake::Handoff<T>::close()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Set under the mutex, so a taker between its predicate check and its wait cannot miss it.
        closed = true;
    }
    wake.notify_one();
}

template <typename T>
bool SalesUploadIntake::Handoff<T>::takeAll(std::vector<T> &out)
{
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        // Returns on a full chunk, a close or the timeout, and hands over whatever is queued even
        // below a chunk.
        wake.wait_for(lock, HandoffWait, [this] { return items.size() >= HandoffChunk || closed; });
        if (!items.empty()) {
            // out must be empty on entry, since the swap leaves its old contents in the queue.
            out.swap(items);
            return true;
        }
        // Reached only with an empty queue, so texts pushed before the close are drained first.
        if (closed)
            return false;
    }
}

void SalesUploadIntake::take(const char *json)
{
    ++m_received;
    // The storer starts with the first record; an intake that takes none never opens the database.
    if (!m_storer.joinable())
        m_storer = std::thread([this] { storeRows(); });
    // A null text is kept as the empty text, which parses to a record of zeros.
    m_taken.emplace_back(json ? json : "");
    if (m_taken.size() >= TakeGroup)
        m_texts.push(m_taken);
    // Texts are freed by the thread that made them: frees from another
    // thread would contend for this thread's heap.
    if (m_received % int(HandoffChunk) == 0) {
        // spent is declared before the lock, so the lock is released first and the texts are then
        // destroyed on this thread outside it.
        std::vector<QByteArray> spent;
        std::lock_guard<std::mutex> lock(m_spentMutex);
        spent.swap(m_spent);
    }
}

bool SalesUploadIntake::finish()
{
    if (m_storer.joinable()) {
        // The last partial group is pushed before the close, so it is drained too.
        m_texts.push(m_taken);
        m_texts.close();
        m_storer.join();
    }
    m_spent.clear();
    // With no records taken both counts are zero and the result is true.
    return !m_failed && m_stored == m_received;
}

SalesUploadIntake::Row SalesUploadIntake::rowOf(const SaleRecord &r) const
{
    if (!m_setup.gst)
        return {PlainRow, SalesIntake::saleValues(r)};
    if (r.Lfcode == SalesIntake::TicketTotalLfCode)
        return {TicketTotalRow, SalesIntake::ticketTotalValues(r)};
    return {GstRow, SalesIntake::gstSaleValues(r, SalesIntake::deptSetFor(m_setup.depts, r.DeptId))};
}

void SalesUploadIntake::storeRows()
{
    std::vector<QByteArray> texts;
    while (m_texts.takeAll(texts)) {
        for (const QByteArray &json : texts) {
            // After a failure, texts are still drained and handed back, but none is stored.
            if (!m_failed)
                store(rowOf(SaleRecord::fromJson(json, m_setup.scaleId, m_setup.decimalDigits)));
        }
        std::lock_guard<std::mutex> lock(m_spentMutex);
        if (m_spent.empty())
            m_spent.swap(texts);
        else
            std::move(texts.begin(), texts.end(), std::back_inserter(m_spent));
        texts.clear();
    }
    // Commits the final batch below BatchSize; close then removes the connection on the same
    // thread that added it.
    if (!m_failed)
        commit();
    close();
}

void SalesUploadIntake::store(const Row &row)
{
    if (!ensureTransaction())
        return;
    QSqlQuery *q = row.kind == PlainRow ? query(m_sale, SalesIntake::saleStatement())
        : row.kind == GstRow            ? query(m_gstSale, SalesIntake::gstSaleStatement())
                                        : query(m_ticketTotal, SalesIntake::ticketTotalStatement());
    if (!q)
        return;
    for (int i = 0; i < row.values.size(); ++i)
        q->bindValue(i, row.values.at(i));
    if (!q->exec()) {
        fail(tr("the sales database cannot store them (%1)").arg(SalesDatabase::errorText(m_db, q->lastError())));
        return;
    }
    ++m_pending;
    // m_stored grows only at commit: a failure at the 5000th record leaves the first 4096 counted
    // and the rest not.
    if (m_pending >= BatchSize)
        commit();
}

QSqlQuery *SalesUploadIntake::query(std::unique_ptr<QSqlQuery> &slot, const QString &statement)
{
    // Each statement is prepared once per connection and reused for every row of its kind.
    if (slot)
        return slot.get();
    auto q = std::make_unique<QSqlQuery>(m_db);
    if (!q->prepare(statement)) {
        fail(tr("the sales database cannot store them (%1)").arg(SalesDatabase::errorText(m_db, q->lastError())));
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
        // Added on the storing thread, which alone uses this connection.
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        m_db.setDatabaseName(m_setup.databasePath);
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    }
    // A database that could not be made at start is made now, or its
    // reason given.
    if (!SalesDatabase::openIfClosed(m_db)) {
        // SalesDatabase's own problem text, such as a full-disk cause found at start, takes
        // precedence over the driver's reason.
        const QString problem = SalesDatabase::problem();
        fail(!problem.isEmpty() ? problem
                                : tr("the sales database cannot be opened (%1)")
                                      .arg(SalesDatabase::errorText(m_db, m_db.lastError())));
        return false;
    }
    if (!m_db.transaction()) {
        fail(tr("the sales database cannot store them (%1)").arg(SalesDatabase::errorText(m_db, m_db.lastError())));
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
        fail(tr("the sales database cannot store them (%1)").arg(SalesDatabase::errorText(m_db, m_db.lastError())));
        return false;
    }
    m_inTransaction = false;
    // Only committed records count as stored.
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
    // Records of the rolled-back transaction are no longer pending.
    m_pending = 0;
    // The first reason is kept; later failures only leave m_failed set.
    if (!m_failed)
        m_failure = reason;
    m_failed = true;
}

void SalesUploadIntake::close()
{
    if (m_inTransaction)
        fail(tr("the upload ended before the records were committed"));
    // The queries are freed before the connection they were made on is closed.
    m_sale.reset();
    m_gstSale.reset();
    m_ticketTotal.reset();
    if (!m_db.isValid())
        return;
    m_db.close();
    // The handle is released before removeDatabase, which expects no copy of the connection to
    // remain in use.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

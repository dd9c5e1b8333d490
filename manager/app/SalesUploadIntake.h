#pragma once
#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "DeptSetRecord.h"
#include "SaleRecord.h"
#include "SaleSink.h"

class QSqlQuery;

// Stores the records of one sales upload. take() only queues the text, so
// the link never waits on the database; a thread of the intake's own, started
// with the first record, builds the rows and stores them through a
// connection it opens, uses and closes itself, in transactions of BatchSize
// records. finish() lets it store the rest, commit and close, and waits for
// it. A database that cannot be opened, is damaged, stays locked past
// BusyTimeoutMs or runs out of space ends the storing: what was committed
// stays, the rest is counted as not stored with the reason.
class SalesUploadIntake : public SaleSink
{
    Q_DECLARE_TR_FUNCTIONS(SalesUploadIntake)
public:
    static constexpr int BatchSize = 4096;
    static constexpr int BusyTimeoutMs = 2000;

    // Everything the rows need, taken on the GUI thread before the upload.
    struct Setup {
        QString databasePath;
        QString scaleId;
        int decimalDigits = 2;
        bool gst = false;
        QList<DeptSetRecord> depts;
    };

    explicit SalesUploadIntake(const Setup &setup);
    ~SalesUploadIntake() override;

    void take(const char *json) override;
    bool finish() override;

private:
    void run();
    void store(const SaleRecord &record);
    bool ensureTransaction();
    bool commit();
    void fail(const QString &reason);
    void close();
    QSqlQuery *query(std::unique_ptr<QSqlQuery> &slot, const QString &statement);

    Setup m_setup;
    QString m_connectionName;
    QSqlDatabase m_db;
    std::unique_ptr<QSqlQuery> m_sale;
    std::unique_ptr<QSqlQuery> m_gstSale;
    std::unique_ptr<QSqlQuery> m_ticketTotal;
    bool m_inTransaction = false;
    bool m_failed = false;
    int m_pending = 0;

    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<QByteArray> m_queue;
    bool m_closing = false;
};

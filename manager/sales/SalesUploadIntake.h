#pragma once
#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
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
// the link never waits on the database; a thread of the intake's own,
// started with the first record, builds the rows and stores them in arrival
// order through a connection it opens, uses and closes itself, in
// transactions of BatchSize records. finish() lets it store the rest, commit
// and close, and waits for it. A database that cannot be opened, is damaged, stays locked past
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
    enum RowKind { PlainRow, GstRow, TicketTotalRow };
    struct Row {
        RowKind kind;
        QVariantList values;
    };
    // Items handed from one thread to the next, taken all at once.
    template <typename T>
    struct Handoff {
        std::mutex mutex;
        std::condition_variable wake;
        std::vector<T> items;
        bool closed = false;

        void push(std::vector<T> &batch);
        void close();
        // Waits for items; false once closed and drained.
        bool takeAll(std::vector<T> &out);
    };

    Row rowOf(const SaleRecord &record) const;
    void storeRows();
    void store(const Row &row);
    bool ensureTransaction();
    bool commit();
    void fail(const QString &reason);
    void close();
    QSqlQuery *query(std::unique_ptr<QSqlQuery> &slot, const QString &statement);

    Setup m_setup;
    QString m_connectionName;
    // Used on the storing thread only.
    QSqlDatabase m_db;
    std::unique_ptr<QSqlQuery> m_sale;
    std::unique_ptr<QSqlQuery> m_gstSale;
    std::unique_ptr<QSqlQuery> m_ticketTotal;
    bool m_inTransaction = false;
    bool m_failed = false;
    int m_pending = 0;

    std::vector<QByteArray> m_taken;
    Handoff<QByteArray> m_texts;
    // Stored texts on their way back to the thread that took them.
    std::mutex m_spentMutex;
    std::vector<QByteArray> m_spent;
    std::thread m_storer;
};

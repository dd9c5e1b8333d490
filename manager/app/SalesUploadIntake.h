#pragma once
#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <memory>

#include "DeptSetRecord.h"
#include "SaleRecord.h"
#include "SaleSink.h"

class QSqlQuery;

// Stores the records of one sales upload on the thread that hands them
// over (the link worker's), through a connection of its own opened there on
// the first record: records are inserted in transactions of BatchSize
// records, the last one committed by finish, which also closes the
// connection. A database that cannot be opened, is damaged, stays locked
// past BusyTimeoutMs or runs out of space ends the storing: what was
// committed stays, the rest is counted as not stored with the reason.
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
    // One record already built, counted as received.
    void store(const SaleRecord &record);

private:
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
};

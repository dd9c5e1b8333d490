#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QThread>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

#include "SaleFilter.h"

// Runs the sale detail query and its export on a thread of their own, each
// job on a connection it opens and closes there, so that neither a scan of
// millions of lines nor a locked database holds up the window. The query
// reports the ids of its lines as it finds them, then their count and total
// as SQL computes them over the same lines; the export streams those lines
// to the file. A new query, or the end of this object, stops what still runs.
class SaleQuery : public QObject
{
    Q_OBJECT
public:
    enum ExportOutcome { Exported, Cancelled, WriteFailed, ReadFailed };

    explicit SaleQuery(QObject *parent = nullptr);
    ~SaleQuery() override;

    // Lists the lines of `filter` in the file of `db`, opened with its
    // options; a query still running is stopped first.
    void start(const SaleFilter &filter, const QSqlDatabase &db);
    // Replaces `path` with `header` followed by one line per listed sales
    // line, in the listed order: the texts of `columns`, each followed by a
    // TAB, then LF, in the local 8-bit encoding. Waits for the query to end;
    // before any query, or after a failed one, only the header is written.
    // A cancelled or failed export leaves no file behind and an existing one as
    // it was.
    void exportTo(const QString &path, const QByteArray &header, const QList<int> &columns);
    void cancelExport();

    bool isQuerying() const { return m_querying; }
    bool isExporting() const { return m_exporting; }

signals:
    void idsFound(const QVector<qint64> &ids);
    // The count and total of the listed lines, or the message saying why the
    // database did not answer.
    void finished(bool ok, qint64 count, const QVariant &total, const QString &message);
    void exportProgress(qint64 written, qint64 total);
    // An ExportOutcome, with the reason of a read or write failure.
    void exportFinished(int outcome, const QString &message);

private:
    struct Shared;
    class Worker;
    void post(std::function<void()> job);
    void interrupt();

    std::unique_ptr<Shared> m_shared;
    std::unique_ptr<Worker> m_worker;
    QThread m_thread;
    QObject *m_context = nullptr;
    int m_generation = 0;
    // The database of the last query, which its export reads again.
    QString m_file;
    QString m_options;
    bool m_querying = false;
    bool m_exporting = false;
};

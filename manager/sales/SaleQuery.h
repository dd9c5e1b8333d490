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
#include "SaleLinePlaces.h"
#include "SaleSnapshot.h"

// Runs the sale detail query and its export beside the window, each job on a
// connection it opens and closes on its own thread, so that neither a scan of
// millions of lines nor a locked database holds up the window.
//
// A query snapshots the lines stored when it starts (see SaleSnapshot), then
// two jobs run side by side: one has SQL count and total those lines, the
// other steps through them in the listed order and reports where each page
// of the list starts (see SaleLinePlaces), so that the window reads any page
// on its own without holding the lines it does not show. The export streams
// the listed lines to the file. Lines deleted by another program meanwhile
// are left out; lines stored since never come in. A new query, or the end
// of this object, stops what still runs.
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
    // How many of the first lines are placed by id (whole pages); the rest
    // are placed by seeks. SaleLinePlaces::MaxIds unless set.
    void setIdLines(int lines);

    bool isQuerying() const { return m_querying; }
    bool isExporting() const { return m_exporting; }

signals:
    // The lines of a new query: `filter` over the lines of `snapshot`.
    void listing(const SaleFilter &filter, const SaleSnapshotPtr &snapshot);
    // More of the listed lines placed, in order.
    void placed(const SaleLinePlaces &more);
    // The count and total of the listed lines, as SQL sums them.
    void summed(qint64 count, const QVariant &total);
    // The query ended: every line placed and summed, or the message saying
    // why the database did not answer.
    void finished(bool ok, const QString &message);
    void exportProgress(qint64 written, qint64 total);
    // An ExportOutcome, with the reason of a read or write failure.
    void exportFinished(int outcome, const QString &message);

private:
    struct Shared;
    class Worker;
    struct PendingExport
    {
        QString path;
        QByteArray header;
        QList<int> columns;
    };
    void post(QObject *context, std::function<void()> job);
    void interrupt(bool queries, bool exporting);
    void jobDone(int generation, bool ok, const QString &message);
    void runExport(const PendingExport &job);

    std::unique_ptr<Shared> m_shared;
    std::unique_ptr<Worker> m_worker;
    // The lines are placed and exported on one thread, summed on the other.
    QThread m_linesThread;
    QThread m_sumsThread;
    QObject *m_linesContext = nullptr;
    QObject *m_sumsContext = nullptr;
    int m_generation = 0;
    int m_jobsLeft = 0;
    int m_idLines = SaleLinePlaces::MaxIds;
    // The database of the last query, and the lines it listed, which its
    // export reads again.
    QString m_file;
    QString m_options;
    SaleFilter m_filter;
    SaleSnapshotPtr m_snapshot;
    qint64 m_count = 0;
    bool m_listed = false;
    bool m_querying = false;
    bool m_exporting = false;
    std::unique_ptr<PendingExport> m_pendingExport;
};

#pragma once
#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVector>

#include "SaleFilter.h"
#include "SaleLinePlaces.h"
#include "SaleRowReader.h"
#include "SaleSnapshot.h"

// The sale query's list of lines and the few of them a view shows. The list
// knows where each page starts (SaleLinePlaces, reported by SaleQuery as it
// steps through the lines) and reads a page from the default connection when
// it is wanted, keeping only the last few pages. As a table model it holds a
// window of the list: `windowRows` lines from `top` on, so a view's rows and
// headers cost what fits on the screen, not what the query found. Its fifteen
// columns and headers are fixed, so a query the database cannot answer leaves
// it without rows but with the columns the table hides and shows.
class SaleLineModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int PageRows = SaleLinePlaces::PageRows;
    static constexpr int CachedPages = 16;

    SaleLineModel(const QStringList &headers, QObject *parent = nullptr);

    // Drops every line, before a new query or after a failed one.
    void clear();
    // The query whose lines are placed next: `filter` over the lines of
    // `snapshot`.
    void setListing(const SaleFilter &filter, const SaleSnapshotPtr &snapshot);
    void addPlaces(const SaleLinePlaces &more);
    // Lines placed so far: the length of the list.
    int foundRows() const { return m_found; }
    // Lines held in memory now (at most CachedPages pages).
    int cachedRows() const;
    // The fifteen values of line `line` of the list, empty values past it.
    SaleRowReader::Row line(int line) const;

    // The lines the model shows as its rows.
    void setWindow(int top, int rows);
    int top() const { return m_top; }
    int windowRows() const { return m_windowRows; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void foundRowsChanged(int rows);
    // The database did not give the lines of a page (once per query).
    void readFailed(const QString &message) const;

private:
    const QVector<SaleRowReader::Row> *page(int number) const;
    int shownRows(int top, int rows) const;
    void resize(int before, int after);

    QStringList m_headers;
    SaleFilter m_filter;
    SaleSnapshotPtr m_snapshot;
    QVector<qint64> m_ids;
    QVector<QByteArray> m_pages;
    int m_found = 0;
    int m_top = 0;
    int m_windowRows = 64;
    // Pages by number, and their numbers from the least recently used.
    mutable QHash<int, QVector<SaleRowReader::Row>> m_cache;
    mutable QList<int> m_recent;
    mutable bool m_failed = false;
};

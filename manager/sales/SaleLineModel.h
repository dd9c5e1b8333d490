#pragma once
#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVector>

#include "SaleRowReader.h"

// The sale query's lines: the ids the query found, shown a page at a time as
// the view asks for more, with the lines' columns read by id from the
// default connection and only the last few pages kept. Its fifteen columns
// and headers are fixed, so a query the database cannot answer leaves it
// without rows but with the columns the table hides and shows.
class SaleLineModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int PageRows = SaleRowReader::MaxIds;
    static constexpr int CachedPages = 16;

    SaleLineModel(const QStringList &headers, QObject *parent = nullptr);

    // Drops every line, before a new query or after a failed one.
    void clear();
    // Ids of the current query as they are found; the first page is shown
    // at once, the rest when the view scrolls to them.
    void appendIds(const QVector<qint64> &ids);
    int foundRows() const { return m_ids.size(); }
    // Lines held in memory now (at most CachedPages pages).
    int cachedRows() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

signals:
    // The database did not give the lines of a page (once per query).
    void readFailed(const QString &message) const;

private:
    const QVector<SaleRowReader::Row> *page(int number) const;
    void reveal(int rows);

    QStringList m_headers;
    QVector<qint64> m_ids;
    int m_shown = 0;
    // Pages by number, and their numbers from the least recently used.
    mutable QHash<int, QVector<SaleRowReader::Row>> m_pages;
    mutable QList<int> m_recent;
    mutable bool m_failed = false;
};

/*
 * Shows the lines of one sale query as a table, reading them 256 at a time. setListing and then
 * addPlaces bring in SaleQuery's reports, which grow the page places and the count of lines found.
 * page() turns a page number into a read by ids or by the key of the page's first line, keeping up
 * to sixteen pages in a least-recently-used cache. The view sees only the window set by setWindow,
 * so each row it asks for is shifted by m_top first.
 */
#include "SaleLineModel.h"

#include <limits>

#include "SalesDatabase.h"

SaleLineModel::SaleLineModel(const QStringList &headers, QObject *parent)
    : QAbstractTableModel(parent)
    , m_headers(headers)
{
}

void SaleLineModel::clear()
{
    // The window's size survives a reset; only the listing and the window's place are dropped.
    beginResetModel();
    m_filter = SaleFilter();
    m_snapshot.reset();
    m_ids.clear();
    m_ids.squeeze();
    m_pages.clear();
    m_pages.squeeze();
    m_found = 0;
    m_top = 0;
    m_cache.clear();
    m_recent.clear();
    m_failed = false;
    endResetModel();
    emit foundRowsChanged(0);
}

void SaleLineModel::setListing(const SaleFilter &filter, const SaleSnapshotPtr &snapshot)
{
    clear();
    m_filter = filter;
    m_snapshot = snapshot;
}

void SaleLineModel::addPlaces(const SaleLinePlaces &more)
{
    // Rows are counted before and after so the view hears only of rows entering its window: with
    // 64 window rows at top 0, going from 40 to 300 lines found inserts rows 40 to 63.
    const int before = rowCount();
    m_ids += more.ids;
    m_pages += more.pages;
    // Rows are ints, so a larger count is held at the largest int.
    m_found = int(qMin<qint64>(more.lines, std::numeric_limits<int>::max()));
    resize(before, rowCount());
    emit foundRowsChanged(m_found);
}

int SaleLineModel::cachedRows() const
{
    int rows = 0;
    for (const auto &lines : m_cache)
        rows += lines.size();
    return rows;
}

int SaleLineModel::shownRows(int top, int rows) const
{
    // With 1000 lines found and a window of 64 rows, top 980 shows 20 rows and top 1100 none.
    return qBound(0, m_found - top, rows);
}

void SaleLineModel::resize(int before, int after)
{
    if (after > before) {
        beginInsertRows(QModelIndex(), before, after - 1);
        endInsertRows();
    } else if (after < before) {
        beginRemoveRows(QModelIndex(), after, before - 1);
        endRemoveRows();
    }
}

void SaleLineModel::setWindow(int top, int rows)
{
    top = qMax(0, top);
    rows = qMax(0, rows);
    if (top == m_top && rows == m_windowRows)
        return;
    const int before = rowCount();
    const bool moved = top != m_top;
    m_top = top;
    m_windowRows = rows;
    const int after = rowCount();
    resize(before, after);
    // Moving the window changes what every remaining row shows and its number, even when the count
    // stays the same.
    if (moved && after > 0) {
        emit dataChanged(index(0, 0), index(after - 1, columnCount() - 1));
        emit headerDataChanged(Qt::Vertical, 0, after - 1);
    }
}

int SaleLineModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : shownRows(m_top, m_windowRows);
}

int SaleLineModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_headers.size();
}

const QVector<SaleRowReader::Row> *SaleLineModel::page(int number) const
{
    // count is how many lines this page holds so far; a cached page shorter than that was read
    // before the rest were placed.
    const int first = number * PageRows;
    const int count = qMin(PageRows, m_found - first);
    auto found = m_cache.find(number);
    // The last page grows while the lines are still being placed.
    if (found != m_cache.end() && found.value().size() >= count) {
        if (m_recent.last() != number) {
            m_recent.removeOne(number);
            m_recent.append(number);
        }
        return &found.value();
    }
    if (found != m_cache.end()) {
        m_cache.erase(found);
        m_recent.removeOne(number);
    }
    // A sales upload may have closed the connection since the query.
    QSqlDatabase db = SalesDatabase::connection();
    SalesDatabase::openIfClosed(db);
    SaleRowReader reader(db, m_snapshot);
    QVector<SaleRowReader::Row> lines;
    bool read = false;
    if (first < m_ids.size()) {
        read = reader.read(m_ids.constData() + first, qMin(count, m_ids.size() - first), &lines);
    } else {
        // From the key of this page's first line to the next page's; the
        // last page placed so far runs on to the lines not yet found.
        const int placed = (first - m_ids.size()) / PageRows;
        read = placed < m_pages.size()
            && reader.readPage(m_filter, m_pages.at(placed), m_pages.value(placed + 1), count, &lines);
    }
    if (!read) {
        // Blank lines until the next query: asking again on every paint
        // would wait for a locked database over and over.
        lines.fill(SaleRowReader::Row(SaleRowReader::Columns), count);
        if (!m_failed) {
            m_failed = true;
            emit readFailed(SalesDatabase::unreadableText(db, reader.lastError()));
        }
    }
    // At sixteen pages the least recently used one goes, so the cache and m_recent keep the same
    // size.
    if (m_recent.size() >= CachedPages)
        m_cache.remove(m_recent.takeFirst());
    m_recent.append(number);
    return &m_cache.insert(number, lines).value();
}

SaleRowReader::Row SaleLineModel::line(int line) const
{
    if (line < 0 || line >= m_found)
        return SaleRowReader::Row(SaleRowReader::Columns);
    // A page holding fewer lines than asked leaves the missing ones blank.
    return page(line / PageRows)->value(line % PageRows, SaleRowReader::Row(SaleRowReader::Columns));
}

QVariant SaleLineModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= m_headers.size()
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return line(m_top + index.row()).value(index.column());
}

QVariant SaleLineModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::EditRole) && section >= 0
        && section < m_headers.size())
        return m_headers.at(section);
    // Rows are numbered by their place in the list.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return m_top + section + 1;
    return QAbstractTableModel::headerData(section, orientation, role);
}

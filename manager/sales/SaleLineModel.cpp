#include "SaleLineModel.h"

#include "SalesDatabase.h"

SaleLineModel::SaleLineModel(const QStringList &headers, QObject *parent)
    : QAbstractTableModel(parent)
    , m_headers(headers)
{
}

void SaleLineModel::clear()
{
    beginResetModel();
    m_ids.clear();
    m_ids.squeeze();
    m_shown = 0;
    m_pages.clear();
    m_recent.clear();
    m_failed = false;
    endResetModel();
}

void SaleLineModel::appendIds(const QVector<qint64> &ids)
{
    m_ids += ids;
    // A short list fills the first page without waiting for a scroll.
    if (m_shown < PageRows)
        reveal(PageRows - m_shown);
}

int SaleLineModel::cachedRows() const
{
    int rows = 0;
    for (const auto &lines : m_pages)
        rows += lines.size();
    return rows;
}

void SaleLineModel::reveal(int rows)
{
    const int last = qMin(m_shown + rows, m_ids.size());
    if (last <= m_shown)
        return;
    beginInsertRows(QModelIndex(), m_shown, last - 1);
    m_shown = last;
    endInsertRows();
}

int SaleLineModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_shown;
}

int SaleLineModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_headers.size();
}

bool SaleLineModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_shown < m_ids.size();
}

void SaleLineModel::fetchMore(const QModelIndex &parent)
{
    if (!parent.isValid())
        reveal(PageRows);
}

const QVector<SaleRowReader::Row> *SaleLineModel::page(int number) const
{
    auto found = m_pages.find(number);
    if (found != m_pages.end()) {
        if (m_recent.last() != number) {
            m_recent.removeOne(number);
            m_recent.append(number);
        }
        return &found.value();
    }
    // A sales upload may have closed the connection since the query.
    QSqlDatabase db = SalesDatabase::connection();
    SalesDatabase::openIfClosed(db);
    SaleRowReader reader(db);
    QVector<SaleRowReader::Row> lines;
    const int first = number * PageRows;
    const int count = qMin(PageRows, m_ids.size() - first);
    if (!reader.read(m_ids.constData() + first, count, &lines)) {
        // Blank lines until the next query: asking again on every paint
        // would wait for a locked database over and over.
        lines.fill(SaleRowReader::Row(SaleRowReader::Columns), count);
        if (!m_failed) {
            m_failed = true;
            emit readFailed(SalesDatabase::unreadableText(db, reader.lastError()));
        }
    }
    if (m_recent.size() >= CachedPages)
        m_pages.remove(m_recent.takeFirst());
    m_recent.append(number);
    return &m_pages.insert(number, lines).value();
}

QVariant SaleLineModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown || index.column() >= m_headers.size()
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return page(index.row() / PageRows)->at(index.row() % PageRows).value(index.column());
}

QVariant SaleLineModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::EditRole) && section >= 0
        && section < m_headers.size())
        return m_headers.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

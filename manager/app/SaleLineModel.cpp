/*
 * Reports the header list given at construction as its column set, whatever the last statement
 * returned; horizontal display and edit headers come from it, and all other headers fall back to
 * QSqlQueryModel.
 */
#include "SaleLineModel.h"

SaleLineModel::SaleLineModel(const QStringList &headers, QObject *parent)
    : QSqlQueryModel(parent)
    , m_headers(headers)
{
}

int SaleLineModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_headers.size();
}

QVariant SaleLineModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::EditRole) && section >= 0
        && section < m_headers.size())
        return m_headers.at(section);
    return QSqlQueryModel::headerData(section, orientation, role);
}

#pragma once
#include <QSqlQueryModel>
#include <QStringList>

// The sale query's record model with a fixed column list: a statement the
// database cannot answer leaves it without rows but keeps its columns and
// headers, so the table never falls back to raw field names or loses the
// columns it hides.
class SaleLineModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    SaleLineModel(const QStringList &headers, QObject *parent = nullptr);

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList m_headers;
};

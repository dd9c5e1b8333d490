#include "SaleFilter.h"

void SaleFilter::build(QString *condition, QVariantList *values) const
{
    *condition = QStringLiteral("Saletime>=? and Saletime<=?");
    *values = {begin, end};
    if (!scale.isEmpty()) {
        *condition += QStringLiteral(" and ScaleId like ?");
        *values << QString(QLatin1Char('%') + scale + QLatin1Char('%'));
    }
    if (!article.isEmpty()) {
        *condition += QStringLiteral(" and pluname like ?");
        *values << QString(QLatin1Char('%') + article + QLatin1Char('%'));
    }
    if (!lowest.isEmpty() && !highest.isEmpty()) {
        *condition += QStringLiteral(" and Lfcode>=? and Lfcode<=?");
        *values << lowest << highest;
    }
}

QString SaleFilter::condition() const
{
    QString condition;
    QVariantList values;
    build(&condition, &values);
    return condition;
}

QVariantList SaleFilter::values() const
{
    QString condition;
    QVariantList values;
    build(&condition, &values);
    return values;
}

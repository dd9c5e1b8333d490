#include "SaleFilter.h"

#include <limits>

void SaleFilter::build(QString *condition, QVariantList *values, IndexedEnds indexed) const
{
    // A unary plus keeps SQLite from taking that end as the index's bound.
    *condition = QLatin1String(indexed == BothEnds ? "Saletime>=?" : "+Saletime>=?")
        + QLatin1String(indexed == NoEnd ? " and +Saletime<=?" : " and Saletime<=?");
    *values = {begin, end};
    if (!scale.isEmpty()) {
        *condition += QStringLiteral(" and ScaleId like ?");
        *values << QString(QLatin1Char('%') + scale + QLatin1Char('%'));
    }
    if (!article.isEmpty()) {
        *condition += QStringLiteral(" and pluname like ?");
        *values << QString(QLatin1Char('%') + article + QLatin1Char('%'));
    }
    // One end alone leaves the range open on the other side, bounded by the
    // widest whole numbers: a code stored as text or a blob, which sorts
    // above every number, stays outside any range.
    if (!lowest.isEmpty() || !highest.isEmpty()) {
        *condition += QStringLiteral(" and Lfcode>=? and Lfcode<=?");
        *values << (lowest.isEmpty() ? QString::number(std::numeric_limits<qint64>::min()) : lowest)
                << (highest.isEmpty() ? QString::number(std::numeric_limits<qint64>::max()) : highest);
    }
}

QString SaleFilter::condition(IndexedEnds indexed) const
{
    QString condition;
    QVariantList values;
    build(&condition, &values, indexed);
    return condition;
}

QVariantList SaleFilter::values() const
{
    QString condition;
    QVariantList values;
    build(&condition, &values);
    return values;
}

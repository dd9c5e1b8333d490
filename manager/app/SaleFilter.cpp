#include "SaleFilter.h"

namespace {

// The distinct values of an indexed column, read by one index seek each
// instead of a pass over the rows: a shop has a few thousand articles and
// scales against millions of sales lines. `lower` and `upper` are extra
// bounds on the column inside the seeks.
QString distinctValues(const QString &column, const QString &lower, const QString &upper)
{
    const QString first = lower.isEmpty() ? QString() : QStringLiteral(" where ") + lower;
    const QString next = upper.isEmpty() ? QString() : QStringLiteral(" and ") + upper;
    return QStringLiteral("with recursive v(n) as (select min(%1) from Sales%2 union all "
                          "select (select min(%1) from Sales where %1>v.n%3) from v where n is not null) "
                          "select n from v where n is not null")
        .arg(column, first, next);
}

} // namespace

void SaleFilter::build(QString *condition, QVariantList *values) const
{
    *condition = QStringLiteral("Saletime>=? and Saletime<=?");
    *values = {begin, end};
    // Each narrowing keeps its plain test, which decides; the IN list beside
    // it holds every stored value that passes the same test, so it removes
    // nothing the test keeps and lets SQLite seek by the column's index
    // (column, Saletime) instead of reading every line of the range.
    const auto like = [&](const QString &column, const QString &part) {
        const QString pattern = QLatin1Char('%') + part + QLatin1Char('%');
        *condition += QStringLiteral(" and %1 like ? and %1 in (%2 and n like ?)")
                          .arg(column, distinctValues(column, QString(), QString()));
        *values << pattern << pattern;
    };
    if (!scale.isEmpty())
        like(QStringLiteral("ScaleId"), scale);
    if (!article.isEmpty())
        like(QStringLiteral("PluName"), article);
    if (!lowest.isEmpty() && !highest.isEmpty()) {
        *condition += QStringLiteral(" and Lfcode>=? and Lfcode<=? and Lfcode in (%1)")
                          .arg(distinctValues(QStringLiteral("Lfcode"), QStringLiteral("Lfcode>=? and Lfcode<=?"),
                              QStringLiteral("Lfcode<=?")));
        *values << lowest << highest << lowest << highest << highest;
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

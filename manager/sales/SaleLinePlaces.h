#pragma once
#include <QString>
#include <QVector>

// Where the pages of a listed sale query start, in the listed order. The
// first lines are placed by their ids, which also finds lines far apart in
// a sparse list at once; a page past those is placed by the sale time of its
// first line and how many listed lines of that same sale time come before it,
// which a reader turns into one seek of the index. A few bytes per page,
// whatever the number of lines.
struct SaleLinePlaces
{
    // Lines placed by id: this many at most (unless the query is told
    // otherwise), a whole number of pages.
    static constexpr int MaxIds = 64 * 1024;
    static constexpr int PageRows = 256;

    struct Page
    {
        QString saletime;
        int skip = 0;
    };
    QVector<qint64> ids;
    // The pages after the ids, in order.
    QVector<Page> pages;
    // Lines placed so far, the ones these report included.
    qint64 lines = 0;
};

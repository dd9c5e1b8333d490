#pragma once
#include <QByteArray>
#include <QVector>

// Where the pages of a listed sale query start, in the listed order. The
// first lines are placed by their ids, which also finds lines far apart in
// a sparse list at once; a page past those is placed by the key of its
// first line in the listed order (see SaleListKey), which a reader turns
// into one seek of the index and which no deleted or newly stored line
// moves. A few dozen bytes per page, whatever the number of lines.
struct SaleLinePlaces
{
    // Lines placed by id: this many at most (unless the query is told
    // otherwise), a whole number of pages.
    static constexpr int MaxIds = 64 * 1024;
    static constexpr int PageRows = 256;

    QVector<qint64> ids;
    // The keys of the pages after the ids, in order.
    QVector<QByteArray> pages;
    // Lines placed so far, the ones these report included.
    qint64 lines = 0;
};

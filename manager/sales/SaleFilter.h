#pragma once
#include <QString>
#include <QVariantList>

// What the sale detail query lists: the sales lines of a time range,
// narrowed by a part of the scale id, a part of the article name and an LF
// code range. Builds the condition over `Sales as aa` with every typed value
// bound, never spliced into the statement; the LIKE patterns keep the user's
// % and _ as wildcards.
class SaleFilter
{
public:
    // "yyyy-MM-dd HH:mm:ss", both ends included.
    QString begin;
    QString end;
    // Empty texts do not narrow; an LF code range may have one end only.
    QString scale;
    QString article;
    QString lowest;
    QString highest;

    // Which ends of the time range bound the part of the index a statement
    // reads; an end left out is tested on each line it reads. A page read
    // has its own bounds, the keys of its first line and of the next page's.
    enum IndexedEnds { BothEnds, EndOnly, NoEnd };

    // The condition, its placeholders in the order of values().
    QString condition(IndexedEnds indexed = BothEnds) const;
    QVariantList values() const;

private:
    void build(QString *condition, QVariantList *values, IndexedEnds indexed = BothEnds) const;
};

#pragma once
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include "LabelXmlTree.h"

// What a file says that another file, written from what was read of it,
// does not say the same: the parts a save would drop or change. Elements
// are matched among their siblings by content, so a sibling order the
// writer has of its own is no difference; a value spelled another way (a
// number, base64 text, a picture packed otherwise) is the same value.
class LabelFileDiff
{
public:
    enum Kind { Element, Attribute, ChangedAttribute, Text, Comment, Other };
    struct Difference
    {
        Kind kind = Element;
        QString path;  // the element's, from below the root ("Label > Background > Shape 2 (Rect)")
        QString name;  // the attribute's name, or the other node as written
    };

    // (element, attribute) pairs whose values every save writes anew, so
    // what the file holds there is not compared.
    using MadeAnew = QVector<QPair<QString, QString>>;

    // The differences, in the order of the original; none when the saved
    // tree says all the original says.
    static QVector<Difference> compare(const LabelXmlTree &original, const LabelXmlTree &saved,
        const MadeAnew &madeAnew = MadeAnew());
    // Two spellings of one value: equal text, equal numbers, base64 of equal
    // bytes (missing bytes read as zero), or pictures of equal dots.
    static bool sameValue(const QString &original, const QString &saved);
    // The differences told in a few phrases: the first `shown` different
    // descriptions (whole elements first), each with how often it occurs,
    // then a count of the rest.
    static QStringList phrases(const QVector<Difference> &differences, int shown = 3);
    static QString describe(const Difference &difference);
};

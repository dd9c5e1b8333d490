#pragma once
#include <QCoreApplication>
#include <QString>

// Text that goes into one field of a line-based file or to a scale as one
// field: a tab, a line break or a zero character would end its field or
// its line there. Such text takes blanks in their place, and the user is
// told once, naming where the text went.
class OneLineText
{
    Q_DECLARE_TR_FUNCTIONS(OneLineText)
public:
    static bool fits(const QString &text);
    // TAB, CR, LF and the zero character become blanks, one for each.
    static QString blanked(const QString &text);
    // What the user is told when the text given to the box became blanks.
    static QString becameBlanks(const QString &box);
};

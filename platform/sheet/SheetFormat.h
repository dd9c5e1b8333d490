#pragma once
#include <QString>
#include <QVariant>

// Display formats of sheet cells, in the spreadsheet notation the sheet
// files keep: "@" shows the value as text; "0", "00000", ".00", "0.000" and
// the like show a number with that many integer digits at least (none for a
// leading ".") and that many decimals, rounded half away from zero. Any other
// format, or none, shows numbers in their shortest form. Text values are
// always shown as they are. Numbers always use "." as decimal point.
class SheetFormat
{
public:
    static QString display(const QVariant &value, const QString &format);
    // What typing a text into a cell of that format stores: a number when the
    // format is not "@" and the whole trimmed text is a plain decimal
    // number, an empty value for an empty text, the text otherwise.
    static QVariant parseInput(const QString &text, const QString &format);
    static QString general(double value);
};

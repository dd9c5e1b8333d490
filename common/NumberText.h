#pragma once
#include <QString>

// Numbers in the text files a user or another program hands over. A text
// that is not a number of the column's kind is refused, never taken as 0:
// a price of "1.50" or an LF code of "5O4" must not reach a scale as 0.
class NumberText
{
public:
    // A whole number in base 10 that fits 32 bits; blanks around it are
    // allowed. False for a fraction, a letter, an empty text or a number
    // past 32 bits.
    static bool toWhole(const QString &text, qint32 *value);
    // A finite decimal number with a point as its separator; blanks around
    // it are allowed. False for a comma, a letter or an empty text.
    static bool toDecimal(const QString &text, double *value);
};

#pragma once
#include <QString>
#include <QVariant>

// Display formats of sheet cells in spreadsheet number-format codes: up to
// four sections (positive; negative; zero; text) with optional [conditions],
// digit placeholders 0 # ?, decimal point, thousands separators and scaling
// commas, percent, exponents, fractions, quoted and escaped literals, dates
// and times (y m d h s, AM/PM, [h] [m] [s], fractions of a second) counted
// in days from 1900 as workbooks store them. Numbers are rounded half away
// from zero. "@", "General" or no format show numbers in their shortest form;
// text values are shown as they are unless a text section holds "@".
// Numbers always use "." as decimal point.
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

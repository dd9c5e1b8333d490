#pragma once
#include <QString>
#include <QVariant>

// Display formats of sheet cells in spreadsheet number-format codes: up to
// four sections (positive; negative; zero; text) with optional [conditions],
// digit placeholders 0 # ?, decimal point, thousands separators and scaling
// commas, percent, exponents, fractions, quoted and escaped literals, dates
// and times (y m d h s, AM/PM, [h] [m] [s], fractions of a second) counted
// in days from 1900 as workbooks store them. Numbers keep at most 15
// significant digits (then zeros) and are rounded half away from zero.
// "@", "General" or no format show numbers as general() does; text values
// are shown as they are unless a text section holds "@". Fills ("*x") show
// nothing and an underscore's room one space. Numbers always use "." as
// decimal point.
class SheetFormat
{
public:
    static QString display(const QVariant &value, const QString &format);
    // What typing a text into a cell of that format stores: a number when the
    // format is not "@" and the whole trimmed text is a plain decimal
    // number, an empty value for an empty text, the text otherwise.
    static QVariant parseInput(const QString &text, const QString &format);
    // General: 15 significant digits, fixed notation from 0.00001 up to
    // 15 integer digits, else "1.5E-06" / "1E+15".
    static QString general(double value);
};

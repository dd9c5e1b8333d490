/*
 * Tests for and blanks the characters that would end a field or a line, replacing each in place so
 * the text keeps its length.
 */
#include "OneLineText.h"

#include <algorithm>

namespace {
bool breaksALine(QChar c)
{
    // The same four characters serve fits and blanked, so a blanked text always fits.
    return c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0);
}
}

bool OneLineText::fits(const QString &text)
{
    return std::none_of(text.begin(), text.end(), breaksALine);
}

QString OneLineText::blanked(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        if (breaksALine(c))
            c = QLatin1Char(' ');
    }
    return out;
}

QString OneLineText::becameBlanks(const QString &box)
{
    return tr("\"%1\" holds its text on one line: the tabs, line breaks and zero characters given to it became "
              "blanks.")
        .arg(box);
}

#include "XlsTextLayout.h"

#include <QtGlobal>

int XlsTextLayout::unitsThatFit(const QString &text, int from, int room)
{
    int n = qMin(text.size() - from, qMax(0, room) / 2);
    // Readers that decode each record's part on its own would break a
    // character whose halves lie in two records.
    if (n > 0 && from + n < text.size() && text.at(from + n - 1).isHighSurrogate()
        && text.at(from + n).isLowSurrogate())
        --n;
    return n;
}

int XlsTextLayout::startBytes(const QString &text)
{
    if (text.isEmpty())
        return kStringHeader;
    const bool pair = text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate();
    return kStringHeader + (pair ? 4 : 2);
}

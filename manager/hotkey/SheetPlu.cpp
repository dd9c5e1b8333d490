/*
 * Converts the fixed name field of a SheetPlu between local 8-bit bytes and text, and builds
 * records.
 */
#include "SheetPlu.h"

#include "LocalText.h"

#include <cstring>

QString SheetPlu::name(const SheetPlu &plu)
{
    // The name runs to the first zero byte, or over all 37 bytes when there is none.
    const void *end = std::memchr(plu.PluName, 0, sizeof plu.PluName);
    const int length = end ? int(static_cast<const char *>(end) - plu.PluName) : int(sizeof plu.PluName);
    return LocalText::toText(QByteArray(plu.PluName, length));
}

void SheetPlu::setName(SheetPlu &plu, const QByteArray &localBytes)
{
    // Zeroed first, so a shorter name ends in zeros and no old bytes remain; bytes past 37 are
    // dropped.
    std::memset(plu.PluName, 0, sizeof plu.PluName);
    std::memcpy(plu.PluName, localBytes.constData(),
        size_t(qMin(localBytes.size(), int(sizeof plu.PluName))));
}

SheetPlu SheetPlu::make(const QString &name, int lfCode, int unitPrice, int hotKey)
{
    SheetPlu plu;
    setName(plu, LocalText::toBytes(name));
    plu.LFCode = lfCode;
    plu.UnitPrice = unitPrice;
    plu.HotKey = hotKey;
    return plu;
}

#pragma once
#include <QList>
#include <QMetaType>
#include <QString>
#include <cstdint>

// The fields of the manager's PLU record that the hotkey sheet reads. Field
// names follow the manager's record so the two can be merged.
struct SheetPlu
{
    char PluName[37] = {};   // local 8-bit text, zero-terminated only when shorter
    int32_t LFCode = 0;      // PLU number written to hotkey files
    int32_t UnitPrice = 0;   // in units of 10^-decimals
    int32_t HotKey = 0;      // 1..224, 0 = none

    // The name decoded from its field, never reading past the 37 bytes.
    static QString name(const SheetPlu &plu);
    static void setName(SheetPlu &plu, const QByteArray &localBytes);
    static SheetPlu make(const QString &name, int lfCode, int unitPrice, int hotKey);
};

Q_DECLARE_METATYPE(SheetPlu)

/*
 * Helpers for TPLU records: one resets a record to empty, the other turns its fixed byte fields
 * into QString.
 */
#include "TPLU.h"

#include <cstring>

#include "LocalText.h"

void clearPluRecord(TPLU *plu)
{
    std::memset(plu->PluName, 0, sizeof plu->PluName);
    std::memset(plu->Code, 0, sizeof plu->Code);
    plu->LFCode = plu->BarCode = plu->UnitPrice = plu->WeightUnit = plu->Deptment = 0;
    plu->Tare = plu->PackageWeight = plu->Ice = plu->extra24 = 0.0;
    plu->ShlefTime = plu->PackageType = plu->Tolerance = plu->Message1 = 0;
    plu->Message2 = plu->QtyUnit = plu->LabelId = plu->Rebate = plu->IsLock = 0;
    plu->extra15 = plu->HotKey = plu->extra20 = plu->Recomdays = plu->extra22 = plu->extra25 = 0;
    plu->extra19.clear();
}

QString pluFieldText(const char *field, int size)
{
    int n = 0;
    // The field need not hold a zero: the scan stops at size, so a full 37-byte PluName yields all
    // 37 bytes.
    while (n < size && field[n] != '\0')
        ++n;
    return LocalText::toText(QByteArray(field, n));
}

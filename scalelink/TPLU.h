#pragma once
#include <QString>
#include <cstdint>

// One PLU (article) record as read from a PLU text file. Field names are the
// JSON member names the link jobs send.
struct TPLU
{
    char PluName[37];   // local 8-bit text, not always zero-terminated
    int32_t LFCode;
    char Code[11];      // as PluName
    int32_t BarCode;
    int32_t UnitPrice;
    int32_t WeightUnit;
    int32_t Deptment;
    double Tare;
    int32_t ShlefTime;
    int32_t PackageType;
    double PackageWeight;
    int32_t Tolerance;
    int32_t Message1;
    uint8_t Message2;
    uint8_t QtyUnit;
    uint8_t LabelId;
    uint8_t Rebate;
    int32_t extra15;
    int32_t HotKey;
    QString extra19;
    uint8_t IsLock;
    int32_t extra20;
    int32_t Recomdays;
    int32_t extra22;
    double Ice;
    double extra24;
    int32_t extra25;
};

// Zeroes every number and byte text and empties extra19.
void clearPluRecord(TPLU *plu);
// The text of a fixed byte field: at most size bytes, up to the first zero,
// in the local 8-bit encoding.
QString pluFieldText(const char *field, int size);

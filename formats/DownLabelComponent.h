#pragma once
#include <cstdint>

#include "TPart.h"
#include "TPartName.h"

#pragma pack(push, 1)
// The 504-byte label block the scale reads: kind, size, one record per data
// field and the print direction. Little-endian, no padding.
struct DownLabelComponent
{
    uint8_t kind;            // 6..15: D0, D1, A0, A1, B0, B1, C0, C1, E0, E1
    uint8_t reserved;
    int16_t width;           // dots (mm x 8)
    int16_t height;          // dots
    TPart parts[kPartRecordCount];
    uint8_t printDirection;  // 0, 16..20
    uint8_t reserved2;
};
#pragma pack(pop)

static_assert(sizeof(DownLabelComponent) == 504, "the label block is 504 bytes");

#pragma once
#include <cstdint>

#pragma pack(push, 1)
// One data field of the label block: where the scale prints a value it fills in.
struct TPart
{
    uint8_t placed;      // non-zero when the field is on the label
    uint8_t reserved;
    int16_t x;           // left edge in dots
    int16_t y;           // top edge in dots
    int16_t chars;       // characters; -1 = as many as fit the label width
    int16_t rows;
    int16_t font;        // scale font id 0..17; record 0: barcode height index
    uint16_t flags;      // bits 0..3: direction code
    int16_t Black_Print; // format or alignment code
};
#pragma pack(pop)

static_assert(sizeof(TPart) == 16, "TPart is a 16-byte scale record");

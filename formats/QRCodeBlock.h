#pragma once
#include <cstdint>

#pragma pack(push, 1)
// The label's 1024-byte block of QR code settings and content template.
struct QRCodeBlock
{
    uint8_t marker[2];       // 0xA1, 0xB2 when the block holds settings
    uint8_t reserved0[2];
    uint8_t errLevel;        // 0 L, 1 M, 2 Q, 3 H
    uint8_t cellWidth;       // 0..9
    uint8_t mode;            // 0 Auto, 1 Manual
    uint8_t rotation;        // 0, 90, 180, 270 as 0..3
    uint8_t model;           // 0 Original, 1 Enlarg
    uint8_t reserved1[7];
    uint8_t mask;            // 0..8
    uint8_t reserved2[239];
    uint8_t qrTemplate[768]; // entries FE FE slot type [text 00]
};
#pragma pack(pop)

static_assert(sizeof(QRCodeBlock) == 1024, "the QR block is 1024 bytes");

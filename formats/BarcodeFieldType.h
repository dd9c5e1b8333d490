#pragma once
#include <QChar>
#include <cstdint>

// One field of a custom barcode: a row of the field-type table, or a copy of
// one with the field's own digit count (and decimals for weight/quantity).
struct BarcodeFieldType {
    int32_t id = 0;            // row 1..43; 0 in an empty record
    char name[128] = {};       // UTF-8, NUL-padded
    uint8_t deviceCode = 0;    // code in the scale's custom barcode bytes
    int32_t maxDigits = 0;
    uint8_t digitCount = 0;    // for a constant field the constant digit itself
    uint8_t carriesDecimals = 0;
    int32_t decimals = 0;
    uint8_t encodable = 0;     // 1 when the encoder writes a byte for it
    QChar formatLetter;        // null for rows without a letter
};

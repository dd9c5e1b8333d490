#pragma once
#include <cstdint>

// Fixed bytes that the scale's firmware requires.
namespace ScaleMarkers {
// Byte 0 of the 256-byte factory block.
constexpr uint8_t FactoryBlockMarker = 0xA5;
// Payload start of the firmware start frame (command 0x0E, index 16).
constexpr uint8_t FirmwareStartMarker[3] = {0x5A, 0xA5, 0x46};
constexpr uint8_t FirmwareStartCommand = 0x0E;
constexpr uint16_t FirmwareStartIndex = 16;
}

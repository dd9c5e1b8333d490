#pragma once
#include <cstdint>

// Byte helpers of every frame builder. None of them allocates.

inline uint16_t loWord(uint32_t v) { return uint16_t(v & 0xFFFFu); }
inline uint16_t hiWord(uint32_t v) { return uint16_t(v >> 16); }
inline uint8_t loByte(uint32_t v) { return uint8_t(v & 0xFFu); }
inline uint8_t hiByte(int v) { return uint8_t((v >> 8) & 0xFF); }

// size / unit rounded up; 0 for an empty or negative size.
int packetCount(int size, int unit);

// Two BCD digits of the low 16 bits of v; a hundreds digit is dropped.
uint8_t toBcd(int v);

// Packed BCD of value in (digits - 1) / 2 + 1 bytes, most significant pair
// first. The result's bytes in memory order (little-endian host) are those
// bytes followed by zeros. digits is at most 8.
uint32_t toPackedBcd(int value, int digits);

// a -> bit 1, b -> bit 3, c -> bit 5, d -> bit 7.
uint8_t flagByte(bool a, bool b, bool c, bool d);

// Unsigned byte sum of n bytes; 0 when n <= 0. A check word keeps its low 16 bits.
int frameChecksum(const uint8_t *p, int n);

// Stores the check word of the first n bytes at frame[n], low byte first.
void storeCheckWord(uint8_t *frame, int n);
// True when frame[n..n+1] holds the check word of the first n bytes.
bool checkWordMatches(const uint8_t *frame, int n);

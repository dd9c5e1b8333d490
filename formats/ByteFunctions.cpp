/*
 * Arithmetic helpers for building frames: a packet count rounded up, decimal digits packed as BCD,
 * flag bits set from four booleans, and a 16-bit byte-sum check word that storeCheckWord writes
 * after a frame's first n bytes and checkWordMatches compares against.
 */
#include "ByteFunctions.h"

int packetCount(int size, int unit)
{
    if (size <= 0 || unit <= 0)
        return 0;
    // Adds one for a partial last packet, so size 10 with unit 4 gives 2 + 1 = 3.
    return size / unit + (size % unit ? 1 : 0);
}

uint8_t toBcd(int v)
{
    const uint32_t low = uint32_t(v) & 0xFFFFu;
    // Only the tens and units digits survive: 1234 gives 0x34.
    return uint8_t((((low / 10) % 10) << 4) | (low % 10));
}

uint32_t toPackedBcd(int value, int digits)
{
    // Negative or huge digit counts are clamped to 1..4 bytes.
    int bytes = (digits - 1) / 2 + 1;
    if (bytes < 1)
        bytes = 1;
    if (bytes > 4)
        bytes = 4;
    uint32_t rest = uint32_t(value);
    uint8_t out[4] = {0, 0, 0, 0};
    // The last byte takes the lowest pair of digits.
    for (int i = bytes - 1; i >= 0; --i) {
        const uint32_t pair = rest % 100;
        out[i] = uint8_t(((pair / 10) << 4) | (pair % 10));
        rest /= 100;
    }
    return uint32_t(out[0]) | (uint32_t(out[1]) << 8) | (uint32_t(out[2]) << 16)
        | (uint32_t(out[3]) << 24);
}

uint8_t flagByte(bool a, bool b, bool c, bool d)
{
    return uint8_t((a ? 0x02 : 0) | (b ? 0x08 : 0) | (c ? 0x20 : 0) | (d ? 0x80 : 0));
}

int frameChecksum(const uint8_t *p, int n)
{
    if (!p || n <= 0)
        return 0;
    int sum = 0;
    for (int i = 0; i < n; ++i)
        sum += p[i];
    return sum;
}

void storeCheckWord(uint8_t *frame, int n)
{
    // frame must have room for n + 2 bytes. A sum of 0x1234 is stored as 0x34 then 0x12.
    const int sum = frameChecksum(frame, n);
    frame[n] = loByte(uint32_t(sum));
    frame[n + 1] = hiByte(sum);
}

bool checkWordMatches(const uint8_t *frame, int n)
{
    const int sum = frameChecksum(frame, n);
    return frame[n] == loByte(uint32_t(sum)) && frame[n + 1] == hiByte(sum);
}

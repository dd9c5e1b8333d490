#pragma once
#include <cstdint>

// The 261-byte scale frame: command, 16-bit index, 256 payload bytes and the
// low 16 bits of the byte sum over bytes 0..258, all little-endian.
class ShortFrame
{
public:
    enum {
        Size = 261,
        PayloadOffset = 3,
        PayloadSize = 256,
        CheckOffset = 259
    };

    ShortFrame();
    ShortFrame(uint8_t command, uint16_t index, const uint8_t *payload = nullptr, int payloadLength = 0);

    // Fills a 261-byte buffer: cleared, command, index, payload (shorter
    // payloads leave zeros, longer ones are cut at 256), check word.
    static void build(uint8_t *frame, uint8_t command, uint16_t index,
                      const uint8_t *payload, int payloadLength);
    // Recomputes the check word of a 261-byte buffer.
    static void seal(uint8_t *frame);
    // True when the stored check word matches the bytes.
    static bool checkWordValid(const uint8_t *frame);

    uint8_t command() const { return m_bytes[0]; }
    uint16_t index() const;
    uint16_t checkWord() const;
    const uint8_t *payload() const { return m_bytes + PayloadOffset; }
    const uint8_t *data() const { return m_bytes; }
    uint8_t *data() { return m_bytes; }

private:
    uint8_t m_bytes[Size];
};

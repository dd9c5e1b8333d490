#pragma once
#include <cstdint>

class ShortFrame;

// The 265-byte frame of scales that report protocol 1: envelope 0xD2,
// 16-bit sub-command, 32-bit index, the ShortFrame's 256 payload bytes and
// the low 16 bits of the byte sum over bytes 0..262, all little-endian.
class LongFrame
{
public:
    enum {
        Size = 265,
        Envelope = 0xD2,
        PayloadOffset = 7,
        PayloadSize = 256,
        CheckOffset = 263
    };

    LongFrame();
    LongFrame(uint16_t subCommand, uint32_t index, const uint8_t *payload = nullptr, int payloadLength = 0);
    // The one rule that turns a ShortFrame into a LongFrame: index widened,
    // payload copied, a new check word (the short one is not carried over).
    LongFrame(const ShortFrame &frame, uint16_t subCommand);

    static void build(uint8_t *frame, uint16_t subCommand, uint32_t index,
                      const uint8_t *payload, int payloadLength);
    // shortFrame is a 261-byte buffer, frame a 265-byte one.
    static void fromShort(uint8_t *frame, const uint8_t *shortFrame, uint16_t subCommand);
    static bool checkWordValid(const uint8_t *frame);

    // The sub-command that stands for a ShortFrame command, or -1 when the
    // command is only ever sent as a ShortFrame.
    static int subCommandFor(uint8_t command);
    // The ShortFrame command of a sub-command, or -1 for an unknown one.
    static int commandFor(uint16_t subCommand);

    uint16_t subCommand() const;
    uint32_t index() const;
    uint16_t checkWord() const;
    const uint8_t *payload() const { return m_bytes + PayloadOffset; }
    const uint8_t *data() const { return m_bytes; }
    uint8_t *data() { return m_bytes; }

private:
    uint8_t m_bytes[Size];
};

/*
 * Builds and reads the 265-byte protocol 1 frame, and maps ShortFrame commands to their LongFrame
 * sub-commands through one table. build fills a caller's buffer field by field and seals it with
 * the check word. The value constructors and fromShort all go through build, so each frame they
 * make carries a fresh check word. The readers decode the little-endian fields straight from the
 * held bytes.
 */
#include "LongFrame.h"

#include "ByteFunctions.h"
#include "ShortFrame.h"

#include <cstring>

namespace {
struct CommandPair {
    uint8_t command;
    uint16_t subCommand;
};

// ShortFrame commands with a LongFrame form. 0x50 (factory block) and the
// firmware start frame always travel as ShortFrames.
const CommandPair commandPairs[] = {
    {0x6C, 42},   // parameter request
    {0x0E, 9},    // parameter block
    {0x54, 10},   // factory parameter block
    {0x03, 13},   // font banks
    {0x04, 14},
    {0x05, 15},
    {0x06, 16},
    {0x07, 17},
    {0x93, 19},
    {0x94, 20},
    {0x95, 21},
    {0x90, 0x1E}, // label header, kinds up to 13
    {0x55, 0x1F}, // label header, kinds 14 and 15
    {0x91, 0x20}, // label packet
    {0x56, 0x21},
    {0xA0, 0x22}, // label upload requests
    {0x57, 0x23},
    {0xA1, 0x24},
    {0x58, 0x25},
};
}

LongFrame::LongFrame()
{
    // Only zero bytes and the envelope; unlike build, no check word is stored here.
    std::memset(m_bytes, 0, sizeof m_bytes);
    m_bytes[0] = Envelope;
}

LongFrame::LongFrame(uint16_t subCommand, uint32_t index, const uint8_t *payload, int payloadLength)
{
    build(m_bytes, subCommand, index, payload, payloadLength);
}

LongFrame::LongFrame(const ShortFrame &frame, uint16_t subCommand)
{
    fromShort(m_bytes, frame.data(), subCommand);
}

void LongFrame::build(uint8_t *frame, uint16_t subCommand, uint32_t index,
                      const uint8_t *payload, int payloadLength)
{
    // Clearing first leaves the unused tail of a short payload at zero, and the check word then
    // covers those zeros.
    std::memset(frame, 0, Size);
    frame[0] = Envelope;
    frame[1] = loByte(subCommand);
    frame[2] = hiByte(subCommand);
    frame[3] = loByte(index);
    frame[4] = loByte(index >> 8);
    frame[5] = loByte(index >> 16);
    frame[6] = loByte(index >> 24);
    // A payload longer than 256 bytes is cut to PayloadSize; a null or empty one leaves the
    // payload all zero.
    if (payload && payloadLength > 0)
        std::memcpy(frame + PayloadOffset, payload,
                    payloadLength < PayloadSize ? payloadLength : PayloadSize);
    storeCheckWord(frame, CheckOffset);
}

void LongFrame::fromShort(uint8_t *frame, const uint8_t *shortFrame, uint16_t subCommand)
{
    // The short index is 16 bits in bytes 1 and 2, so once widened its upper two bytes are always
    // zero.
    const uint16_t index = uint16_t(shortFrame[1] | (shortFrame[2] << 8));
    build(frame, subCommand, index, shortFrame + ShortFrame::PayloadOffset, PayloadSize);
}

bool LongFrame::checkWordValid(const uint8_t *frame)
{
    return checkWordMatches(frame, CheckOffset);
}

int LongFrame::subCommandFor(uint8_t command)
{
    // Linear search, first match wins: 0x90 gives 0x1E, and 0x50 is not in the table, so it gives
    // -1.
    for (const CommandPair &p : commandPairs) {
        if (p.command == command)
            return p.subCommand;
    }
    return -1;
}

int LongFrame::commandFor(uint16_t subCommand)
{
    for (const CommandPair &p : commandPairs) {
        if (p.subCommand == subCommand)
            return p.command;
    }
    return -1;
}

uint16_t LongFrame::subCommand() const
{
    return uint16_t(m_bytes[1] | (m_bytes[2] << 8));
}

uint32_t LongFrame::index() const
{
    return uint32_t(m_bytes[3]) | (uint32_t(m_bytes[4]) << 8) | (uint32_t(m_bytes[5]) << 16)
        | (uint32_t(m_bytes[6]) << 24);
}

uint16_t LongFrame::checkWord() const
{
    return uint16_t(m_bytes[CheckOffset] | (m_bytes[CheckOffset + 1] << 8));
}

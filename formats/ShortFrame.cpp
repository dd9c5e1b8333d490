/*
 * Builds, seals and reads the 261-byte scale frame. build clears a buffer, writes the command, the
 * little-endian index and up to 256 payload bytes, then seal stores the check word at byte 259;
 * checkWordValid tests that word on bytes received. Both constructors run the same build over the
 * object's own buffer.
 */
#include "ShortFrame.h"

#include "ByteFunctions.h"

#include <cstring>

ShortFrame::ShortFrame()
{
    std::memset(m_bytes, 0, sizeof m_bytes);
}

ShortFrame::ShortFrame(uint8_t command, uint16_t index, const uint8_t *payload, int payloadLength)
{
    build(m_bytes, command, index, payload, payloadLength);
}

void ShortFrame::build(uint8_t *frame, uint8_t command, uint16_t index,
                       const uint8_t *payload, int payloadLength)
{
    std::memset(frame, 0, Size);
    frame[0] = command;
    frame[1] = loByte(index);
    frame[2] = hiByte(index);
    // A null payload or a length of zero or less leaves all 256 payload bytes zero.
    if (payload && payloadLength > 0)
        std::memcpy(frame + PayloadOffset, payload,
                    payloadLength < PayloadSize ? payloadLength : PayloadSize);
    // Sealing comes last, so the check word covers the final command, index and payload.
    seal(frame);
}

void ShortFrame::seal(uint8_t *frame)
{
    storeCheckWord(frame, CheckOffset);
}

bool ShortFrame::checkWordValid(const uint8_t *frame)
{
    return checkWordMatches(frame, CheckOffset);
}

uint16_t ShortFrame::index() const
{
    return uint16_t(m_bytes[1] | (m_bytes[2] << 8));
}

uint16_t ShortFrame::checkWord() const
{
    return uint16_t(m_bytes[CheckOffset] | (m_bytes[CheckOffset + 1] << 8));
}

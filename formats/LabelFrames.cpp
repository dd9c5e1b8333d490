/*
 * Builds and reads the frames of a label transfer. headerPayload packs a label block into a
 * 256-byte payload, and headerToLabelBlock reads such a payload back, undoing the x advance of
 * fields whose code byte is 2. The frame builders wrap a payload, or none for upload requests, in
 * a short frame or, for protocol 1, a long one. They pick the command by the kind's group.
 * repackRows changes the row width of packed bitmaps.
 */
#include "LabelFrames.h"

#include <cstring>

#include "ByteFunctions.h"
#include "LongFrame.h"
#include "ShortFrame.h"

namespace {
void put16(uint8_t *p, int v)
{
    // Little-endian: the low byte goes first.
    p[0] = loByte(uint32_t(v));
    p[1] = hiByte(v);
}
int get16(const uint8_t *p)
{
    // Reads little-endian and sign-extends through int16_t, so bytes FF FF give -1.
    return int16_t(uint16_t(p[0] | (p[1] << 8)));
}
}

QString LabelFrames::kindName(int kind)
{
    static const char *const names[] = {"D0", "D1", "A0", "A1", "B0", "B1", "C0", "C1", "E0", "E1"};
    // Indexed by kind - FirstKind: kind 6 gives "D0" and kind 15 gives "E1"; a kind outside 6..15
    // gives its number.
    return isLabelKind(kind) ? QString::fromLatin1(names[kind - FirstKind]) : QString::number(kind);
}

int LabelFrames::bitmapPackets(int height)
{
    // Each row is 56 bytes; 1152 rows are 64512 bytes, which 256-byte packets hold in exactly 252.
    return height > 0 ? packetCount(height * RowBytes, PacketSize) : 0;
}

void LabelFrames::headerPayload(const DownLabelComponent &block, uint8_t *payload,
                                const std::function<int(int)> &width)
{
    std::memset(payload, 0, PacketSize);
    // Kinds 14 and 15 are written as 0 and 1, the same numbering labelNumber gives.
    payload[0] = isHighGroup(block.kind) ? uint8_t(block.kind - 14) : block.kind;
    put16(payload + 1, block.width);
    put16(payload + 3, block.height);
    payload[5] = block.printDirection;
    for (int i = 0; i < kPartRecordCount; ++i) {
        const TPart &part = block.parts[i];
        // Each record takes 8 bytes from offset 8; the memset leaves every byte not written here
        // zero.
        uint8_t *e = payload + 8 + 8 * i;
        uint8_t code;
        // Records 2 and 4 pack chars in the high nibble and Black_Print in the low one: chars 3
        // with Black_Print 2 gives 0x32.
        if (i == 1)
            code = loByte(uint32_t(part.Black_Print));
        else if (i == 2 || i == 4)
            code = uint8_t(loByte(uint32_t(part.chars)) * 16 + loByte(uint32_t(part.Black_Print)));
        else
            code = loByte(uint32_t(part.rows));
        int x = part.x;
        // The advance wraps in 16 bits. For records 2 and 4 it applies only when chars is 0 and
        // Black_Print is 2.
        if ((i == 1 || i == 2 || i == 4) && code == 2 && width)
            x = uint16_t(x + width(i));
        e[0] = part.placed ? 1 : 0;
        put16(e + 1, x);
        put16(e + 3, part.y);
        e[5] = loByte(uint32_t(part.font));
        e[6] = loByte(part.flags);
        e[7] = code;
    }
}

int LabelFrames::build(uint8_t *frame, uint8_t command, uint16_t index, const uint8_t *payload, int protocol)
{
    std::memset(frame, 0, FrameBufferSize);
    // Without a payload the frame carries 0 payload bytes, as upload requests do.
    if (protocol == 1) {
        LongFrame::build(frame, uint16_t(LongFrame::subCommandFor(command)), index, payload,
                         payload ? PacketSize : 0);
        return LongFrame::Size;
    }
    ShortFrame::build(frame, command, index, payload, payload ? PacketSize : 0);
    return ShortFrame::Size;
}

int LabelFrames::headerFrame(uint8_t *frame, int kind, const uint8_t *payload, int protocol)
{
    return build(frame, isHighGroup(kind) ? 0x55 : 0x90, uint16_t(labelNumber(kind)), payload, protocol);
}

int LabelFrames::packetFrame(uint8_t *frame, int kind, int packet, const uint8_t *payload, int protocol)
{
    // The low byte is the label number and the high byte is the packet mod 256: kind 7, packet 3
    // gives 0x0301.
    const uint16_t index = uint16_t(loByte(uint32_t(labelNumber(kind))) | ((packet & 0xFF) << 8));
    return build(frame, isHighGroup(kind) ? 0x56 : 0x91, index, payload, protocol);
}

int LabelFrames::uploadRequest(uint8_t *frame, int kind, int packet, int protocol)
{
    const bool high = isHighGroup(kind);
    if (packet < 0)
        return build(frame, high ? 0x57 : 0xA0, uint16_t(labelNumber(kind)), nullptr, protocol);
    const uint16_t index = uint16_t(loByte(uint32_t(labelNumber(kind))) | ((packet & 0xFF) << 8));
    return build(frame, high ? 0x58 : 0xA1, index, nullptr, protocol);
}

const uint8_t *LabelFrames::answerPayload(const uint8_t *answer, int protocol)
{
    return answer + (protocol == 1 ? LongFrame::PayloadOffset : ShortFrame::PayloadOffset);
}

void LabelFrames::headerToLabelBlock(const uint8_t *payload, DownLabelComponent &block,
                                     const std::function<int(int)> &width)
{
    block.width = int16_t(get16(payload + 1));
    block.height = int16_t(get16(payload + 3));
    block.printDirection = payload[5];
    for (int i = 0; i < kPartRecordCount; ++i) {
        const uint8_t *e = payload + 8 + 8 * i;
        TPart &part = block.parts[i];
        part.placed = e[0];
        part.x = int16_t(get16(e + 1));
        part.y = int16_t(get16(e + 3));
        part.font = e[5];
        part.flags = e[6];
        const uint8_t code = e[7];
        if (i == 1) {
            part.Black_Print = code;
        } else if (i == 2 || i == 4) {
            // Codes 0..3 are taken as Black_Print alone, and chars keeps its value. So 0x32 splits
            // into chars 3 and Black_Print 2, but 0x02 leaves chars unchanged.
            if (code > 3) {
                part.Black_Print = code & 0x0F;
                part.chars = code >> 4;
            } else {
                part.Black_Print = code;
            }
        } else {
            part.rows = code;
        }
    }
    // This runs after every record is read, so width sees the whole block; it tests the raw code
    // byte, not the decoded fields.
    if (!width)
        return;
    for (int i : {1, 2, 4}) {
        const uint8_t *e = payload + 8 + 8 * i;
        if (e[7] == 2)
            block.parts[i].x = int16_t(uint16_t(block.parts[i].x - width(i)));
    }
}

QByteArray LabelFrames::repackRows(const QByteArray &source, int srcRowBytes, int rows, int dstRowBytes)
{
    if (rows <= 0 || dstRowBytes <= 0)
        return QByteArray();
    QByteArray out(rows * dstRowBytes, '\0');
    const int n = qMin(srcRowBytes, dstRowBytes);
    for (int r = 0; r < rows && n > 0; ++r) {
        const int from = r * srcRowBytes;
        // Near the source's end a row is copied in part: with 100 source bytes and 56-byte rows,
        // row 1 takes 44 bytes.
        const int take = qBound(0, source.size() - from, n);
        if (take > 0)
            std::memcpy(out.data() + r * dstRowBytes, source.constData() + from, size_t(take));
    }
    return out;
}

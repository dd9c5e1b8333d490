#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

#include "DownLabelComponent.h"

// The frames that carry a label between a program and a scale: the download
// header and packets, the upload requests, and the header answer read back
// into a label block. Kinds 6..13 use one command group, 14 and 15 another.
class LabelFrames
{
public:
    enum {
        RowBytes = 56,         // bitmap bytes per row on the scale (448 dots)
        PacketSize = 256,
        QrPackets = 4,         // the 1024-byte QR block
        MaxRows = 2048,        // what an upload's bitmap area holds
        // The packet number is one byte: the bitmap packets and the QR
        // block's four must stay below 256, so 252 x 256 / 56 rows at most.
        MaxLabelRows = 1152,
        FrameBufferSize = 265, // big enough for either frame variant
        FirstKind = 6,         // D0
        LastKind = 15          // E1
    };

    static bool isLabelKind(int kind) { return kind >= FirstKind && kind <= LastKind; }
    static bool isHighGroup(int kind) { return kind >= 14; }
    static int labelNumber(int kind) { return isHighGroup(kind) ? kind - 14 : kind - FirstKind; }
    // The name the scale's keys give a label kind: D0, D1, A0 ... E1.
    static QString kindName(int kind);
    // Bitmap packets of a label height in dots; 0 when not positive.
    static int bitmapPackets(int height);
    // Frames of a label download: the header, the bitmap packets and the QR block's.
    static int frameCount(int bitmapPackets) { return 1 + bitmapPackets + QrPackets; }

    // The 256-byte header payload of a block. width(n) gives the width in
    // dots of field n (1, 2 or 4) whose code byte is 2: its x is advanced by it.
    static void headerPayload(const DownLabelComponent &block, uint8_t *payload,
                              const std::function<int(int)> &width);

    // Each builder fills frame (FrameBufferSize bytes) and returns the length
    // to hand to the library: 261, or 265 when protocol is 1.
    static int headerFrame(uint8_t *frame, int kind, const uint8_t *payload, int protocol);
    static int packetFrame(uint8_t *frame, int kind, int packet, const uint8_t *payload, int protocol);
    // Upload request for the header (packet < 0) or one packet.
    static int uploadRequest(uint8_t *frame, int kind, int packet, int protocol);
    // Where the 256 payload bytes of an answer frame start.
    static const uint8_t *answerPayload(const uint8_t *answer, int protocol);

    // Reads an upload header payload into block; fields the header does not
    // carry keep their values. With width given, the x of fields 1, 2 and 4
    // whose code byte is 2 is moved back by width(n), undoing the download's
    // advance; width sees the block as read.
    static void headerToLabelBlock(const uint8_t *payload, DownLabelComponent &block,
                                   const std::function<int(int)> &width = {});
    // True when a label of this height fits the packet numbering.
    static bool heightFits(int height) { return height <= MaxLabelRows; }
    // A width in dots padded to whole bytes.
    static int paddedWidth(int width) { return width > 0 ? (width + 7) / 8 * 8 : width; }

    // Rows of srcRowBytes repacked to dstRowBytes: min of both copied, rest zero.
    // Source rows beyond the source's end count as zero.
    static QByteArray repackRows(const QByteArray &source, int srcRowBytes, int rows, int dstRowBytes);

private:
    static int build(uint8_t *frame, uint8_t command, uint16_t index, const uint8_t *payload, int protocol);
};

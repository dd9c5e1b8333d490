/*
 * Sends one 261-byte frame through the library: a protocol-1 scale gets it rebuilt as a LongFrame
 * first, and an answer buffer turns the send into an upload request.
 */
#include "ScaleFrameSend.h"

#include "LinkError.h"
#include "LongFrame.h"
#include "ShortFrame.h"

int sendScaleFrame(const ZqScaleEntries &e, int handle, int protocol, const uint8_t *shortFrame,
                   unsigned char *answer)
{
    uint8_t longFrame[LongFrame::Size];
    const uint8_t *frame = shortFrame;
    int length = ShortFrame::Size;
    // The long copy lives on this stack only for the call; its sub-command comes from the short
    // frame's first byte.
    if (protocol == 1) {
        LongFrame::fromShort(longFrame, shortFrame, uint16_t(LongFrame::subCommandFor(shortFrame[0])));
        frame = longFrame;
        length = LongFrame::Size;
    }
    if (answer)
        return LinkError::call(e.zqscaleUploadData, handle, frame, length, answer);
    return LinkError::call(e.zqscaleDownLoadData, handle, frame, length);
}

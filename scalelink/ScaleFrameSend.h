#pragma once
#include <cstdint>

#include "ScaleLibrary.h"

// Sends a 261-byte ShortFrame as it stands or, to a protocol-1 scale, as the
// matching LongFrame; with an answer buffer as a request (upload).
int sendScaleFrame(const ZqScaleEntries &entries, int handle, int protocol, const uint8_t *shortFrame,
                   unsigned char *answer = nullptr);

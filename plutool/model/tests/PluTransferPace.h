#pragma once
#include "PluEngine.h"

// How long a test waits for what goes over the PLU tool's link, from the
// link's own pace rather than a guess: the frames a transfer takes times the
// longest the engine lets one frame wait for its reply before it gives the
// link up. A transfer that is slow on a loaded machine but sound ends
// within it; one that hangs is cut short by the engine first.
namespace PluTransferPace {

// Frames around the records: the business name, the start and the end.
constexpr int FramesAroundRecords = 4;

// A transfer of the given number of PLU records (a download sends all of
// PluEngine::PluCount).
constexpr int transferMs(int records)
{
    return (records + FramesAroundRecords) * PluEngine::ReplyLimitMs;
}

// Finding the scale again: the engine tries a port for TickLimit ticks,
// sending a link frame every ten; the scale answers within the second such
// round at the latest. Three times that, for the room a loaded machine needs.
constexpr int linkMs()
{
    return 3 * 2 * PluEngine::ReplyLimitMs;
}

} // namespace PluTransferPace

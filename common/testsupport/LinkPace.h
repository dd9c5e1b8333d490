#pragma once
#include <QtGlobal>

// How long a test waits for a job over the scale link, from the link's own
// pace rather than a guess: the calls the job makes (about one a record)
// times the longest the scale library lets one call wait for its answer. A
// job that is slow on a loaded machine but sound ends within it; one that
// hangs is given up by the library first.
namespace LinkPace {

// The library stand-in's limit for one call: ZQSCALE_TIMEOUT_MS, else its
// default of 5,000 ms (ScaleLink::callTimeoutMs).
inline int callLimitMs()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("ZQSCALE_TIMEOUT_MS", &ok);
    return ok && ms > 0 ? ms : 5000;
}

// Calls every job makes around its records: the connect, the question for
// the scale's protocol, the clear or head before the records, and the end.
constexpr int CallsAroundRecords = 4;

// The given number of library calls, each at its limit, twice over: the
// work between calls and the test's own thread get no time of their own on
// a loaded machine.
inline int callsMs(int calls)
{
    return 2 * calls * callLimitMs();
}

// A job of the given number of records, with its link and its end.
inline int jobMs(int records)
{
    return callsMs(records + CallsAroundRecords);
}

// Besides its files and records a full download makes at most this many
// calls: the factory block, the firmware's start, a second link with its
// protocol question, the PLU clear, each label's header and code, the
// parameter blocks, the weight units and the exchange rate.
constexpr int FullDownloadBlockCalls = 20;

// The library stand-in sends a file as a begin, pieces of this many bytes
// and an end, each a call of its own.
constexpr qint64 FileChunkBytes = 1024;

// The calls that send a file of the given size.
inline int fileCalls(qint64 bytes)
{
    return int((bytes + FileChunkBytes - 1) / FileChunkBytes) + 2;
}

} // namespace LinkPace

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

// A job of the given number of records, with its link and its end.
inline int jobMs(int records)
{
    return (records + 2) * callLimitMs();
}

} // namespace LinkPace

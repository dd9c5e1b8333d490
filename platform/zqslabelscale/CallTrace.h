#pragma once
#include <QJsonObject>

// When ZQSCALE_TRACE names a file, one JSON line per library call is
// appended to it: entry, arguments, result and thread.
class CallTrace
{
public:
    static bool enabled();
    static void record(const char *entry, const QJsonObject &args, int result);
};

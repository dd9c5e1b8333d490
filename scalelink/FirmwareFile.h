#pragma once
#include <QString>

// The firmware file a job is about to hand to the library: it is checked
// before the scale is told that an upgrade follows, because the library sends
// whatever the file holds, even nothing.
class FirmwareFile
{
public:
    enum Problem { Fine, Missing, Empty, Unreadable };

    static Problem check(const QString &path);
};

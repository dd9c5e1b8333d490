/*
 * Applies the flag commands as bit operations only to values 0 to 3 and returns every other value
 * unchanged.
 */
#include "KeyFlags.h"

namespace {
bool known(int flags)
{
    return flags >= 0 && flags <= 3;
}
}

int KeyFlags::toggledPrice(int flags)
{
    // 2 becomes 3, 3 becomes 2, and 5 stays 5.
    return known(flags) ? flags ^ 1 : flags;
}

int KeyFlags::withPage2(int flags)
{
    return known(flags) ? flags | 2 : flags;
}

int KeyFlags::withoutPage2(int flags)
{
    return known(flags) ? flags & ~2 : flags;
}

int KeyFlags::fromCheckBox(int flags, bool checked)
{
    if (checked)
        return (flags == 0 || flags == 1) ? flags + 2 : flags;
    return (flags == 2 || flags == 3) ? flags - 2 : flags;
}

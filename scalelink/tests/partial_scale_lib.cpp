// A scale library that exports a single entry, to show how missing ones are handled.
#include "ZqScaleApi.h"

ZQSCALE_API int zqscaleConnect(const char *, int, int *handle)
{
    if (handle)
        *handle = 42;
    return 0;
}

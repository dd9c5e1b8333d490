/*
 * One pointer holds the installed implementation; install() replaces it and installed() reads it.
 */
#include "PluWorkbookFiles.h"

namespace {
PluWorkbookFiles *current = nullptr;
}

PluWorkbookFiles *PluWorkbookFiles::installed()
{
    return current;
}

void PluWorkbookFiles::install(PluWorkbookFiles *files)
{
    current = files;
}

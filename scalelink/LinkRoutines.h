#pragma once
#include "ScaleLibrary.h"

// Routines both link workers share.
namespace LinkRoutines {
// Hands the library the settings file beside the program, when bound.
void loadIniFile(const ZqScaleEntries &entries);
// The frame variant the scale reports under "Protocol" (0 when absent);
// current when the scale type cannot be asked.
int readScaleProtocol(const ZqScaleEntries &entries, int handle, int current);
}

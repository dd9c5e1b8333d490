#pragma once
#include "DownLabelComponent.h"

// Copies a record's placed byte and bytes 2..13 (x .. flags).
void copyPartFields(const TPart &source, TPart &target);

// Copies kind, size, each record's placed byte and bytes 2..13, and bytes
// 502..503; byte 1, the records' reserved byte and Black_Print stay.
void copyLabelBlockFields(const DownLabelComponent *source, DownLabelComponent *target);

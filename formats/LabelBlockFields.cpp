/*
 * Copies the laid-out values of label blocks value by value, leaving every byte it skips as the
 * target had it. copyLabelBlockFields passes each record to copyPartFields and does nothing when
 * either pointer is null.
 */
#include "LabelBlockFields.h"

void copyPartFields(const TPart &source, TPart &target)
{
    target.placed = source.placed;
    target.x = source.x;
    target.y = source.y;
    target.chars = source.chars;
    target.rows = source.rows;
    target.font = source.font;
    target.flags = source.flags;
}

void copyLabelBlockFields(const DownLabelComponent *source, DownLabelComponent *target)
{
    if (!source || !target)
        return;
    target->kind = source->kind;
    target->width = source->width;
    target->height = source->height;
    for (int i = 0; i < kPartRecordCount; ++i)
        copyPartFields(source->parts[i], target->parts[i]);
    target->printDirection = source->printDirection;
    target->reserved2 = source->reserved2;
}

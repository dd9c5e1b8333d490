/*
 * Answers every ScaleFont query from one table of 18 fonts indexed by id. Each accessor checks the
 * id first and returns a neutral value (1, 0, 8 or an empty text) outside 0..17. fontCharWidth
 * instead uses the table only for ids 2 through 17 and gives 8 otherwise.
 */
#include "ScaleFont.h"

namespace {
struct Metrics {
    const char *text;
    int width;
    int height;
    int base;
    double sx;
    double sy;
    int preview;
};

// Rows follow the ids 0..17; the fields in order are list text, width and height in dots, base
// font, horizontal and vertical scale, and preview point size.
const Metrics kFonts[ScaleFont::kCount] = {
    {"CN16x16 EN8x16 Font", 8, 16, 0, 1, 1, 8},
    {"CN12x24 EN8x24 Font", 8, 24, 1, 1, 1, 8},
    {"16x32 Font", 16, 32, 2, 1, 1, 16},
    {"24x72 Number Font", 24, 72, 3, 1, 1, 24},
    {"CN32x16 EN16x16 Font", 16, 16, 0, 2, 1, 8},
    {"CN48x24 EN16x24 Font", 16, 24, 1, 2, 1, 8},
    {"32x32 Font", 32, 32, 2, 2, 1, 16},
    {"CN48x24 EN32x24 Font", 32, 24, 1, 4, 1, 8},
    {"CN32x64 EN16x64 Font", 16, 64, 2, 1, 2, 16},
    {"CN16x48 EN16x48 Font", 16, 48, 1, 2, 2, 8},
    {"32x64 Font", 32, 64, 2, 2, 2, 16},
    {"CN48x96 EN16x96 Font", 16, 96, 2, 1, 3, 16},
    {"CN48x72 EN16x72 Font", 16, 72, 1, 2, 3, 8},
    {"32x96 Font", 32, 96, 2, 2, 3, 16},
    {"CN24x24 EN14x24 Font", 24, 24, 14, 1, 1, 24},
    {"CN48x48 EN48x48 Font", 48, 48, 14, 2, 2, 24},
    {"24x12 Font", 24, 12, 14, 1, 0.5, 24},
    {"64x192 Font", 48, 128, 1, 1.5, 2, 8},
};
}

int ScaleFont::charWidth(int id) { return isValid(id) ? kFonts[id].width : 1; }
int ScaleFont::lineHeight(int id) { return isValid(id) ? kFonts[id].height : 1; }
int ScaleFont::baseFont(int id) { return isValid(id) ? kFonts[id].base : 0; }
double ScaleFont::scaleX(int id) { return isValid(id) ? kFonts[id].sx : 1.0; }
double ScaleFont::scaleY(int id) { return isValid(id) ? kFonts[id].sy : 1.0; }
int ScaleFont::magnification(int id)
{
    // Kept apart from sx because it is not sx rounded: the row with sx 1.5 maps to 1 here.
    static const int kMagnification[kCount] = {1, 1, 1, 1, 2, 2, 2, 4, 1, 2, 2, 1, 2, 2, 1, 2, 1, 1};
    return isValid(id) ? kMagnification[id] : 1;
}
int ScaleFont::previewPointSize(int id) { return isValid(id) ? kFonts[id].preview : 8; }
QString ScaleFont::listText(int id) { return isValid(id) ? QString::fromLatin1(kFonts[id].text) : QString(); }

int fontCharWidth(int id)
{
    return id >= 2 && id <= 17 ? kFonts[id].width : 8;
}

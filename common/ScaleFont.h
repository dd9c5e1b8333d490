#pragma once
#include <QString>

// The 18 fonts of the scale (ids 0..17): character width and line height in
// dots, magnification of a base font, and the point size of the editor's preview.
class ScaleFont
{
public:
    static constexpr int kCount = 18;

    static bool isValid(int id) { return id >= 0 && id < kCount; }
    // Width and line height in dots; an id outside 0..17 counts 1.
    static int charWidth(int id);
    static int lineHeight(int id);
    static int baseFont(int id);
    // Magnification; 1 outside 0..17.
    static double scaleX(int id);
    static double scaleY(int id);
    // The whole-number magnification the scale applies to a turned price
    // field; 1 outside 0..17.
    static int magnification(int id);
    static int previewPointSize(int id);
    // The font list's entry ("CN16x16 EN8x16 Font", ...); empty outside 0..17.
    static QString listText(int id);
};

// Width in dots of one character of scale font `id`: W for ids 2..17, 8 otherwise.
int fontCharWidth(int id);

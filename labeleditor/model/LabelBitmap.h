#pragma once
#include <QByteArray>
#include <QImage>

// Limits and conversions of the label's packed 1-bit pictures.
class LabelBitmap
{
public:
    // The largest label the scale frames carry: rows of 56 bytes, and at most
    // 252 bitmap packets of 256 bytes beside the QR block's four.
    static constexpr int kMaxWidthDots = 448;
    static constexpr int kMaxHeightDots = 1152;

    static bool sizeFits(int widthDots, int heightDots);
    // An owned 8-bit alpha picture (255 = opaque black) from packed rows.
    static QImage alphaImage(const QByteArray &packed, int widthDots, int heightDots);
};

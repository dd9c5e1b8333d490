#pragma once
#include <QString>
#include <QtGlobal>

// The sizes of label the scale prints, in dots (8 a millimetre) and in whole
// millimetres, as every reader and writer of a label checks them.
class LabelSize
{
public:
    // The largest label the scale frames carry: rows of 56 bytes, and at most
    // 252 bitmap packets of 256 bytes beside the QR block's four.
    static constexpr int kMaxWidthDots = 448;
    static constexpr int kMaxHeightDots = 1152;
    static constexpr int kDotsPerMm = 8;

    // In 64 bits, so a size read from a file cannot wrap past the limits.
    static bool fits(qint64 widthDots, qint64 heightDots);
    // A size in whole millimetres, compared before it is multiplied.
    static bool fitsMm(qint64 widthMm, qint64 heightMm);
    // Why a size that does not fit is refused, in dots or in millimetres.
    static QString refused(qint64 widthDots, qint64 heightDots);
    static QString refusedMm(qint64 widthMm, qint64 heightMm);
};

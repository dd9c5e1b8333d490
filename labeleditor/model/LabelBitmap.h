#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

// Limits and conversions of the label's packed 1-bit pictures.
class LabelBitmap
{
public:
    // The largest label the scale frames carry: rows of 56 bytes, and at most
    // 252 bitmap packets of 256 bytes beside the QR block's four.
    static constexpr int kMaxWidthDots = 448;
    static constexpr int kMaxHeightDots = 1152;

    // In 64 bits, so a size read from a file cannot wrap past the limits.
    static bool sizeFits(qint64 widthDots, qint64 heightDots);
    // A size in whole millimetres (8 dots each), compared before it is multiplied.
    static bool sizeFitsMm(qint64 widthMm, qint64 heightMm);
    // Why a size that does not fit is refused, in dots or in millimetres.
    static QString sizeRefused(qint64 widthDots, qint64 heightDots);
    static QString sizeRefusedMm(qint64 widthMm, qint64 heightMm);
    // An owned 8-bit alpha picture (255 = opaque black) from packed rows.
    static QImage alphaImage(const QByteArray &packed, int widthDots, int heightDots);
};

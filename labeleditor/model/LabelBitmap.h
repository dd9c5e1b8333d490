#pragma once
#include <QByteArray>
#include <QImage>

#include "LabelSize.h"

// The label's packed 1-bit pictures as the editor shows them.
class LabelBitmap
{
public:
    // An owned 8-bit alpha picture (255 = opaque black) from packed rows;
    // rows the bytes do not reach are white. Null for a size that does not fit.
    static QImage alphaImage(const QByteArray &packed, int widthDots, int heightDots);
};

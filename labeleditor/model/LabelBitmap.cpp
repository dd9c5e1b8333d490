/*
 * Expands a packed one-bit bitmap into an 8-bit alpha image through a table, built once, that
 * gives each byte value its eight alpha bytes of 255 or 0.
 */
#include "LabelBitmap.h"

#include <array>
#include <cstring>

namespace {
// The eight alpha bytes of each packed byte, MSB the leftmost dot.
const std::array<std::array<uint8_t, 8>, 256> &expanded()
{
    static const std::array<std::array<uint8_t, 8>, 256> table = [] {
        std::array<std::array<uint8_t, 8>, 256> t {};
        for (int b = 0; b < 256; ++b)
            for (int bit = 0; bit < 8; ++bit)
                t[b][bit] = (b & (0x80 >> bit)) ? 255 : 0;
        return t;
    }();
    return table;
}
}

QImage LabelBitmap::alphaImage(const QByteArray &packed, int widthDots, int heightDots)
{
    if (!LabelSize::fits(widthDots, heightDots) || widthDots == 0 || heightDots == 0)
        return QImage();
    const int bytesPerRow = widthDots / 8;
    const auto &table = expanded();
    QImage image(widthDots, heightDots, QImage::Format_Alpha8);
    const auto *source = reinterpret_cast<const uint8_t *>(packed.constData());
    for (int y = 0; y < heightDots; ++y) {
        uint8_t *line = image.scanLine(y);
        const qint64 rowStart = qint64(y) * bytesPerRow;
        // Bytes per row are clipped to what packed holds: with 2 bytes a row and 3 given, row 1
        // gets one byte and later rows none; the gap is zero-filled, so missing dots read as
        // transparent.
        const int present = int(qBound<qint64>(0, packed.size() - rowStart, bytesPerRow));
        for (int x = 0; x < present; ++x)
            std::memcpy(line + 8 * x, table[source[rowStart + x]].data(), 8);
        std::memset(line + 8 * present, 0, size_t(bytesPerRow - present) * 8);
    }
    return image;
}

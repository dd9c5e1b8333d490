#include "LabelBitmap.h"

#include <cstring>
#include <vector>

#include "LabelRecords.h"

bool LabelBitmap::sizeFits(int widthDots, int heightDots)
{
    return widthDots >= 0 && heightDots >= 0 && widthDots % 8 == 0 && widthDots <= kMaxWidthDots
        && heightDots <= kMaxHeightDots;
}

QImage LabelBitmap::alphaImage(const QByteArray &packed, int widthDots, int heightDots)
{
    if (!sizeFits(widthDots, heightDots) || widthDots == 0 || heightDots == 0)
        return QImage();
    const int bytesPerRow = widthDots / 8;
    QByteArray rows = packed.left(bytesPerRow * heightDots);
    rows.append(QByteArray(bytesPerRow * heightDots - rows.size(), '\0'));
    std::vector<uint8_t> dots(size_t(widthDots) * heightDots);
    unpackMonoBitmap(dots.data(), reinterpret_cast<const uint8_t *>(rows.constData()), bytesPerRow, heightDots);
    QImage image(widthDots, heightDots, QImage::Format_Alpha8);
    for (int y = 0; y < heightDots; ++y)
        std::memcpy(image.scanLine(y), dots.data() + size_t(y) * widthDots, widthDots);
    return image;
}

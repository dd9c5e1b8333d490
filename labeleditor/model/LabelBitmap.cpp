#include "LabelBitmap.h"

#include <QCoreApplication>
#include <cstring>
#include <vector>

#include "LabelRecords.h"

bool LabelBitmap::sizeFits(qint64 widthDots, qint64 heightDots)
{
    return widthDots >= 0 && heightDots >= 0 && widthDots % 8 == 0 && widthDots <= kMaxWidthDots
        && heightDots <= kMaxHeightDots;
}

bool LabelBitmap::sizeFitsMm(qint64 widthMm, qint64 heightMm)
{
    return widthMm >= 0 && heightMm >= 0 && widthMm <= kMaxWidthDots / 8 && heightMm <= kMaxHeightDots / 8;
}

QString LabelBitmap::sizeRefused(qint64 widthDots, qint64 heightDots)
{
    return QCoreApplication::translate("LabelBitmap",
        "its label of %1 x %2 dots is not one a scale prints (a width of whole bytes, at most %3 x %4 dots)")
        .arg(widthDots)
        .arg(heightDots)
        .arg(kMaxWidthDots)
        .arg(kMaxHeightDots);
}

QString LabelBitmap::sizeRefusedMm(qint64 widthMm, qint64 heightMm)
{
    return QCoreApplication::translate("LabelBitmap", "its label of %1 x %2 mm is not one a scale prints (at most %3 x %4 mm)")
        .arg(widthMm)
        .arg(heightMm)
        .arg(kMaxWidthDots / 8)
        .arg(kMaxHeightDots / 8);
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

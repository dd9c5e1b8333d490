/*
 * Checks a label size against the scale's printable limits, in dots or in whole millimetres, and
 * words the refusal from the same limits, so the check and its message always agree.
 */
#include "LabelSize.h"

#include <QCoreApplication>

bool LabelSize::fits(qint64 widthDots, qint64 heightDots)
{
    // Each row must be whole bytes of 8 dots: 440 x 100 fits, 444 x 100 does not (444 % 8 is 4),
    // and no negative size fits.
    return widthDots >= 0 && heightDots >= 0 && widthDots % 8 == 0 && widthDots <= kMaxWidthDots
        && heightDots <= kMaxHeightDots;
}

bool LabelSize::fitsMm(qint64 widthMm, qint64 heightMm)
{
    return widthMm >= 0 && heightMm >= 0 && widthMm <= kMaxWidthDots / kDotsPerMm
        && heightMm <= kMaxHeightDots / kDotsPerMm;
}

QString LabelSize::refused(qint64 widthDots, qint64 heightDots)
{
    return QCoreApplication::translate("LabelBitmap",
        "its label of %1 x %2 dots is not one a scale prints (a width of whole bytes, at most %3 x %4 dots)")
        .arg(widthDots)
        .arg(heightDots)
        .arg(kMaxWidthDots)
        .arg(kMaxHeightDots);
}

QString LabelSize::refusedMm(qint64 widthMm, qint64 heightMm)
{
    return QCoreApplication::translate("LabelBitmap", "its label of %1 x %2 mm is not one a scale prints (at most %3 x %4 mm)")
        .arg(widthMm)
        .arg(heightMm)
        .arg(kMaxWidthDots / kDotsPerMm)
        .arg(kMaxHeightDots / kDotsPerMm);
}

#pragma once
#include <QString>
#include <QtGlobal>

#include "LabelSize.h"
#include "XmlDepthGuard.h"

// How much a label file may hold, so both the editor's and the manager's
// readers refuse a file no label can fill before they hold it whole. The
// largest label is 448 x 1152 dots (56 x 144 mm).
class LabelFileLimits
{
public:
    // The older label block of binary files, the longest a file may hold.
    static constexpr int kOldBlockSize = 967;
    // The binary form at its longest: magic and header length, the older
    // block, the descriptor bytes, the bitmap and the QR block.
    static constexpr qint64 MaxBinaryBytes = 4 + kOldBlockSize + 8
        + qint64(LabelSize::kMaxWidthDots) * LabelSize::kMaxHeightDots / 8 + 1024;
    // The XML form: the label's own picture, base map and blocks take under
    // 200 KB; the rest is room for pictures placed on the label.
    static constexpr qint64 MaxXmlBytes = 32 * 1024 * 1024;
    // One drawn item for every square millimetre of the largest label, and
    // the elements around them.
    static constexpr int MaxXmlNodes = (LabelSize::kMaxWidthDots / 8) * (LabelSize::kMaxHeightDots / 8) + 128;
    // The editor writes at most 16 attributes on an element.
    static constexpr int MaxXmlAttributes = 64;

    // Largest picture a label file may carry, in dots a side.
    static constexpr int MaxPictureSide = 16384;
    // The pictures placed on a label (pictures and lifted blocks) together:
    // 64 times the largest label, some 128 MB decoded. A file of a few
    // megabytes could otherwise name pictures of many gigabytes.
    static constexpr qint64 MaxPlacedDots = qint64(64) * LabelSize::kMaxWidthDots * LabelSize::kMaxHeightDots;
    // Every picture of a label file together: the placed ones and the
    // label's own two (its picture and its base map, at most the largest
    // label each). Counted from the headers before anything is decoded.
    static constexpr qint64 MaxPictureDots
        = MaxPlacedDots + qint64(2) * LabelSize::kMaxWidthDots * LabelSize::kMaxHeightDots;

    static XmlDepthGuard::Limits xmlLimits();
    // Why an XML label file is refused when the check gives TooLarge.
    static QString tooManyNodes();
    // Why a label file is refused whose pictures hold more than MaxPictureDots.
    static QString tooManyPictureDots();
    // The bytes of an XML label before the DOM parser sees them, which
    // recurses per element level and holds every element and attribute at
    // many times its size in the file: their size, then depth, elements and
    // attributes. A TooLarge verdict gives its reason in *why.
    static XmlDepthGuard::Verdict checkXml(const QByteArray &bytes, QString *why = nullptr);
};

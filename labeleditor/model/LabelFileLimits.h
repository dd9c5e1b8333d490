#pragma once
#include <QString>
#include <QtGlobal>

#include "BinaryLabelFile.h"
#include "LabelBitmap.h"
#include "XmlDepthGuard.h"

// How much a label file may hold, so both the editor's and the manager's
// readers refuse a file no label can fill before they hold it whole. The
// largest label is 448 x 1152 dots (56 x 144 mm).
class LabelFileLimits
{
public:
    // The binary form at its longest: magic and header length, the older
    // block, the descriptor bytes, the bitmap and the QR block.
    static constexpr qint64 MaxBinaryBytes = 4 + BinaryLabelFile::kOldBlockSize + 8
        + qint64(LabelBitmap::kMaxWidthDots) * LabelBitmap::kMaxHeightDots / 8 + 1024;
    // The XML form: the label's own picture, base map and blocks take under
    // 200 KB; the rest is room for pictures placed on the label.
    static constexpr qint64 MaxXmlBytes = 32 * 1024 * 1024;
    // One drawn item for every square millimetre of the largest label, and
    // the elements around them.
    static constexpr int MaxXmlNodes = (LabelBitmap::kMaxWidthDots / 8) * (LabelBitmap::kMaxHeightDots / 8) + 128;
    // The editor writes at most 16 attributes on an element.
    static constexpr int MaxXmlAttributes = 64;

    static XmlDepthGuard::Limits xmlLimits();
    // Why an XML label file is refused when the check gives TooLarge.
    static QString tooManyNodes();
    // The bytes of an XML label before the DOM parser sees them, which
    // recurses per element level and holds every element and attribute at
    // many times its size in the file: their size, then depth, elements and
    // attributes. A TooLarge verdict gives its reason in *why.
    static XmlDepthGuard::Verdict checkXml(const QByteArray &bytes, QString *why = nullptr);
};

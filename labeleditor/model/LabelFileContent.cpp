/*
 * Builds the result of reading a label file and the text shown for it. The factory functions turn
 * a decoded label, or a reason for refusing one, into a status and a fault, and message() turns
 * that pair back into what the user reads. fromDecoded is the path for a good read: it copies the
 * records and unpacks the packed picture. checkRanges may afterwards demote an Ok content to
 * OutOfRange, discarding everything it carried.
 */
#include "LabelFileContent.h"

#include <QCoreApplication>

#include "LabelBitmap.h"
#include "LabelBlockCheck.h"

QString LabelFileContent::message() const
{
    switch (status) {
    case LoadFailed:
        // A LoadFailed without a reason falls back to a generic translated text; otherwise the
        // reader's own reason is shown unwrapped.
        return fault.isEmpty() ? QCoreApplication::translate("MainWindow", "Load file failed") : fault;
    case Unresolved:
        // The reason says which: empty, cut short, not a label, a size no scale prints.
        return fault.isEmpty() ? QCoreApplication::translate("MainWindow", "The file could not be resolved")
                               : QCoreApplication::translate("MainWindow", "The file could not be resolved: %1")
                                     .arg(fault);
    case OutOfRange:
    case TooLarge:
        // These two are shown by their fault text alone, without a lead-in.
        return fault;
    default:
        // Ok and Ignored show nothing.
        return QString();
    }
}

bool LabelFileContent::checkRanges()
{
    const LabelBlockCheck::Fault found = LabelBlockCheck::check(block);
    if (found.ok())
        return true;
    // A refused label hands nothing over.
    *this = LabelFileContent();
    // After the reset, block, qr, picture and both has-flags are back at their defaults, so only
    // status and fault describe the content.
    status = OutOfRange;
    fault = found.message();
    return false;
}

LabelFileContent LabelFileContent::refused(const QString &reason)
{
    LabelFileContent content;
    content.status = TooLarge;
    content.fault = reason;
    return content;
}

LabelFileContent LabelFileContent::unresolved(const QString &reason)
{
    LabelFileContent content;
    content.status = Unresolved;
    content.fault = reason;
    return content;
}

LabelFileContent LabelFileContent::fromDecoded(const DecodedLabel &label)
{
    LabelFileContent content;
    switch (label.status) {
    case DecodedLabel::Ok:
        break;
    case DecodedLabel::OutOfRange:
        content.status = OutOfRange;
        content.fault = label.fault;
        return content;
    case DecodedLabel::TooLarge:
        return refused(label.fault);
    default:
        return unresolved(label.fault);
    }
    // Only an Ok decode reaches here; every other status returned above.
    content.status = Ok;
    content.block = label.block;
    content.qr = label.qr;
    content.hasPicture = true;
    content.picture = LabelBitmap::alphaImage(label.picture, label.widthDots(), label.heightDots());
    // Only labels read from XML set hasLabel and a size; other labels leave widthMm and heightMm
    // at 0.
    if (label.xml) {
        content.hasLabel = true;
        // Integer division drops any fraction of a millimetre.
        content.widthMm = label.widthDots() / LabelSize::kDotsPerMm;
        content.heightMm = label.heightDots() / LabelSize::kDotsPerMm;
    }
    return content;
}

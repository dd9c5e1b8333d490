/*
 * Builds the limits and refusal reasons that LabelFileLimits declares, and checks the bytes of an
 * XML label against them: first their length, then a depth guard walk that uses the node and
 * attribute bounds from xmlLimits.
 */
#include "LabelFileLimits.h"

#include <QCoreApplication>

#include "BoundedFile.h"

XmlDepthGuard::Limits LabelFileLimits::xmlLimits()
{
    XmlDepthGuard::Limits limits;
    limits.maxNodes = MaxXmlNodes;
    limits.maxAttributes = MaxXmlAttributes;
    return limits;
}

QString LabelFileLimits::tooManyNodes()
{
    return QCoreApplication::translate("LabelFileLimits",
        "it holds more than any label can (at most %1 elements of %2 attributes)")
        .arg(MaxXmlNodes)
        .arg(MaxXmlAttributes);
}

QString LabelFileLimits::tooManyPictureDots()
{
    return QCoreApplication::translate("XmlLabelFile", "its pictures hold more than %1 dots").arg(MaxPictureDots);
}

XmlDepthGuard::Verdict LabelFileLimits::checkXml(const QByteArray &bytes, QString *why)
{
    // The length is checked first, so a file that is too long is refused without the depth guard
    // walking its bytes.
    if (bytes.size() > MaxXmlBytes) {
        if (why)
            *why = BoundedFile::tooManyBytes(MaxXmlBytes);
        return XmlDepthGuard::TooLarge;
    }
    const XmlDepthGuard::Verdict verdict = XmlDepthGuard::check(bytes, xmlLimits());
    // Only a TooLarge verdict fills *why; any other verdict is returned with *why left as it was.
    if (verdict == XmlDepthGuard::TooLarge && why)
        *why = tooManyNodes();
    return verdict;
}

/*
 * Turns the header's XML node and attribute limits into the guard's limits structure, and into the
 * translated reason shown when a file exceeds them.
 */
#include "LabelFileLimits.h"

#include <QCoreApplication>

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

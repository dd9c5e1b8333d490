#include "LabelFileContent.h"

#include <QCoreApplication>

#include "LabelBlockCheck.h"

QString LabelFileContent::message() const
{
    switch (status) {
    case LoadFailed:
        return QCoreApplication::translate("MainWindow", "Load file failed");
    case Unresolved:
        return QCoreApplication::translate("MainWindow", "The file could not be resolved");
    case OutOfRange:
    case TooLarge:
        return fault;
    default:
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

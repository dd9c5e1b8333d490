#include "LabelFileContent.h"

#include <QCoreApplication>

#include "LabelBlockCheck.h"

QString LabelFileContent::message() const
{
    switch (status) {
    case LoadFailed:
        return fault.isEmpty() ? QCoreApplication::translate("MainWindow", "Load file failed") : fault;
    case Unresolved:
        // The reason says which: empty, cut short, not a label, a size no scale prints.
        return fault.isEmpty() ? QCoreApplication::translate("MainWindow", "The file could not be resolved")
                               : QCoreApplication::translate("MainWindow", "The file could not be resolved: %1")
                                     .arg(fault);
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

LabelFileContent LabelFileContent::unresolved(const QString &reason)
{
    LabelFileContent content;
    content.status = Unresolved;
    content.fault = reason;
    return content;
}

QString LabelFileContent::emptyFile()
{
    return QCoreApplication::translate("LabelFileContent", "the file is empty");
}

QString LabelFileContent::cutShort(qint64 bytes, qint64 needed)
{
    return QCoreApplication::translate("LabelFileContent", "it is cut short: %1 bytes, where its label needs %2")
        .arg(bytes)
        .arg(needed);
}

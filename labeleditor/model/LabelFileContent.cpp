#include "LabelFileContent.h"

#include <QCoreApplication>

QString LabelFileContent::message() const
{
    switch (status) {
    case LoadFailed:
        return QCoreApplication::translate("MainWindow", "Load file failed");
    case Unresolved:
        return QCoreApplication::translate("MainWindow", "The file could not be resolved");
    default:
        return QString();
    }
}

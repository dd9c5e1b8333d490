#pragma once
// What every benchmark that builds a window does around its application:
// the offscreen platform unless another is named, and every prompt answered,
// so no run waits on a modal loop.
#include <QByteArray>
#include <QMessageBox>
#include <QString>

#include "Prompt.h"

namespace OffscreenBench {

// Before the application is made.
inline void useOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

inline void answerPrompts()
{
    Prompt::setMessageHandler([](Prompt::Kind, const QString &, const QString &, QMessageBox::StandardButtons) {
        return QMessageBox::Ok;
    });
}

} // namespace OffscreenBench

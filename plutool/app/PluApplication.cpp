/*
 * The notify override wraps event delivery in a try block. An exception escaping a handler is
 * shown in a critical prompt and the event counts as unhandled.
 */
#include "PluApplication.h"
#include "Prompt.h"

#include <exception>

PluApplication::PluApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool PluApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        Prompt::critical(nullptr, QStringLiteral("LQZ515"), QString::fromUtf8(e.what()));
    } catch (...) {
        Prompt::critical(nullptr, QStringLiteral("LQZ515"), translate("PluApplication", "An unexpected error occurred."));
    }
    return false;
}

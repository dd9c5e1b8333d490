/*
 * Reads the computer's clock through Qt and sets it with the POSIX clock_settime call, turning a
 * refusal into a translated message for the user.
 */
#include "PluClock.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <ctime>

QDateTime PluSystemClock::now() const
{
    return QDateTime::currentDateTime();
}

bool PluSystemClock::setLocalDateTime(const QDateTime &when, QString *error)
{
    timespec ts{};
    // Only whole seconds are set: tv_nsec stays zero, so the milliseconds of when are dropped.
    ts.tv_sec = time_t(when.toSecsSinceEpoch());
    if (clock_settime(CLOCK_REALTIME, &ts) == 0)
        return true;
    if (error) {
        if (errno == EPERM)
            *error = QCoreApplication::translate("PluClock",
                "The computer's clock was not set: this program lacks the right to change it.");
        else
            *error = QCoreApplication::translate("PluClock", "The computer's clock was not set: %1")
                         .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    return false;
}

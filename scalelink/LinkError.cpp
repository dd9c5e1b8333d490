/*
 * Turns a library result into the reason the user reads, and sorts failed results into those that
 * certainly left the scale unchanged and those after which it may have changed.
 */
#include "LinkError.h"

#include <cstring>

#include "ZqScaleApi.h"

QString LinkError::reason(int result)
{
    // Results at or below ZQSCALE_SYSTEM_ERROR carry a system error number as an offset; for
    // example, ZQSCALE_SYSTEM_ERROR - 2 yields the text of strerror(2).
    if (result <= ZQSCALE_SYSTEM_ERROR)
        return QString::fromLocal8Bit(std::strerror(ZQSCALE_SYSTEM_ERROR - result));
    switch (result) {
    case ZqScaleFailed:
        return tr("the scale refused it");
    case ZqScaleTimeout:
        return tr("the scale did not answer in time");
    case ZqScaleBreak:
        return tr("the transfer was broken off");
    case ZqScaleBadHandle:
        return tr("the link was not open");
    case ZqScaleIoError:
        return tr("the link failed");
    case ZqScaleBadArgument:
        return tr("the scale library was given what it cannot send");
    case ZqScaleProtocol:
        return tr("the scale's answer was garbled");
    case ZqScaleBadFrame:
        return tr("the scale rejected the frame");
    case ZqScaleNoFile:
        return tr("a file could not be read or written");
    case ZqScaleTooLarge:
        return tr("it is larger than a scale takes");
    case ZqScaleClosed:
        return tr("the scale closed the link");
    case ZqScaleRefused:
        return tr("the scale refused the connection");
    case ZqScaleLinkDown:
        return tr("the link was already lost");
    case Unbound:
        return tr("the scale library lacks this function");
    default:
        // An unlisted negative result still gets its number; zero or positive is no failure, so
        // the empty text makes withReason return the text alone.
        return result < 0 ? tr("error %1").arg(result) : QString();
    }
}

QString LinkError::withReason(const QString &text, int result)
{
    const QString why = reason(result);
    return why.isEmpty() ? text : tr("%1: %2").arg(text, why);
}

// Timeout, Break, IoError, Protocol, Closed, system errors and unknown results all fall to false,
// because an answer may have been lost after the scale acted.
bool LinkError::changedNothing(int result)
{
    switch (result) {
    case ZqScaleFailed:
    case ZqScaleBadFrame:
    case ZqScaleRefused:
    // Refused by the library before anything was sent.
    case ZqScaleLinkDown:
    case ZqScaleBadArgument:
    case ZqScaleBadHandle:
    case ZqScaleNoFile:
    case ZqScaleTooLarge:
    case Unbound:
        return true;
    default:
        return false;
    }
}

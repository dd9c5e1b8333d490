#pragma once
#include <QCoreApplication>
#include <QString>

// What a failed call of the scale library means: the reason the user is
// told, and whether the call may still have changed the scale.
class LinkError
{
    Q_DECLARE_TR_FUNCTIONS(LinkError)
public:
    // A call not made because the library lacks its entry; no library result.
    static constexpr int Unbound = -100;

    // The reason: the system's own text for a failure it reported, the
    // scale's for one it answered; empty for a result that is no failure.
    static QString reason(int result);
    // "text: reason", or text alone when there is no reason to give.
    static QString withReason(const QString &text, int result);
    // True when the call certainly left the scale as it was: the scale
    // answered it with a refusal, or the library did not send it. False
    // when no answer came (the link failed, timed out or was broken off):
    // what the call carried may have reached the scale.
    static bool changedNothing(int result);

    // Calls a library entry; an unbound entry is a failed call (Unbound),
    // never a call.
    template <typename F, typename... Args>
    static int call(F entry, Args... args)
    {
        return entry ? entry(args...) : Unbound;
    }
};

#pragma once
#include <QDateTime>
#include <QString>

// The computer's clock as the date/time dialog reads and sets it. Tests use
// a fake so the machine's clock is never touched.
class PluClock
{
public:
    virtual ~PluClock() = default;
    virtual QDateTime now() const = 0;
    // Sets the local clock. False with a message for the user when refused.
    virtual bool setLocalDateTime(const QDateTime &when, QString *error) = 0;
};

// The real clock: the system call that sets the time.
class PluSystemClock : public PluClock
{
public:
    QDateTime now() const override;
    bool setLocalDateTime(const QDateTime &when, QString *error) override;
};

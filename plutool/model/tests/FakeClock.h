#pragma once
#include "PluClock.h"

// A clock for tests: its time is what the test or the dialog set.
class FakeClock : public PluClock
{
public:
    QDateTime current = QDateTime(QDate(2026, 12, 31), QTime(14, 5, 9));
    QList<QDateTime> setCalls;
    bool refuse = false;

    QDateTime now() const override { return current; }
    bool setLocalDateTime(const QDateTime &when, QString *error) override
    {
        setCalls << when;
        if (refuse) {
            *error = QStringLiteral("refused");
            return false;
        }
        current = when;
        return true;
    }
};

#pragma once
#include <QMutex>
#include <QObject>
#include <QStringList>

#include "ZQCommucationProcess.h"

// Step reports, status texts and the end of one worker run, in order, as
// "step r s", "status flag text" and "finish"; recorded on the worker thread.
struct StepReports
{
    QMutex mutex;
    QStringList lines;
    void attach(ZQCommucationProcess &w)
    {
        QObject::connect(&w, &ZQCommucationProcess::updateStatus, &w,
            [this](bool flag, const QString &t) { add(QStringLiteral("status %1 %2").arg(flag).arg(t)); },
            Qt::DirectConnection);
        QObject::connect(&w, &ZQCommucationProcess::updateStatusResult, &w,
            [this](int r, int s) { add(QStringLiteral("step %1 %2").arg(r).arg(s)); }, Qt::DirectConnection);
        QObject::connect(&w, &ZQCommucationProcess::updateFinish, &w, [this] { add(QStringLiteral("finish")); },
            Qt::DirectConnection);
    }
    void add(const QString &l)
    {
        QMutexLocker lock(&mutex);
        lines << l;
    }
};

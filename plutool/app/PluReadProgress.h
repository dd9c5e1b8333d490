#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <memory>

class QProgressDialog;
class QWidget;

// Keeps the window alive while a workbook is read: the reader calls step()
// now and then, and every few milliseconds the window's events are served.
// After half a second a progress box comes up; it blocks the window, so user
// input waits until then, and its Cancel stops the read.
class PluReadProgress
{
    Q_DECLARE_TR_FUNCTIONS(PluReadProgress)

public:
    // label: what the box says; "Opening <fileName>..." when empty.
    PluReadProgress(QWidget *window, const QString &fileName, const QString &label = QString());
    ~PluReadProgress();

    // permille: how much is read. False once the read was cancelled.
    bool step(int permille);
    bool cancelled() const { return m_cancelled; }
    // The read is over: the progress box goes.
    void close();
    QProgressDialog *dialog() const { return m_dialog.get(); }

    static constexpr int ShowAfterMs = 500;

private:
    std::unique_ptr<QProgressDialog> m_dialog;
    QElapsedTimer m_clock;
    qint64 m_servedAt = 0;
    bool m_cancelled = false;
};

#include "PluReadProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace {
// The longest the window waits for its events while a read runs.
const qint64 kServeEveryMs = 10;
}

PluReadProgress::PluReadProgress(QWidget *window, const QString &fileName, const QString &label)
    : m_dialog(std::make_unique<QProgressDialog>(
        label.isEmpty() ? tr("Opening %1...").arg(fileName) : label, tr("Cancel"), 0, 1000, window))
{
    m_dialog->setObjectName(QStringLiteral("openProgress"));
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setMinimumDuration(ShowAfterMs);
    m_dialog->setAutoReset(false);
    m_dialog->setAutoClose(false);
    m_dialog->setValue(0);
    // Escape that reaches the box itself (not its shortcut) rejects it: that
    // hid it while the read went on, unseen and holding the window's input.
    // Every way out stops the read.
    QObject::connect(m_dialog.get(), &QDialog::rejected, m_dialog.get(), &QProgressDialog::cancel);
    m_clock.start();
}

PluReadProgress::~PluReadProgress() = default;

void PluReadProgress::close()
{
    m_dialog.reset();
}

bool PluReadProgress::step(int permille)
{
    if (m_cancelled)
        return false;
    if (!m_dialog)
        return true;
    if (m_clock.elapsed() - m_servedAt < kServeEveryMs)
        return true;
    m_dialog->setValue(qBound(1, permille, 1000));
    // Until the box blocks the window, a click could start another command
    // on it: input waits.
    QCoreApplication::processEvents(m_dialog->isVisible() ? QEventLoop::AllEvents
                                                          : QEventLoop::ExcludeUserInputEvents);
    m_servedAt = m_clock.elapsed();
    m_cancelled = m_dialog->wasCanceled();
    return !m_cancelled;
}

/*
 * Shows the progress of a font-making job that runs on the dialog's own worker thread, and closes
 * the window once that job has ended. exec starts the worker unless a thread is still running,
 * then starts a one-second timer and runs the dialog modally. onCreateFontProcess puts a file name
 * and package counts into the labels and the progress bar. onUpdateFinish records whether the
 * worker has finished, and the timer's slot closes the window on its first tick after that.
 * Whether a new job starts depends only on the worker thread's state, so a dialog reopened during
 * a job only watches it.
 */
#include "ZQCreateFontDialog.h"
#include "LabelRoom.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "StepType.h"

namespace {
// Gives the label an object name so it can be found by name; the layout it is added to takes it as
// a child.
QLabel *label(const char *name, const QString &text)
{
    auto *l = new QLabel(text);
    l->setObjectName(QLatin1String(name));
    return l;
}

// Places a title and its value side by side in a group box; the value gets stretch 1, so it takes
// all the spare width.
QGroupBox *row(const char *name, QLabel *title, QLabel *info)
{
    auto *box = new QGroupBox;
    box->setObjectName(QLatin1String(name));
    auto *layout = new QHBoxLayout(box);
    layout->addWidget(title);
    layout->addWidget(info, 1);
    return box;
}
}

ZQCreateFontDialog::ZQCreateFontDialog(QWidget *parent)
    : QDialog(parent)
{
    buildForm();
    // Replacing the flags leaves only the close button in the title bar.
    setWindowFlags(Qt::WindowCloseButtonHint);
    // Only the minimum is fixed here; the maximum comes from each report's package total.
    m_progressBar->setMinimum(0);
    m_curPackInfo->setText(QStringLiteral("0"));
    m_totalPackInfo->setText(QStringLiteral("0"));
    setWindowTitle(tr("Create Font"));
    // The timer polls once a second rather than closing on the finish signal itself. The window
    // closes on the first tick after m_finished turns true, so at most about a second after the
    // job's end.
    m_finishTimer = new QTimer(this);
    m_finishTimer->setInterval(1000);
    connect(m_finishTimer, &QTimer::timeout, this, &ZQCreateFontDialog::CreateFinishTimer);
    connect(&m_fontWorker, &ZQCommucationProcess::updateFinish, this, &ZQCreateFontDialog::onUpdateFinish);
}

ZQCreateFontDialog::~ZQCreateFontDialog()
{
    // The timer is stopped first so no tick can close the window during teardown. The thread is
    // then asked to quit and waited for, before the worker member is destroyed with the dialog.
    m_finishTimer->stop();
    m_fontWorker.quit();
    m_fontWorker.wait();
    m_fontWorker.terminate();
}

void ZQCreateFontDialog::buildForm()
{
    setObjectName(QStringLiteral("ZQCreateFontDialog"));
    resize(424, 215);
    QFont f = font();
    f.setPointSize(12);
    setFont(f);
    auto *outer = new QVBoxLayout(this);
    auto *frame = new QGroupBox;
    frame->setObjectName(QStringLiteral("groupBox"));
    auto *column = new QVBoxLayout(frame);
    QLabel *status = label("statusLabel", tr("Status:"));
    QFont bold = status->font();
    bold.setBold(true);
    status->setFont(bold);
    m_statusInfo = label("statusInfo", QStringLiteral("TextLabel"));
    m_curPackInfo = label("curPackInfo", QString());
    m_totalPackInfo = label("totalPackInfo", QString());
    column->addWidget(row("groupBox_2", status, m_statusInfo));
    column->addWidget(row("groupBox_3", label("curPackLabel", tr("Current package:")), m_curPackInfo));
    column->addWidget(row("groupBox_4", label("totalPackLabel", tr("Total package:")), m_totalPackInfo));
    m_progressBar = new QProgressBar;
    m_progressBar->setObjectName(QStringLiteral("comProgressBar"));
    m_progressBar->setTextVisible(false);
    column->addWidget(m_progressBar);
    outer->addWidget(frame);
    // A font's file name may be long: the status line shows it whole.
    LabelRoom::keepWhole(m_statusInfo);
}

int ZQCreateFontDialog::exec()
{
    // A job still running from an earlier, closed dialog is not started
    // again: its end closes this run as well.
    if (m_fontWorker.isRunning() && m_fontWorker.isFinished())
        m_fontWorker.wait(); // only the thread's last steps remain
    if (!m_fontWorker.isRunning()) {
        // The worker gets an empty host, port text "0", 1 and the font-creation step; resetFlags
        // clears what an earlier run left before the thread starts.
        m_fontWorker.setParam(QString(), QStringLiteral("0"), 1, StepFontCreation);
        m_fontWorker.resetFlags();
        m_fontWorker.start();
    }
    // Cleared before the modal loop, so a true value left from an earlier run cannot close this
    // run on its first tick.
    m_finished = false;
    m_finishTimer->start();
    return QDialog::exec();
}

void ZQCreateFontDialog::onCreateFontProcess(const QString &fileName, int curPackage, int totalPackage)
{
    m_statusInfo->setText(QStringLiteral("Make ") + fileName);
    // The maximum is set before the value because QProgressBar ignores a value outside its range.
    // For example, package 5 of 10 arriving while the maximum is still 0 would otherwise not show.
    m_progressBar->setMaximum(totalPackage);
    m_progressBar->setValue(curPackage);
    m_curPackInfo->setText(QString::number(curPackage));
    m_totalPackInfo->setText(QString::number(totalPackage));
}

void ZQCreateFontDialog::onUpdateFinish()
{
    // The end of an earlier run, delivered after a new one began, is stale.
    m_finished = m_fontWorker.isFinished();
}

void ZQCreateFontDialog::CreateFinishTimer()
{
    if (!m_finished)
        return;
    m_finishTimer->stop();
    close();
}

/*
 * Drives the transfer dialog from the signals of a ZQCommucationProcess thread that it creates,
 * owns and deletes. The constructor fills the form, lets the caller's prepare hook set up the
 * worker, connects the package and status signals, then starts the thread. SetStatus and
 * stepResult record the first failure, and updateFinish either accepts or shows that failure
 * through showFailure. reject and the destructor both go through stopWorker, which breaks the
 * transfer and waits for the thread.
 */
#include "UploadDownDlg.h"

#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "AppGlobals.h"
#include "MainWindow.h"
#include "Prompt.h"
#include "ScaleLibrary.h"
#include "StepType.h"
#include "ZQCommucationProcess.h"
#include "ZQtestconnectionDialog.h"

// Any job type not listed falls back to the generic download title.
QString UploadDownDlg::titleForJob(int jobType)
{
    switch (jobType) {
    case StepPluUpload: return tr("Upload PLU");
    case StepPluUpdate: return tr("Update PLU");
    case StepPluDownload: return tr("Download PLU");
    case StepDepartmentDownload: return tr("Download Department info");
    case StepDepartmentUpload: return tr("Upload Department info");
    case StepNutritionElementsDownload: return tr("Download Nutrition Element");
    case StepPluModelUpload: return tr("Upload PLU Model Info");
    case StepAdvertising: return tr("Download Ad Infomation");
    case StepParamsUp: return tr("Upload Scale Config Infomation");
    case StepParamsDown: return tr("Download Scale Config Infomation");
    case StepVendorPasswords: return tr("Download  Vender Password");
    default: return tr("Download Data");
    }
}

UploadDownDlg::UploadDownDlg(const QString &address, const QString &portOrBaud, int commType, int jobType,
    QWidget *parent, const Prepare &prepare)
    : QDialog(parent)
    , m_jobType(jobType)
{
    m_ui.setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    m_ui.comProgressBar->setMinimum(0);
    m_ui.comProgressBar->setValue(0);
    m_ui.statusInfo->setText(tr("Connect"));
    m_ui.curPackInfo->setText(QStringLiteral("0"));
    m_ui.totalPackInfo->setText(QStringLiteral("0"));
    m_hasError = false;
    setWindowTitle(titleForJob(jobType));

    // Made without a parent, so the dialog deletes it itself in the destructor.
    m_worker = new ZQCommucationProcess;
    m_worker->setParam(address, portOrBaud, commType, jobType);
    m_worker->resetFlags();
    // prepare runs before start, so whatever it sets is in place before the thread begins.
    if (prepare)
        prepare(*m_worker);

    // Package counts also come from the main window when there is one, and both sources drive the
    // same bar and labels.
    if (appMainWindow) {
        connect(appMainWindow, &MainWindow::updateTotalPackage, this, &UploadDownDlg::ProcessMaxValue);
        connect(appMainWindow, &MainWindow::updateCurPackage, this, &UploadDownDlg::ProcessSetCurStep);
    }
    connect(m_worker, &ZQCommucationProcess::updateTotalPackage, this, &UploadDownDlg::ProcessMaxValue);
    connect(m_worker, &ZQCommucationProcess::updateCurPackage, this, &UploadDownDlg::ProcessSetCurStep);
    connect(m_worker, &ZQCommucationProcess::updateStatus, this, &UploadDownDlg::SetStatus);
    connect(m_worker, &ZQCommucationProcess::updateFinish, this, &UploadDownDlg::updateFinish);
    connect(m_worker, &ZQCommucationProcess::updateStatusResult, this, &UploadDownDlg::stepResult);
    m_worker->start(QThread::InheritPriority);
}

UploadDownDlg::~UploadDownDlg()
{
    if (m_worker) {
        stopWorker();
        m_worker->terminate();
        delete m_worker;
        m_worker = nullptr;
    }
}

void UploadDownDlg::ProcessMaxValue(int maxVal)
{
    m_ui.comProgressBar->setMaximum(maxVal);
    m_ui.totalPackInfo->setText(QString::number(maxVal));
}

void UploadDownDlg::ProcessSetCurStep(int val)
{
    // Example: a maximum of 40 followed by a step of 10 shows the bar a quarter full and the
    // labels 10 and 40.
    m_ui.comProgressBar->setValue(val);
    m_ui.curPackInfo->setText(QString::number(val));
}

void UploadDownDlg::SetStatus(bool isError, const QString &tmpStr)
{
    // An error enables only OK. A later text without an error turns the state back and enables
    // only Cancel.
    if (isError) {
        m_hasError = true;
        // The worker's text says why; a step's name alone only stands in.
        if (m_errorText.isEmpty() || m_errorIsStepName)
            m_errorText = tmpStr;
        m_errorIsStepName = false;
        m_ui.statusInfo->setStyleSheet(QStringLiteral("color:red"));
        m_ui.okBtn->setEnabled(true);
        m_ui.cancelBtn->setEnabled(false);
    } else {
        m_ui.statusInfo->setStyleSheet(QString());
        m_ui.okBtn->setEnabled(false);
        m_ui.cancelBtn->setEnabled(true);
    }
    m_ui.statusInfo->setText(tmpStr);
}

void UploadDownDlg::stepResult(int result, int stepType)
{
    // Only StepFailed counts; any other result leaves the state as it is.
    if (result != StepFailed)
        return;
    m_hasError = true;
    // The step's name is kept only when no text was recorded yet, and it is marked so that a
    // worker text can still replace it.
    if (m_errorText.isEmpty()) {
        m_errorText = ZQtestconnectionDialog::failText(stepType).trimmed();
        m_errorIsStepName = true;
    }
    showFailure();
}

void UploadDownDlg::showFailure()
{
    // Later texts of the same run may have cleared the red state; the end
    // of a failed job always shows the failure and can be closed with OK.
    m_statusIcon = QStringLiteral("./Images/cancel.bmp");
    m_ui.okBtn->setIcon(QIcon(m_statusIcon));
    m_ui.statusInfo->setStyleSheet(QStringLiteral("color:red"));
    // scaleChanges tells what the job left on the scale. An empty sentence adds nothing below the
    // error.
    const QString changes = m_worker->scaleChanges().sentence();
    m_ui.statusInfo->setText(changes.isEmpty() ? m_errorText : m_errorText + QLatin1Char('\n') + changes);
    m_ui.okBtn->setEnabled(true);
    m_ui.cancelBtn->setEnabled(false);
}

void UploadDownDlg::updateFinish()
{
    if (!m_hasError) {
        accept();
        return;
    }
    showFailure();
}

void UploadDownDlg::on_okBtn_clicked()
{
    // For a visible dialog, close goes through reject, so the worker is stopped there just as it
    // is for Cancel.
    close();
}

void UploadDownDlg::on_cancelBtn_clicked()
{
    reject();
}

bool UploadDownDlg::stopWorker()
{
    if (!m_worker || !m_worker->isRunning())
        return false;
    // The break ends the running call at once, so the wait is short.
    ScaleLibrary::breakTransfer();
    m_worker->quit();
    m_worker->wait();
    return true;
}

void UploadDownDlg::reject()
{
    // What the job changed is known once it has ended.
    const bool running = stopWorker();
    // The dialog closes first, so the warning that follows stands alone with no parent.
    QDialog::reject();
    // Changes are read only when a running transfer was broken. A worker that had already ended
    // reports none here.
    const QString changes = running ? m_worker->scaleChanges().sentence() : QString();
    if (!changes.isEmpty()) {
        // The job's name comes from the main window when there is one, otherwise from the title
        // that titleForJob gave the dialog.
        const QString job = appMainWindow ? appMainWindow->jobName(m_jobType) : windowTitle();
        Prompt::warning(nullptr, tr("Warning"), tr("\"%1\" was cancelled. %2").arg(job, changes));
    }
}

/*
 * Runs one transfer on a ZQCommucationProcess worker thread and mirrors its signals in the
 * dialog's labels, progress bar and buttons. The constructor configures the worker, connects its
 * total, step, status and finish signals to ProcessMaxValue, ProcessSetCurStep, SetStatus and
 * updateFinish, and then starts it. reject and the destructor both go through breakRun, so a
 * running worker has ended before its counters are read for the cancel message or before it is
 * deleted. m_closed and m_failed are shared between reject and the status and finish slots to
 * decide whether a late finish is taken over and whether a cancel warning is shown.
 */
#include "EditorUploadDownDlg.h"

#include <QDebug>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "EditorLinkWorker.h"
#include "LabelRecords.h"
#include "MainWindow.h"
#include "MonoBitmap.h"
#include "Prompt.h"
#include "TransferDialogForm.h"

namespace editor {

UploadDownDlg::UploadDownDlg(const QString &address, const QString &portOrBaud, int commType, int mode,
                             const QString &fontFamily, bool regenerate, QWidget *parent)
    : QDialog(parent)
    , m_mode(mode)
{
    // buildForm must come first because it sets the label, bar and button pointers that the next
    // lines and every slot write to.
    buildForm();
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    comProgressBar->setMinimum(0);
    comProgressBar->setValue(0);
    curPackInfo->setText(QStringLiteral("0"));
    totalPackInfo->setText(QStringLiteral("0"));
    // Any mode other than 0 gets the download title.
    setWindowTitle(mode != 0 ? tr("Download Label") : tr("Upload Label"));

    if (theMainWindow)
        connect(theMainWindow, &MainWindow::CreateFontProcess, this, &UploadDownDlg::onCreateFontProcess);

    // The worker has no parent; the destructor deletes it after waiting for its thread.
    m_worker = new ZQCommucationProcess;
    m_worker->setParam(address, portOrBaud, commType, mode);
    m_worker->setFontInfo(fontFamily, regenerate);
    // Without a main window the worker reports font progress itself.
    connect(m_worker, &ZQCommucationProcess::fontProgress, this, &UploadDownDlg::onCreateFontProcess);
    connect(m_worker, &ZQCommucationProcess::updateTotalPackage, this, &UploadDownDlg::ProcessMaxValue);
    connect(m_worker, &ZQCommucationProcess::updateCurPackage, this, &UploadDownDlg::ProcessSetCurStep);
    connect(m_worker, &ZQCommucationProcess::updateStatus, this, &UploadDownDlg::SetStatus);
    connect(m_worker, &ZQCommucationProcess::updateFinish, this, &UploadDownDlg::updateFinish);
    // Only the two label modes hand the worker label data; the font download gets only the font
    // family and regenerate flag set above.
    if (mode == ZQCommucationProcess::UploadLabel || mode == ZQCommucationProcess::DownloadLabel) {
        // The worker gets copies; the label data stay on this thread.
        QByteArray baseMap;
        if (mode == ZQCommucationProcess::DownloadLabel && theMainWindow)
            baseMap = MonoBitmap::toMonoBitmap(theMainWindow->renderBaseMap());
        m_worker->setLabel(theLabelBlock, theQrBlock, baseMap);
    }
    // The worker is started after every connection is made, so none of its first signals can pass
    // unseen.
    m_worker->start();
}

UploadDownDlg::~UploadDownDlg()
{
    // breakRun ends a running transfer first; quit and wait then stop the thread's event loop, so
    // delete never meets a running thread.
    breakRun();
    m_worker->quit();
    m_worker->wait();
    delete m_worker;
}

bool UploadDownDlg::breakRun()
{
    if (!m_worker->isRunning())
        return false;
    // A do-while loop is used, so at least one library break is sent even if the run ends within
    // the first 20 ms wait.
    m_worker->cancel();
    // A break given while the worker was still making its link misses it:
    // break again until the run has ended, each break ends a call at once.
    do
        ScaleLibrary::breakTransfer();
    while (!m_worker->wait(20));
    return true;
}

QString UploadDownDlg::cancelledText() const
{
    switch (m_mode) {
    case ZQCommucationProcess::UploadLabel:
        return tr("The label upload was cancelled: the label being edited is unchanged.");
    case ZQCommucationProcess::DownloadFont: {
        // The scale takes a font file when its last part has come.
        const int parts = m_worker->fontParts();
        if (parts > 0 && m_worker->fontPartsSent() >= parts)
            return tr("The font download was cancelled after its last part was sent: the scale may have taken "
                      "the font.");
        if (m_worker->fontPartsSent() > 0)
            return tr("The font download was cancelled: the font did not reach the scale (%1 of %2 parts were "
                      "sent).").arg(m_worker->fontPartsSent()).arg(parts);
        return tr("The font download was cancelled: the font did not reach the scale.");
    }
    default: {
        // Any mode other than upload and font download, such as the label download, reports what
        // the worker recorded as changed on the scale.
        const QString changes = m_worker->scaleChanges().sentence();
        if (changes.isEmpty())
            return tr("The label download was cancelled: nothing of it reached the scale.");
        return tr("The label download was cancelled. %1").arg(changes);
    }
    }
}

void UploadDownDlg::buildForm()
{
    TransferDialogForm form;
    form.setupUi(this);
    QFont f = font();
    f.setPointSize(13);
    setFont(f);
    QFont bold = form.statusLabel->font();
    bold.setBold(true);
    form.statusLabel->setFont(bold);
    form.statusInfo->setText(QStringLiteral("TextLabel"));
    form.curPackInfo->setText(QStringLiteral("TextLabel"));
    form.totalPackInfo->setText(tr("Total package:"));
    // The placeholder texts and the value 24 are replaced by the constructor, which zeroes the bar
    // and the two counts.
    form.comProgressBar->setValue(24);
    statusInfo = form.statusInfo;
    curPackInfo = form.curPackInfo;
    totalPackInfo = form.totalPackInfo;
    comProgressBar = form.comProgressBar;
    okBtn = form.okBtn;
    cancelBtn = form.cancelBtn;
}

void UploadDownDlg::onCreateFontProcess(const QString &fileName, int curPackage, int totalPackage)
{
    // Package 0 starts a new font file: the file name becomes the status, and its total becomes
    // the bar's maximum before the step is shown.
    if (curPackage == 0) {
        SetStatus(false, fileName);
        ProcessMaxValue(totalPackage);
    }
    ProcessSetCurStep(curPackage);
}

void UploadDownDlg::ProcessMaxValue(int maxVal)
{
    comProgressBar->setMaximum(maxVal);
    m_maximum = maxVal;
    totalPackInfo->setText(QString::number(maxVal));
}

void UploadDownDlg::ProcessSetCurStep(int val)
{
    // Until a total arrives m_maximum is 0, so step 0 is shown and every later step is dropped.
    if (val > m_maximum)
        return;
    comProgressBar->setValue(val);
    curPackInfo->setText(QString::number(val));
}

void UploadDownDlg::SetStatus(bool isError, const QString &tmpStr)
{
    // m_failed is sticky: a later non-error status does not clear it. An error enables OK and
    // disables Cancel, so the user leaves by OK.
    m_failed = m_failed || isError;
    statusInfo->setStyleSheet(isError ? QStringLiteral("color:red") : QString());
    okBtn->setEnabled(isError);
    cancelBtn->setEnabled(!isError);
    statusInfo->setText(tmpStr);
}

void UploadDownDlg::updateFinish()
{
    // After the user has closed the dialog, a finish that arrives afterwards neither takes over
    // the upload nor accepts again.
    if (m_closed)
        return;
    if (m_mode == ZQCommucationProcess::UploadLabel && m_worker->takeOverUpload()) {
        if (theMainWindow)
            theMainWindow->rebuildFromUpload();
        else
            qDebug() << "Get MW NULL";
    }
    accept();
}

void UploadDownDlg::on_okBtn_clicked()
{
    // close() on a visible QDialog goes through its close event, which calls reject.
    close();
}

void UploadDownDlg::on_cancelBtn_clicked()
{
    reject();
}

void UploadDownDlg::reject()
{
    // m_closed is set before the break, so an updateFinish that is delivered while or after the
    // run is broken is ignored.
    m_closed = true;
    const bool broken = breakRun();
    QDialog::reject();
    // OK on a failure shown while the worker still closes the link cancels
    // nothing: the failure was said already.
    if (broken && !m_worker->isFinished() && !m_failed)
        Prompt::warning(nullptr, tr("Warning"), cancelledText());
}

}

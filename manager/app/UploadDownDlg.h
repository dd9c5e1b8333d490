#pragma once
#include <QDialog>
#include <QString>
#include <functional>

#include "TransferDialogForm.h"

class ZQCommucationProcess;

// Runs one job on one scale in a link worker of its own and shows its
// status, package counts and progress. A job that ends without an error
// closes the dialog accepted; after an error text or a failed step the
// first failure stays shown in red with what the job left on the scale,
// with OK enabled, until the user presses OK (rejected); Cancel breaks the
// transfer (rejected) and says what the scale got, when it got anything.
class UploadDownDlg : public QDialog
{
    Q_OBJECT
public:
    // Hands the worker what it must carry before it starts (GUI thread).
    using Prepare = std::function<void(ZQCommucationProcess &worker)>;

    UploadDownDlg(const QString &address, const QString &portOrBaud, int commType, int jobType,
        QWidget *parent = nullptr, const Prepare &prepare = Prepare());
    ~UploadDownDlg() override;

    ZQCommucationProcess *worker() const { return m_worker; }
    int jobType() const { return m_jobType; }
    bool hasError() const { return m_hasError; }
    // The icon file shown for the outcome; empty while no step failed.
    QString statusIcon() const { return m_statusIcon; }

    static QString titleForJob(int jobType);

public slots:
    void ProcessMaxValue(int maxVal);
    void ProcessSetCurStep(int val);
    void SetStatus(bool isError, const QString &tmpStr);
    void updateFinish();
    // A failed step fails the job, even when no error text came with it.
    void stepResult(int result, int stepType);
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();
    // Every way the dialog closes (Cancel, Escape, the close button) breaks a
    // running transfer first, so the window never waits on a silent scale.
    void reject() override;

private:
    TransferDialogForm m_ui;

    ZQCommucationProcess *m_worker = nullptr;
    int m_jobType = 0;
    bool m_hasError = false;
    // The first failure, shown again when the job has ended.
    QString m_errorText;
    bool m_errorIsStepName = false;
    QString m_statusIcon;

    void showFailure();
    // Breaks a running transfer and waits for the worker to end; false when
    // it was not running.
    bool stopWorker();
};

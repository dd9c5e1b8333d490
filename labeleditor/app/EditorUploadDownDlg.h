#pragma once
#include <QDialog>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;

namespace editor {

class ZQCommucationProcess;

// The editor's transfer dialog: starts one link worker for one transfer
// (upload, label download or custom font) and shows its progress until the
// transfer finishes (accepted), the user closes it after an error, or cancels.
class UploadDownDlg : public QDialog
{
    Q_OBJECT
public:
    UploadDownDlg(const QString &address, const QString &portOrBaud, int commType, int mode,
                  const QString &fontFamily, bool regenerate, QWidget *parent = nullptr);
    ~UploadDownDlg() override;

    ZQCommucationProcess *worker() const { return m_worker; }
    int maximum() const { return m_maximum; }

public slots:
    void onCreateFontProcess(const QString &fileName, int curPackage, int totalPackage);
    void serialReadyReadSlot() {}
    void netReadyReadSlot() {}
    void netDisconnected() {}
    void ProcessMaxValue(int maxVal);
    void ProcessSetCurStep(int val);
    void SetStatus(bool isError, const QString &tmpStr);
    void updateFinish();
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();
    // Every way the dialog closes (Cancel, Escape, the close button, the
    // window manager) breaks a running transfer at once and says what it
    // left undone.
    void reject() override;

private:
    void buildForm();
    // Breaks a running transfer and waits for its end; true when one ran.
    bool breakRun();
    QString cancelledText() const;

    ZQCommucationProcess *m_worker = nullptr;
    // No total yet: every step is above it and ignored.
    int m_maximum = 0;
    int m_mode = 0;
    // Closed by the user: a late finish of the run is not taken over.
    bool m_closed = false;
    // The run has failed and said so: what is left of it is closing the link.
    bool m_failed = false;
    QLabel *statusInfo = nullptr;
    QLabel *curPackInfo = nullptr;
    QLabel *totalPackInfo = nullptr;
    QProgressBar *comProgressBar = nullptr;
    QPushButton *okBtn = nullptr;
    QPushButton *cancelBtn = nullptr;
};

}

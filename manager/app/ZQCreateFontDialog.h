#pragma once
#include <QDialog>
#include <QTimer>

#include "ZQCommucationProcess.h"

class QLabel;
class QProgressBar;

// Runs job 34 (making the scale font files) on a worker of its own and shows
// its progress; closes itself within a second of the job's end.
class ZQCreateFontDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ZQCreateFontDialog(QWidget *parent = nullptr);
    ~ZQCreateFontDialog() override;

    // True while a font job runs, also after the window was closed early.
    bool isBusy() const { return m_fontWorker.isRunning(); }
    ZQCommucationProcess &worker() { return m_fontWorker; }

public slots:
    // Starts job 34 and runs the dialog modally. While a job started earlier
    // still runs, shows its progress instead of starting another.
    int exec() override;
    void onCreateFontProcess(const QString &fileName, int curPackage, int totalPackage);
    void onUpdateFinish();
    void CreateFinishTimer();

private:
    void buildForm();

    QLabel *m_statusInfo = nullptr;
    QLabel *m_curPackInfo = nullptr;
    QLabel *m_totalPackInfo = nullptr;
    QProgressBar *m_progressBar = nullptr;
    ZQCommucationProcess m_fontWorker;
    QTimer *m_finishTimer = nullptr;
    bool m_finished = false;
};

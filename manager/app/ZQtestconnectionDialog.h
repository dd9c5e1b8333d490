#pragma once
#include <QDialog>
#include <QMap>
#include <QString>
#include <QTimer>

#include "LinkReportRelay.h"
#include "ScaleFileReadAhead.h"
#include "ZQCommucationProcess.h"

class QGridLayout;
class QTableWidget;
class QTextBrowser;
class QToolButton;
class ScaleListModel;

// The batch runner "Transfer Status": runs one job on every checked scale of
// the main window's scale table, one scale after the other, with a status
// icon per scale and a log built from the worker's step reports.
//
// Callers: setJobType, setCommType, (setFirmwareFile for job 13), start, show.
// Every way the window closes (Cancel, Escape, the close button, the window
// manager) ends a running batch at once and names the scales left without
// the job, and what each scale the job changed now holds; hiding the window
// brings the main window back. A scale that failed says so too: the log
// gives every error text with its reason, and the log and its row's status
// tell what the job left on the scale.
class ZQtestconnectionDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ZQtestconnectionDialog(QWidget *parent = nullptr);
    ~ZQtestconnectionDialog() override;

    // Link parameters of a scale address: a serial link (kind 0) when the
    // address names one, its port before and its baud rate after the "/";
    // otherwise TCP/IP (kind 1) with the whole address as host.
    struct Link {
        QString host;
        QString portText;
        int kind = 1;
    };
    static Link splitAddress(const QString &address);

    // Log texts of a step's start and end; empty when the step has none.
    static QString startText(int stepType);
    static QString endText(int stepType);
    // Log text of a failed step, naming the step.
    static QString failText(int stepType);

    // Enough for every line of a batch over all 98 scales, the longest job
    // included; older lines go first.
    static constexpr int LogLineLimit = 10000;

    void setJobType(int job) { jobCode = job; }
    int jobType() const { return jobCode; }
    void setCommType(int type) { commType = type; }
    void setFirmwareFile(const QString &path) { firmwareFile = path; }
    // False, starting nothing, while a batch runs: one batch at a time.
    bool start();
    // True while rows are left to serve or the worker still runs.
    bool isBatchActive() const;
    // A line for the log of the next or running batch (a scheduled job that waits).
    void note(const QString &line);

    ZQCommucationProcess &linkWorker() { return worker; }
    // The worker's reports (and the main window's progress) on their way to this window.
    LinkReportRelay *reportRelay() { return &reports; }
    // The icon file shown in the status column of a row; empty without one.
    QString statusIcon(int row) const;
    // What a failed or broken job left on the row's scale (the status's tip).
    QString statusNote(int row) const;
    QString logPlainText() const;
    int nextRowValue() const { return nextRow; }

    // The sales database could not be opened while a record arrived: said
    // once per scale in the log.
    void reportStoreError(const QString &detail);
    // The database took a record's insert badly: said once per scale too.
    void reportInsertError(const QString &detail);

signals:
    void showMainWindow();
    void hideMainWindow();

public slots:
    void slotCountMessageTimer();
    void onUpdateStatusResult(int result, int stepType);
    void onChangeStatusPictureTimer();
    void on_toolButton_clicked();
    // An error text of the worker goes into the log.
    void onUpdateStatus(bool flag, const QString &msgStr);
    // Progress as the relay hands it over: one line for both values.
    void onUpdatePackages(int curPack, int totalPack);

    // Cancel: breaks the running job, closes the window and names the
    // scales the batch did not serve.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Loads the row's files for the job into the main window. False when one
    // of them cannot be sent as it is: the row is then marked failed, the log
    // names each such file and why, and the scale is passed over.
    bool prepareRow(int row);
    static QString fileKind(int column);
    // The complete path of the row's file in column, or empty (logged as a
    // problem of the row) when it cannot be read.
    QString rowFilePath(int row, int column);
    void logFileProblem(int row, int column, const QString &why);
    void fileProblem(int row, int column, const QString &why);
    bool loadPlu(int row, int column);
    void loadCompanions(int row);
    bool loadHotkeys(int row);
    // The hotkey table from the row's PLU records and the key overrides.
    void hotkeysFromPlu(int row);
    void loadLabel(int row, int which);
    // Logs why the firmware cannot be sent; nothing when problem is empty.
    void refuseFirmware(const QString &problem);
    // The first row at or after row that the batch serves (checked, with an
    // address); the row count when none is left.
    int servedRowFrom(int row) const;
    // Has the main window read the files of the next row served from row on
    // ahead of its turn, while the link serves this one.
    void readAheadFrom(int row);
    QList<ScaleFileReadAhead::File> filesToReadAhead(int row) const;
    // The message (".MSG") or advertising (".Info") file beside a PLU file.
    static QString companionFile(const QString &pluPath, const QString &extension);
    void logOnce(bool &reported, QString line, const QString &detail);
    void setRowStatus(int result, int row);
    void setIcon(int row, const QString &file);
    // The log only grows at its end: text is appended, and the one
    // progress line of a running step is replaced in place.
    void appendLog(const QString &text);
    void dropProgressLine();
    void scrollToEnd();
    void showProgress();
    // The worker thread has ended or the next scale's files are in: the
    // last reports are shown and the next scale starts at once.
    void stepWhenIdle();
    // Log line of a failed sales upload: how many records were stored.
    QString salesUploadReport() const;
    // What the job left on the row's scale, said on its status and kept for
    // the message of a cancel; empty for a job that sends nothing.
    QString noteChanges(int row);
    // Scales the run changed without finishing the job, and those it did not
    // reach, one line each.
    struct LeftScales {
        QStringList changed;
        QStringList untouched;
    };
    // Breaks a running transfer and waits for the worker's end.
    void stopWorker();
    // Stops the batch and its worker, takes the worker's last reports and
    // clears the log; returns the scales left without the job.
    LeftScales endRun();
    QString scaleText(int row) const;

    ZQCommucationProcess worker;
    LinkReportRelay reports;
    ScaleListModel *scaleModel = nullptr;
    QTimer stepTimer;
    QTimer animationTimer;
    int jobCode = 0;
    int commType = 1;
    QString firmwareFile;
    int nextRow = 0;
    bool readyForNext = true;
    int totalPackages = 0;
    int currentPackage = 0;
    // The log ends with a progress line of this many characters.
    bool progressLineShown = false;
    int progressLineLength = 0;
    bool inStep = false;
    // Set by the preparation of the row being served: a file of it cannot
    // be sent (nothing is), or a chosen label has no file (the rest is).
    bool rowRefused = false;
    bool rowShortfall = false;
    bool storeErrorReported = false;
    bool insertErrorReported = false;
    // Rows of this run the job changed and did not finish, with what they hold.
    QMap<int, QString> changedRows;

    QGridLayout *gridLayout = nullptr;
    QToolButton *toolButton = nullptr;
    QTableWidget *tableWidget = nullptr;
    QTextBrowser *textBrowser = nullptr;
};

#pragma once
#include <QDialog>
#include <QString>
#include <QTimer>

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

    static constexpr int LogLineLimit = 300;

    void setJobType(int job) { jobCode = job; }
    int jobType() const { return jobCode; }
    void setCommType(int type) { commType = type; }
    void setFirmwareFile(const QString &path) { firmwareFile = path; }
    void start();
    bool isBatchActive() const;

    ZQCommucationProcess &linkWorker() { return worker; }
    // The icon file shown in the status column of a row; empty without one.
    QString statusIcon(int row) const;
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
    void onUpdateTotalPackage(int totalPack);
    void onUpdateCurPackage(int curPack);
    void onChangeStatusPictureTimer();
    void on_toolButton_clicked();
    void onUpdateStatus(bool flag, const QString &msgStr);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Loads the row's files for the job into the main window; false passes the row over.
    bool prepareRow(int row);
    bool fileMissing(const QString &name) const;
    void warnMissingFile();
    void reportFileError();
    void logOnce(bool &reported, QString line, const QString &detail);
    void setRowStatus(int result, int row);
    void setIcon(int row, const QString &file);
    void showLog();
    void showProgress();
    // Log lines of a failed sales upload: why, and how many records were stored.
    QString salesUploadReport() const;
    void stopWorker();

    ZQCommucationProcess worker;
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
    QString logText;
    bool progressBaseTaken = false;
    bool inStep = false;
    bool storeErrorReported = false;
    bool insertErrorReported = false;

    QGridLayout *gridLayout = nullptr;
    QToolButton *toolButton = nullptr;
    QTableWidget *tableWidget = nullptr;
    QTextBrowser *textBrowser = nullptr;
};

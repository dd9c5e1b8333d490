#pragma once
#include <QDateTime>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QList>
#include <QMainWindow>
#include <QModelIndex>
#include <QMutex>
#include <QSqlDatabase>
#include <QStandardItem>
#include <QStringList>
#include <QTimer>
#include <QVector>
#include <functional>

#include "AppGlobals.h"
#include "DeptSetRecord.h"
#include "DownLabelComponent.h"
#include "FileVersion.h"
#include "QRCodeBlock.h"
#include "ReadOnlyDelegate.h"
#include "SaleRecord.h"
#include "LinkHost.h"
#include "ScaleFileReadAhead.h"
#include "ScaleListFile.h"
#include "TPLU.h"
#include "ZQCommucationProcess.h"

class MainWindowForm;
struct LabelPayload;
class SalesIndexBuilder;
class ScaleListModel;
class ZQCreateFontDialog;
class ZQtestconnectionDialog;

// The manager's main window: the scale table with its scale-list file, the
// work directory's file list, the menus, and the per-scale payload that the
// batch runner loads and the link worker reads.
class MainWindow : public QMainWindow, public LinkHost
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Progress reported by library callbacks on a worker thread.
    void emitTotalPackage(int total) override { emit updateTotalPackage(total); }
    void emitCurPackage(int cur) override { emit updateCurPackage(cur); }
    void emitCreateFontProcess(const QString &fileName, int cur, int total) override
    {
        emit CreateFontProcess(fileName, cur, total);
    }

    QString workDir() const override { return appWorkDir; }
    // The program's settings store and the values the jobs read from it.
    SettingsStore *settings() const override;
    int exchangeRate() const override;
    bool labelWeightUnit() const override;
    // Group Version of the program's settings, for the About box.
    static QString aboutText(const QString &key, const QString &defaultValue);

    // Payload of the scale being served.
    QString currentScaleId() const override { return m_currentScaleId; }
    void setCurrentScaleId(const QString &id) override { m_currentScaleId = id; }
    // A sales upload stores through its own connection on the worker's thread.
    std::unique_ptr<SaleSink> makeSaleSink() override;
    QList<TPLU> pluList() const override { return m_pluList; }
    QStringList messageList() const override { return m_messageList; }
    QStringList adList() const override { return m_adList; }
    QStringList hotkeyList() const override { return m_hotkeyList; }
    DownLabelComponent labelBlockD0() const override { return m_labelBlockD0; }
    DownLabelComponent labelBlockD1() const override { return m_labelBlockD1; }
    QRCodeBlock qrBlockD0() const override { return m_qrBlockD0; }
    QRCodeBlock qrBlockD1() const override { return m_qrBlockD1; }
    // Null when no bitmap is loaded.
    const QByteArray &labelBitmapD0() const override { return m_labelBitmapD0; }
    const QByteArray &labelBitmapD1() const override { return m_labelBitmapD1; }
    void freeLabelBitmapD0() { m_labelBitmapD0 = QByteArray(); }
    void freeLabelBitmapD1() { m_labelBitmapD1 = QByteArray(); }

    // The scale table.
    ScaleListModel *scaleModel() const { return m_scaleModel; }
    void setupScaleTable();
    QList<QStandardItem *> makeScaleRow();
    void clearScaleRow(int row);
    void fillScaleRow(int row, const QStringList &fields);
    QStringList scaleRowTexts(int row) const;
    // Reads the list first and replaces the table, the file name, the title
    // and the modified flag only when it is a scale list; otherwise says so,
    // naming the file, and leaves all of them as they were.
    bool openScaleList(const QString &path);
    bool writeScaleList(const QString &path);
    bool maybeSave();
    void checkWorkDir();
    void setupFileBrowser();
    // After Preferences stored another work directory: the file list and
    // the jobs follow it at once.
    void applyWorkDir();
    QString currentFile() const { return m_currentFile; }
    bool isModified() const { return m_modified; }
    QFileInfo pluUpdateFile(int row) const { return m_pluUpdateFiles.value(row); }

    // Sales database (opened, or created and upgraded, at start).
    void initSalesDatabase();
    // Builds beside the window the indexes the opening left out.
    void startIndexBuild();
    // False, with why, when the overrides could not be read.
    bool applyHotkeyFunDetail(QStringList &list, QString *why = nullptr);
    QSqlDatabase &database() { return m_database; }
    // While the sales database of an earlier release gains its index beside
    // the window: says that what was asked must wait, and returns true.
    bool refuseWhileDatabasePrepares(const QString &asked);
    SalesIndexBuilder *indexBuilder() const { return m_indexBuilder; }

    // Per-scale files read into the payload (paths are complete). A file
    // that is not loaded says why in *why; no loader asks or warns.
    bool loadPluFile(const QString &path, QString *why = nullptr);
    // Appends the line's record; false, with why, for a line the PLU file reader refuses.
    bool parsePluLine(const QStringList &fields, QString *why = nullptr);
    bool loadMessageFile(const QString &path, QString *why = nullptr);
    bool loadAdFile(const QString &path, QString *why = nullptr);
    // A whole hotkey table (224 lines, one LF code each), or nothing.
    bool loadHotkeyFile(const QString &path, QString *why = nullptr);
    // The table from the PLU records' keys; false with no record, or with
    // why when the key overrides could not be read.
    bool buildHotkeyListFromPlu(QString *why = nullptr);
    // A label the scale can take: no empty file or file without a label.
    bool loadLabelFileD0(const QString &path, QString *why = nullptr);
    bool loadLabelFileD1(const QString &path, QString *why = nullptr);
    // The loaders above take a file from here when it was read ahead and
    // has not changed since; a batch reads the next scale's files into it.
    ScaleFileReadAhead &readAhead() { return m_readAhead; }

    // A record handed to the sales callback outside an upload (an upload
    // stores through its own intake, see makeSaleSink).
    void storeSale(const SaleRecord &record);
    void loadDeptSet();
    DeptSetRecord deptSetFor(int deptNo) const;

    // Job on one scale through the communication settings dialog. False,
    // linking nothing, while a batch runs: a scale serves one link at a time.
    // settingsTaken tells whether an upload put the scale's function
    // settings into the store, so pages reload only over what changed.
    bool runSingleScaleJob(int job, bool *settingsTaken = nullptr);

    // Set while a single-scale job or a font creation runs: the schedule's
    // pump starts no batch meanwhile, so two link workers never run at once.
    void setSingleScaleJobRunning(bool running) { m_singleScaleJobRunning = running; }
    void setFontCreationRunning(bool running) { m_fontCreationRunning = running; }
    bool isSingleJobOrFontRunning() const { return m_singleScaleJobRunning || m_fontCreationRunning; }

    // The automatic schedule: job codes waiting for the batch runner, first
    // in first out, each at most once. The clock is replaceable for tests.
    // True when the code was not queued yet.
    bool queueTask(int job);
    QList<int> queuedTasks();
    void setScheduleClock(std::function<QDateTime()> clock);

    // "Download data": the font files the choice names, and their making
    // (asked about when one of them exists) before job 22 starts.
    static QStringList chosenFontFiles();
    void createFontsBeforeDownload();

    ZQtestconnectionDialog *batchRunner() const { return m_batchRunner; }
    // The command's name of a batch or single-scale job, as the menus show it.
    QString jobName(int job) const;
    // While a batch runs, says that what was asked cannot start now and why,
    // and returns true; false when nothing runs.
    bool refuseWhileBatchRuns(const QString &asked);
    ZQCreateFontDialog *fontDialog() const { return m_fontDialog; }
    MainWindowForm *form() const { return m_ui; }

signals:
    // The window was closed for good (not only hidden): the program ends.
    void closed();
    void updateTotalPackage(int total);
    void updateCurPackage(int cur);
    void CreateFontProcess(const QString &fileName, int curPackage, int totalPackage);
    void saleRecordArrived(const SaleRecord &record);

public slots:
    void on_actionExit_triggered();
    void on_TABLEVW_SHOW_clicked(const QModelIndex &index);
    void on_listView_doubleClicked(const QModelIndex &index);
    void on_actionNew_triggered();
    void on_actionOpen_triggered();
    void on_actionSave_triggered();
    void on_actionSave_As_triggered();
    void on_TABLEVW_SHOW_doubleClicked(const QModelIndex &index);
    void on_actionAbout_triggered();
    void on_actionSet_communication_port_triggered();
    void on_actionPreferences_triggered();
    void on_actionFont_triggered();
    void on_actionScale_set_function_triggered();
    void on_actionFirmware_upgrade_triggered();
    void on_actionUpload_sales_records_triggered();
    void on_actionScale_connection_test_triggered();
    void on_actionUpdate_plu_triggered();
    void on_actionUpdate_Price_triggered();
    void on_actionSale_detail_query_triggered();
    void on_actionDownload_plu_triggered();
    void on_actionDownload_hotkey_triggered();
    void on_actionDownload_data_triggered();
    void on_actionLabel_editor_triggered();
    void on_actionPlU_manager_triggered();
    void receiveData(const QString &data);
    void on_AutoUpdateTimer();
    void on_StartUpdateTimer();
    void on_actionChange_system_password_triggered();
    void on_actionCashier_password_setting_triggered();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The configured work directory, or the program directory (then stored)
    // when none is configured or it is no directory.
    static QString settledWorkDir();
    void setTitleWithFile();
    // Save: false when nothing was written (name dialog cancelled, write failed).
    bool saveScaleList();
    // Before the opened file is written over: true when the user lets the
    // save drop what the file holds beyond the table.
    bool dropBeyondAsked();
    // A save over the scale list the table came from or last went to,
    // changed or removed by someone else since: true when it was not, or
    // the user said yes to replacing it.
    bool mayReplaceChangedList(const QString &path);
    bool applyHotkeyOverrides(QString *why);
    bool loadLabel(const QString &path, int which, QString *why);
    bool takeLabel(int result, const LabelPayload &label, DownLabelComponent *block, QRCodeBlock *qr,
        int which, const QString &fault, QString *why);
    void commitTableEdit();
    // Starts the batch runner on job, or refuses while a batch runs.
    bool startBatch(int job, const QString &firmwareFile = QString());
    // startBatch for a command the user gave: a cell still being typed
    // into is entered first, so the batch uses what Save would write.
    bool startAskedBatch(int job, const QString &firmwareFile = QString());
    // Queues a code of the schedule; a code that must wait for a running
    // job says so in the batch runner's log.
    void queueScheduled(int job);
    // The daily check: the time "hh:mm" of a day passed since the last tick.
    bool dailyTimeReached(const QString &timeText, const QDateTime &now) const;
    bool watchPluUpdateFiles();
    void resetPluUpdateBaselines();
    // Double click on a "Hotkey file" cell: the hotkey sheet editor, or a new file.
    void openHotkeyCell(const QModelIndex &index);
    // Asks for a name and puts it, with the extension, into an empty file cell.
    void createCellFile(const QModelIndex &index, const QString &extension);
    // Double clicks on the check, address and label or PLU file cells; F2
    // and Return open a cell as a double click does (false: none to open).
    void toggleScaleCheck(int row);
    bool openCell(const QModelIndex &index);
    // The file list's filter and the status bar's hint for a cell, on a
    // click or a move by the keyboard.
    void showCellHelp(const QModelIndex &index);
    void editAddressCell(const QModelIndex &index);
    void openProgramCell(const QModelIndex &index, const QString &program, const QString &extension);
    // A text given to a cell that the file could not hold as it is.
    void sayUnfitText(const QModelIndex &index, const QString &given, bool taken);
    void sayLineTooLong(const QModelIndex &index, qint64 bytes);

    MainWindowForm *m_ui;
    QFileSystemModel m_fileModel;
    QStringList m_nameFilters;
    ReadOnlyDelegate m_readOnlyDelegate;
    int m_scheduleSeconds[4] = {0, 0, 0, 0};
    // Never started: building it binds the scale library and reports a missing one.
    ZQCommucationProcess m_linkWorker;
    ZQCreateFontDialog *m_fontDialog = nullptr;
    QList<TPLU> m_pluList;
    QStringList m_adList;
    QStringList m_messageList;
    QStringList m_hotkeyList;
    DownLabelComponent m_labelBlockD0 {};
    QRCodeBlock m_qrBlockD0 {};
    QByteArray m_labelBitmapD0;
    DownLabelComponent m_labelBlockD1 {};
    QRCodeBlock m_qrBlockD1 {};
    QByteArray m_labelBitmapD1;
    ZQtestconnectionDialog *m_batchRunner = nullptr;
    ScaleFileReadAhead m_readAhead;
    QTimer m_autoUpdateTimer;
    QTimer m_startUpdateTimer;
    QList<int> m_taskQueue;
    QMutex m_taskMutex;
    QVector<QFileInfo> m_pluUpdateFiles;
    QList<DeptSetRecord> m_deptList;
    QString m_currentScaleId;
    QSqlDatabase m_database;
    SalesIndexBuilder *m_indexBuilder = nullptr;
    ScaleListModel *m_scaleModel = nullptr;
    QString m_currentFile;
    // What the opened file holds that the table does not show.
    ScaleListFile::Beyond m_fileBeyond;
    // That file as the table read or last wrote it.
    FileVersion m_listVersion;
    QString m_inputFileName;
    bool m_modified = false;
    bool m_fillingTable = false;
    bool m_singleScaleJobRunning = false;
    bool m_fontCreationRunning = false;
    std::function<QDateTime()> m_scheduleClock;
    QDateTime m_lastScheduleTick;
    QString m_labelEditApp;
    QString m_pluEditApp;
};

#pragma once
#include <QJsonArray>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <memory>

#include "DownLabelComponent.h"
#include "QRCodeBlock.h"
#include "SaleSink.h"
#include "ScaleChanges.h"
#include "ScaleLibrary.h"
#include "ShortFrame.h"
#include "TPLU.h"

class SettingsStore;
struct DownloadChoice;

// The manager's link worker: each start runs one job on one scale (connect,
// learn the frame variant, run the job, disconnect) and reports every step
// through signals emitted on the worker thread.
//
// Holders: setParam, resetFlags (and setFirmwareFile for job 13), then
// start(). To stop: quit(), wait(), terminate(), then delete.
class ZQCommucationProcess : public QThread
{
    Q_OBJECT
public:
    explicit ZQCommucationProcess(QObject *parent = nullptr);
    // Runs on the given entries in place of the library (tests).
    explicit ZQCommucationProcess(const ZqScaleEntries &entries, QObject *parent = nullptr);
    ~ZQCommucationProcess() override;

    bool isLibraryLoaded() const { return m_libraryLoaded; }
    const ZqScaleEntries &entries() const { return m_entries; }

    void loadIniFile();
    void setParam(const QString &address, const QString &portOrBaud, int commType, int jobType);
    void resetFlags();
    void setFirmwareFile(const QString &path) { m_firmwareFile = path; }
    int readScaleProtocol(int handle);

    int jobType() const { return m_jobType; }
    int commType() const { return m_commType; }
    QString address() const { return m_address; }
    QString portOrBaud() const { return m_portOrBaud; }
    QString firmwareFile() const { return m_firmwareFile; }
    int protocol() const { return m_protocol; }
    bool isFinished() const { return m_finished; }
    bool cancelRequested() const { return m_cancelRequested; }
    int handle() const { return m_handle; }
    // What the job of the current or last run has changed on the scale so
    // far; cleared by resetFlags. Any thread.
    ScaleChanges scaleChanges() const;

    // Job procedures; each returns 0 or -1 and reports through the signals.
    int downloadPluRecords(int handle);
    int downloadPlu(int handle);
    int updatePrices(int handle);
    int downloadHotkeys(int handle);
    int downloadMessages(int handle, const QStringList &messages);
    int downloadAds(int handle, const QStringList &lines);
    int uploadSales(int handle);
    int upgradeFirmware();
    // False, with the reason reported, when the file cannot be sent whole.
    bool firmwareFileReady(const QString &path);
    int uploadParameters(int handle);
    int downloadParameters(int handle, bool factory);
    int downloadCustomBarcodes(int handle);
    int downloadWeightUnits(int handle);
    int downloadExchangeRate(int handle);
    // Custom barcodes 101..110 of group Default as the scale takes them.
    static QJsonArray customBarcodeArray(SettingsStore *config);
    int downloadAll(int &handle);
    // Cashier passwords (job 39): the rows are read on the GUI thread, whose
    // database connection they belong to, and handed over before start().
    int downloadVendorPasswords(int handle);
    void setVendorPasswords(const QJsonArray &rows) { m_vendorPasswords = rows; }
    // True once an upload of the function settings put the scale's values
    // into the settings store (those that fit, also when some did not).
    bool settingsTaken() const { return m_settingsTaken; }
    // {"Password", "Vender"} per row of venderInfo, in query order; opens a
    // closed connection first. Call on the thread that owns the connection.
    // False, with no rows and the driver's error, when the table could not
    // be read whole (a locked or damaged database).
    static bool readVendorPasswords(QSqlDatabase db, QJsonArray *rows, QSqlError *error);
    // Labels D0 and D1 from the host: header, bitmap packets, QR block.
    int downloadLabelD0(int handle);
    int downloadLabelD1(int handle);
    int sendLabel(int handle, int kind);
    void repackBitmap(int sourceRowBytes, int rows, int targetRowBytes);
    const QByteArray &rowBitmap() const { return m_rowBitmap; }
    // The header frame's 256 payload bytes; fills the x of right-aligned
    // fields into a copy of the block.
    static void labelHeaderPayload(DownLabelComponent block, uint8_t *payload, bool weightUnit = true);
    // Fonts, factory block, firmware and the full download (job 22).
    // Makes the chosen scale fonts; -1, with the files named, when the
    // library could not make them all.
    int createFontLibrary();
    // The font files the last font creation could not make: a full
    // download fails them rather than send the old files as new ones.
    static QStringList unmadeFontFiles();
    // Why the library could not make them.
    static QString unmadeFontReason();
    static void setUnmadeFontFiles(const QStringList &names, const QString &why = QString());
    // The font creation object for the chosen fonts; empty when none is chosen.
    static QJsonObject fontCreationObject(SettingsStore *config, const DownloadChoice &choice);
    // Scale font file 0..9 as the font creation numbers them.
    static QString fontFileName(int number);
    // Where the scale font files are made and read: the host's work directory.
    static QString workDir();
    // The host's settings store; null without a host or store.
    static SettingsStore *hostSettings();
    // Returns the firmware file to send after the block, or empty; *problem
    // says why facconfig.ini gave no block that may be sent.
    QString readFactoryBlock(uint8_t *block, QString *problem);
    // Why the factory part cannot be sent: facconfig.ini missing or
    // unreadable, or the firmware it names unfit; empty when it can.
    static QString factoryFirmwareProblem();
    int sendFactoryBlock(int handle, const uint8_t *block, const QString &firmwarePath);
    int downloadFactoryAndFirmware(int handle);
    int downloadFontFiles(int handle);
    int downloadExtraFontFiles(int handle);
    // The pause before the scale is linked again after its factory block.
    void setReconnectWait(int ms) { m_reconnectWaitMs = ms; }

    // The JSON texts the jobs hand to the library.
    static QJsonObject pluObject(const TPLU &plu);
    static QByteArray jsonText(const QJsonArray &array);

    // Library callbacks; they report through the process-wide host.
    static void firmwareProgressCallback(int stage, int result, int current, int total);
    static void fontLibProgressCallback(const char *fileName, int current, int total);
    // The sales intake the sales upload hands to the library.
    static void setSaleRecordCallback(ZqSaleRecordCallback callback);
    static ZqSaleRecordCallback saleRecordCallback();
    // The store of the sales upload given by setParam; read it once the
    // upload step has reported (it is finished by then).
    const SaleSink *saleSink() const { return m_saleSink.get(); }

    static constexpr int PluBatchSize = 4;
    static constexpr int PriceBatchSize = 36;
    static constexpr int HotkeyCount = 224;
    static constexpr int HotkeyPacketSize = 84;

signals:
    void updateTotalPackage(int total);
    void updateCurPackage(int val);
    void updateStatus(bool flag, const QString &msgStr);
    void updateStatusResult(int result, int stepType);
    void updateFinish();

public slots:
    // Sets the cancel flag the packet loops test, and leaves the event loop.
    void quit();
    // Closes a link left open by an unfinished run, then ends the thread.
    void terminate();

protected:
    void run() override;
    // The ledger of what the running job changed on the scale.
    void noteBegin(ScaleChanges::Part part, int total, const QString &name = QString());
    // A library call that carried count items: taken by the scale, or
    // failed, which is reported with its reason (unless failure is empty).
    // Returns taken.
    bool noteCall(bool taken, int result, int count, const QString &failure);
    // A part the library counts itself (the firmware): how far it came, and its end.
    void noteProgress(int done, int total);
    void noteComplete();
    // Reports a failed library call: text with the reason, to the status.
    void reportFailure(const QString &text, int result);
    int downloadLabel(int handle, int kind);
    int sendFontFile(int handle, int number, bool cancelAfterEveryPacket);
    // False when cancelled before ms have passed.
    bool waitUnlessCancelled(int ms);

    ZqScaleEntries m_entries;
    std::unique_ptr<ScaleLibrary> m_library;
    bool m_libraryLoaded = false;
    std::atomic<bool> m_finished {false};
    std::atomic<bool> m_cancelRequested {false};
    std::atomic<bool> m_linkOpen {false};
    std::atomic<bool> m_settingsTaken {false};
    int m_commType = 0;
    QString m_address;
    QString m_portOrBaud;
    QString m_firmwareFile;
    int m_jobType = 0;
    unsigned char m_answerBuffer[ZQSCALE_ANSWER_SIZE] = {};
    QByteArray m_rowBitmap;
    QByteArray m_sourceBitmap;
    QJsonArray m_vendorPasswords;
    std::unique_ptr<SaleSink> m_saleSink;
    int m_rowBytes = 56;
    std::atomic<int> m_protocol {0};
    DownLabelComponent m_labelBlock {};
    QRCodeBlock m_qrBlock {};
    std::atomic<int> m_handle {0};
    int m_reconnectWaitMs = 5000;
    // Set when the factory settings name a firmware file that is not there.
    bool m_firmwareMissing = false;
    // What sendFontFile gives besides 0.
    enum { FontFailed = -1, FontCancelled = -2 };
    mutable QMutex m_changesMutex;
    ScaleChanges m_changes;
    // The worker whose firmware upgrade runs on this thread: the library's
    // progress callback counts the parts the scale took into its changes.
    static thread_local ZQCommucationProcess *upgradingWorker;
};

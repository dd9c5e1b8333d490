#pragma once
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "SettingsFile.h"
#include "SettingsStore.h"

// The manager's settings store on an INI file (SYSTEM.CFG). Generic
// operations by group and key, plus typed getters and write-through setters
// for the keys the manager reads often.
//
// The cached values are process-wide: the store opened on the program's own
// SYSTEM.CFG (scope Program) loads them and its setters keep them current.
// Short-lived stores on other files (export, import, reset of the scale
// function settings) must be opened with scope Detached: they keep their own
// copy of the cached keys and never disturb what the running program sees.
//
// Every generic operation and setter is serialised on the instance, because
// the link workers use the program's store from their own threads.
//
// Writes wait in memory and go to the file together: at sync(), or soon
// after on the event loop. The label editor writes the same file; each sync
// sets only the keys changed here into the file as it is then (SettingsFile).
// A dialog that stores settings calls sync() and says so when it fails.
class ZQConfig : public QObject, public SettingsStore
{
    Q_OBJECT
public:
    enum Scope { Program, Detached };
    // A settings file handed over for import has the bound of every
    // settings file.
    static constexpr qint64 MaxImportBytes = SettingsFile::MaxBytes;

    explicit ZQConfig(const QString &fileName, QObject *parent = nullptr, Scope scope = Program);
    ~ZQConfig() override;

    QString fileName() const { return m_fileName; }
    Scope scope() const { return m_scope; }

    QVariant value(const QString &group, const QString &key, const QVariant &defaultValue = QVariant()) const;
    void setValue(const QString &group, const QString &key, const QVariant &value) override;
    QString stringValue(const QString &group, const QString &key, const QString &defaultValue = QString()) const override;
    int intValue(const QString &group, const QString &key, int defaultValue = 0) const override;
    bool boolValue(const QString &group, const QString &key, bool defaultValue = false) const override;
    bool contains(const QString &group, const QString &key) const override;
    // Writes pending changes to the file now; false with errorString() when
    // they could not be written (they are then still pending).
    bool sync() override;
    QString errorString() const;
    // A dialog's sync: when the write fails, the reason goes to why and the
    // changes are dropped, the cached values read from the file again, so
    // nothing seems stored that is not.
    bool commit(QString *why);
    // Whether the file can be written, found without changing it.
    bool checkWritable(QString *why) const;

    // The platform's conversions as the store reads them back.
    static int toInt(const QVariant &value);
    static bool toBool(const QVariant &value);

    // WeightIDSet "0".."12" as read at construction.
    QStringList weightIds() const { return m_weightIds; }

    // Cached values of the program store.
    static QString workDir();
    static int decimalDigits();
    static int exchangeRate();
    static QString windowCaption();
    static bool isDownloadPLU();
    static QString downloadPluTime();
    static bool isCycDownloadPLU();
    static int cycDownloadPLUInterval();
    static bool isUpdatePLU();
    static QString updatePluTime();
    static bool isCycUpdatePLU();
    static int cycUpdatePLUMin();
    static int cycUpdatePLUSec();
    static bool isAutoUpdatePLU();
    static bool isUpdatePrice();
    static QString updatePriceTime();
    static bool isCycUpdatePrice();
    static int cycUpdatePriceMin();
    static int cycUpdatePriceSec();
    static bool isUploadSales();
    static QString uploadSalesTime();
    static bool isCycUploadSales();
    static int cycUploadInterval();
    static bool lockTareFlag();
    static bool isFullCode();
    static bool isTicketAlign();
    static int certiStatus();
    static bool isShowExchangeSet();
    static bool isShowSetFun_Copies();
    static bool isShowVenderPwdSet();
    static bool isLoginPwd();
    static bool isShowCusHotKeyFun();
    static bool isShowTickNo();
    static QString companyID();
    static int lfcodeLen();
    // The parameter block reads these two from the program store's cache.
    bool lockTareSwitch() const override { return lockTareFlag(); }
    bool fullCodeSwitch() const override { return isFullCode(); }

    // Write-through setters: write the key only when the value differs from
    // the cached one (strings compared case-sensitively), or always when
    // asked to, so the file holds what a dialog shows: the scale library
    // reads the file, not this cache.
    enum WriteMode { IfChanged, Always };
    void setWorkDir(const QString &value, WriteMode mode = IfChanged);
    void setDecimalDigits(int value, WriteMode mode = IfChanged);
    void setExchangeRate(int value, WriteMode mode = IfChanged);
    void setIsDownloadPLU(bool value, WriteMode mode = IfChanged);
    void setDownloadPluTime(const QString &value, WriteMode mode = IfChanged);
    void setIsCycDownloadPLU(bool value, WriteMode mode = IfChanged);
    void setCycDownloadPLUInterval(int value, WriteMode mode = IfChanged);
    void setIsUpdatePLU(bool value, WriteMode mode = IfChanged);
    void setUpdatePluTime(const QString &value, WriteMode mode = IfChanged);
    void setIsCycUpdatePLU(bool value, WriteMode mode = IfChanged);
    void setCycUpdatePLUMin(int value, WriteMode mode = IfChanged);
    void setCycUpdatePLUSec(int value, WriteMode mode = IfChanged);
    void setIsAutoUpdatePLU(bool value, WriteMode mode = IfChanged);
    void setIsUpdatePrice(bool value, WriteMode mode = IfChanged);
    void setUpdatePriceTime(const QString &value, WriteMode mode = IfChanged);
    void setIsCycUpdatePrice(bool value, WriteMode mode = IfChanged);
    void setCycUpdatePriceMin(int value, WriteMode mode = IfChanged);
    void setCycUpdatePriceSec(int value, WriteMode mode = IfChanged);
    void setIsUploadSales(bool value, WriteMode mode = IfChanged);
    void setUploadSalesTime(const QString &value, WriteMode mode = IfChanged);
    void setIsCycUploadSales(bool value, WriteMode mode = IfChanged);
    void setCycUploadInterval(int value, WriteMode mode = IfChanged);
    void setIsFullCode(bool value) override;

    struct Cache;

private:
    void load();
    void scheduleSync();
    QVariant readLocked(const QString &group, const QString &key, const QVariant &defaultValue) const;
    void writeLocked(const QString &group, const QString &key, const QVariant &value);
    template <typename T>
    void writeThrough(T Cache::*field, const char *group, const char *key, const T &value,
        WriteMode mode = IfChanged);

    SettingsFile *m_settings;
    bool m_syncQueued = false;
    QString m_fileName;
    Scope m_scope;
    Cache *m_cache;          // the process-wide cache, or m_ownCache
    Cache *m_ownCache = nullptr;
    QStringList m_weightIds;
    mutable QMutex m_mutex;
};

// The store on the program's SYSTEM.CFG; set by main before any window.
extern ZQConfig *appConfig;

#pragma once
#include <QMutex>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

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
class ZQConfig : public QObject, public SettingsStore
{
    Q_OBJECT
public:
    enum Scope { Program, Detached };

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
    // Writes pending changes to the file now.
    void sync();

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
    // the cached one (strings compared case-sensitively).
    void setWorkDir(const QString &value);
    void setDecimalDigits(int value);
    void setExchangeRate(int value);
    void setIsDownloadPLU(bool value);
    void setDownloadPluTime(const QString &value);
    void setIsCycDownloadPLU(bool value);
    void setCycDownloadPLUInterval(int value);
    void setIsUpdatePLU(bool value);
    void setUpdatePluTime(const QString &value);
    void setIsCycUpdatePLU(bool value);
    void setCycUpdatePLUMin(int value);
    void setCycUpdatePLUSec(int value);
    void setIsAutoUpdatePLU(bool value);
    void setIsUpdatePrice(bool value);
    void setUpdatePriceTime(const QString &value);
    void setIsCycUpdatePrice(bool value);
    void setCycUpdatePriceMin(int value);
    void setCycUpdatePriceSec(int value);
    void setIsUploadSales(bool value);
    void setUploadSalesTime(const QString &value);
    void setIsCycUploadSales(bool value);
    void setCycUploadInterval(int value);
    void setIsFullCode(bool value) override;

    struct Cache;

private:
    void load();
    QVariant readLocked(const QString &group, const QString &key, const QVariant &defaultValue) const;
    void writeLocked(const QString &group, const QString &key, const QVariant &value);
    template <typename T>
    void writeThrough(T Cache::*field, const char *group, const char *key, const T &value);

    QSettings *m_settings;
    QString m_fileName;
    Scope m_scope;
    Cache *m_cache;          // the process-wide cache, or m_ownCache
    Cache *m_ownCache = nullptr;
    QStringList m_weightIds;
    mutable QMutex m_mutex;
};

// The store on the program's SYSTEM.CFG; set by main before any window.
extern ZQConfig *appConfig;

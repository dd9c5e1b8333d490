/*
 * Implements a settings store on one INI file, addressing each key as "group/key" through a
 * SettingsFile. A Program-scope instance points at one function-static Cache shared by the whole
 * process, while a Detached instance owns a private Cache; load() fills whichever cache the
 * instance uses, and the static getters always read the shared one. Every write goes through
 * writeLocked, which sets the key in the SettingsFile and queues a single sync on the event loop.
 * The setters, built on writeThrough, update the file and the cache together, and commit() reloads
 * the cache when the file could not be written.
 */
#include "ZQConfig.h"

#include <QMutexLocker>
#include <QtDebug>

#include "SettingsFile.h"

// Stays null until assigned; the static getters below never go through it, they read shared()
// directly.
ZQConfig *appConfig = nullptr;

// The initial values are the same defaults load() passes for missing keys, so the static getters
// return them even before any Program store has been constructed.
struct ZQConfig::Cache
{
    QString workDir;
    int decimalDigits = 2;
    int exchangeRate = 0;
    QString windowCaption = QStringLiteral("WJB1000");
    bool isDownloadPLU = false;
    QString downloadPluTime = QStringLiteral("00:00");
    bool isCycDownloadPLU = false;
    int cycDownloadPLUInterval = 240;
    bool isUpdatePLU = false;
    QString updatePluTime = QStringLiteral("00:00");
    bool isCycUpdatePLU = false;
    int cycUpdatePLUMin = 0;
    int cycUpdatePLUSec = 0;
    bool isAutoUpdatePLU = false;
    bool isUpdatePrice = false;
    QString updatePriceTime = QStringLiteral("00:00");
    bool isCycUpdatePrice = false;
    int cycUpdatePriceMin = 0;
    int cycUpdatePriceSec = 0;
    bool isUploadSales = false;
    QString uploadSalesTime = QStringLiteral("00:00");
    bool isCycUploadSales = false;
    int cycUploadInterval = 0;
    bool lockTareFlag = false;
    bool isFullCode = false;
    bool isTicketAlign = false;
    int certiStatus = 0;
    bool isShowExchangeSet = false;
    bool isShowSetFun_Copies = true;
    bool isShowVenderPwdSet = false;
    bool isLoginPwd = false;
    bool isShowCusHotKeyFun = false;
    bool isShowTickNo = false;
    QString companyID;
    int lfcodeLen = 6;
};

namespace {
// A function-local static is created on first use, and this one object serves every Program store
// and every static getter; constructing a second Program store reloads it from that store's own
// file.
ZQConfig::Cache &shared()
{
    static ZQConfig::Cache cache;
    return cache;
}
const QString kWJB1000 = QStringLiteral("WJB1000");
const QString kSchedule = QStringLiteral("Schedule");
}

ZQConfig::ZQConfig(const QString &fileName, QObject *parent, Scope scope)
    : QObject(parent)
    , m_settings(new SettingsFile(fileName))
    , m_fileName(fileName)
    , m_scope(scope)
{
    // Only Program stores share the cache. A Detached store gets a heap copy that the destructor
    // frees, so its loads and setters never reach the getters.
    if (scope == Program) {
        m_cache = &shared();
    } else {
        m_ownCache = new Cache;
        m_cache = m_ownCache;
    }
    // load() takes m_mutex itself, so it must not be called while the mutex is held.
    load();
    // Reads the 13 keys "0".."12" of group WeightIDSet, each defaulting to its own number, so a
    // file without that group yields "0", "1" … "12". Each read locks separately through
    // stringValue().
    for (int i = 0; i <= 12; ++i) {
        const QString key = QString::number(i);
        m_weightIds << stringValue(QStringLiteral("WeightIDSet"), key, key);
    }
}

ZQConfig::~ZQConfig()
{
    // The file writes what is still pending.
    delete m_settings;
    // For a Program store m_ownCache is null, and deleting a null pointer does nothing.
    delete m_ownCache;
}

// Text is trimmed, then parsed as signed 64-bit, then as unsigned 64-bit; text that is neither
// reads as 0. Example: "4294967290" parses as 4294967290, its low 32 bits are 0xFFFFFFFA, and the
// result is -6.
int ZQConfig::toInt(const QVariant &value)
{
    if (value.type() == QVariant::String || value.type() == QVariant::ByteArray) {
        const QString text = value.toString().trimmed();
        bool ok = false;
        qlonglong n = text.toLongLong(&ok);
        if (!ok) {
            const qulonglong u = text.toULongLong(&ok);
            n = ok ? static_cast<qlonglong>(u) : 0;
        }
        // Only the low 32 bits count, so the unsigned text of a negative
        // number reads back as that number.
        return static_cast<int>(static_cast<quint32>(static_cast<quint64>(n)));
    }
    // Unsigned and 64-bit variants are also cut to their low 32 bits; e.g. UInt 4294967295 gives
    // -1. Every other type uses QVariant::toInt.
    if (value.type() == QVariant::UInt || value.type() == QVariant::ULongLong
        || value.type() == QVariant::LongLong)
        return static_cast<int>(static_cast<quint32>(value.toULongLong()));
    return value.toInt();
}

// Text counts as false only when it is empty, exactly "0", or "false" in any letter case. It is
// not trimmed, so " 0" and "no" both read as true. Non-text types use QVariant::toBool.
bool ZQConfig::toBool(const QVariant &value)
{
    if (value.type() == QVariant::String || value.type() == QVariant::ByteArray) {
        const QString text = value.toString();
        return !(text.isEmpty() || text == QLatin1String("0")
                 || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
    }
    return value.toBool();
}

// The caller must hold m_mutex; load() calls this once for each key under a single lock.
QVariant ZQConfig::readLocked(const QString &group, const QString &key, const QVariant &defaultValue) const
{
    return m_settings->value(group + QLatin1Char('/') + key, defaultValue);
}

// The caller must hold m_mutex, which also guards the m_syncQueued test inside scheduleSync().
void ZQConfig::writeLocked(const QString &group, const QString &key, const QVariant &value)
{
    m_settings->setValue(group + QLatin1Char('/') + key, value);
    scheduleSync();
}

// The flag lets any number of writes made before the event loop runs share one queued sync. A
// failure there is only logged, and the changes stay pending for the next sync.
void ZQConfig::scheduleSync()
{
    // Writes made outside a dialog (a job's, the last file's name) reach the
    // file once the event loop runs, as many keys in one write.
    if (m_syncQueued)
        return;
    m_syncQueued = true;
    // With this object as context, the lambda runs on the event loop of the thread that owns the
    // object, even when the write came from a worker thread. It takes the mutex again, because it
    // runs after writeLocked's lock has been released.
    QMetaObject::invokeMethod(this, [this] {
        QMutexLocker lock(&m_mutex);
        m_syncQueued = false;
        if (!m_settings->sync())
            qWarning().noquote() << m_settings->errorString();
    }, Qt::QueuedConnection);
}

// The public reads take the lock once per call; the typed readers below build on this.
QVariant ZQConfig::value(const QString &group, const QString &key, const QVariant &defaultValue) const
{
    QMutexLocker lock(&m_mutex);
    return readLocked(group, key, defaultValue);
}

void ZQConfig::setValue(const QString &group, const QString &key, const QVariant &value)
{
    QMutexLocker lock(&m_mutex);
    writeLocked(group, key, value);
}

QString ZQConfig::stringValue(const QString &group, const QString &key, const QString &defaultValue) const
{
    return value(group, key, defaultValue).toString();
}

// The int default passes through toInt unchanged, so a missing key returns exactly defaultValue.
int ZQConfig::intValue(const QString &group, const QString &key, int defaultValue) const
{
    return toInt(value(group, key, defaultValue));
}

bool ZQConfig::boolValue(const QString &group, const QString &key, bool defaultValue) const
{
    return toBool(value(group, key, defaultValue));
}

bool ZQConfig::contains(const QString &group, const QString &key) const
{
    QMutexLocker lock(&m_mutex);
    return m_settings->contains(group + QLatin1Char('/') + key);
}

// Unlike the queued sync, the result goes back to the caller.
bool ZQConfig::sync()
{
    QMutexLocker lock(&m_mutex);
    return m_settings->sync();
}

QString ZQConfig::errorString() const
{
    return m_settings->errorString();
}

// The inner scope releases m_mutex before load(), which locks it again; QMutex is not recursive,
// so reloading inside the scope would deadlock.
bool ZQConfig::commit(QString *why)
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_settings->commit(why))
            return true;
    }
    // The changes are dropped: the cached values follow the file again.
    load();
    return false;
}

bool ZQConfig::checkWritable(QString *why) const
{
    return m_settings->checkWritable(why);
}

// The lambdas call readLocked, which takes no lock. The single lock at the top of the reads
// therefore fills the whole cache from one view of the file while no write can slip in between
// keys.
void ZQConfig::load()
{
    Cache &c = *m_cache;
    auto str = [this](const QString &g, const char *k, const QString &d) {
        return readLocked(g, QLatin1String(k), d).toString();
    };
    auto num = [this](const QString &g, const char *k, int d) { return toInt(readLocked(g, QLatin1String(k), d)); };
    auto flag = [this](const QString &g, const char *k, bool d) { return toBool(readLocked(g, QLatin1String(k), d)); };

    QMutexLocker lock(&m_mutex);
    c.workDir = str(kWJB1000, "WorkDir", QString());
    // Only Position is read back here, although setDecimalDigits also writes
    // Setting/DecimalDigits.
    c.decimalDigits = num(kWJB1000, "Position", 2);
    c.exchangeRate = num(kWJB1000, "ExchangeRate", 0);
    c.windowCaption = str(kWJB1000, "WJB1000Caption", QStringLiteral("WJB1000"));

    c.isDownloadPLU = flag(kSchedule, "IsDownloadPLU", false);
    c.downloadPluTime = str(kSchedule, "DownloadPluTime", QStringLiteral("00:00"));
    c.isCycDownloadPLU = flag(kSchedule, "IsCycDownloadPLU", false);
    c.cycDownloadPLUInterval = num(kSchedule, "CycDownloadPLUInterval", 240);
    c.isUpdatePLU = flag(kSchedule, "IsUpdatePLU", false);
    c.updatePluTime = str(kSchedule, "UpdatePluTime", QStringLiteral("00:00"));
    c.isCycUpdatePLU = flag(kSchedule, "IsCycUpdatePLU", false);
    c.cycUpdatePLUMin = num(kSchedule, "CycUpdatePLUMin", 0);
    c.cycUpdatePLUSec = num(kSchedule, "CycUpdatePLUSec", 0);
    c.isAutoUpdatePLU = flag(kSchedule, "IsAutoUpdatePLU", false);
    c.isUpdatePrice = flag(kSchedule, "IsUpdatePrice", false);
    c.updatePriceTime = str(kSchedule, "UpdatePriceTime", QStringLiteral("00:00"));
    c.isCycUpdatePrice = flag(kSchedule, "IsCycUpdatePrice", false);
    c.cycUpdatePriceMin = num(kSchedule, "CycUpdatePriceMin", 0);
    c.cycUpdatePriceSec = num(kSchedule, "CycUpdatePriceSec", 0);
    c.isUploadSales = flag(kSchedule, "IsUploadSales", false);
    c.uploadSalesTime = str(kSchedule, "UploadSalesTime", QStringLiteral("00:00"));
    c.isCycUploadSales = flag(kSchedule, "IsCycUploadSales", false);
    c.cycUploadInterval = num(kSchedule, "CycUploadInterval", 0);

    const QString def = QStringLiteral("Default");
    c.lockTareFlag = flag(def, "LockTareFlag", false);
    c.isFullCode = flag(def, "isFullCode", false);

    const QString fun = QStringLiteral("Function");
    c.isTicketAlign = flag(fun, "IsTicketAlign", false);
    c.certiStatus = num(fun, "CertiStatus", 0);
    c.isShowExchangeSet = flag(fun, "IsShowExchangeSet", false);
    c.isShowSetFun_Copies = flag(fun, "IsShowSetFun_Copies", true);
    c.isShowVenderPwdSet = flag(fun, "IsShowVenderPwdSet", false);
    c.isLoginPwd = flag(fun, "IsLoginPwd", false);
    c.isShowCusHotKeyFun = flag(fun, "isShowCusHotKeyFun", false);
    c.isShowTickNo = flag(fun, "IsShowTickNo", false);

    // Upper-cased on load, so "abc" in the file reads as "ABC". No setter writes this key.
    c.companyID = str(QStringLiteral("Version"), "CompanyID", QString()).toUpper();
    c.lfcodeLen = num(QStringLiteral("Setting"), "LfcodeLen", 6);
}

// Under IfChanged, a value equal to the cached field writes nothing and queues no sync; QString
// equality is case-sensitive. Otherwise the key is written, then the field of m_cache is set, so
// in a Detached store only its own copy changes.
template <typename T>
void ZQConfig::writeThrough(T Cache::*field, const char *group, const char *key, const T &value, WriteMode mode)
{
    QMutexLocker lock(&m_mutex);
    if (mode == IfChanged && m_cache->*field == value)
        return;
    writeLocked(QLatin1String(group), QLatin1String(key), value);
    m_cache->*field = value;
}

// Each getter reads shared(), never an instance's m_cache, so values set through a Detached store
// never show here.
#define ZQ_GETTER(type, name) \
    type ZQConfig::name() { return shared().name; }
ZQ_GETTER(QString, workDir)
ZQ_GETTER(int, decimalDigits)
ZQ_GETTER(int, exchangeRate)
ZQ_GETTER(QString, windowCaption)
ZQ_GETTER(bool, isDownloadPLU)
ZQ_GETTER(QString, downloadPluTime)
ZQ_GETTER(bool, isCycDownloadPLU)
ZQ_GETTER(int, cycDownloadPLUInterval)
ZQ_GETTER(bool, isUpdatePLU)
ZQ_GETTER(QString, updatePluTime)
ZQ_GETTER(bool, isCycUpdatePLU)
ZQ_GETTER(int, cycUpdatePLUMin)
ZQ_GETTER(int, cycUpdatePLUSec)
ZQ_GETTER(bool, isAutoUpdatePLU)
ZQ_GETTER(bool, isUpdatePrice)
ZQ_GETTER(QString, updatePriceTime)
ZQ_GETTER(bool, isCycUpdatePrice)
ZQ_GETTER(int, cycUpdatePriceMin)
ZQ_GETTER(int, cycUpdatePriceSec)
ZQ_GETTER(bool, isUploadSales)
ZQ_GETTER(QString, uploadSalesTime)
ZQ_GETTER(bool, isCycUploadSales)
ZQ_GETTER(int, cycUploadInterval)
ZQ_GETTER(bool, lockTareFlag)
ZQ_GETTER(bool, isFullCode)
ZQ_GETTER(bool, isTicketAlign)
ZQ_GETTER(int, certiStatus)
ZQ_GETTER(bool, isShowExchangeSet)
ZQ_GETTER(bool, isShowSetFun_Copies)
ZQ_GETTER(bool, isShowVenderPwdSet)
ZQ_GETTER(bool, isLoginPwd)
ZQ_GETTER(bool, isShowCusHotKeyFun)
ZQ_GETTER(bool, isShowTickNo)
ZQ_GETTER(QString, companyID)
ZQ_GETTER(int, lfcodeLen)
#undef ZQ_GETTER

#define ZQ_SETTER(type, setter, field, group, key) \
    void ZQConfig::setter(type value, WriteMode mode) { writeThrough(&Cache::field, group, key, value, mode); }
ZQ_SETTER(const QString &, setWorkDir, workDir, "WJB1000", "WorkDir")
ZQ_SETTER(int, setExchangeRate, exchangeRate, "WJB1000", "ExchangeRate")
ZQ_SETTER(bool, setIsDownloadPLU, isDownloadPLU, "Schedule", "IsDownloadPLU")
ZQ_SETTER(const QString &, setDownloadPluTime, downloadPluTime, "Schedule", "DownloadPluTime")
ZQ_SETTER(bool, setIsCycDownloadPLU, isCycDownloadPLU, "Schedule", "IsCycDownloadPLU")
ZQ_SETTER(int, setCycDownloadPLUInterval, cycDownloadPLUInterval, "Schedule", "CycDownloadPLUInterval")
ZQ_SETTER(bool, setIsUpdatePLU, isUpdatePLU, "Schedule", "IsUpdatePLU")
ZQ_SETTER(const QString &, setUpdatePluTime, updatePluTime, "Schedule", "UpdatePluTime")
ZQ_SETTER(bool, setIsCycUpdatePLU, isCycUpdatePLU, "Schedule", "IsCycUpdatePLU")
ZQ_SETTER(int, setCycUpdatePLUMin, cycUpdatePLUMin, "Schedule", "CycUpdatePLUMin")
ZQ_SETTER(int, setCycUpdatePLUSec, cycUpdatePLUSec, "Schedule", "CycUpdatePLUSec")
ZQ_SETTER(bool, setIsAutoUpdatePLU, isAutoUpdatePLU, "Schedule", "IsAutoUpdatePLU")
ZQ_SETTER(bool, setIsUpdatePrice, isUpdatePrice, "Schedule", "IsUpdatePrice")
ZQ_SETTER(const QString &, setUpdatePriceTime, updatePriceTime, "Schedule", "UpdatePriceTime")
ZQ_SETTER(bool, setIsCycUpdatePrice, isCycUpdatePrice, "Schedule", "IsCycUpdatePrice")
ZQ_SETTER(int, setCycUpdatePriceMin, cycUpdatePriceMin, "Schedule", "CycUpdatePriceMin")
ZQ_SETTER(int, setCycUpdatePriceSec, cycUpdatePriceSec, "Schedule", "CycUpdatePriceSec")
ZQ_SETTER(bool, setIsUploadSales, isUploadSales, "Schedule", "IsUploadSales")
ZQ_SETTER(const QString &, setUploadSalesTime, uploadSalesTime, "Schedule", "UploadSalesTime")
ZQ_SETTER(bool, setIsCycUploadSales, isCycUploadSales, "Schedule", "IsCycUploadSales")
ZQ_SETTER(int, setCycUploadInterval, cycUploadInterval, "Schedule", "CycUploadInterval")
#undef ZQ_SETTER

void ZQConfig::setIsFullCode(bool value)
{
    // There is no mode parameter here, so the write always uses writeThrough's default, IfChanged.
    writeThrough(&Cache::isFullCode, "Default", "isFullCode", value);
}

// Writes two keys under one lock, so both go out in the same pending sync. The change test is made
// against the cached Position value only.
void ZQConfig::setDecimalDigits(int value, WriteMode mode)
{
    QMutexLocker lock(&m_mutex);
    if (mode == IfChanged && m_cache->decimalDigits == value)
        return;
    writeLocked(kWJB1000, QStringLiteral("Position"), value);
    writeLocked(QStringLiteral("Setting"), QStringLiteral("DecimalDigits"), value);
    m_cache->decimalDigits = value;
}
